// The settings grid of the sensor page: which rows a kind has, how each
// value is shown, and how an entry is converted, bounded and marked.

#include "controllers/sensors/Vantorix4SensorFormView.h"

#include "controllers/sensors/SensorGridRows.h"

#include "link/util/MyString.h"
#include "model/QorDevice.h"
#include "model/SensorKind.h"
#include "model/SensorText.h"
#include "widgets/NumberText.h"

#include <QApplication>
#include <QTreeWidgetItemIterator>

#include <algorithm>
#include <cmath>

using namespace sensors;

namespace {

constexpr int kMaxDynamicChannels = 8; // three bits of the flag word
constexpr int kClockRowLimit = 3600;   // controller pulses and pauses last an hour at most

// A null key matches no name, so a kind that leaves one of its key slots unset gets no row for
// that slot.
bool named(const char* key, const char* name)
{
    return key != nullptr && qstrcmp(key, name) == 0;
}

// A position outside the list gives an empty text, so a stored value that no option stands for
// shows as an empty row instead of being read out of range.
QString entry(const QStringList& list, int position)
{
    return position >= 0 && position < list.size() ? list.at(position) : QString();
}

// The density offset of a sea-water conductivity input, in kg/l with three decimals.
QString densityText(double value)
{
    return devlink::FormatNumber(value, 3, false) + QStringLiteral(" kg/l");
}

} // namespace

// Entry 0 of both lists is the manual value and entry k is the k-th input of that kind, so a row's
// position can be stored as the source itself. With two temperature inputs the list has three
// entries: manual, 1 and 2. Without a device only the manual entry remains.
void CVantorix4SensorFormView::fillSourceLists()
{
    CQorDevice* d = device();
    int temperatures = 0;
    int salinities = 0;
    if (d != nullptr) {
        for (const CSensor& s : d->sensors) {
            temperatures += s.sensorKind == 1 ? 1 : 0;
            salinities += s.sensorKind == 5 ? 1 : 0;
        }
    }
    m_temperatureSources = {tr("Beckentemp. manuell")};
    for (int k = 1; k <= temperatures; ++k)
        m_temperatureSources << tr("Temperatur") + QLatin1Char(' ') + QString::number(k);
    m_salinitySources = {tr("Salinität manuell")};
    for (int k = 1; k <= salinities; ++k)
        m_salinitySources << tr("Salinität") + QLatin1Char(' ') + QString::number(k);
}

