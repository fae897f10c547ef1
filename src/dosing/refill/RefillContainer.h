#pragma once

// "Behälter nachfüllen": asks how much a container now holds. The caller sets
// the bounds, the starting amount and the unit; OK is offered only while the
// amount lies within the bounds.

#include "widgets/EditorDialog.h"

class QLabel;
class QLineEdit;

class CRefillContainer final : public CEditorDialog
{
    Q_OBJECT
public:
    explicit CRefillContainer(QWidget* parent = nullptr);

    double lowerBound = 0.0;
    double upperBound = 1000.0;
    double startAmount = 0.0;
    QString unit = QStringLiteral("mL");

    // Shows the starting amount and runs the dialog.
    int exec() override;
    // What the user entered (valid after OK).
    [[nodiscard]] double amount() const { return m_amount; }
    [[nodiscard]] QLineEdit* amountEdit() const { return m_edit; }

protected:
    void store() override;

private:
    [[nodiscard]] bool within(double* value = nullptr) const;
    void updateOk();

    QLineEdit* m_edit = nullptr;
    QLabel* m_unit = nullptr;
    double m_amount = 0.0;
};
