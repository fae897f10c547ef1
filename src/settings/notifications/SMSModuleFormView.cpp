/*
 * Shows and edits the settings, messages and status of an SMS module that is reached through a
 * controller. The form binding runs the declared read and write steps through a port that turns
 * the module's own numbers into routed ones. Reads land in m_read first, and UpdateFromDevice
 * takes them over only after the whole read has succeeded. Messages are edited in m_entries and
 * compared with m_entriesRead, which decides whether a save writes them. A save turns the module's
 * sending off near its start and writes the user's choice as its last step; restoreSending steps
 * in when it breaks off between. Separately, GetConnectedDoc drives RefreshStatus, which reads one
 * status value per call.
 */
#include "settings/notifications/SMSModuleFormView.h"
#include "widgets/ClampingSpinBox.h"
#include "widgets/SectionTimeEdit.h"

#include "link/util/MyString.h"
#include "model/QorDevice.h"
#include "platform/Prompt.h"
#include "platform/Wait.h"
#include "settings/notifications/EditSMS.h"
#include "settings/notifications/EmailEntryList.h"
#include "settings/notifications/EnterPUK.h"
#include "settings/notifications/SMSDiagnosis.h"
#include "widgets/CGridListCtrlEx.h"
#include "widgets/form/ControlAdapter.h"
#include "widgets/NumberText.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

using devlink::BusCode;
using model::Parameter;
using namespace std::chrono_literals;

// The module's own numbers; the port adds the bases of its route.
namespace number {
constexpr int firmware = 0;
constexpr int serial = 6;
constexpr int pin = 8;
constexpr int puk = 9;
constexpr int connection = 10;
constexpr int controllerTime = 11;
constexpr int sending = 86;
constexpr int maxPerDay = 89;
constexpr int serviceCentre = 90; // text
constexpr int phone = 100;        // text, + 30 i
constexpr int text = 110;         // text, + 30 i
constexpr int condition = 120;    // + 30 i: condition + 256 x mode
constexpr int minutes = 121;
constexpr int address = 122;
constexpr int statusReport = 123;
constexpr int responseTime = 124;
constexpr int password = 128; // text, + 30 i
// Distance between the blocks of two messages: for i = 2 the phone is at 100 + 60 = 160 and the
// password at 128 + 60 = 188. The offsets of one block must stay within 30, or neighbouring
// messages would overlap.
constexpr int entryStep = 30;
constexpr int inputs = 2050;
constexpr int powerFailure = 2051;
constexpr int test = 2057;
constexpr int battery = 2058;
constexpr int status = 2059;
constexpr int clock = 2060;
constexpr int sentToday = 2061;
constexpr int qsbPossible = 2100;
} // namespace number

// A module on the serial bus answers at this address.
constexpr int kModuleAddress = 34;
// Accessory types: the SMS module and its third generation.
constexpr int kSmsModuleType = 4;
constexpr int kSmsModule3Type = 16;
// Value of the PIN parameter that means "no PIN". It lies one above the largest PIN, 9999, so a
// typed number must stay below it.
constexpr int kNoPin = 10000;
constexpr int kPukRequired = 6;
// Ends of the battery bar. Readings beyond them are clamped: 300 shows as 330, an empty bar.
constexpr int kBatteryLow = 330;
constexpr int kBatteryHigh = 420;
constexpr int kMaxPerDay = 2000;
// Module firmware in hundredths.
constexpr int kConnectionSince = 300;
// 2.01; with older firmware the daily limit starts at 10 instead of 1.
constexpr int kOneMessageSince = 201;
// Length of the status round. RefreshStatus's kItems and statusWidgets use the same indices 0 to
// 5, so a new item has to be added in all three places.
constexpr int kStatusItems = 6;
// The module reacts after the user's confirmation; a selected accessory after a pause.
constexpr auto kCommandPause = 500ms;
constexpr auto kSelectionPause = 10ms;

// True for 11, 12 and 15 to 19, but not for 13 and 14. This only makes the RS232 choice possible;
// OnInitialUpdate can still take it away when it sees which accessories are present.
bool rs232Type(int typeCode)
{
    return typeCode == 11 || typeCode == 12 || (typeCode >= 15 && typeCode <= 19);
}

// Turns minutes since midnight into a time, dropping any fraction: 450 gives 07:30. A negative
// number, or one from 1440 up (1440 / 60 = 24), gives 00:00 instead of an invalid time.
QTime timeOf(double minutes)
{
    const int m = static_cast<int>(minutes);
    if (m < 0 || m / 60 > 23)
        return QTime(0, 0);
    return QTime(m / 60, m % 60);
}

// The reverse of timeOf: 07:30 gives 450. Seconds are dropped and an invalid time counts as
// midnight.
int minuteOfDay(const QTime& t)
{
    return t.isValid() ? t.hour() * 60 + t.minute() : 0;
}

// For commands that go past the binding. They call it for a refusal only, because a failed link
// has already been reported by the device.
void tellRefused(BusCode code)
{
    form::CFormBinding::tellFailure(form::Field{}, code);
}

} // namespace

// The module's parameters as the page's binding sees them: its own numbers,
// reached under the route's bases and at its bus address.
class CSMSModuleFormView::ModulePort final : public form::IParameterPort
{
public:
    explicit ModulePort(CSMSModuleFormView& page) : m_page(page) {}

