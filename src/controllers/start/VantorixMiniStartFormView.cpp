/*
 * Builds a settings page from Qt widgets and ties each stored device number to a control through a
 * form binding. The constructor creates the widgets and declares the fields, OnInitialUpdate fits
 * the page to the connected device, and UpdateFromDevice runs the reads. The display list goes its
 * own way: its read steps gather into m_staging, which replaces m_read only after a complete read,
 * and m_read is what the ticked boxes are later compared with and written against. ShowValues
 * shows or enables controls by firmware, model and mode, and needs to run again whenever one of
 * those inputs changes.
 */
#include "controllers/start/VantorixMiniStartFormView.h"

#include "model/Descriptions.h"
#include "model/QorDevice.h"
#include "shell/QorDeviceDoc.h"
#include "widgets/CEditEx.h"
#include "widgets/CGridListCtrlEx.h"
#include "widgets/PageBoxes.h"
#include "widgets/start/AlarmIcon.h"
#include "widgets/start/ClockRow.h"
#include "widgets/start/IdentitySection.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <algorithm>

using devlink::BusCode;
using model::Parameter;

namespace {

namespace number {
constexpr int time = 821;
constexpr int date = 822;
constexpr int autoTime = 823; // 2 for NTP, 0 for none
constexpr int summerTime = 824;
constexpr int summerDays = 826;
constexpr int language = 827;
constexpr int buzzerMode = 830;
constexpr int buzzerStart = 831;
constexpr int buzzerEnd = 832;
constexpr int timeZone = 840;
constexpr int duration = 853;
// Bits 0 to 7 belong to the pump groups, so with groups 1 and 3 and the moon brightness ticked the
// word is 1 + 4 + 256 = 261.
constexpr int displayMask = 855; // bit g: current-pump group g; bit 8: moon brightness
constexpr int timeAndDate = 856;
constexpr int bright = 857;
constexpr int dark = 858;
constexpr int darkStart = 859;
constexpr int darkEnd = 860;
constexpr int feedDuration = 750;
// Timer 5 with both boxes ticked is kept as (4 << 8) + 2 + 1 = 1027.
constexpr int feedPause = 751; // bits 8-15 timer - 1, bit 0 stop the filter, bit 1 started by the timer
constexpr int alarm = 10090;
} // namespace number

// The limit itself is excluded: firmware 112 has no NTP settings, 113 has them.
constexpr int kNtpAbove = 112;
// Here the limit counts as new: firmware 118 still shows the feed pause on this page, 119 does
// not.
constexpr int kSeparateFeedPageFrom = 119;
constexpr int kAlarmTypeCode = 20;
constexpr int kMoonBit = 256;
constexpr int kNtpValue = 2;

// "NTP" is 2 on the device; any other value shows "keine".
form::Codec autoTimeCodec()
{
    // Entry 1 of the box stands for the stored 2, and any other entry, including the -1 of an
    // empty selection, is written as 0. A stored 1 therefore shows as "keine" and would go back as
    // 0.
    return form::Codec{
        form::Sign::Unsigned, [](double v) { return QVariant(static_cast<int>(v) == kNtpValue ? 1 : 0); },
        [](const QVariant& index) -> std::optional<double> { return index.toInt() == 1 ? kNtpValue : 0; }};
}

// The timer number is kept one below what the page shows.
form::Codec timerCodec()
{
    // A stored 0 shows as timer 1, and timer 5 goes back as 4.
    return form::Codec{form::Sign::Unsigned, [](double v) { return QVariant(static_cast<int>(v) + 1); },
                       [](const QVariant& shown) -> std::optional<double> {
                           bool ok = false;
                           const int n = shown.toInt(&ok);
                           // Without this check a shown 0 would become -1, which does not fit the
                           // eight bits the timer has in its word. An empty result stands for no
                           // value to write.
                           if (!ok || n < 1)
                               return std::nullopt;
                           return n - 1;
                       }};
}

} // namespace

CVantorixMiniStartFormView::CVantorixMiniStartFormView(QWidget* parent) : CStartFormView(parent)
{
    // The widgets must exist first, because bindControls hands their pointers to the fields.
    buildControls();
    bindControls();
}

