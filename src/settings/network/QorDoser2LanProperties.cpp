/*
 * Builds the network form, fills it from the device's numbered parameters and writes it back under
 * the same numbers. load() collects its reads in locals and touches the widgets only once all of
 * them have worked. From then on the checked radio buttons and the m_...Value members are the
 * state: rebuildTypes() derives the type list from them and applyRules() what is enabled or shown.
 * Encryption and type are saved from the members, not from the lists, so code that changes them
 * must set the members before calling those two. validate() checks the input, then save() picks
 * the client or access point numbers by the role.
 */
#include "settings/network/QorDoser2LanProperties.h"

#include "model/QorDevice.h"
#include "platform/Progress.h"
#include "platform/Prompt.h"
#include "platform/Wait.h"
#include "settings/network/DeviceWrites.h"
#include "settings/network/ObtainStaticIP.h"
#include "settings/network/SearchWLan.h"
#include "widgets/IpAddressEdit.h"
#include "widgets/SplitText.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QVBoxLayout>

#include <algorithm>

using model::Parameter;

namespace {

// The same numbers on both Raror generations.
namespace number {
constexpr std::uint16_t interfaceKind = 851; // 1 WLAN, 0 LAN
constexpr std::uint16_t dhcp = 897;          // 1 DHCP, 0 static
constexpr std::uint16_t address = 900;
constexpr std::uint16_t gateway = 916;
constexpr std::uint16_t mask = 908;
constexpr std::uint16_t role = 854; // 0 client, 1 access point
constexpr std::uint16_t networkName = 855;
constexpr std::uint16_t clientEncryption = 898;
constexpr std::uint16_t clientType = 899;
constexpr std::uint16_t clientKey = 865; // and 881
constexpr std::uint16_t clientKeySecond = 881;
constexpr std::uint16_t pointEncryption = 957;
constexpr std::uint16_t pointType = 958;
constexpr std::uint16_t pointKey = 924;
constexpr std::uint16_t pointKeySecond = 940;
constexpr std::uint16_t radioMode = 852;
constexpr std::uint16_t channel = 853;
constexpr std::uint16_t hidden = 956;
constexpr std::uint16_t adminPassword = 959;
constexpr std::uint16_t scanStart = 10007;
constexpr std::uint16_t scanLength = 10008;
constexpr std::uint16_t scanText = 10530; // + part
} // namespace number

// Stands in for the network name in access point mode: load() does not read the stored name then,
// applyRules() puts this one in the locked field and save() writes it.
const QString kAccessPointName = QStringLiteral("QOR-DOSER2");
// Two parts of this size hold 64 characters, which is also the longest key keyFits() accepts for
// the TKIP and AES types.
constexpr int kKeyPart = 32;
constexpr int kScanPart = 64;
// The module's scan text parts end below the next parameter group.
constexpr int kMaxScanParts = 64;
// Serves as the scale of the progress display too. With the wait before the first read, a search
// that keeps reporting length 0 pauses eleven times for kScanWait before it gives up.
constexpr int kScanTries = 10;
constexpr int kSearchFirmware = 102;
constexpr platform::Millis kScanWait{1000};

Parameter p(std::uint16_t n)
{
    return Parameter::device(n);
}

} // namespace

