/*
 * Edits one CSMS entry: phone number, text, sending condition with its mode, time, address and
 * password. The condition fills the mode list in FillModeList(), then UpdateModeControls() shows
 * or hides what depends on both, so the two run in that order on opening and on each change of
 * condition. Phone number and text are normalized when their field loses the focus and again in
 * store(). accept() notes whether the address was edited before it hands over to the base class,
 * as store() relies on that.
 */
#include "settings/notifications/EditSMS.h"
#include "widgets/ClampingSpinBox.h"
#include "widgets/SectionTimeEdit.h"

#include "platform/Language.h"
#include "widgets/CEditEx.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace {

constexpr double kExternalInputsSince = 3.01;

} // namespace

// Both parts must hold: firmware 3.01 with connection 1 gives true, while 3.00 or a different
// connection gives false.
bool CEditSMS::OffersExternalInputs(double firmware, int connection)
{
    // The version comes as hundredths: 3.01 must not fall below itself.
    return firmware + 1e-9 >= kExternalInputsSince && connection == 1;
}

CEditSMS::CEditSMS(QWidget* parent, double firmware, CSMS* entry, int connection)
    : CEditorDialog(parent, tr("SMS-Nachricht")), m_entry(entry), m_connection(connection)
{
    auto* head = new QFormLayout;
    m_phone = new widgets::CEditEx;
    m_phone->setObjectName(QStringLiteral("phone"));
    m_phone->setMaxLength(CSMS::kPhoneLength);
    head->addRow(tr("Telefonnummer:"), m_phone);
    auto* hint = new QLabel(tr("(in internationalen Format, z.B. +491234512345)"));
    head->addRow(QString(), hint);
    contentLayout()->addLayout(head);

    auto* textGroup = new QGroupBox(tr("Text"));
    auto* textLayout = new QVBoxLayout(textGroup);
    m_text = new QPlainTextEdit;
    m_text->setObjectName(QStringLiteral("text"));
    m_text->setTabChangesFocus(true);
    // Room for three lines in the current font plus 12 pixels.
    m_text->setFixedHeight(m_text->fontMetrics().lineSpacing() * 3 + 12);
    m_text->setMinimumWidth(320);
    // QPlainTextEdit has no editingFinished signal like the line edit for the phone number, so
    // eventFilter() watches for the loss of focus.
    m_text->installEventFilter(this);
    textLayout->addWidget(m_text);
    m_report = new QCheckBox(tr("Statusbericht anhängen"));
    m_report->setObjectName(QStringLiteral("report"));
    textLayout->addWidget(m_report);
    contentLayout()->addWidget(textGroup);

    auto* when = new QFormLayout;
    m_condition = new QComboBox;
    m_condition->setObjectName(QStringLiteral("condition"));
    // The firmware and the connection decide which conditions are listed. A stored condition that
    // is not among them leaves the list without a choice.
    for (int c : CSMS::Conditions(OffersExternalInputs(firmware, connection)))
        m_condition->addItem(CSMS::ConditionText(c), c);
    when->addRow(tr("Versandbedingung"), m_condition);
    m_mode = new QComboBox;
    m_mode->setObjectName(QStringLiteral("mode"));
    when->addRow(QString(), m_mode);
    m_timeLabel = new QLabel(tr("Versandzeit"));
    m_time = new widgets::SectionTimeEdit;
    m_time->setObjectName(QStringLiteral("time"));
    m_time->setMaximumWidth(120);
    when->addRow(m_timeLabel, m_time);
    m_address = new CClampingSpinBox;
    m_address->setObjectName(QStringLiteral("address"));
    // Wider than the limits, so that a number typed beyond them can be held within them.
    m_address->setRange(0, 99);
    m_address->setMaximumWidth(80);
    m_addressLabel = new QLabel(tr("Vantorix-Adresse"));
    when->addRow(m_addressLabel, m_address);
    // The module keeps a response time; this editor leaves it as it is.
    auto* responseRow = new QHBoxLayout;
    m_responseTime = new CClampingSpinBox;
    m_responseTime->setRange(0, 99);
    auto* responseLabel = new QLabel(tr("Max. Antwortzeit"));
    auto* responseUnit = new QLabel(tr("s"));
    responseRow->addWidget(responseLabel);
    responseRow->addWidget(m_responseTime);
    responseRow->addWidget(responseUnit);
    for (QWidget* w : std::initializer_list<QWidget*>{m_responseTime, responseLabel, responseUnit})
        w->setVisible(false);
    when->addRow(responseRow);
    m_passwordLabel = new QLabel(tr("Kennwort"));
    m_password = new widgets::CEditEx;
    m_password->setObjectName(QStringLiteral("password"));
    m_password->setEchoMode(QLineEdit::Password);
    m_password->setMaxLength(CSMS::kPasswordLength);
    m_password->setMaximumWidth(80);
    when->addRow(m_passwordLabel, m_password);
    contentLayout()->addLayout(when);

    holdWithin(m_address, 1, 30);

    // Opening: the entry's values, then its condition and mode.
    m_phone->setText(entry->phone);
    m_text->setPlainText(entry->text.left(CSMS::kTextLength));
    m_report->setChecked(entry->statusReport);
    // QTimeEdit needs a valid time, so an entry without one shows midnight.
    m_time->setTime(entry->time.isValid() ? entry->time : QTime(0, 0));
    m_address->setValue(entry->address);
    // The box may hold a number to its range, so what it really shows is remembered, not the
    // stored address.
    m_shownAddress = m_address->value();
    m_responseTime->setValue(entry->responseTime);
    m_password->setText(entry->password);
    m_condition->setCurrentIndex(m_condition->findData(entry->condition));
    // Fills the list for the condition just chosen and picks its first mode. The stored mode
    // replaces that choice only if the condition offers it; otherwise the first mode stays.
    FillModeList();
    if (const int m = m_mode->findData(entry->mode); m >= 0)
        m_mode->setCurrentIndex(m);
    UpdateModeControls();

    // Connected after the fields are filled, so opening the dialog triggers none of these
    // handlers.
    connect(m_condition, &QComboBox::currentIndexChanged, this, [this] {
        FillModeList();
        UpdateModeControls();
    });
    connect(m_mode, &QComboBox::currentIndexChanged, this, &CEditSMS::UpdateModeControls);
    connect(m_phone, &QLineEdit::editingFinished, this,
            [this] { m_phone->setText(NormalizePhoneNumber(m_phone->text())); });
    connect(m_text, &QPlainTextEdit::textChanged, this, &CEditSMS::limitText);
}

