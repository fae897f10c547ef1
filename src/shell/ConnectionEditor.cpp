/*
 * Builds, fills and saves the dialog for one connection record, steered by a constant table that
 * says which fields exist. The constructor runs build(), load() and showInterface() in that order;
 * after that the click handlers adjust the fields, validate() checks the input and store() copies
 * it into the record. A field the table leaves out has a null widget pointer, and the other
 * methods test that pointer instead of the table, so such a field is neither shown nor saved. The
 * free functions at the end pick the editor for a device family and prepare a new record for it.
 */
#include "shell/ConnectionEditor.h"

#include "link/NetworkModuleSearch.h"
#include "link/util/MyString.h"
#include "platform/NetworkAdapters.h"
#include "platform/PortDirectory.h"
#include "platform/Prompt.h"
#include "widgets/ClampingSpinBox.h"
#include "widgets/Pictures.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QUrl>
#include <QVBoxLayout>

#include <map>

namespace {

// Stands for "automatic" both as entry 0 of the port list and in the IP field. It is display text:
// store() saves the port as 0 and replaces this text in the IP field by kSearchAddress or an empty
// string.
const QString kAuto = QStringLiteral("<AUTO>");
const QString kSearchAddress = QStringLiteral("0.0.0.0");
constexpr int kPortCount = 256;
constexpr int kBaudRates[] = {1200, 2400, 4800, 9600, 19200, 38400};

// Selects the entry whose data is `value`, appending one with `text` when the
// list has none, so that an unlisted value is shown and saved as it was.
void selectOrAppend(QComboBox* box, int value, const QString& text)
{
    // With a stored rate of 57600, findData() returns -1, the entry is appended behind 38400 and
    // then selected.
    int index = box->findData(value);
    if (index < 0) {
        box->addItem(text, value);
        index = box->count() - 1;
    }
    box->setCurrentIndex(index);
}

QString portText(int number)
{
    devlink::CMyString text(QStringLiteral("COM"));
    text.SetTrailingNumber(number);
    return text;
}

// The proposal for an empty IP field: the first three parts of the local
// network's gateway, each followed by a dot ("192.168.1.").
QString gatewayPrefix()
{
    const auto gateways = platform::ipv4Gateways();
    if (gateways.empty())
        return {};
    const QStringList parts = gateways.front().toString().split(QLatin1Char('.'));
    // Only a dotted address of four parts makes a proposal; the indices below rely on that count.
    if (parts.size() != 4)
        return {};
    return parts[0] + QLatin1Char('.') + parts[1] + QLatin1Char('.') + parts[2] + QLatin1Char('.');
}

// The tables are filled by position, so their values must keep the member order of
// ConnectionEditorTable. The texts are only marked for translation here and go through tr() when
// the dialog is built; the context must stay "CConnectionEditor" for them to be found. The editor
// keeps a reference to its table, which therefore has to outlive it.
constexpr ConnectionEditorTable kFullTable{
    QT_TRANSLATE_NOOP("CConnectionEditor", "Verbindung"),
    QT_TRANSLATE_NOOP("CConnectionEditor", "Name:"),
    QT_TRANSLATE_NOOP("CConnectionEditor", "RS232/USB"),
    nullptr,
    QT_TRANSLATE_NOOP("CConnectionEditor", "Anschluss"),
    true,
    0,
    QT_TRANSLATE_NOOP("CConnectionEditor", "Geräteadresse"),
    31,
    true,
    true,
    true,
    false,
    false,
};

// Without a serialChoice text there are no radio buttons and no IP fields, so saving leaves the
// record's interface kind, IP address and TCP port as they were. With neither a baud list nor a
// fixed rate, the baud rate also stays untouched.
constexpr ConnectionEditorTable kSerialTable{
    QT_TRANSLATE_NOOP("CConnectionEditor", "Verbindungseinstellungen"),
    QT_TRANSLATE_NOOP("CConnectionEditor", "Verbindungsname:"),
    nullptr,
    nullptr,
    QT_TRANSLATE_NOOP("CConnectionEditor", "Anschluss"),
    false,
    0,
    QT_TRANSLATE_NOOP("CConnectionEditor", "Adresse"),
    30,
    false,
    false,
    false,
    false,
    true,
};

// There is no baud list here, so each save writes 9600, even when the network is chosen. The null
// address label drops the address field, and the 0 after it is not used.
constexpr ConnectionEditorTable kUsbOrNetworkTable{
    QT_TRANSLATE_NOOP("CConnectionEditor", "Verbindung"),
    QT_TRANSLATE_NOOP("CConnectionEditor", "Name:"),
    QT_TRANSLATE_NOOP("CConnectionEditor", "USB"),
    QT_TRANSLATE_NOOP("CConnectionEditor", "(nur für Geräte mit LAN oder WiFi)"),
    QT_TRANSLATE_NOOP("CConnectionEditor", "Anschluss"),
    false,
    9600,
    nullptr,
    0,
    true,
    false,
    false,
    true,
    true,
};

} // namespace

