/*
 * Builds a controller's start page, ties its controls to device parameters and enables them
 * according to firmware, mode and link. The parameter numbers and firmware limits come from a
 * StartPageNumbers, so the same code can serve more than one model. Construction lays out the
 * controls and then binds them; opening the page fills the identity and the lists that depend on
 * the firmware. From then on the binding carries values between controls and device, while
 * ShowValues decides which controls can be used. The clock and the alarm are live fields that are
 * read again on idle ticks.
 */
#include "controllers/start/Vantorix4StartFormView.h"
#include "widgets/ClampingSpinBox.h"
#include "widgets/SectionTimeEdit.h"

#include "model/DeviceCalendar.h"
#include "model/QorDevice.h"
#include "platform/Clock.h"
#include "platform/Prompt.h"
#include "shell/NerevoApp.h"
#include "shell/QorDeviceDoc.h"
#include "shell/Update.h"
#include "widgets/start/AlarmIcon.h"
#include "widgets/start/ClockRow.h"
#include "widgets/start/HemisphereRow.h"
#include "widgets/start/IdentitySection.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <cmath>

CVantorix4StartFormView::CVantorix4StartFormView(QWidget* parent)
    : CVantorix4StartFormView(kVantorix4StartNumbers, parent)
{}

// The controls have to exist before they are bound, because the binding takes their pointers. A
// page for another model passes its own numbers here.
CVantorix4StartFormView::CVantorix4StartFormView(const StartPageNumbers& numbers, QWidget* parent)
    : CStartFormView(parent), m_numbers(numbers)
{
    buildControls();
    bindControls();
}

