/*
 * Edits the cloud, rainy day and moon simulation of a device and shows the moon it currently
 * reports. The controls are built in the constructor, but they are bound to device parameters only
 * in OnInitialUpdate, when the family supplies its parameter numbers and the firmware tells
 * whether the expanded moon mode exists. A family without numbers keeps an unbound page, for which
 * reading and saving succeed without touching the device. ShowValues enables the controls to suit
 * the chosen moon mode and runs again when the user clicks another one.
 */
#include "lighting/moon/SimulationFormView.h"
#include "widgets/SectionDateEdit.h"

#include "lighting/moon/MoonPicture.h"
#include "model/DeviceCalendar.h"
#include "model/QorDevice.h"
#include "platform/Language.h"
#include "widgets/CEditEx.h"
#include "widgets/ClampingSpinBox.h"
#include "widgets/CTextProgressCtrl.h"
#include "widgets/FormControls.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace s = simulation;

namespace {

// Low and high are the limits of the box, and the unit follows the number after a space, as in "30
// s". The object name is how the control can be found from outside.
CClampingSpinBox* spin(int low, int high, const char* name, const QString& unit)
{
    auto* box = new CClampingSpinBox(low, high);
    box->setObjectName(QLatin1String(name));
    box->setSuffix(QStringLiteral(" ") + unit);
    return box;
}

QFormLayout* formOf(QGroupBox* group)
{
    auto* form = new QFormLayout(group);
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    return form;
}

} // namespace

// Only builds; binding has to wait for the device family, which is not known before
// OnInitialUpdate.
CSimulationFormView::CSimulationFormView(QWidget* parent) : CQorDeviceFormView(parent)
{
    buildControls();
}

