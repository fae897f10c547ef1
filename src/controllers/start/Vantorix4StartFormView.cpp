#include "controllers/start/Vantorix4StartFormView.h"

#include "model/DeviceCalendar.h"
#include "model/QorDevice.h"
#include "platform/Clock.h"
#include "platform/Prompt.h"
#include "shell/NerevoApp.h"
#include "shell/QorDeviceDoc.h"
#include "shell/Update.h"
#include "widgets/CEditEx.h"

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
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <cmath>

using namespace std::chrono_literals;

namespace {

constexpr auto kBlinkInterval = 800ms; // every fourth tick of 200 ms

// The warning triangle, dark or red.
QPixmap warningTriangle(bool red)
{
    QPixmap pixmap(28, 28);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.moveTo(14, 2);
    path.lineTo(26, 25);
    path.lineTo(2, 25);
    path.closeSubpath();
    p.fillPath(path, red ? QColor(220, 30, 30) : QColor(70, 70, 70));
    p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(14, 10, 14, 17);
    p.drawPoint(14, 21);
    return pixmap;
}

QLineEdit* readOnlyEdit()
{
    auto* e = new QLineEdit;
    e->setReadOnly(true);
    return e;
}

// A signed number of tenths shown as its size in one edit and its sign as
// the hemisphere in a list whose first entry is the positive one.
void showHemisphere(QLineEdit* edit, QComboBox* side, double tenths)
{
    edit->setText(QLocale().toString(std::fabs(tenths) / 10.0, 'f', 1));
    side->setCurrentIndex(tenths < 0 ? 1 : 0);
}

std::optional<double> takeHemisphere(QLineEdit* edit, QComboBox* side)
{
    bool ok = false;
    double degrees = QLocale().toDouble(edit->text().trimmed(), &ok);
    if (!ok)
        degrees = QLocale::c().toDouble(edit->text().trimmed(), &ok);
    if (!ok || !std::isfinite(degrees))
        return std::nullopt;
    const double tenths = static_cast<double>(model::nearest(std::fabs(degrees) * 10.0));
    return side->currentIndex() == 1 ? -tenths : tenths;
}

} // namespace

CVantorix4StartFormView::CVantorix4StartFormView(QWidget* parent)
    : CVantorix4StartFormView(kVantorix4StartNumbers, parent)
{}

CVantorix4StartFormView::CVantorix4StartFormView(const StartPageNumbers& numbers, QWidget* parent)
    : CQorDeviceFormView(parent), m_numbers(numbers)
{
    buildControls();
    bindControls();
}