// Creates and lays out the controls without any device values. The lists for the automatic time
// and the language stay empty, because their entries depend on the firmware, which is not known
// until a document is attached.
void CVantorix4StartFormView::buildControls()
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
    clockForm->addRow(tr("Automatische Zeiteinstellung"), m_autoTime);
    m_timeZone = new QComboBox;
    // The binding counts the offset from the first entry, so the list must start at -12 and leave
    // no hour out.
    for (int offset = -12; offset <= 14; ++offset)
        m_timeZone->addItem(QStringLiteral("UTC ") + (offset >= 0 ? QStringLiteral("+") : QString()) +
                            QString::number(offset));
    clockForm->addRow(tr("Zeitzone"), m_timeZone);
    m_summerTime = new QCheckBox(tr("Winter-/Sommerzeitwechsel durchführen"));
    clockForm->addRow(m_summerTime);
    m_summerDays = new CClampingSpinBox;
    m_summerDays->setRange(0, 14);
    clockForm->addRow(tr("Anzahl der Tage, in denen die Zeitumstellung durchgeführt wird"), m_summerDays);
    page->addWidget(clock);

    auto* language = new QGroupBox(tr("Sprache"));
    auto* languageForm = new QFormLayout(language);
    languageForm->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    m_language = new QComboBox;
    languageForm->addRow(tr("Sprache"), m_language);
    m_keySound = new QCheckBox(tr("Tastengeräusch"));
    languageForm->addRow(m_keySound);
    page->addWidget(language);

    auto* place = new QGroupBox(tr("Standort"));
    auto* placeForm = new QFormLayout(place);
    m_latitude = new CHemisphereRow(tr("N"), tr("S"));
    m_longitude = new CHemisphereRow(tr("E"), tr("W"));
    m_longitude->edit()->setObjectName(QStringLiteral("longitude"));
    m_longitude->side()->setObjectName(QStringLiteral("eastWest"));
    placeForm->addRow(tr("Breitengrad"), m_latitude);
    placeForm->addRow(tr("Längengrad"), m_longitude);
    page->addWidget(place);

    auto* buzzer = new QGroupBox(tr("Summer"));
    auto* buzzerLayout = new QVBoxLayout(buzzer);
    m_buzzer = new QButtonGroup(this);
    const QStringList modes{tr("Summer aus"), tr("Summer immer"), tr("Summer zu bestimmten Zeiten")};
    for (int i = 0; i < modes.size(); ++i) {
        auto* radio = new QRadioButton(modes.at(i));
        // The button's id is the buzzer mode as the device stores it, and ShowValues compares it
        // with 2, so the order of the texts matters.
        m_buzzer->addButton(radio, i);
        buzzerLayout->addWidget(radio);
    }
    auto* times = new QFormLayout;
    times->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    m_buzzerStart = new widgets::SectionTimeEdit;
    m_buzzerStart->setDisplayFormat(QStringLiteral("HH:mm"));
    m_buzzerEnd = new widgets::SectionTimeEdit;
    m_buzzerEnd->setDisplayFormat(QStringLiteral("HH:mm"));
    times->addRow(tr("Startzeit"), m_buzzerStart);
    times->addRow(tr("Endzeit"), m_buzzerEnd);
    buzzerLayout->addLayout(times);
    page->addWidget(buzzer);

    auto* logo = new QGroupBox(tr("Qor-Logo Beleuchtung"));
    auto* logoForm = new QFormLayout(logo);
    logoForm->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    auto* note =
        new QLabel(tr("(Einstellung für externe QSB-Geräte,  wie z.B. Rovovedav Avi 2, Qor Raror 2 Slave)"));
    note->setWordWrap(true);
    logoForm->addRow(note);
    m_logoBrightness = new CClampingSpinBox;
    m_logoBrightness->setRange(20, 100);
    m_logoBrightness->setSuffix(QStringLiteral(" %"));
    logoForm->addRow(tr("Helligkeit"), m_logoBrightness);
    m_logoMode = new QComboBox;
    // The position of an entry is the mode number in the high byte of the logo word, so entries
    // must not be reordered.
    m_logoMode->addItems({tr("Standard"), tr("Standard ohne Blinken"), tr("Aus"), tr("Konstant blau"),
                          tr("Konstant rot"), tr("Konstant grün")});
    logoForm->addRow(tr("Modus"), m_logoMode);
    page->addWidget(logo);

    if (m_numbers.hasTestButton) {
        // Shown in service mode only; it has no function of its own.
        m_test = new QPushButton(tr("Test"));
        m_test->setVisible(false);
        page->addWidget(m_test, 0, Qt::AlignLeft);
    }
    page->addStretch();

    // Names for tests and the screenshot run.
    const std::pair<QWidget*, const char*> names[] = {{m_autoTime, "autoTime"},
                                                      {m_timeZone, "timeZone"},
                                                      {m_language, "language"},
                                                      {m_keySound, "keySound"},
                                                      {m_logoBrightness, "logoBrightness"},
                                                      {m_logoMode, "logoMode"},
                                                      {m_summerDays, "summerDays"}};
    for (const auto& [widget, name] : names)
        widget->setObjectName(QLatin1String(name));

    // Both signals come from clicks and not from values set by a read. The click changes no
    // enabled state by itself, so ShowValues has to run again to open or close the buzzer times.
    connect(m_buzzer, &QButtonGroup::idClicked, this, [this] { ShowValues(); });
    connect(m_summerTime, &QCheckBox::clicked, this, [this] { ShowValues(); });
}

// Without a device this gives 0, which lies below all the limits, so functions that need a newer
// firmware count as not available.
int CVantorix4StartFormView::firmware() const
{
    return device() != nullptr ? device()->firmware : 0;
}

