#pragma once

// The network page of a device with the WLAN module ("Kommunikation"): the
// cloud access, the WLAN mode with the client and access-point settings, the
// wired LAN port where the device has one, the radio's mode and channel, the
// web login's password, the WPS start, and a live status block.
//
// The module takes new settings only after they were written and the link
// was closed: a complete write sets the device's settings-changed flag, and
// the device commits them when it disconnects.

#include "shell/QorDeviceFormView.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace widgets {
class CIpAddressEdit;
}

class CCommunicationFormView : public CQorDeviceFormView
{
    Q_OBJECT
public:
    // What the connected device offers, from its family and firmware and its
    // module's firmware.
    struct Features
    {
        bool radio = false;          // 802.11 mode, channel and web password
        bool alternativeDns = false; // the client's second DNS server
        bool push = false;           // push notifications
    };
    [[nodiscard]] static Features FeaturesOf(model::Family family, int firmware, int moduleFirmware);
    // Signal strength in dBm to the picture index 0-5 (0: no signal value).
    [[nodiscard]] static int SignalPicture(int dbm);

    explicit CCommunicationFormView(QWidget* parent = nullptr);

    void OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex, const QString& title) override;
    bool WriteToDevice() override;
    void ShowValues() override;
    CQorDeviceDoc* GetConnectedDoc() override;

    // For tests and the screenshot run.
    [[nodiscard]] QButtonGroup* clientAddressMode() const { return m_clientMode; }
    [[nodiscard]] widgets::CIpAddressEdit* clientAddress(int i) const
    {
        return m_client[static_cast<std::size_t>(i)];
    }
    [[nodiscard]] widgets::CIpAddressEdit* lanAddress(int i) const
    {
        return m_lan[static_cast<std::size_t>(i)];
    }
    [[nodiscard]] QButtonGroup* lanOn() const { return m_lanOn; }
    [[nodiscard]] QButtonGroup* lanAddressMode() const { return m_lanMode; }
    [[nodiscard]] QSpinBox* channel() const { return m_channel; }
    [[nodiscard]] QComboBox* radioMode() const { return m_radioMode; }
    [[nodiscard]] QLineEdit* securityKey() const { return m_securityKey; }
    [[nodiscard]] QLineEdit* signal() const { return m_signal; }
    [[nodiscard]] QPushButton* wpsButton() const { return m_wps; }
    [[nodiscard]] QPushButton* pushButton() const { return m_pushButton; }
    [[nodiscard]] bool hasLanPort() const { return m_lanPort; }
    [[nodiscard]] const Features& features() const { return m_features; }

private:
    void buildControls();
    void bindControls();
    void onWps();
    void onPush();
    // One status read; false ends this tick's refresh.
    bool refreshStatus();

    Features m_features;
    bool m_lanPort = false;
    double m_lastSecurityKey = -1.0;
    std::uint32_t m_push[4] = {};
    std::uint32_t m_pushRead[4] = {}; // what the device holds
    form::FlagId m_pushChanged;
    form::Field* m_pushStep = nullptr;

    QButtonGroup* m_cloud = nullptr;
    QLineEdit* m_cloudId = nullptr;
    QLabel* m_cloudLink = nullptr;
    QLineEdit* m_webUser = nullptr;
    QLineEdit* m_webPassword = nullptr;
    QPushButton* m_wps = nullptr;
    QPushButton* m_pushButton = nullptr;
    QButtonGroup* m_wlanMode = nullptr;
    QComboBox* m_radioMode = nullptr;
    QSpinBox* m_channel = nullptr;
    QLineEdit* m_clientName = nullptr;
    QComboBox* m_clientEncryption = nullptr;
    QLineEdit* m_clientKey = nullptr;
    QButtonGroup* m_clientMode = nullptr;
    std::array<widgets::CIpAddressEdit*, 5> m_client{};
    QLineEdit* m_apName = nullptr;
    QCheckBox* m_apHidden = nullptr;
    QComboBox* m_apEncryption = nullptr;
    QLineEdit* m_apKey = nullptr;
    std::array<widgets::CIpAddressEdit*, 2> m_ap{};
    QButtonGroup* m_lanOn = nullptr;
    QButtonGroup* m_lanMode = nullptr;
    std::array<widgets::CIpAddressEdit*, 5> m_lan{};
    QLineEdit* m_securityKey = nullptr;
    widgets::CIpAddressEdit* m_currentClient = nullptr;
    widgets::CIpAddressEdit* m_currentLan = nullptr;
    std::array<QCheckBox*, 5> m_status{};
    QLineEdit* m_moduleFirmware = nullptr;
    QLineEdit* m_signal = nullptr;
    QLabel* m_signalPicture = nullptr;
};