CQorDoser2LanProperties::CQorDoser2LanProperties(QWidget* parent, CQorDevice& device)
    : CEditorDialog(parent, tr("W-LAN/ LAN Einstellungen")), m_device(device)
{
    // The administrator password and both halves of the two keys are marked here, before load()
    // makes its first read of them.
    for (std::uint16_t secret : {number::adminPassword, number::clientKey, number::clientKeySecond,
                                 number::pointKey, number::pointKeySecond})
        m_device.markSecret(p(secret));

    auto* interfaceRow = new QHBoxLayout;
    m_interface = new QButtonGroup(this);
    const QStringList interfaces = {tr("W-LAN"), tr("LAN")};
    // The position in the text list becomes the button id, and wlan() relies on W-LAN being id 0.
    // The stored value is the other way round, 1 for W-LAN, so load() and save() convert.
    for (int i = 0; i < 2; ++i) {
        auto* b = new QRadioButton(interfaces[i], this);
        m_interface->addButton(b, i);
        interfaceRow->addWidget(b);
    }
    interfaceRow->addStretch();
    contentLayout()->addLayout(interfaceRow);

    m_ipGroup = new QGroupBox(tr("IP Einstellungen"), this);
    auto* ip = new QGridLayout(m_ipGroup);
    m_addressMode = new QButtonGroup(this);
    const QStringList modes = {tr("IP-Adresse automatisch beziehen"), tr("Folgende Einstellungen verwenden")};
    for (int i = 0; i < 2; ++i) {
        auto* b = new QRadioButton(modes[i], m_ipGroup);
        m_addressMode->addButton(b, i);
        ip->addWidget(b, i, 0, 1, 3);
    }
    const QStringList labels = {tr("IP-Adresse"), tr("Subnetz-Maske"), tr("Standard Gateway")};
    // Pointers to the member pointers let one loop create the three edits and store each in its
    // own member.
    widgets::CIpAddressEdit** edits[3] = {&m_address, &m_mask, &m_gateway};
    for (int i = 0; i < 3; ++i) {
        m_addressLabels[i] = new QLabel(labels[i], m_ipGroup);
        *edits[i] = new widgets::CIpAddressEdit(m_ipGroup);
        m_addressLabels[i]->setBuddy(*edits[i]);
        // Rows 0 and 1 hold the two mode buttons, so the address fields take rows 2 to 4.
        ip->addWidget(m_addressLabels[i], 2 + i, 0);
        ip->addWidget(*edits[i], 2 + i, 1);
    }
    m_assistant = new QPushButton(tr("Einstellungsassistent..."), m_ipGroup);
    ip->addWidget(m_assistant, 2, 2);
    ip->setColumnStretch(2, 1);
    contentLayout()->addWidget(m_ipGroup);

    m_wlanGroup = new QGroupBox(tr("W-LAN Einstellungen"), this);
    auto* w = new QGridLayout(m_wlanGroup);
    int row = 0;
    // Adds a labelled row and advances the shared row counter. Label and control also join
    // m_wlanControls, which applyRules() switches as a whole; the widget beside them does not,
    // because the search button is shown or hidden by a rule of its own.
    const auto addRow = [&](const QString& text, QWidget* control, QWidget* beside = nullptr) {
        auto* label = new QLabel(text, m_wlanGroup);
        label->setBuddy(control);
        w->addWidget(label, row, 0);
        w->addWidget(control, row, 1);
        if (beside)
            w->addWidget(beside, row, 2);
        m_wlanControls << label << control;
        ++row;
        return label;
    };
    m_adminPassword = new QLineEdit(m_wlanGroup);
    m_adminPassword->setEchoMode(QLineEdit::Password);
    addRow(tr("Administrator Passwort"), m_adminPassword);
    m_role = new QButtonGroup(this);
    auto* roles = new QHBoxLayout;
    const QStringList roleTexts = {tr("Client Modus"), tr("Access Point Modus")};
    for (int i = 0; i < 2; ++i) {
        auto* b = new QRadioButton(roleTexts[i], m_wlanGroup);
        m_role->addButton(b, i);
        roles->addWidget(b);
        m_wlanControls << b;
    }
    roles->addStretch();
    w->addLayout(roles, row++, 0, 1, 3);
    m_name = new QLineEdit(m_wlanGroup);
    m_search = new QPushButton(tr("W-LAN suchen..."), m_wlanGroup);
    addRow(tr("SSID"), m_name, m_search);
    m_hidden = new QCheckBox(tr("Verstecken"), m_wlanGroup);
    w->addWidget(m_hidden, row++, 1);
    m_encryption = new QComboBox(m_wlanGroup);
    // The order must match the Encryption enumerators, since encryptionChosen() stores the list
    // index as the encryption value: entry 3, WPA2PSK, is saved as 3.
    m_encryption->addItems({tr("Open"), tr("Shared"), tr("WPAPSK"), tr("WPA2PSK")});
    addRow(tr("Verschlüsselung"), m_encryption);
    m_type = new QComboBox(m_wlanGroup);
    m_type->setMinimumContentsLength(8);
    addRow(tr("Verschlüsselungstyp"), m_type);
    m_key = new QLineEdit(m_wlanGroup);
    m_key->setEchoMode(QLineEdit::Password);
    m_key->setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('x')) * 40);
    m_keyLabel = addRow(tr("W-LAN Schlüssel"), m_key);
    // Whether the key can be edited depends on the encryption type as well as on W-LAN, so
    // applyRules() handles the field and its label apart from the common list.
    m_wlanControls.removeAll(m_key);
    m_wlanControls.removeAll(m_keyLabel);
    m_radioMode = new QComboBox(m_wlanGroup);
    // The index is the stored value here as well, so a new mode may only go where its index equals
    // the number the doser uses for it.
    m_radioMode->addItems(
        {tr("11b/g gemischt"), tr("11b"), tr("11g"), tr("11b/g/n gemischt"), tr("11n (2.4G)")});
    m_radioModeLabel = addRow(tr("W-LAN Modus"), m_radioMode);
    m_channel = new QComboBox(m_wlanGroup);
    // With Auto as entry 0, each channel number equals its index: Kanal 6 is entry 6 and is saved
    // as 6.
    m_channel->addItem(tr("Auto"));
    for (int c = 1; c <= 11; ++c)
        m_channel->addItem(tr("Kanal %1").arg(c));
    m_channelLabel = addRow(tr("Kanal"), m_channel);
    // The check box has no label row and so did not pass through addRow(); it has to be added by
    // hand to follow the W-LAN choice.
    m_wlanControls << m_hidden;
    w->setColumnStretch(1, 1);
    contentLayout()->addWidget(m_wlanGroup);

    buttons()->button(QDialogButtonBox::Ok)->setText(tr("&Speichern"));
    buttons()->button(QDialogButtonBox::Cancel)->setText(tr("Abbrechen"));

    // The role decides whether TKIPAES is offered, so the type list is rebuilt as well as the
    // rules applied. idClicked comes from user clicks, not from setChecked(), which is why load()
    // calls both helpers itself.
    for (QButtonGroup* g : {m_interface, m_addressMode, m_role})
        connect(g, &QButtonGroup::idClicked, this, [this] {
            rebuildTypes();
            applyRules();
        });
    connect(m_encryption, &QComboBox::activated, this, &CQorDoser2LanProperties::encryptionChosen);
    connect(m_type, &QComboBox::activated, this, &CQorDoser2LanProperties::typeChosen);
    connect(m_assistant, &QPushButton::clicked, this, &CQorDoser2LanProperties::runAssistant);
    connect(m_search, &QPushButton::clicked, this, &CQorDoser2LanProperties::searchNetworks);
}

