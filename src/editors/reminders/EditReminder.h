#pragma once

// "Erinnerung": one reminder of a controller - whether it is active, in how
// many days it falls due, whether it comes back, the short text the device
// shows and the description the program keeps. The due day follows from the
// device's current day, which the caller has just read.

#include "model/ReminderPara.h"
#include "widgets/EditorDialog.h"

#include <cstdint>

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QSpinBox;

class CEditReminder final : public CEditorDialog
{
    Q_OBJECT
public:
    static constexpr int kMaxDays = 800;
    static constexpr int kTextLength = 16;

    CEditReminder(QWidget* parent, CReminderPara& reminder, std::uint16_t currentDay);

    // The device shows only plain letters: umlauts and ß become two letters,
    // and the text is cut to 16 characters.
    [[nodiscard]] static QString deviceText(const QString& typed);

    [[nodiscard]] QCheckBox* activeBox() const { return m_active; }
    [[nodiscard]] QCheckBox* repeatBox() const { return m_repeat; }
    [[nodiscard]] QSpinBox* daysBox() const { return m_days; }
    [[nodiscard]] QDateEdit* dueDate() const { return m_due; }
    [[nodiscard]] QLineEdit* textEdit() const { return m_text; }
    [[nodiscard]] QLineEdit* descriptionEdit() const { return m_description; }

protected:
    void store() override;

private:
    void showDueDate();

    CReminderPara& m_reminder;
    std::uint16_t m_currentDay;
    QCheckBox* m_active = nullptr;
    QCheckBox* m_repeat = nullptr;
    QSpinBox* m_days = nullptr;
    QDateEdit* m_due = nullptr;
    QLineEdit* m_text = nullptr;
    QLineEdit* m_description = nullptr;
};