QString CConnectionEditor::PortEntryText(int number, const platform::PortEntry* present)
{
    QString text = portText(number);
    // A port that is not present can still show a path, when comPortPath() knows one for its
    // number; only the "vorhanden" mark depends on the port being there.
    const std::optional<QString> path =
        present != nullptr ? present->devicePath : platform::comPortPath(number);
    if (path)
        text += QStringLiteral(" (%1)").arg(*path);
    if (present != nullptr) {
        text += QStringLiteral(" \u2013 ") + tr("vorhanden");
        if (!present->description.isEmpty())
            text += QStringLiteral(": ") + present->description;
    }
    return text;
}

// An entry's index equals its COM number, with 0 for "<AUTO>", and build() relies on this when it
// attaches the data. If two present ports carry the same number, the later one is shown. Present
// ports above 256 are not listed.
QStringList CConnectionEditor::PortListTexts()
{
    std::map<int, platform::PortEntry> present;
    for (const platform::PortEntry& p : platform::listComPorts())
        present[p.number] = p;
    QStringList texts{kAuto};
    for (int n = 1; n <= kPortCount; ++n) {
        const auto it = present.find(n);
        texts.append(PortEntryText(n, it != present.end() ? &it->second : nullptr));
    }
    return texts;
}

// Keeps references to the record and the table, so both must live as long as the dialog. The order
// matters: load() needs the widgets from build(), and showInterface() needs the radio button that
// load() has checked. setChecked() does not emit the clicked signals the handlers are connected
// to, so the handlers' work is done here by direct calls for the initial state.
CConnectionEditor::CConnectionEditor(QWidget* parent, devlink::CConnection& record,
                                     const ConnectionEditorTable& table, NameTaken nameTaken)
    : CEditorDialog(parent, tr(table.title)), m_record(record), m_table(table),
      m_nameTaken(std::move(nameTaken))
{
    build();
    load();
    showInterface();
    if (m_autoSearch)
        onAutoSearch();
}

