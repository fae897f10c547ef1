/*
 * Builds and runs the system page of a controller: a tree of the controller, its expansion cards
 * and its bus devices, a property list for the selected item, and the port, bus group, cloud and
 * power monitoring settings. A read gathers values in m_staging, and UpdateFromDevice copies them
 * to m_read only when every step has succeeded, so a failed read leaves the page's values alone.
 * Edits live beside m_read, in m_portFunctions, m_multifunction, m_groupShown and the radio
 * buttons; comparing the two sets the flags that tie a change to its write step. m_selected, set
 * from the tree, decides which properties and buttons apply. Writing a new bus group ends with the
 * document being closed.
 */
#include "controllers/system/SystemFormView.h"

#include "accessories/AccessoryBusReset.h"
#include "accessories/VWCConfig.h"
#include "controllers/system/ExpansionCardTypes.h"
#include "editors/ChangeVXMpHRedoxCond.h"
#include "link/Connection.h"
#include "link/util/MyString.h"
#include "model/ControllerModel.h"
#include "model/QorDevice.h"
#include "model/SensorKind.h"
#include "platform/Prompt.h"
#include "settings/network/InvalidMACAddress.h"
#include "settings/network/LANProperties.h"
#include "settings/network/LantronixConfig.h"
#include "settings/network/WebserverFiles.h"
#include "settings/network/WebserverProperties.h"
#include "shell/NerevoApp.h"
#include "shell/QorDeviceDoc.h"
#include "shell/UnavailableFormView.h"
#include "shell/Update.h"
#include "widgets/CEditEx.h"
#include "widgets/CGridListCtrlEx.h"
#include "widgets/NumberText.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

using devlink::BusCode;
using model::Parameter;

namespace {

// The class, version and code parameters are the first of consecutive runs: slot k is read at the
// constant plus k, so slot 2 has its card code at 10159.
constexpr int kSlotCount = 10129;
constexpr int kSlotClass = 10137;
constexpr int kSlotVersion = 10154;
constexpr int kSlotCode = 10157;
constexpr int kBusWord = 960;
constexpr int kMultifunction = 9;
constexpr int kWirelessCard = 4;
constexpr int kIpAddress = 10449;
// Compared with "greater than", so firmware 610 itself has no address to read; kCloudFrom and
// kReadOnlyCloudFrom are inclusive limits. Keep the two kinds of comparison apart when changing a
// number.
constexpr int kIpAbove = 610;
constexpr int kMacFirst = 1825; // down to 1820, most significant byte first
constexpr int kCloudId = 19000;
constexpr int kCloudMode = 5000;
constexpr int kSecurityKey = 5001;
constexpr int kCloudFrom = 619;
constexpr int kReadOnlyCloudFrom = 624;
// While the controller reports this address, readCloud does not ask for the access mode and
// onCloudMode turns any choice but inactive back.
constexpr std::uint64_t kPlaceholderMac = 0x0050C2000000ULL;

// Numbers stored in the tree items and in m_selected. Slot k is 100 + k and bus device i is 200 +
// i; the code takes 200 as the end of the slots and 300 as the end of the bus devices, so the
// ranges must not overlap.
constexpr int kControllerItem = 0;
constexpr int kSlotItem = 100;
constexpr int kBusItem = 200;
// Port rows carry their index, 0 to 15, as row data, so this value cannot collide with one of
// them.
constexpr int kMultifunctionRow = 0x100; // row data of the multifunction port's row

// The bits of the bus address word that hold the address and the group.
constexpr std::uint16_t kAddressAndGroupBits = 0x037F;

// The five address bits are not adjacent: bits 0 to 3 stay in place and bit 6 of the word becomes
// bit 4. For 0x0045 that is 5 | 0x10 = 21.
int addressBits(std::uint16_t word)
{
    return (word & 0x0F) | ((word >> 2) & 0x10);
}

// The group is split as well: bits 4 and 5 of the word are its low two bits, bits 8 and 9 its high
// two. 0x0120 gives 2 from the lower pair and 4 from the upper, so group 6.
int groupBits(std::uint16_t word)
{
    return ((word >> 6) & 0x0C) | ((word >> 4) & 0x03);
}

// The inverse of addressBits and groupBits. Bits outside kAddressAndGroupBits, which are bit 7 and
// bits 10 to 15, come from the word that was read. With 0x8045 read, address 21 and group 6, the
// built part is 0x0165 and the result 0x8165.
std::uint16_t busWord(std::uint16_t read, int address, int group)
{
    const int built =
        (address & 0x0F) | ((address & 0x10) << 2) | ((group & 0x03) << 4) | ((group & 0x0C) << 6);
    return static_cast<std::uint16_t>((read & ~kAddressAndGroupBits) | (built & kAddressAndGroupBits));
}

// Kind 0, the serial port, is the one the rest of the page tests for, because only such a port can
// have its function changed. A kind outside the table gives an empty text.
QString portKindText(int kind)
{
    static const char* const texts[] = {"Serial", "LAN", "WLAN", "---", "VWC", "USB"};
    return kind >= 0 && kind < 6 ? QString::fromLatin1(texts[kind]) : QString();
}

// The highest byte is the first number of the text: 0x01020304 starts with 1 and ends with 4.
QString ipText(std::uint32_t ip)
{
    return QStringLiteral("%1.%2.%3.%4")
        .arg(ip >> 24)
        .arg((ip >> 16) & 0xFF)
        .arg((ip >> 8) & 0xFF)
        .arg(ip & 0xFF);
}

// Returns its argument so that a button can be created, marked and stored in a single expression.
QPushButton* unavailable(QPushButton* b)
{
    CUnavailableFormView::markUnavailable(b);
    return b;
}

} // namespace

CSystemFormView::CSystemFormView(QWidget* parent) : CSystemFormView(kVantorix3SystemNumbers, parent) {}

CSystemFormView::CSystemFormView(const SystemPageNumbers& numbers, QWidget* parent)
    : CQorDeviceFormView(parent), m_numbers(numbers)
{
    // The controls must exist first, since bindControls hands their pointers to the form binding
    // and connects to them.
    buildControls();
    bindControls();
}

// Without a device this is 0, which keeps the address and cloud parts, with their limits of 610
// and 619, switched off.
int CSystemFormView::firmware() const
{
    return device() != nullptr ? device()->firmware : 0;
}

bool CSystemFormView::monitoring() const
{
    return firmware() > m_numbers.monitoringAbove;
}

// The threshold is optional; a page without one has no multifunction port whatever the firmware.
// The limit itself does not count, only a higher firmware.
bool CSystemFormView::hasMultifunction() const
{
    return m_numbers.multifunctionAbove && firmware() > *m_numbers.multifunctionAbove;
}

// Tests the address of the last complete read, or the one onLan fetched after its dialog. Below
// kCloudFrom the address is not read at all.
bool CSystemFormView::macIsPlaceholder() const
{
    return m_read.mac == kPlaceholderMac;
}

// With no device the list is empty, so FillPortList shows no port rows.
std::vector<std::uint8_t> CSystemFormView::portKinds() const
{
    return device() != nullptr ? device()->portKinds() : std::vector<std::uint8_t>{};
}

