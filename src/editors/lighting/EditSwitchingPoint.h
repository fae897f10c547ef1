#pragma once

// "Schaltzeit": one switching time. The type says what its second value is:
// 0 an end time, 1 a duration, 3 a dosing amount in mL, 4 nothing, 6 a
// number of feed portions. Any other type leaves the second value alone.

#include "editors/lighting/EditResult.h"
#include "model/Switchtime.h"
#include "widgets/EditorDialog.h"

#include <cstdint>

class QLabel;
class QPushButton;
class QSpinBox;
namespace widgets {
class MinuteOfDayEdit;
}

class CEditSwitchingPoint final : public CEditorDialog
{
    Q_OBJECT
public:
    CEditSwitchingPoint(QWidget* parent, CSwitchtime* time, std::uint8_t type, bool showDelete);

    EditResult run();

    [[nodiscard]] widgets::MinuteOfDayEdit* startEdit() const { return m_start; }
    [[nodiscard]] widgets::MinuteOfDayEdit* endEdit() const { return m_end; }
    [[nodiscard]] QSpinBox* valueEdit() const { return m_value; }
    [[nodiscard]] QLabel* secondLabel() const { return m_label; }
    [[nodiscard]] QPushButton* deleteButton() const { return m_delete; }

    // The upper limit of the value of a type; 0 when the type has no value.
    [[nodiscard]] static int valueLimit(std::uint8_t type);

protected:
    void store() override;

private:
    CSwitchtime* m_time;
    std::uint8_t m_type;
    widgets::MinuteOfDayEdit* m_start = nullptr;
    widgets::MinuteOfDayEdit* m_end = nullptr;
    QSpinBox* m_value = nullptr;
    QLabel* m_label = nullptr;
    QPushButton* m_delete = nullptr;
};
