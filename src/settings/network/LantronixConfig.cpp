/*
 * Collects a few settings for a plug-in network card and sends them as one byte block. PcIdentity
 * supplies this computer's name and addresses, which the constructor displays and uses to propose
 * a static address. validate() reads the controls, has cardSettingsBlock() pack them and writes
 * the result to the parameter of the card's slot. Since nothing is loaded from the card, the
 * defaults set in the constructor are what gets written if the user changes nothing.
 */
#include "settings/network/LantronixConfig.h"

#include "model/QorDevice.h"
#include "platform/Prompt.h"
#include "settings/network/DeviceWrites.h"
#include "widgets/IpAddressEdit.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHostInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr int kNameBytes = 16;
constexpr std::uint32_t kDefaultAddress = 0xC0A80000; // 192.168.0.0

} // namespace

// The lookup by name blocks until the resolver answers. The constructor's default argument calls
// it, so a caller that passes its own PcIdentity avoids the wait.
PcIdentity PcIdentity::lookUp()
{
    PcIdentity pc;
    pc.name = QHostInfo::localHostName();
    if (pc.name.isEmpty())
        return pc;
    for (const QHostAddress& a : QHostInfo::fromName(pc.name).addresses()) {
        // Other protocols are dropped because the proposal below calls toIPv4Address() on the
        // first entry.
        if (a.protocol() == QAbstractSocket::IPv4Protocol)
            pc.addresses.append(a);
    }
    return pc;
}

QByteArray cardSettingsBlock(std::uint32_t staticAddress, bool dhcp, bool adHoc, const QString& name)
{
    QByteArray block;
    // The shift has to be signed: the loop ends when it drops from 0 to -8.
    for (int shift = 24; shift >= 0; shift -= 8)
        block.append(dhcp ? '\0' : static_cast<char>((staticAddress >> shift) & 0xFF));
    block.append(adHoc ? '\1' : '\0');
    // Cutting to 16 characters keeps the padding length below from going negative.
    const QString trimmed = name.trimmed().left(kNameBytes);
    // Each character becomes exactly one byte, its low one, so the number of characters is also
    // the number of bytes used: "ü" (U+00FC) gives FC.
    for (const QChar c : trimmed)
        block.append(static_cast<char>(c.unicode() & 0xFF));
    // Zeros fill the name field up: "LTRX_IBSS" has 9 characters and gets 7 zeros. A name of 16
    // characters gets none, so the field has no closing zero then.
    block.append(QByteArray(kNameBytes - static_cast<int>(trimmed.size()), '\0'));
    return block;
}

