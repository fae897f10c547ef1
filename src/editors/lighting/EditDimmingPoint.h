#pragma once

// "Dimmpunkt": the time of day and brightness of one point of a dimmable
// light program. The brightness keeps one decimal on devices that store
// tenths of a percent and is whole on the others.

#include "editors/lighting/EditResult.h"
#include "widgets/EditorDialog.h"

#include <cstdint>

class QDoubleSpinBox;
class QPushButton;
namespace widgets {
class MinuteOfDayEdit;
}

class CEditDimmingPoint final : public CEditorDialog
{
    Q_OBJECT
public:
    CEditDimmingPoint(QWidget* parent, std::uint16_t* minute, double* value, bool showDelete,
                      int decimals = 0);

    EditResult run();

    [[nodiscard]] widgets::MinuteOfDayEdit* timeEdit() const { return m_time; }
    [[nodiscard]] QDoubleSpinBox* valueEdit() const { return m_value; }
    [[nodiscard]] QPushButton* deleteButton() const { return m_delete; }

protected:
    void store() override;

private:
    std::uint16_t* m_minute;
    double* m_valueOut;
    widgets::MinuteOfDayEdit* m_time = nullptr;
    QDoubleSpinBox* m_value = nullptr;
    QPushButton* m_delete = nullptr;
};
