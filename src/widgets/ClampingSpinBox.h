#pragma once

// A spin box that lets the user type anything and holds a number within its
// range when the field is left, Enter is pressed or the dialog takes the
// value: typing 45 into an address field of 1 to 31 shows 31 afterwards,
// instead of refusing the second digit. Text that is no whole number is
// refused then with the usual message; it stays for the user to mend and the
// field keeps the focus.

#include "widgets/SpinBoxRefusal.h"

#include <QSpinBox>

#include <optional>
#include <utility>

class QAbstractSpinBox;

// The number the user typed into a spin box, without its prefix and unit.
QString spinBoxNumber(const QString& input, const QString& prefix, const QString& suffix);

// For a dialog that takes its values: true when `box` shows text that is no
// number, after telling the user (unless leaving the box just did) and giving
// the box the focus.
bool refuseSpinBoxText(QAbstractSpinBox& box);

class CClampingSpinBox : public QSpinBox
{
    Q_OBJECT
public:
    explicit CClampingSpinBox(QWidget* parent = nullptr);
    CClampingSpinBox(int low, int high, QWidget* parent = nullptr);

    // The arrows and arrow keys step only within low..high, a part of the
    // range; what is typed is still held within the whole range.
    void setStepRange(int low, int high);

    // The whole number the text stands for, without prefix and unit; nothing
    // when it is no whole number.
    [[nodiscard]] std::optional<qlonglong> typedNumber() const;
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
    void stepBy(int steps) override;
    [[nodiscard]] StepEnabled stepEnabled() const override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    [[nodiscard]] int stepLow() const;
    [[nodiscard]] int stepHigh() const;

    // Without a step range of their own the arrows use the whole range.
    std::optional<std::pair<int, int>> m_stepRange;
    widgets::SpinBoxRefusal m_refusal;
};