    // Numbers and texts have separate bases in the route, so a text parameter has to go through
    // text(); with this base it would address a different parameter.
    [[nodiscard]] Parameter value(int n) const
    {
        return Parameter::device(static_cast<std::uint16_t>(m_page.m_route.numberOffset + n));
    }
    [[nodiscard]] Parameter text(int n) const
    {
        return Parameter::device(static_cast<std::uint16_t>(m_page.m_route.textOffset + n));
    }
    // Only restoreSending asks for silent access, since it shows a message of its own when its
    // write fails.
    [[nodiscard]] model::Access access(bool silent = false) const
    {
        return model::Access{.silent = silent, .address = m_page.m_route.busAddress};
    }

    // The route's base is added here, once. Callers therefore pass the module's own number, as in
    // form::device(number::pin); a parameter that has already been through value() would be
    // shifted twice. Without a device the answer is NoLink, as in the other three transfers.
    [[nodiscard]] model::Read<double> read(Parameter p, form::Sign sign) override
    {
        CQorDevice* d = m_page.device();
        if (d == nullptr)
            return model::Read<double>::failure(BusCode::NoLink);
        return sign == form::Sign::Signed ? d->readSigned(value(p.number), access())
                                          : d->readValue(value(p.number), access());
    }
    [[nodiscard]] BusCode write(Parameter p, double v) override
    {
        CQorDevice* d = m_page.device();
        return d == nullptr ? BusCode::NoLink : d->write(value(p.number), v, access());
    }
    [[nodiscard]] model::Read<QString> readText(Parameter p) override
    {
        CQorDevice* d = m_page.device();
        if (d == nullptr)
            return model::Read<QString>::failure(BusCode::NoLink);
        return d->readText(text(p.number), access());
    }
    [[nodiscard]] BusCode writeText(Parameter p, const QString& t) override
    {
        CQorDevice* d = m_page.device();
        return d == nullptr ? BusCode::NoLink : d->writeText(text(p.number), t, access());
    }
    // Follows the same split as selectModule: a broken link has been reported by the device, a
    // refusal has not. NotAvailable and TooLong are treated like a refusal.
    [[nodiscard]] bool reportsFailure(BusCode code) const override
    {
        return code != BusCode::Refused && code != BusCode::NotAvailable && code != BusCode::TooLong;
    }

private:
    CSMSModuleFormView& m_page;
};

// The port only keeps a reference to the page, so it can be made this early. buildControls must
// run before bindControls: the binding needs the widgets, and Qt calls slots in the order of
// connection, so the page's own handling of a text comes before the binding's check.
CSMSModuleFormView::CSMSModuleFormView(QWidget* parent)
    : CQorDeviceFormView(parent), m_port(std::make_unique<ModulePort>(*this))
{
    buildControls();
    bindControls();
}

CSMSModuleFormView::~CSMSModuleFormView()
{
    // The binding outlives this destructor's members; it must not reach the port.
    form().setPort(nullptr);
}

// An unknown code gives an empty text, which RefreshStatus takes as a sign to leave the last known
// status on display.
QString CSMSModuleFormView::StatusText(int code)
{
    switch (code) {
    case 0:
        return tr("Konfiguriere GSM");
    case 1:
        return tr("Prüfe SIM und PIN");
    case 2:
        return tr("Bereit");
    case 3:
        return tr("Warten auf PIN");
    case 4:
        return tr("Keine SIM-Karte");
    case 5:
        return tr("Hardware-Fehler!");
    case 6:
        return tr("PUK erforderlich!");
    case 7:
        return tr("Prüfe Servicecenter-Nummer");
    case 8:
        return tr("Warte auf SMS Servicecenter-Nummer");
    default:
        return {};
    }
}

