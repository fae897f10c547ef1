#pragma once

// The page of a controller's SMS module: its state, its settings and the up
// to thirty text messages it sends by itself.
//
// The module sits either on the controller's accessory bus - selected first,
// its values then reached through the controller under numbers from 60000
// and its texts from 63000 - or on the serial bus as a station of its own at
// bus address 34, under its own numbers. The page's binding sees the
// module's own numbers; its port adds the bases and the address.
//
// A save switches sending off first and on again last, so that the module
// sends nothing from half-written messages. A save that fails in between
// switches it back on, or tells the user that it is off.

#include "model/SettingsBackup.h"
#include "settings/notifications/SMS.h"
#include "shell/QorDeviceFormView.h"

#include <array>
#include <memory>
#include <vector>

class CEmailEntryList;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTimeEdit;

class CSMSModuleFormView : public CQorDeviceFormView
{
    Q_OBJECT
public:
    explicit CSMSModuleFormView(QWidget* parent = nullptr);
    ~CSMSModuleFormView() override;

    void OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex, const QString& title) override;
    bool UpdateFromDevice(bool full) override;
    bool WriteToDevice() override;
    void ShowValues() override;
    CQorDeviceDoc* GetConnectedDoc() override;
    [[nodiscard]] bool IsSmsModulePage() const override { return true; }

    // The status text of a module status code; empty for a code without one.
    [[nodiscard]] static QString StatusText(int code);

    [[nodiscard]] const CSMSArray& entries() const { return m_entries; }
    [[nodiscard]] const model::SmsModuleRoute& route() const { return m_route; }
    // The module's firmware version (3.01 for 301).
    [[nodiscard]] double moduleFirmware() const { return m_firmware / 100.0; }
    [[nodiscard]] int connectionChoice() const;
    [[nodiscard]] CEmailEntryList* entryList() const { return m_list; }
    [[nodiscard]] QLineEdit* serialNumber() const { return m_serial; }
    [[nodiscard]] QLineEdit* firmwareEdit() const { return m_firmwareEdit; }
    [[nodiscard]] QProgressBar* battery() const { return m_battery; }
    [[nodiscard]] QLineEdit* status() const { return m_status; }
    [[nodiscard]] QCheckBox* input(int i) const { return m_inputs.at(static_cast<std::size_t>(i)); }
    [[nodiscard]] QCheckBox* powerFailure() const { return m_powerFailure; }
    [[nodiscard]] QTimeEdit* clock() const { return m_clock; }
    [[nodiscard]] QLineEdit* serviceCentre() const { return m_serviceCentre; }
    [[nodiscard]] QCheckBox* pinBox() const { return m_pinBox; }
    [[nodiscard]] QLineEdit* pin() const { return m_pin; }
    [[nodiscard]] QSpinBox* maxPerDay() const { return m_maxPerDay; }
    [[nodiscard]] QLineEdit* sentToday() const { return m_sentToday; }
    [[nodiscard]] QCheckBox* sendingEnabled() const { return m_sending; }
    [[nodiscard]] QRadioButton* viaSerialBus() const { return m_viaRs232; }
    [[nodiscard]] QRadioButton* viaAccessoryBus() const { return m_viaQsb; }
    [[nodiscard]] QCheckBox* controllerTime() const { return m_controllerTime; }
    [[nodiscard]] QPushButton* pukButton() const { return m_puk; }
    [[nodiscard]] QPushButton* diagnosisButton() const { return m_diagnosis; }

private:
    class ModulePort;

    void buildControls();
    void bindControls();
    void FillList();
    void editEntry(int row, bool duplicate);
    void changeList();
    void OnTest();
    void OnPuk();
    void OnDiagnosis();
    bool RefreshStatus();
    // The controls that show status value `item`: they show nothing until it is read.
    [[nodiscard]] std::vector<QWidget*> statusWidgets(int item) const;
    void restoreSending();
    void showClock(double minutes);
    [[nodiscard]] devlink::BusCode selectModule();
    // Refuses a PIN the module cannot hold when the field is left.
    void checkPin();
    [[nodiscard]] bool moduleReady() const;
    devlink::BusCode readIdentity();
    devlink::BusCode readConnection();
    devlink::BusCode writeConnection();
    devlink::BusCode readEntries();
    devlink::BusCode writeEntries();
    [[nodiscard]] int maxPerDayLow() const;

    std::unique_ptr<ModulePort> m_port;
    model::SmsModuleRoute m_route;
    bool m_rs232Selectable = false;
    bool m_qsbPossible = false;
    int m_firmware = 0; // hundredths
    CSMSArray m_entries;
    CSMSArray m_entriesRead; // what the module holds
    form::FlagId m_entriesChanged;
    form::FlagId m_connectionChanged;
    // What a read found, shown once the whole read has succeeded.
    struct Read
    {
        int firmware = 0;
        std::uint32_t serial = 0;
        bool qsbPossible = false;
        int connection = 0;
        CSMSArray entries;
    } m_read;
    bool m_moduleSending = false; // what the module held before this page's save
    bool m_sendingOff = false;    // the save has switched sending off
    bool m_terminalOpen = false;
    int m_statusItem = 0; // the status value the next refresh reads
    form::Field* m_entriesStep = nullptr;
    form::Field* m_connectionStep = nullptr;
    form::Field* m_clockStep = nullptr;
    form::Field* m_controllerTimeField = nullptr;
    form::Field* m_maxField = nullptr;

    CEmailEntryList* m_list = nullptr;
    QLineEdit* m_serial = nullptr;
    QLineEdit* m_firmwareEdit = nullptr;
    QProgressBar* m_battery = nullptr;
    QLineEdit* m_status = nullptr;
    std::array<QCheckBox*, 4> m_inputs{};
    QCheckBox* m_powerFailure = nullptr;
    QTimeEdit* m_clock = nullptr;
    QLineEdit* m_serviceCentre = nullptr;
    QCheckBox* m_pinBox = nullptr;
    QLineEdit* m_pin = nullptr;
    QString m_keptPin; // the PIN the field showed last that the module can hold
    QSpinBox* m_maxPerDay = nullptr;
    QLineEdit* m_sentToday = nullptr;
    QCheckBox* m_sending = nullptr;
    QButtonGroup* m_connection = nullptr;
    QRadioButton* m_viaRs232 = nullptr;
    QRadioButton* m_viaQsb = nullptr;
    QCheckBox* m_controllerTime = nullptr;
    QPushButton* m_puk = nullptr;
    QPushButton* m_diagnosis = nullptr;
};