// Empties the grid and builds it from m_settings, with the set point taken from the sensor itself.
// The data number given to each row is what OnPropertyChanged later switches on, so a new row
// needs a case there or in changeNumber. Without a sensor, or with kind 0, the grid stays empty.
void CVantorix4SensorFormView::BuildPropertyGrid()
{
    using widgets::PropertyId;
    // A read builds the rows again: the row the user was on stays current, and
    // the grid keeps the keys when it or a row's editor had them.
    struct KeepRow
    {
        widgets::CMyPropertyGridCtrl& grid;
        QStringList path; // the row's name and its groups' names
        bool focused = false;
        // The names run from the row outwards to its group. The name alone would not do, because
        // several groups have a row called "Aktiv".
        static QStringList pathOf(const QTreeWidgetItem* item)
        {
            QStringList names;
            for (; item != nullptr; item = item->parent())
                names << item->text(0);
            return names;
        }
        // Works as a destructor so that it runs after the last row is added, and also on the early
        // return. The first row with the same path wins; if that row is gone, for example after
        // expert mode was left, no row is made current here.
        ~KeepRow()
        {
            for (QTreeWidgetItemIterator it(&grid); !path.isEmpty() && *it != nullptr; ++it) {
                if (pathOf(*it) == path) {
                    grid.setCurrentItem(*it, 0);
                    break;
                }
            }
            if (focused)
                grid.setFocus(Qt::OtherFocusReason);
        }
    } keep{*m_grid, KeepRow::pathOf(m_grid->currentItem())};
    // The focus has to be looked up before removeAll, as an open editor belongs to a row that is
    // about to go. The path in `keep` was taken before it for the same reason: the old items
    // cannot be asked afterwards.
    const QWidget* focus = QApplication::focusWidget();
    keep.focused = focus != nullptr && (focus == m_grid || m_grid->isAncestorOf(focus));
    m_grid->removeAll();
    const CSensor* s = sensor();
    if (s == nullptr || s->sensorKind == 0)
        return;
    fillSourceLists();
    const SensorKind& k = kind();
    const int kindNumber = s->sensorKind;
    const int dec0 = k.decimals[0];
    const bool expert = expertMode();
    const bool service = serviceMode();
    const QStringList yesNoOptions = {tr("Ja"), tr("Nein")};
    // The text comes from m_yesNo, where position 1 means yes, while the drop-down offers "Ja"
    // first. The position in the drop-down is therefore not the value, and OnPropertyChanged looks
    // the text up in m_yesNo instead.
    auto yesNo = [&](const QString& name, bool value, int data, PropertyId parent) {
        const PropertyId id = m_grid->addProperty(name, entry(m_yesNo, value ? 1 : 0), data, parent);
        m_grid->setOptions(id, yesNoOptions);
        return id;
    };
    auto list = [&](const QString& name, const QStringList& options, int position, int data,
                    PropertyId parent) {
        const PropertyId id = m_grid->addProperty(name, entry(options, position), data, parent);
        m_grid->setOptions(id, options);
        return id;
    };
    // Takes seconds, whatever the setting is stored in; rows kept in minutes are multiplied by the
    // caller.
    auto clock = [&](const QString& name, int seconds, int data, PropertyId parent) {
        const PropertyId id = m_grid->addProperty(name, sensors::clockText(seconds), data, parent);
        m_grid->setEditMask(id, QStringLiteral("dd:dd:dd"), QStringLiteral("__:__:__"));
        return id;
    };

    const PropertyId control = m_grid->addGroup(tr("Regelung"));
    m_grid->addProperty(tr("Sollwert"), levelText(s->nominalValue), SetPoint, control);
    // The numbered settings are shared slots whose meaning depends on the kind's key. The second
    // one is the cooling difference here and the manual temperature further down, and changeNumber
    // tells the two apart by the kind number.
    if (named(k.key2, "CoolingDiff"))
        m_grid->addProperty(tr("Kühldifferenz"), differenceText(m_settings.second), Second, control);
    m_grid->addProperty(tr("Hysterese"), hysteresisText(m_settings.hysteresis), Hysteresis, control);
    if (named(k.key4, "OneToTenMax"))
        m_grid->addProperty(tr("1-10V max. bei Abweichung um"), differenceText(m_settings.fourth), Fourth,
                            control);

    if (k.hasNightChange()) {
        const PropertyId night = m_grid->addGroup(tr("Nächtliche Änderung"));
        yesNo(tr("Aktiv"), m_settings.nightActive, NightActive, night);
        m_grid->addProperty(tr("Änderung um"), differenceText(m_settings.nightAmount), NightAmount, night);
        // The night times are kept in minutes: 90 becomes 5400 seconds, one and a half hours.
        // Pulse and pause further down are already seconds and go in unchanged.
        clock(tr("Startzeit"), m_settings.nightStart * 60, NightStart, night);
        clock(tr("Endzeit"), m_settings.nightEnd * 60, NightEnd, night);
    }

    const PropertyId alarm = m_grid->addGroup(tr("Alarm"));
    list(tr("Alarm"), m_alarmModes, m_settings.alarmMode, AlarmMode, alarm);
    yesNo(tr("Regler abschalten"), m_settings.offOnAlarm, OffOnAlarm, alarm);
    m_grid->addProperty(tr("Max. Abweichung +/-"), differenceText(m_settings.maxDeviation), Deviation, alarm);

    // The first setting holds a plain intensity here, but a position in the source list for kinds
    // with temperature compensation.
    if (named(k.key1, "SCIntensity")) {
        const PropertyId summer = m_grid->addGroup(tr("Sommerschaltung"));
        yesNo(tr("Aktiv"), m_settings.summerActive, SummerActive, summer);
        m_grid->addProperty(tr("Intensität"), devlink::FormatNumber(m_settings.first, dec0, false), First,
                            summer);
    }
    if (named(k.key1, "TempSource") && named(k.key2, "ManuTemp")) {
        const PropertyId compensation = m_grid->addGroup(tr("Temperaturkompensation"));
        // With this trait, kind 4 keeps the manual temperature in tenths: a stored 250 is shown as
        // 25 degrees. changeNumber multiplies by 10 on the way back, so both places have to change
        // together.
        const double manual =
            m_traits.secondValueByKind && kindNumber == 4 ? m_settings.second / 10 : m_settings.second;
        // The device keeps the manual temperature in °C, whatever unit the temperature inputs show.
        m_grid->addProperty(tr("Man. Temperatur"), FormatTemperature(manual, false, 1, SensorQuantity::Level),
                            Second, compensation);
        // A source that the device no longer has falls back to the manual entry. With two
        // temperature inputs 0 to 2 are valid, and 3 or 255 become 0. The setting itself is
        // corrected, not just the row, but no write step is marked for it.
        if (m_settings.first < 0 || m_settings.first >= m_temperatureSources.size())
            m_settings.first = 0;
        list(tr("Sensor"), m_temperatureSources, m_settings.first, First, compensation);
    }
    if (named(k.key3, "SaliSource") && named(k.key4, "ManuSali")) {
        const PropertyId salinity = m_grid->addGroup(tr("Kompensation Salinität"));
        m_grid->addProperty(tr("Man. Salinität"),
                            devlink::FormatNumber(m_settings.fourth, displayDecimals(), false), Fourth,
                            salinity);
        // The same fallback as for the temperature source: a position past the last salinity input
        // becomes the manual entry.
        if (m_settings.third < 0 || m_settings.third >= m_salinitySources.size())
            m_settings.third = 0;
        list(tr("Sensor"), m_salinitySources, m_settings.third, Third, salinity);
    }
    if (named(k.key4, "DensityOffset")) {
        const PropertyId density = m_grid->addGroup(tr("Dichte-Offset"));
        // The range is written with the same decimal point as the value beside it.
        const QString range = QStringLiteral(" (%1...+%2)")
                                  .arg(devlink::FormatNumber(k.setting4.minimum, 3, false),
                                       devlink::FormatNumber(k.setting4.maximum, 3, false));
        m_grid->addProperty(tr("Wert") + range, densityText(m_settings.fourth), Fourth, density);
    }

    if (expert) {
        const PropertyId mode = m_grid->addGroup(tr("Betriebsmodus Regler"), ModeGroup);
        list(tr("Regler"), m_controllerModes, m_settings.controllerMode, Mode, mode);
        yesNo(tr("Bei Futterpause aus"), m_settings.offDuringFeedPause, OffDuringFeed, mode);
        clock(tr("Puls"), m_settings.pulse, Pulse, mode);
        clock(tr("Pause"), m_settings.pause, Pause, mode);
    }

    // Virtual inputs have no calibration group. For the others the trait decides whether the group
    // is there in any mode or in expert mode only.
    const bool calibration =
        m_traits.calibrationOutsideExpert ? !isVirtualInput() : expert && !isVirtualInput();
    if (calibration) {
        const PropertyId group = m_grid->addGroup(tr("Kalibrierdaten"), CalibrationGroup);
        // When the group is open to everybody, the ADC rows still need expert mode; otherwise the
        // group itself already asked for it. Either way the raw values appear in expert mode only,
        // and they can be edited only in service mode on a model that writes calibration.
        const bool adcRows = m_traits.calibrationOutsideExpert ? expert : true;
        const bool adcEditable = service && m_traits.writesCalibration;
        const PropertyId v1 = m_grid->addProperty(tr("Wert") + QStringLiteral(" 1"),
                                                  levelText(m_settings.calibration1), Cal1, group);
        // Equal bounds leave nothing to choose, so the value is shown but locked. The same test is
        // used for the second value.
        m_grid->setAllowEdit(v1, m_traits.calibrationEditable &&
                                     k.calibration1.minimum != k.calibration1.maximum);
        if (adcRows) {
            const PropertyId a1 = m_grid->addProperty(
                tr("ADC 1"), devlink::FormatNumber(m_settings.raw1, 0, false), Raw1, group);
            m_grid->setAllowEdit(a1, adcEditable);
        }
        const PropertyId v2 = m_grid->addProperty(tr("Wert") + QStringLiteral(" 2"),
                                                  levelText(m_settings.calibration2), Cal2, group);
        m_grid->setAllowEdit(v2, m_traits.calibrationEditable &&
                                     k.calibration2.minimum != k.calibration2.maximum);
        if (adcRows) {
            const PropertyId a2 = m_grid->addProperty(
                tr("ADC 2"), devlink::FormatNumber(m_settings.raw2, 0, false), Raw2, group);
            m_grid->setAllowEdit(a2, adcEditable);
        }
    }

    if (expert && m_traits.dynamicSetPoint) {
        const PropertyId dynamic = m_grid->addGroup(tr("Dynamischer Sollwert"), DynamicGroup);
        yesNo(tr("Aktiv"), m_settings.dynamicActive, DynamicActive, dynamic);
        m_grid->addProperty(tr("Kanal"), devlink::FormatNumber(m_settings.dynamicChannel, 0, false),
                            DynamicChannel, dynamic);
        // Starts with the text for level 0 and cannot be edited, since it is a reading and not a
        // setting.
        const PropertyId current =
            m_grid->addProperty(tr("Aktueller Wert"), levelText(0), DynamicValue, dynamic);
        m_grid->setAllowEdit(current, false);
    }
    if (expert) {
        // A device value outside 1 to 10 shows an empty row until the user picks one.
        list(tr("Signalfilter"), m_filters, m_settings.filterIndex, Filter, widgets::kTopLevel);
    }
    CQorDevice* d = device();
    // A limit of 0 means that the model has no such row at all. Otherwise the row appears from
    // that firmware on, the limit included.
    if (m_traits.sensorIdSince > 0 && d != nullptr && d->firmware >= m_traits.sensorIdSince) {
        const PropertyId id = m_grid->addProperty(
            tr("Sensor-ID"), devlink::FormatNumber(s->identifier, 0, false), SensorId, widgets::kTopLevel);
        m_grid->setAllowEdit(id, false);
    }
    QStringList units;
    // Units without a name are left out, so a kind with a single unit offers just that one.
    for (int u = 0; u < 3; ++u) {
        if (const QString unit = GetSensorKindUnit(kindNumber, u); !unit.isEmpty())
            units << unit;
    }
    list(tr("Anzeige"), units, m_settings.unitIndex, Unit, widgets::kTopLevel);
    m_grid->setLeftColumnWidth(260);
    m_grid->expandAll();
}

