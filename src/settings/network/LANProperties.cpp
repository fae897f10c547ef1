/*
 * Edits the controller's network settings through numbered device parameters. The constructor only
 * builds the controls; exec() fills them through load() and shows the dialog only if every read
 * succeeded. applyRules() then derives which fields are enabled from the two button groups and
 * m_macEditable. On saving, validate() checks the fields and hands over to save(), which writes
 * them back. The button ids and the order of the MAC fields are shared by load(), applyRules() and
 * save(), so they must change together.
 */
#include "settings/network/LANProperties.h"
#include "widgets/ClampingSpinBox.h"

#include "model/QorDevice.h"
#include "platform/Prompt.h"
#include "settings/network/DeviceWrites.h"
#include "widgets/IpAddressEdit.h"
#include "widgets/NumberText.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>

#include <algorithm>

using model::Parameter;
using widgets::CIpAddressEdit;

namespace {

namespace number {
// A zero here is a mode and not an address: load() selects the DHCP button for it and save()
// writes it for DHCP.
constexpr std::uint16_t address = 1827; // 0: DHCP
constexpr std::uint16_t gateway = 1828;
constexpr std::uint16_t mask = 1829;
constexpr std::uint16_t dns = 4000;
constexpr std::uint16_t macLast = 1820; // to 1825, which holds the first byte
constexpr std::uint16_t ntpName = 4001;
// Zero selects the lookup by name in the same way, so no separate parameter holds the choice.
constexpr std::uint16_t ntpAddress = 4002; // 0: by name
constexpr std::uint16_t ntpInterval = 4003;
constexpr std::uint16_t timeZone = 1840;
constexpr std::uint16_t external = 4004;
constexpr std::uint16_t currentAddress = 10449;
constexpr std::uint16_t currentNtp = 10456;
constexpr std::uint16_t sinceUpdate = 10458; // minutes; 65535 never
} // namespace number

// Lowest firmware value for which load() reads the current address; below it the field and its
// label are hidden.
constexpr int kCurrentAddressSince = 611;
constexpr int kNeverUpdated = 65535;
// The time zones the dialog offers, in hours from UTC.
constexpr int kLeastZone = -13;
constexpr int kMostZone = 13;

Parameter p(std::uint16_t n)
{
    return Parameter::device(n);
}

} // namespace

