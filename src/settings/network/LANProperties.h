#pragma once

// The wired network port of a Vantorix 3: DHCP or a static address, DNS,
// the time server by address or by name with its interval and the time
// zone, the external web address, and the MAC address, which may be edited
// only while it is still the unprogrammed one or in service mode.
//
// Everything is read when the dialog opens; a failed read keeps it from
// opening. "Speichern" writes in a fixed order and stops at the first
// failure with the dialog still open; the controller commits at disconnect.

#include "widgets/EditorDialog.h"

#include <array>
#include <cstdint>

class CQorDevice;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QSpinBox;
namespace widgets {
class CIpAddressEdit;
}

class CLANProperties : public CEditorDialog
{
    Q_OBJECT
public:
    static constexpr std::uint64_t kUnprogrammedMac = 0x0000'0050'C200'0000ULL;

    CLANProperties(QWidget* parent, CQorDevice& device);

    int exec() override;
    [[nodiscard]] bool load();

    [[nodiscard]] widgets::CIpAddressEdit* currentAddress() const { return m_current; }
    [[nodiscard]] QButtonGroup* addressMode() const { return m_addressMode; }
    [[nodiscard]] widgets::CIpAddressEdit* address() const { return m_address; }
    [[nodiscard]] widgets::CIpAddressEdit* mask() const { return m_mask; }
    [[nodiscard]] widgets::CIpAddressEdit* gateway() const { return m_gateway; }
    [[nodiscard]] widgets::CIpAddressEdit* dns() const { return m_dns; }
    [[nodiscard]] QButtonGroup* timeServerBy() const { return m_ntpBy; }
    [[nodiscard]] widgets::CIpAddressEdit* timeServerAddress() const { return m_ntpAddress; }
    [[nodiscard]] QLineEdit* timeServerName() const { return m_ntpName; }
    [[nodiscard]] QSpinBox* timeZone() const { return m_timeZone; }
    [[nodiscard]] QSpinBox* interval() const { return m_interval; }
    [[nodiscard]] widgets::CIpAddressEdit* currentTimeServer() const { return m_currentNtp; }
    [[nodiscard]] QLineEdit* lastUpdate() const { return m_lastUpdate; }
    [[nodiscard]] QLineEdit* externalAddress() const { return m_external; }
    // The MAC bytes in written order: the first is parameter 1825.
    [[nodiscard]] QLineEdit* macByte(int i) const { return m_mac[static_cast<std::size_t>(i)]; }
    [[nodiscard]] bool macEditable() const { return m_macEditable; }

protected:
    bool validate() override;

private:
    void applyRules();
    [[nodiscard]] bool save();

    CQorDevice& m_device;
    bool m_macEditable = false;
    widgets::CIpAddressEdit* m_current = nullptr;
    QLabel* m_currentLabel = nullptr;
    QButtonGroup* m_addressMode = nullptr;
    widgets::CIpAddressEdit* m_address = nullptr;
    widgets::CIpAddressEdit* m_mask = nullptr;
    widgets::CIpAddressEdit* m_gateway = nullptr;
    widgets::CIpAddressEdit* m_dns = nullptr;
    QButtonGroup* m_ntpBy = nullptr;
    widgets::CIpAddressEdit* m_ntpAddress = nullptr;
    QLineEdit* m_ntpName = nullptr;
    QSpinBox* m_timeZone = nullptr;
    QSpinBox* m_interval = nullptr;
    widgets::CIpAddressEdit* m_currentNtp = nullptr;
    QLineEdit* m_lastUpdate = nullptr;
    QLineEdit* m_external = nullptr;
    std::array<QLineEdit*, 6> m_mac{};
};
