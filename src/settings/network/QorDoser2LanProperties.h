#pragma once

// The network settings of the Raror dosers: WLAN module or wired LAN, DHCP or
// a static address, and the WLAN module as a client of a network (which it
// can search for) or as an access point of its own. The doser keeps its
// addresses as dotted texts and a long key in two texts of 32 characters.
//
// Everything is read when the dialog opens; a failed read keeps it from
// opening. "Speichern" writes in a fixed order and stops at the first
// failure with the dialog still open; the doser takes the new settings when
// it commits them at disconnect.

#include "widgets/EditorDialog.h"

class CQorDevice;
class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace widgets {
class CIpAddressEdit;
}

class CQorDoser2LanProperties : public CEditorDialog
{
    Q_OBJECT
public:
    enum class Encryption
    {
        Open = 0,
        Shared = 1,
        WpaPsk = 2,
        Wpa2Psk = 3
    };
    // The encryption type values the doser keeps.
    enum class Type
    {
        None = 0,
        Wep = 1,
        Tkip = 2,
        Aes = 3,
        TkipAes = 4
    };

    CQorDoser2LanProperties(QWidget* parent, CQorDevice& device);

    // Reads the doser, then runs; Rejected without running when a read failed.
    int exec() override;
    [[nodiscard]] bool load();

    [[nodiscard]] QButtonGroup* interfaceChoice() const { return m_interface; }
    [[nodiscard]] QButtonGroup* addressMode() const { return m_addressMode; }
    [[nodiscard]] QButtonGroup* role() const { return m_role; }
    [[nodiscard]] widgets::CIpAddressEdit* address() const { return m_address; }
    [[nodiscard]] widgets::CIpAddressEdit* mask() const { return m_mask; }
    [[nodiscard]] widgets::CIpAddressEdit* gateway() const { return m_gateway; }
    [[nodiscard]] QPushButton* assistantButton() const { return m_assistant; }
    [[nodiscard]] QLineEdit* adminPassword() const { return m_adminPassword; }
    [[nodiscard]] QLineEdit* networkName() const { return m_name; }
    [[nodiscard]] QPushButton* searchButton() const { return m_search; }
    [[nodiscard]] QCheckBox* hidden() const { return m_hidden; }
    [[nodiscard]] QComboBox* encryption() const { return m_encryption; }
    [[nodiscard]] QComboBox* encryptionType() const { return m_type; }
    [[nodiscard]] QLineEdit* key() const { return m_key; }
    [[nodiscard]] QComboBox* radioMode() const { return m_radioMode; }
    [[nodiscard]] QComboBox* channel() const { return m_channel; }
    [[nodiscard]] QGroupBox* ipGroup() const { return m_ipGroup; }
    [[nodiscard]] QPushButton* saveButton() const;

    // The entry of the type list that shows type value `type`.
    [[nodiscard]] static int typeEntry(int type, int encryption);

public Q_SLOTS:
    void runAssistant();
    void searchNetworks();

protected:
    bool validate() override;

private:
    [[nodiscard]] bool accessPoint() const;
    [[nodiscard]] bool wlan() const;
    void rebuildTypes();
    void applyRules();
    void encryptionChosen(int index);
    void typeChosen(int index);
    [[nodiscard]] bool keyFits();
    [[nodiscard]] bool save();

    CQorDevice& m_device;
    int m_encryptionValue = 0;
    int m_typeValue = 0;
    int m_radioModeValue = 0;
    int m_channelValue = 0;

    QButtonGroup* m_interface = nullptr;
    QButtonGroup* m_addressMode = nullptr;
    QButtonGroup* m_role = nullptr;
    QGroupBox* m_ipGroup = nullptr;
    QGroupBox* m_wlanGroup = nullptr;
    widgets::CIpAddressEdit* m_address = nullptr;
    widgets::CIpAddressEdit* m_mask = nullptr;
    widgets::CIpAddressEdit* m_gateway = nullptr;
    QLabel* m_addressLabels[3] = {};
    QPushButton* m_assistant = nullptr;
    QLineEdit* m_adminPassword = nullptr;
    QLineEdit* m_name = nullptr;
    QPushButton* m_search = nullptr;
    QCheckBox* m_hidden = nullptr;
    QComboBox* m_encryption = nullptr;
    QComboBox* m_type = nullptr;
    QLineEdit* m_key = nullptr;
    QComboBox* m_radioMode = nullptr;
    QComboBox* m_channel = nullptr;
    QList<QWidget*> m_wlanControls; // enabled with the WLAN module
    QLabel* m_keyLabel = nullptr;
    QLabel* m_radioModeLabel = nullptr;
    QLabel* m_channelLabel = nullptr;
};