void CSMSModuleFormView::buildControls()
{
    auto readOnly = [](const char* name) {
        auto* e = new QLineEdit;
        e->setObjectName(QString::fromLatin1(name));
        e->setReadOnly(true);
        e->setMaximumWidth(200);
        return e;
    };
    auto* page = new QVBoxLayout(formWidget());
    m_list = new CEmailEntryList({tr("Telefonnummer"), tr("Nachricht"), tr("Bedingung")});
    m_list->testButton()->setText(tr("&Testen..."));
    for (const auto& [column, width] : {std::pair{0, 130}, {1, 150}, {2, 230}})
        m_list->grid()->setColumnWidth(column, widgets::ColumnWidth::pixels(width));
    page->addWidget(m_list);

    auto* row = new QHBoxLayout;
    auto* state = new QGroupBox(tr("Status"));
    auto* stateForm = new QFormLayout(state);
    m_serial = readOnly("serial");
    stateForm->addRow(tr("Seriennummer"), m_serial);
    m_firmwareEdit = readOnly("firmware");
    stateForm->addRow(tr("Firmware"), m_firmwareEdit);
    m_battery = new QProgressBar;
    m_battery->setObjectName(QStringLiteral("battery"));
    m_battery->setRange(kBatteryLow, kBatteryHigh);
    m_battery->setValue(kBatteryLow);
    m_battery->setTextVisible(false);
    m_battery->setMaximumWidth(200);
    stateForm->addRow(tr("Akku"), m_battery);
    m_status = readOnly("status");
    stateForm->addRow(tr("Status"), m_status);
    auto* inputs = new QGridLayout;
    for (std::size_t i = 0; i < m_inputs.size(); ++i) {
        m_inputs[i] = new QCheckBox(tr("Eingang %1").arg(i + 1));
        m_inputs[i]->setEnabled(false);
        // Two inputs to a row: input 4 has i = 3 and lands in row 1, column 1.
        inputs->addWidget(m_inputs[i], static_cast<int>(i) / 2, static_cast<int>(i) % 2);
    }
    stateForm->addRow(tr("Digitale Eingänge"), inputs);
    m_powerFailure = new QCheckBox(tr("Stromausfall"));
    m_powerFailure->setEnabled(false);
    stateForm->addRow(QString(), m_powerFailure);
    m_clock = new widgets::SectionTimeEdit;
    m_clock->setObjectName(QStringLiteral("clock"));
    m_clock->setDisplayFormat(QStringLiteral("HH:mm"));
    m_clock->setMaximumWidth(120);
    stateForm->addRow(tr("Interne Uhr"), m_clock);
    m_sentToday = readOnly("sentToday");
    stateForm->addRow(tr("Heute gesendet"), m_sentToday);
    // The status is read one value a tick, after the settings.
    for (int item = 0; item < kStatusItems; ++item) {
        // Goes through statusWidgets, the mapping RefreshStatus uses to clear the mark, so no
        // widget can be marked here and forgotten there.
        for (QWidget* w : statusWidgets(item))
            form::showUnread(w, true);
    }
    row->addWidget(state);

    auto* right = new QVBoxLayout;
    auto* settings = new QGroupBox(tr("Einstellungen"));
    auto* settingsForm = new QFormLayout(settings);
    m_serviceCentre = new QLineEdit;
    m_serviceCentre->setObjectName(QStringLiteral("serviceCentre"));
    m_serviceCentre->setMaximumWidth(220);
    settingsForm->addRow(tr("SMS-Servicecenter"), m_serviceCentre);
    auto* pinRow = new QHBoxLayout;
    m_pinBox = new QCheckBox(tr("SIM-PIN"));
    m_pinBox->setObjectName(QStringLiteral("pinBox"));
    m_pin = new QLineEdit;
    m_pin->setObjectName(QStringLiteral("pin"));
    // Every keystroke is taken; what is no PIN the module can hold is refused
    // when the field is left.
    m_pin->setEchoMode(QLineEdit::Password);
    m_pin->setMaximumWidth(100);
    pinRow->addWidget(m_pinBox);
    pinRow->addWidget(m_pin);
    pinRow->addStretch();
    settingsForm->addRow(pinRow);
    m_maxPerDay = new CClampingSpinBox;
    m_maxPerDay->setObjectName(QStringLiteral("maxPerDay"));
    m_maxPerDay->setRange(1, kMaxPerDay);
    m_maxPerDay->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    m_maxPerDay->setMaximumWidth(100);
    settingsForm->addRow(tr("Max. SMS pro Tag"), m_maxPerDay);
    m_sending = new QCheckBox(tr("SMS-Versand ist aktiviert"));
    m_sending->setObjectName(QStringLiteral("sending"));
    settingsForm->addRow(m_sending);
    auto* commands = new QHBoxLayout;
    m_puk = new QPushButton(tr("&PUK..."));
    // Offered while the module asks for the PUK (its status).
    m_puk->setEnabled(false);
    m_diagnosis = new QPushButton(tr("Diagnose..."));
    // ShowValues reveals the button once service mode is on, and nothing on this page hides it
    // again.
    m_diagnosis->setVisible(false);
    commands->addWidget(m_puk);
    commands->addWidget(m_diagnosis);
    commands->addStretch();
    settingsForm->addRow(commands);
    right->addWidget(settings);

    auto* link = new QGroupBox(tr("Verbindung Vantorix <-> SMS-Modul"));
    auto* linkLayout = new QVBoxLayout(link);
    m_connection = new QButtonGroup(this);
    m_viaRs232 = new QRadioButton(tr("über RS232"));
    m_viaQsb = new QRadioButton(tr("über QSB"));
    // The ids agree with connectionChoice and with the module's connection parameter: 0 for RS232,
    // 1 for QSB.
    m_connection->addButton(m_viaRs232, 0);
    m_connection->addButton(m_viaQsb, 1);
    m_viaRs232->setChecked(true);
    linkLayout->addWidget(m_viaRs232);
    linkLayout->addWidget(m_viaQsb);
    m_controllerTime = new QCheckBox(tr("Vantorix-Zeit für SMS-Modul verwenden"));
    m_controllerTime->setObjectName(QStringLiteral("controllerTime"));
    linkLayout->addWidget(m_controllerTime);
    right->addWidget(link);
    right->addStretch();
    row->addLayout(right);
    row->addStretch();
    page->addLayout(row);
    page->addStretch();

    connect(m_list, &CEmailEntryList::selectionChanged, this, &CSMSModuleFormView::ShowValues);
    // Row -1 stands for a new message.
    connect(m_list, &CEmailEntryList::newClicked, this, [this] { editEntry(-1, false); });
    connect(m_list, &CEmailEntryList::editClicked, this, [this] { editEntry(m_list->selectedRow(), false); });
    connect(m_list, &CEmailEntryList::duplicateClicked, this,
            [this] { editEntry(m_list->selectedRow(), true); });
    connect(m_list, &CEmailEntryList::deleteClicked, this, [this] {
        const int r = m_list->selectedRow();
        if (r < 0 || r >= static_cast<int>(m_entries.size()))
            return;
        // The rows below move up but keep their slot, the place they still have on the module.
        // After the first of three is deleted, rows 0 and 1 hold slots 1 and 2, and a test still
        // reaches the right message; writeEntries renumbers them.
        m_entries.erase(m_entries.begin() + r);
        changeList();
    });
    connect(m_list, &CEmailEntryList::testClicked, this, &CSMSModuleFormView::OnTest);
    connect(m_puk, &QPushButton::clicked, this, &CSMSModuleFormView::OnPuk);
    connect(m_diagnosis, &QPushButton::clicked, this, &CSMSModuleFormView::OnDiagnosis);
    // clicked comes only from the user. When the binding sets the box during a read,
    // UpdateFromDevice calls ShowValues itself afterwards.
    connect(m_pinBox, &QCheckBox::clicked, this, [this] { ShowValues(); });
    // Before the binding's own check of the text.
    connect(m_pin, &QLineEdit::editingFinished, this, &CSMSModuleFormView::checkPin);
    connect(m_serviceCentre, &QLineEdit::editingFinished, this,
            [this] { m_serviceCentre->setText(NormalizePhoneNumber(m_serviceCentre->text())); });
}