// Which controls are created depends on m_numbers: the network, bus group and line monitor parts
// exist only on pages that have them. Code outside these branches has to test such pointers for
// null, or the same switch, before using them.
void CSystemFormView::buildControls()
{
    auto* page = new QVBoxLayout(formWidget());

    auto* top = new QHBoxLayout;
    auto* treeColumn = new QVBoxLayout;
    m_tree = new QTreeWidget;
    m_tree->setObjectName(QStringLiteral("systemTree"));
    m_tree->setHeaderHidden(true);
    m_tree->setRootIsDecorated(true);
    m_tree->setMinimumSize(220, 300);
    treeColumn->addWidget(m_tree, 1);
    m_report = new QPushButton(tr("Systembericht ..."));
    treeColumn->addWidget(m_report, 0, Qt::AlignLeft);
    top->addLayout(treeColumn, 2);

    m_properties = new widgets::CGridListCtrlEx;
    m_properties->setObjectName(QStringLiteral("properties"));
    m_properties->addColumn({tr("Eigenschaft"), widgets::ColumnWidth::percent(44)});
    m_properties->addColumn({tr("Wert"), widgets::ColumnWidth::percent(54)});
    m_properties->setGridLines(true);
    m_properties->setMinimumSize(340, 300);
    top->addWidget(m_properties, 3);

    auto* buttons = new QVBoxLayout;
    m_firmware = new QPushButton(tr("&Firmware-Update ..."));
    m_configure = new QPushButton(tr("&Konfiguration ..."));
    m_firmware->setEnabled(false);
    m_configure->setEnabled(false);
    buttons->addWidget(m_firmware);
    buttons->addWidget(m_configure);
    if (m_numbers.network) {
        m_lan = new QPushButton(tr("LAN ..."));
        m_webServer = new QPushButton(tr("Webserver ..."));
        m_fileSystem = new QPushButton(tr("Dateisystem ..."));
        for (QPushButton* b : {m_lan, m_webServer, m_fileSystem}) {
            b->setEnabled(false);
            buttons->addWidget(b);
        }
        connect(m_lan, &QPushButton::clicked, this, [this] { onLan(); });
        connect(m_webServer, &QPushButton::clicked, this, [this] { onWebServer(); });
        connect(m_fileSystem, &QPushButton::clicked, this, [this] { onFileSystem(); });
    }
    buttons->addStretch();
    top->addLayout(buttons);
    page->addLayout(top);

    page->addWidget(new QLabel(tr("Ports")));
    m_ports = new widgets::CGridListCtrlEx;
    m_ports->setObjectName(QStringLiteral("ports"));
    m_ports->addColumn(
        {m_numbers.network ? QStringLiteral("COM") : tr("Name"), widgets::ColumnWidth::percent(18)});
    m_ports->addColumn(
        {m_numbers.network ? tr("Schnittstelle") : tr("Beschreibung"), widgets::ColumnWidth::percent(32)});
    // The editor starts without choices because the column has one editor for all rows, while the
    // choices differ by row. selectPortChoices fills it when a row is selected.
    m_ports->addColumn({tr("Funktion"), widgets::ColumnWidth::percent(48), widgets::ChoiceEditor{}});
    m_ports->setGridLines(true);
    m_ports->setMinimumHeight(130);
    page->addWidget(m_ports);
    page->addWidget(new QLabel(tr("Klicken Sie auf die Funktion, um diese zu ändern")));

    if (m_numbers.network) {
        auto* ipRow = new QHBoxLayout;
        m_ipLabel = new QLabel(tr("Aktuelle IP-Adresse"));
        m_ip = new QLineEdit;
        m_ip->setObjectName(QStringLiteral("ipAddress"));
        m_ip->setReadOnly(true);
        m_ip->setMaximumWidth(160);
        ipRow->addWidget(m_ipLabel);
        ipRow->addWidget(m_ip);
        ipRow->addStretch();
        page->addLayout(ipRow);

        auto* cloud = new QGroupBox(QStringLiteral("myQor"));
        auto* cloudLayout = new QVBoxLayout(cloud);
        auto* ids = new QFormLayout;
        m_cloudId = new QLineEdit;
        m_cloudId->setObjectName(QStringLiteral("cloudId"));
        m_cloudId->setReadOnly(true);
        m_securityKey = new QLineEdit;
        m_securityKey->setObjectName(QStringLiteral("securityKey"));
        m_securityKey->setReadOnly(true);
        auto* idLabel = new QLabel(tr("myQor ID"));
        auto* keyLabel = new QLabel(tr("Sicherheitsschlüssel"));
        // As wide as the address field above, not the whole page.
        for (QLineEdit* e : {m_cloudId, m_securityKey})
            e->setMaximumWidth(160);
        ids->addRow(idLabel, m_cloudId);
        ids->addRow(keyLabel, m_securityKey);
        cloudLayout->addLayout(ids);
        m_cloudNotice = new QLabel(tr("Für myQor wird die Firmware Version 6.19 oder höher benötigt!"));
        cloudLayout->addWidget(m_cloudNotice);
        m_cloud = new QButtonGroup(this);
        const QStringList modes{tr("myQor ist inaktiv, kein Zugriff über Cloud erlaubt"),
                                tr("myQor ist aktiv, nur Lesezugriff (ab Firmware 6.24 unterstützt)"),
                                tr("myQor ist aktiv, Vollzugriff Lesen und Schreiben")};
        // The button id is the page's own access mode, 0 inactive, 1 read only, 2 full access.
        // readCloud and writeCloudMode translate between these ids and the controller's values, so
        // the order of the texts matters.
        for (int i = 0; i < modes.size(); ++i) {
            auto* radio = new QRadioButton(modes.at(i));
            m_cloud->addButton(radio, i);
            cloudLayout->addWidget(radio);
            m_cloudControls << radio;
        }
        // Everything in this list is shown or hidden together by ShowValues, opposite to the
        // firmware notice, which is why the labels are in it too.
        m_cloudControls << m_cloudId << m_securityKey << idLabel << keyLabel;
        page->addWidget(cloud);
    }

    auto* lower = new QHBoxLayout;
    auto* bus = new QGroupBox(tr("Vantorix Aquatic Bus (QSB)"));
    auto* busLayout = new QGridLayout(bus);
    // The assignment of bus devices is not part of this version.
    m_assign = unavailable(new QPushButton(tr("Geräte zuordnen...")));
    m_reset = new QPushButton(tr("Systemreset"));
    busLayout->addWidget(m_assign, 0, 0);
    busLayout->addWidget(m_reset, 1, 0);
    if (m_numbers.busGroup) {
        m_groupLabel = new QLabel(tr("Gruppe:"));
        m_group = new widgets::CEditEx;
        m_group->setObjectName(QStringLiteral("busGroup"));
        m_group->setMaximumWidth(60);
        busLayout->addWidget(m_groupLabel, 2, 0);
        busLayout->addWidget(m_group, 2, 1);
        // Qt emits textEdited for typing but not for setText, so m_groupTyped marks input by the
        // user only.
        connect(m_group, &QLineEdit::textEdited, this, [this] {
            if (isUpdating())
                return;
            m_groupTyped = true;
            // Typed back to the group that was read, it is no change.
            bool ok = false;
            // Text that is not a number counts as a change for now; confirmGroup settles it when
            // editing ends.
            const int typed = m_group->text().trimmed().toInt(&ok);
            flagGroup(!ok || typed != m_groupRead);
        });
        // Qt emits this on Return and on loss of focus, so one input can arrive here more than
        // once. confirmGroup acts on the first and finds m_groupTyped cleared on the next.
        connect(m_group, &QLineEdit::editingFinished, this, [this] { confirmGroup(); });
    }
    busLayout->setRowStretch(3, 1);
    lower->addWidget(bus);

    auto* power = new QGroupBox(tr("Stromausfallüberwachung"));
    auto* powerLayout = new QGridLayout(power);
    m_powerMode = new QButtonGroup(this);
    auto* off = new QRadioButton(tr("Inaktiv"));
    auto* input = new QRadioButton(tr("Diesen Digitalen Eingang verwenden:"));
    m_powerMode->addButton(off, 0);
    m_powerMode->addButton(input, 1);
    m_powerInput = new widgets::CEditEx;
    m_powerInput->setObjectName(QStringLiteral("powerInput"));
    m_powerInput->setMaximumWidth(60);
    powerLayout->addWidget(off, 0, 0, 1, 2);
    powerLayout->addWidget(input, 1, 0);
    powerLayout->addWidget(m_powerInput, 1, 1);
    m_powerControls << off << input << m_powerInput;
    // The rows below are counted because the line monitor choice is optional; without it the state
    // label moves up to row 2.
    int row = 2;
    if (m_numbers.lineMonitor) {
        auto* lineMon = new QRadioButton(tr("LineMon-Eingang verwenden"));
        m_powerMode->addButton(lineMon, 2);
        powerLayout->addWidget(lineMon, row++, 0, 1, 2);
        m_powerControls << lineMon;
    }
    powerLayout->addWidget(new QLabel(tr("Aktueller Zustand Strom")), row++, 0, 1, 2);
    // The page sets these two; the user does not.
    auto* state = new QButtonGroup(this);
    m_powerOk = new QRadioButton(tr("OK"));
    m_powerFailure = new QRadioButton(tr("Ausfall"));
    for (QRadioButton* r : {m_powerOk, m_powerFailure}) {
        state->addButton(r);
        // Ignoring the mouse and refusing the focus keeps the user from switching the state, while
        // the buttons can still look enabled. Their own button group makes checking one clear the
        // other without touching the monitoring choice.
        r->setAttribute(Qt::WA_TransparentForMouseEvents);
        r->setFocusPolicy(Qt::NoFocus);
        m_powerControls << r;
    }
    m_powerOk->setChecked(true);
    auto* stateRow = new QHBoxLayout;
    stateRow->addWidget(m_powerOk);
    stateRow->addWidget(m_powerFailure);
    stateRow->addStretch();
    powerLayout->addLayout(stateRow, row, 0, 1, 2);
    powerLayout->setColumnStretch(2, 1);
    lower->addWidget(power, 1);
    page->addLayout(lower);
    page->addStretch();

    connect(m_tree, &QTreeWidget::currentItemChanged, this, [this] { onTreeSelection(); });
    connect(m_configure, &QPushButton::clicked, this, [this] { onConfigure(); });
    connect(m_firmware, &QPushButton::clicked, this, [this] { onFirmwareUpdate(); });
    connect(m_report, &QPushButton::clicked, this, [this] { onSystemReport(); });
    connect(m_reset, &QPushButton::clicked, this, [this] { onSystemReset(); });
    connect(m_ports, &widgets::CGridListCtrlEx::rowSelected, this, [this](int r) { selectPortChoices(r); });
    connect(m_ports, &widgets::CGridListCtrlEx::cellEdited, this, &CSystemFormView::onPortEdited);
}