int CVantorixMiniStartFormView::firmware() const
{
    // Without a device the result is 0, which the checks below treat as very early firmware: no
    // NTP, and the feed pause on this page.
    return device() != nullptr ? device()->firmware : 0;
}

bool CVantorixMiniStartFormView::ntpAllowed() const
{
    return firmware() > kNtpAbove;
}

bool CVantorixMiniStartFormView::oldFirmware() const
{
    return firmware() < kSeparateFeedPageFrom;
}

bool CVantorixMiniStartFormView::fullModel() const
{
    // Without a device the page behaves as for a reduced model, so the buzzer controls stay
    // disabled.
    return device() != nullptr && device()->IsFullMiniModel();
}

void CVantorixMiniStartFormView::buildControls()
{
    auto* page = new QVBoxLayout(formWidget());

    m_identity = new CIdentitySection(tr("Modell"));
    m_alarmIcon = new CAlarmIcon;
    m_identity->serialRow()->addWidget(m_alarmIcon);
    page->addWidget(m_identity);

    auto* clock = new QGroupBox(tr("Datum und Uhrzeit"));
    auto* clockForm = new QFormLayout(clock);
    clockForm->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    m_clock = new CClockRow;
    clockForm->addRow(tr("Uhrzeit / Datum"), m_clock);
    m_autoTime = new QComboBox;
    m_autoTime->setObjectName(QStringLiteral("autoTime"));
    clockForm->addRow(tr("Automatische Einstellung"), m_autoTime);
    m_timeZone = new QComboBox;
    m_timeZone->setObjectName(QStringLiteral("timeZone"));
    // The 27 entries run without a gap, so an entry's index is its offset plus 12: UTC +0 is entry
    // 12 and UTC +14 is entry 26. The codec bound to this box counts from -12 as well, so a change
    // to the first offset has to be made in both places.
    for (int offset = -12; offset <= 14; ++offset)
        m_timeZone->addItem(QStringLiteral("UTC ") + (offset >= 0 ? QStringLiteral("+") : QString()) +
                            QString::number(offset));
    clockForm->addRow(tr("Zeitzone"), m_timeZone);
    m_summerTime = new QCheckBox(tr("Winter-/Sommerzeitwechsel durchführen"));
    m_summerTime->setObjectName(QStringLiteral("summerTime"));
    clockForm->addRow(m_summerTime);
    m_summerDays = widgets::numberBox("summerDays");
    clockForm->addRow(tr("Anzahl der Tage, in denen die Zeitumstellung durchgeführt wird"), m_summerDays);
    m_language = new QComboBox;
    m_language->setObjectName(QStringLiteral("language"));
    clockForm->addRow(tr("Sprache"), m_language);
    page->addWidget(clock);

    auto* display = new QGroupBox(tr("Display"));
    auto* displayLayout = new QHBoxLayout(display);
    m_elements = new widgets::CGridListCtrlEx;
    m_elements->setObjectName(QStringLiteral("displayElements"));
    m_elements->setCheckBoxes(true);
    m_elements->addColumn({tr("Darstellbare Elemente"), widgets::ColumnWidth::percent(96)});
    m_elements->setEmptyText(tr("In dieser Ansicht sind keine Einträge zu sehen."));
    m_elements->setMinimumSize(220, 220);
    displayLayout->addWidget(m_elements, 1);
    auto* displayForm = new QFormLayout;
    displayForm->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    m_timeAndDate = new QComboBox;
    m_timeAndDate->setObjectName(QStringLiteral("timeAndDate"));
    m_timeAndDate->addItems({tr("Immer anzeigen"), tr("Rotieren"), tr("Nicht anzeigen")});
    displayForm->addRow(tr("Zeit && Datum"), m_timeAndDate);
    m_duration = widgets::numberBox("duration", QStringLiteral(" s"));
    displayForm->addRow(tr("Anzeigendauer"), m_duration);
    displayLayout->addLayout(displayForm, 1);
    page->addWidget(display);

    m_backlight = new QGroupBox(tr("Displaybeleuchtung"));
    auto* lightForm = new QFormLayout(m_backlight);
    lightForm->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    m_bright = widgets::numberBox("bright", QStringLiteral(" %"));
    m_dark = widgets::numberBox("dark", QStringLiteral(" %"));
    m_darkStart = widgets::timeBox("darkStart");
    m_darkEnd = widgets::timeBox("darkEnd");
    lightForm->addRow(tr("Hell"), m_bright);
    lightForm->addRow(tr("Dunkel"), m_dark);
    lightForm->addRow(tr("von"), m_darkStart);
    lightForm->addRow(tr("bis"), m_darkEnd);
    page->addWidget(m_backlight);

    auto* buzzer = new QGroupBox(tr("Summer"));
    auto* buzzerLayout = new QVBoxLayout(buzzer);
    m_buzzer = new QButtonGroup(this);
    const QStringList modes{tr("Summer aus"), tr("Summer immer"), tr("Summer zu bestimmten Zeiten")};
    for (int i = 0; i < modes.size(); ++i) {
        auto* radio = new QRadioButton(modes.at(i));
        // The ids 0 to 2 follow the order of the texts, and ShowValues relies on id 2 being the
        // mode with fixed times.
        m_buzzer->addButton(radio, i);
        buzzerLayout->addWidget(radio);
    }
    auto* times = new QFormLayout;
    times->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    m_buzzerStart = widgets::timeBox("buzzerStart");
    m_buzzerEnd = widgets::timeBox("buzzerEnd");
    times->addRow(tr("Startzeit"), m_buzzerStart);
    times->addRow(tr("Endzeit"), m_buzzerEnd);
    buzzerLayout->addLayout(times);
    page->addWidget(buzzer);

    m_feedPause = new QGroupBox(tr("Futterpause"));
    auto* feedForm = new QFormLayout(m_feedPause);
    feedForm->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    m_feedDuration = widgets::numberBox("feedDuration", QStringLiteral(" min"));
    m_feedTimer = widgets::numberBox("feedTimer");
    m_stopFilter = new QCheckBox(tr("Filter anhalten"));
    m_stopFilter->setObjectName(QStringLiteral("stopFilter"));
    m_byTimer = new QCheckBox(tr("Aktiviert von Zeitschaltuhr"));
    m_byTimer->setObjectName(QStringLiteral("byTimer"));
    feedForm->addRow(tr("Dauer"), m_feedDuration);
    feedForm->addRow(m_stopFilter);
    feedForm->addRow(m_byTimer);
    feedForm->addRow(tr("Zeitschaltuhr"), m_feedTimer);
    page->addWidget(m_feedPause);

    // Shown in service mode only.
    m_test = new QPushButton(tr("Test"));
    m_test->setVisible(false);
    page->addWidget(m_test, 0, Qt::AlignLeft);
    page->addStretch();

    // Picking another mode has to enable or disable the two time boxes at once. idClicked comes
    // from a click and not from a value set by the program, so loading the page does not pass
    // through here.
    connect(m_buzzer, &QButtonGroup::idClicked, this, [this] { ShowValues(); });
    connect(m_summerTime, &QCheckBox::clicked, this, [this] { ShowValues(); });
    connect(m_test, &QPushButton::clicked, this, [this] { onTest(); });
    // Held on leaving, with a device that tells how many timers it has.
    connect(m_feedTimer, &QSpinBox::editingFinished, this, [this] {
        const CQorDevice* d = device();
        if (d == nullptr || d->bus() == nullptr)
            return;
        // Correcting the number is not an edit by the user, so it is done under the form's
        // updating guard.
        form::CFormBinding::Updating quiet(form());
        // The upper limit is raised to at least 1 because std::clamp requires that it is not below
        // the lower one. With 12 timers an entered 20 becomes 12; with a reported count of 0 the
        // result is 1.
        m_feedTimer->setValue(std::clamp(m_feedTimer->value(), 1, std::max(1, d->capacity.timers)));
    });
}