void CSMSModuleFormView::bindControls()
{
    using form::Field;
    form::CFormBinding& f = form();
    f.setPort(m_port.get());
    // Reading asks m_read, which the identity step has filled in the same run; m_firmware still
    // holds the previous load then. Writing asks m_firmware, the version the page was last loaded
    // with.
    const auto connectionRead = [this] { return m_read.firmware >= kConnectionSince; };
    const auto connectionWrite = [this] { return m_firmware >= kConnectionSince; };

    // Declared in write order.
    Field& select = f.step([this] { return selectModule(); }, [this] { return selectModule(); }).always();
    f.step(nullptr, [this] {
         // Sending stays off while the module is changed.
         const BusCode code = m_port->write(form::device(number::sending), 0);
         // Set only once the module has taken the 0. If it was never switched off, restoreSending
         // has nothing to undo.
         m_sendingOff = code == BusCode::Ok;
         return code;
     }).always();
    // Read only. It has to precede the connection step in the read order, because that step and
    // the controller time depend on the firmware version.
    Field& identity = f.step([this] { return readIdentity(); }, nullptr);
    m_connectionStep =
        &f.step([this] { return readConnection(); }, [this] { return writeConnection(); }, {m_connection})
             .writeWhen(connectionWrite);
    m_controllerTimeField =
        &f.bind(m_controllerTime, form::device(number::controllerTime), form::codec::Flag())
             .readWhen(connectionRead)
             .writeWhen(connectionWrite);
    // Write only: the displayed time comes from the status round, so this step is absent from the
    // read order. Its flag also tells RefreshStatus that the user has changed the clock.
    m_clockStep = &f.step(
        nullptr, [this] { return m_port->write(form::device(number::clock), minuteOfDay(m_clock->time())); },
        {m_clock});
    // Two widgets share one number: 10000 clears the box and the text, while 1234 checks the box
    // and shows "1234". The shown text is kept so that checkPin can bring it back.
    Field& pin = f.bind(
        {m_pinBox, m_pin}, form::device(number::pin), form::Sign::Unsigned,
        [this](double v) {
            const bool on = static_cast<int>(v) != kNoPin;
            m_pinBox->setChecked(on);
            m_pin->setText(on ? QString::number(static_cast<qulonglong>(v)) : QString());
            m_keptPin = m_pin->text();
        },
        [this]() -> std::optional<double> {
            if (!m_pinBox->isChecked())
                return kNoPin;
            bool ok = false;
            const uint typed = m_pin->text().toUInt(&ok);
            // 10000 and above yield no value, so typing can't produce the number that means "no
            // PIN". Only the unchecked box does that.
            if (!ok || typed >= kNoPin)
                return std::nullopt;
            return typed;
        });
    // A first range only; UpdateFromDevice raises the lower end to 10 when the firmware turns out
    // to be older than 2.01.
    m_maxField = &f.bind(m_maxPerDay, form::device(number::maxPerDay)).within(1, kMaxPerDay);
    Field& centre = f.bindText(m_serviceCentre, form::device(number::serviceCentre), CSMS::kPhoneLength);
    // Ties the writing of the messages to changeList, which sets or clears the flag by comparing
    // the list with what was read.
    m_entriesChanged = f.newFlag();
    m_entriesStep = &f.step([this] { return readEntries(); }, [this] { return writeEntries(); })
                         .flaggedBy(m_entriesChanged);
    // Declared last and therefore written last, so the module starts sending again only after all
    // other settings have arrived.
    Field& sending = f.bind(
                          {m_sending}, form::device(number::sending), form::Sign::Unsigned,
                          [this](double v) {
                              // Remembers what the module itself had, apart from what the user
                              // does to the box. restoreSending goes by this, not by the box.
                              m_moduleSending = v != 0;
                              m_sending->setChecked(m_moduleSending);
                          },
                          [this]() -> std::optional<double> { return m_sending->isChecked() ? 1 : 0; })
                         .always();
    // The read order differs from the write order, where sending comes last. The module must be
    // selected before anything is read, and the firmware known before the connection. The two
    // steps without a read function are left out.
    f.readOrder({&select, &identity, m_connectionStep, m_controllerTimeField, &pin, m_maxField, &sending,
                 &centre, m_entriesStep});

    connect(m_connection, &QButtonGroup::idClicked, this, [this] {
        if (isUpdating())
            return;
        // The controller's time is offered only over the accessory bus.
        if (m_controllerTime->isChecked()) {
            // Any click on the connection clears the box, so the setting never carries over from
            // one way to the other. The recheck lets the binding take note of a change made by
            // code.
            m_controllerTime->setChecked(false);
            form().recheck(*m_controllerTimeField);
        }
        ShowValues();
    });
}

