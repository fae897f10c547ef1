#pragma once

// The "System" page of a controller: a tree of the controller, the cards in
// its expansion slots and the devices on its accessory bus, with the
// properties of the selected node; the function of each communication port;
// the power-failure monitoring; the accessory bus's reset (and, on a Vantorix
// 4, its group); on a Vantorix 3 the IP address and the cloud access. It
// writes the system report from what it last read.

#include "controllers/system/SystemPageNumbers.h"
#include "controllers/system/SystemReport.h"
#include "shell/QorDeviceFormView.h"

#include <array>
#include <cstdint>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;
namespace widgets {
class CGridListCtrlEx;
}

class CSystemFormView : public CQorDeviceFormView
{
    Q_OBJECT
public:
    explicit CSystemFormView(QWidget* parent = nullptr);

    void OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex, const QString& title) override;
    bool UpdateFromDevice(bool full) override;
    bool WriteToDevice() override;
    void ShowValues() override;
    CQorDeviceDoc* GetConnectedDoc() override;

    // What the report is built from.
    [[nodiscard]] SystemReportInput reportInput() const;

    // For tests and the screenshot run.
    [[nodiscard]] QTreeWidget* tree() const { return m_tree; }
    [[nodiscard]] widgets::CGridListCtrlEx* properties() const { return m_properties; }
    [[nodiscard]] widgets::CGridListCtrlEx* ports() const { return m_ports; }
    [[nodiscard]] QPushButton* configureButton() const { return m_configure; }
    [[nodiscard]] QPushButton* firmwareButton() const { return m_firmware; }
    [[nodiscard]] QPushButton* reportButton() const { return m_report; }
    [[nodiscard]] QPushButton* resetButton() const { return m_reset; }
    [[nodiscard]] QPushButton* lanButton() const { return m_lan; }
    [[nodiscard]] QPushButton* webServerButton() const { return m_webServer; }
    [[nodiscard]] QPushButton* fileSystemButton() const { return m_fileSystem; }
    [[nodiscard]] QPushButton* assignButton() const { return m_assign; }
    [[nodiscard]] QLineEdit* groupEdit() const { return m_group; }
    [[nodiscard]] QLineEdit* powerInputEdit() const { return m_powerInput; }
    [[nodiscard]] QButtonGroup* powerModes() const { return m_powerMode; }
    [[nodiscard]] QButtonGroup* cloudModes() const { return m_cloud; }
    [[nodiscard]] QRadioButton* powerOkRadio() const { return m_powerOk; }
    [[nodiscard]] QLineEdit* securityKeyEdit() const { return m_securityKey; }

protected:
    CSystemFormView(const SystemPageNumbers& numbers, QWidget* parent);

private:
    // What one complete read brings; shown only when every read succeeded.
    struct Reading
    {
        std::uint16_t busWord = 0;
        int slotCount = 0;
        std::array<CExpansionCardSlot, 3> slots{};
        std::uint16_t portFunctions = 0;
        int multifunction = 0;
        std::uint32_t ipAddress = 0;
        std::uint64_t mac = 0;
        double cloudId = 0;
        int cloudMode = 0;
    };

    void buildControls();
    void bindControls();
    devlink::BusCode readConfiguration();
    devlink::BusCode readCloud(Reading& r);
    [[nodiscard]] std::uint64_t readMac() const;
    devlink::BusCode writeBusWord();
    devlink::BusCode writePortFunctions();
    devlink::BusCode writeCloudMode();
    void FillTree();
    void ShowProperties(int item);
    void FillPortList();
    void selectPortChoices(int row);
    void onPortEdited(int row, int column);
    void onTreeSelection();
    void onConfigure();
    void onFirmwareUpdate();
    void onSystemReport();
    void onSystemReset();
    void onLan();
    void onWebServer();
    void onFileSystem();
    void onCloudMode();
    void configureWirelessCard();
    void changeCard(int slot, std::uint8_t newCode);
    bool confirmGroup();
    void flagGroup(bool changed);
    void showGroup(int group);
    // The highest group the firmware takes.
    [[nodiscard]] int groupTop() const;
    [[nodiscard]] int firmware() const;
    [[nodiscard]] bool monitoring() const;
    [[nodiscard]] bool hasMultifunction() const;
    [[nodiscard]] bool macIsPlaceholder() const;
    [[nodiscard]] std::vector<std::uint8_t> portKinds() const;
    [[nodiscard]] const CExpansionCardSlot* selectedSlot() const;
    [[nodiscard]] const CQSBDeviceEntry* selectedBusDevice() const;

    const SystemPageNumbers& m_numbers;
    Reading m_read;    // what the last complete read gave
    Reading m_staging; // the read in progress

    // The page's working values.
    std::uint16_t m_portFunctions = 0;
    int m_multifunction = 0;
    int m_groupRead = 0;       // the group of the bus address word the device holds
    int m_groupShown = 0;      // the group the user confirmed (or the one read)
    bool m_groupTyped = false; // typed in since the last confirmation
    int m_selected = 0;        // the tree item's data: 0 controller, 100 + slot, 200 + bus device
    bool m_busWordWritten = false;
    double m_lastKey = -1.0;

    QTreeWidget* m_tree = nullptr;
    widgets::CGridListCtrlEx* m_properties = nullptr;
    widgets::CGridListCtrlEx* m_ports = nullptr;
    QPushButton* m_report = nullptr;
    QPushButton* m_firmware = nullptr;
    QPushButton* m_configure = nullptr;
    QPushButton* m_lan = nullptr;
    QPushButton* m_webServer = nullptr;
    QPushButton* m_fileSystem = nullptr;
    QPushButton* m_assign = nullptr;
    QPushButton* m_reset = nullptr;
    QLabel* m_groupLabel = nullptr;
    QLineEdit* m_group = nullptr;
    QButtonGroup* m_powerMode = nullptr;
    QLineEdit* m_powerInput = nullptr;
    QRadioButton* m_powerOk = nullptr;
    QRadioButton* m_powerFailure = nullptr;
    QList<QWidget*> m_powerControls;
    QLabel* m_ipLabel = nullptr;
    QLineEdit* m_ip = nullptr;
    QList<QWidget*> m_cloudControls;
    QLabel* m_cloudNotice = nullptr;
    QLineEdit* m_cloudId = nullptr;
    QLineEdit* m_securityKey = nullptr;
    QButtonGroup* m_cloud = nullptr;

    form::Field* m_configurationStep = nullptr;
    form::Field* m_busWordStep = nullptr;
    form::Field* m_portStep = nullptr;
    form::FlagId m_portChanged;
    form::FlagId m_groupChanged;
    form::FlagId m_cloudChanged;
    form::Field* m_cloudStep = nullptr;
    form::Field* m_powerInputField = nullptr;
};