void CVantorixMiniStartFormView::bindControls()
{
    using namespace form;
    CFormBinding& f = form();
    // These conditions are functions and not values because binding takes place in the
    // constructor, before OnInitialUpdate has received the document. Asked later, they answer for
    // the device the page then has.
    const auto ntp = [this] { return ntpAllowed(); };
    const auto full = [this] { return fullModel(); };
    const auto old = [this] { return oldFirmware(); };

    // Declared in write order; the read order follows below.
    Field& days = f.bind(m_summerDays, form::device(number::summerDays)).within(0, 14);
    const CClockRow::Fields clock =
        m_clock->bind(f, number::time, number::date, [this] { return this->device(); });
    setClock(m_identity->serialEdit(), clock.time, clock.date);
    // Two bits starting at bit 0 are enough for the four languages, values 0 to 3. Binding them as
    // part of a word keeps the setting apart from the word's other bits.
    Word& language = f.bindWord(form::device(number::language)).part(m_language, 0, 2);
    Field& duration = f.bind(m_duration, form::device(number::duration)).within(1, 60);
    // The flag has to exist before the step that is tied to it. The list's toggle handler sets and
    // clears it, so it decides whether writeElements has anything to do.
    m_elementsChanged = f.newFlag();
    // This step reads only the mask but writes the mask and the channel and sensor flags together.
    // Those flags are read by a separate read-only step further down, which comes much later in
    // the read order.
    m_elementsStep = &f.step([this] { return readMask(); }, [this] { return writeElements(); })
                          .flaggedBy(m_elementsChanged);
    Field& mode = f.bind(m_timeAndDate, form::device(number::timeAndDate));
    Field& bright = f.bind(m_bright, form::device(number::bright)).within(0, 100);
    Field& dark = f.bind(m_dark, form::device(number::dark)).within(0, 100);
    Field& darkStart = f.bind(m_darkStart, form::device(number::darkStart), codec::MinuteOfDay());
    Field& darkEnd = f.bind(m_darkEnd, form::device(number::darkEnd), codec::MinuteOfDay());
    Field& buzzerStart =
        f.bind(m_buzzerStart, form::device(number::buzzerStart), codec::MinuteOfDay()).when(full);
    Field& buzzerEnd = f.bind(m_buzzerEnd, form::device(number::buzzerEnd), codec::MinuteOfDay()).when(full);
    Field& buzzerMode = f.bind(m_buzzer, form::device(number::buzzerMode)).when(full);
    // The feed pause's duration and word go out together.
    const FlagId feedFlag = f.newFlag();
    Field& feedDuration = f.bind(m_feedDuration, form::device(number::feedDuration))
                              .within(0, 120)
                              .when(old)
                              .flaggedBy(feedFlag);
    Word& feedWord = f.bindWord(form::device(number::feedPause))
                         .part(m_feedTimer, 8, 8, timerCodec())
                         .part(m_stopFilter, 0, 1, codec::Flag())
                         .part(m_byTimer, 1, 1, codec::Flag())
                         .when(old);
    // Sharing one flag with the duration means that a change to either one marks both for writing.
    feedWord.field().flaggedBy(feedFlag);
    // Kept because the timer's upper limit is not known yet; OnInitialUpdate sets it from the
    // device's capacity.
    m_feedTimerField = &feedWord.field();
    Field& autoTime = f.bind(m_autoTime, form::device(number::autoTime), autoTimeCodec()).when(ntp);
    Field& summer = f.bind(m_summerTime, form::device(number::summerTime), codec::Flag()).when(ntp);
    // The clock settings end with the days of the change once more.
    Field& daysAgain =
        f.step(
             [this] {
                 // The same number is already bound to this box above, without a condition. This
                 // second step applies only with NTP firmware, and a failed read leaves the box as
                 // it is and passes the code on.
                 const auto r = this->device()->readValue(form::device(number::summerDays));
                 if (r) {
                     CFormBinding::Updating quiet(form());
                     m_summerDays->setValue(static_cast<int>(r.value));
                 }
                 return r.code;
             },
             [this] {
                 return this->device()->write(form::device(number::summerDays), m_summerDays->value());
             },
             {m_summerDays})
            .when(ntp);
    Field& zone = f.bind(m_timeZone, form::device(number::timeZone), codec::IndexFrom(-12)).when(ntp);
    // This field has no widget: the value goes straight to the icon, where anything other than 0
    // counts as an alarm. The second function yields no value, so there is nothing to send back.
    Field& alarm =
        f.bind(
             {}, form::device(number::alarm), Sign::Unsigned,
             [this](double v) { m_alarmIcon->setAlarm(v != 0); }, [] { return std::optional<double>(); })
            .live()
            .readOnly()
            .when([this] { return device() != nullptr && device()->typeCode == kAlarmTypeCode; });
    // No write function is given, since writeElements sends these flags.
    Field& flags = f.step([this] { return readFlags(); }, {}).readOnly();

    // The order of reading is set apart from the order of declaration, which governs writing. A
    // field added above needs its place in this list too. The mask is read well before the flags,
    // and both must have arrived before UpdateFromDevice takes over m_staging.
    f.readOrder({&days,         &language.field(), &duration,    &mode,      &bright,     &dark,
                 &darkStart,    &darkEnd,          &buzzerStart, &buzzerEnd, &buzzerMode, m_elementsStep,
                 &feedDuration, &feedWord.field(), &autoTime,    &summer,    &zone,       &daysAgain,
                 &flags,        clock.time,        clock.date,   &alarm});

    connect(m_elements, &widgets::CGridListCtrlEx::checkToggled, this, [this] {
        // Ticks set while the page is being updated, as showChecks does, are not edits and must
        // not mark the page as modified.
        if (isUpdating())
            return;
        // Written, and the page modified, while a box differs from what was
        // read: a box ticked and unticked leaves nothing to write.
        form().setFlag(m_elementsChanged, elementsDiffer());
        ownControlChanged();
    });
}

