#pragma once

// "Kalibrierung": the window of a two-point calibration (CCalibrationRun).
// It shows the steps, the converter value, the device's remaining time and the
// progress, and lets the run take one step every 100 ms. It closes with
// Accepted only when the device stored the calibration; Cancel, the window's
// close button and every failure stop the calibration on the device.

#include "editors/sensors/CalibrationRun.h"

#include <QDialog>

class QCommandLinkButton;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTimer;

class CCalibrationWizard final : public QDialog
{
    Q_OBJECT
public:
    CCalibrationWizard(QWidget* parent, CQorDevice& device, const CCalibrationRecord& record);

    // At least the minimum width, so that the hint below the tolerance is
    // measured at the width it is shown in.
    [[nodiscard]] QSize sizeHint() const override;

    [[nodiscard]] CCalibrationRun& run() { return m_run; }
    [[nodiscard]] QCommandLinkButton* StartButton() const { return m_start; }
    [[nodiscard]] QPushButton* CancelButton() const { return m_cancel; }
    [[nodiscard]] QLineEdit* ToleranceEdit() const { return m_tolerance; }
    [[nodiscard]] QLineEdit* TemperatureEdit() const { return m_temperature; }
    [[nodiscard]] QRadioButton* AirButton() const { return m_air; }
    [[nodiscard]] QLineEdit* Line1() const { return m_line1; }
    [[nodiscard]] QLineEdit* Line2() const { return m_line2; }

    // One timer step; does nothing while another step or a bus call runs.
    void OnTimer();

public Q_SLOTS:
    // Enter does not end a calibration.
    void accept() override {}
    void reject() override;

private:
    // The tolerance typed, held within its limits and shown; false when the
    // text is no whole number.
    bool takeTolerance();
    void onStart();
    void showState();
    void finish();

    CCalibrationRun m_run;
    QTimer* m_timer = nullptr;
    bool m_busy = false;
    QCommandLinkButton* m_start = nullptr;
    QLineEdit* m_temperature = nullptr;
    QLabel* m_temperatureLabel = nullptr;
    QLabel* m_temperatureUnit = nullptr;
    QRadioButton* m_zero = nullptr;
    QRadioButton* m_air = nullptr;
    QLineEdit* m_tolerance = nullptr;
    QLineEdit* m_line1 = nullptr;
    QLineEdit* m_line2 = nullptr;
    QLineEdit* m_converter = nullptr;
    QLineEdit* m_deviation = nullptr;
    QLineEdit* m_remaining = nullptr;
    QProgressBar* m_progress = nullptr;
    QPushButton* m_cancel = nullptr;
};
