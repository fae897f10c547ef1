#pragma once

// The "System" page of a Qor Raror 2 or Raror 3: the device's network
// settings, its firmware update and its accessory bus. A doser of early
// firmware has its network set up here first, so the page opens the network
// settings by itself the first time it is shown.

#include "shell/QorDeviceFormView.h"

class QPushButton;

class CQorDoser2SystemFormView : public CQorDeviceFormView
{
    Q_OBJECT
public:
    // Firmware up to this one opens the network settings by itself.
    static constexpr int kNetworkFirstUpTo = 102;

    explicit CQorDoser2SystemFormView(QWidget* parent = nullptr);

    bool UpdateFromDevice(bool full) override;
    bool WriteToDevice() override;
    void ShowValues() override;
    CQorDeviceDoc* GetConnectedDoc() override;

    [[nodiscard]] QList<QPushButton*> commandButtons() const;
    [[nodiscard]] QPushButton* networkButton() const { return m_network; }
    [[nodiscard]] QPushButton* firmwareButton() const { return m_firmware; }
    [[nodiscard]] QPushButton* resetButton() const { return m_busReset; }

private:
    void onNetwork();
    void onFirmwareUpdate();
    void onBusReset();

    QPushButton* m_network = nullptr;
    QPushButton* m_push = nullptr;
    QPushButton* m_firmware = nullptr;
    QPushButton* m_assign = nullptr;
    QPushButton* m_busReset = nullptr;
    bool m_shownOnce = false;
    bool m_networkFirst = false; // the network settings open by themselves on the next tick
};