void CVantorixMiniStartFormView::OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex,
                                                 const QString& title)
{
    // The base class takes the document first, because everything below depends on device().
    CStartFormView::OnInitialUpdate(document, pageKey, subIndex, title);
    {
        // The guard lasts for this block only, so that filling the boxes and changing the timer's
        // range does not count as input.
        form::CFormBinding::Updating quiet(form());
        if (CQorDevice* d = device()) {
            m_identity->fill(*d);
            // The timer number is held within the device's timers.
            m_feedTimerField->within(1, std::max(1, d->capacity.timers));
        }
        // Clearing first keeps a second call from doubling the entries.
        m_autoTime->clear();
        m_autoTime->addItem(tr("keine"));
        // Entry 1 exists only if the firmware allows NTP. The field has the same condition, so its
        // codec does not ask for an entry that is missing.
        if (ntpAllowed())
            m_autoTime->addItem(QStringLiteral("NTP"));
        m_language->clear();
        m_language->addItems({tr("Deutsch"), tr("Englisch"), tr("Französisch"), tr("Spanisch")});
        fillElements();
    }
    ShowValues();
    // Neither clock picker holds the focus, or the clock would stop running.
    m_identity->serialEdit()->setFocus();
    m_updating = true; // until the first read ends
}

// Fills the list in three blocks whose order the other methods depend on: channels, sensors, then
// mask bits. A row's data is a channel index, a sensor index or a bit value depending on its
// block, and m_channelRows and m_sensorRows mark where the blocks end. Without a device the list
// stays empty and both counts are 0.
void CVantorixMiniStartFormView::fillElements()
{
    m_elements->removeAllRows();
    m_channelRows = m_sensorRows = 0;
    CQorDevice* d = device();
    if (d == nullptr)
        return;
    // Built once from what the device reported when it connected.
    const int channels = std::min(d->capacity.illuminationChannels, static_cast<int>(d->channels.size()));
    for (int c = 0; c < channels; ++c) {
        m_elements->appendRow(tr("Beleuchtung") + QStringLiteral(" %1").arg(c + 1), c);
        ++m_channelRows;
    }
    for (int s = 0; s < std::min(d->capacity.sensors, CQorDevice::kSensors); ++s) {
        // Places without a sensor get no row, so a row's position is not the sensor's index. With
        // sensors 0 and 2 present, the second sensor row carries 2 as its data.
        if (d->sensors[s].sensorKind == 0)
            continue;
        const QString described = d->descriptions(model::DescriptionKind::Sensors).value(s);
        // A description stored for the sensor is preferred; its default name stands in when that
        // is empty.
        m_elements->appendRow(described.isEmpty() ? d->sensors[s].defaultName : described, s);
        ++m_sensorRows;
    }
    // Eight groups are the limit because a ninth would yield 1 << 8 = 256, the bit of the moon
    // brightness.
    for (int g = 0; g < std::min(d->capacity.currentPumpGroups, 8); ++g)
        m_elements->appendRow(tr("Strömungsgruppe") + QStringLiteral(" %1").arg(g + 1), 1 << g);
    m_elements->appendRow(tr("Mondhelligkeit"), kMoonBit);
}

