#pragma once

// The base of the drawn display components: a value with its digits and
// decimals, the face's background colour and the gloss over it. A new value
// repaints only the foreground; everything else rebuilds the background.

#include "widgets/display/CGdiPlusWnd.h"

#include <QColor>

namespace widgets {

class CIsiCompBase : public CGdiPlusWnd
{
    Q_OBJECT

public:
    explicit CIsiCompBase(QWidget* parent = nullptr);

    // Takes over the value, range, digits, decimals, gloss and background flag.
    virtual void CopyValues(const CIsiCompBase& other);
    virtual void SetValue(double value);
    [[nodiscard]] virtual double GetValue() const { return m_value; }
    [[nodiscard]] virtual QString QueryText() const { return {}; }
    [[nodiscard]] virtual bool QueryFlag() const { return true; }

    void setDigits(int digits);
    void setDecimals(int decimals);
    void setGlossAlpha(int alpha);
    void setCornerDiameter(int diameter);
    void setBackgroundColour(const QColor& colour);
    // The face is not filled.
    void setNoBackground(bool on);
    void setValueRange(double minimum, double maximum);

    [[nodiscard]] int digits() const { return m_digits; }
    [[nodiscard]] int decimals() const { return m_decimals; }
    [[nodiscard]] int glossAlpha() const { return m_glossAlpha; }
    [[nodiscard]] QColor backgroundColour() const { return m_backgroundColour; }

protected:
    // Stores a property that changes the look and rebuilds the background.
    template <class T>
    void changeLook(T& member, const T& value)
    {
        member = value;
        markBackgroundDirty();
    }

    double m_value = 50.0;
    int m_digits = 0;
    int m_glossAlpha = 100;
    int m_cornerDiameter = 5;
    QColor m_backgroundColour = Qt::black;
    bool m_noBackground = false;
    int m_decimals = 0;
    double m_minimum = 0.0;
    double m_maximum = 100.0;
};

} // namespace widgets
