#pragma once

// "Temp.-abh. Lichtred.": how a controller reduces its lights when the water
// (or air) gets too warm - the least and the most temperature excess over
// which dimmable lights are reduced, the excess at which other lights are
// switched off, and on the Vantorix 3 and 4 the sensor that decides. The
// Vantorix 4 and the Vazu pages are this page with their own numbers.

#include "lighting/reduction/LightReductionNumbers.h"
#include "shell/QorDeviceFormView.h"

class CTenthsSpinBox;
class QComboBox;
class QLabel;

class CTempDepLightRedFormView : public CQorDeviceFormView
{
    Q_OBJECT
public:
    explicit CTempDepLightRedFormView(QWidget* parent = nullptr);

    void OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex, const QString& title) override;
    bool UpdateFromDevice(bool full) override;
    bool WriteToDevice() override;
    void ShowValues() override;

protected:
    CTempDepLightRedFormView(const LightReductionNumbers& numbers, QWidget* parent);

private:
    void buildControls();
    void bindControls();
    void fillSensors();
    void holdMinimum();
    void holdMaximum();
    void holdSwitchOff();
    // The sensor whose unit the page shows, or -1.
    [[nodiscard]] int unitSensor() const;
    void showUnits();

    const LightReductionNumbers& m_numbers;
    QComboBox* m_sensor = nullptr;
    CTenthsSpinBox* m_minimum = nullptr;
    CTenthsSpinBox* m_maximum = nullptr;
    CTenthsSpinBox* m_switchOff = nullptr;
    QLabel* m_units[3] = {};
    int m_sensorIndex = -1; // as read
};
