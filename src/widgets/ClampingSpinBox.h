#pragma once

// A spin box that lets the user type any number and holds it within its range
// when the field is left, Enter is pressed or the dialog takes the value:
// typing 45 into an address field of 1 to 31 shows 31 afterwards, instead of
// refusing the second digit.

#include <QSpinBox>

#include <optional>
#include <utility>

// The number the user typed into a spin box, without its prefix and unit.
QString spinBoxNumber(const QString& input, const QString& prefix, const QString& suffix);

class CClampingSpinBox : public QSpinBox
{
    Q_OBJECT
public:
    explicit CClampingSpinBox(QWidget* parent = nullptr);
    CClampingSpinBox(int low, int high, QWidget* parent = nullptr);

    // The arrows and arrow keys step only within low..high, a part of the
    // range; what is typed is still held within the whole range.
    void setStepRange(int low, int high);

protected:
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;
    void stepBy(int steps) override;
    [[nodiscard]] StepEnabled stepEnabled() const override;

private:
    [[nodiscard]] int stepLow() const;
    [[nodiscard]] int stepHigh() const;

    // Without a step range of their own the arrows use the whole range.
    std::optional<std::pair<int, int>> m_stepRange;
};