// Creates all controls for all families. What a device lacks is hidden or disabled later, in
// OnInitialUpdate and ShowValues, so the member pointers are valid from here on.
void CSimulationFormView::buildControls()
{
    auto* page = new QVBoxLayout(formWidget());
    const QString seconds = QStringLiteral("s");

    m_masterGroup = new QGroupBox(tr("Einstellungen nur für Master oder Standalone"));
    auto* master = new QVBoxLayout(m_masterGroup);

    auto* clouds = new QGroupBox(tr("Wolken"));
    QFormLayout* cloudForm = formOf(clouds);
    m_cloudPause = spin(0, 100, "cloudPause", seconds);
    // The ranges of the shortest and the longest duration meet at 10, so the minimum cannot exceed
    // the maximum and no cross-check is needed.
    m_cloudMinimum = spin(1, 10, "cloudMinimum", seconds);
    m_cloudMaximum = spin(10, 100, "cloudMaximum", seconds);
    m_cloudDarkening = spin(10, 95, "cloudDarkening", QStringLiteral("%"));
    cloudForm->addRow(tr("Max. Pause (0 = aus)"), m_cloudPause);
    cloudForm->addRow(tr("Minimale Dauer"), m_cloudMinimum);
    cloudForm->addRow(tr("Maximale Dauer"), m_cloudMaximum);
    cloudForm->addRow(tr("Max. Verdunklung"), m_cloudDarkening);
    master->addWidget(clouds);

    auto* rain = new QGroupBox(tr("Regentage"));
    QFormLayout* rainForm = formOf(rain);
    m_rainDarkening = spin(0, 100, "rainDarkening", QStringLiteral("%"));
    rainForm->addRow(tr("Regentage verdunkeln um"), m_rainDarkening);
    auto* days = new QHBoxLayout;
    // Some letters stand for two days, so the second argument lets a translation tell them apart,
    // and the tooltip gives the full name. The order from Monday to Sunday is also the bit order
    // of the weekday word in bindControls.
    const QString dayLetters[] = {tr("M", "Montag"),     tr("D", "Dienstag"), tr("M", "Mittwoch"),
                                  tr("D", "Donnerstag"), tr("F", "Freitag"),  tr("S", "Samstag"),
                                  tr("S", "Sonntag")};
    const QString dayNames[] = {tr("Montag"),  tr("Dienstag"), tr("Mittwoch"), tr("Donnerstag"),
                                tr("Freitag"), tr("Samstag"),  tr("Sonntag")};
    for (int d = 0; d < 7; ++d) {
        m_rainDays[d] = new QCheckBox(dayLetters[d]);
        m_rainDays[d]->setToolTip(dayNames[d]);
        m_rainDays[d]->setObjectName(QStringLiteral("rainDay%1").arg(d));
        days->addWidget(m_rainDays[d]);
    }
    days->addStretch();
    rainForm->addRow(tr("Anwenden an Wochentagen"), days);
    master->addWidget(rain);
    // The number boxes of the clouds and rainy days line up as one column.
    widgets::sameWidth({m_cloudPause, m_cloudMinimum, m_cloudMaximum, m_cloudDarkening, m_rainDarkening});

    auto* moon = new QGroupBox(tr("Mond"));
    auto* moonLayout = new QVBoxLayout(moon);
    m_mode = new QButtonGroup(this);
    auto* basic = new QRadioButton(tr("Basis-Modus"));
    basic->setObjectName(QStringLiteral("basicMode"));
    basic->setChecked(true);
    auto* expanded = new QRadioButton(tr("Erweiterter Modus"));
    expanded->setObjectName(QStringLiteral("expandedMode"));
    // The ids are more than labels: bindControls stores them as the mode bit, and expandedMode
    // compares with 1.
    m_mode->addButton(basic, 0);
    m_mode->addButton(expanded, 1);
    m_basicMode = basic;
    m_expandedMode = expanded;

    moonLayout->addWidget(basic);
    auto* basicText = new QLabel(
        tr("Berechnete Mondhelligkeit wird mit Beleuchtungsverlauf in folgendem Zeitraum multipliziert"));
    basicText->setWordWrap(true);
    moonLayout->addWidget(basicText);
    auto* basicForm = new QFormLayout;
    basicForm->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    m_moonStart = widgets::hourMinuteEdit("moonStart");
    m_moonEnd = widgets::hourMinuteEdit("moonEnd");
    basicForm->addRow(tr("Startzeit"), m_moonStart);
    basicForm->addRow(tr("Endzeit"), m_moonEnd);
    moonLayout->addLayout(basicForm);

    moonLayout->addWidget(expanded);
    auto* expandedText = new QLabel(tr("Berechnete Mondhelligkeit ersetzt Beleuchtungsverlauf"));
    expandedText->setWordWrap(true);
    moonLayout->addWidget(expandedText);
    auto* expandedForm = new QFormLayout;
    expandedForm->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    m_minimumBrightness = widgets::numberEdit("minimumBrightness", 80);
    // This and the other starting values below are what the page shows as long as nothing has been
    // read.
    m_minimumBrightness->setText(QStringLiteral("0"));
    m_maximumBrightness = widgets::numberEdit("maximumBrightness", 80);
    m_maximumBrightness->setText(QStringLiteral("100"));
    m_fullMoonDate = new widgets::SectionDateEdit(model::DeviceDayToDate(s::kFullMoonDay));
    m_fullMoonDate->setObjectName(QStringLiteral("fullMoonDate"));
    m_fullMoonDate->setCalendarPopup(true);
    m_fullMoonDate->setLocale(platform::languageLocale());
    m_fullMoonDate->setDisplayFormat(platform::dateFormat());
    // The dates a device day can name.
    m_fullMoonDate->setDateRange(model::FirstDeviceDate(), model::LastDeviceDate());
    m_phaseDays = widgets::numberEdit("phaseDays", 80);
    // Formatted by the locale, so that the decimal sign is the one the user expects, for instance
    // 29,531 in German.
    m_phaseDays->setText(QLocale().toString(29.531, 'f', 3));
    m_zenith = widgets::hourMinuteEdit("zenith");
    m_dailyDuration = widgets::hourMinuteEdit("dailyDuration");
    m_dailyDuration->setTime(QTime(12, 0));
    m_zenithShift = new QCheckBox(tr("Zenit-Zeit abh. von Mondphase verschieben"));
    m_zenithShift->setObjectName(QStringLiteral("zenithShift"));
    expandedForm->addRow(tr("Min. Helligkeit (Neumond)"),
                         widgets::withUnit(m_minimumBrightness, QStringLiteral("%")));
    expandedForm->addRow(tr("Max. Helligkeit (Vollmond)"),
                         widgets::withUnit(m_maximumBrightness, QStringLiteral("%")));
    expandedForm->addRow(tr("Vollmond auch am"), m_fullMoonDate);
    expandedForm->addRow(tr("Durchschn. Mondphasendauer"), widgets::withUnit(m_phaseDays, tr("Tage")));
    expandedForm->addRow(tr("Vollmond steht um diese Zeit am Zenit:"), m_zenith);
    expandedForm->addRow(tr("Tägliche Mondscheindauer"), m_dailyDuration);
    expandedForm->addRow(m_zenithShift);
    moonLayout->addLayout(expandedForm);
    master->addWidget(moon);
    page->addWidget(m_masterGroup);

    auto* now = new QGroupBox(tr("Aktuelle Berechnungen"));
    auto* nowLayout = new QGridLayout(now);
    m_moon = new CMoonPicture;
    m_moon->setObjectName(QStringLiteral("moon"));
    nowLayout->addWidget(m_moon, 0, 0, 2, 1);
    nowLayout->addWidget(new QLabel(tr("Mondphase")), 0, 1);
    m_phase = new widgets::CTextProgressCtrl;
    m_phase->setObjectName(QStringLiteral("phase"));
    m_phase->setRange(0, 100);
    m_phase->setMinimumWidth(200);
    nowLayout->addWidget(m_phase, 0, 2, 1, 2);
    nowLayout->addWidget(new QLabel(tr("Neumond")), 1, 2, Qt::AlignLeft);
    nowLayout->addWidget(new QLabel(tr("Vollmond")), 1, 3, Qt::AlignRight);
    // The row is a widget of its own so that ShowValues can hide label, number and unit in one go.
    m_brightnessRow = new QWidget;
    auto* brightnessRow = new QHBoxLayout(m_brightnessRow);
    brightnessRow->setContentsMargins(0, 0, 0, 0);
    brightnessRow->addWidget(new QLabel(tr("Helligkeit")));
    m_brightness = new QLineEdit;
    m_brightness->setReadOnly(true);
    m_brightness->setMaximumWidth(60);
    m_brightness->setObjectName(QStringLiteral("brightness"));
    brightnessRow->addWidget(m_brightness);
    brightnessRow->addWidget(new QLabel(QStringLiteral("%")));
    brightnessRow->addStretch();
    nowLayout->addWidget(m_brightnessRow, 2, 1, 1, 3);
    nowLayout->setColumnStretch(4, 1);
    page->addWidget(now);

    m_slaveGroup = new QGroupBox(tr("Einstellungen nur für Slave"));
    m_slaveGroup->setObjectName(QStringLiteral("slaveGroup"));
    QFormLayout* slaveForm = formOf(m_slaveGroup);
    m_masterOffset = spin(-45, 45, "masterOffset", seconds);
    slaveForm->addRow(tr("Zeitdifferenz zum Master"),
                      widgets::withUnit(m_masterOffset, tr("(-45 s ... +45 s)")));
    // Stays hidden until OnInitialUpdate finds that the family has a parameter for the offset to
    // the master.
    m_slaveGroup->setVisible(false);
    page->addWidget(m_slaveGroup);
    page->addStretch();

    // idClicked is emitted for clicks, not when a button is set with setChecked, so this covers
    // only the user's change of mode.
    connect(m_mode, &QButtonGroup::idClicked, this, [this] { ShowValues(); });
}