void CSystemFormView::bindControls()
{
    using namespace form;
    // The steps and fields are declared once, at construction, when the connected firmware is not
    // settled. Conditions that depend on it are therefore given as "when" functions and evaluated
    // later, while conditions on m_numbers can be plain ifs.
    CFormBinding& f = form();
    const SystemPageNumbers& n = m_numbers;

    // Declared in write order.
    m_configurationStep = &f.step([this] { return readConfiguration(); }, {});
    if (n.busGroup) {
        // The flag exists only on pages with a bus group. flagGroup sets it, and is reached only
        // through the group field, which has the same condition.
        m_groupChanged = f.newFlag();
        m_busWordStep = &f.step({}, [this] { return writeBusWord(); }).flaggedBy(m_groupChanged);
    }
    m_portChanged = f.newFlag();
    m_portStep = &f.step({}, [this] { return writePortFunctions(); }).flaggedBy(m_portChanged);
    if (n.network) {
        m_cloudChanged = f.newFlag();
        m_cloudStep = &f.step({}, [this] { return writeCloudMode(); }, {m_cloud}).flaggedBy(m_cloudChanged);
        // After the binding's own notice, so that the page has the last word on its flag.
        connect(m_cloud, &QButtonGroup::idClicked, this, [this] { onCloudMode(); });
    }
    f.bind(m_powerMode, form::device(n.powerMode)).when([this] { return monitoring(); });
    // The controller counts digital inputs from 0 and the page from 1: a read 4 is shown as 5, and
    // a typed 5 yields 4. Text that is no number yields no value at all.
    m_powerInputField =
        &f.bind(
              {m_powerInput}, form::device(n.powerInput), Sign::Unsigned,
              [this](double v) { m_powerInput->setText(QString::number(static_cast<int>(v) + 1)); },
              [this]() -> std::optional<double> {
                  bool ok = false;
                  const int shown = m_powerInput->text().trimmed().toInt(&ok);
                  if (!ok)
                      return std::nullopt;
                  return shown - 1;
              })
             .when([this] { return monitoring(); });
    // Declared whenever the page has a threshold, and left to the "when" at the end to decide by
    // the firmware of the connected device.
    if (hasMultifunction() || n.multifunctionAbove) {
        // The multifunction port's function is read after the monitoring.
        f.step(
             [this] {
                 // Writes straight into m_staging, so it has to run after readConfiguration. That
                 // step replaces the whole of m_staging at its end and would wipe out a function
                 // stored earlier.
                 const auto r = device()->readValue(Parameter::device(kMultifunction));
                 if (r)
                     m_staging.multifunction = static_cast<int>(r.value);
                 return r.code;
             },
             {})
            .when([this] { return hasMultifunction(); });
    }
    // Live values: the security key first, then the power state; a power
    // state that is not answered leaves the key refreshed.
    if (n.network) {
        // Bound without a control: the first function shows the value and the second yields none,
        // since the key is only displayed.
        f.bind(
             {}, form::device(kSecurityKey), Sign::Unsigned,
             [this](double v) {
                 // Shown again only when it changed.
                 if (v == m_lastKey)
                     return;
                 m_lastKey = v;
                 // Both 0 and 4294967295, the largest 32-bit value, are shown as dashes. The fixed
                 // format without decimals keeps a long key from being printed with an exponent.
                 m_securityKey->setText(v == 0 || v == 4294967295.0 ? QStringLiteral("---")
                                                                    : QString::number(v, 'f', 0));
             },
             [] { return std::optional<double>(); })
            .live()
            .readOnly()
            .when([this] { return firmware() >= kCloudFrom; });
    }
    // Any value other than 0 counts as a power failure. Checking one button clears the other
    // through their shared group.
    f.bind(
         {}, form::device(n.powerState), Sign::Unsigned,
         [this](double v) {
             if (v == 0)
                 m_powerOk->setChecked(true);
             else
                 m_powerFailure->setChecked(true);
         },
         [] { return std::optional<double>(); })
        .live()
        .readOnly()
        .when([this] { return monitoring(); });
}

