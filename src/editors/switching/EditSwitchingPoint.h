#pragma once

// "Schaltzeit": one switching time - its start and, by the timer's mode, its
// end, its duration, its dosing amount or its feed portions.

#include "editors/switching/Switchtime.h"
#include "widgets/EditorDialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace widgets {
class MinuteOfDayEdit;
}

class CEditSwitchingPoint final : public CEditorDialog
{
    Q_OBJECT
public:
    static constexpr int kDelete = 3;

    // `type` is the timer's switching mode (0 for a light channel's point).
    CEditSwitchingPoint(QWidget* parent, CSwitchtime& time, int type, bool showDelete);

    [[nodiscard]] widgets::MinuteOfDayEdit* startEdit() const { return m_start; }
    [[nodiscard]] widgets::MinuteOfDayEdit* endEdit() const { return m_end; }
    [[nodiscard]] QLineEdit* valueEdit() const { return m_value; }
    [[nodiscard]] QPushButton* deleteButton() const { return m_delete; }

protected:
    void store() override;

private:
    CSwitchtime& m_time;
    int m_type;
    widgets::MinuteOfDayEdit* m_start = nullptr;
    widgets::MinuteOfDayEdit* m_end = nullptr;
    QLineEdit* m_value = nullptr;
    QLabel* m_label = nullptr;
    QPushButton* m_delete = nullptr;
};