void CConnectionEditor::build()
{
    buttons()->button(QDialogButtonBox::Ok)->setText(tr("&Speichern"));
    auto* top = new QHBoxLayout;
    contentLayout()->addLayout(top);
    // The parts below are created only when the table asks for them; whatever is skipped keeps its
    // null pointer.
    if (m_table.picture) {
        auto* picture = new QLabel(this);
        picture->setPixmap(Pictures::picture(QStringLiteral("pictures/connections.svg"), 64));
        picture->setAlignment(Qt::AlignTop);
        top->addWidget(picture);
    }
    auto* column = new QVBoxLayout;
    top->addLayout(column, 1);

    auto* nameRow = new QFormLayout;
    m_name = new QLineEdit(this);
    m_name->setMinimumWidth(260);
    nameRow->addRow(tr(m_table.nameLabel), m_name);
    column->addLayout(nameRow);

    if (m_table.serialChoice) {
        auto* kind = new QGroupBox(tr("Verbindungstyp"), this);
        auto* kindLayout = new QVBoxLayout(kind);
        m_serialChoice = new QRadioButton(tr(m_table.serialChoice), kind);
        m_networkChoice = new QRadioButton(tr("Netzwerk (TCP/IP)"), kind);
        m_interface = new QButtonGroup(this);
        // The button ids are the Interface values themselves, which lets tcpChosen() compare
        // checkedId() and store() save it without a conversion.
        m_interface->addButton(m_serialChoice, static_cast<int>(devlink::Interface::Serial));
        m_interface->addButton(m_networkChoice, static_cast<int>(devlink::Interface::Tcp));
        kindLayout->addWidget(m_serialChoice);
        if (m_table.networkNote) {
            auto* row = new QHBoxLayout;
            row->addWidget(m_networkChoice);
            row->addWidget(new QLabel(tr(m_table.networkNote), kind));
            row->addStretch();
            kindLayout->addLayout(row);
        } else {
            kindLayout->addWidget(m_networkChoice);
        }
        column->addWidget(kind);
        connect(m_interface, &QButtonGroup::idClicked, this, [this] { showInterface(); });
    }

    m_linkGroup = new QGroupBox(tr("Schnittstelle"), this);
    auto* link = new QGridLayout(m_linkGroup);
    m_portLabel = new QLabel(tr(m_table.portLabel), m_linkGroup);
    m_port = new QComboBox(m_linkGroup);
    const QStringList ports = PortListTexts();
    // The data is the COM number, equal to the index only for the entries added here.
    for (int i = 0; i < ports.size(); ++i)
        m_port->addItem(ports[i], i);
    m_port->setMaxVisibleItems(16);
    m_portLabel->setBuddy(m_port);
    link->addWidget(m_portLabel, 0, 0);
    link->addWidget(m_port, 0, 1);
    if (m_table.baudList) {
        m_baudLabel = new QLabel(tr("Baud"), m_linkGroup);
        m_baud = new QComboBox(m_linkGroup);
        for (int rate : kBaudRates)
            m_baud->addItem(QString::number(rate), rate);
        m_baudLabel->setBuddy(m_baud);
        link->addWidget(m_baudLabel, 1, 0);
        link->addWidget(m_baud, 1, 1);
    }
    if (m_table.serialChoice) {
        m_ipLabel = new QLabel(tr("IP-Adresse:"), m_linkGroup);
        m_ip = new QLineEdit(m_linkGroup);
        m_ipLabel->setBuddy(m_ip);
        m_tcpPortLabel = new QLabel(tr("Port:"), m_linkGroup);
        m_tcpPort = new CClampingSpinBox(m_linkGroup);
        m_tcpPort->setRange(1, 65535);
        m_tcpPortLabel->setBuddy(m_tcpPort);
        link->addWidget(m_ipLabel, 2, 0);
        link->addWidget(m_ip, 2, 1);
        link->addWidget(m_tcpPortLabel, 3, 0);
        link->addWidget(m_tcpPort, 3, 1);
        // Nested in the IP block, so that a non-null m_autoSearch implies that m_ip and
        // m_configure exist too; onAutoSearch() and onConfigure() use them without a test.
        if (m_table.searchNetwork) {
            m_autoSearch = new QCheckBox(tr("Automatisch suchen"), m_linkGroup);
            m_configure = new QPushButton(tr("&Konfigurieren..."), m_linkGroup);
            // Push buttons in a dialog are auto-default, so Enter could otherwise trigger this one
            // instead of saving.
            m_configure->setAutoDefault(false);
            link->addWidget(m_autoSearch, 4, 1);
            link->addWidget(m_configure, 5, 1, Qt::AlignLeft);
            connect(m_autoSearch, &QCheckBox::clicked, this, [this] { onAutoSearch(); });
            connect(m_configure, &QPushButton::clicked, this, [this] { onConfigure(); });
        }
    }
    link->setColumnStretch(1, 1);
    column->addWidget(m_linkGroup);

    if (m_table.addressLabel) {
        auto* group = new QGroupBox(tr(m_table.addressLabel), this);
        auto* row = new QHBoxLayout(group);
        m_address = new CClampingSpinBox(1, m_table.addressHigh, group);
        row->addWidget(m_address);
        row->addWidget(new QLabel(QStringLiteral("(1 ... %1)").arg(m_table.addressHigh), group));
        row->addStretch();
        column->addWidget(group);
    }

    if (m_table.timeout) {
        auto* row = new QHBoxLayout;
        auto* label = new QLabel(tr("Timeout:"), this);
        m_timeout = new CClampingSpinBox(this);
        m_timeout->setRange(1, 999999);
        label->setBuddy(m_timeout);
        row->addWidget(label);
        row->addWidget(m_timeout);
        row->addWidget(new QLabel(tr("ms"), this));
        row->addWidget(new QLabel(tr("(maximale Antwortzeit)"), this));
        row->addStretch();
        column->addLayout(row);
    }

    if (m_table.linkOptions) {
        auto* group = new QGroupBox(tr("Optionen"), this);
        auto* options = new QVBoxLayout(group);
        m_smsSearch = new QCheckBox(
            tr("Nach SMS-Modul suchen\nNicht aktivieren wenn das SMS-Modul über QSB angeschlossen ist!"),
            group);
        // A check box does not wrap its text, so the long option has a line break.
        m_rs485Delay = new QCheckBox(tr("RS485-Verzögerung\n(verringert Übertragungsgeschwindigkeit, wird "
                                        "gewöhnlich nur benötigt wenn RS485-Verbindungen verwendet werden)"),
                                     group);
        options->addWidget(m_smsSearch);
        options->addWidget(m_rs485Delay);
        column->addWidget(group);
    }
    column->addStretch();
}