CLANProperties::CLANProperties(QWidget* parent, CQorDevice& device)
    : CEditorDialog(parent, tr("LAN Eigenschaften")), m_device(device)
{
    auto* top = new QHBoxLayout;
    m_currentLabel = new QLabel(tr("Aktuelle IP-Adresse"), this);
    m_current = new CIpAddressEdit(this);
    m_current->setEnabled(false);
    top->addWidget(m_currentLabel);
    top->addWidget(m_current);
    top->addStretch();
    contentLayout()->addLayout(top);

    auto* own = new QGroupBox(tr("IP-Adresse"), this);
    auto* g = new QGridLayout(own);
    m_addressMode = new QButtonGroup(this);
    const QStringList modes = {tr("IP-Adresse automatisch beziehen"), tr("Folgende Einstellungen verwenden")};
    // The index becomes the button id: 0 is DHCP, 1 the fixed address. The other methods compare
    // checkedId() with these numbers, so the order of modes must stay.
    for (int i = 0; i < 2; ++i) {
        auto* b = new QRadioButton(modes[i], own);
        m_addressMode->addButton(b, i);
        g->addWidget(b, i, 0, 1, 2);
    }
    const QStringList labels = {tr("IP-Adresse"), tr("Subnet-Maske"), tr("Standard Gateway"), tr("DNS")};
    // Pointers to the members let one loop create the four edits and store them. Their order must
    // match labels, otherwise a field would appear under the wrong caption.
    CIpAddressEdit** edits[4] = {&m_address, &m_mask, &m_gateway, &m_dns};
    for (int i = 0; i < 4; ++i) {
        *edits[i] = new CIpAddressEdit(own);
        auto* label = new QLabel(labels[i], own);
        label->setBuddy(*edits[i]);
        g->addWidget(label, 2 + i, 0);
        g->addWidget(*edits[i], 2 + i, 1);
    }
    g->setColumnStretch(2, 1);
    contentLayout()->addWidget(own);

    auto* ntp = new QGroupBox(tr("NTP-Server"), this);
    auto* n = new QGridLayout(ntp);
    m_ntpBy = new QButtonGroup(this);
    auto* byAddress = new QRadioButton(tr("IP"), ntp);
    auto* byName = new QRadioButton(tr("Domain"), ntp);
    // Id 0 is by address and id 1 by name; load(), applyRules() and save() rely on it.
    m_ntpBy->addButton(byAddress, 0);
    m_ntpBy->addButton(byName, 1);
    m_ntpAddress = new CIpAddressEdit(ntp);
    m_ntpName = new QLineEdit(ntp);
    m_ntpName->setMaxLength(32);
    n->addWidget(byAddress, 0, 0);
    n->addWidget(m_ntpAddress, 0, 1);
    n->addWidget(byName, 1, 0);
    n->addWidget(m_ntpName, 1, 1, 1, 2);
    // Both take what is typed and show the nearest limit when they are left;
    // the arrows stay within the limits too.
    m_timeZone = new CClampingSpinBox(kLeastZone, kMostZone, ntp);
    m_interval = new CClampingSpinBox(0, 30000, ntp);
    m_currentNtp = new CIpAddressEdit(ntp);
    m_currentNtp->setEnabled(false);
    m_lastUpdate = new QLineEdit(ntp);
    m_lastUpdate->setEnabled(false);
    const struct
    {
        QString label;
        QWidget* control;
        QString unit;
    } rows[] = {{tr("Zeitzone (UTC)"), m_timeZone, QString()},
                {tr("Aktualisierungsintervall"), m_interval, tr("Minuten")},
                {tr("Aktuelle NTP-Server-IP"), m_currentNtp, QString()},
                {tr("Letztes Update vor"), m_lastUpdate, tr("Minuten")}};
    // Rows 0 and 1 already hold the two time server choices.
    int row = 2;
    for (const auto& r : rows) {
        auto* label = new QLabel(r.label, ntp);
        label->setBuddy(r.control);
        n->addWidget(label, row, 0);
        n->addWidget(r.control, row, 1);
        if (!r.unit.isEmpty())
            n->addWidget(new QLabel(r.unit, ntp), row, 2);
        ++row;
    }
    n->setColumnStretch(3, 1);
    contentLayout()->addWidget(ntp);

    auto* web = new QGroupBox(tr("Externe Web-Adresse"), this);
    auto* w = new QVBoxLayout(web);
    w->addWidget(new QLabel(tr("IP oder Domain auf die Sie vom Internet aus zugreifen"), web));
    m_external = new QLineEdit(web);
    w->addWidget(m_external);
    contentLayout()->addWidget(web);

    auto* macGroup = new QGroupBox(tr("MAC-Adresse"), this);
    auto* m = new QHBoxLayout(macGroup);
    for (std::size_t i = 0; i < m_mac.size(); ++i) {
        m_mac[i] = new QLineEdit(macGroup);
        m_mac[i]->setMaxLength(2);
        // The empty text must pass the validator so that a byte can be deleted and retyped;
        // validate() later turns down a field left empty.
        m_mac[i]->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("[0-9A-Fa-f]{0,2}")), m_mac[i]));
        m_mac[i]->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("WWW")) + 12);
        // Locked until load() has read the MAC and applyRules() knows whether it may be edited.
        m_mac[i]->setEnabled(false);
        if (i > 0)
            m->addWidget(new QLabel(QStringLiteral("-"), macGroup));
        m->addWidget(m_mac[i]);
    }
    m->addStretch();
    contentLayout()->addWidget(macGroup);

    buttons()->button(QDialogButtonBox::Ok)->setText(tr("&Speichern"));
    buttons()->button(QDialogButtonBox::Cancel)->setText(tr("Abbrechen"));
    // The time zone is held within its limits when the user leaves it; a
    // zone the device holds outside them (set elsewhere) is shown and written
    // back as it is while the user leaves it alone.
    widgets::markHeldRange(m_timeZone, kLeastZone, kMostZone);
    connect(m_timeZone, &QAbstractSpinBox::editingFinished, this, [this] {
        // load() may have widened the range for a zone outside the limits. Narrowing it also pulls
        // the value in: with 15 held, the range is -13 to 15, and setRange(-13, 13) turns 15 into
        // 13. The test leaves a range that is already normal untouched.
        if (m_timeZone->minimum() != kLeastZone || m_timeZone->maximum() != kMostZone)
            m_timeZone->setRange(kLeastZone, kMostZone);
    });
    holdWithin(m_interval, 0, 30000);

    // idClicked comes only from the user's clicks, not from setChecked(), so load() has to call
    // applyRules() itself.
    connect(m_addressMode, &QButtonGroup::idClicked, this, &CLANProperties::applyRules);
    connect(m_ntpBy, &QButtonGroup::idClicked, this, [this](int id) {
        // validate() checks this edit even while it is disabled, so a half-typed address left
        // behind would block saving by name.
        if (id == 1)
            m_ntpAddress->setAddress(0);
        applyRules();
    });
}

