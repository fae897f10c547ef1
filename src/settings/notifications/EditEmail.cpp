/*
 * Edits one CEmail entry: the constructor copies its values into the fields, and store() writes
 * them back. The list of variables holds a number per item, which Placeholder() turns into the
 * bracketed text that insertPlaceholder() puts at the cursor. The chosen condition decides in
 * showTimeControls() whether the one time field is hidden, a time of day or an interval. The
 * signals are connected only after the fields are filled, so the constructor sets up the time
 * controls itself. The entry is used without a null test and must live as long as the dialog.
 */
#include "settings/notifications/EditEmail.h"
#include "widgets/SectionTimeEdit.h"

#include "model/QorDevice.h"
#include "platform/Language.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The placeholder numbers form one range without gaps: 0 to 31 are sensors, 32 to 39 socket
// groups, 40 the alarm and 41 the level. The list items carry these numbers, so the constants,
// Placeholder() and the constructor must change together.
constexpr int kFirstSocketGroup = 32;
constexpr int kSocketGroups = 8;
constexpr int kAlarm = 40;
constexpr int kLevel = 41;

} // namespace

QString CEditEmail::Placeholder(int number)
{
    // Numbers count from 0, the text from 1: number 4 gives [SENSOR5].
    if (number >= 0 && number < kFirstSocketGroup)
        return QStringLiteral("[SENSOR%1]").arg(number + 1);
    if (number >= kFirstSocketGroup && number < kFirstSocketGroup + kSocketGroups) {
        // Each group covers eight sockets: number 34 is the third group, first = 2 * 8 + 1 = 17,
        // so the text is [SOCKETS17-24].
        const int first = (number - kFirstSocketGroup) * 8 + 1;
        return QStringLiteral("[SOCKETS%1-%2]").arg(first).arg(first + 7);
    }
    if (number == kAlarm)
        return QStringLiteral("[ALARM]");
    if (number == kLevel)
        return QStringLiteral("[LEVEL]");
    // A number outside the range gives an empty string, so nothing would be inserted.
    return {};
}

CEditEmail::CEditEmail(QWidget* parent, CEmail* entry, const CQorDevice* device)
    : CEditorDialog(parent, tr("Email-Benachrichtigung")), m_entry(entry)
{
    auto* head = new QFormLayout;
    m_recipients = new QLineEdit;
    m_recipients->setObjectName(QStringLiteral("recipients"));
    m_subject = new QLineEdit;
    m_subject->setObjectName(QStringLiteral("subject"));
    head->addRow(tr("An"), m_recipients);
    head->addRow(tr("Betreff"), m_subject);
    contentLayout()->addLayout(head);

    auto* attachment = new QGroupBox(tr("Anlage"));
    auto* row = new QHBoxLayout(attachment);
    m_text = new QPlainTextEdit;
    m_text->setObjectName(QStringLiteral("text"));
    // Tab moves on to the next field, as in every other field of the dialog.
    m_text->setTabChangesFocus(true);
    m_text->setMinimumSize(360, 180);
    m_text->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    row->addWidget(m_text, 1);
    auto* side = new QVBoxLayout;
    side->addWidget(new QLabel(tr("Variabler Text")));
    m_variables = new QListWidget;
    m_variables->setObjectName(QStringLiteral("variables"));
    m_variables->setMinimumWidth(160);
    side->addWidget(m_variables, 1);
    m_insert = new QPushButton(tr("&Einfügen"));
    side->addWidget(m_insert);
    row->addLayout(side);
    contentLayout()->addWidget(attachment);

    auto* when = new QFormLayout;
    m_condition = new QComboBox;
    m_condition->setObjectName(QStringLiteral("condition"));
    // The loop relies on the conditions being numbered from 0 without gaps, with Never as the
    // highest. The value also goes into the item's data, which findData() and store() work with.
    for (int c = 0; c <= static_cast<int>(notifications::SendCondition::Never); ++c)
        m_condition->addItem(CEmail::ConditionText(static_cast<notifications::SendCondition>(c)), c);
    when->addRow(tr("Versandbedingung"), m_condition);
    m_timeLabel = new QLabel;
    m_time = new widgets::SectionTimeEdit;
    m_time->setObjectName(QStringLiteral("time"));
    m_time->setMaximumWidth(120);
    m_time->setAlignment(Qt::AlignRight);
    when->addRow(m_timeLabel, m_time);
    contentLayout()->addLayout(when);

    // The entry's values.
    m_recipients->setText(entry->JoinRecipients());
    m_subject->setText(entry->subject);
    m_text->setPlainText(entry->text.left(kTextLength));
    // A condition or time that this editor does not know shows as none chosen
    // and stays as it was unless the user changes it.
    m_condition->setCurrentIndex(m_condition->findData(entry->condition));
    // The hours wrap at 24 so that QTime gets a valid hour: 1500 minutes show as 1:00. The shown
    // time is remembered because store() must tell an untouched field from an edited one.
    const int minutes = entry->timeMinutes();
    m_shownTime = QTime(minutes / 60 % 24, minutes % 60);
    m_time->setTime(m_shownTime);
    showTimeControls();

    // The placeholders: the device's sensors, the socket groups, alarm and level control.
    if (device != nullptr) {
        // The reported sensor count is held between 0 and kSensors before it controls the loop.
        // The list owns the items, as it is passed as their parent.
        const int sensors = std::clamp(device->capacity.sensors, 0, CQorDevice::kSensors);
        for (int k = 1; k <= sensors; ++k) {
            auto* item =
                new QListWidgetItem(tr("Sensor") + QLatin1Char(' ') + QString::number(k), m_variables);
            item->setData(Qt::UserRole, k - 1);
        }
    }
    // The eight groups, 1-8 up to 57-64, are listed even when there is no device.
    for (int g = 0; g < kSocketGroups; ++g) {
        auto* item = new QListWidgetItem(
            tr("Steckdose") + QStringLiteral(" %1-%2").arg(g * 8 + 1).arg(g * 8 + 8), m_variables);
        item->setData(Qt::UserRole, kFirstSocketGroup + g);
    }
    (new QListWidgetItem(tr("Alarm"), m_variables))->setData(Qt::UserRole, kAlarm);
    (new QListWidgetItem(tr("Niveau"), m_variables))->setData(Qt::UserRole, kLevel);

    connect(m_condition, &QComboBox::currentIndexChanged, this, &CEditEmail::showTimeControls);
    connect(m_insert, &QPushButton::clicked, this, &CEditEmail::insertPlaceholder);
    connect(m_text, &QPlainTextEdit::textChanged, this, &CEditEmail::holdTextLength);
}