void CVantorix4StartFormView::buildControls()
{
    auto* page = new QVBoxLayout(formWidget());

    auto* identity = new QGroupBox(tr("Gerät"));
    auto* identityForm = new QFormLayout(identity);
    m_serial = readOnlyEdit();
    m_model = readOnlyEdit();
    m_firmware = readOnlyEdit();
    m_firmwareDate = readOnlyEdit();
    m_firmwareStatus = readOnlyEdit();
    m_alarmIcon = new QLabel;
    m_alarmIcon->setPixmap(warningTriangle(false));
    m_alarmIcon->setToolTip(tr("Alarm"));
    auto* serialRow = new QHBoxLayout;
    serialRow->addWidget(m_serial, 1);
    serialRow->addWidget(m_alarmIcon);
    identityForm->addRow(tr("Seriennummer"), serialRow);
    identityForm->addRow(tr("Modell"), m_model);
    identityForm->addRow(tr("Firmwareversion"), m_firmware);
    identityForm->addRow(tr("Firmwaredatum"), m_firmwareDate);
    identityForm->addRow(QString(), m_firmwareStatus);
    page->addWidget(identity);

    auto* clock = new QGroupBox(tr("Datum und Uhrzeit"));
    auto* clockForm = new QFormLayout(clock);
    clockForm->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    m_time = new QTimeEdit;
    m_time->setDisplayFormat(QStringLiteral("HH:mm"));
    m_date = new QDateEdit;
    m_date->setCalendarPopup(true);
    m_date->setMinimumDate(QDate(2000, 1, 1));
    m_pcTime = new QPushButton(tr("PC- Zeit"));
    auto* clockRow = new QHBoxLayout;
    clockRow->addWidget(m_time);
    clockRow->addWidget(m_date);
    clockRow->addWidget(m_pcTime);
    clockRow->addStretch();
    clockForm->addRow(tr("Uhrzeit / Datum"), clockRow);
    m_autoTime = new QComboBox;
    clockForm->addRow(tr("Automatische Zeiteinstellung"), m_autoTime);
    m_timeZone = new QComboBox;
    for (int offset = -12; offset <= 14; ++offset)
        m_timeZone->addItem(QStringLiteral("UTC ") + (offset >= 0 ? QStringLiteral("+") : QString()) +
                            QString::number(offset));
    clockForm->addRow(tr("Zeitzone"), m_timeZone);
    m_summerTime = new QCheckBox(tr("Winter-/Sommerzeitwechsel durchführen"));
    clockForm->addRow(m_summerTime);
    m_summerDays = new QSpinBox;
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
    auto hemisphereRow = [](QLineEdit*& edit, QComboBox*& side, const QString& positive,
                            const QString& negative) {
        edit = new widgets::CEditEx;
        edit->setMaximumWidth(90);
        side = new QComboBox;
        side->addItems({positive, negative});
        auto* row = new QHBoxLayout;
        row->addWidget(edit);
        row->addWidget(new QLabel(QStringLiteral("°")));
        row->addWidget(side);
        row->addStretch();
        return row;
    };
    placeForm->addRow(tr("Breitengrad"), hemisphereRow(m_latitude, m_northSouth, tr("N"), tr("S")));
    placeForm->addRow(tr("Längengrad"), hemisphereRow(m_longitude, m_eastWest, tr("E"), tr("W")));
    page->addWidget(place);

    auto* buzzer = new QGroupBox(tr("Summer"));
    auto* buzzerLayout = new QVBoxLayout(buzzer);
    m_buzzer = new QButtonGroup(this);
    const QStringList modes{tr("Summer aus"), tr("Summer immer"), tr("Summer zu bestimmten Zeiten")};
    for (int i = 0; i < modes.size(); ++i) {
        auto* radio = new QRadioButton(modes.at(i));
        m_buzzer->addButton(radio, i);
        buzzerLayout->addWidget(radio);
    }
    auto* times = new QFormLayout;
    times->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    m_buzzerStart = new QTimeEdit;
    m_buzzerStart->setDisplayFormat(QStringLiteral("HH:mm"));
    m_buzzerEnd = new QTimeEdit;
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
    m_logoBrightness = new QSpinBox;
    m_logoBrightness->setRange(20, 100);
    m_logoBrightness->setSuffix(QStringLiteral(" %"));
    logoForm->addRow(tr("Helligkeit"), m_logoBrightness);
    m_logoMode = new QComboBox;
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
                                                      {m_longitude, "longitude"},
                                                      {m_eastWest, "eastWest"},
                                                      {m_logoBrightness, "logoBrightness"},
                                                      {m_logoMode, "logoMode"},
                                                      {m_summerDays, "summerDays"},
                                                      {m_alarmIcon, "alarmIcon"}};
    for (const auto& [widget, name] : names)
        widget->setObjectName(QLatin1String(name));

    connect(m_pcTime, &QPushButton::clicked, this, &CVantorix4StartFormView::takePcTime);
    connect(m_buzzer, &QButtonGroup::idClicked, this, [this] { ShowValues(); });
    connect(m_summerTime, &QCheckBox::clicked, this, [this] { ShowValues(); });
}

int CVantorix4StartFormView::firmware() const
{
    return device() != nullptr ? device()->firmware : 0;
}