QPushButton* CQorDoser2LanProperties::saveButton() const
{
    return buttons()->button(QDialogButtonBox::Ok);
}

int CQorDoser2LanProperties::exec()
{
    if (!load())
        return QDialog::Rejected;
    return CEditorDialog::exec();
}

bool CQorDoser2LanProperties::load()
{
    // A failed read has been reported by the device; the dialog does not open
    // on values it never read.
    const auto value = [this](std::uint16_t n) { return m_device.readValue(p(n)); };
    const auto text = [this](std::uint16_t n) { return m_device.readText(p(n)); };

    const auto interfaceKind = value(number::interfaceKind);
    if (!interfaceKind)
        return false;
    const auto address = text(number::address);
    if (!address)
        return false;
    const auto gateway = text(number::gateway);
    if (!gateway)
        return false;
    const auto mask = text(number::mask);
    if (!mask)
        return false;
    const auto dhcp = value(number::dhcp);
    if (!dhcp)
        return false;
    const auto role = value(number::role);
    if (!role)
        return false;
    const bool point = role.value == 1;
    // Each of these reads runs only if the one before it worked; otherwise the failure is handed
    // down the chain, so the single test of key2 covers all four. Where the result type changes
    // from number to text, an empty Read stands for the failure and has to test as false.
    const auto encryption = value(point ? number::pointEncryption : number::clientEncryption);
    const auto type = encryption ? value(point ? number::pointType : number::clientType) : encryption;
    const auto key1 = type ? text(point ? number::pointKey : number::clientKey) : model::Read<QString>{};
    const auto key2 = key1 ? text(point ? number::pointKeySecond : number::clientKeySecond) : key1;
    if (!key2)
        return false;
    QString name = kAccessPointName;
    if (!point) {
        const auto n = text(number::networkName);
        if (!n)
            return false;
        name = n.value;
    }
    // The same chaining as above: the test of hidden answers for radio mode, channel, password and
    // hidden flag together.
    const auto radioMode = value(number::radioMode);
    const auto channel = radioMode ? value(number::channel) : radioMode;
    const auto admin = channel ? text(number::adminPassword) : model::Read<QString>{};
    const auto hidden = admin ? value(number::hidden) : model::Read<double>{};
    if (!hidden)
        return false;

    // All reads are done by now, so a failure cannot leave the form half filled. Value 1 selects
    // button 0, W-LAN; anything else selects LAN.
    m_interface->button(interfaceKind.value == 1 ? 0 : 1)->setChecked(true);
    m_address->setAddress(widgets::CIpAddressEdit::parseStored(
        address.value.isEmpty() ? QStringLiteral("0.0.0.0") : address.value));
    if (gateway.value.isEmpty() || gateway.value == QLatin1String("0.0.0.0"))
        m_gateway->clear();
    else
        m_gateway->setAddress(widgets::CIpAddressEdit::parseStored(gateway.value));
    const bool noMask = mask.value.isEmpty() || mask.value == QLatin1String("0.0.0.0");
    m_mask->setAddress(
        widgets::CIpAddressEdit::parseStored(noMask ? QStringLiteral("255.255.255.0") : mask.value));
    m_addressMode->button(dhcp.value == 1 ? 0 : 1)->setChecked(true);
    m_role->button(point ? 1 : 0)->setChecked(true);
    // The raw numbers are kept beside the lists because a list cannot show a value it has no entry
    // for; save() falls back on them.
    m_encryptionValue = static_cast<int>(encryption.value);
    m_typeValue = static_cast<int>(type.value);
    // Joins the two stored halves; save() cuts the text again at kKeyPart. A key of 40 characters
    // is kept as 32 and 8.
    m_key->setText(key1.value + key2.value);
    m_name->setText(name);
    m_radioModeValue = static_cast<int>(radioMode.value);
    m_channelValue = static_cast<int>(channel.value);
    m_adminPassword->setText(admin.value);
    m_hidden->setChecked(hidden.value != 0);

    // Values outside the lists show no entry and go back unchanged.
    const auto entry = [](QComboBox* list, int v) { return v >= 0 && v < list->count() ? v : -1; };
    m_encryption->setCurrentIndex(entry(m_encryption, m_encryptionValue));
    m_radioMode->setCurrentIndex(entry(m_radioMode, m_radioModeValue));
    m_channel->setCurrentIndex(entry(m_channel, m_channelValue));
    // Has to follow the role button and the encryption and type members, because the list is built
    // from all three.
    rebuildTypes();
    applyRules();
    return true;
}