// Loading comes first because the controls hold no device values until then. After a failed read
// the caller gets Rejected, the same as for a cancelled dialog.
int CLANProperties::exec()
{
    if (!load())
        return QDialog::Rejected;
    return CEditorDialog::exec();
}

// Most values are read into locals first and shown only after the last read has succeeded. The
// current address and the MAC fields are filled on the way, which does not show because exec()
// gives up on false.
bool CLANProperties::load()
{
    // A failed read has been reported by the device; the dialog does not open.
    const auto value = [this](std::uint16_t n) { return m_device.readValue(p(n)); };
    const bool current = m_device.firmware >= kCurrentAddressSince;
    if (current) {
        const auto a = value(number::currentAddress);
        if (!a)
            return false;
        m_current->setAddress(static_cast<std::uint32_t>(a.value));
    }
    const auto own = value(number::address);
    if (!own)
        return false;
    std::uint32_t gateway = 0;
    std::uint32_t mask = 0;
    // Gateway and mask are read only for a fixed address; under DHCP both edits start at 0.
    if (own.value != 0) {
        const auto g = value(number::gateway);
        // If the gateway read failed, m takes over that failed result, so the one test below
        // covers both reads.
        const auto m = g ? value(number::mask) : g;
        if (!m)
            return false;
        gateway = static_cast<std::uint32_t>(g.value);
        mask = static_cast<std::uint32_t>(m.value);
    }
    std::uint64_t mac = 0;
    for (int i = 0; i < 6; ++i) {
        const auto b = value(static_cast<std::uint16_t>(number::macLast + i));
        if (!b)
            return false;
        const auto byte = static_cast<std::uint64_t>(b.value) & 0xFF;
        // Parameter 1820 + i supplies bits 8*i and up, so the last MAC byte ends up lowest. For
        // the unprogrammed address, 1823 gives 0xC2 at bit 24 and 1824 gives 0x50 at bit 32, which
        // adds up to kUnprogrammedMac.
        mac |= byte << (8 * i);
        // The edits show the first byte (1825) first.
        m_mac[static_cast<std::size_t>(5 - i)]->setText(
            QStringLiteral("%1").arg(static_cast<unsigned>(byte), 2, 16, QLatin1Char('0')).toUpper());
    }
    // Each read runs only if the one before succeeded, otherwise the failure is passed along. The
    // single test of external at the end therefore stands for the whole chain. Where the value
    // type changes between number and text, an empty Read takes the place of the failed one.
    const auto dns = value(number::dns);
    const auto name = dns ? m_device.readText(p(number::ntpName)) : model::Read<QString>{};
    const auto ntp = name ? value(number::ntpAddress) : model::Read<double>{};
    const auto interval = ntp ? value(number::ntpInterval) : ntp;
    const auto zone = interval ? m_device.readSigned(p(number::timeZone)) : interval;
    const auto currentNtp = zone ? value(number::currentNtp) : zone;
    const auto since = currentNtp ? value(number::sinceUpdate) : currentNtp;
    const auto external = since ? m_device.readText(p(number::external)) : model::Read<QString>{};
    if (!external)
        return false;

    // Decided once per load from the address the device holds, so typing another MAC does not lock
    // the fields halfway through.
    m_macEditable = mac == kUnprogrammedMac || model::serviceMode();
    m_addressMode->button(own.value != 0 ? 1 : 0)->setChecked(true);
    m_address->setAddress(static_cast<std::uint32_t>(own.value));
    m_gateway->setAddress(gateway);
    m_mask->setAddress(mask);
    m_dns->setAddress(static_cast<std::uint32_t>(dns.value));
    m_ntpName->setText(name.value);
    m_ntpAddress->setAddress(static_cast<std::uint32_t>(ntp.value));
    m_ntpBy->button(ntp.value == 0 ? 1 : 0)->setChecked(true);
    m_interval->setValue(static_cast<int>(interval.value));
    const int z = static_cast<int>(zone.value);
    // The range must be set before the value, because setValue() would clamp a zone outside the
    // current range. A held -14 gives the range -14 to 13; a held 2 leaves it at -13 to 13.
    m_timeZone->setRange(std::min(kLeastZone, z), std::max(kMostZone, z));
    m_timeZone->setValue(z);
    m_currentNtp->setAddress(static_cast<std::uint32_t>(currentNtp.value));
    m_lastUpdate->setText(since.value == kNeverUpdated ? tr("Nie")
                                                       : QString::number(static_cast<int>(since.value)));
    m_external->setText(external.value);
    m_current->setVisible(current);
    m_currentLabel->setVisible(current);
    // Needed after the buttons are checked and m_macEditable is set, since both decide what is
    // enabled.
    applyRules();
    return true;
}