// Connects the controls with the parameters of the family. m_expandedAvailable must be decided
// before the call, because it selects which moon fields are bound at all. Reading and writing
// follow different orders, so the fields are kept by address and listed again at the end; the
// binding therefore must not move its fields while more are added.
void CSimulationFormView::bindControls(const SimulationNumbers& n)
{
    using namespace form;
    CFormBinding& f = form();
    // Declared in write order; the read order follows below.
    Field& maximum = f.bind(m_cloudMaximum, form::device(n.cloudMaximum)).within(10, 100);
    // The limits here repeat those given to the spin boxes in buildControls, so a change has to be
    // made in both places.
    Field& darkening = f.bind(m_cloudDarkening, form::device(n.cloudDarkening)).within(10, 95);
    Field& minimum = f.bind(m_cloudMinimum, form::device(n.cloudMinimum)).within(1, 10);
    Field& pause = f.bind(m_cloudPause, form::device(n.cloudPause)).within(0, 100);
    Field* offset = nullptr;
    // Only families with a slave part have this parameter. It is bound as signed because the range
    // reaches down to -45.
    if (n.masterOffset)
        offset = &f.bind(m_masterOffset, form::device(*n.masterOffset), codec::Number(Sign::Signed))
                      .within(-45, 45);
    Field& start = f.bind(m_moonStart, form::device(n.moonStart), codec::MinuteOfDay());
    Field& end = f.bind(m_moonEnd, form::device(n.moonEnd), codec::MinuteOfDay());

    std::vector<Field*> moon;
    if (m_expandedAvailable && n.moonMode) {
        // The expanded settings are seven consecutive parameters counted from the mode word: date
        // at 1, phase length at 2, zenith at 3, brightness range at 4 and 5, daily duration at 6.
        // They are bound in another order than they are numbered, and that order serves for
        // writing as well as reading.
        const int m = *n.moonMode;
        moon.push_back(&f.bind(m_dailyDuration, form::device(m + 6), codec::MinuteOfDay()));
        moon.push_back(&f.bind(m_zenith, form::device(m + 3), codec::MinuteOfDay()));
        moon.push_back(&f.bind(m_fullMoonDate, form::device(m + 1), codec::DeviceDay()));
        // Mode and zenith shift share one word, the mode in bit 0 and the shift in bit 1. Expanded
        // mode with the shift ticked is 1 + 2 = 3.
        moon.push_back(
            &f.bindWord(form::device(m)).part(m_mode, 0, 1).part(m_zenithShift, 1, 1, codec::Flag()).field());
        moon.push_back(&f.bind(m_minimumBrightness, form::device(m + 4), codec::Number(), 0).within(0, 100));
        moon.push_back(&f.bind(m_maximumBrightness, form::device(m + 5), codec::Number(), 0).within(0, 100));
        // Held in thousandths of a day: 29.531 days correspond to 29531, and the upper limit of 65
        // days to 65000.
        moon.push_back(
            &f.bind(m_phaseDays, form::device(m + 2), codec::Scaled(1000, Sign::Unsigned), 3).within(8, 65));
    }
    Word& weekdays = f.bindWord(form::device(n.rainWeekdays));
    // One bit a day with Monday as bit 0, so Monday and Sunday together are 1 + 64 = 65.
    for (int d = 0; d < 7; ++d)
        weekdays.part(m_rainDays[d], d, 1, codec::Flag());
    Field& rainDarkening = f.bind(m_rainDarkening, form::device(n.rainDarkening)).within(0, 100);

    // What the device reports of the moon.
    auto readOnly = [&f](int number, std::function<void(double)> show) -> Field& {
        return f
            .bind({}, form::device(number), Sign::Unsigned, std::move(show),
                  [] { return std::optional<double>(); })
            .readOnly();
    };
    std::vector<Field*> display;
    // The same moon value serves two purposes. With the expanded mode available it fills the
    // brightness box while the cycle position drives bar and picture; otherwise it drives bar and
    // picture itself.
    if (m_expandedAvailable) {
        display.push_back(&readOnly(s::kMoonPosition, [this](double v) { showCyclePosition(v); }));
        display.push_back(&readOnly(s::kMoonValue, [this](double v) {
            m_brightness->setText(QString::number(static_cast<long long>(v)));
        }));
    } else {
        display.push_back(&readOnly(s::kMoonValue, [this](double v) { showBasicMoon(v); }));
    }

    // Names every field bound above, the optional ones only where they exist. A field added to
    // this method belongs in this list too.
    std::vector<Field*> order{&pause, &minimum, &maximum, &darkening};
    if (offset != nullptr)
        order.push_back(offset);
    order.insert(order.end(), {&start, &end});
    order.insert(order.end(), display.begin(), display.end());
    // The expanded settings are read daily duration, zenith, date, mode, brightness range, phase length.
    order.insert(order.end(), moon.begin(), moon.end());
    order.insert(order.end(), {&weekdays.field(), &rainDarkening});
    f.readOrder(std::move(order));
}

