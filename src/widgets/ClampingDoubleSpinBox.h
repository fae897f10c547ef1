#pragma once

// A spin box for a number with decimals that lets the user type any number
// and holds it within its range when the field is left or Enter is pressed.
// Text that is no number in the user's notation ("0,40" where the point
// separates the decimals) is refused with the usual message: the field shows
// its previous value again and keeps the focus.

#include <QDoubleSpinBox>

#include <optional>

class CClampingDoubleSpinBox : public QDoubleSpinBox
{
    Q_OBJECT
public:
    explicit CClampingDoubleSpinBox(QWidget* parent = nullptr);

    // The number the text stands for, without prefix and unit, read with the
    // user's decimal separator; nothing when it is no number.
    [[nodiscard]] std::optional<double> typedNumber() const;

protected:
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // True when the text may be taken; false after telling the user it is
    // no number and showing the previous value again.
    bool refuseNoNumber();
    [[nodiscard]] std::optional<double> numberIn(const QString& text) const;

    bool m_telling = false;
};