// Works only from the checked buttons and m_macEditable, so it can be called again at any time
// after load(). It changes no values: fields that get disabled keep their content.
void CLANProperties::applyRules()
{
    const bool fixedAddress = m_addressMode->checkedId() == 1;
    for (CIpAddressEdit* e : {m_address, m_mask, m_gateway, m_dns})
        e->setEnabled(fixedAddress);
    const bool byName = m_ntpBy->checkedId() == 1;
    m_ntpName->setEnabled(byName);
    m_ntpAddress->setEnabled(!byName);
    for (QLineEdit* e : m_mac)
        e->setEnabled(m_macEditable);
}

bool CLANProperties::validate()
{
    // All five edits are checked whatever the modes are, because save() also writes gateway, mask
    // and DNS under DHCP.
    if (!holdWholeAddresses({m_address, m_mask, m_gateway, m_dns, m_ntpAddress}))
        return false;
    if (m_macEditable) {
        for (QLineEdit* e : m_mac) {
            bool ok = false;
            // The conversion fails on empty text, which the validator lets through.
            e->text().toUInt(&ok, 16);
            if (!ok) {
                platform::tell(
                    0, tr("Bitte geben Sie jedes Byte der MAC-Adresse als zweistellige Hexadezimalzahl ein."),
                    platform::Icon::Warning);
                e->setFocus();
                return false;
            }
        }
    }
    // Writing starts only after every check has passed, so wrong input never leaves a partial save
    // behind.
    if (!save())
        return false;
    m_device.settingsChanged = true;
    return true;
}

// The order of the writes is fixed and the first failure ends them; what was written before it is
// not taken back here.
bool CLANProperties::save()
{
    CDeviceWrites writes(m_device);
    // These lambdas share names with the namespace and its constants. That works because a name
    // before :: is looked up only among namespaces and types, so number(number::dns, ...) calls
    // the lambda with the constant.
    const auto number = [&writes](std::uint16_t n, double v) { return writes.number(n, v); };
    const auto text = [&writes](std::uint16_t n, const QString& t) { return writes.text(n, t); };
    const auto address = [](const CIpAddressEdit* e) {
        // validate() has already required a whole address in each of these edits, so the fallback
        // to 0 only satisfies the optional.
        return static_cast<double>(e->address().value_or(0));
    };

    const bool dhcp = m_addressMode->checkedId() == 0;
    if (!number(number::address, dhcp ? 0 : address(m_address)) ||
        !number(number::gateway, address(m_gateway)) || !number(number::mask, address(m_mask)))
        return false;
    if (m_macEditable) {
        for (int i = 0; i < 6; ++i) {
            // Mirrors load(): field 5, the last byte shown, goes to 1820 and field 0 to 1825.
            const uint byte = m_mac[static_cast<std::size_t>(5 - i)]->text().toUInt(nullptr, 16) & 0xFF;
            if (!number(static_cast<std::uint16_t>(number::macLast + i), byte))
                return false;
        }
    }
    const bool byName = m_ntpBy->checkedId() == 1;
    // && keeps the order and skips the rest after a failure. The name is written in both modes; by
    // name, the address is written as 0, which load() reads back as that choice.
    return number(number::dns, address(m_dns)) && text(number::ntpName, m_ntpName->text()) &&
           number(number::ntpAddress, byName ? 0 : address(m_ntpAddress)) &&
           number(number::ntpInterval, m_interval->value()) &&
           number(number::timeZone, m_timeZone->value()) && text(number::external, m_external->text());
}
