#pragma once
// A probe calibration as a controller runs it: the program starts it with the
// command word (group 4), the device measures each point while the program
// watches its status, and a last command stores the result.
//
// Status: 0 idle, 1 started, 2 measuring the first point, 3 first point done,
// 4 measuring the second point, 5 second point done. A point takes a few
// status reads; the deviation settles meanwhile and the time-out counts down.
#include <optional>
#include <QtGlobal>

struct CalibrationSpec
{
    int command = 0; // 0: the device has no calibration
    int status = 0;
    int converter = 0;
    int deviation = 0;
    int remaining = 0;
};

class CCalibrationBench
{
public:
    explicit CCalibrationBench(CalibrationSpec probe = {}) : m_spec(probe) {}

    // A write of the command word.
    void command(int number, qint64 word);
    // The value of one of the calibration's parameters, or nothing for others.
    std::optional<qint64> read(int number);

    int storedPoints() const { return m_stored; }

private:
    static constexpr int kReadsPerPoint = 3;
    CalibrationSpec m_spec;
    int m_status = 0;
    int m_reads = 0;
    int m_stored = 0;
};