bool CQorDoser2LanProperties::wlan() const
{
    return m_interface->checkedId() == 0;
}

bool CQorDoser2LanProperties::accessPoint() const
{
    return m_role->checkedId() == 1;
}

// Translates a stored type into a position in the list that rebuildTypes() makes. In the WPA lists
// TKIP, AES and TKIPAES are entries 0, 1 and 2, while NONE under Open and WEP under Shared are the
// only entry, 0. The order of the addItem() calls must stay in step with these numbers.
int CQorDoser2LanProperties::typeEntry(int type, int encryption)
{
    switch (static_cast<Type>(type)) {
    case Type::None:
    case Type::Tkip:
        return 0;
    case Type::Wep:
        return encryption == static_cast<int>(Encryption::Shared) ? 0 : 1;
    case Type::Aes:
        return 1;
    case Type::TkipAes:
        return 2;
    }
    // A type number without an enumerator has no entry; -1 leaves the list without a selection.
    return -1;
}

void CQorDoser2LanProperties::rebuildTypes()
{
    // An encryption value outside the enumeration matches no case below, so the list stays empty.
    m_type->clear();
    switch (static_cast<Encryption>(m_encryptionValue)) {
    case Encryption::Open:
        m_type->addItem(tr("NONE"), static_cast<int>(Type::None));
        break;
    case Encryption::Shared:
        m_type->addItem(tr("WEP"), static_cast<int>(Type::Wep));
        break;
    case Encryption::WpaPsk:
    case Encryption::Wpa2Psk:
        m_type->addItem(tr("TKIP"), static_cast<int>(Type::Tkip));
        m_type->addItem(tr("AES"), static_cast<int>(Type::Aes));
        if (accessPoint())
            m_type->addItem(tr("TKIPAES"), static_cast<int>(Type::TkipAes));
        break;
    }
    // A type that the list does not offer is left unselected, and m_typeValue keeps it. For
    // example, TkipAes is entry 2, but a client's WPA list has only two entries, so 2 < 2 fails
    // and the index becomes -1.
    const int entry = typeEntry(m_typeValue, m_encryptionValue);
    m_type->setCurrentIndex(entry < m_type->count() ? entry : -1);
}