void CVantorix4StartFormView::bindControls()
{
    using namespace form;
    const StartPageNumbers& n = m_numbers;
    CFormBinding& f = form();

    // Declared in write order; the read order follows below.
    Field& autoTime = f.bind(m_autoTime, form::device(n.autoTime));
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
    Field& zone = f.bind(m_timeZone, form::device(n.timeZone), codec::IndexFrom(-12));

    // The clock runs while the page is visible; the device keeps the day and
    // the minute for the pages that compare with them.
    const Codec day = codec::DeviceDay();
    m_dateField = &f.bind(
                        {m_date}, form::device(n.date), Sign::Unsigned,
                        [this, day](double v) {
                            m_date->setDate(day.show(v).toDate());
                            if (CQorDevice* d = this->device())
                                d->currentDeviceDay = static_cast<int>(v) & 0xFFFF;
                        },
                        [this, day] { return day.take(m_date->date()); })
                       .live();
    const Codec minute = codec::MinuteOfDay();
    m_timeField = &f.bind(
                        {m_time}, form::device(n.time), Sign::Unsigned,
                        [this, minute](double v) {
                            m_time->setTime(minute.show(v).toTime());
                            if (CQorDevice* d = this->device())
                                d->minuteOfDay = static_cast<std::uint16_t>(static_cast<int>(v) & 0xFFFF);
                        },
                        [this, minute] { return minute.take(m_time->time()); })
                       .live();

    Field& buzzerStart = f.bind(m_buzzerStart, form::device(n.buzzerStart), codec::MinuteOfDay());
    Field& buzzerEnd = f.bind(m_buzzerEnd, form::device(n.buzzerEnd), codec::MinuteOfDay());
    Field& buzzerMode = f.bind(m_buzzer, form::device(n.buzzerMode));
    Word& language =
        f.bindWord(form::device(n.language)).part(m_language, 0, 2).part(m_keySound, 2, 1, codec::Flag());
    Field& longitude = f.bind(
                            {m_longitude, m_eastWest}, form::device(n.longitude), Sign::Signed,
                            [this](double v) { showHemisphere(m_longitude, m_eastWest, v); },
                            [this] { return takeHemisphere(m_longitude, m_eastWest); })
                           .within(0, 180);
    Field& latitude = f.bind(
                           {m_latitude, m_northSouth}, form::device(n.latitude), Sign::Signed,
                           [this](double v) { showHemisphere(m_latitude, m_northSouth, v); },
                           [this] { return takeHemisphere(m_latitude, m_northSouth); })
                          .within(0, 90);
    Word& logo = f.bindWord(form::device(n.logo))
                     .part(m_logoBrightness, 0, 8, codec::PercentByte())
                     .part(m_logoMode, 8, 8)
                     .within(20, 100);
    if (n.logoAbove) {
        const int above = *n.logoAbove;
        logo.when([this, above] { return firmware() > above; });
    }
    Field& alarm = f.bind(
                        {}, form::device(n.alarm), Sign::Unsigned, [this](double v) { showAlarm(v != 0); },
                        [] { return std::optional<double>(); })
                       .live()
                       .readOnly();

    // The settings, then - on idle ticks - the clock's time, its date and the alarm.
    f.readOrder({&autoTime, &summer, &days, &buzzerStart, &buzzerEnd, &buzzerMode, &language.field(),
                 &longitude, &latitude, &logo.field(), &zone, m_timeField, m_dateField, &alarm});
}

void CVantorix4StartFormView::OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex,
                                              const QString& title)
{
    CQorDeviceFormView::OnInitialUpdate(document, pageKey, subIndex, title);
    {
        form::CFormBinding::Updating quiet(form());
        fillIdentity();
        m_autoTime->clear();
        m_autoTime->addItems({tr("keine"), QStringLiteral("DCF")});
        if (firmware() > m_numbers.ntpAbove)
            m_autoTime->addItem(QStringLiteral("NTP"));
        fillLanguages();
    }
    // Neither clock picker holds the focus, or the clock would stop running.
    m_serial->setFocus();
    m_updating = true; // until the first read ends
}

