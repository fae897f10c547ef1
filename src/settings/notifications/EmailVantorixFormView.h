#pragma once

// The e-mail notifications a controller sends itself: its entries and its
// mail account, read from the controller, edited here and written back.
//
// The Vantorix 3 and the Vantorix 4 share this page; they differ in their
// parameter numbers and in the Vantorix 3's login word and server address
// in use (Layout).

#include "settings/notifications/EmailVantorix.h"
#include "shell/QorDeviceFormView.h"

#include <optional>

class CEmailEntryList;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
namespace widgets {
class CIpAddressEdit;
}

class CEmailVantorixFormView : public CQorDeviceFormView
{
    Q_OBJECT
public:
    // Where a controller keeps its entries and its account.
    struct Layout
    {
        int recipient{};  // + b; also the block whose descriptor gives the slots
        int subject[2]{}; // + b
        int text{};       // + b + textStep x k, k = 0 to 7
        int textStep{};
        int condition{}; // + b: condition x 256 + timing
        int minutes{};   // + b
        int entryFlag{}; // + b
        int serverName{}, serverAddress{}, port{}, userName{}, password{}, senderAddress{}, senderName{};
        std::optional<int> login;         // 0 none, 3 user name and password, 4 encrypted relay
        std::optional<int> addressInUse;  // read on live ticks
        std::optional<int> accountCommit; // written 0 after account fields
        int test{};                       // the list position to send now
        bool header{};                    // the note above the account
    };
    static const Layout kVantorix3;
    static const Layout kVantorix4;

    explicit CEmailVantorixFormView(QWidget* parent = nullptr) : CEmailVantorixFormView(kVantorix3, parent) {}
    CEmailVantorixFormView(const Layout& layout, QWidget* parent);

    void OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex, const QString& title) override;
    bool UpdateFromDevice(bool full) override;
    bool WriteToDevice() override;
    void ShowValues() override;
    CQorDeviceDoc* GetConnectedDoc() override;

    [[nodiscard]] const CEmailVantorixArray& entries() const { return m_entries; }
    [[nodiscard]] int slotCount() const;
    [[nodiscard]] CEmailEntryList* entryList() const { return m_list; }
    [[nodiscard]] QRadioButton* addressChoice() const { return m_byAddress; }
    [[nodiscard]] QRadioButton* nameChoice() const { return m_byName; }
    [[nodiscard]] widgets::CIpAddressEdit* serverAddress() const { return m_address; }
    [[nodiscard]] QLineEdit* serverName() const { return m_serverName; }
    [[nodiscard]] QLineEdit* port() const { return m_port; }
    [[nodiscard]] QPushButton* standardPort() const { return m_standard; }
    [[nodiscard]] QLineEdit* senderName() const { return m_senderName; }
    [[nodiscard]] QLineEdit* senderAddress() const { return m_senderAddress; }
    [[nodiscard]] widgets::CIpAddressEdit* addressInUse() const { return m_inUse; }
    [[nodiscard]] QCheckBox* loginBox() const { return m_login; }
    [[nodiscard]] QCheckBox* encryptionBox() const { return m_encrypted; }
    [[nodiscard]] QLineEdit* userName() const { return m_user; }
    [[nodiscard]] QLineEdit* password() const { return m_password; }

private:
    void buildControls();
    void bindControls();
    void fillList();
    void editEntry(int row, bool duplicate);
    void changeList();
    void onTest();
    devlink::BusCode readEntries();
    devlink::BusCode writeEntries();
    [[nodiscard]] bool canAdd() const;

    Layout m_layout;
    CEmailVantorixArray m_entries;
    CEmailVantorixArray m_entriesRead; // what the device holds
    form::FlagId m_entriesChanged;
    form::Field* m_entriesStep = nullptr;
    std::vector<form::Field*> m_accountFields;

    CEmailEntryList* m_list = nullptr;
    QRadioButton* m_byAddress = nullptr;
    QRadioButton* m_byName = nullptr;
    widgets::CIpAddressEdit* m_address = nullptr;
    QLineEdit* m_serverName = nullptr;
    QLineEdit* m_port = nullptr;
    QString m_portShown; // the port as the program last showed it
    QPushButton* m_standard = nullptr;
    QLineEdit* m_senderName = nullptr;
    QLineEdit* m_senderAddress = nullptr;
    QLabel* m_inUseLabel = nullptr;
    widgets::CIpAddressEdit* m_inUse = nullptr;
    QCheckBox* m_login = nullptr;
    QCheckBox* m_encrypted = nullptr;
    QLabel* m_encryptedNote = nullptr;
    QLineEdit* m_user = nullptr;
    QLineEdit* m_password = nullptr;
};