// Runs once, at construction, before a device is known. The conditions are therefore lambdas that
// ask for the firmware when a read or write takes place, rather than values taken here.
void CVantorix4StartFormView::bindControls()
{
    using namespace form;
    // Must stay a reference to the member: the write step below captures it and runs long after
    // this method has returned, when a local copy would be gone.
    const StartPageNumbers& n = m_numbers;
    CFormBinding& f = form();

    // Declared in write order; the read order follows below.
    Field& autoTime = f.bind(m_autoTime, form::device(n.autoTime));
    // The two conditions exclude each other, so just one of the writes applies. With a limit of
    // 702, firmware 703 writes the chosen entry and 702 gets the fixed 0. Without a limit the
    // field is bound like any other.
    if (n.autoTimeAbove) {
        const int above = *n.autoTimeAbove;
        autoTime.writeWhen([this, above] { return firmware() > above; });
        // Older firmware expects 0 with every write, changed or not.
        f.step({}, [this, &n] { return this->device()->write(form::device(n.autoTime), 0); })
            .always()
            .writeWhen([this, above] { return firmware() <= above; });
    }
    Field& summer = f.bind(m_summerTime, form::device(n.summerTime), codec::Flag());
    Field& days = f.bind(m_summerDays, form::device(n.summerDays)).within(0, 14);
    // The codec's start matches the first entry of the list, so UTC +1 at position 13 stands for
    // 13 - 12 = 1.
    Field& zone = f.bind(m_timeZone, form::device(n.timeZone), codec::IndexFrom(-12));

    // The clock runs while the page is visible.
    const CClockRow::Fields clock = m_clock->bind(f, n.time, n.date, [this] { return this->device(); });
    // The base class needs both fields to recognise a failed clock read, and the serial number's
    // field as a place for the focus outside the clock pickers.
    setClock(m_identity->serialEdit(), clock.time, clock.date);

    Field& buzzerStart = f.bind(m_buzzerStart, form::device(n.buzzerStart), codec::MinuteOfDay());
    Field& buzzerEnd = f.bind(m_buzzerEnd, form::device(n.buzzerEnd), codec::MinuteOfDay());
    Field& buzzerMode = f.bind(m_buzzer, form::device(n.buzzerMode));
    // Two controls share one parameter: the language in bits 0 and 1, the key sound in bit 2.
    // French at position 2 with the key sound on gives 2 + 4 = 6.
    Word& language =
        f.bindWord(form::device(n.language)).part(m_language, 0, 2).part(m_keySound, 2, 1, codec::Flag());
    Field& longitude = m_longitude->bind(f, n.longitude, 180);
    Field& latitude = m_latitude->bind(f, n.latitude, 90);
    // Brightness is the low byte and the mode the high byte, so mode 3 adds 3 * 256 = 768 to the
    // word.
    Word& logo = f.bindWord(form::device(n.logo))
                     .part(m_logoBrightness, 0, 8, codec::PercentByte())
                     .part(m_logoMode, 8, 8)
                     .within(20, 100);
    // Without a limit the logo word is used with any firmware.
    if (n.logoAbove) {
        const int above = *n.logoAbove;
        logo.when([this, above] { return firmware() > above; });
    }
    // The alarm has no control of its own: a value read goes to showAlarm, where anything but 0 is
    // an alarm, and the empty source leaves nothing to write.
    Field& alarm = f.bind(
                        {}, form::device(n.alarm), Sign::Unsigned, [this](double v) { showAlarm(v != 0); },
                        [] { return std::optional<double>(); })
                       .live()
                       .readOnly();

    // The settings, then - on idle ticks - the clock's time, its date and the alarm.
    f.readOrder({&autoTime, &summer, &days, &buzzerStart, &buzzerEnd, &buzzerMode, &language.field(),
                 &longitude, &latitude, &logo.field(), &zone, clock.time, clock.date, &alarm});
}

