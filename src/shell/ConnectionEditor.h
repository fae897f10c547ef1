#pragma once

// The editor of one saved connection. The device families differ in the links
// they have, so one editor serves them all from a table of the fields it
// shows; CEditConnectionDlg, CEditConnection2 and CEditConnection3 are its
// three tables. EditorForFamily() says which one a family gets.
//
// The editor works on a copy of the record and writes it back only on
// "&Speichern". A name that another connection already has, or no name at
// all, is refused with a message and the editor stays open.

#include "link/Connection.h"
#include "platform/PortDirectory.h"
#include "widgets/EditorDialog.h"

#include <functional>
#include <memory>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class CClampingSpinBox;

// Which fields an editor shows and how it saves them.
struct ConnectionEditorTable
{
    const char* title;
    const char* nameLabel;
    const char* serialChoice; // the serial radio button's text; nullptr = serial only
    const char* networkNote;  // beside the network radio button; nullptr = none
    const char* portLabel;
    bool baudList;            // the baud list, saved into the record
    int fixedBaud;            // written on save when there is no baud list; 0 = untouched
    const char* addressLabel; // nullptr = no bus address field
    int addressHigh;
    bool timeout;
    bool searchNetwork;   // "Automatisch suchen" and "&Konfigurieren..."
    bool linkOptions;     // the SMS module search and RS485 delay options
    bool gatewayProposal; // an automatic IP shows the local network's prefix
    bool picture;
};

class CConnectionEditor : public CEditorDialog
{
    Q_OBJECT
public:
    // True when a connection other than the one being edited has that name.
    using NameTaken = std::function<bool(const QString& name)>;

    CConnectionEditor(QWidget* parent, devlink::CConnection& record, const ConnectionEditorTable& table,
                      NameTaken nameTaken = {});

    // The 257 entries of every port list: "<AUTO>", then "COM 1" to "COM 256",
    // each with the terminal it names ("COM 33 (/dev/ttyUSB0)"); a port that
    // exists is marked, with its description when it has one.
    [[nodiscard]] static QStringList PortListTexts();
    // One entry of the list; `present` is the port when it exists.
    [[nodiscard]] static QString PortEntryText(int number, const platform::PortEntry* present);

protected:
    bool validate() override;
    void store() override;

private:
    void build();
    void load();
    void showInterface();
    void onAutoSearch();
    void onConfigure();
    [[nodiscard]] bool tcpChosen() const;
    [[nodiscard]] QString ipText() const;

    devlink::CConnection& m_record;
    const ConnectionEditorTable& m_table;
    NameTaken m_nameTaken;

    QLineEdit* m_name = nullptr;
    QButtonGroup* m_interface = nullptr;
    QRadioButton* m_serialChoice = nullptr;
    QRadioButton* m_networkChoice = nullptr;
    QGroupBox* m_linkGroup = nullptr;
    QLabel* m_portLabel = nullptr;
    QComboBox* m_port = nullptr;
    QLabel* m_baudLabel = nullptr;
    QComboBox* m_baud = nullptr;
    QLabel* m_ipLabel = nullptr;
    QLineEdit* m_ip = nullptr;
    QLabel* m_tcpPortLabel = nullptr;
    QSpinBox* m_tcpPort = nullptr;
    QCheckBox* m_autoSearch = nullptr;
    QPushButton* m_configure = nullptr;
    CClampingSpinBox* m_address = nullptr;
    QSpinBox* m_timeout = nullptr;
    QCheckBox* m_smsSearch = nullptr;
    QCheckBox* m_rs485Delay = nullptr;
};

// The full editor of the controllers with a serial link or a network module:
// port and baud rate or TCP/IP, bus address 1 to 31, time-out, network search
// and the link options.
class CEditConnectionDlg final : public CConnectionEditor
{
    Q_OBJECT
public:
    CEditConnectionDlg(QWidget* parent, devlink::CConnection& record, NameTaken nameTaken = {});
};

// Serial only: the port and the bus address 1 to 30.
class CEditConnection2 final : public CConnectionEditor
{
    Q_OBJECT
public:
    CEditConnection2(QWidget* parent, devlink::CConnection& record, NameTaken nameTaken = {});
};

// USB or TCP/IP at a fixed address, without network search.
class CEditConnection3 final : public CConnectionEditor
{
    Q_OBJECT
public:
    CEditConnection3(QWidget* parent, devlink::CConnection& record, NameTaken nameTaken = {});
};

enum class ConnectionEditorKind
{
    None,
    Full,        // CEditConnectionDlg
    SerialOnly,  // CEditConnection2
    UsbOrNetwork // CEditConnection3
};

// The editor of a device family: 1 and 9 serial only, 2 and 8 the full
// editor, 4, 6, 7 and 10 USB or network; any other family has none.
[[nodiscard]] ConnectionEditorKind EditorForFamily(int family);

// Prepares a new record for its editor: the full and the USB-or-network
// editors start from COM 1 at 9600 baud.
void PrepareNewConnection(devlink::CConnection& record, ConnectionEditorKind kind);

// Makes the editor of that kind; null for None.
[[nodiscard]] std::unique_ptr<CConnectionEditor> MakeConnectionEditor(ConnectionEditorKind kind,
                                                                      QWidget* parent,
                                                                      devlink::CConnection& record,
                                                                      CConnectionEditor::NameTaken nameTaken);
