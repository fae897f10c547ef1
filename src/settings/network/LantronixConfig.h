#pragma once

// Programs the basic settings of a LAN or WLAN card in a controller slot:
// static address or DHCP and, for a WLAN card, the network type and name.
// The card cannot be read back, so the dialog starts from defaults every
// time and writes one block; the card then reboots with it.

#include "widgets/EditorDialog.h"

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QString>

#include <cstdint>

class CQorDevice;
class QButtonGroup;
class QLineEdit;
class QListWidget;
namespace widgets {
class CIpAddressEdit;
}

// This computer's name and IPv4 addresses, as its name resolves.
struct PcIdentity
{
    QString name; // empty when it cannot be had
    QList<QHostAddress> addresses;

    [[nodiscard]] static PcIdentity lookUp();
};

// The card's 21-byte settings block: the static address (four zero bytes for
// DHCP), the network type, and 16 bytes of network name.
[[nodiscard]] QByteArray cardSettingsBlock(std::uint32_t staticAddress, bool dhcp, bool adHoc,
                                           const QString& name);

class CLantronixConfig : public CEditorDialog
{
    Q_OBJECT
public:
    static constexpr std::uint16_t kFirstCardBlock = 10141; // + slot index

    CLantronixConfig(QWidget* parent, int slot, bool wlanCard, CQorDevice& device,
                     const PcIdentity& pc = PcIdentity::lookUp());

    [[nodiscard]] QButtonGroup* addressMode() const { return m_addressMode; }
    [[nodiscard]] widgets::CIpAddressEdit* address() const { return m_address; }
    [[nodiscard]] QButtonGroup* networkType() const { return m_networkType; }
    [[nodiscard]] QLineEdit* networkName() const { return m_name; }
    [[nodiscard]] QLineEdit* pcName() const { return m_pcName; }
    [[nodiscard]] QListWidget* pcAddresses() const { return m_pcAddresses; }

protected:
    bool validate() override;

private:
    void showAddress();

    CQorDevice& m_device;
    int m_slot = 0;
    QButtonGroup* m_addressMode = nullptr;
    widgets::CIpAddressEdit* m_address = nullptr;
    QButtonGroup* m_networkType = nullptr;
    QLineEdit* m_name = nullptr;
    QLineEdit* m_pcName = nullptr;
    QListWidget* m_pcAddresses = nullptr;
};