void CQorDoser2LanProperties::encryptionChosen(int index)
{
    m_encryptionValue = index;
    rebuildTypes();
    // A new encryption starts with the first type of its list. The member is then taken from that
    // entry's data, because the index is not the type value: TKIP is entry 0 but value 2.
    m_type->setCurrentIndex(0);
    m_typeValue = m_type->currentData().toInt();
    applyRules();
}

void CQorDoser2LanProperties::typeChosen(int index)
{
    // The stored type comes from the item data, so AES at index 1 gives 3.
    if (index >= 0)
        m_typeValue = m_type->itemData(index).toInt();
    m_type->setCurrentIndex(typeEntry(m_typeValue, m_encryptionValue));
    applyRules();
}

// Brings the whole form in line with interface, role, address mode and type. The W-LAN controls
// are first switched together and single ones are then corrected by role, so the loop has to stay
// in front. Can be called repeatedly, but it also edits text: it clears the key and sets the
// access point name.
void CQorDoser2LanProperties::applyRules()
{
    const bool withWlan = wlan();
    const bool point = accessPoint();
    const bool fixedAddress = m_addressMode->checkedId() == 1;

    for (QWidget* c : std::as_const(m_wlanControls))
        c->setEnabled(withWlan);
    const bool noKey = m_typeValue == static_cast<int>(Type::None);
    m_key->setEnabled(withWlan && !noKey);
    m_keyLabel->setEnabled(withWlan && !noKey);
    // An unencrypted network is saved with an empty key. With LAN chosen the key text stays, so
    // switching the interface back and forth does not lose it.
    if (withWlan && noKey)
        m_key->clear();

    bool ipFields = fixedAddress;
    bool modeChoice = true;
    // An access point gets neither a choice of address mode nor editable addresses. With LAN
    // chosen this branch is skipped even if the role is access point, so the address fields follow
    // the mode buttons again.
    if (withWlan && point) {
        for (QWidget* c : {static_cast<QWidget*>(m_radioMode), static_cast<QWidget*>(m_channel),
                           static_cast<QWidget*>(m_hidden), static_cast<QWidget*>(m_radioModeLabel),
                           static_cast<QWidget*>(m_channelLabel)})
            c->setEnabled(true);
        ipFields = false;
        modeChoice = false;
        m_name->setEnabled(false);
        m_name->setText(kAccessPointName);
    } else if (!point) {
        for (QWidget* c : {static_cast<QWidget*>(m_radioMode), static_cast<QWidget*>(m_channel),
                           static_cast<QWidget*>(m_hidden), static_cast<QWidget*>(m_radioModeLabel),
                           static_cast<QWidget*>(m_channelLabel)})
            c->setEnabled(false);
    }
    // Both flags are false only for an access point on W-LAN, which greys the whole group. The
    // parts are still set one by one, since an enabled group does not enable children that were
    // disabled explicitly.
    m_ipGroup->setEnabled(modeChoice || ipFields);
    for (QAbstractButton* b : m_addressMode->buttons())
        b->setEnabled(modeChoice);
    widgets::CIpAddressEdit* edits[3] = {m_address, m_mask, m_gateway};
    for (int i = 0; i < 3; ++i) {
        edits[i]->setEnabled(ipFields);
        m_addressLabels[i]->setEnabled(ipFields);
    }
    m_assistant->setEnabled(ipFields);
    m_assistant->setVisible(ipFields);

    // Without a connection object this counts as not TCP, so the null test has to come first. The
    // search is offered only to a W-LAN client with new enough firmware that is not reached over
    // TCP.
    const bool tcp = m_device.connection() != nullptr && m_device.connection()->isTcp();
    m_search->setVisible(withWlan && !point && m_device.firmware >= kSearchFirmware && !tcp);
}

