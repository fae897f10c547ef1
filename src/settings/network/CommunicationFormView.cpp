/*
 * Builds the network page in code, ties its controls to numbered generic device parameters and
 * keeps a live status block current. The constructor creates the widgets and then the bindings,
 * whose conditions look up m_features and m_lanPort when they are asked. OnInitialUpdate fills
 * those two from the connected device, and ShowValues turns them and the chosen address modes into
 * enabled or disabled controls. Saving goes through WriteToDevice, which checks the enabled
 * addresses, lets the base class write and then marks the settings as changed. The status block
 * bypasses the bindings: GetConnectedDoc triggers refreshStatus, which reads from the device
 * directly. The push values have a dialog and a binding step of their own.
 */
#include "settings/network/CommunicationFormView.h"

#include "model/QorDevice.h"
#include "platform/Prompt.h"
#include "platform/Settings.h"
#include "settings/notifications/ConfigPushNotifications.h"
#include "widgets/ClampingSpinBox.h"
#include "widgets/IpAddressEdit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>
#include <map>

namespace {

// Generic parameter ids of the WLAN module and the cloud.
namespace g {
constexpr int cloudMode = 67, wlanMode = 68, clientAddressMode = 69, clientEncryption = 70;
// The client and LAN address blocks are reached by adding an index to their first id, so the order
// of the edit fields must match the order of the ids: clientIp + 2 = 73 is the gateway.
constexpr int clientIp = 71; // 71-74: address, mask, gateway, preferred DNS
constexpr int clientName = 75, clientKey = 76, apEncryption = 77, apHidden = 78, apName = 79, apKey = 80;
constexpr int apIp = 81, apMask = 82, radioMode = 83, channel = 84, webPassword = 85;
// The status value serves two ends: OnInitialUpdate takes bit 7 for the LAN port, and
// refreshStatus shows bits 0 to 3 as check boxes.
constexpr int securityKey = 86, ready = 87, currentClient = 88, status = 89, signal = 90, wps = 91,
              cloudId = 92;
constexpr int push = 161;                                                                 // 161-164
// The client's alternative DNS lies outside the 71-74 run and is bound separately, while lanIp
// starts a run of five that includes both DNS servers.
constexpr int clientAlternativeDns = 247, lanOn = 248, lanAddressMode = 249, lanIp = 250; // 250-254
constexpr int currentLan = 256;
} // namespace g

// All 32 bits set; refreshStatus shows it as "---", the same as a key of 0.
constexpr std::uint32_t kNoSecurityKey = 0xFFFFFFFFU;
// Module firmware that reports its signal strength, and the first that takes radio settings.
constexpr int kSignalSince = 6232;
// Compared with >, so module firmware 6318 still leaves the radio controls disabled and 6319
// enables them.
constexpr int kRadioAbove = 6318;

// A codec between device values and the ids of a radio group or combo box;
// device values the map lacks show as `otherwise`.
form::Codec mapped(const std::map<int, int>& deviceToControl, int otherwise)
{
    // The reverse map for writing. emplace keeps the first entry, so if two device values shared
    // one control id, the smaller device value would be the one written back.
    std::map<int, int> back;
    for (const auto& [device, control] : deviceToControl)
        back.emplace(control, device);
    return {form::Sign::Unsigned,
            [deviceToControl, otherwise](double v) {
                // The device value arrives as a double and is cut to an int before the lookup.
                const auto it = deviceToControl.find(static_cast<int>(v));
                return QVariant(it != deviceToControl.end() ? it->second : otherwise);
            },
            [back](const QVariant& v) -> std::optional<double> {
                // An id without a device value, such as the -1 of a button group with nothing
                // checked, or a variant that is no number, gives no value instead of a made-up
                // one.
                bool ok = false;
                const int id = v.toInt(&ok);
                const auto it = back.find(id);
                if (!ok || it == back.end())
                    return std::nullopt;
                return it->second;
            }};
}

// 1 = DHCP (id 0), 0 = static (id 1).
form::Codec addressMode()
{
    // A device value other than 0 or 1 shows as DHCP, because the fallback is id 0.
    return mapped({{1, 0}, {0, 1}}, 0);
}
// 0 = open (index 0), 4 = WPA/WPA2 PSK (index 1).
form::Codec encryption()
{
    // The control index differs from the device value: index 1 is written as 4. A value such as 2
    // is not in the map and shows as index 0, open.
    return mapped({{0, 0}, {4, 1}}, 0);
}

// Draws five rising bars on a transparent ground and lights the first `index` of them: 3 lights
// bars 0 to 2, and 0 leaves them all grey. The index is the one SignalPicture returns.
QPixmap signalPicture(int index)
{
    QPixmap pixmap(40, 24);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    for (int bar = 0; bar < 5; ++bar) {
        // Heights run 4, 8, 12, 16, 20, and each top is 22 - height, so the bars share one base
        // line. The last bar starts at x = 34 and still fits the 40 pixel width.
        const int height = 4 + bar * 4;
        const QRect r(2 + bar * 8, 22 - height, 6, height);
        const bool lit = index > 0 && bar < index;
        p.setPen(QColor(0x60, 0x60, 0x60));
        p.setBrush(lit ? QColor(0x2E, 0x9E, 0x3E) : QColor(0xE0, 0xE0, 0xE0));
        p.drawRect(r);
    }
    return pixmap;
}

QLineEdit* readOnlyEdit()
{
    auto* e = new QLineEdit;
    e->setReadOnly(true);
    return e;
}

// Password mode masks the display alone; text() still returns the real characters, so the field
// can be bound like an ordinary one.
QLineEdit* secretEdit()
{
    auto* e = new QLineEdit;
    e->setEchoMode(QLineEdit::Password);
    return e;
}

// Each button's id is its position in texts, and the codecs in bindControls map exactly these ids.
// Reordering the texts without changing the codec would write a different device value for the
// same choice.
QButtonGroup* radios(QWidget* owner, QBoxLayout* into, const QStringList& texts)
{
    auto* group = new QButtonGroup(owner);
    for (int i = 0; i < texts.size(); ++i) {
        auto* b = new QRadioButton(texts[i]);
        group->addButton(b, i);
        into->addWidget(b);
    }
    return group;
}

// Fills the array in label order. N comes from the array, so labels needs at least that many
// entries; the index a label stands at is the index the bindings later use.
template <std::size_t N>
void addressRows(QFormLayout* form, std::array<widgets::CIpAddressEdit*, N>& edits, const QStringList& labels)
{
    for (std::size_t i = 0; i < N; ++i) {
        edits[i] = new widgets::CIpAddressEdit;
        form->addRow(labels.at(static_cast<qsizetype>(i)), edits[i]);
    }
}

} // namespace