// Accepts 0 to 9999 and remembers it; anything else puts the last accepted text back. An emptied
// field is no number either and gets its old PIN back: giving up the PIN is done with the box.
void CSMSModuleFormView::checkPin()
{
    const QString typed = m_pin->text().trimmed();
    bool ok = false;
    const uint pin = typed.toUInt(&ok);
    // toUInt would accept "+123" as 123, hence the separate test for the sign.
    if (ok && pin < kNoPin && !typed.startsWith(u'+')) {
        m_keptPin = m_pin->text();
        return;
    }
    // A PIN is a code: the nearest number the module holds would be another
    // PIN, which the module would try on the card. The field shows the PIN it
    // had again.
    m_pin->setText(m_keptPin);
    m_pin->selectAll();
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    // Picks the message: "12a", "+123" or an empty field is told to be no number, whereas "10000"
    // consists of digits and is told the range.
    if (!digits.match(typed).hasMatch()) {
        widgets::tellNoNumberLater(true);
        return;
    }
    // Told once the field has been left, as the usual message is.
    QMetaObject::invokeMethod(
        this,
        [] {
            platform::tell(0, tr("Die SIM-PIN ist eine Zahl von 0 bis %1.").arg(kNoPin - 1),
                           platform::Icon::Warning);
        },
        Qt::QueuedConnection);
}

// Finds out how the module is reached and which connections can be chosen. The parameters
// themselves are read later, by UpdateFromDevice.
void CSMSModuleFormView::OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex,
                                         const QString& title)
{
    CQorDeviceFormView::OnInitialUpdate(document, pageKey, subIndex, title);
    CQorDevice* d = device();
    if (d == nullptr)
        return;
    m_rs232Selectable = rs232Type(d->typeCode);
    // The module hangs where the backup of its settings finds it; a module of
    // the third generation talks to the controller over the accessory bus only.
    m_route = model::smsModuleRoute(*d, false).value_or(model::SmsModuleRoute{.busAddress = kModuleAddress});
    // A negative index means that no such accessory was found. RS232 is withdrawn only if a
    // third-generation module is there and no module of type 4; with both present, the
    // controller's type decides.
    if (d->SupportsSmsModule() && d->FindQSBDevice(kSmsModuleType) < 0 &&
        d->FindQSBDevice(kSmsModule3Type) >= 0)
        m_rs232Selectable = false;
    // The PIN, the PUK and the call passwords never appear in the bus echo.
    d->markSecret(m_port->value(number::pin));
    // m_route must be set by now, since the port builds the numbers from it. With an old route the
    // wrong parameters would be marked.
    d->markSecret(m_port->value(number::puk));
    for (int i = 0; i < CSMS::kMaxEntries; ++i)
        d->markSecret(m_port->text(number::password + number::entryStep * i));
    FillList();
    ShowValues();
}

// Makes the module the controller's current accessory; without an accessory index there is nothing
// to select, and that counts as success. It is the first read and write step, and OnTest, OnPuk,
// restoreSending and RefreshStatus call it before their own access.
BusCode CSMSModuleFormView::selectModule()
{
    if (m_route.accessoryIndex < 0)
        return BusCode::Ok;
    CQorDevice* d = device();
    if (d == nullptr)
        return BusCode::NoLink;
    if (d->SelectQSBDevice(m_route.accessoryIndex))
        return BusCode::Ok;
    // A failure of the link the device has reported; a refusal it has not.
    return d->communicationError ? BusCode::NoLink : BusCode::Refused;
}

// Both values are read before either is stored, so a failure leaves the earlier pair intact.
// Rounding matters for the version: 299.9999 must become 300, or the connection settings would be
// skipped.
BusCode CSMSModuleFormView::readIdentity()
{
    const auto version = m_port->read(form::device(number::firmware), form::Sign::Unsigned);
    if (!version)
        return version.code;
    const auto serial = m_port->read(form::device(number::serial), form::Sign::Unsigned);
    if (!serial)
        return serial.code;
    m_read.firmware = static_cast<int>(std::lround(version.value));
    m_read.serial = static_cast<std::uint32_t>(serial.value);
    return BusCode::Ok;
}

// Sets the defaults first, as the later reads may not happen: without RS232 only QSB (1) remains.
// Firmware below 3.00 is not asked at all, and the defaults stand with an Ok.
BusCode CSMSModuleFormView::readConnection()
{
    m_read.qsbPossible = false;
    m_read.connection = m_rs232Selectable ? 0 : 1;
    if (m_read.firmware < kConnectionSince)
        return BusCode::Ok;
    const auto possible = m_port->read(form::device(number::qsbPossible), form::Sign::Unsigned);
    if (!possible)
        return possible.code;
    m_read.qsbPossible = possible.value != 0;
    // The module's choice matters only if both ways are open; otherwise the default is already the
    // answer.
    if (m_rs232Selectable && m_read.qsbPossible) {
        const auto connection = m_port->read(form::device(number::connection), form::Sign::Unsigned);
        if (!connection)
            return connection.code;
        m_read.connection = connection.value != 0 ? 1 : 0;
    }
    return BusCode::Ok;
}

BusCode CSMSModuleFormView::writeConnection()
{
    return m_port->write(form::device(number::connection), connectionChoice());
}

int CSMSModuleFormView::connectionChoice() const
{
    return m_viaQsb->isChecked() ? 1 : 0;
}

