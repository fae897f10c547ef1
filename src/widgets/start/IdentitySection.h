#pragma once

// The identity group of a start page: serial number, model, firmware version
// and date, and whether a newer firmware comes with the program. Read-only;
// filled once from the device object when the page opens.

#include <QGroupBox>

class CQorDevice;
class QHBoxLayout;
class QLineEdit;

class CIdentitySection : public QGroupBox
{
    Q_OBJECT
public:
    // `modelLabel` names the model row ("Modell" on controllers, "Typ" on lights).
    explicit CIdentitySection(const QString& modelLabel, QWidget* parent = nullptr);

    void fill(const CQorDevice& device);

    // The serial number's row, for a page that shows a sign beside it.
    [[nodiscard]] QHBoxLayout* serialRow() const { return m_serialRow; }
    [[nodiscard]] QLineEdit* serialEdit() const { return m_serial; }

private:
    QLineEdit* m_serial = nullptr;
    QLineEdit* m_model = nullptr;
    QLineEdit* m_firmware = nullptr;
    QLineEdit* m_firmwareDate = nullptr;
    QLineEdit* m_firmwareStatus = nullptr;
    QHBoxLayout* m_serialRow = nullptr;
};