// The braces fill Features in the order radio, alternativeDns, push. For example, Raror2 with
// firmware 151 gets all three with module firmware 7500, but loses the alternative DNS with 7499.
CCommunicationFormView::Features CCommunicationFormView::FeaturesOf(model::Family family, int firmware,
                                                                    int moduleFirmware)
{
    using model::Family;
    // The module's firmware gates the alternative DNS and nothing else here; the module limit for
    // the radio settings is applied in ShowValues.
    const bool module = moduleFirmware >= 7500;
    switch (family) {
    case Family::Raror2:
        return {true, firmware >= 151 && module, firmware >= 151};
    case Family::Vazu:
        return {true, firmware >= 117 && module, firmware >= 113};
    case Family::KelvraKV7:
        return {firmware >= 107, false, false};
    case Family::Vantorix4:
        return {firmware >= 706, firmware >= 737 && module, firmware >= 725};
    // This family has all three whatever its firmware or module firmware.
    case Family::Raror3:
        return {true, true, true};
    // A family not listed gets all features off, which makes ShowValues disable the radio
    // controls, the alternative DNS and the push button.
    default:
        return {};
    }
}

// The tests run from weakest to strongest, so the first match decides and the order must stay.
// With -75 the tests for -90 and -80 fail and the one for -70 holds, giving 3. The limits belong
// to the stronger step: -60 gives 5, -61 gives 4.
int CCommunicationFormView::SignalPicture(int dbm)
{
    // Zero or a positive number counts as no signal value, not as a very strong one.
    if (dbm >= 0)
        return 0;
    if (dbm < -90)
        return 1;
    if (dbm < -80)
        return 2;
    if (dbm < -70)
        return 3;
    if (dbm < -60)
        return 4;
    return 5;
}