void CQorDoser2LanProperties::runAssistant()
{
    // Cancelling the assistant leaves the fields alone. On success it replaces gateway and address
    // together, as both belong to the chosen router; the mask stays as it is.
    CObtainStaticIP assistant(this);
    if (assistant.exec() != QDialog::Accepted)
        return;
    m_gateway->setAddress(widgets::CIpAddressEdit::parseStored(assistant.routerAddress()));
    m_address->setAddress(widgets::CIpAddressEdit::parseStored(assistant.staticAddress()));
}

void CQorDoser2LanProperties::searchNetworks()
{
    // The search is one job: nothing else may be started meanwhile.
    m_search->setEnabled(false);
    saveButton()->setEnabled(false);
    // Runs on every way out, including the early returns, and only after the list dialog has
    // closed, since it is declared before that dialog.
    const auto unlock = qScopeGuard([this] {
        m_search->setEnabled(true);
        saveButton()->setEnabled(true);
    });

    QString scan;
    {
        // The inner block ends the progress display before the list of networks opens.
        platform::ProgressScope progress(714, tr("Suche Netzwerke in der Umgebung..."), kScanTries);
        platform::deliverPending();
        platform::deliverPending();
        if (!deviceTook(m_device.write(p(number::scanStart), 1)))
            return; // the device has said why
        platform::pause(kScanWait);
        int length = 0;
        // Length 0 means no result yet and leads to another wait and read. Any other length ends
        // the loop, and one that is still zero or negative afterwards is reported as no networks
        // found.
        for (int i = 0; i < kScanTries && length == 0; ++i) {
            const auto answer = m_device.readValue(p(number::scanLength));
            if (!answer)
                return;
            length = static_cast<int>(answer.value);
            if (length > 0)
                break;
            progress.setPosition(i);
            platform::deliverPending();
            platform::pause(kScanWait);
        }
        if (length <= 0) {
            platform::tell(713, tr("Es wurden keine Netzwerke gefunden!"), platform::Icon::Error);
            return;
        }
        // Parts count from 0, so the last index is the length divided by 64: 200 characters give 3
        // and parts 0 to 3 are read. The cap holds the index at 63, however long the module says
        // its text is.
        const int parts = std::min(length / kScanPart, kMaxScanParts - 1);
        for (int n = 0; n <= parts; ++n) {
            const auto part = m_device.readText(p(static_cast<std::uint16_t>(number::scanText + n)));
            if (!part)
                return;
            scan += part.value;
        }
    }

    CSearchWLan search(this, scan);
    if (search.exec() != QDialog::Accepted || !search.chosen())
        return;
    const WlanNetwork& chosen = *search.chosen();
    m_name->setText(chosen.name);
    const QString& e = chosen.encryption;
    // Stays empty for a text that matches none of the branches, which keeps the current encryption
    // and type untouched.
    std::optional<Encryption> encryption;
    if (e == QLatin1String("NONE")) {
        encryption = Encryption::Open;
        m_typeValue = static_cast<int>(Type::None);
    } else if (e == QLatin1String("WEP")) {
        encryption = Encryption::Shared;
        m_typeValue = static_cast<int>(Type::Wep);
    } else if (e == QLatin1String("WPA1PSKWPA2PSK") || e == QLatin1String("WPA2PSK")) {
        encryption = Encryption::Wpa2Psk;
    } else if (e == QLatin1String("WPAPSK")) {
        encryption = Encryption::WpaPsk;
    }
    if (!encryption)
        return; // an encryption this dialog does not know changes only the name
    // A client's type list has no TKIPAES, so a network offering both is joined with AES. Any
    // other type text leaves the previous type value in place.
    if (*encryption == Encryption::WpaPsk || *encryption == Encryption::Wpa2Psk) {
        if (chosen.type == QLatin1String("TKIPAES") || chosen.type == QLatin1String("AES"))
            m_typeValue = static_cast<int>(Type::Aes);
        else if (chosen.type == QLatin1String("TKIP"))
            m_typeValue = static_cast<int>(Type::Tkip);
    }
    m_encryptionValue = static_cast<int>(*encryption);
    // Setting the index in code does not emit activated, so encryptionChosen() does not run and
    // cannot reset the type just taken from the scan.
    m_encryption->setCurrentIndex(m_encryptionValue);
    rebuildTypes();
    applyRules();
}