// Takes over an edited row: stores the value, marks the write step it belongs to and refreshes
// what depends on the settings. Choices and clock times are handled here, numbers go on to
// changeNumber. Changes that arrive while the page is updating are ignored.
void CVantorix4SensorFormView::OnPropertyChanged(widgets::PropertyId id)
{
    CSensor* s = sensor();
    if (s == nullptr || isUpdating())
        return;
    const int data = m_grid->data(id);
    const QString text = m_grid->value(id);
    // A text that is not in the yes / no list gives -1 and so counts as no.
    const int position = m_grid->optionIndex(id);
    // The yes / no rows offer "Ja" first; the setting is the text's place in the yes / no list.
    const bool yes = m_yesNo.indexOf(text) == 1;
    switch (data) {
    case NightActive:
        m_settings.nightActive = yes;
        mark(m_steps.nightActive);
        break;
    case SummerActive:
        m_settings.summerActive = yes;
        mark(m_steps.summer);
        break;
    // The switch and the channel number of the dynamic set point share the flags step, so changing
    // either one marks both for writing.
    case DynamicActive:
        m_settings.dynamicActive = yes;
        mark(m_steps.flags);
        break;
    case AlarmMode:
        // A text that matches no option gives -1. The stored mode is then kept, though its step is
        // still marked; the controller mode and the filter do the same.
        if (position >= 0)
            m_settings.alarmMode = position;
        mark(m_steps.alarm);
        break;
    case OffOnAlarm:
        m_settings.offOnAlarm = yes;
        mark(m_steps.alarm);
        break;
    case OffDuringFeed:
        m_settings.offDuringFeedPause = yes;
        mark(m_steps.mode);
        break;
    case Mode:
        if (position >= 0)
            m_settings.controllerMode = position;
        mark(m_steps.mode);
        break;
    case Filter:
        if (position >= 0)
            m_settings.filterIndex = position;
        mark(m_steps.filter);
        break;
    case Third:
        // With no matching option 255 is stored, which BuildPropertyGrid turns into the manual
        // entry as long as the source list is shorter than that.
        m_settings.third = position >= 0 ? position : 255;
        mark(m_steps.third);
        break;
    case Unit: {
        const int k = s->sensorKind;
        // The unit is found by its text among the kind's three units, and a text that matches none
        // leaves the index as it was.
        for (int u = 0; u < 3; ++u) {
            if (GetSensorKindUnit(k, u) == text)
                m_settings.unitIndex = u;
        }
        s->shownValue = static_cast<std::uint32_t>(m_settings.unitIndex);
        // These two kinds get the whole grid built again, so that rows already on screen follow
        // the new unit.
        if (k == 1 || k == 8)
            m_unitChangeRebuild = true;
        break;
    }
    case NightStart:
    case NightEnd:
    case Pulse:
    case Pause: {
        int* stored = data == NightStart ? &m_settings.nightStart
                      : data == NightEnd ? &m_settings.nightEnd
                      : data == Pulse    ? &m_settings.pulse
                                         : &m_settings.pause;
        const bool minutes = data == NightStart || data == NightEnd;
        // Night times drop the seconds: 5430 seconds give 1 * 60 + 1830 / 60 = 90 minutes. Pulse
        // and pause keep their seconds but stop at the limit, so 7200 becomes 3600. A text that is
        // no clock time leaves the stored value alone.
        if (const auto seconds = sensors::parseClock(text)) {
            *stored =
                minutes ? *seconds / 3600 * 60 + *seconds % 3600 / 60 : std::min(*seconds, kClockRowLimit);
        }
        // Writes back what was really stored, so that dropped seconds, a capped time or a rejected
        // entry show in the row at once.
        m_grid->setValue(id, sensors::clockText(minutes ? *stored * 60 : *stored));
        mark(data == NightStart ? m_steps.nightStart
             : data == NightEnd ? m_steps.nightEnd
             : data == Pulse    ? m_steps.pulse
                                : m_steps.pause);
        break;
    }
    case First:
        // For all kinds but 1 the first setting is a position in the source list. For kind 1 it is
        // a number and falls through to the numeric rows.
        if (s->sensorKind != 1) {
            m_settings.first = position >= 0 ? position : 255;
            mark(m_steps.first);
            break;
        }
        [[fallthrough]];
    default:
        // The text of a row can carry a unit behind its number, as densityText adds one, so only
        // the leading number is taken.
        if (const auto x = widgets::readLeadingNumber(text)) {
            changeNumber(id, data, *x);
        } else {
            widgets::tellNoNumberLater(false);
            changeNumber(id, data, std::nan(""));
        }
        break;
    }
    // Every change also writes the display unit.
    s->shownValue = static_cast<std::uint32_t>(m_settings.unitIndex);
    mark(m_steps.option);
    if (m_unitChangeRebuild) {
        // The row's editor is still closing: rebuild once it has gone.
        m_unitChangeRebuild = false;
        // The page is the context object of the queued call, so a page destroyed before the event
        // loop gets there is not touched. The flag is cleared first, which gives one rebuild for
        // each change of unit.
        QMetaObject::invokeMethod(
            this, [this] { BuildPropertyGrid(); }, Qt::QueuedConnection);
    }
    ConfigureLiveDisplay();
    ShowSwitchingPoints();
}