CCommunicationFormView::CCommunicationFormView(QWidget* parent) : CQorDeviceFormView(parent)
{
    // The controls must exist first, since bindControls hands their pointers to the bindings.
    buildControls();
    bindControls();
}

void CCommunicationFormView::buildControls()
{
    auto* page = new QHBoxLayout(formWidget());
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    page->addLayout(left, 1);
    page->addLayout(right, 1);

    auto* cloud = new QGroupBox(tr("myQor"));
    auto* cloudLayout = new QVBoxLayout(cloud);
    m_cloud = radios(this, cloudLayout,
                     {tr("myQor ist inaktiv, kein Zugriff über Cloud erlaubt"),
                      tr("myQor ist aktiv, nur Lesezugriff"),
                      tr("myQor ist aktiv, Vollzugriff Lesen und Schreiben")});
    auto* idRow = new QFormLayout;
    m_cloudId = readOnlyEdit();
    idRow->addRow(tr("myQor ID"), m_cloudId);
    cloudLayout->addLayout(idRow);
    const QString address =
        platform::setting(QStringLiteral("Settings"), QStringLiteral("CloudAddress")).toString();
    // The address goes into an HTML attribute and is therefore escaped; a quote in it would
    // otherwise end the href. Without an address the label is plain text, disabled, with a tooltip
    // giving the reason.
    m_cloudLink = new QLabel(
        address.isEmpty()
            ? tr("myQor im Internet")
            : QStringLiteral("<a href=\"%1\">%2</a>").arg(address.toHtmlEscaped(), tr("myQor im Internet")));
    m_cloudLink->setEnabled(!address.isEmpty());
    if (address.isEmpty())
        m_cloudLink->setToolTip(tr("Keine Adresse eingestellt"));
    connect(m_cloudLink, &QLabel::linkActivated, this, [](const QString& url) {
        // A link with a scheme other than http or https is ignored, so a setting that holds, say,
        // a file path opens nothing.
        const QUrl u(url);
        if (u.scheme() == QLatin1String("https") || u.scheme() == QLatin1String("http"))
            QDesktopServices::openUrl(u);
    });
    cloudLayout->addWidget(m_cloudLink);
    left->addWidget(cloud);

    auto* web = new QGroupBox(tr("Webserver"));
    auto* webLayout = new QFormLayout(web);
    webLayout->addRow(new QLabel(tr("Login")));
    m_webUser = readOnlyEdit();
    m_webUser->setText(QStringLiteral("admin"));
    m_webPassword = secretEdit();
    m_webPassword->setText(platform::setting(QStringLiteral("Settings"), QStringLiteral("WebLoginPassword"),
                                             QStringLiteral("Kelpbird"))
                               .toString());
    webLayout->addRow(tr("Benutzer"), m_webUser);
    webLayout->addRow(tr("Passwort"), m_webPassword);
    left->addWidget(web);

    auto* connectBox = new QGroupBox(tr("Qor Connect"));
    auto* connectLayout = new QVBoxLayout(connectBox);
    auto* notice = new QLabel(tr("Nachfolgende Einstellungen werden nicht im WLAN-Modul aktiviert bis sie "
                                 "gespeichert wurden und die Verbindung zum Gerät getrennt wurde."));
    notice->setWordWrap(true);
    connectLayout->addWidget(notice);
    auto* buttons = new QHBoxLayout;
    m_wps = new QPushButton(tr("WPS starten..."));
    m_pushButton = new QPushButton(tr("Push-Benachrichtigungen..."));
    buttons->addWidget(m_wps);
    buttons->addWidget(m_pushButton);
    buttons->addStretch();
    connectLayout->addLayout(buttons);
    left->addWidget(connectBox);
    connect(m_wps, &QPushButton::clicked, this, &CCommunicationFormView::onWps);
    connect(m_pushButton, &QPushButton::clicked, this, &CCommunicationFormView::onPush);

    auto* mode = new QGroupBox(tr("WLAN Modus"));
    auto* modeLayout = new QHBoxLayout(mode);
    auto* modeRadios = new QVBoxLayout;
    // Ids 0 to 3 follow this order and are translated in bindControls. The doubled ampersand shows
    // as one; a single one would mark a shortcut key.
    m_wlanMode = radios(
        this, modeRadios,
        {tr("Client (Infrastruktur)"), tr("Access Point"), tr("Client && Access Point"), tr("Deaktiviert")});
    modeLayout->addLayout(modeRadios);
    auto* radioForm = new QFormLayout;
    m_radioMode = new QComboBox;
    m_radioMode->addItems({QStringLiteral("b"), QStringLiteral("b/g"), QStringLiteral("b/g/n")});
    // Adding items to an empty combo box selects the first one. Index -1 leaves it blank, so that
    // no mode is shown before one has been set.
    m_radioMode->setCurrentIndex(-1);
    radioForm->addRow(tr("802.11"), m_radioMode);
    auto* channelRow = new QHBoxLayout;
    // A channel typed beyond the range is taken and held to its nearest end
    // when the field is left.
    m_channel = new CClampingSpinBox(1, 11);
    m_channel->setObjectName(QStringLiteral("channel"));
    channelRow->addWidget(m_channel);
    channelRow->addWidget(new QLabel(QStringLiteral("(1 ... 11)")));
    channelRow->addStretch();
    radioForm->addRow(tr("Kanal"), channelRow);
    modeLayout->addLayout(radioForm);
    left->addWidget(mode);

    auto* client = new QGroupBox(tr("Einstellungen für Client Modus"));
    auto* clientForm = new QFormLayout(client);
    m_clientName = new QLineEdit;
    m_clientEncryption = new QComboBox;
    m_clientEncryption->addItems({QStringLiteral("Open"), QStringLiteral("WPA WPA2 PSK")});
    m_clientKey = secretEdit();
    clientForm->addRow(tr("Netzwerkname (SSID)"), m_clientName);
    clientForm->addRow(tr("Verschlüsselung"), m_clientEncryption);
    clientForm->addRow(tr("WLAN-Schlüssel"), m_clientKey);
    auto* clientModes = new QVBoxLayout;
    // Id 1, the static choice, is what ShowValues tests to enable the address fields.
    m_clientMode = radios(
        this, clientModes,
        {tr("IP-Adresse automatisch beziehen (DHCP)"), tr("Folgende Einstellungen verwenden (Statisch)")});
    clientForm->addRow(clientModes);
    // Entries 0 to 3 match the consecutive ids from clientIp; entry 4 has an id of its own and a
    // feature condition.
    addressRows(clientForm, m_client,
                {tr("IP-Adresse"), tr("Subnetzmaske"), tr("Standardgateway"), tr("Bevorzugter DNS-Server"),
                 tr("Alternativer DNS-Server")});
    left->addWidget(client);
    left->addStretch();

    auto* ap = new QGroupBox(tr("Einstellungen für Access Point Modus"));
    auto* apForm = new QFormLayout(ap);
    m_apName = new QLineEdit;
    m_apHidden = new QCheckBox(tr("Verstecken"));
    auto* apNameRow = new QHBoxLayout;
    apNameRow->addWidget(m_apName, 1);
    apNameRow->addWidget(m_apHidden);
    m_apEncryption = new QComboBox;
    m_apEncryption->addItems({QStringLiteral("Open"), QStringLiteral("WPA WPA2 PSK")});
    m_apKey = secretEdit();
    apForm->addRow(tr("Netzwerkname (SSID)"), apNameRow);
    apForm->addRow(tr("Verschlüsselung"), m_apEncryption);
    apForm->addRow(tr("WLAN-Schlüssel"), m_apKey);
    addressRows(apForm, m_ap, {tr("IP-Adresse"), tr("Subnetzmaske")});
    right->addWidget(ap);

    auto* lan = new QGroupBox(tr("Einstellungen für LAN"));
    auto* lanForm = new QFormLayout(lan);
    auto* lanOnOff = new QHBoxLayout;
    m_lanOn = radios(this, lanOnOff, {tr("LAN ist aktiviert"), tr("LAN ist deaktiviert")});
    lanForm->addRow(lanOnOff);
    auto* lanModes = new QVBoxLayout;
    m_lanMode = radios(
        this, lanModes,
        {tr("IP-Adresse automatisch beziehen (DHCP)"), tr("Folgende Einstellungen verwenden (Statisch)")});
    lanForm->addRow(lanModes);
    addressRows(lanForm, m_lan,
                {tr("IP-Adresse"), tr("Subnetzmaske"), tr("Standardgateway"), tr("Bevorzugter DNS-Server"),
                 tr("Alternativer DNS-Server")});
    right->addWidget(lan);

    auto* status = new QGroupBox(tr("WLAN Status"));
    auto* statusForm = new QFormLayout(status);
    m_securityKey = readOnlyEdit();
    statusForm->addRow(tr("Sicherheitsschlüssel"), m_securityKey);
    // The two current addresses are for display: they are disabled, have no binding and are left
    // out of the check in WriteToDevice.
    m_currentClient = new widgets::CIpAddressEdit;
    m_currentClient->setEnabled(false);
    statusForm->addRow(tr("Akt. IP-Adresse"), m_currentClient);
    m_currentLan = new widgets::CIpAddressEdit;
    m_currentLan->setEnabled(false);
    statusForm->addRow(tr("Akt. LAN-Adresse"), m_currentLan);
    const QStringList texts = {tr("Bereit"), tr("als Client verbunden"), tr("als Access Point verbunden"),
                               tr("mit myQor verbunden"), tr("Dateisystem OK")};
    auto* checks = new QGridLayout;
    // Two columns filled row by row: box 3 lands in row 1, column 1. The index also picks the
    // source in refreshStatus, where box 0 shows the ready value and boxes 1 to 4 show status
    // bits.
    for (std::size_t i = 0; i < m_status.size(); ++i) {
        m_status[i] = new QCheckBox(texts.at(static_cast<qsizetype>(i)));
        m_status[i]->setEnabled(false);
        checks->addWidget(m_status[i], static_cast<int>(i) / 2, static_cast<int>(i) % 2);
    }
    statusForm->addRow(checks);
    m_moduleFirmware = readOnlyEdit();
    m_moduleFirmware->setEnabled(false);
    statusForm->addRow(tr("Modul Firmware"), m_moduleFirmware);
    auto* signalRow = new QHBoxLayout;
    m_signal = readOnlyEdit();
    m_signal->setEnabled(false);
    m_signalPicture = new QLabel;
    m_signalPicture->setPixmap(signalPicture(0));
    signalRow->addWidget(m_signal, 1);
    signalRow->addWidget(new QLabel(tr("dBm")));
    signalRow->addWidget(m_signalPicture);
    statusForm->addRow(tr("Signal"), signalRow);
    right->addWidget(status);
    right->addStretch();

    // Choosing the address mode enables or disables the addresses at once.
    connect(m_clientMode, &QButtonGroup::idClicked, this, [this] { ShowValues(); });
    // idClicked comes from clicks, not from setChecked, so a mode set by code needs its own
    // ShowValues call to bring the address fields into line.
    connect(m_lanMode, &QButtonGroup::idClicked, this, [this] { ShowValues(); });
}