void CSystemFormView::OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex,
                                      const QString& title)
{
    CQorDeviceFormView::OnInitialUpdate(document, pageKey, subIndex, title);
    if (CQorDevice* d = device()) {
        if (m_numbers.network)
            d->markSecret(Parameter::device(kSecurityKey));
        // The lower bound of 1 for the maximum keeps the range from turning upside down when the
        // device reports no digital inputs.
        m_powerInputField->within(1, std::max(1, d->capacity.digitalInputs));
        // Until the first read the group comes from the address word the device object already
        // holds, so shown and read group start out equal and nothing counts as changed.
        m_groupRead = m_groupShown = groupBits(d->qsbAddress);
        m_portFunctions = 0;
    }
    {
        // The tree and the port list are filled from code here, which must not pass for an edit.
        form::CFormBinding::Updating quiet(form());
        FillTree();
        FillPortList();
    }
    ShowValues();
    m_updating = true; // until the first read ends
}

// Gathers everything in a local reading and stores it in m_staging only at the end. Any refused
// parameter returns its code at once, so m_staging does not end up half old and half new.
devlink::BusCode CSystemFormView::readConfiguration()
{
    CQorDevice* d = device();
    Reading r;
    if (m_numbers.busGroup) {
        const auto word = d->readSigned(Parameter::device(kBusWord));
        if (!word)
            return word.code;
        // The signed read can be negative when bit 15 is set; masking brings back the plain 16
        // bits. -32667 becomes 0x8065.
        r.busWord = static_cast<std::uint16_t>(static_cast<int>(word.value) & 0xFFFF);
    } else {
        r.busWord = d->qsbAddress;
    }
    const auto count = d->readSigned(Parameter::device(kSlotCount));
    if (!count)
        return count.code;
    // The reported count is kept as it is, for the property list and the report. Code that indexes
    // the slots must therefore limit it to three itself.
    r.slotCount = std::max(0, static_cast<int>(count.value) & 0xFF);
    // The page holds three slots; a controller that reports more shows these.
    for (int k = 0; k < std::min(r.slotCount, 3); ++k) {
        const auto cls = d->readSigned(Parameter::device(kSlotClass + k));
        if (!cls)
            return cls.code;
        const auto version = d->readSigned(Parameter::device(kSlotVersion + k));
        if (!version)
            return version.code;
        const auto code = d->readSigned(Parameter::device(kSlotCode + k));
        if (!code)
            return code.code;
        // A card code without a row yields an empty slot here, which the tree and selectedSlot
        // then skip.
        r.slots[k] =
            cards::slotRecord(k, static_cast<int>(cls.value) & 0xFF, static_cast<int>(version.value) & 0xFF,
                              static_cast<int>(code.value) & 0xFF);
    }
    const auto functions = d->readValue(Parameter::device(m_numbers.portFunctions));
    if (!functions)
        return functions.code;
    // Bit j of the function word belongs to port j, so the mask is limited to 16 ports. Bits of
    // ports that are not serial are dropped: with kinds 0, 1, 0 the mask is 0b101 and a read 0b111
    // becomes 0b101. writePortFunctions starts from this masked word, so the dropped bits are
    // written as 0.
    std::uint16_t serialMask = 0;
    const auto kinds = d->portKinds();
    for (std::size_t j = 0; j < kinds.size() && j < 16; ++j) {
        if (kinds[j] == 0)
            serialMask |= static_cast<std::uint16_t>(1U << j);
    }
    r.portFunctions = static_cast<std::uint16_t>(static_cast<std::uint32_t>(functions.value) & serialMask);
    if (m_numbers.network) {
        const BusCode cloud = readCloud(r);
        if (cloud != BusCode::Ok)
            return cloud;
    }
    m_staging = r;
    return BusCode::Ok;
}

// Does not fail as a whole: all six bytes are asked for, and each shift by eight keeps the
// following bytes in their places even when one is not answered.
std::uint64_t CSystemFormView::readMac() const
{
    // Most significant byte first; a byte that is not answered counts as 0.
    std::uint64_t mac = 0;
    for (int i = 0; i < 6; ++i) {
        const auto byte = device()->readValue(Parameter::device(kMacFirst - i));
        mac = (mac << 8) | (byte ? (static_cast<std::uint64_t>(byte.value) & 0xFF) : 0);
    }
    return mac;
}

// Fills the network part of the reading. A missing address is tolerated, but a refused cloud id or
// access mode fails the whole read. Firmware below kCloudFrom leaves after the address, with the
// mode at inactive.
devlink::BusCode CSystemFormView::readCloud(Reading& r)
{
    CQorDevice* d = device();
    if (firmware() > kIpAbove) {
        // The address is only shown; an unanswered one shows 0.0.0.0.
        const auto ip = d->readValue(Parameter::device(kIpAddress));
        r.ipAddress = ip ? static_cast<std::uint32_t>(ip.value) : 0;
    }
    r.cloudMode = 0;
    if (firmware() < kCloudFrom)
        return BusCode::Ok;
    const std::uint64_t mac = readMac();
    r.mac = mac;
    const auto id = d->readValue(Parameter::device(kCloudId));
    if (!id)
        return id.code;
    r.cloudId = id.value;
    // Behind the placeholder address the mode is not asked for and stays 0, so the page shows the
    // access as inactive.
    if (mac == kPlaceholderMac)
        return BusCode::Ok;
    const auto mode = d->readValue(Parameter::device(kCloudMode));
    if (!mode)
        return mode.code;
    // Turns the controller's value into a button id. From firmware 624 on, 1 is read only and 3 is
    // full access, giving ids 1 and 2; other values count as inactive. Older firmware knows no
    // read-only access, so every value but 0 means full access.
    const int v = static_cast<int>(mode.value);
    if (firmware() >= kReadOnlyCloudFrom)
        r.cloudMode = v == 1 ? 1 : (v == 3 ? 2 : 0);
    else
        r.cloudMode = v != 0 ? 2 : 0;
    return BusCode::Ok;
}