// The binding happens once: after numbers have been found, a further call only refreshes the
// controls. If the family has none, m_numbers stays empty and the next call looks again.
void CSimulationFormView::OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex,
                                          const QString& title)
{
    CQorDeviceFormView::OnInitialUpdate(document, pageKey, subIndex, title);
    if (const CQorDevice* d = device(); d != nullptr && !m_numbers) {
        m_numbers = simulationNumbers(d->family());
        if (m_numbers) {
            // Has to be set before bindControls, which reads it. The comparison includes the
            // firmware named in expandedSince.
            m_expandedAvailable = m_numbers->moonMode.has_value() && d->firmware >= m_numbers->expandedSince;
            bindControls(*m_numbers);
            // The lights have a slave part; on the controllers everything is theirs.
            m_slaveGroup->setVisible(m_numbers->masterOffset.has_value());
            if (!m_numbers->masterOffset)
                m_masterGroup->setTitle(QString());
        }
    }
    ShowValues();
}

// Treats the value as brightness from new to full moon: 50 gives the bar 50 and frame 7, 100 gives
// frame 14. The waning frames after 14 are not reached this way. The bar's value is clamped here,
// the picture's in frameOfPhase.
void CSimulationFormView::showBasicMoon(double phase)
{
    const int value = static_cast<int>(phase);
    m_phase->setPos(std::clamp(value, 0, 100));
    m_moon->setFrame(CMoonPicture::frameOfPhase(value));
}