void CCommunicationFormView::bindControls()
{
    using namespace form;
    CFormBinding& f = form();
    // Conditions are lambdas, not plain values, because the bindings are made in the constructor
    // while m_lanPort and m_features are known only after OnInitialUpdate has asked the device.
    const auto lan = [this] { return m_lanPort; };
    const auto radio = [this] { return m_features.radio; };

    // Declared in write order; the read order follows below.
    Field& cloudId =
        f.bind(
             {}, generic(g::cloudId), Sign::Unsigned,
             [this](double v) { m_cloudId->setText(QString::number(static_cast<qulonglong>(v))); },
             [] { return std::optional<double>(); })
            .readOnly();
    // The device counts 0, 1, 3 for the three choices, so id 2, full access, is written as 3. A
    // device value of 2 is not in the map and shows as inactive.
    Field& cloudMode = f.bind(m_cloud, generic(g::cloudMode), mapped({{0, 0}, {1, 1}, {3, 2}}, 0));
    std::vector<Field*> lanFields;
    // Here the fallback is -1, which is the id of neither button, so an unexpected value does not
    // pass for on or off.
    lanFields.push_back(&f.bind(m_lanOn, generic(g::lanOn), mapped({{1, 0}, {0, 1}}, -1)).when(lan));
    lanFields.push_back(&f.bind(m_lanMode, generic(g::lanAddressMode), addressMode()).when(lan));
    // Runs over ids 250 to 254 in the order of the LAN fields; i = 2 gives 252, the gateway.
    for (int i = 0; i < 5; ++i)
        lanFields.push_back(&f.bind(m_lan[static_cast<std::size_t>(i)], generic(g::lanIp + i)).when(lan));
    // Device value 0 means deactivated and sits last in the group as id 3, which is also the
    // fallback for unknown values.
    Field& wlanMode = f.bind(m_wlanMode, generic(g::wlanMode), mapped({{1, 0}, {2, 1}, {3, 2}, {0, 3}}, 3));
    Field& clientMode = f.bind(m_clientMode, generic(g::clientAddressMode), addressMode());
    Field& clientEncryption = f.bind(m_clientEncryption, generic(g::clientEncryption), encryption());
    for (int i = 0; i < 4; ++i)
        f.bind(m_client[static_cast<std::size_t>(i)], generic(g::clientIp + i));
    f.bind(m_client[4], generic(g::clientAlternativeDns)).when([this] { return m_features.alternativeDns; });
    f.bindText(m_clientName, generic(g::clientName));
    f.bindText(m_clientKey, generic(g::clientKey));
    f.bind(m_apEncryption, generic(g::apEncryption), encryption());
    f.bind(m_apHidden, generic(g::apHidden), codec::Flag());
    f.bindText(m_apName, generic(g::apName));
    f.bindText(m_apKey, generic(g::apKey));
    f.bind(m_ap[0], generic(g::apIp));
    f.bind(m_ap[1], generic(g::apMask));
    f.bind(m_radioMode, generic(g::radioMode), codec::IndexFrom(1)).when(radio);
    // The same range as the spin box and the hint beside it in buildControls; all three have to
    // change together.
    f.bind(m_channel, generic(g::channel)).within(1, 11).when(radio);
    f.bindText(m_webPassword, generic(g::webPassword)).when(radio);
    // The push values change only through their dialog.
    m_pushChanged = f.newFlag();
    // The four push values have no control on the page, so one step reads and writes them as a
    // group. The flag that onPush sets ties the step to a change made in the dialog.
    m_pushStep =
        &f.step(
              [this] {
                  // m_pushRead is replaced only once all four reads have succeeded. A failure
                  // midway returns its code and leaves the last complete set as the reference for
                  // onPush.
                  CQorDevice* d = device();
                  for (int i = 0; i < 4; ++i) {
                      const auto r = d->readValue(generic(g::push + i));
                      if (!r)
                          return r.code;
                      m_push[i] = static_cast<std::uint32_t>(r.value);
                  }
                  std::copy(std::begin(m_push), std::end(m_push), std::begin(m_pushRead));
                  return devlink::BusCode::Ok;
              },
              [this] {
                  // The first failed write ends the step with its code. m_pushRead then keeps the
                  // old values, so a later comparison in onPush still sees a difference.
                  for (int i = 0; i < 4; ++i) {
                      if (const devlink::BusCode c = device()->write(generic(g::push + i), m_push[i]);
                          c != devlink::BusCode::Ok)
                          return c;
                  }
                  // Once everything is written, the device holds what m_push holds, and confirming
                  // the dialog unchanged counts as no change.
                  std::copy(std::begin(m_push), std::end(m_push), std::begin(m_pushRead));
                  return devlink::BusCode::Ok;
              })
             .when([this] { return m_features.push; })
             .flaggedBy(m_pushChanged);

    // Read order puts the cloud and WLAN basics ahead of the LAN block. In lanFields, 0 is on/off,
    // 1 the address mode and 2 to 6 the addresses, so the pushes above must keep their order and
    // number seven.
    std::vector<Field*> first = {&cloudId, &cloudMode, &wlanMode, &clientMode, &clientEncryption};
    f.readOrder({first[0], first[1], first[2], first[3], first[4], lanFields[0], lanFields[1], lanFields[2],
                 lanFields[3], lanFields[4], lanFields[5], lanFields[6]});
}