// A numeric row: `x` is the typed number, NaN when the text was none (the row
// then shows the stored value again).
void CVantorix4SensorFormView::changeNumber(widgets::PropertyId id, int data, double x)
{
    CSensor* s = sensor();
    const SensorKind& k = kind();
    const int kindNumber = s->sensorKind;
    const int dec0 = k.decimals[0];
    const bool typed = !std::isnan(x);
    const bool f = fahrenheit();
    auto bounded = [&](double value, const Range& r) {
        return sensors::withinBounds(value, r.minimum, r.maximum);
    };
    switch (data) {
    case Cal1:
    case Cal2: {
        double& stored = data == Cal1 ? m_settings.calibration1 : m_settings.calibration2;
        if (typed)
            stored = bounded(x, data == Cal1 ? k.calibration1 : k.calibration2);
        m_grid->setValue(id, levelText(stored));
        mark(m_steps.calibration);
        break;
    }
    case Raw1:
    case Raw2: {
        // The fraction is cut off towards zero, so 812.9 is stored as 812, and no bounds apply.
        // The row is rewritten only when the text held no number.
        int& stored = data == Raw1 ? m_settings.raw1 : m_settings.raw2;
        if (typed)
            stored = static_cast<int>(std::trunc(x));
        else
            m_grid->setValue(id, devlink::FormatNumber(stored, 0, false));
        mark(m_steps.calibration);
        break;
    }
    case SetPoint:
        // A set point is an absolute temperature, so the offset of 32 comes off first: 77 °F gives
        // 45 / 1.8 = 25 °C.
        if (typed)
            s->nominalValue = bounded(f ? (x - 32) / 1.8 : x, k.nominal);
        m_grid->setValue(id, levelText(s->nominalValue));
        mark(m_steps.setPoint);
        break;
    case Hysteresis:
        // A hysteresis is a difference, so only the scale changes and no 32 is taken off: 1.8 °F
        // is 1 °C. The night change and the deviation are converted in the same way.
        if (typed)
            m_settings.hysteresis = bounded(f ? x / 1.8 : x, k.hysteresis);
        m_grid->setValue(id, hysteresisText(m_settings.hysteresis));
        mark(m_steps.hysteresis);
        break;
    case NightAmount:
        if (typed)
            m_settings.nightAmount = bounded(f ? x / 1.8 : x, k.nightChange);
        m_grid->setValue(id, differenceText(m_settings.nightAmount));
        mark(m_steps.nightAmount);
        break;
    case Deviation:
        if (typed)
            m_settings.maxDeviation = bounded(f ? x / 1.8 : x, k.maximumDeviation);
        m_grid->setValue(id, differenceText(m_settings.maxDeviation));
        mark(m_steps.deviation);
        break;
    case First: // the intensity of the summer switching
        if (typed) {
            // The bounds come first, then the fraction is dropped: an entry of 57.8 that lies
            // within them is stored as 57.
            const double v = sensors::withinBounds(x, k.key1Bytes[0], k.key1Bytes[1]);
            m_settings.first = static_cast<int>(std::trunc(v));
        }
        m_grid->setValue(id, devlink::FormatNumber(m_settings.first, dec0, false));
        mark(m_steps.first);
        break;
    case Second:
        // For these kinds the second setting is a difference and follows the Fahrenheit display.
        // For the others it is the manual temperature, which is typed in °C, so no conversion
        // applies.
        if (kindNumber == 1 || kindNumber == 8) {
            if (typed)
                m_settings.second = bounded(f ? x / 1.8 : x, k.setting2);
            m_grid->setValue(id, differenceText(m_settings.second));
        } else {
            const bool tenths = m_traits.secondValueByKind && kindNumber == 4;
            if (typed) {
                // The bounds apply to the typed degrees, before scaling: 25 is checked as 25,
                // stored as 250 where tenths are kept, and divided by 10 again for display.
                const double v = bounded(x, k.setting2);
                m_settings.second = tenths ? v * 10 : v;
            }
            const double shown = tenths ? m_settings.second / 10 : m_settings.second;
            // As the row was built: one decimal, in °C.
            m_grid->setValue(id, FormatTemperature(shown, false, 1, SensorQuantity::Level));
        }
        mark(m_steps.second);
        break;
    case Fourth:
        if (typed)
            m_settings.fourth = bounded(f ? x / 1.8 : x, k.setting4);
        // The row has to keep the form it was built with: a density for kind 5, a salinity for
        // kind 9, a difference for the rest.
        if (kindNumber == 5)
            m_grid->setValue(id, densityText(m_settings.fourth));
        else if (kindNumber == 9)
            m_grid->setValue(id, devlink::FormatNumber(m_settings.fourth, displayDecimals(), false));
        else
            m_grid->setValue(id, differenceText(m_settings.fourth));
        mark(m_steps.fourth);
        break;
    case DynamicChannel: {
        if (typed) {
            CQorDevice* d = device();
            // The device's own number of channels counts, but never more than the flag word can
            // hold. Without a device, or when it reports none, the full eight are allowed.
            const int available = d != nullptr && d->capacity.dynamicSetpoints > 0
                                      ? std::min(d->capacity.dynamicSetpoints, kMaxDynamicChannels)
                                      : kMaxDynamicChannels;
            // The upper limit is applied while the number is still a double, because converting a
            // huge entry to int first would be undefined. With four channels, 12 becomes 4, 3.7
            // becomes 3, and 0 or -5 becomes 1. An entry of 0.5 is cut to 0 and raised to 1 by the
            // clamp.
            const double wanted = x <= 0 ? 1 : x;
            m_settings.dynamicChannel =
                std::clamp(static_cast<int>(std::min<double>(wanted, available)), 1, available);
        }
        m_grid->setValue(id, QString::number(m_settings.dynamicChannel));
        mark(m_steps.flags);
        break;
    }
    default:
        break;
    }
}
