/*
 * Edits a four-byte mode record and, if the caller passes them, two times of day. Byte 0 is the
 * mode and byte 1 the speed; byte 2 holds the master pump or the channel, or together with byte 3
 * the pulse value, depending on the mode's table row. The constructor decodes what that row names,
 * Validate() moves the fields' text into the member values and back, and ShowControls() shows the
 * rows the mode needs. store() validates once more and writes through the caller's reference and
 * pointer, which must therefore outlive the dialog.
 */
#include "editors/water/EditVorTechMode.h"
#include "widgets/SectionTimeEdit.h"

#include "editors/water/VorTechMode.h"
#include "widgets/CEditEx.h"
#include "widgets/TimeValues.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QTimeEdit>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// A row of a label and a field; the labels of all rows share the widest
// one's width, so that the fields stand in one column whichever rows show.
QWidget* row(QLabel* text, QWidget* field, const QString& range = {})
{
    // With a range text the field is capped at 90 pixels and the rest of the line is stretch;
    // without one, as for the mode box, the field takes all the remaining width.
    auto* w = new QWidget;
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(text);
    l->addWidget(field, range.isEmpty() ? 1 : 0);
    if (!range.isEmpty()) {
        field->setMaximumWidth(90);
        l->addWidget(new QLabel(range));
        l->addStretch();
    }
    return w;
}

// Tries the user's locale first and the C locale second, so where the decimal sign is a comma both
// "2,5" and "2.5" are read as 2.5. Empty or unreadable text, and infinity or NaN, give the
// fallback.
double numberIn(const QLineEdit* edit, double fallback)
{
    bool ok = false;
    double v = QLocale().toDouble(edit->text().trimmed(), &ok);
    if (!ok)
        v = QLocale::c().toDouble(edit->text().trimmed(), &ok);
    return ok && std::isfinite(v) ? v : fallback;
}

} // namespace

CEditVorTechMode::CEditVorTechMode(QWidget* parent, std::array<std::uint8_t, 4>& record,
                                   std::array<std::uint16_t, 2>* times, bool withoutController)
    : CEditorDialog(parent, tr("VorTech-Modus")), m_record(record), m_times(times), m_selected(record[0])
{
    // Only the values this mode uses are decoded, since byte 2 means different things in different
    // modes. The others, and all of them for an unknown mode, keep the defaults from the class.
    if (const VorTechModeRow* r = findVorTechMode(m_selected)) {
        if (r->speed)
            m_speedValue = record[1];
        // The master pump is stored one higher than shown (byte 4 is pump 3), the channel one
        // lower (byte 0 is channel 1). store() has to mirror both. A byte 2 of 0 gives master -1
        // here, which Validate() raises to 1.
        if (r->master)
            m_masterValue = record[2] - 1;
        if (r->channel)
            m_channelValue = record[2] + 1;
        // High byte first: 0x01 and 0x2C make 0x012C = 300, which pulsePeriod() turns into the
        // period shown.
        if (r->pulse)
            m_pulseValue = pulsePeriod(m_selected, static_cast<std::uint16_t>((record[2] << 8) | record[3]));
    }

    m_mode = new QComboBox;
    for (const VorTechModeRow& r : VorTechModeTable()) {
        if (r.mode == 255 && withoutController)
            continue;
        m_mode->addItem(GetVortechModeText(r.mode), r.mode);
    }
    // If the record's mode is not in the list, for example 255 with `withoutController`, nothing
    // is selected, while m_selected still holds the record's mode.
    m_mode->setCurrentIndex(m_mode->findData(m_selected));
    m_speed = new widgets::CEditEx;
    m_channel = new widgets::CEditEx;
    m_master = new widgets::CEditEx;
    m_pulse = new widgets::CEditEx;
    const std::array labels{new QLabel(tr("Modus")), new QLabel(tr("Maximale Geschwindigkeit")),
                            new QLabel(tr("Vantorix Pumpenkanal")), new QLabel(tr("Master-Pumpe")),
                            new QLabel(tr("Puls-Periode"))};
    int widest = 0;
    for (QLabel* l : labels)
        widest = std::max(widest, l->sizeHint().width());
    for (QLabel* l : labels)
        l->setMinimumWidth(widest);
    contentLayout()->addWidget(row(labels[0], m_mode));
    m_speedRow = row(labels[1], m_speed, QStringLiteral("0 ... 255"));
    m_channelRow = row(labels[2], m_channel, QStringLiteral("1 ... 16"));
    m_masterRow = row(labels[3], m_master, QStringLiteral("1 ... 11"));
    m_pulseRow = row(labels[4], m_pulse, tr("s"));
    for (QWidget* w : {m_speedRow, m_channelRow, m_masterRow, m_pulseRow})
        contentLayout()->addWidget(w);
    m_timesRow = new QWidget;
    auto* timesLayout = new QHBoxLayout(m_timesRow);
    timesLayout->setContentsMargins(0, 0, 0, 0);
    m_start = new widgets::SectionTimeEdit;
    m_end = new widgets::SectionTimeEdit;
    m_start->setDisplayFormat(QStringLiteral("HH:mm"));
    m_end->setDisplayFormat(QStringLiteral("HH:mm"));
    timesLayout->addWidget(new QLabel(tr("Start")));
    timesLayout->addWidget(m_start);
    timesLayout->addWidget(new QLabel(tr("Ende")));
    timesLayout->addWidget(m_end);
    timesLayout->addStretch();
    contentLayout()->addWidget(m_timesRow);
    if (times != nullptr) {
        m_start->setTime(widgets::timeFromMinuteOfDay((*times)[0]));
        m_end->setTime(widgets::timeFromMinuteOfDay((*times)[1]));
    }
    m_speed->setText(QString::number(m_speedValue));
    m_channel->setText(QString::number(m_channelValue));
    m_master->setText(QString::number(m_masterValue));
    // Written in the user's locale, which numberIn() tries first. Validate() reads the period back
    // from this text, so it is kept to three decimals.
    m_pulse->setText(QLocale().toString(m_pulseValue, 'f', 3));

    // Validate() rewrites all four texts, but setText() does not emit editingFinished, so this
    // cannot call itself again.
    for (QLineEdit* e : {m_speed, m_channel, m_master, m_pulse})
        connect(e, &QLineEdit::editingFinished, this, [this] { Validate(); });
    // Entering the master pump checks the values too.
    m_master->installEventFilter(this);
    // Connected after the list is filled; otherwise the first addItem() would replace m_selected
    // with the first mode and run Validate() without its fields. m_selected is updated first
    // because both calls that follow depend on it.
    connect(m_mode, &QComboBox::currentIndexChanged, this, [this] {
        m_selected = selectedMode();
        ShowControls();
        Validate();
    });
    Validate();
    ShowControls();
}