BusCode CVantorixMiniStartFormView::readMask()
{
    const auto mask = device()->readValue(Parameter::device(number::displayMask));
    // The value goes to m_staging, not m_read, so a read that fails at a later step leaves the
    // comparison state untouched. Only the low 16 bits are kept, the width of the stored mask.
    if (mask)
        m_staging.mask = static_cast<std::uint16_t>(static_cast<std::uint32_t>(mask.value) & 0xFFFF);
    return mask.code;
}

BusCode CVantorixMiniStartFormView::readFlags()
{
    // Each channel and sensor row shows the flag the device holds now.
    CQorDevice* d = device();
    // The flags are appended in row order, so leftovers from an earlier read would shift them
    // against their rows.
    m_staging.channels.clear();
    m_staging.sensors.clear();
    for (int row = 0; row < m_channelRows; ++row) {
        const auto flag = d->channels[m_elements->rowData(row).toInt()].ReadDisplayFlag();
        if (!flag)
            return flag.code;
        m_staging.channels.push_back(flag.value);
    }
    for (int row = m_channelRows; row < m_channelRows + m_sensorRows; ++row) {
        const auto flag = d->sensors[m_elements->rowData(row).toInt()].ReadDisplayFlag();
        if (!flag)
            return flag.code;
        m_staging.sensors.push_back(flag.value);
    }
    return BusCode::Ok;
}

