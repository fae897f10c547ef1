#pragma once

// The "Gewitter" page: the thunderstorms a device runs on its lights - up to
// four planned ones a day on chosen weekdays, random ones with a waiting time
// between them, how a thunderstorm looks (intensity, darkening, flash
// brightness) - plus a thunderstorm started by hand, test flashes, and
// whether the program plays thunder when the device reports a flash. Shared
// by the Kelvra lights and the controllers; the numbers follow the family.

#include "lighting/storm/ThunderstormNumbers.h"
#include "shell/QorDeviceFormView.h"

#include <array>

class CClampingSpinBox;
class QCheckBox;
class QPushButton;
class QTimeEdit;

class CThunderstormFormView : public CQorDeviceFormView
{
    Q_OBJECT
public:
    static constexpr int kPlanned = 4;

    explicit CThunderstormFormView(QWidget* parent = nullptr);

    void OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex, const QString& title) override;
    bool UpdateFromDevice(bool full) override;
    bool WriteToDevice() override;
    void ShowValues() override;

private:
    void buildControls();
    void bindControls(const ThunderstormNumbers& n);
    void holdWaits();
    void startManual();
    void testFlash(int which);

    std::optional<ThunderstormNumbers> m_numbers;
    CClampingSpinBox* m_perDay = nullptr;
    std::array<QTimeEdit*, kPlanned> m_start{};
    std::array<CClampingSpinBox*, kPlanned> m_duration{};
    std::array<QCheckBox*, 7> m_weekdays{};
    CClampingSpinBox* m_intensity = nullptr;
    CClampingSpinBox* m_darkening = nullptr;
    CClampingSpinBox* m_flashBrightness = nullptr;
    CClampingSpinBox* m_randomDuration = nullptr;
    CClampingSpinBox* m_minimumWait = nullptr;
    CClampingSpinBox* m_maximumWait = nullptr;
    CClampingSpinBox* m_manualDuration = nullptr;
    QCheckBox* m_playThunder = nullptr;
    form::Field* m_maximumField = nullptr;
};