// Copies the record into whichever widgets exist. Values missing from the port or baud list are
// appended to it, whereas the spin boxes limit a value to their range: a stored address 31 appears
// as 30 in the serial editor, and saving writes 30.
void CConnectionEditor::load()
{
    m_name->setText(m_record.name);
    selectOrAppend(m_port, m_record.comPort, portText(m_record.comPort));
    if (m_interface) {
        const bool tcp = m_record.isTcp();
        (tcp ? m_networkChoice : m_serialChoice)->setChecked(true);
    }
    if (m_baud)
        selectOrAppend(m_baud, m_record.baudRate, QString::number(m_record.baudRate));
    if (m_address)
        m_address->setValue(m_record.busAddress);
    if (m_timeout)
        m_timeout->setValue(m_record.timeoutMs);
    if (m_smsSearch)
        m_smsSearch->setChecked(m_record.smsModuleSearch);
    if (m_rs485Delay)
        m_rs485Delay->setChecked(m_record.rs485Delay);
    if (m_ip) {
        const QString ip = m_record.ipAddress;
        if (m_autoSearch) {
            const bool automatic = ip == kSearchAddress;
            m_autoSearch->setChecked(automatic);
            m_ip->setText(automatic ? kAuto : ip);
        } else {
            // Without a search there is no automatic mode, so all three spellings of it count as
            // "no address yet". They give way to the gateway's prefix, or to an empty field when
            // no gateway is known.
            const bool automatic = ip == kSearchAddress || ip == kAuto || ip.isEmpty();
            m_ip->setText(automatic && m_table.gatewayProposal ? gatewayPrefix() : ip);
        }
        m_tcpPort->setValue(m_record.tcpPort);
    }
}

bool CConnectionEditor::tcpChosen() const
{
    // An editor without radio buttons counts as serial.
    return m_interface && m_interface->checkedId() == static_cast<int>(devlink::Interface::Tcp);
}

QString CConnectionEditor::ipText() const
{
    return m_ip ? m_ip->text().trimmed() : QString();
}

// Switches the link group between the serial and the network fields. Hidden widgets keep their
// contents, so the user can change the interface back and forth without losing input.
void CConnectionEditor::showInterface()
{
    const bool tcp = tcpChosen();
    m_linkGroup->setTitle(tcp ? tr("Host-Name") : tr("Schnittstelle"));
    m_portLabel->setVisible(!tcp);
    m_port->setVisible(!tcp);
    if (m_baud) {
        m_baudLabel->setVisible(!tcp);
        m_baud->setVisible(!tcp);
    }
    if (m_ip) {
        for (QWidget* w : {static_cast<QWidget*>(m_ipLabel), static_cast<QWidget*>(m_ip),
                           static_cast<QWidget*>(m_tcpPortLabel), static_cast<QWidget*>(m_tcpPort)})
            w->setVisible(tcp);
    }
    if (m_autoSearch) {
        m_autoSearch->setVisible(tcp);
        m_configure->setVisible(tcp);
    }
}

void CConnectionEditor::onAutoSearch()
{
    if (m_autoSearch->isChecked()) {
        m_ip->setEnabled(false);
        return;
    }
    m_ip->setEnabled(true);
    QString text = ipText();
    if (text == kAuto) {
        const QHostAddress own = platform::firstOwnIpv4Address();
        text = own.isNull() ? QStringLiteral("192.168.0.0") : own.toString();
    }
    m_ip->setText(text);
}

void CConnectionEditor::onConfigure()
{
    QString address = ipText();
    if (address == kSearchAddress || m_autoSearch->isChecked()) {
        address = devlink::SearchNetworkModules();
        if (address == kSearchAddress)
            return;
    }
    // The module's own web page; the address is a host and nothing else.
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(address, QUrl::StrictMode);
    if (url.isValid() && !url.host().isEmpty())
        QDesktopServices::openUrl(url);
}

bool CConnectionEditor::validate()
{
    const QString name = m_name->text();
    // Trimming serves only this test: a name made of spaces is refused, while a name with a
    // leading space is compared and saved with it.
    if (name.trimmed().isEmpty()) {
        platform::tell(0, tr("Bitte geben Sie einen Namen für die Verbindung ein."), platform::Icon::Error);
        m_name->setFocus();
        return false;
    }
    // The callback is optional, and calling an empty std::function would throw.
    if (m_nameTaken && m_nameTaken(name)) {
        platform::tell(0,
                       tr("Es gibt bereits eine Verbindung mit dem Namen \"%1\".\nBitte wählen Sie einen "
                          "anderen Namen.")
                           .arg(name),
                       platform::Icon::Error);
        m_name->setFocus();
        m_name->selectAll();
        return false;
    }
    // Applies to the editor without a network search, where an automatic address could not be
    // resolved. With the serial link chosen the field is hidden and not checked; store() then
    // turns an automatic entry into an empty string.
    if (m_table.gatewayProposal && tcpChosen()) {
        const QString ip = ipText();
        if (ip.isEmpty() || ip == kAuto || ip == kSearchAddress) {
            platform::tell(715, tr("Eine automatische Verbindung ist nicht möglich!"), platform::Icon::Error);
            m_ip->setFocus();
            return false;
        }
    }
    return true;
}

