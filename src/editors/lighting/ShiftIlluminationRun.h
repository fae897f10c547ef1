#pragma once

// "Beleuchtungsverlauf verschieben": asks by how much, earlier or later (up to
// twelve hours), to move every point of a light program. It opens at 00:00
// and "früher" whatever the caller held; OK stores the signed minutes
// (negative = earlier), Cancel stores nothing.

#include "widgets/EditorDialog.h"

class QRadioButton;
namespace widgets {
class MinuteOfDayEdit;
}

class CShiftIlluminationRun final : public CEditorDialog
{
    Q_OBJECT
public:
    CShiftIlluminationRun(QWidget* parent, int* minutes);

    [[nodiscard]] widgets::MinuteOfDayEdit* timeEdit() const { return m_time; }
    [[nodiscard]] QRadioButton* earlierButton() const { return m_earlier; }
    [[nodiscard]] QRadioButton* laterButton() const { return m_later; }

protected:
    void store() override;

private:
    int* m_minutes;
    widgets::MinuteOfDayEdit* m_time = nullptr;
    QRadioButton* m_earlier = nullptr;
    QRadioButton* m_later = nullptr;
};
