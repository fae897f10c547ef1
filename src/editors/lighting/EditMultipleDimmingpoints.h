#pragma once

// "Dimmpunkt einstellen": one point of the multichannel set-up, a time of
// day and a brightness for each member channel (at most 16), with master
// buttons that set every member at once. OK sets or adds the point in every
// member; "Löschen" removes it from every member.

#include "editors/lighting/EditResult.h"
#include "widgets/EditorDialog.h"

#include <array>
#include <cstdint>

class CIlluminationGroup;
class QLabel;
class QLineEdit;
class QPushButton;
namespace widgets {
class CMySliderCtrl;
class MinuteOfDayEdit;
} // namespace widgets

class CEditMultipleDimmingpoints final : public CEditorDialog
{
    Q_OBJECT
public:
    static constexpr int kRows = 16;

    // `column` -1 proposes a new point at `minute` with `brightness` for every member.
    CEditMultipleDimmingpoints(QWidget* parent, CIlluminationGroup* group, int column, bool showDelete,
                               std::uint16_t minute, double brightness);

    EditResult run();

    [[nodiscard]] widgets::MinuteOfDayEdit* timeEdit() const { return m_time; }
    [[nodiscard]] QLineEdit* valueEdit(int row) const { return m_edits.at(static_cast<std::size_t>(row)); }
    [[nodiscard]] widgets::CMySliderCtrl* slider(int row) const
    {
        return m_sliders.at(static_cast<std::size_t>(row));
    }
    [[nodiscard]] QLabel* label(int row) const { return m_labels.at(static_cast<std::size_t>(row)); }
    [[nodiscard]] QPushButton* masterButton(int percent) const;
    [[nodiscard]] QPushButton* deleteButton() const { return m_delete; }
    // The brightness OK would store for a row.
    [[nodiscard]] double rowValue(int row) const;

protected:
    bool validate() override;

private:
    void onEdited(int row);
    void onLeft(int row);
    void onSlider(int row, int position);
    void setRow(int row, double value);
    void onDelete();
    [[nodiscard]] QString text(double value) const;

    CIlluminationGroup* m_group;
    int m_column;
    int m_members = 0;
    bool m_tenths = false;
    widgets::MinuteOfDayEdit* m_time = nullptr;
    std::array<QLabel*, kRows> m_labels{};
    std::array<QLineEdit*, kRows> m_edits{};
    std::array<widgets::CMySliderCtrl*, kRows> m_sliders{};
    std::array<QPushButton*, 5> m_master{};
    QPushButton* m_delete = nullptr;
};
