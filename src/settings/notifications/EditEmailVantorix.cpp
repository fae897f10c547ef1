/*
 * Edits one CEmailVantorix entry, whose text may contain tokens that the controller replaces on
 * sending. The chosen condition determines the list of timings, and both together determine
 * whether the time field shows and whether it means a time of day or an interval. A change
 * therefore runs from fillTimings() to showTimeControls() and on to fitHeight(). Every change of
 * the message passes through updateCounter(), which enforces the length and shows the room left.
 * store() writes the fields back but keeps stored values that the editor could not show.
 */
#include "settings/notifications/EditEmailVantorix.h"
#include "widgets/SectionTimeEdit.h"

#include "platform/Language.h"
#include "widgets/CEditEx.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace {

constexpr int kCutBackTo = 251;
const QString kCrLf = QStringLiteral("\r\n");

// Strips spaces and tabs only, so line breaks at the end survive. The end is always trimmed, the
// start only if `leading` is set: two spaces, "a" and a tab become "a" with it and keep the two
// spaces without it. In a text of blanks alone, end reaches 0 first and the second loop does not
// run.
QString trimmed(const QString& text, bool leading)
{
    qsizetype end = text.size();
    while (end > 0 && (text.at(end - 1) == u' ' || text.at(end - 1) == u'\t'))
        --end;
    qsizetype start = 0;
    while (leading && start < end && (text.at(start) == u' ' || text.at(start) == u'\t'))
        ++start;
    return text.mid(start, end - start);
}

} // namespace

// The position in this vector is the index in the macro list, because the constructor fills the
// list in this order and insertMacro() looks the text up by index. Texts that open with $$REPS
// close with repeatEnd, which puts a line break before $$REPE$$; the others end in a plain line
// break. Only the item names and a few words inside the texts are translated, the tokens stay
// fixed.
std::vector<CEditEmailVantorix::Macro> CEditEmailVantorix::Macros()
{
    const QString repeatEnd = kCrLf + QStringLiteral("$$REPE$$");
    return {
        {tr("Sensoren"), QStringLiteral("$$REPS[32][0]$$$$SENN[x]$$ : $$SENV[x]$$") + repeatEnd},
        {tr("KH Meterix"), QStringLiteral("$$SENN[k]$$ : $$SENV[k]$$") + kCrLf},
        {tr("ION Meterix"), QStringLiteral("$$SENN[i]$$ : $$SENV[i]$$") + kCrLf},
        {tr("Beleuchtung"), QStringLiteral("$$REPS[32][1]$$$$ILLN[x]$$ : $$ILLV[x]$$") + repeatEnd},
        {tr("Steckdosen"), QStringLiteral("$$REPS[64][2]$$$$SWIN[x]$$ : $$SWIS[x]$$") + repeatEnd},
        {tr("Niveau-Sensoren"), QStringLiteral("$$REPS[12][3]$$$$LEVN[x]$$ : $$LEVV[x]$$") + repeatEnd},
        {tr("1-10V-Schnittstellen"), QStringLiteral("$$REPS[30][4]$$") + tr("1-10V-Schnittstelle") +
                                         QStringLiteral(" $$LCTR$$ : $$OTVI[x]$$") + repeatEnd},
        {tr("Alarm"), QStringLiteral("$$REPS[10][5]$$Alarm $$LCTR$$: $$ALMS[x]$$") + repeatEnd},
        {tr("Niveau-Regelung"), QStringLiteral("$$REPS[12][6]$$$$LVCN[x]$$ : $$LVCO[x]$$") + repeatEnd},
        {tr("Durchfluss-Sensoren"), QStringLiteral("$$REPS[4][10]$$$$FLSN[x]$$ : $$FLSV[x]$$") + repeatEnd},
        {tr("Erinnerungen"), QStringLiteral("$$REPS[16][11]$$") + tr("Erinnerung") +
                                 QStringLiteral(" $$LCTR$$ : $$RMDT[x]$$") + repeatEnd},
        {tr("Eheim"), QStringLiteral("$$EHMF$$") + kCrLf},
    };
}