// The base class has to run first, since the identity and the firmware tests below rely on the
// device it makes available.
void CVantorix4StartFormView::OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex,
                                              const QString& title)
{
    CStartFormView::OnInitialUpdate(document, pageKey, subIndex, title);
    {
        // Covers the filling of the lists, so that their changes do not pass for entries by the
        // user.
        form::CFormBinding::Updating quiet(form());
        if (CQorDevice* d = device())
            m_identity->fill(*d);
        m_autoTime->clear();
        m_autoTime->addItems({tr("keine"), QStringLiteral("DCF")});
        // The positions are the stored values: 0 none, 1 DCF, 2 NTP. NTP comes last, so leaving it
        // out moves no other entry. The limit itself is excluded: with 706, NTP appears from 707
        // on.
        if (firmware() > m_numbers.ntpAbove)
            m_autoTime->addItem(QStringLiteral("NTP"));
        fillLanguages();
    }
    // Neither clock picker holds the focus, or the clock would stop running.
    m_identity->serialEdit()->setFocus();
    m_updating = true; // until the first read ends
}

// Clearing the box loses its selection, so the position is kept and set again. On the first call
// it is -1, which leaves the box without a choice until a value is read.
void CVantorix4StartFormView::fillLanguages()
{
    const int current = m_language->currentIndex();
    m_language->clear();
    m_language->addItems({tr("Deutsch"), tr("Englisch")});
    // Unlike the limit for NTP, this one includes the firmware it names. The two languages are
    // added at the end, so German and English keep positions 0 and 1.
    if (firmware() >= m_numbers.allLanguagesFrom)
        m_language->addItems({tr("Französisch"), tr("Spanisch")});
    m_language->setCurrentIndex(current);
}

// A page that is already loaded is read again only on a full update; otherwise it reports success
// without asking the device. The languages are filled before the read, because a stored position
// of 2 or 3 can only be selected once its entry exists.
bool CVantorix4StartFormView::UpdateFromDevice(bool full)
{
    if (!full && m_loaded)
        return true;
    fillLanguages();
    return CStartFormView::UpdateFromDevice(full);
}

// Changes only what is visible and enabled, never a value, so it can be called again after any
// click.
void CVantorix4StartFormView::ShowValues()
{
    if (m_test != nullptr)
        m_test->setVisible(serviceMode());
    CQorDevice* d = device();
    // On a model that ties these controls to the link, a missing device or bus leaves them all as
    // they are. The test button is dealt with before this, as service mode does not depend on the
    // link.
    if (m_numbers.gatesBusControls && (d == nullptr || d->bus() == nullptr))
        return;
    for (QAbstractButton* b : m_buzzer->buttons())
        b->setEnabled(true);
    m_keySound->setEnabled(true);
    const bool atTimes = m_buzzer->checkedId() == 2;
    m_buzzerStart->setEnabled(atTimes);
    m_buzzerEnd->setEnabled(atTimes);
    // The same test as for the logo word in bindControls, so the controls are open just where the
    // word is used.
    const bool logo = !m_numbers.logoAbove || firmware() > *m_numbers.logoAbove;
    m_logoBrightness->setEnabled(logo);
    m_logoMode->setEnabled(logo);
    // Closed at and below the limit, where bindControls writes the fixed 0 whatever the box shows.
    m_autoTime->setEnabled(!m_numbers.autoTimeAbove || firmware() > *m_numbers.autoTimeAbove);
    m_summerDays->setEnabled(true);
}

void CVantorix4StartFormView::showAlarm(bool alarm)
{
    m_alarmIcon->setAlarm(alarm);
}

QPushButton* CVantorix4StartFormView::pcTimeButton() const
{
    return m_clock->pcTimeButton();
}

QLineEdit* CVantorix4StartFormView::latitudeEdit() const
{
    return m_latitude->edit();
}

QComboBox* CVantorix4StartFormView::northSouthBox() const
{
    return m_latitude->side();
}

QTimeEdit* CVantorix4StartFormView::timeEdit() const
{
    return m_clock->timeEdit();
}

QDateEdit* CVantorix4StartFormView::dateEdit() const
{
    return m_clock->dateEdit();
}

// Reads the state back from the icon and not from the device, so it tells what the last alarm
// reading left on screen.
bool CVantorix4StartFormView::alarmShown() const
{
    return m_alarmIcon->isRed();
}