void CCommunicationFormView::OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex,
                                             const QString& title)
{
    CQorDeviceFormView::OnInitialUpdate(document, pageKey, subIndex, title);
    CQorDevice* d = device();
    // Without a device, m_features and m_lanPort keep what they had, which at first means no
    // features and no LAN port.
    if (d == nullptr)
        return;
    // Keys and the web password never appear in the bus echo.
    for (int id : {g::clientKey, g::apKey, g::webPassword})
        d->markSecret(form::generic(id));
    m_features = FeaturesOf(d->family(), d->firmware, d->networkModuleFirmware);
    // Whether the device has a LAN port is asked once, now.
    if (const auto status = d->readValue(form::generic(g::status)))
        m_lanPort = (static_cast<std::uint32_t>(status.value) & 0x80U) != 0;
    // Runs last because it depends on both the features and the LAN port determined above.
    ShowValues();
}

// Checks first, writes second and flags last, so an invalid address stops the save before anything
// reaches the device.
bool CCommunicationFormView::WriteToDevice()
{
    // An address that is no address is not saved as some other value.
    for (widgets::CIpAddressEdit* e : {m_client[0], m_client[1], m_client[2], m_client[3], m_client[4],
                                       m_ap[0], m_ap[1], m_lan[0], m_lan[1], m_lan[2], m_lan[3], m_lan[4]}) {
        // Disabled fields are passed over. Under DHCP, ShowValues disables the static addresses,
        // so an empty one there does not block saving. The first invalid field gets the message
        // and the focus.
        if (e->isEnabled() && !e->address()) {
            platform::tell(0, tr("\"%1\" ist keine gültige IP-Adresse.").arg(e->text()),
                           platform::Icon::Error);
            e->setFocus();
            return false;
        }
    }
    // If the base class reports failure, settingsChanged is not set here, so an incomplete write
    // does not ask for the settings to be taken over.
    if (!CQorDeviceFormView::WriteToDevice())
        return false;
    // The module takes the settings when the link is closed.
    if (CQorDevice* d = device())
        d->settingsChanged = true;
    return true;
}

