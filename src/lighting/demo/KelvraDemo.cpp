/*
 * Builds a dialog of five groups and turns their boxes into messages for the demonstration link.
 * The cloud, the flash and the setup buttons send at once, while the storm and the two "Auto"
 * boxes only write the shared settings behind devlink::Demo(). A timer owned by the dialog keeps
 * calling devlink::RunDemoStep(), so the link has to be open before the dialog is built, which
 * OnKelvraDemo() sees to. Handlers that take numbers first refuse boxes whose text is no number,
 * and those that limit a value write it back to its box, so that the user sees the number in use.
 */
#include "lighting/demo/KelvraDemo.h"
#include "widgets/ClampingDoubleSpinBox.h"
#include "widgets/ClampingSpinBox.h"

#include "link/DemoLink.h"
#include "platform/Clock.h"
#include "platform/Prompt.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <initializer_list>

using namespace std::chrono_literals;

namespace {

// kSet and kQuery are the kinds that go into the second header byte, the four others the codes for
// the third. sendRecord() also puts kSet into the first byte of every record, so a temperature
// query starts 2, 0, 0x17, 0.
constexpr std::uint8_t kSet = 2;
constexpr std::uint8_t kQuery = 0;
constexpr std::uint8_t kAddress = 0x03;
constexpr std::uint8_t kClock = 0x07;
constexpr std::uint8_t kRadio = 0x20;
constexpr std::uint8_t kTemperature = 0x17;

// A short command as a packet record, converted and sent.
void sendRecord(std::uint16_t target, std::uint8_t kind, std::uint8_t code, std::initializer_list<int> data)
{
    devlink::PacketRecord record;
    record.target = target;
    record.header = {kSet, kind, code, 0};
    record.length = static_cast<std::uint8_t>(data.size());
    int i = 0;
    // A value is cut to its low byte: 300 would go out as 44.
    for (int d : data) {
        if (i < static_cast<int>(record.data.size()))
            record.data[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(d);
        ++i;
    }
    // Only the converted form is sent. When the conversion fails, the command is dropped and the
    // caller is not told.
    devlink::PacketRecord longForm;
    if (!devlink::ConvertPacketRecord(record, longForm))
        return;
    devlink::SendLinkPacket(longForm.target, devlink::RecordPayload(longForm));
}

// Adding the control to the row makes the new box its parent. The stretch takes up the spare
// width, so control and unit stay together at the left. An empty unit gets no label.
QWidget* withUnit(QWidget* control, const QString& unit)
{
    auto* box = new QWidget;
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(control);
    if (!unit.isEmpty())
        row->addWidget(new QLabel(unit));
    row->addStretch();
    return box;
}

// In a dialog, push buttons are auto-default unless told otherwise, and Enter in a number box
// could then press one of them and send a command.
QPushButton* button(const QString& text, const char* name)
{
    auto* b = new QPushButton(text);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    return b;
}

// True when one of the boxes shows text that is no number: the user is told
// with the usual message, and the button sends nothing rather than an earlier number.
bool refusesText(std::initializer_list<QSpinBox*> boxes)
{
    // The search stops at the first box that refuses, so the later boxes are not asked and the
    // user gets one message at a time.
    return std::any_of(boxes.begin(), boxes.end(), [](QSpinBox* box) { return refuseSpinBoxText(*box); });
}

} // namespace

// The range has to be set before the value: a spin box starts with a maximum of 99 and would cut
// the brightness of 100 to that. The default maximum of 999 is wider than what most commands
// accept, so the handlers limit the number when it is used. The box has no parent until a layout
// takes it.
QSpinBox* CKelvraDemo::number(const char* name, int value, int maximum)
{
    auto* box = new CClampingSpinBox;
    box->setObjectName(QLatin1String(name));
    box->setRange(0, maximum);
    box->setValue(value);
    return box;
}

// The groups stand in a grid of two columns, with the setup group across both. Buttons used only
// for their click stay local variables, and the controls that handlers read later are kept as
// members.
CKelvraDemo::CKelvraDemo(QWidget* owner) : QDialog(owner)
{
    setWindowTitle(tr("Kelvra Demo"));
    auto* grid = new QGridLayout(this);

    auto* cloud = new QGroupBox(tr("Wolke"));
    auto* cloudForm = new QFormLayout(cloud);
    m_cloudDuration = number("cloudDuration", 10);
    m_cloudDarkening = number("cloudDarkening", 70);
    m_autoClouds = new QCheckBox(tr("Auto"));
    m_autoClouds->setObjectName(QStringLiteral("autoClouds"));
    cloudForm->addRow(tr("Dauer"), withUnit(m_cloudDuration, tr("s")));
    cloudForm->addRow(tr("Verdunklung"), withUnit(m_cloudDarkening, QStringLiteral("%")));
    auto* cloudStart = button(tr("Start"), "cloudStart");
    auto* cloudRow = new QHBoxLayout;
    cloudRow->addWidget(cloudStart);
    cloudRow->addWidget(m_autoClouds);
    cloudForm->addRow(cloudRow);
    grid->addWidget(cloud, 0, 0);

    auto* flash = new QGroupBox(tr("Einzelblitz"));
    auto* flashForm = new QFormLayout(flash);
    m_flashCount = number("flashCount", 3);
    m_flashBrightness = number("flashBrightness", 100);
    flashForm->addRow(tr("Anzahl"), withUnit(m_flashCount, {}));
    flashForm->addRow(tr("Helligkeit"), withUnit(m_flashBrightness, QStringLiteral("%")));
    auto* flashStart = button(tr("Start"), "flashStart");
    flashForm->addRow(flashStart);
    grid->addWidget(flash, 0, 1);

    auto* colour = new QGroupBox(tr("Farbwechsel"));
    auto* colourForm = new QFormLayout(colour);
    m_colourDuration = number("colourDuration", 5);
    m_colourChange = new QCheckBox(tr("Auto"));
    m_colourChange->setObjectName(QStringLiteral("colourChange"));
    colourForm->addRow(tr("Dauer"), withUnit(m_colourDuration, tr("s")));
    colourForm->addRow(m_colourChange);
    grid->addWidget(colour, 1, 0);

    auto* storm = new QGroupBox(tr("Gewitter"));
    auto* stormForm = new QFormLayout(storm);
    m_stormDuration = number("stormDuration", 60);
    m_stormDarkening = number("stormDarkening", 80);
    m_stormFlashBrightness = number("stormFlashBrightness", 100);
    m_sound = new QCheckBox(tr("Sound"));
    m_sound->setObjectName(QStringLiteral("sound"));
    stormForm->addRow(tr("Dauer"), withUnit(m_stormDuration, tr("s")));
    stormForm->addRow(tr("Verdunklung"), withUnit(m_stormDarkening, QStringLiteral("%")));
    stormForm->addRow(tr("Blitzhelligkeit"), withUnit(m_stormFlashBrightness, QStringLiteral("%")));
    auto* stormStart = button(tr("Start"), "stormStart");
    auto* stormRow = new QHBoxLayout;
    stormRow->addWidget(stormStart);
    stormRow->addWidget(m_sound);
    stormForm->addRow(stormRow);
    grid->addWidget(storm, 1, 1);

    auto* setup = new QGroupBox(tr("Betriebsdaten und Einstellungen"));
    auto* setupForm = new QFormLayout(setup);
    m_lights = number("lights", 4);
    // The maximum is that of a 16-bit target, so saveAddress() loses nothing when it narrows the
    // value.
    m_firstAddress = number("firstAddress", 1, 0xFFFF);
    m_newAddress = number("newAddress", 1, 255);
    m_radioChannel = number("radioChannel", 15);
    m_temperature = new CClampingDoubleSpinBox;
    m_temperature->setObjectName(QStringLiteral("temperature"));
    m_temperature->setReadOnly(true);
    m_temperature->setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_temperature->setDecimals(1);
    m_temperature->setValue(30.0);
    setupForm->addRow(tr("Anzahl Leuchten"), withUnit(m_lights, {}));
    setupForm->addRow(tr("Erste Adresse"), withUnit(m_firstAddress, {}));
    auto* addressSave = button(tr("Speichern"), "addressSave");
    auto* addressRow = new QHBoxLayout;
    addressRow->addWidget(m_newAddress);
    addressRow->addWidget(addressSave);
    addressRow->addStretch();
    setupForm->addRow(tr("Neue Adresse"), addressRow);
    auto* radioSave = button(tr("Speichern"), "radioSave");
    auto* radioRow = new QHBoxLayout;
    radioRow->addWidget(m_radioChannel);
    radioRow->addWidget(new QLabel(tr("Empf. 15, 21, 26")));
    radioRow->addWidget(radioSave);
    radioRow->addStretch();
    setupForm->addRow(tr("Neuer Funkkan."), radioRow);
    auto* query = button(tr("Abfrage"), "temperatureQuery");
    auto* temperatureRow = new QHBoxLayout;
    temperatureRow->addWidget(m_temperature);
    temperatureRow->addWidget(new QLabel(QStringLiteral("°C")));
    temperatureRow->addWidget(query);
    temperatureRow->addStretch();
    setupForm->addRow(tr("Kühlkörpertemperatur"), temperatureRow);
    auto* clock = button(tr("Uhr stellen"), "setClock");
    setupForm->addRow(clock);
    grid->addWidget(setup, 2, 0, 1, 2);

    connect(cloudStart, &QPushButton::clicked, this, &CKelvraDemo::startCloud);
    connect(flashStart, &QPushButton::clicked, this, &CKelvraDemo::startFlash);
    connect(stormStart, &QPushButton::clicked, this, &CKelvraDemo::startStorm);
    // The two check boxes are connected by clicked, not toggled, because their handlers call
    // setChecked() to undo a refused click. With toggled, that call would run the handler again.
    connect(m_autoClouds, &QCheckBox::clicked, this, &CKelvraDemo::toggleAutoClouds);
    connect(m_colourChange, &QCheckBox::clicked, this, &CKelvraDemo::toggleColourChange);
    connect(query, &QPushButton::clicked, this, &CKelvraDemo::askTemperature);
    connect(addressSave, &QPushButton::clicked, this, &CKelvraDemo::saveAddress);
    connect(clock, &QPushButton::clicked, this, &CKelvraDemo::setClock);
    connect(radioSave, &QPushButton::clicked, this, &CKelvraDemo::saveRadioChannel);

    // The effects run every 100 ms for as long as the dialog exists, shown or not.
    m_timer = new QTimer(this);
    m_timer->setInterval(100ms);
    connect(m_timer, &QTimer::timeout, this, [] { devlink::RunDemoStep(); });
    m_timer->start();
}

// The dialog is looked up among the owner's direct children, so a second call finds the hidden one
// and shows it again without opening the link anew. The link is opened only before the first
// dialog is built, and a failure there leaves nothing behind. The owner deletes the dialog as its
// parent.
CKelvraDemo* CKelvraDemo::OnKelvraDemo(QWidget* owner)
{
    if (owner == nullptr)
        return nullptr;
    auto* existing = owner->findChild<CKelvraDemo*>(QString(), Qt::FindDirectChildrenOnly);
    if (existing == nullptr) {
        if (!devlink::OpenDemoLink())
            return nullptr;
        existing = new CKelvraDemo(owner);
    }
    existing->show();
    existing->raise();
    return existing;
}

// The text check comes before the first value(), which would otherwise give an earlier number.
// Duration and darkening are then both held to 1 to 100, so a typed 0 is sent as 1 and 250 as 100.
void CKelvraDemo::startCloud()
{
    if (refusesText({m_cloudDuration, m_cloudDarkening}))
        return;
    m_cloudDuration->setValue(std::clamp(m_cloudDuration->value(), 1, 100));
    m_cloudDarkening->setValue(std::clamp(m_cloudDarkening->value(), 1, 100));
    devlink::SendDemoTime(m_cloudDuration->value(), m_cloudDarkening->value());
}

// Goes to all lights, whatever the address box says. The count has a tighter limit than the
// brightness: 25 flashes become 10.
void CKelvraDemo::startFlash()
{
    if (refusesText({m_flashBrightness, m_flashCount}))
        return;
    m_flashBrightness->setValue(std::clamp(m_flashBrightness->value(), 1, 100));
    m_flashCount->setValue(std::clamp(m_flashCount->value(), 1, 10));
    devlink::SendDemoCommand(devlink::kAllLights, m_flashBrightness->value(), m_flashCount->value());
}

// Sends nothing itself: the storm is described in the shared settings, with its time set back to
// 0. A second click therefore starts the time again with the new numbers. The duration may reach
// 300 seconds here, against 100 for a cloud.
void CKelvraDemo::startStorm()
{
    if (refusesText({m_stormDarkening, m_stormDuration, m_stormFlashBrightness, m_lights, m_firstAddress}))
        return;
    m_stormDarkening->setValue(std::clamp(m_stormDarkening->value(), 1, 100));
    m_stormDuration->setValue(std::clamp(m_stormDuration->value(), 1, 300));
    m_stormFlashBrightness->setValue(std::clamp(m_stormFlashBrightness->value(), 1, 100));
    m_lights->setValue(std::clamp(m_lights->value(), 1, 10));
    // This is a reference to the one shared set of settings. The light count is also written by
    // toggleAutoClouds(), and the first address by both toggles, so the last action decides them
    // for all the effects.
    devlink::DemoSettings& s = devlink::Demo();
    s.stormTime = 0;
    s.sound = m_sound->isChecked();
    s.lights = m_lights->value();
    s.firstAddress = m_firstAddress->value();
    s.stormDuration = m_stormDuration->value();
    s.flashBrightness = m_stormFlashBrightness->value();
    s.stormDarkening = m_stormDarkening->value();
}

void CKelvraDemo::toggleAutoClouds()
{
    // A click has already changed the box when this runs. Flipping it back keeps it equal to the
    // stored setting, which a refusal leaves untouched. This holds for switching off as well.
    if (refusesText({m_lights, m_firstAddress, m_cloudDuration, m_cloudDarkening})) {
        m_autoClouds->setChecked(!m_autoClouds->isChecked());
        return;
    }
    // Held as "Start" holds them: a count of no lights would space the clouds by nothing.
    m_lights->setValue(std::clamp(m_lights->value(), 1, 10));
    m_cloudDuration->setValue(std::clamp(m_cloudDuration->value(), 1, 100));
    m_cloudDarkening->setValue(std::clamp(m_cloudDarkening->value(), 1, 100));
    devlink::DemoSettings& s = devlink::Demo();
    s.lights = m_lights->value();
    s.firstAddress = m_firstAddress->value();
    s.autoClouds = m_autoClouds->isChecked();
    s.cloudMaxDuration = m_cloudDuration->value();
    s.cloudMaxDarkening = m_cloudDarkening->value();
}

void CKelvraDemo::toggleColourChange()
{
    if (refusesText({m_colourDuration, m_firstAddress})) {
        m_colourChange->setChecked(!m_colourChange->isChecked());
        return;
    }
    // A fade over no time would divide by it.
    m_colourDuration->setValue(std::max(m_colourDuration->value(), 1));
    // The period has no upper limit of its own beyond the box's 999. The number of lights is not
    // taken over here, so the colour change leaves the last stored count as it is.
    devlink::DemoSettings& s = devlink::Demo();
    s.colourChange = m_colourChange->isChecked();
    s.firstAddress = m_firstAddress->value();
    s.colourPeriod = m_colourDuration->value();
}

// The record carries no data bytes, only the header with the query kind.
void CKelvraDemo::askTemperature()
{
    sendRecord(devlink::kAllLights, kQuery, kTemperature, {});
}

// Goes to the one light at the address in m_firstAddress, not to all. Only Yes goes on; No and
// Cancel both send nothing. With first address 1 and new address 7, the target is 1 and the single
// data byte is 7.
void CKelvraDemo::saveAddress()
{
    if (refusesText({m_firstAddress, m_newAddress}))
        return;
    if (platform::ask(0, tr("Jetzt Adresse ändern?"), platform::Buttons::YesNoCancel,
                      platform::Icon::Question, platform::Answer::No) != platform::Answer::Yes)
        return;
    sendRecord(static_cast<std::uint16_t>(m_firstAddress->value()), kSet, kAddress,
               {m_newAddress->value() & 0xFF});
}

void CKelvraDemo::setClock()
{
    // Date and time come from one reading of the clock, so midnight cannot fall between them. The
    // year is sent as an offset from 2000 to fit a byte: 2031 becomes 31.
    const QDateTime now = platform::clock().localNow();
    const QDate d = now.date();
    const QTime t = now.time();
    sendRecord(devlink::kAllLights, kSet, kClock,
               {d.day(), d.month(), d.year() - 2000, t.hour(), t.minute(), t.second()});
}

void CKelvraDemo::saveRadioChannel()
{
    if (refusesText({m_radioChannel}))
        return;
    if (platform::ask(0, tr("Jetzt Funkkanal ändern?"), platform::Buttons::YesNoCancel,
                      platform::Icon::Question, platform::Answer::No) != platform::Answer::Yes)
        return;
    // Channels 11 to 26 are sent as 0 to 15, so the limit has to be applied before 11 is taken
    // off: 15 goes out as 4, and a typed 5 is raised to 11 and goes out as 0.
    m_radioChannel->setValue(std::clamp(m_radioChannel->value(), 11, 26));
    sendRecord(devlink::kAllLights, kSet, kRadio, {m_radioChannel->value() - 11});
}
