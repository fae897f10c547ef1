#pragma once

// Changes a device's bus address: shows the current one and takes a new one
// from 1 to 30. On "&Speichern" the caller's variable holds the new address;
// the caller then writes it to the device and keeps it only when the device
// took it.

#include "widgets/EditorDialog.h"

#include <cstdint>

class QLineEdit;
class CClampingSpinBox;

class CDeviceAddressDlg final : public CEditorDialog
{
    Q_OBJECT
public:
    static constexpr int kLowest = 1;
    static constexpr int kHighest = 30;

    // `current` is the connection's bus address; the new address starts there.
    CDeviceAddressDlg(QWidget* parent, std::uint16_t& target, std::uint16_t current);

protected:
    void store() override;

private:
    std::uint16_t& m_target;
    QLineEdit* m_current = nullptr;
    CClampingSpinBox* m_new = nullptr;
};