// Here the value runs through the whole cycle, so equal bar values can belong to different
// pictures. Position 25 gives the bar 50 with frame 7, a waxing moon; position 75 gives 50 again,
// but with frame 21, a waning one.
void CSimulationFormView::showCyclePosition(double position)
{
    const int p = std::clamp(static_cast<int>(position), 0, 100);
    // Rises to 100 at the full moon and falls again.
    m_phase->setPos(p <= 50 ? 2 * p : 200 - 2 * p);
    m_moon->setFrame(CMoonPicture::frameOfCyclePosition(p));
}

// False as well when no button is checked, since checkedId() is then -1.
bool CSimulationFormView::expandedMode() const
{
    return m_mode->checkedId() == 1;
}

// Without parameter numbers nothing is bound, so the page counts as loaded straight away.
// Otherwise a loaded page is read again only on a full update.
bool CSimulationFormView::UpdateFromDevice(bool full)
{
    if (!full && m_loaded)
        return true;
    if (!m_numbers) {
        m_loaded = true;
        return true;
    }
    return CQorDeviceFormView::UpdateFromDevice(full);
}

// With nothing bound there is nothing to save; the modified mark is cleared and success reported,
// so such a page does not hold up a save.
bool CSimulationFormView::WriteToDevice()
{
    if (!m_numbers) {
        SetModified(false);
        return true;
    }
    return CQorDeviceFormView::WriteToDevice();
}

// Start and end time apply to the basic mode and are locked in expanded mode. Where the firmware
// lacks the expanded mode, the checked button does not count and the two times stay open.
void CSimulationFormView::ShowValues()
{
    const bool expanded = m_expandedAvailable && expandedMode();
    m_moonStart->setEnabled(!expanded);
    m_moonEnd->setEnabled(!expanded);
    // These stay open in both modes, whose descriptions both speak of a calculated moon
    // brightness. The list type is written out because the pointers have different types and it
    // could not be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{m_basicMode, m_expandedMode, m_minimumBrightness,
                                                      m_maximumBrightness, m_fullMoonDate, m_phaseDays})
        w->setEnabled(m_expandedAvailable);
    // Used by the expanded mode alone, so they need it to be both available and chosen.
    for (QWidget* w : std::initializer_list<QWidget*>{m_zenith, m_dailyDuration, m_zenithShift})
        w->setEnabled(expanded);
    m_brightnessRow->setVisible(m_expandedAvailable);
}