CEditEmailVantorix::CEditEmailVantorix(QWidget* parent, CEmailVantorix* entry)
    : CEditorDialog(parent, tr("Email-Benachrichtigung")), m_entry(entry)
{
    auto* head = new QFormLayout;
    m_recipient = new widgets::CEditEx;
    m_recipient->setObjectName(QStringLiteral("recipient"));
    // QLineEdit applies the limit to setText() too, so a longer stored recipient is cut when it is
    // shown.
    m_recipient->setMaxLength(CEmailVantorix::kRecipientLength);
    m_subject = new widgets::CEditEx;
    m_subject->setObjectName(QStringLiteral("subject"));
    m_subject->setMaxLength(CEmailVantorix::kSubjectLength);
    head->addRow(tr("An"), m_recipient);
    head->addRow(tr("Betreff"), m_subject);
    contentLayout()->addLayout(head);

    auto* message = new QGroupBox(tr("Nachricht"));
    auto* messageLayout = new QVBoxLayout(message);
    m_text = new QPlainTextEdit;
    m_text->setObjectName(QStringLiteral("text"));
    // Tab moves on to the next field, as in every other field of the dialog.
    m_text->setTabChangesFocus(true);
    m_text->setMinimumSize(460, 160);
    m_text->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    messageLayout->addWidget(m_text);
    auto* macroRow = new QHBoxLayout;
    macroRow->addWidget(new QLabel(tr("Script/Token generieren:")));
    m_macros = new QComboBox;
    m_macros->setObjectName(QStringLiteral("macros"));
    for (const Macro& m : Macros())
        m_macros->addItem(m.item);
    macroRow->addWidget(m_macros, 1);
    m_insert = new QPushButton(tr("&Einfügen"));
    macroRow->addWidget(m_insert);
    messageLayout->addLayout(macroRow);
    m_counter = new QLabel;
    messageLayout->addWidget(m_counter);
    auto* note =
        new QLabel(tr("Tokens sind Platzhalter, die später mit aktuellen Daten gefüllt werden. Infos "
                      "zu Tokens finden Sie auf unserer Downloadseite."));
    note->setWordWrap(true);
    messageLayout->addWidget(note);
    contentLayout()->addWidget(message);

    auto* when = new QFormLayout;
    m_condition = new QComboBox;
    m_condition->setObjectName(QStringLiteral("condition"));
    // The condition's value is kept as item data, so the order of the list need not follow the
    // values.
    for (int c : CEmailVantorix::Conditions())
        m_condition->addItem(CEmailVantorix::ConditionText(c), c);
    when->addRow(tr("Versandbedingung"), m_condition);
    m_timing = new QComboBox;
    m_timing->setObjectName(QStringLiteral("timing"));
    when->addRow(QString(), m_timing);
    m_timeLabel = new QLabel;
    m_time = new widgets::SectionTimeEdit;
    m_time->setObjectName(QStringLiteral("time"));
    m_time->setMaximumWidth(120);
    when->addRow(m_timeLabel, m_time);
    contentLayout()->addLayout(when);

    // Opening: the entry's values, its condition and timing, the time controls.
    m_recipient->setText(entry->recipient);
    m_subject->setText(entry->subject);
    m_text->setPlainText(entry->text.left(CEmailVantorix::kTextLength));
    // A condition, timing or time that this editor does not know shows as none
    // chosen and is written back as it was unless the user picks another.
    m_condition->setCurrentIndex(m_condition->findData(entry->condition));
    // Must run after the condition is chosen, since it reads it, and before the stored timing is
    // looked up, since it fills the list and picks the first item. No signal is connected yet, so
    // the calls are made by hand.
    fillTimings();
    m_timing->setCurrentIndex(m_timing->findData(entry->timing));
    showTimeControls();
    // The last valid minute is 1439, 23:59. Anything above shows as 0:00, while 1125 shows as
    // 18:45. store() compares with the time remembered here.
    const int minutes = entry->minutes > 23 * 60 + 59 ? 0 : entry->minutes;
    m_shownTime = QTime(minutes / 60, minutes % 60);
    m_time->setTime(m_shownTime);
    m_macros->setCurrentIndex(0);
    updateCounter();

    // fillTimings() blocks the signals of the timing list, so showTimeControls() has to be called
    // here, once the new list is complete.
    connect(m_condition, &QComboBox::currentIndexChanged, this, [this] {
        fillTimings();
        showTimeControls();
    });
    connect(m_timing, &QComboBox::currentIndexChanged, this, &CEditEmailVantorix::showTimeControls);
    connect(m_text, &QPlainTextEdit::textChanged, this, &CEditEmailVantorix::updateCounter);
    connect(m_insert, &QPushButton::clicked, this, &CEditEmailVantorix::insertMacro);
}

void CEditEmailVantorix::fillTimings()
{
    // Clearing and filling move the current index. Without the blocker, showTimeControls() would
    // run in between on a half-filled list.
    const QSignalBlocker block(m_timing);
    m_timing->clear();
    for (int t : CEmailVantorix::TimingsFor(m_condition->currentData().toInt()))
        m_timing->addItem(CEmailVantorix::TimingText(t), t);
    // A condition without timings hides the list and leaves its index at -1, which
    // showTimeControls() and store() take as no timing.
    m_timing->setVisible(m_timing->count() > 0);
    if (m_timing->count() > 0)
        m_timing->setCurrentIndex(0);
}