// A partial update after the first load does nothing here. Otherwise the base class runs the read
// steps, which fill m_staging, and on failure m_read and the edits stay as they were.
bool CSystemFormView::UpdateFromDevice(bool full)
{
    if (!full && m_loaded)
        return true;
    if (!CQorDeviceFormView::UpdateFromDevice(full))
        return false;
    // Every read succeeded: the page takes what it read.
    m_read = m_staging;
    // The editable copies start again from the values read, so changes not yet written are
    // discarded by a successful read.
    m_portFunctions = m_read.portFunctions;
    m_multifunction = m_read.multifunction;
    if (CQorDevice* d = device())
        d->qsbAddress = m_read.busWord;
    m_groupRead = m_groupShown = groupBits(m_read.busWord);
    m_groupTyped = false;
    {
        // Both guards are held while the controls are filled, so that handlers testing isUpdating
        // do not take the new values for edits.
        CUpdate guard(m_updating);
        form::CFormBinding::Updating quiet(form());
        showGroup(m_groupShown);
        if (m_ip != nullptr)
            m_ip->setText(ipText(m_read.ipAddress));
        if (m_cloudId != nullptr)
            m_cloudId->setText(QString::number(m_read.cloudId, 'f', 0));
        if (m_cloud != nullptr)
            m_cloud->button(m_read.cloudMode)->setChecked(true);
        FillTree();
        FillPortList();
    }
    // Must follow FillTree, which sets the selection back to the controller; the buttons are
    // enabled by that selection.
    ShowValues();
    return true;
}

// 15 is the most the four group bits can hold, 3 the most that fits in the lower two.
int CSystemFormView::groupTop() const
{
    return firmware() >= m_numbers.wideGroupsFrom ? 15 : 3;
}

// Shows a group without taking it over: m_groupShown is left to the caller. A page without a group
// field has nothing to do.
void CSystemFormView::showGroup(int group)
{
    if (m_group != nullptr) {
        widgets::markHeldRange(m_group, 1, groupTop());
        form::CFormBinding::Updating quiet(form());
        m_group->setText(QString::number(group));
    }
}

// Takes the typed group into m_groupShown after limiting it and, if it differs from the one read,
// asking the user. False means only that the user declined; refused text and an unchanged group
// return true.
bool CSystemFormView::confirmGroup()
{
    // A group that was not typed in stays as read, even one outside the range.
    if (m_group == nullptr || isUpdating() || !m_groupTyped)
        return true;
    // Cleared before the question is asked, because the message box takes the focus from the field
    // and can bring editingFinished here again. The nested call then returns at once instead of
    // asking twice.
    m_groupTyped = false;
    const int previous = m_groupShown;
    bool ok = false;
    int group = m_group->text().trimmed().toInt(&ok);
    if (!ok) {
        // Text that is no number is refused and the old group comes back.
        showGroup(previous);
        flagGroup(m_groupShown != m_groupRead);
        widgets::tellNoNumberLater(true);
        return true;
    }
    const int top = groupTop();
    // A number out of range is moved to the nearest limit and not refused: 9 becomes 3 where the
    // top is 3, and 0 becomes 1.
    group = std::clamp(group, 1, top);
    showGroup(group);
    if (group == previous) {
        flagGroup(m_groupShown != m_groupRead);
        return true;
    }
    // Going back to the group that was read needs no question, since nothing will be written and
    // the bus will not be reset.
    if (group != m_groupRead) {
        const QString text = tr(
            "Nach Änderung der QSB-Gruppe wird das QSB System zurückgesetzt. Alle Gerätezuordnungen werden "
            "gelöscht und die Verbindung zum Gerät wird geschlossen. Möchten Sie fortfahren?");
        if (platform::ask(914, text, platform::Buttons::YesNo, platform::Icon::Error, platform::Answer::No) !=
            platform::Answer::Yes) {
            showGroup(previous);
            flagGroup(m_groupShown != m_groupRead);
            return false;
        }
    }
    m_groupShown = group;
    flagGroup(m_groupShown != m_groupRead);
    return true;
}

void CSystemFormView::flagGroup(bool changed)
{
    // The bus word is written, and the page modified, while the group differs from what was read.
    form().setFlag(m_groupChanged, changed);
    ownControlChanged();
}

devlink::BusCode CSystemFormView::writeBusWord()
{
    // Only a confirmed change of the group restarts the bus.
    if (m_groupShown == m_groupRead)
        return BusCode::Ok;
    CQorDevice* d = device();
    // Built from the word that was read, so the address and the bits that belong to neither field
    // go back unchanged.
    const std::uint16_t word = busWord(m_read.busWord, addressBits(m_read.busWord), m_groupShown);
    // Sent as a signed 16-bit value, matching the signed read of the same parameter: 0x8165 goes
    // out as a negative number.
    const BusCode code = d->write(Parameter::device(kBusWord), static_cast<std::int16_t>(word));
    if (code == BusCode::Ok) {
        d->qsbAddress = word;
        // Tells WriteToDevice that the document has to be closed once the remaining steps have
        // run.
        m_busWordWritten = true;
    }
    return code;
}

// One flag covers two parameters, so both are written even if only one changed. Each success moves
// its own part of m_read along; if the second write fails, the first already counts as read. If
// the first fails, the second is not tried.
devlink::BusCode CSystemFormView::writePortFunctions()
{
    CQorDevice* d = device();
    BusCode code = d->write(Parameter::device(m_numbers.portFunctions), m_portFunctions);
    if (code == BusCode::Ok)
        m_read.portFunctions = m_portFunctions;
    if (code != BusCode::Ok || !hasMultifunction())
        return code;
    code = d->write(Parameter::device(kMultifunction), m_multifunction);
    if (code == BusCode::Ok)
        m_read.multifunction = m_multifunction;
    return code;
}

devlink::BusCode CSystemFormView::writeCloudMode()
{
    static constexpr int values[] = {0, 1, 3};
    // The button id picks the controller's value: 0, 1 or 3. With no button checked the id is -1
    // and is taken as 0. Older firmware gets the lowest bit only, so full access is written as 1,
    // which readCloud turns back into id 2.
    int value = values[std::clamp(m_cloud->checkedId(), 0, 2)];
    if (firmware() < kReadOnlyCloudFrom)
        value &= 1;
    const BusCode code = device()->write(Parameter::device(kCloudMode), value);
    // The written mode becomes the one onCloudMode compares with, so choosing it again is no
    // change.
    if (code == BusCode::Ok)
        m_read.cloudMode = m_cloud->checkedId();
    return code;
}

bool CSystemFormView::WriteToDevice()
{
    // A group typed but not yet confirmed is asked about now.
    if (m_group != nullptr && m_group->hasFocus())
        confirmGroup();
    // Cleared before the steps run, so that only a bus word written in this call closes the
    // document.
    m_busWordWritten = false;
    const bool ok = CQorDeviceFormView::WriteToDevice();
    if (m_busWordWritten) {
        // The controller restarts its bus after a group change.
        m_busWordWritten = false;
        // Done after the base class has finished, so the other changed settings are written before
        // the connection goes. The flag is already cleared and the result is held in a local.
        accessories::CloseDocumentOf(*this);
    }
    return ok;
}