bool CEditSMS::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_text && event->type() == QEvent::FocusOut) {
        const QString converted = ConvertSmsText(m_text->toPlainText());
        // The text is set only if the conversion changed it, since setPlainText() resets the
        // cursor and the undo history. The new text passes through limitText() as typed text does.
        if (converted != m_text->toPlainText())
            m_text->setPlainText(converted);
    }
    // The event is passed on in every case, so the field still handles its loss of focus itself.
    return CEditorDialog::eventFilter(watched, event);
}

void CEditSMS::limitText()
{
    // Setting the shortened text emits textChanged again; the flag stops that inner call.
    if (m_cutting)
        return;
    const QString text = m_text->toPlainText();
    if (text.size() <= CSMS::kTextLength)
        return;
    m_cutting = true;
    m_text->setPlainText(text.left(CSMS::kTextLength));
    // setPlainText() moves the cursor to the start, so it is put back to the end for further
    // typing.
    m_text->moveCursor(QTextCursor::End);
    m_cutting = false;
}

void CEditSMS::FillModeList()
{
    // Keeps the mode list from reporting changes while it is rebuilt; the callers run
    // UpdateModeControls() afterwards.
    const QSignalBlocker block(m_mode);
    m_mode->clear();
    // Without a condition the mode list stays empty, rather than being filled for condition 0,
    // which toInt() would give.
    if (m_condition->currentIndex() >= 0) {
        for (int m : CSMS::ModesFor(m_condition->currentData().toInt()))
            m_mode->addItem(CSMS::ModeText(m), m);
    }
    const bool any = m_mode->count() > 0;
    m_mode->setVisible(any);
    if (any) {
        m_mode->setCurrentIndex(0);
    } else {
        // Hides the time for now. UpdateModeControls() follows and decides finally, and it can
        // show the time again for a condition that has no modes.
        m_timeLabel->setVisible(false);
        m_time->setVisible(false);
    }
}

