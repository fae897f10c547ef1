#pragma once

// The two-point calibration of one input as the device carries it out, apart
// from its window. The program starts it with a command, watches the device's
// status, asks the user to prepare the probe at each point, and at the end
// asks whether the device shall store the result.
//
// It ends as Stored only when the device acknowledged the store command. A
// command the device did not take, or a status it could not be asked for,
// ends it as Cancelled after the user was told and the stop command was tried.

#include "link/BusCode.h"
#include "model/CalibrationRecord.h"
#include "model/Read.h"

#include <QString>

#include <optional>

class CQorDevice;

class CCalibrationRun
{
public:
    enum class End
    {
        Running,
        Stored,
        Cancelled
    };

    CCalibrationRun(CQorDevice& device, const CCalibrationRecord& record);

    // 2 to 5; larger values let weaker probes pass.
    void setTolerance(int tolerance);
    [[nodiscard]] int tolerance() const { return m_tolerance; }
    void setFluidTemperature(double celsius) { m_temperature = celsius; }
    // Oxygen only: an air calibration measures the second point alone.
    void setAirCalibration(bool air) { m_air = air; }

    // Sends the start command (and the fluid's temperature where it matters).
    bool start();
    // One step; a prompt it shows is answered before it returns.
    void tick();
    // The user gave up: the device is told to stop.
    void cancel();

    [[nodiscard]] int step() const { return m_step; }
    [[nodiscard]] End end() const { return m_end; }
    [[nodiscard]] bool usesTemperature() const;
    [[nodiscard]] QString line1() const { return m_line1; }
    [[nodiscard]] QString line2() const { return m_line2; }
    [[nodiscard]] std::optional<int> converter() const { return m_converter; }
    [[nodiscard]] std::optional<int> deviation() const { return m_deviation; }
    [[nodiscard]] std::optional<int> remaining() const { return m_remaining; }
    [[nodiscard]] int progress() const { return m_progress; }

    // The bar fills as the deviation settles below the tolerance.
    [[nodiscard]] static int progressFrom(int deviation, int tolerance, int sensorIndex);

private:
    enum class Status
    {
        Started = 1,
        MeasuringFirst = 2,
        FirstDone = 3,
        MeasuringSecond = 4,
        SecondDone = 5
    };
    [[nodiscard]] devlink::BusCode command(int action, int argument);
    [[nodiscard]] model::Read<int> status();
    void abort();
    // Ends as cancelled after a failed exchange, telling what the device has not.
    void fail(devlink::BusCode code);
    void showMeasurement();
    [[nodiscard]] bool promptOk(int id, const QString& text);
    [[nodiscard]] QString stepLine(int point, bool done) const;
    [[nodiscard]] QString reference(int point) const;

    CQorDevice& m_device;
    CCalibrationRecord m_record;
    int m_tolerance = 2;
    double m_temperature = 25.0;
    bool m_air = false;
    int m_step = 0;
    int m_pointsDone = 0;
    End m_end = End::Running;
    QString m_line1;
    QString m_line2;
    std::optional<int> m_converter;
    std::optional<int> m_deviation;
    std::optional<int> m_remaining;
    int m_progress = 0;
};