void CEditEmail::showTimeControls()
{
    using notifications::SendCondition;
    // With no condition chosen, currentData() is invalid and toInt() gives 0, so the controls
    // follow the condition numbered 0.
    const auto condition = static_cast<SendCondition>(m_condition->currentData().toInt());
    const bool atTime = condition == SendCondition::AtTime;
    const bool interval = condition == SendCondition::Repeating || condition == SendCondition::OnAlarmRepeat;
    m_timeLabel->setVisible(atTime || interval);
    m_time->setVisible(atTime || interval);
    if (atTime) {
        m_timeLabel->setText(tr("Versandzeit"));
        // A time of day follows the language's format, whereas an interval below has the fixed
        // form H:mm, so 90 minutes read 1:30.
        m_time->setDisplayFormat(platform::languageLocale().timeFormat(QLocale::ShortFormat));
    } else if (interval) {
        m_timeLabel->setText(tr("Versandintervall"));
        m_time->setDisplayFormat(QStringLiteral("H:mm"));
    }
}

void CEditEmail::insertPlaceholder()
{
    QListWidgetItem* item = m_variables->currentItem();
    if (item == nullptr)
        return;
    // The insertion replaces selected text and emits textChanged, so holdTextLength() applies the
    // length limit to placeholders as well as to typing.
    m_text->setFocus();
    m_text->textCursor().insertText(Placeholder(item->data(Qt::UserRole).toInt()));
}

void CEditEmail::holdTextLength()
{
    // setPlainText() below emits textChanged and calls this method again; m_holding ends that
    // inner call at once.
    if (m_holding || m_text->toPlainText().size() <= kTextLength)
        return;
    m_holding = true;
    m_text->setPlainText(m_text->toPlainText().left(kTextLength));
    // setPlainText() puts the cursor at the start. Without this step, further typing would land in
    // front of the text.
    m_text->moveCursor(QTextCursor::End);
    m_holding = false;
}

void CEditEmail::store()
{
    m_entry->ParseRecipients(m_recipients->text());
    m_entry->subject = m_subject->text();
    m_entry->text = m_text->toPlainText();
    // Index -1 means that the stored condition is not in the list; the entry then keeps it.
    if (m_condition->currentIndex() >= 0)
        m_entry->condition = m_condition->currentData().toInt();
    const QTime t = m_time->time();
    // A time whose status is not Valid is left alone as long as the field still shows what the
    // constructor put there. A Valid one can be rewritten without harm, as an untouched field
    // gives the same time of day.
    if (t != m_shownTime || m_entry->timeStatus == notifications::TimeStatus::Valid)
        m_entry->setTime(t.hour(), t.minute());
    // Comes last, when the entry already holds its new condition and time.
    m_entry->Rearm();
}