bool CEditVorTechMode::eventFilter(QObject* watched, QEvent* event)
{
    // The filter sees the event before the field does and passes it on, so the field still gets
    // its focus as usual.
    if (watched == m_master && event->type() == QEvent::FocusIn)
        Validate();
    return CEditorDialog::eventFilter(watched, event);
}

int CEditVorTechMode::selectedMode() const
{
    return m_mode->currentIndex() >= 0 ? m_mode->currentData().toInt() : m_selected;
}

void CEditVorTechMode::ShowControls()
{
    // Without a selection all value rows are hidden, even if m_selected is a mode the table knows.
    // The time row depends only on whether the caller passed times.
    const VorTechModeRow* r = m_mode->currentIndex() >= 0 ? findVorTechMode(m_selected) : nullptr;
    m_timesRow->setVisible(m_times != nullptr);
    m_speedRow->setVisible(r != nullptr && r->speed);
    m_pulseRow->setVisible(r != nullptr && r->pulse);
    m_masterRow->setVisible(r != nullptr && r->master);
    m_channelRow->setVisible(r != nullptr && r->channel);
}

void CEditVorTechMode::Validate()
{
    // All fields are checked, including hidden ones, and each falls back to its last accepted
    // value. The cast drops decimals before the limits apply: 12.9 becomes 12, and 300 becomes
    // 255.
    m_speedValue = std::clamp(static_cast<int>(numberIn(m_speed, m_speedValue)), 0, 255);
    m_masterValue = std::clamp(static_cast<int>(numberIn(m_master, m_masterValue)), 1, 11);
    m_channelValue = std::clamp(static_cast<int>(numberIn(m_channel, m_channelValue)), 1, 16);
    m_pulseValue = numberIn(m_pulse, m_pulseValue);
    // Limits for the period are applied in modes 3 and 4 only. Changing between them may move the
    // value into the new range, and changing back does not restore the earlier one.
    if (m_selected == 3 || m_selected == 4) {
        const auto [low, high] = pulseRange(m_selected);
        m_pulseValue = std::clamp(m_pulseValue, low, high);
    }
    m_speed->setText(QString::number(m_speedValue));
    m_master->setText(QString::number(m_masterValue));
    m_channel->setText(QString::number(m_channelValue));
    m_pulse->setText(QLocale().toString(m_pulseValue, 'f', 3));
}

void CEditVorTechMode::store()
{
    // Takes in text that has not been through editingFinished, such as text set from code.
    Validate();
    // Done before the mode is looked at, so changed times are stored even when no mode is
    // selected.
    if (m_times != nullptr) {
        (*m_times)[0] = static_cast<std::uint16_t>(widgets::minuteOfDayFromTime(m_start->time()));
        (*m_times)[1] = static_cast<std::uint16_t>(widgets::minuteOfDayFromTime(m_end->time()));
    }
    // Without a mode chosen from the list the record stays as it was.
    if (m_mode->currentIndex() < 0)
        return;
    const VorTechModeRow* r = findVorTechMode(m_selected);
    // The mode byte is written even without a table row. Bytes the mode does not use keep their
    // old contents.
    m_record[0] = static_cast<std::uint8_t>(m_selected);
    if (r == nullptr)
        return;
    if (r->speed)
        m_record[1] = static_cast<std::uint8_t>(m_speedValue);
    // Master 1..11 is stored as 2..12 and channel 1..16 as 0..15, the reverse of the constructor's
    // decoding.
    if (r->master)
        m_record[2] = static_cast<std::uint8_t>(m_masterValue + 1);
    if (r->channel)
        m_record[2] = static_cast<std::uint8_t>(m_channelValue - 1);
    if (r->pulse) {
        // Split high byte first, as the constructor joins it: 300 is stored as 0x01 and 0x2C.
        const std::uint16_t v = pulseValue(m_selected, m_pulseValue);
        m_record[2] = static_cast<std::uint8_t>(v >> 8);
        m_record[3] = static_cast<std::uint8_t>(v & 0xFF);
    }
}