// Collects the messages in a local list and hands it over at the end; the first failed read gives
// up the whole list.
BusCode CSMSModuleFormView::readEntries()
{
    CSMSArray read;
    const auto value = [this](int n, double& out) {
        const auto r = m_port->read(form::device(n), form::Sign::Unsigned);
        out = r.value;
        return r.code;
    };
    for (int i = 0; i < CSMS::kMaxEntries; ++i) {
        const int o = number::entryStep * i;
        const auto phone = m_port->readText(form::device(number::phone + o));
        if (!phone)
            return phone.code;
        // An empty phone number marks a free place, whose other parameters are not read. The list
        // has no gaps: with places 0 and 2 in use, rows 0 and 1 get the slots 0 and 2.
        if (phone.value.isEmpty())
            continue;
        CSMS e;
        e.phone = phone.value;
        const auto text = m_port->readText(form::device(number::text + o));
        if (!text)
            return text.code;
        e.text = text.value;
        double word = 0, minutes = 0, address = 0, report = 0, response = 0;
        for (const auto& [n, out] : {std::pair<int, double*>{number::condition + o, &word},
                                     {number::minutes + o, &minutes},
                                     {number::address + o, &address},
                                     {number::statusReport + o, &report},
                                     {number::responseTime + o, &response}}) {
            if (const BusCode code = value(n, *out); code != BusCode::Ok)
                return code;
        }
        const auto password = m_port->readText(form::device(number::password + o));
        if (!password)
            return password.code;
        // Condition 5 in mode 2 is stored as 5 + 256 x 2 = 517; the low byte gives back 5 and the
        // next byte 2. writeEntries packs them the same way.
        const auto w = static_cast<std::uint32_t>(word);
        e.condition = static_cast<std::uint8_t>(w & 0xFF);
        e.mode = static_cast<std::uint8_t>((w >> 8) & 0xFF);
        e.time = timeOf(minutes);
        e.address = static_cast<std::uint8_t>(address);
        e.statusReport = report != 0;
        e.responseTime = static_cast<std::uint8_t>(response);
        e.password = password.value;
        e.slot = i;
        read.push_back(e);
    }
    // Only a complete read replaces the list: a partial one would free the
    // unread messages on the next save.
    m_read.entries = std::move(read);
    return BusCode::Ok;
}

// Goes through every place, not just the listed ones, and row i is written to place i, which
// closes gaps. Places past the end of the list get an empty phone number, which frees them; their
// other parameters are left as they are, since readEntries skips them.
BusCode CSMSModuleFormView::writeEntries()
{
    for (int i = 0; i < CSMS::kMaxEntries; ++i) {
        const int o = number::entryStep * i;
        const bool listed = i < static_cast<int>(m_entries.size());
        const CSMS e = listed ? m_entries[static_cast<std::size_t>(i)] : CSMS{};
        if (const BusCode code = m_port->writeText(form::device(number::phone + o), e.phone);
            code != BusCode::Ok)
            return code;
        if (!e.phone.isEmpty()) {
            if (const BusCode code = m_port->writeText(form::device(number::text + o), e.text);
                code != BusCode::Ok)
                return code;
            for (const auto& [n, v] :
                 {std::pair<int, double>{number::condition + o, e.condition + 256 * e.mode},
                  {number::minutes + o, minuteOfDay(e.time)},
                  {number::address + o, e.address},
                  {number::statusReport + o, e.statusReport ? 1 : 0},
                  {number::responseTime + o, e.responseTime}}) {
                if (const BusCode code = m_port->write(form::device(n), v); code != BusCode::Ok)
                    return code;
            }
            if (const BusCode code = m_port->writeText(form::device(number::password + o), e.password);
                code != BusCode::Ok)
                return code;
        }
        // Written: the message has its place on the module and can be tested.
        if (listed)
            m_entries[static_cast<std::size_t>(i)].slot = i;
    }
    // Reached only when every place has been written. After a failure the old list stays the one
    // to compare with.
    m_entriesRead = m_entries;
    return BusCode::Ok;
}

// Before the first load the version is unknown, so the wider limit of 1 applies. Once loaded,
// version 200 gives 10 and version 201 gives 1.
int CSMSModuleFormView::maxPerDayLow() const
{
    return m_firmware < kOneMessageSince && isLoaded() ? 10 : 1;
}

// Does nothing if the page is loaded and no full read is wanted, which keeps the user's edits. The
// base class runs the read steps into m_read; if that fails, the lists and versions the page works
// with stay untouched.
bool CSMSModuleFormView::UpdateFromDevice(bool full)
{
    if (!full && isLoaded())
        return true;
    if (!CQorDeviceFormView::UpdateFromDevice(full))
        return false;
    // While this guard lives, the page counts as updating, and setting the widgets is not taken
    // for input by the user.
    form::CFormBinding::Updating guard(form());
    m_firmware = m_read.firmware;
    m_qsbPossible = m_read.qsbPossible;
    m_serial->setText(QString::number(m_read.serial));
    m_firmwareEdit->setText(devlink::FormatVersion(m_firmware));
    (m_read.connection == 1 ? m_viaQsb : m_viaRs232)->setChecked(true);
    m_entries = m_read.entries;
    m_entriesRead = m_entries;
    const int low = maxPerDayLow();
    // The binding's check and the spin box have their own limits; both must move together, or one
    // would accept what the other rejects.
    m_maxField->within(low, kMaxPerDay);
    m_maxPerDay->setRange(low, kMaxPerDay);
    FillList();
    ShowValues();
    return true;
}

bool CSMSModuleFormView::WriteToDevice()
{
    // What leaving the edit does also holds for a save.
    m_serviceCentre->setText(NormalizePhoneNumber(m_serviceCentre->text()));
    // Cleared before the steps run, so that a switch-off from an earlier save can't trigger
    // restoreSending now.
    m_sendingOff = false;
    if (!CQorDeviceFormView::WriteToDevice()) {
        restoreSending();
        FillList();
        ShowValues();
        return false;
    }
    // The last step has just written the box, so its state is now the module's.
    m_moduleSending = m_sending->isChecked();
    FillList();
    ShowValues();
    return true;
}

