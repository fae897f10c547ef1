#pragma once

// The "Simulation" page: the natural-light effects the device computes -
// passing clouds, darker rain days on chosen weekdays, and the moon, whose
// brightness follows its phase (on newer controllers also the expanded moon
// with its own brightness range, cycle and zenith). The page shows the moon
// the device reports as it reads.

#include "lighting/moon/SimulationNumbers.h"
#include "shell/QorDeviceFormView.h"

#include <array>

class CClampingSpinBox;
class CMoonPicture;
class QButtonGroup;
class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTimeEdit;
class QWidget;
namespace widgets {
class CTextProgressCtrl;
}

class CSimulationFormView : public CQorDeviceFormView
{
    Q_OBJECT
public:
    explicit CSimulationFormView(QWidget* parent = nullptr);

    void OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex, const QString& title) override;
    bool UpdateFromDevice(bool full) override;
    bool WriteToDevice() override;
    void ShowValues() override;

    [[nodiscard]] CMoonPicture* moonPicture() const { return m_moon; }
    [[nodiscard]] widgets::CTextProgressCtrl* phaseBar() const { return m_phase; }

private:
    void buildControls();
    void bindControls(const SimulationNumbers& n);
    void showBasicMoon(double phase);
    void showCyclePosition(double position);
    [[nodiscard]] bool expandedMode() const;

    std::optional<SimulationNumbers> m_numbers;
    bool m_expandedAvailable = false;
    CClampingSpinBox* m_cloudPause = nullptr;
    CClampingSpinBox* m_cloudMinimum = nullptr;
    CClampingSpinBox* m_cloudMaximum = nullptr;
    CClampingSpinBox* m_cloudDarkening = nullptr;
    QGroupBox* m_masterGroup = nullptr;
    QGroupBox* m_slaveGroup = nullptr;
    CClampingSpinBox* m_masterOffset = nullptr;
    QTimeEdit* m_moonStart = nullptr;
    QTimeEdit* m_moonEnd = nullptr;
    QButtonGroup* m_mode = nullptr;
    QWidget* m_basicMode = nullptr;
    QWidget* m_expandedMode = nullptr;
    QLineEdit* m_minimumBrightness = nullptr;
    QLineEdit* m_maximumBrightness = nullptr;
    QDateEdit* m_fullMoonDate = nullptr;
    QLineEdit* m_phaseDays = nullptr;
    QTimeEdit* m_zenith = nullptr;
    QTimeEdit* m_dailyDuration = nullptr;
    QCheckBox* m_zenithShift = nullptr;
    CMoonPicture* m_moon = nullptr;
    widgets::CTextProgressCtrl* m_phase = nullptr;
    QWidget* m_brightnessRow = nullptr;
    QLineEdit* m_brightness = nullptr;
    std::array<QCheckBox*, 7> m_rainDays{};
    CClampingSpinBox* m_rainDarkening = nullptr;
};
