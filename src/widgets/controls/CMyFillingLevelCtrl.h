#pragma once

// A dosing container drawn as a segmented tank in the container's state
// colour, with the level and the percentage below it. A click reports where
// it landed.

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QString>
#include <QWidget>

namespace widgets {

class CMyFillingLevelCtrl : public QWidget
{
    Q_OBJECT

public:
    explicit CMyFillingLevelCtrl(QWidget* parent = nullptr);

    // Stores the level; the position is its whole part.
    virtual void SetLevel(double level);
    [[nodiscard]] double level() const { return m_level; }
    [[nodiscard]] int position() const { return m_position; }

    // The range runs from 0 to the container's capacity.
    void setRange(int minimum, int maximum);
    [[nodiscard]] int minimum() const { return m_minimum; }
    [[nodiscard]] int maximum() const { return m_maximum; }
    void setBarColour(const QColor& colour);
    [[nodiscard]] QColor barColour() const { return m_barColour; }
    void setUnit(const QString& unit);
    void setDecimals(int decimals);
    void setSegmentCount(int count);
    [[nodiscard]] int segmentCount() const { return m_segments; }
    [[nodiscard]] QPoint lastClickPosition() const { return m_lastClick; }

    // The texts under the tank.
    [[nodiscard]] QString levelText() const;
    [[nodiscard]] QString percentText() const;
    // The tank inside the control, and segment `index` (0 at the top) inside it.
    [[nodiscard]] QRect tankRect() const;
    [[nodiscard]] QRect segmentRect(int index) const;
    [[nodiscard]] bool isSegmentFilled(int index) const;

    QSize sizeHint() const override { return {90, 180}; }
    QSize minimumSizeHint() const override { return {60, 110}; }

Q_SIGNALS:
    void clicked(QPoint position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    [[nodiscard]] double fraction() const;

    double m_level = 0.0;
    int m_position = 0;
    int m_decimals = 0;
    QString m_unit = QStringLiteral("mL");
    QFont m_labelFont;
    int m_segments = 6;
    QPoint m_lastClick;
    int m_minimum = 0;
    int m_maximum = 100;
    QColor m_barColour{0, 120, 215};
};

} // namespace widgets