bool CQorDoser2LanProperties::keyFits()
{
    // The key matters only on W-LAN; with LAN chosen any leftover text passes.
    if (!wlan())
        return true;
    const qsizetype length = m_key->text().size();
    switch (static_cast<Type>(m_typeValue)) {
    case Type::Wep:
        if (length == 5 || length == 13)
            return true;
        platform::tell(708, tr("Der Schlüssel muss 5 oder 13 Zeichen lang sein!"), platform::Icon::Warning);
        return false;
    case Type::Tkip:
    case Type::Aes:
    case Type::TkipAes:
        if (length >= 8 && length <= 64)
            return true;
        platform::tell(709, tr("Der Schlüssel muss zwischen 8 und 64 Zeichen lang sein!"),
                       platform::Icon::Warning);
        return false;
    case Type::None:
        break;
    }
    // No key is needed for None. A type number without an enumerator also ends up here and passes,
    // because there is no length rule to hold it to.
    return true;
}

// Nothing is written until the addresses and the key have both passed, and the device is marked as
// changed only after the last write has succeeded.
bool CQorDoser2LanProperties::validate()
{
    // An address field holding no complete address is not saved; a blank
    // gateway means none.
    if (!holdWholeAddresses({m_address, m_mask, m_gateway}, m_gateway))
        return false;
    if (!keyFits())
        return false;
    if (!save())
        return false;
    m_device.settingsChanged = true;
    return true;
}

bool CQorDoser2LanProperties::save()
{
    CDeviceWrites writes(m_device);
    // The lambda shares its name with the namespace, but number::dhcp still finds the namespace,
    // because a name in front of :: is looked up only among scopes.
    const auto number = [&writes](std::uint16_t n, double v) { return writes.number(n, v); };
    const auto text = [&writes](std::uint16_t n, const QString& t) { return writes.text(n, t); };
    const auto dotted = [](const widgets::CIpAddressEdit* edit) {
        return widgets::CIpAddressEdit::format(edit->address().value_or(0));
    };
    // The role selects one of two sets of encryption, type and key numbers. Only that set is
    // written; this function does not touch the other role's numbers.
    const bool point = accessPoint();
    const QStringList key = widgets::splitText(m_key->text(), kKeyPart, 2);
    // A list without a selection means that load() found a value it could not show, and that value
    // goes back as it was read.
    const int radioMode = m_radioMode->currentIndex() >= 0 ? m_radioMode->currentIndex() : m_radioModeValue;
    const int channel = m_channel->currentIndex() >= 0 ? m_channel->currentIndex() : m_channelValue;
    // Every write must succeed before the next; the device has told the user why one failed.
    return number(number::interfaceKind, wlan() ? 1 : 0) &&
           number(number::dhcp, m_addressMode->checkedId() == 0 ? 1 : 0) &&
           text(number::address, dotted(m_address)) && text(number::gateway, dotted(m_gateway)) &&
           text(number::mask, dotted(m_mask)) && text(number::adminPassword, m_adminPassword->text()) &&
           number(number::role, point ? 1 : 0) &&
           text(number::networkName, point ? kAccessPointName : m_name->text()) &&
           number(point ? number::pointEncryption : number::clientEncryption, m_encryptionValue) &&
           number(point ? number::pointType : number::clientType, m_typeValue) &&
           text(point ? number::pointKey : number::clientKey, key[0]) &&
           text(point ? number::pointKeySecond : number::clientKeySecond, key[1]) &&
           number(number::radioMode, radioMode) && number(number::channel, channel) &&
           number(number::hidden, m_hidden->isChecked() ? 1 : 0);
}
