#pragma once

// A spin box for a number with decimals that lets the user type anything and
// holds a number within its range when the field is left or Enter is pressed.
// Text that is no number in the user's notation (letters, "0,40" where the
// point separates the decimals) is refused with the usual message: the text
// stays for the user to mend and the field keeps the focus.

#include "widgets/SpinBoxRefusal.h"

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
    // True when the text is no number: the user is told (unless `quietOnce`
    // and the text was refused already), the text stays and the box keeps the focus.
    bool refuseNoNumber(bool quietOnce = false);

    // Room for one digit more than the widest value, so that a digit typed
    // past a limit stays in sight until the field holds the number.
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    [[nodiscard]] std::optional<double> numberIn(const QString& text) const;

    widgets::SpinBoxRefusal m_refusal;
};