// Sends the flags that differ from m_read one at a time, then the whole mask. m_read is brought up
// to date after each success, so it keeps matching the device even if only part of the writing
// worked. If channel 1 fails and channel 2 succeeds, only channel 1 still differs and is sent
// again next time.
BusCode CVantorixMiniStartFormView::writeElements()
{
    CQorDevice* d = device();
    // A channel's or sensor's flag is its own bit of the device's word; a
    // failed one does not stop the others or the mask, is tried again on the
    // next save, and fails the save: the page stays modified and says so.
    BusCode failed = BusCode::Ok;
    const auto wrote = [&failed](BusCode code) {
        // The first failure is kept; later ones do not replace it.
        if (code != BusCode::Ok && failed == BusCode::Ok)
            failed = code;
        return code == BusCode::Ok;
    };
    for (int row = 0; row < m_channelRows; ++row) {
        const bool shown = m_elements->isChecked(row);
        const auto i = static_cast<std::size_t>(row);
        // A flag with no read value counts as unknown and is written in any case.
        if (i < m_read.channels.size() && m_read.channels[i] == shown)
            continue;
        // The write stands on the left of the && so that it happens even when there is no entry in
        // m_read to update.
        if (wrote(d->channels[m_elements->rowData(row).toInt()].WriteDisplayFlag(shown)) &&
            i < m_read.channels.size())
            m_read.channels[i] = shown;
    }
    for (int row = m_channelRows; row < m_channelRows + m_sensorRows; ++row) {
        const bool shown = m_elements->isChecked(row);
        const auto i = static_cast<std::size_t>(row - m_channelRows);
        if (i < m_read.sensors.size() && m_read.sensors[i] == shown)
            continue;
        if (wrote(d->sensors[m_elements->rowData(row).toInt()].WriteDisplayFlag(shown)) &&
            i < m_read.sensors.size())
            m_read.sensors[i] = shown;
    }
    const std::uint32_t mask = shownMask();
    // Unlike the flags, the mask is written on each call, changed or not.
    const BusCode code = d->write(Parameter::device(number::displayMask), mask & 0xFFFF);
    if (code == BusCode::Ok)
        m_read.mask = static_cast<std::uint16_t>(mask & 0xFFFF);
    // A failure of the mask takes precedence over an earlier failure of a flag.
    return code != BusCode::Ok ? code : failed;
}