// Undoes the switch-off of a save that failed. It has nothing to do if the save never got that
// far, or if the module was not sending before; otherwise it switches sending on again or tells
// the user that it is off.
void CSMSModuleFormView::restoreSending()
{
    if (!m_sendingOff)
        return;
    m_sendingOff = false;
    if (!m_moduleSending)
        return;
    CQorDevice* d = device();
    bool restored = false;
    // With a broken link no attempt is made and the user gets the message at once. The module is
    // selected anew because the failed save may have stopped at any step.
    if (d != nullptr && !d->communicationError && selectModule() == BusCode::Ok)
        restored = d->write(m_port->value(number::sending), 1, m_port->access(true)) == BusCode::Ok;
    if (!restored)
        platform::tell(0,
                       tr("Die Einstellungen wurden nicht vollständig gespeichert. Der SMS-Versand des "
                          "SMS-Moduls ist ausgeschaltet; speichern Sie erneut, um ihn wieder einzuschalten."),
                       platform::Icon::Warning);
}

// Rows keep the order of m_entries, which is why a selected row can be used directly as an index.
void CSMSModuleFormView::FillList()
{
    std::vector<QStringList> rows;
    for (const CSMS& e : m_entries)
        rows.push_back({e.phone, CEmailEntryList::oneLine(e.text), e.GetConditionText()});
    m_list->setRows(rows);
}

// Common end of adding, editing and deleting. ShowValues comes last because the buttons depend on
// the new number of messages and their slots.
void CSMSModuleFormView::changeList()
{
    FillList();
    // Written, and the page modified, while the list differs from what was
    // read: a message confirmed as it was, or changed back, leaves nothing to write.
    form().setFlag(m_entriesChanged, m_entries != m_entriesRead);
    ownControlChanged();
    ShowValues();
}

// Handles new (row below 0), edited and duplicated messages. The dialog works on a copy, so
// cancelling leaves the list alone. New messages and duplicates are turned away once the list is
// full.
void CSMSModuleFormView::editEntry(int row, bool duplicate)
{
    const bool isNew = row < 0;
    if (!isNew && row >= static_cast<int>(m_entries.size()))
        return;
    if ((isNew || duplicate) && static_cast<int>(m_entries.size()) >= CSMS::kMaxEntries)
        return;
    CSMS entry = isNew ? CSMS{} : m_entries[static_cast<std::size_t>(row)];
    CEditSMS editor(this, moduleFirmware(), &entry, connectionChoice());
    if (editor.exec() != QDialog::Accepted)
        return;
    // A changed message is not yet on the module, so it has no place and its test button stays
    // disabled until it is saved.
    entry.slot = -1;
    // Edited back to what the module holds in that place, the message keeps
    // its place there (and can be tested).
    const std::size_t at = isNew || duplicate ? m_entries.size() : static_cast<std::size_t>(row);
    // Both sides are compared with slot -1, so only the content counts. This also covers a new
    // message: if the last one is deleted and entered again unchanged, it gets its old slot back.
    if (at < m_entriesRead.size()) {
        CSMS held = m_entriesRead[at];
        held.slot = -1;
        if (entry == held)
            entry.slot = m_entriesRead[at].slot;
    }
    if (isNew || duplicate)
        m_entries.push_back(entry);
    else
        m_entries[static_cast<std::size_t>(row)] = entry;
    changeList();
}

bool CSMSModuleFormView::moduleReady() const
{
    return HasConnectedDevice() && !LinkFailed() && !isClosing();
}

void CSMSModuleFormView::OnTest()
{
    const int row = m_list->selectedRow();
    if (row < 0 || row >= static_cast<int>(m_entries.size()) || !moduleReady())
        return;
    const CSMS entry = m_entries[static_cast<std::size_t>(row)];
    if (const BusCode code = selectModule(); code != BusCode::Ok) {
        if (code == BusCode::Refused)
            tellRefused(code);
        return;
    }
    // Without a slot there is nothing on the module to test.
    if (entry.slot < 0)
        return;
    if (platform::ask(482, tr("Jetzt SMS an %1 schicken?").arg(entry.phone), platform::Buttons::YesNo,
                      platform::Icon::Warning, platform::Answer::No) != platform::Answer::Yes)
        return;
    platform::pause(kCommandPause);
    // The module is given the slot, not the row or the text, and sends what it has stored there.
    // After row 0 has been deleted, the new row 0 still has slot 1 until the next save.
    if (const BusCode code = device()->write(m_port->value(number::test), entry.slot, m_port->access());
        code == BusCode::Refused)
        tellRefused(code);
}

void CSMSModuleFormView::OnPuk()
{
    if (!moduleReady())
        return;
    std::uint32_t puk = 0;
    CEnterPUK dialog(this, &puk);
    if (dialog.exec() != QDialog::Accepted)
        return;
    platform::pause(kCommandPause);
    // Asked again because the dialog and the pause take time, in which the link can fail or the
    // page start to close.
    if (!moduleReady())
        return;
    BusCode code = selectModule();
    if (code == BusCode::Ok)
        code = device()->write(m_port->value(number::puk), puk, m_port->access());
    if (code == BusCode::Refused)
        tellRefused(code);
}

