#pragma once

// The page of one measuring input of a controller: its live reading on the
// display, its control loop in the settings grid, the switching points the
// controller derives from them, both descriptions, the input's operating
// hours and the calibration, adjustment and range tools that apply to it.
//
// The Vantorix 4's page is the fullest; the Vantorix 3 and the Vazu pages are
// this page with their rows of SensorPageTraits. Settings live in the page
// (SensorSettings) except the set point, kind, display unit and flags, which
// live in the device's CSensor. Each group of settings is a step of the form
// binding with its own change flag, written in the controller's order.

#include "controllers/sensors/SensorPageTraits.h"
#include "controllers/sensors/SensorSettings.h"
#include "model/SensorText.h"
#include "platform/Prompt.h"
#include "shell/QorDeviceFormView.h"
#include "widgets/CMyPropertyGridCtrl.h"

#include <array>
#include <functional>
#include <vector>

class CSensor;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
struct SensorKind;

namespace widgets {
class CGridListCtrlEx;
class CIsiLcdDisplay;
} // namespace widgets

class CVantorix4SensorFormView : public CQorDeviceFormView
{
    Q_OBJECT
public:
    explicit CVantorix4SensorFormView(QWidget* parent = nullptr);

    void OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex, const QString& title) override;
    bool UpdateFromDevice(bool full) override;
    bool WriteToDevice() override;
    void SetModified(bool modified) override;
    void ShowValues() override;
    CQorDeviceDoc* GetConnectedDoc() override;
    bool QuerySaveChanges() override;
    // The page or its document closes: its input is let go while the device is there.
    void EndModes() override { register_(false); }
    void Refresh() override;
    void ApplyDisplayStyle() override;
    void DiscardChanges() override;

    void BuildPropertyGrid();
    [[nodiscard]] QString FormatSensorValue(double value, int decimals, bool difference) const;
    void ShowSwitchingPoints();
    void ShowLiveValue();
    void ConfigureLiveDisplay();

    // For tests and the screenshot run.
    [[nodiscard]] widgets::CMyPropertyGridCtrl* grid() const { return m_grid; }
    [[nodiscard]] widgets::CGridListCtrlEx* switchingList() const { return m_points; }
    [[nodiscard]] widgets::CIsiLcdDisplay* display() const { return m_display; }
    [[nodiscard]] const SensorSettings& settings() const { return m_settings; }
    [[nodiscard]] QPushButton* calibrateButton() const { return m_calibrate; }
    [[nodiscard]] QPushButton* adjustButton() const { return m_adjust; }
    [[nodiscard]] QPushButton* rangeButton() const { return m_range; }
    [[nodiscard]] QPushButton* repairButton() const { return m_repair; }
    [[nodiscard]] QPushButton* resetHoursButton() const { return m_resetHours; }
    [[nodiscard]] QPushButton* setHoursButton() const { return m_setHours; }
    [[nodiscard]] QCheckBox* activeBox() const { return m_active; }
    [[nodiscard]] QLineEdit* hoursEdit() const { return m_hours; }
    [[nodiscard]] QLineEdit* deviceTextEdit() const { return m_deviceText; }
    [[nodiscard]] QLineEdit* programTextEdit() const { return m_programText; }
    [[nodiscard]] QLabel* virtualLabel() const { return m_virtual; }

    void OnPropertyChanged(widgets::PropertyId id);
    void OnSensorActiveClicked();
    void OnResetOperatingHours();
    void OnSetOperatingHours();
    void OnCalibrate();
    void OnAdjustTemperature();
    void OnChangeMeasuringRange();
    void OnRepairDigitalTemperatureSensor();

protected:
    CVantorix4SensorFormView(const SensorPageTraits& traits, QWidget* parent);