// Changes enabled states and no contents. WriteToDevice relies on these states to decide which
// addresses to check, so they must be current before saving.
void CCommunicationFormView::ShowValues()
{
    const int module = device() != nullptr ? device()->networkModuleFirmware : 0;
    // Both the family's feature and the module's firmware must allow it: a Raror3 with module
    // firmware 6318 still has these three controls disabled. Without a device, module is 0 and
    // they are disabled too.
    const bool radio = m_features.radio && module > kRadioAbove;
    for (QWidget* w : std::initializer_list<QWidget*>{m_radioMode, m_webPassword, m_channel})
        w->setEnabled(radio);
    m_pushButton->setEnabled(m_features.push);
    // With no button checked, checkedId is -1, which counts as not static and leaves the addresses
    // disabled.
    const bool clientStatic = m_clientMode->checkedId() == 1;
    for (int i = 0; i < 4; ++i)
        m_client[static_cast<std::size_t>(i)]->setEnabled(clientStatic);
    // The second DNS server needs the feature as well as the static mode.
    m_client[4]->setEnabled(m_features.alternativeDns && clientStatic);
    for (QAbstractButton* b : m_lanOn->buttons() + m_lanMode->buttons())
        b->setEnabled(m_lanPort);
    // The LAN addresses depend on the port and the static mode, not on whether LAN is switched on.
    const bool lanStatic = m_lanPort && m_lanMode->checkedId() == 1;
    for (widgets::CIpAddressEdit* e : m_lan)
        e->setEnabled(lanStatic);
}

