#pragma once

// "Zyklus": the shortest and longest waiting time before a cyclic timer
// switches its output on and before it switches it off, 1 to 65535 s each.

#include "widgets/EditorDialog.h"

class QLineEdit;
class QPushButton;

class CEditCycle final : public CEditorDialog
{
    Q_OBJECT
public:
    // What the caller does after the dialog closed with Delete.
    static constexpr int kDelete = 3;

    CEditCycle(QWidget* parent, int& onMinimum, int& onMaximum, int& offMinimum, int& offMaximum,
               bool showDelete);

    [[nodiscard]] QLineEdit* onMinimumEdit() const { return m_onMin; }
    [[nodiscard]] QLineEdit* onMaximumEdit() const { return m_onMax; }
    [[nodiscard]] QLineEdit* offMinimumEdit() const { return m_offMin; }
    [[nodiscard]] QLineEdit* offMaximumEdit() const { return m_offMax; }
    [[nodiscard]] QPushButton* deleteButton() const { return m_delete; }

protected:
    bool validate() override;
    void store() override;

private:
    int& m_onMinimum;
    int& m_onMaximum;
    int& m_offMinimum;
    int& m_offMaximum;
    QLineEdit* m_onMin = nullptr;
    QLineEdit* m_onMax = nullptr;
    QLineEdit* m_offMin = nullptr;
    QLineEdit* m_offMax = nullptr;
    QPushButton* m_delete = nullptr;
};