// Writes the fields of both interfaces, including the hidden ones, so a connection set to TCP/IP
// still keeps its COM port. Record members without a widget are left alone, apart from the fixed
// baud rate.
void CConnectionEditor::store()
{
    m_record.name = m_name->text();
    // The data is read, not the index: a stored COM 300 sits at index 257 of the list but must be
    // saved as 300.
    m_record.comPort = m_port->currentData().toInt();
    if (m_address)
        m_record.busAddress = m_address->value();
    if (m_timeout)
        m_record.timeoutMs = m_timeout->value();
    if (m_interface)
        m_record.interfaceKind = m_interface->checkedId();
    if (m_smsSearch)
        m_record.smsModuleSearch = m_smsSearch->isChecked();
    if (m_rs485Delay)
        m_record.rs485Delay = m_rs485Delay->isChecked();
    // Three cases: the list's choice, the table's fixed rate, or no change when the table has
    // neither.
    if (m_baud)
        m_record.baudRate = m_baud->currentData().toInt();
    else if (m_table.fixedBaud != 0)
        m_record.baudRate = m_table.fixedBaud;
    if (m_ip) {
        const QString ip = ipText();
        // A ticked box wins over the text, and "<AUTO>" left in the field counts as automatic as
        // well, so the display text does not get into the record.
        if (m_autoSearch)
            m_record.ipAddress = m_autoSearch->isChecked() || ip == kAuto ? kSearchAddress : ip;
        else
            m_record.ipAddress = ip == kAuto || ip == kSearchAddress ? QString() : ip;
        m_record.tcpPort = m_tcpPort->value();
    }
}

CEditConnectionDlg::CEditConnectionDlg(QWidget* parent, devlink::CConnection& record, NameTaken nameTaken)
    : CConnectionEditor(parent, record, kFullTable, std::move(nameTaken))
{}

CEditConnection2::CEditConnection2(QWidget* parent, devlink::CConnection& record, NameTaken nameTaken)
    : CConnectionEditor(parent, record, kSerialTable, std::move(nameTaken))
{}

CEditConnection3::CEditConnection3(QWidget* parent, devlink::CConnection& record, NameTaken nameTaken)
    : CConnectionEditor(parent, record, kUsbOrNetworkTable, std::move(nameTaken))
{}

ConnectionEditorKind EditorForFamily(int family)
{
    switch (family) {
    case 1:
    case 9:
        return ConnectionEditorKind::SerialOnly;
    case 2:
    case 8:
        return ConnectionEditorKind::Full;
    case 4:
    case 6:
    case 7:
    case 10:
        return ConnectionEditorKind::UsbOrNetwork;
    // For an unknown family MakeConnectionEditor() then returns null, which the caller has to
    // expect.
    default:
        return ConnectionEditorKind::None;
    }
}

// Has to run before the editor is made, because the editor's constructor already reads the record.
// For the serial-only kind the record keeps the port and baud rate it came with.
void PrepareNewConnection(devlink::CConnection& record, ConnectionEditorKind kind)
{
    if (kind == ConnectionEditorKind::Full || kind == ConnectionEditorKind::UsbOrNetwork) {
        record.comPort = 1;
        record.baudRate = 9600;
    }
}

// The caller owns the editor although it also has a Qt parent, so it must be released before the
// parent is destroyed, or it would be deleted twice. The record is held by reference and must
// outlive the editor.
std::unique_ptr<CConnectionEditor> MakeConnectionEditor(ConnectionEditorKind kind, QWidget* parent,
                                                        devlink::CConnection& record,
                                                        CConnectionEditor::NameTaken nameTaken)
{
    switch (kind) {
    case ConnectionEditorKind::Full:
        return std::make_unique<CEditConnectionDlg>(parent, record, std::move(nameTaken));
    case ConnectionEditorKind::SerialOnly:
        return std::make_unique<CEditConnection2>(parent, record, std::move(nameTaken));
    case ConnectionEditorKind::UsbOrNetwork:
        return std::make_unique<CEditConnection3>(parent, record, std::move(nameTaken));
    case ConnectionEditorKind::None:
        break;
    }
    return nullptr;
}