void CVantorix4StartFormView::fillIdentity()
{
    CQorDevice* d = device();
    if (d == nullptr)
        return;
    m_serial->setText(QString::number(d->serialNumber));
    m_model->setText(model::modelName(d->family(), d->typeCode));
    m_firmware->setText(QString::number(d->firmware / 100.0, 'f', 2));
    m_firmwareDate->setText(QLocale().toString(d->productionDate, QLocale::ShortFormat));
    m_firmwareStatus->setText(d->firmware >= d->shippedFirmware ? tr("Firmware ist aktuell")
                                                                : tr("Neue Firmware verfügbar!"));
}

void CVantorix4StartFormView::fillLanguages()
{
    const int current = m_language->currentIndex();
    m_language->clear();
    m_language->addItems({tr("Deutsch"), tr("Englisch")});
    if (firmware() >= m_numbers.allLanguagesFrom)
        m_language->addItems({tr("Französisch"), tr("Spanisch")});
    m_language->setCurrentIndex(current);
}

bool CVantorix4StartFormView::UpdateFromDevice(bool full)
{
    if (!full && m_loaded)
        return true;
    fillLanguages();
    return CQorDeviceFormView::UpdateFromDevice(full);
}

void CVantorix4StartFormView::ShowValues()
{
    if (m_test != nullptr)
        m_test->setVisible(serviceMode());
    CQorDevice* d = device();
    if (m_numbers.gatesBusControls && (d == nullptr || d->bus() == nullptr))
        return;
    for (QAbstractButton* b : m_buzzer->buttons())
        b->setEnabled(true);
    m_keySound->setEnabled(true);
    const bool atTimes = m_buzzer->checkedId() == 2;
    m_buzzerStart->setEnabled(atTimes);
    m_buzzerEnd->setEnabled(atTimes);
    const bool logo = !m_numbers.logoAbove || firmware() > *m_numbers.logoAbove;
    m_logoBrightness->setEnabled(logo);
    m_logoMode->setEnabled(logo);
    m_autoTime->setEnabled(!m_numbers.autoTimeAbove || firmware() > *m_numbers.autoTimeAbove);
    m_summerDays->setEnabled(true);
}

void CVantorix4StartFormView::takePcTime()
{
    const QDateTime now = platform::clock().localNow();
    {
        CUpdate guard(m_updating);
        form::CFormBinding::Updating quiet(form());
        m_time->setTime(QTime(now.time().hour(), now.time().minute()));
        m_date->setDate(now.date());
    }
    // Both wait to be written, so the running clock leaves them alone.
    form().touch(*m_dateField);
    form().touch(*m_timeField);
}

void CVantorix4StartFormView::showAlarm(bool alarm)
{
    if (!alarm) {
        if (m_alarmRed)
            m_alarmIcon->setPixmap(warningTriangle(false));
        m_alarmRed = false;
        m_blink = 0;
        return;
    }
    // The triangle switches between dark and red every 800 ms.
    static_assert(kBlinkInterval.count() == 800);
    const auto now = platform::clock().now();
    const auto step =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()) / kBlinkInterval;
    const bool red = (step % 2) == 1;
    if (red != m_alarmRed) {
        m_alarmRed = red;
        m_alarmIcon->setPixmap(warningTriangle(red));
    }
}

CQorDeviceDoc* CVantorix4StartFormView::GetConnectedDoc()
{
    if (!isVisibleTab()) {
        m_refocus = true;
        return CQorDeviceFormView::GetConnectedDoc();
    }
    if (m_refocus) {
        m_serial->setFocus();
        m_refocus = false;
    }
    CQorDevice* d = device();
    if (d != nullptr && d->bus() != nullptr && !m_askingAboutLink && m_loaded) {
        const form::Field* failed = nullptr;
        // The clock reads quietly: the user decides whether its failure drops the link.
        if (RefreshLiveValues(&failed) != devlink::BusCode::Ok &&
            (failed == m_timeField || failed == m_dateField) && !LinkFailed()) {
            m_askingAboutLink = true;
            QPointer<CVantorix4StartFormView> self(this);
            AskToDropLink();
            if (!self)
                return nullptr;
            m_askingAboutLink = false;
        }
    }
    return CQorDeviceFormView::GetConnectedDoc();
}
