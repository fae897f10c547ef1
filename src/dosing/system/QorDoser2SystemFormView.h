#pragma once

// The "System" page of a Qor Raror 2 or Raror 3: the device's network and
// notification settings, its firmware update and its accessory bus. This
// version has none of these functions yet; their buttons are disabled and say so.

#include "shell/QorDeviceFormView.h"

class QPushButton;

class CQorDoser2SystemFormView : public CQorDeviceFormView
{
    Q_OBJECT
public:
    explicit CQorDoser2SystemFormView(QWidget* parent = nullptr);

    bool UpdateFromDevice(bool full) override;
    bool WriteToDevice() override;

    [[nodiscard]] QList<QPushButton*> commandButtons() const;

private:
    QPushButton* m_network = nullptr;
    QPushButton* m_push = nullptr;
    QPushButton* m_firmware = nullptr;
    QPushButton* m_assign = nullptr;
    QPushButton* m_busReset = nullptr;
};