// Asking for the document doubles as the trigger for the status refresh, which runs when the tab
// is visible, the bus is there and the page is loaded. The refresh result is ignored; the base
// class decides what is returned.
CQorDeviceDoc* CCommunicationFormView::GetConnectedDoc()
{
    if (isVisibleTab() && HasBus() && isLoaded())
        refreshStatus();
    return CQorDeviceFormView::GetConnectedDoc();
}

// Reads one value after another and gives up at the first failure, so a dead link costs one failed
// read per call. Fields before that point already show new values, and those after it keep their
// old ones.
bool CCommunicationFormView::refreshStatus()
{
    CQorDevice* d = device();
    const auto key = d->readValue(form::generic(g::securityKey));
    if (!key)
        return false;
    // The text is rebuilt only when the key changes. m_lastSecurityKey starts at -1.0, so even a
    // first key of 0 counts as a change and shows "---".
    if (key.value != m_lastSecurityKey) {
        m_lastSecurityKey = key.value;
        const auto k = static_cast<std::uint32_t>(key.value);
        m_securityKey->setText(k == 0 || k == kNoSecurityKey ? QStringLiteral("---")
                                                             : QString::number(static_cast<qulonglong>(k)));
    }
    const auto ready = d->readValue(form::generic(g::ready));
    if (!ready)
        return false;
    // Box 0 comes from bit 0 of its own parameter, not from the status bits used for the other
    // boxes.
    m_status[0]->setChecked((static_cast<std::uint32_t>(ready.value) & 1U) != 0);
    const auto client = d->readValue(form::generic(g::currentClient));
    if (!client)
        return false;
    m_currentClient->setAddress(static_cast<std::uint32_t>(client.value));
    // Without a LAN port this read is skipped, so it cannot fail and cut off the status and signal
    // reads below.
    if (m_lanPort) {
        const auto lan = d->readValue(form::generic(g::currentLan));
        if (!lan)
            return false;
        m_currentLan->setAddress(static_cast<std::uint32_t>(lan.value));
    }
    const auto bits = d->readValue(form::generic(g::status));
    if (!bits)
        return false;
    // Box i shows bit i - 1. A status of 0x85 has bits 0, 2 and 7 set, so boxes 1 and 3 are
    // checked; bit 7 is the LAN port and has no box.
    for (std::size_t i = 1; i < m_status.size(); ++i)
        m_status[i]->setChecked((static_cast<std::uint32_t>(bits.value) >> (i - 1) & 1U) != 0);
    // Taken from the device object, so it costs no bus read.
    m_moduleFirmware->setText(QString::number(d->networkModuleFirmware));
    // Older modules skip the signal read, and the field stays empty with the unlit picture from
    // buildControls.
    if (d->networkModuleFirmware >= kSignalSince) {
        // dBm values are negative, so this one is read as signed; SignalPicture treats anything
        // from 0 up as no signal.
        const auto signal = d->readSigned(form::generic(g::signal));
        if (!signal)
            return false;
        const int s = static_cast<int>(signal.value);
        const int picture = SignalPicture(s);
        m_signalPicture->setPixmap(signalPicture(picture));
        // Number and picture follow the same rule: -75 shows as "-75" with three bars lit, while 0
        // shows "---" with none.
        m_signal->setText(picture == 0 ? QStringLiteral("---") : QString::number(s));
    }
    return true;
}