private:
    void buildControls();
    void bindSteps();
    [[nodiscard]] devlink::BusCode readSettings();
    [[nodiscard]] CSensor* sensor() const;
    [[nodiscard]] const SensorKind& kind() const;
    [[nodiscard]] int kindId() const;
    [[nodiscard]] std::optional<std::uint16_t> settingsBase() const;
    [[nodiscard]] std::optional<std::uint16_t> liveBase() const;
    [[nodiscard]] devlink::BusCode writeAt(int offset, double value, bool silent = false);
    [[nodiscard]] bool fahrenheit() const;
    // The decimals of the unit the readings are shown in.
    [[nodiscard]] int displayDecimals() const;
    [[nodiscard]] SensorTextStyle textStyle() const;
    // A level, a difference or the hysteresis as every page writes it.
    [[nodiscard]] QString levelText(double value) const;
    [[nodiscard]] QString differenceText(double value) const;
    [[nodiscard]] QString hysteresisText(double value) const;
    [[nodiscard]] bool isVirtualInput() const;
    [[nodiscard]] bool connected() const;
    void register_(bool on);
    [[nodiscard]] platform::Answer askSave() const;
    void changeRangeWithDialog();
    void changeRangeWithQuestion();
    void showHours();
    void fillSourceLists();
    // A step changed: every step is flagged while what it writes differs from what was read.
    void mark(form::Field* field);
    // Remembers a write whose failure does not stop the others.
    void noteUnconfirmed(form::Field* field, devlink::BusCode code);
    void changeNumber(widgets::PropertyId id, int data, double x);

    const SensorPageTraits& m_traits;
    SensorSettings m_settings;
    // What the page holds of the input: its settings and what of them lives
    // in the device's CSensor.
    struct Held
    {
        SensorSettings settings;
        double nominal = 0;
        std::uint8_t flagBits = 0;
        bool optionFlag = false;
        std::uint32_t shownValue = 0;
    };
    [[nodiscard]] Held held() const;
    Held m_read; // as read or last written
    // What each write step sends, computed from what the page holds.
    struct StepValue
    {
        form::Field* step = nullptr;
        form::FlagId flag;
        std::function<QVariant(const Held&)> value;
    };
    std::vector<StepValue> m_stepValues;
    bool m_registered = false;
    bool m_unitChangeRebuild = false;
    std::vector<form::Field*> m_unconfirmed;
    std::vector<form::Field*> m_unconfirmedKept; // flagged until a write is confirmed
    devlink::BusCode m_unconfirmedCode = devlink::BusCode::Ok;

    widgets::CIsiLcdDisplay* m_display = nullptr;
    QLabel* m_virtual = nullptr;
    QCheckBox* m_active = nullptr;
    QLineEdit* m_programText = nullptr;
    QLineEdit* m_deviceText = nullptr;
    QLineEdit* m_hours = nullptr;
    QPushButton* m_resetHours = nullptr;
    QPushButton* m_setHours = nullptr;
    QPushButton* m_calibrate = nullptr;
    QPushButton* m_adjust = nullptr;
    QPushButton* m_range = nullptr;
    QPushButton* m_repair = nullptr;
    widgets::CMyPropertyGridCtrl* m_grid = nullptr;
    widgets::CGridListCtrlEx* m_points = nullptr;

    // Option lists; a choice is its position.
    QStringList m_yesNo;
    QStringList m_alarmModes;
    QStringList m_controllerModes;
    QStringList m_filters;
    QStringList m_temperatureSources;
    QStringList m_salinitySources;

    // The write steps, in the controller's order.
    struct Steps
    {
        form::Field* setPoint = nullptr;
        form::Field* flags = nullptr;
        form::Field* nightActive = nullptr;
        form::Field* nightAmount = nullptr;
        form::Field* nightStart = nullptr;
        form::Field* nightEnd = nullptr;
        form::Field* hysteresis = nullptr;
        form::Field* alarm = nullptr;
        form::Field* deviation = nullptr;
        form::Field* summer = nullptr;
        form::Field* first = nullptr;
        form::Field* second = nullptr;
        form::Field* calibration = nullptr;
        form::Field* option = nullptr;
        form::Field* pulse = nullptr;
        form::Field* pause = nullptr;
        form::Field* mode = nullptr;
        form::Field* filter = nullptr;
        form::Field* fourth = nullptr;
        form::Field* deviceText = nullptr;
        form::Field* third = nullptr;
    } m_steps;
};