CLantronixConfig::CLantronixConfig(QWidget* parent, int slot, bool wlanCard, CQorDevice& device,
                                   const PcIdentity& pc)
    : CEditorDialog(parent, tr("LAN/WLAN-Konfiguration")), m_device(device), m_slot(slot)
{
    const QStringList notes = {tr("Hiermit können Sie Ihre LAN- bzw. WLAN-Karte programmieren. Nach Klick "
                                  "auf \"Speichern\" werden die "
                                  "Einstellungen zur Karte übertragen, daraufhin wird die Karte rebooted."),
                               tr("Anschließend ist die (W)LAN-Karte unter der zuvor programmierten IP zu "
                                  "erreichen. Weitere Einstellungen "
                                  "(z.B. WLAN-Sicherheitseinstellungen) können dann über die "
                                  "Konfigurationsseite der (W)LAN-Karte gemacht "
                                  "werden."),
                               tr("Um die Konfigurationsseite aufzurufen ist ein Internet-Browser zu starten "
                                  "und als Adresse diese IP "
                                  "eingeben (hierbei wird dann nach einem Benutzernamen und Passwort gefragt "
                                  "- beides bleibt leer).")};
    for (const QString& note : notes) {
        auto* label = new QLabel(note, this);
        label->setWordWrap(true);
        contentLayout()->addWidget(label);
    }
    // The notes and the groups each keep a little room between them.
    contentLayout()->addSpacing(8);

    auto* system = new QGroupBox(tr("Systeminformationen"), this);
    auto* s = new QHBoxLayout(system);
    auto* nameGroup = new QGroupBox(tr("PC-Name"), system);
    auto* nameLayout = new QVBoxLayout(nameGroup);
    // The placeholder stands for a name that could not be found; the address list is empty in that
    // case too.
    m_pcName = new QLineEdit(pc.name.isEmpty() ? QStringLiteral("???") : pc.name, nameGroup);
    m_pcName->setReadOnly(true);
    nameLayout->addWidget(m_pcName);
    nameLayout->addStretch();
    auto* addressGroup = new QGroupBox(tr("IP-Adresse(n) dieses PCs"), system);
    auto* addressLayout = new QVBoxLayout(addressGroup);
    m_pcAddresses = new QListWidget(addressGroup);
    m_pcAddresses->setEnabled(false);
    m_pcAddresses->setMaximumHeight(fontMetrics().height() * 5);
    for (const QHostAddress& a : pc.addresses)
        m_pcAddresses->addItem(a.toString());
    addressLayout->addWidget(m_pcAddresses);
    s->addWidget(nameGroup);
    s->addWidget(addressGroup);
    contentLayout()->addWidget(system);
    contentLayout()->addSpacing(8);

    auto* warning =
        new QLabel(tr("Wichtiger Hinweis: Da Vantorix nicht in der Lage ist die LAN- oder WLAN-Karte "
                      "auszulesen entsprechen nachfolgende Einstellungen den Grundeinstellungen und "
                      "können von den tatsächlichen Einstellungen in der LAN- oder WLAN-Karte abweichen!"),
                   this);
    warning->setWordWrap(true);
    contentLayout()->addWidget(warning);
    contentLayout()->addSpacing(8);

    auto* settings = new QGroupBox(tr("Zu speichernde Einstellungen"), this);
    auto* z = new QHBoxLayout(settings);
    auto* ip = new QGroupBox(tr("IP"), settings);
    auto* i = new QGridLayout(ip);
    m_addressMode = new QButtonGroup(this);
    auto* fixed = new QRadioButton(tr("Statische IP-Adresse"), ip);
    auto* dhcp = new QRadioButton(tr("IP-Adresse automatisch beziehen"), ip);
    // Here 0 is the static address and 1 is DHCP, the opposite of the ids in CLANProperties.
    m_addressMode->addButton(fixed, 0);
    m_addressMode->addButton(dhcp, 1);
    m_address = new widgets::CIpAddressEdit(ip);
    std::uint32_t proposed = kDefaultAddress;
    if (!pc.addresses.isEmpty())
        proposed = pc.addresses.first().toIPv4Address() & 0xFFFFFF00;
    m_address->setAddress(proposed);
    i->addWidget(fixed, 0, 0);
    i->addWidget(m_address, 0, 1);
    i->addWidget(dhcp, 1, 0, 1, 2);
    auto* radio = new QGroupBox(tr("Funknetzeinstellungen"), settings);
    auto* r = new QGridLayout(radio);
    m_networkType = new QButtonGroup(this);
    auto* infrastructure = new QRadioButton(tr("Infrastruktur"), radio);
    auto* adHoc = new QRadioButton(tr("Ad hoc"), radio);
    m_networkType->addButton(infrastructure, 0);
    m_networkType->addButton(adHoc, 1);
    m_name = new QLineEdit(QStringLiteral("LTRX_IBSS"), radio);
    m_name->setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('W')) * 16);
    auto* nameLabel = new QLabel(tr("SSID"), radio);
    nameLabel->setBuddy(m_name);
    r->addWidget(infrastructure, 0, 0);
    r->addWidget(adHoc, 0, 1);
    r->addWidget(nameLabel, 1, 0);
    r->addWidget(m_name, 1, 1);
    z->addWidget(ip);
    z->addWidget(radio);
    contentLayout()->addWidget(settings);

    // Both groups need a checked button before showAddress() and validate() ask for checkedId(),
    // which is -1 when none is checked.
    dhcp->setChecked(true);
    infrastructure->setChecked(true);
    // Only a WLAN card has a radio network.
    for (QWidget* w : {static_cast<QWidget*>(infrastructure), static_cast<QWidget*>(adHoc),
                       static_cast<QWidget*>(m_name), static_cast<QWidget*>(nameLabel)})
        w->setEnabled(wlanCard);

    buttons()->button(QDialogButtonBox::Ok)->setText(tr("&Speichern"));
    connect(m_addressMode, &QButtonGroup::idClicked, this, &CLantronixConfig::showAddress);
    // setChecked() does not emit idClicked, so the first state has to be applied by hand.
    showAddress();
}

void CLantronixConfig::showAddress()
{
    m_address->setVisible(m_addressMode->checkedId() == 0);
}

bool CLantronixConfig::validate()
{
    const bool dhcp = m_addressMode->checkedId() == 1;
    // With DHCP the address edit is hidden and its content does not matter, so it is not checked.
    if (!dhcp && !holdWholeAddresses({m_address}))
        return false;
    const auto address = m_address->address();
    const QByteArray block =
        cardSettingsBlock(address.value_or(0), dhcp, m_networkType->checkedId() == 1, m_name->text());
    // The slot serves as the offset from the first card's parameter, so each slot has its own. The
    // result is true only if the device took the block.
    return deviceTook(m_device.writeBytes(model::Parameter::device(kFirstCardBlock, m_slot), block));
}
