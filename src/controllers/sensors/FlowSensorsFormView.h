#pragma once

// "Durchfluss-Sensor": the controller's flow meters with their live flow,
// alarm threshold, set point, calibration in millilitres per pulse, the level
// input they are wired to, their description in the controller and, on newer
// firmware, the unit their flows are shown in. Cells are edited in place; the
// calculator finds a calibration and the alarm dialog says when a sensor's
// alarm is off.

#include "shell/QorDeviceFormView.h"

#include <array>
#include <cstdint>

class QPushButton;

namespace widgets {
class CGridListCtrlEx;
}

// One flow meter as the page holds it; flows in litres per hour.
struct FlowSensorEntry
{
    std::uint8_t levelInput = 255; // 0 to 15 for input 1 to 16, 255 none
    double alarmThreshold = 0;
    double setPoint = 0;
    double calibration = 0.1;  // mL per pulse
    std::uint16_t options = 0; // bits 0-3 maintenance, 4-7 feed pause, 15 "g/h"
    QString description;
    double liveFlow = -1;
};

namespace flow {
inline constexpr double kGallon = 3.785411784;
inline constexpr double kMaximumFlow = 65000;
inline constexpr double kMinimumCalibration = 0.1;
inline constexpr double kMaximumCalibration = 100;
// A level input typed as a number: 1 to 16, anything above is 16, 0 is 1.
[[nodiscard]] std::uint8_t levelInputFromNumber(int k);
} // namespace flow

class CFlowSensorsFormView : public CQorDeviceFormView
{
    Q_OBJECT
public:
    static constexpr int kMaximumSensors = 4;

    explicit CFlowSensorsFormView(QWidget* parent = nullptr);

    void OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex, const QString& title) override;
    bool UpdateFromDevice(bool full) override;
    void ShowValues() override;
    CQorDeviceDoc* GetConnectedDoc() override;

    void FillList();
    void OnEndCellEdit(int row, int column);
    void OnCalibrationCalculator();
    void OnAlarmSuppression();
    void ShowLiveFlow();

    [[nodiscard]] widgets::CGridListCtrlEx* list() const { return m_list; }
    [[nodiscard]] QPushButton* calculatorButton() const { return m_calculator; }
    [[nodiscard]] QPushButton* alarmButton() const { return m_alarm; }
    [[nodiscard]] const FlowSensorEntry& entry(int n) const
    {
        return m_sensors.at(static_cast<std::size_t>(n));
    }
    [[nodiscard]] int sensorCount() const { return m_count; }
    [[nodiscard]] bool newLayout() const { return m_newLayout; }
    [[nodiscard]] bool hasUnits() const { return m_units; }

private:
    struct Numbers
    {
        int levelInput;
        int alarmThreshold;
        int setPoint;
        int calibration;
        int options;
    };
    [[nodiscard]] const Numbers& numbers() const;
    [[nodiscard]] bool hasSetPoint() const;
    void insertColumns();
    [[nodiscard]] devlink::BusCode readAll();
    [[nodiscard]] devlink::BusCode writeAll();
    [[nodiscard]] QString flowText(double litres, std::uint16_t options) const;
    [[nodiscard]] int column(int newColumn) const;

    widgets::CGridListCtrlEx* m_list = nullptr;
    QPushButton* m_calculator = nullptr;
    QPushButton* m_alarm = nullptr;
    std::array<FlowSensorEntry, kMaximumSensors> m_sensors{};
    std::array<FlowSensorEntry, kMaximumSensors> m_sensorsRead{}; // what the device holds
    form::Field* m_changed = nullptr;
    form::FlagId m_changedFlag;
    // A meter changed: modified while one differs from what was read.
    void markChanged();
    int m_count = 0;
    int m_liveCursor = -1;
    bool m_newLayout = true;
    bool m_units = false;
};