void CEditSMS::UpdateModeControls()
{
    // The address can be edited only if the connection is not 1.
    m_address->setEnabled(m_connection != 1);
    const int condition = m_condition->currentIndex() >= 0 ? m_condition->currentData().toInt() : -1;
    const bool report = condition != CSMS::kNoAnswer;
    m_report->setVisible(report);
    // A hidden box must not stay checked, or store() would still save a status report for
    // kNoAnswer.
    if (!report)
        m_report->setChecked(false);
    m_passwordLabel->setVisible(condition == CSMS::kCall);
    m_password->setVisible(condition == CSMS::kCall);

    const int mode = m_mode->currentIndex() >= 0 ? m_mode->currentData().toInt() : -1;
    // The time needs a chosen condition other than kNotAutomatic and kCall. The mode then sets its
    // meaning: kCyclic makes it an interval, kAtTime or no mode a time of day, and another mode
    // hides it after all.
    bool timeShown = condition >= 0 && condition != CSMS::kNotAutomatic && condition != CSMS::kCall;
    if (mode == CSMS::kCyclic) {
        m_timeLabel->setText(tr("Sendeintervall"));
        m_time->setDisplayFormat(QStringLiteral("H:mm"));
    } else if (mode == CSMS::kAtTime || mode < 0) {
        m_timeLabel->setText(tr("Sendezeit"));
        m_time->setDisplayFormat(platform::languageLocale().timeFormat(QLocale::ShortFormat));
    } else {
        timeShown = false;
    }
    m_timeLabel->setVisible(timeShown);
    m_time->setVisible(timeShown);
}

void CEditSMS::accept()
{
    // A stored address outside the limits stays as it is unless the user changed
    // it. OK by its shortcut leaves the focus in the field: what it shows counts,
    // not yet its value (typed text that is no number is refused below).
    const auto typed = static_cast<CClampingSpinBox*>(m_address)->typedNumber();
    // No readable number counts as edited. store() writes the address if this is set or if the
    // stored one lies within 1 to 30, so a stored 45 survives OK while the box still shows 45.
    m_addressEdited = !typed || *typed != m_shownAddress;
    CEditorDialog::accept();
}

void CEditSMS::store()
{
    // What focus loss does also holds on OK and Enter.
    m_entry->phone = NormalizePhoneNumber(m_phone->text());
    // OK by shortcut may come without a loss of focus, so the conversion cannot be left to
    // eventFilter().
    m_entry->text = ConvertSmsText(m_text->toPlainText());
    m_entry->password = m_password->text();
    // With nothing chosen, the condition is stored as 0 and the mode below as kAtTime.
    m_entry->condition =
        static_cast<std::uint8_t>(m_condition->currentIndex() >= 0 ? m_condition->currentData().toInt() : 0);
    m_entry->mode = static_cast<std::uint8_t>(m_mode->currentIndex() >= 0 ? m_mode->currentData().toInt()
                                                                          : CSMS::kAtTime);
    m_entry->time = m_time->time();
    m_entry->statusReport = m_report->isChecked();
    // The response time is shown only; the module's own value is written back.
    if (m_addressEdited || (m_entry->address >= 1 && m_entry->address <= 30))
        m_entry->address = static_cast<std::uint8_t>(m_address->value());
}