// Switches all buttons off first and then turns on those that fit the selected item. Call it after
// m_selected, the device or the connection state has changed.
void CSystemFormView::ShowValues()
{
    const bool expert = expertMode();
    m_configure->setEnabled(false);
    m_firmware->setEnabled(false);
    m_configure->setToolTip(QString());
    m_firmware->setToolTip(QString());
    for (QPushButton* b : {m_lan, m_webServer, m_fileSystem}) {
        if (b != nullptr)
            b->setEnabled(false);
    }
    const devlink::CConnection* c = connection();
    if (m_selected == kControllerItem) {
        m_firmware->setEnabled(c != nullptr && c->interfaceKind == 0 && HasConnectedDevice());
        // HasBus comes first in the condition, so the device is not asked for its network
        // interface without a bus.
        const bool network = HasBus() && device()->HasNetworkInterface();
        for (QPushButton* b : {m_lan, m_webServer, m_fileSystem}) {
            if (b != nullptr)
                b->setEnabled(network);
        }
    } else if (const CExpansionCardSlot* slot = selectedSlot()) {
        // Whether a card can be configured depends on the service mode as well, so the same slot
        // may offer the button or not.
        const bool configurable = slot->IsConfigurable(serviceMode());
        // The DALI card's dialog is not part of this version.
        if (configurable && slot->cardCode == 8)
            CUnavailableFormView::markUnavailable(m_configure);
        else
            m_configure->setEnabled(configurable && HasBus());
    } else if (const CQSBDeviceEntry* entry = selectedBusDevice()) {
        // The bus devices' own settings dialogs are not part of this version.
        if (entry->HasSettings())
            CUnavailableFormView::markUnavailable(m_configure);
        // The update of bus devices is a function the application may or may not have set; without
        // it the button is marked unavailable.
        if (CNerevoApp::exists() && CNerevoApp::instance().runQsbFirmwareUpdate)
            m_firmware->setEnabled(CanUpdateQsbFirmware());
        else
            CUnavailableFormView::markUnavailable(m_firmware);
    }
    m_report->setVisible(expert);
    if (m_fileSystem != nullptr)
        m_fileSystem->setVisible(expert);
    if (m_group != nullptr) {
        m_group->setVisible(expert);
        m_groupLabel->setVisible(expert);
    }
    const bool canMonitor = monitoring();
    for (QWidget* w : m_powerControls)
        w->setEnabled(canMonitor);
    // Without monitoring no power state is read, so the display goes back to OK and does not keep
    // a failure shown earlier.
    if (!canMonitor)
        m_powerOk->setChecked(true);
    if (m_numbers.network) {
        const bool cloud = firmware() >= kCloudFrom;
        for (QWidget* w : m_cloudControls)
            w->setVisible(cloud);
        m_cloudNotice->setVisible(!cloud);
        // Only the read-only choice has a later firmware limit of its own; the other two follow
        // the visibility of the whole group.
        m_cloud->button(1)->setEnabled(firmware() >= kReadOnlyCloudFrom);
        const bool ip = firmware() > kIpAbove && device() != nullptr && device()->HasNetworkInterface();
        m_ip->setVisible(ip);
        m_ipLabel->setVisible(ip);
    }
}

// Asking for the document also refreshes the live values, the security key and the power state,
// but only while the page is the visible tab, has been loaded and has a bus.
CQorDeviceDoc* CSystemFormView::GetConnectedDoc()
{
    if (isVisibleTab() && m_loaded && HasBus()) {
        // A failed read leaves what the page shows.
        RefreshLiveValues(nullptr);
    }
    return CQorDeviceFormView::GetConnectedDoc();
}

// Null unless a card slot is selected that was read and holds a known card; a negative slot number
// marks an empty one. The pointer leads into m_read, whose contents the next successful read
// replaces, so do not keep it.
const CExpansionCardSlot* CSystemFormView::selectedSlot() const
{
    const int k = m_selected - kSlotItem;
    if (m_selected < kSlotItem || m_selected >= kBusItem || k >= std::min(m_read.slotCount, 3))
        return nullptr;
    return m_read.slots[k].slotNumber >= 0 ? &m_read.slots[k] : nullptr;
}

// Null unless a bus device is selected that still exists. Numbers end at 299, so the first hundred
// devices can be selected. The pointer leads into the device's own list and must not outlive a
// change to it.
const CQSBDeviceEntry* CSystemFormView::selectedBusDevice() const
{
    const int i = m_selected - kBusItem;
    if (m_selected < kBusItem || m_selected >= 300 || device() == nullptr ||
        i >= static_cast<int>(device()->qsbDevices.size()))
        return nullptr;
    return &device()->qsbDevices[i];
}

void CSystemFormView::FillTree()
{
    // Clearing the tree and setting the current item would otherwise call onTreeSelection in the
    // middle of the rebuild. Since it is not called, the end of this method sets m_selected and
    // shows the properties itself; ShowValues is left to the caller.
    QSignalBlocker block(m_tree);
    m_tree->clear();
    CQorDevice* d = device();
    if (d == nullptr)
        return;
    auto* root = new QTreeWidgetItem(QStringList{model::modelName(d->family(), d->typeCode).trimmed()});
    root->setData(0, Qt::UserRole, kControllerItem);
    root->setIcon(0, QIcon::fromTheme(QStringLiteral("computer")));
    m_tree->addTopLevelItem(root);
    for (int k = 0; k < std::min(m_read.slotCount, 3); ++k) {
        const ExpansionCardType* type = cards::findCardType(m_read.slots[k].cardCode);
        if (m_read.slots[k].slotNumber < 0 || type == nullptr)
            continue;
        auto* item = new QTreeWidgetItem(root, QStringList{QString::fromLatin1(type->name)});
        // The item keeps the slot's own index, not its place in the tree: with slot 0 empty, the
        // card in slot 1 still gets 101.
        item->setData(0, Qt::UserRole, kSlotItem + k);
        item->setIcon(0, QIcon::fromTheme(QStringLiteral("media-flash")));
    }
    if (!d->qsbDevices.empty()) {
        auto* busRoot = new QTreeWidgetItem(QStringList{QStringLiteral("QSB")});
        // The bus heading carries the controller's number, so selecting it shows the controller's
        // properties.
        busRoot->setData(0, Qt::UserRole, kControllerItem);
        busRoot->setIcon(0, QIcon::fromTheme(QStringLiteral("network-wired")));
        m_tree->addTopLevelItem(busRoot);
        for (std::size_t i = 0; i < d->qsbDevices.size(); ++i) {
            auto* item = new QTreeWidgetItem(busRoot, QStringList{QSBDeviceTypeName(d->qsbDevices[i].type)});
            item->setData(0, Qt::UserRole, kBusItem + static_cast<int>(i));
            item->setIcon(0, QIcon::fromTheme(QStringLiteral("drive-removable-media")));
        }
        busRoot->setExpanded(true);
    }
    root->setExpanded(true);
    m_tree->setCurrentItem(root);
    m_selected = kControllerItem;
    ShowProperties(kControllerItem);
}

