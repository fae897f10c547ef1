#pragma once

// The "Erinnerung" page of a controller: its reminders, a row each with the
// due date, the device's text and the program's description. A ticked box
// marks a due reminder; clicking it marks the reminder done, which moves a
// repeating one on and ends the others. The editor changes one reminder.

#include "model/ReminderPara.h"
#include "shell/QorDeviceFormView.h"

#include <array>
#include <cstdint>
#include <optional>

class QPushButton;
namespace widgets {
class CGridListCtrlEx;
}

class CReminderFormView : public CQorDeviceFormView
{
    Q_OBJECT
public:
    static constexpr int kReminders = 16;

    explicit CReminderFormView(QWidget* parent = nullptr);

    void OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex, const QString& title) override;
    bool UpdateFromDevice(bool full) override;
    void SetModified(bool modified) override;
    void ShowValues() override;
    CQorDeviceDoc* GetConnectedDoc() override;

    [[nodiscard]] widgets::CGridListCtrlEx* list() const { return m_list; }
    [[nodiscard]] QPushButton* editButton() const { return m_edit; }
    [[nodiscard]] const CReminderPara& reminder(int n) const { return m_reminders[n]; }

private:
    devlink::BusCode readReminders();
    devlink::BusCode writeReminders();
    // The device's current day, read now; nothing when the read failed.
    std::optional<std::uint16_t> readDeviceDay();
    [[nodiscard]] int count() const;
    [[nodiscard]] bool reportsDue() const;
    void FillList();
    void onBoxToggled(int row, bool checked);
    void onEdit();
    // Reminder i changed: modified while one differs from what was read.
    void markChanged(int i);

    std::array<CReminderPara, kReminders> m_reminders{};
    std::array<CReminderPara, kReminders> m_staging{};
    std::array<bool, kReminders> m_changed{};
    std::array<CReminderPara, kReminders> m_remindersRead{}; // what the device holds
    form::FlagId m_flag;
    std::uint16_t m_deviceDay = 0xFFFF;
    std::uint32_t m_dueBits = 0; // as the device reports them
    int m_pollTicks = 0;
    widgets::CGridListCtrlEx* m_list = nullptr;
    QPushButton* m_edit = nullptr;
    form::Field* m_step = nullptr;
};