void CEditEmailVantorix::showTimeControls()
{
    const int condition = m_condition->currentData().toInt();
    // toInt() on missing data would give 0, which is a real timing, so a missing choice becomes -1
    // instead.
    const int timing = m_timing->currentIndex() >= 0 ? m_timing->currentData().toInt() : -1;
    // The time is hidden for condition 0 and for timings 0 and 1. Timing 2 turns it into an
    // interval; any other value, -1 included, leaves it as a time of day.
    const bool hidden = condition == 0 || timing == 0 || timing == 1;
    m_timeLabel->setVisible(!hidden);
    m_time->setVisible(!hidden);
    if (timing == 2) {
        m_timeLabel->setText(tr("Sendeintervall"));
        m_time->setDisplayFormat(QStringLiteral("H:mm"));
    } else {
        m_timeLabel->setText(tr("Sendezeit"));
        m_time->setDisplayFormat(platform::languageLocale().timeFormat(QLocale::ShortFormat));
    }
    // Called after the rows are shown or hidden, because the height needed depends on them. During
    // construction the window is not visible yet and the call does nothing.
    fitHeight();
}

void CEditEmailVantorix::fitHeight()
{
    // Rows that appear need room: the window grows to what its content
    // asks at its width, the wrapped note included, rather than squeezing
    // the message over the rows below it.
    if (!isVisible() || layout() == nullptr)
        return;
    // Brings the layout up to date first, so that rows shown a moment ago count in the height
    // asked for below.
    layout()->activate();
    const int needed = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width())
                                                     : layout()->totalSizeHint().height();
    // The window only grows; when rows disappear it keeps its height.
    if (height() < needed)
        resize(width(), needed);
}

void CEditEmailVantorix::updateCounter()
{
    // The cut below emits textChanged and gets back here; the outer call updates the label when
    // the cut is done.
    if (m_cutting)
        return;
    QString text = m_text->toPlainText();
    // Reaching kTextLength already counts as too long, and the text is then cut back to 251
    // characters, not just to the limit. It is read again afterwards so that the counter shows the
    // room after the cut.
    if (text.size() >= CEmailVantorix::kTextLength) {
        m_cutting = true;
        m_text->setPlainText(text.left(kCutBackTo));
        m_text->moveCursor(QTextCursor::End);
        m_cutting = false;
        text = m_text->toPlainText();
    }
    m_counter->setText(
        tr("%1 Zeichen stehen Ihnen noch zur Verfügung").arg(CEmailVantorix::kTextLength - text.size()));
}

void CEditEmailVantorix::insertMacro()
{
    const int index = m_macros->currentIndex();
    const std::vector<Macro> macros = Macros();
    // Index -1, no macro chosen, ends here before it is used as a position in the vector.
    if (index < 0 || index >= static_cast<int>(macros.size()))
        return;
    m_text->setFocus();
    QTextCursor cursor = m_text->textCursor();
    // A macro longer than the room left is not inserted at all, because a token cut in the middle
    // would be useless.
    const qsizetype room = CEmailVantorix::kTextLength - m_text->toPlainText().size();
    const QString& macro = macros[static_cast<std::size_t>(index)].text;
    if (room < macro.size())
        return;
    cursor.insertText(macro);
}

void CEditEmailVantorix::store()
{
    // Recipient and subject lose blanks on both sides; the message keeps those at its start, which
    // may be indentation.
    m_entry->recipient = trimmed(m_recipient->text(), true);
    m_entry->subject = trimmed(m_subject->text(), true);
    m_entry->text = trimmed(m_text->toPlainText(), false);
    const bool conditionKept = m_condition->currentIndex() < 0;
    if (!conditionKept)
        m_entry->condition = static_cast<std::uint8_t>(m_condition->currentData().toInt());
    // There are three cases. A chosen timing is written. If the user's condition has no timings, 3
    // is stored. If timings exist but none is chosen, or the condition itself is unknown, the
    // stored timing stays.
    if (m_timing->currentIndex() >= 0)
        m_entry->timing = static_cast<std::uint8_t>(m_timing->currentData().toInt());
    else if (!conditionKept && m_timing->count() == 0)
        m_entry->timing = 3; // no timing chosen
    const QTime t = m_time->time();
    // A stored value above 1439 is replaced only if the shown time was changed: 2000 appears as
    // 0:00 and stays 2000 when the field is left at that.
    if (t != m_shownTime || m_entry->minutes <= 23 * 60 + 59)
        m_entry->minutes = static_cast<std::uint16_t>(t.hour() * 60 + t.minute());
}