void CCommunicationFormView::onPush()
{
    // The fourth value is kept unsigned but handed to the dialog as signed, hence the local copy,
    // which goes back into m_push after acceptance. The casts keep all 32 bits: 0xFFFFFFFF becomes
    // -1 and turns back unchanged.
    auto repeat = static_cast<std::int32_t>(m_push[3]);
    CConfigPushNotifications dialog(this, device(), m_push[0], m_push[1], m_push[2], repeat);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_push[3] = static_cast<std::uint32_t>(repeat);
    // Written, and the page modified, while the values differ from what was
    // read: the dialog confirmed as it was leaves nothing to write.
    form().setFlag(m_pushChanged, !std::equal(std::begin(m_push), std::end(m_push), std::begin(m_pushRead)));
    ownControlChanged();
}

void CCommunicationFormView::onWps()
{
    // Nothing is sent until the user confirms that WPS is active on the router; any other answer
    // leaves the device alone.
    if (platform::ask(766,
                      tr("Aktivieren Sie jetzt WPS an Ihrem WLAN Router / Access Point, dann mit OK weiter."),
                      platform::Buttons::OkCancel, platform::Icon::Information,
                      platform::Answer::Ok) != platform::Answer::Ok)
        return;
    // The start command goes out at once, apart from the bindings and without setting
    // settingsChanged. The device is looked up after the question has closed, and the result of
    // the write is deliberately dropped.
    if (CQorDevice* d = device())
        (void)d->write(form::generic(g::wps), 0);
}