// Rebuilds the list from the item number. Counts and sensor kinds of 0 get no row, and a number
// without a matching slot or device leaves the list empty.
void CSystemFormView::ShowProperties(int item)
{
    m_properties->removeAllRows();
    CQorDevice* d = device();
    if (d == nullptr)
        return;
    auto row = [this](const QString& name, const QString& value) {
        const int r = m_properties->appendRow(name);
        m_properties->setCell(r, 1, value);
    };
    if (item == kControllerItem) {
        const ControllerModelRow* m = d->modelRow;
        const devlink::CConnection* c = connection();
        row(tr("Name"), model::modelName(d->family(), d->typeCode).trimmed());
        row(tr("Klasse"), model::familyName(d->family()));
        row(tr("Version"), devlink::FormatVersion(std::max(0, d->firmware)));
        row(tr("Adresse"), QString::number(c != nullptr ? c->busAddress : 0));
        // Shows the whole address word as a signed number, group bits included, so a word with bit
        // 15 set appears negative.
        row(tr("QSB-Adresse"), QString::number(static_cast<std::int16_t>(m_read.busWord)));
        row(tr("Seriennummer"), QString::number(d->serialNumber));
        if (m_read.slotCount != 0)
            row(tr("Erweiterungsslots"), QString::number(m_read.slotCount));
        if (m != nullptr) {
            if (m->levelInputs != 0)
                row(tr("Niveau-Eingänge"), QString::number(m->levelInputs));
            for (int k = 0; k < 4; ++k) {
                if (m->sensorKinds[k] != 0)
                    row(tr("Sensor") + QString::number(k + 1), GetSensorKindName(m->sensorKinds[k]));
            }
            if (m->oneToTenOutputs != 0)
                row(tr("1-10V-Schnittstellen"), QString::number(m->oneToTenOutputs));
            if (m->socketOutputs != 0)
                row(tr("Schaltsteckdosenausgänge"), QString::number(m->socketOutputs));
        }
    } else if (item >= kSlotItem && item < kBusItem) {
        const int k = item - kSlotItem;
        if (k >= std::min(m_read.slotCount, 3))
            return;
        const CExpansionCardSlot& slot = m_read.slots[k];
        const ExpansionCardType* type = cards::findCardType(slot.cardCode);
        if (slot.slotNumber < 0 || type == nullptr)
            return;
        row(tr("Name"), QString::fromLatin1(type->name));
        row(tr("Klasse"), CExpansionCardSlot::GetTypeName(slot.cardClass));
        if (slot.firstValue != 0)
            row(tr("Version"), devlink::FormatVersion(slot.firstValue));
        for (int input : {cards::kInput1, cards::kInput2}) {
            if (slot.properties[input] != 0)
                row(tr("Sensor") + QStringLiteral(" %1").arg(input + 1),
                    GetSensorKindName(slot.properties[input]));
        }
        if (slot.properties[cards::kOneToTen] != 0)
            row(tr("1-10V-Schnittstellen"), QString::number(slot.properties[cards::kOneToTen]));
        if (slot.properties[cards::kSockets] != 0)
            row(tr("Schaltsteckdosenausgänge"), QString::number(slot.properties[cards::kSockets]));
    } else if (item >= kBusItem && item < 300) {
        const int i = item - kBusItem;
        if (i >= static_cast<int>(d->qsbDevices.size()))
            return;
        const CQSBDeviceEntry& e = d->qsbDevices[i];
        row(tr("Name"), e.GetTypeName().trimmed());
        row(tr("Klasse"), tr("QSB-Gerät"));
        row(tr("Version"), devlink::FormatVersion(e.firmwareVersion));
        row(tr("QSB-Adresse"), QString::number(e.busAddress));
        row(tr("Seriennummer"), QString::number(e.serialNumber));
    }
}

// Draws m_portFunctions and m_multifunction, the edited state, not what was read. That is why
// onPortEdited can call it both to show a change and to undo a rejected one.
void CSystemFormView::FillPortList()
{
    m_ports->removeAllRows();
    const auto kinds = portKinds();
    const QString lightBar = tr("Kelvra Lightbar");
    const QString standard = tr("Standard");
    for (std::size_t j = 0; j < kinds.size() && j < 16; ++j) {
        const QString name = m_numbers.network ? QString::number(j + 1) : QStringLiteral("COM %1").arg(j + 1);
        // The row data holds the port index, which onPortEdited uses as the bit number.
        const int r = m_ports->appendRow(name, static_cast<int>(j));
        m_ports->setCell(r, 1, portKindText(kinds[j]));
        const bool on = (m_portFunctions >> j) & 1U;
        m_ports->setCell(r, 2, on ? lightBar : standard, on ? 1 : 0);
        // Only a serial port can drive a light bar.
        m_ports->setCellEditable(r, 2, kinds[j] == 0);
    }
    if (hasMultifunction()) {
        const int r = m_ports->appendRow(tr("DCF"), kMultifunctionRow);
        m_ports->setCell(r, 1, tr("Multifunktion"));
        // A function other than 0 or 1 gets an empty text, but its number is kept in the cell.
        const QString text = m_multifunction == 0   ? tr("Futterautomat")
                             : m_multifunction == 1 ? tr("Funkuhr")
                                                    : QString();
        m_ports->setCell(r, 2, text, m_multifunction);
    }
}

// Gives the shared column editor the choices of the selected row. The numbers beside the texts, 0
// and 1, are the ones onPortEdited reads back from the cell.
void CSystemFormView::selectPortChoices(int row)
{
    if (row < 0)
        return;
    if (m_ports->rowData(row).toInt() == kMultifunctionRow)
        m_ports->setColumnEditor(2, widgets::ChoiceEditor{{{tr("Futterautomat"), 0}, {tr("Funkuhr"), 1}}});
    else
        m_ports->setColumnEditor(2, widgets::ChoiceEditor{{{tr("Standard"), 0}, {tr("Kelvra Lightbar"), 1}}});
}

// Takes an edited cell into m_portFunctions or m_multifunction and redraws the list. An edit
// outside the function column, or on a port that is not serial, is undone by redrawing from the
// unchanged state.
void CSystemFormView::onPortEdited(int row, int column)
{
    if (column != 2 || row < 0 || row >= m_ports->rowCount()) {
        FillPortList();
        return;
    }
    const int data = m_ports->rowData(row).toInt();
    const int choice = m_ports->cellValue(row, 2).toInt();
    if (data == kMultifunctionRow) {
        m_multifunction = choice == 0 ? 0 : 1;
    } else {
        const auto kinds = portKinds();
        if (data < 0 || data >= static_cast<int>(kinds.size()) || kinds[data] != 0) {
            FillPortList();
            return;
        }
        // Only this port's bit changes: choosing the light bar for index 2 turns 0b001 into 0b101,
        // and choosing the standard function turns it back.
        const auto bit = static_cast<std::uint16_t>(1U << data);
        m_portFunctions = choice == 1 ? (m_portFunctions | bit) : (m_portFunctions & ~bit);
    }
    {
        form::CFormBinding::Updating quiet(form());
        FillPortList();
    }
    if (isUpdating())
        return;
    // Written, and the page modified, while a function differs from what was
    // read: a function chosen back leaves nothing to write.
    form().setFlag(m_portChanged, m_portFunctions != m_read.portFunctions ||
                                      (hasMultifunction() && m_multifunction != m_read.multifunction));
    ownControlChanged();
}

void CSystemFormView::onTreeSelection()
{
    QTreeWidgetItem* item = m_tree->currentItem();
    if (item == nullptr)
        return;
    // m_selected has to be set before ShowValues, which enables the buttons according to it.
    m_selected = item->data(0, Qt::UserRole).toInt();
    ShowProperties(m_selected);
    ShowValues();
}