void CSMSModuleFormView::OnDiagnosis()
{
    if (!moduleReady())
        return;
    if (platform::ask(490, tr("Jetzt Diagnose starten?"), platform::Buttons::YesNo, platform::Icon::Question,
                      platform::Answer::No) != platform::Answer::Yes)
        return;
    CSMSDiagnosis terminal(this, device());
    if (const BusCode code = terminal.start(); code != BusCode::Ok) {
        if (code == BusCode::Refused)
            tellRefused(code);
        return;
    }
    // exec() runs an event loop in which GetConnectedDoc may be called; the flag keeps it from
    // polling the module. It is cleared only after finish() has given the link back.
    m_terminalOpen = true;
    terminal.exec();
    terminal.finish();
    m_terminalOpen = false;
}

// Without the guard a displayed time could count as the user's change: it would be written on the
// next save, and RefreshStatus would stop updating the clock.
void CSMSModuleFormView::showClock(double minutes)
{
    form::CFormBinding::Updating guard(form());
    m_clock->setTime(timeOf(minutes));
}

// The index is the one used in kItems; the default branch is item 5, the messages sent today.
std::vector<QWidget*> CSMSModuleFormView::statusWidgets(int item) const
{
    switch (item) {
    case 0:
        return {m_battery};
    case 1:
        return {m_status};
    case 2:
        return {m_inputs.begin(), m_inputs.end()};
    case 3:
        return {m_powerFailure};
    case 4:
        return {m_clock};
    default:
        return {m_sentToday};
    }
}

// Reads the current item and moves on to the next, so six successful calls make a round. A failure
// returns before the index moves, and the same item is tried again next time. The caller must have
// checked that there is a device.
bool CSMSModuleFormView::RefreshStatus()
{
    CQorDevice* d = device();
    if (m_route.accessoryIndex >= 0) {
        if (selectModule() != BusCode::Ok)
            return false;
        platform::pause(kSelectionPause);
    }
    const int item = m_statusItem;
    // The clock the user is changing is not overwritten, nor the one the
    // user is typing into: its digits count only once the field is left.
    if (item == 4 && form().isFlagged(*m_clockStep)) {
        form::showUnread(m_clock, false); // it shows the user's time
        m_statusItem = (m_statusItem + 1) % kStatusItems;
        return true;
    }
    // The clock is passed over without touching its unread mark, as nothing was read for it.
    if (item == 4 && m_clock->hasFocus()) {
        m_statusItem = (m_statusItem + 1) % kStatusItems;
        return true;
    }
    static constexpr int kItems[kStatusItems] = {number::battery,      number::status, number::inputs,
                                                 number::powerFailure, number::clock,  number::sentToday};
    const auto r = d->readValue(m_port->value(kItems[item]), m_port->access());
    if (!r)
        return false;
    const auto v = static_cast<std::uint32_t>(r.value);
    for (QWidget* w : statusWidgets(item))
        form::showUnread(w, false);
    switch (item) {
    case 0:
        // QProgressBar ignores a value outside its range, so an unclamped 450 would leave the
        // previous level on display.
        m_battery->setValue(std::clamp(static_cast<int>(v), kBatteryLow, kBatteryHigh));
        break;
    case 1:
        if (const QString text = StatusText(static_cast<int>(v & 0xFF)); !text.isEmpty())
            m_status->setText(text);
        m_puk->setEnabled(v == kPukRequired);
        break;
    case 2:
        // One bit per input, starting with the lowest: the value 5 checks inputs 1 and 3.
        for (std::size_t i = 0; i < m_inputs.size(); ++i)
            m_inputs[i]->setChecked((v >> i) & 1U);
        break;
    case 3:
        m_powerFailure->setChecked(v != 0);
        break;
    case 4:
        showClock(r.value);
        break;
    default:
        m_sentToday->setText(QString::number(v));
        break;
    }
    m_statusItem = (m_statusItem + 1) % kStatusItems;
    return true;
}

// Besides returning the document, this drives the status round: each call reads one item while the
// tab is visible, the link is up and no terminal is open. The result of the refresh has no
// influence on what is returned.
CQorDeviceDoc* CSMSModuleFormView::GetConnectedDoc()
{
    if (isVisibleTab() && !m_terminalOpen && moduleReady() && device()->bus() != nullptr)
        RefreshStatus();
    return CQorDeviceFormView::GetConnectedDoc();
}

// Sets the state of all dependent controls from the list, the selection and the boxes. It reads
// nothing from the module and can be called at any time, as it is after every change.
void CSMSModuleFormView::ShowValues()
{
    const int row = m_list->selectedRow();
    const bool selected = row >= 0 && row < static_cast<int>(m_entries.size());
    const bool room = static_cast<int>(m_entries.size()) < CSMS::kMaxEntries;
    m_list->editButton()->setEnabled(selected);
    m_list->deleteButton()->setEnabled(selected);
    // Only a message that is on the module can be tested; new and changed ones have slot -1 until
    // they are saved.
    m_list->testButton()->setEnabled(selected && m_entries[static_cast<std::size_t>(row)].slot >= 0);
    m_list->duplicateButton()->setEnabled(selected && room);
    m_list->newButton()->setEnabled(room);
    m_pin->setEnabled(m_pinBox->isChecked());
    if (serviceMode())
        m_diagnosis->setVisible(true);
    m_viaRs232->setEnabled(m_rs232Selectable);
    // RS232 depends on the controller's type and accessories, QSB on what the module answered.
    // Until a read has succeeded, QSB rests on the member's initial value.
    m_viaQsb->setEnabled(m_qsbPossible);
    m_controllerTime->setEnabled(connectionChoice() == 1);
}
