#pragma once

// The "Allgemein" page of a Qor Raror 2 or Raror 3: the device's identity as
// it reported it when it connected. The page sends nothing to the device.

#include "shell/QorDeviceFormView.h"

class QLineEdit;

class CQorDoser2StartFormView : public CQorDeviceFormView
{
    Q_OBJECT
public:
    explicit CQorDoser2StartFormView(QWidget* parent = nullptr);

    void OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex, const QString& title) override;
    bool UpdateFromDevice(bool full) override;
    bool WriteToDevice() override;
    void ShowValues() override;

    [[nodiscard]] QString serialText() const;
    [[nodiscard]] QString modelText() const;
    [[nodiscard]] QString firmwareText() const;

private:
    QLineEdit* m_serial = nullptr;
    QLineEdit* m_model = nullptr;
    QLineEdit* m_firmware = nullptr;
    QLineEdit* m_productionDate = nullptr;
    QLineEdit* m_firmwareStatus = nullptr;
    QLineEdit* m_busAddress = nullptr;
};
