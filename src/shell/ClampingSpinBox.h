#pragma once

// A spin box that lets the user type any number and holds it within its range
// when the field is left, Enter is pressed or the dialog takes the value:
// typing 45 into an address field of 1 to 31 shows 31 afterwards, instead of
// refusing the second digit.

#include <QSpinBox>

class CClampingSpinBox final : public QSpinBox
{
    Q_OBJECT
public:
    explicit CClampingSpinBox(int low, int high, QWidget* parent = nullptr);

protected:
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;
};