std::uint32_t CVantorixMiniStartFormView::shownMask() const
{
    // Bits that no row shows keep what the device had.
    std::uint32_t rowBits = 0;
    std::uint32_t mask = 0;
    for (int row = m_channelRows + m_sensorRows; row < m_elements->rowCount(); ++row) {
        const auto bit = static_cast<std::uint32_t>(m_elements->rowData(row).toInt());
        rowBits |= bit;
        if (m_elements->isChecked(row))
            mask |= bit;
    }
    // With rows for groups 1 and 2 and the moon, rowBits is 0x103. If the device had 0x205 and
    // group 2 and the moon are ticked, mask is 0x102, the bits kept are 0x204, and the result is
    // 0x306.
    return mask | (m_read.mask & ~rowBits);
}

bool CVantorixMiniStartFormView::elementsDiffer() const
{
    for (int row = 0; row < m_channelRows + m_sensorRows; ++row) {
        const bool channel = row < m_channelRows;
        const std::vector<bool>& read = channel ? m_read.channels : m_read.sensors;
        const auto i = static_cast<std::size_t>(channel ? row : row - m_channelRows);
        // A row without a read value counts as different, in line with writeElements, which would
        // write it.
        if (i >= read.size() || read[i] != m_elements->isChecked(row))
            return true;
    }
    return (shownMask() & 0xFFFF) != m_read.mask;
}

bool CVantorixMiniStartFormView::UpdateFromDevice(bool full)
{
    // Once loaded, a partial update reads nothing here, so boxes the user has changed are not
    // overwritten.
    if (!full && m_loaded)
        return true;
    // On failure m_read and the ticks keep their last complete state.
    if (!CStartFormView::UpdateFromDevice(full))
        return false;
    // The takeover must come before showChecks, which draws the boxes from m_read.
    m_read = m_staging;
    showChecks();
    ShowValues();
    return true;
}

// Sets each box from m_read, using the same three blocks as fillElements. A channel or sensor
// without a read value is shown unticked.
void CVantorixMiniStartFormView::showChecks()
{
    form::CFormBinding::Updating quiet(form());
    for (int row = 0; row < m_elements->rowCount(); ++row) {
        bool on = false;
        if (row < m_channelRows) {
            on = static_cast<std::size_t>(row) < m_read.channels.size() && m_read.channels[row];
        } else if (row < m_channelRows + m_sensorRows) {
            const auto i = static_cast<std::size_t>(row - m_channelRows);
            on = i < m_read.sensors.size() && m_read.sensors[i];
        } else {
            on = (m_read.mask & static_cast<std::uint32_t>(m_elements->rowData(row).toInt())) != 0;
        }
        m_elements->setChecked(row, on);
    }
}

void CVantorixMiniStartFormView::ShowValues()
{
    m_test->setVisible(serviceMode());
    // Follows the same firmware check as the feed fields' condition, so the group is visible
    // exactly when those fields apply.
    m_feedPause->setVisible(oldFirmware());
    const bool full = fullModel();
    for (QAbstractButton* b : m_buzzer->buttons())
        b->setEnabled(full);
    // The times matter only in mode 2 of a full model; in the other modes they stay visible but
    // locked.
    const bool atTimes = full && m_buzzer->checkedId() == 2;
    m_buzzerStart->setEnabled(atTimes);
    m_buzzerEnd->setEnabled(atTimes);
    // Its values are read and written all the same.
    m_backlight->setVisible(expertMode());
    const bool ntp = ntpAllowed();
    for (QWidget* w : std::initializer_list<QWidget*>{m_autoTime, m_summerTime, m_summerDays, m_timeZone})
        w->setEnabled(ntp);
}

void CVantorixMiniStartFormView::onTest()
{
    CQorDevice* d = device();
    // The conditions are checked again here, so a call outside service mode or without a bus sends
    // nothing.
    if (d == nullptr || d->bus() == nullptr || !serviceMode())
        return;
    // Two service commands to the device; it answers neither with a result to show.
    (void)d->SendCommand(0x07, 0x51, 0x00, 0x06);
    (void)d->SendCommand(0x08, 0x01, 0x00, 0x00);
}

bool CVantorixMiniStartFormView::alarmShown() const
{
    return m_alarmIcon->isRed();
}