// Chooses the dialog by card code. Codes without a case do nothing, and the slot is checked again
// here instead of relying on the button's state.
void CSystemFormView::onConfigure()
{
    const CExpansionCardSlot* slot = selectedSlot();
    if (slot == nullptr || !HasBus())
        return;
    // Slot number and code are copied before a dialog opens, because the slot itself is part of
    // m_read and may be replaced while the dialog runs.
    const int k = slot->slotNumber;
    const std::uint8_t code = slot->cardCode;
    // The two conversions mirror each other in the pairs 14 and 15, 16 and 17, 20 and 28. The last
    // value in each covers the one code left over, so a new case in the switch needs its own pair
    // here.
    const auto toRedox = [](std::uint8_t c) -> std::uint8_t { return c == 14 ? 15 : c == 16 ? 17 : 28; };
    const auto toPh = [](std::uint8_t c) -> std::uint8_t { return c == 15 ? 14 : c == 17 ? 16 : 20; };
    switch (code) {
    case 14:
    case 16:
    case 20:
        if (platform::ask(
                544,
                tr("Möchten Sie jetzt wirklich den Eingang dieser Karte von pH auf Redox umstellen?\nDie "
                   "entsprechenden pH-Einstellungen werden dann verworfen!"),
                platform::Buttons::YesNoCancel) == platform::Answer::Yes)
            changeCard(k, toRedox(code));
        break;
    case 15:
    case 17:
    case 28:
        if (platform::ask(
                545,
                tr("Möchten Sie jetzt wirklich den Eingang dieser Karte von Redox auf pH umstellen?\nDie "
                   "entsprechenden Redox-Einstellungen werden dann verworfen!"),
                platform::Buttons::YesNoCancel) == platform::Answer::Yes)
            changeCard(k, toPh(code));
        break;
    case 21:
    case 22:
    case 24:
    case 25: {
        // Starts as the present code and is handed to the dialog; what it holds on acceptance is
        // the code to set.
        std::uint8_t chosen = code;
        CChangeVXMpHRedoxCond dialog(this, chosen);
        if (dialog.exec() == QDialog::Accepted)
            changeCard(k, chosen);
        break;
    }
    case 2:
    case 3: {
        // The card's settings cannot be read back; the dialog writes them as one block.
        CLantronixConfig dialog(this, k, code == 2, *device());
        dialog.exec();
        break;
    }
    case 48:
        configureWirelessCard();
        break;
    default:
        break;
    }
}

// Sets the new code on the controller and tells the user to disconnect and cut its power, as the
// change takes effect only then. m_read is not touched, so the page goes on showing the old card
// until it is read again.
void CSystemFormView::changeCard(int slot, std::uint8_t newCode)
{
    if (!device()->SetCardConfiguration(static_cast<std::uint8_t>(slot), newCode)) {
        platform::tell(0, tr("Die Karte wurde nicht umgestellt."), platform::Icon::Error);
        return;
    }
    platform::tell(546,
                   tr("Bitte trennen Sie jetzt die Verbindung und machen Sie Vantorix kurz stromlos, um die "
                      "Änderung wirksam zu machen!"));
}

void CSystemFormView::configureWirelessCard()
{
    CQorDevice* d = device();
    const auto r = d->readValue(Parameter::device(kWirelessCard));
    if (!r)
        return;
    const auto value = static_cast<std::uint32_t>(r.value);
    // The low byte is the address and the next byte the channel, stored with kFirstChannel added.
    // The dialog works with a channel counted from 0, so the offset is taken off here and put back
    // before writing.
    int address = static_cast<int>(value & 0xFF);
    int channel = static_cast<int>((value >> 8) & 0xFF) - CVWCConfig::kFirstChannel;
    CVWCConfig dialog(this, channel, address);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const int word = (address & 0xFF) | ((channel + CVWCConfig::kFirstChannel) << 8);
    TellRefused(d->write(Parameter::device(kWirelessCard), word));
}

// Applies to the controller or to a bus device; with an expansion card selected nothing happens.
void CSystemFormView::onFirmwareUpdate()
{
    if (m_selected == kControllerItem) {
        OnExtrasFirmwareUpdate();
    } else if (selectedBusDevice() != nullptr) {
        OnExtrasQsbFirmwareUpdate();
    }
}

void CSystemFormView::onLan()
{
    if (!HasBus())
        return;
    CQorDevice* d = device();
    CLANProperties dialog(this, *d);
    // The dialog runs its own event loop, during which the connection can end or the device
    // change. Reading on is right only if the same device is still there with a bus.
    if (dialog.exec() != QDialog::Accepted || device() != d || !HasBus())
        return;
    // The dialog may have programmed the MAC address; the cloud access depends on it.
    m_read.mac = readMac();
}

void CSystemFormView::onWebServer()
{
    if (!HasBus())
        return;
    CWebserverProperties dialog(this, *device());
    dialog.exec();
}

void CSystemFormView::onFileSystem()
{
    if (!HasBus())
        return;
    CWebserverFiles dialog(this, *device());
    dialog.exec();
}

// Combines the device's own data with the slots and address word of the last successful read.
// Without a device the input stays at its defaults.
SystemReportInput CSystemFormView::reportInput() const
{
    SystemReportInput in;
    const CQorDevice* d = device();
    if (d == nullptr)
        return in;
    in.model = d->modelRow;
    in.typeCode = d->typeCode;
    in.firmware = d->firmware;
    in.deviceAddress = connection() != nullptr ? connection()->busAddress : 0;
    in.busAddress = static_cast<std::int16_t>(m_read.busWord);
    in.serialNumber = d->serialNumber;
    in.slotCount = m_read.slotCount;
    in.slots = m_read.slots;
    in.busDevices = d->qsbDevices;
    return in;
}

void CSystemFormView::onSystemReport()
{
    platform::FileRequest request;
    request.save = true;
    request.title = tr("Systembericht");
    request.defaultSuffix = QStringLiteral("txt");
    request.defaultName = QStringLiteral("Systemreport.txt");
    const auto path = platform::prompt().chooseFile(request);
    // No path means that the user cancelled the file choice, so no message is shown.
    if (!path)
        return;
    if (!report::writeSystemReport(*path, reportInput()))
        platform::tell(0, tr("Fehler"), platform::Icon::Error);
}

void CSystemFormView::onSystemReset()
{
    // The Vantorix 4 asks on the error icon.
    accessories::ResetAccessoryBus(*this, device()->family() == model::Family::Vantorix4
                                              ? platform::Icon::Error
                                              : platform::Icon::Warning);
}

void CSystemFormView::onCloudMode()
{
    if (isUpdating())
        return;
    // Access other than inactive needs a real MAC address. The notice is shown first and the
    // choice then set back to inactive; since setChecked does not emit idClicked, this handler is
    // not entered again.
    if (m_cloud->checkedId() != 0 && macIsPlaceholder()) {
        CInvalidMACAddress notice(this);
        notice.exec();
        form::CFormBinding::Updating quiet(form());
        m_cloud->button(0)->setChecked(true);
    }
    // Modified while the access differs from what was read. Behind the
    // placeholder address the access was not read: a choice is a change.
    form().setFlag(m_cloudChanged, m_cloud->checkedId() != m_read.cloudMode || macIsPlaceholder());
    ownControlChanged();
}
