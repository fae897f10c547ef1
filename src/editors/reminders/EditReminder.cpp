/*
 * Edits a reminder held by reference, which must outlive the dialog and changes only in store. The
 * number of days is the leading value: the due date is a disabled display computed from it and the
 * current day, and store computes the due day the same way. The reminder text is converted on
 * loading, while typing and on storing, so that it keeps to the replacements and length of
 * deviceText. The description is stored as typed.
 */
#include "editors/reminders/EditReminder.h"
#include "widgets/ClampingSpinBox.h"
#include "widgets/SectionDateEdit.h"

#include "model/DeviceCalendar.h"
#include "platform/Language.h"
#include "widgets/CEditEx.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

CEditReminder::CEditReminder(QWidget* parent, CReminderPara& reminder, std::uint16_t currentDay)
    : CEditorDialog(parent, tr("Erinnerung")), m_reminder(reminder), m_currentDay(currentDay)
{
    m_active = new QCheckBox(tr("Aktiv"));
    m_active->setObjectName(QStringLiteral("active"));
    // The stored due day only decides this tick. The date shown is counted anew from the current
    // day and the interval.
    m_active->setChecked(reminder.dueDay != CReminderPara::kInactive);
    m_repeat = new QCheckBox(tr("Mehrfacherinnerung"));
    m_repeat->setObjectName(QStringLiteral("repeat"));
    m_repeat->setChecked(reminder.repeat);

    m_days = new CClampingSpinBox;
    m_days->setObjectName(QStringLiteral("days"));
    // The box takes any number; one outside 1 to 800 is corrected at once.
    m_days->setRange(0, 9999);
    // Set before the handler is connected, which is why the constructor calls showDueDate itself
    // at the end.
    m_days->setValue(std::clamp<int>(reminder.intervalDays, 1, kMaxDays));
    m_due = new widgets::SectionDateEdit;
    m_due->setObjectName(QStringLiteral("dueDate"));
    m_due->setEnabled(false);
    m_due->setLocale(platform::languageLocale());
    m_due->setDisplayFormat(platform::dateFormat());
    m_text = new widgets::CEditEx;
    m_text->setObjectName(QStringLiteral("text"));
    m_text->setMaxLength(kTextLength);
    // Only the blanks the device pads the text with go; leading ones stay.
    QString text = reminder.text;
    // The loop also ends on a text made of blanks only, which becomes empty.
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    m_text->setText(deviceText(text));
    m_description = new widgets::CEditEx;
    m_description->setObjectName(QStringLiteral("description"));
    m_description->setText(reminder.description);

    auto* form = new QFormLayout;
    form->addRow(m_active);
    form->addRow(m_repeat);
    auto* daysRow = new QHBoxLayout;
    daysRow->addWidget(new QLabel(tr("Erinnerung zeigen in ")));
    daysRow->addWidget(m_days);
    daysRow->addWidget(new QLabel(tr("Tagen")));
    daysRow->addStretch();
    form->addRow(daysRow);
    form->addRow(tr("Nächste Erinnerung ist am"), m_due);
    form->addRow(tr("Erinnerungstext"), m_text);
    form->addRow(tr("Beschreibung"), m_description);
    contentLayout()->addLayout(form);
    setMinimumWidth(380);

    // Correcting the number sets the box again and so runs this handler a second time, now with a
    // valid value: 900 becomes 800, and 0 becomes 1.
    connect(m_days, &QSpinBox::valueChanged, this, [this](int days) {
        const int held = std::clamp(days, 1, kMaxDays);
        if (held != days)
            m_days->setValue(held);
        showDueDate();
    });
    connect(m_text, &QLineEdit::textEdited, this, [this](const QString& typed) {
        const QString plain = deviceText(typed);
        // The text is replaced only when the conversion changed it, since setText moves the cursor
        // to the end.
        if (plain != typed) {
            const int cursor = m_text->cursorPosition();
            m_text->setText(plain);
            // The cursor moves by the change in length: after typing "Fuß" it stands at 3, and
            // "Fuss" puts it at 4. The upper bound covers text that was cut.
            m_text->setCursorPosition(std::min<int>(cursor + static_cast<int>(plain.size() - typed.size()),
                                                    static_cast<int>(plain.size())));
        }
    });
    connect(m_active, &QCheckBox::clicked, this, [this] { showDueDate(); });
    showDueDate();
}

// Replaces German umlauts and ß by two letters each; other characters pass unchanged.
QString CEditReminder::deviceText(const QString& typed)
{
    static const std::pair<QChar, const char*> letters[] = {
        {QChar(0xE4), "ae"}, {QChar(0xF6), "oe"}, {QChar(0xFC), "ue"}, {QChar(0xC4), "Ae"},
        {QChar(0xD6), "Oe"}, {QChar(0xDC), "Ue"}, {QChar(0xDF), "ss"},
    };
    QString text = typed;
    for (const auto& [letter, pair] : letters)
        text.replace(letter, QLatin1String(pair));
    // The cut comes after the replacing, because each replaced letter makes the text one longer.
    return text.left(kTextLength);
}

// The date is shown for an inactive reminder too, as the tick is not looked at here.
void CEditReminder::showDueDate()
{
    const auto day = static_cast<std::uint16_t>(m_currentDay + std::clamp(m_days->value(), 1, kMaxDays));
    m_due->setDate(model::DeviceDayToDate(day));
}

// Each OK on an active reminder starts the interval again from the current day, even when nothing
// was changed.
void CEditReminder::store()
{
    const int days = std::clamp(m_days->value(), 1, kMaxDays);
    m_reminder.dueDay =
        m_active->isChecked() ? static_cast<std::uint16_t>(m_currentDay + days) : CReminderPara::kInactive;
    m_reminder.text = deviceText(m_text->text());
    // Stored for an inactive reminder as well, so the dialog offers the same number of days when
    // it is opened again.
    m_reminder.intervalDays = static_cast<std::uint16_t>(days);
    m_reminder.repeat = m_repeat->isChecked();
    m_reminder.description = m_description->text();
}
