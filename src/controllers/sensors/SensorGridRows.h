#pragma once

// The data numbers of the sensor grid's rows, by which a change is dispatched.

namespace sensors {

enum GridRow : int
{
    Cal1 = 10,
    Cal2 = 11,
    Raw1 = 12,
    Raw2 = 13,
    SetPoint = 15,
    Hysteresis = 16,
    NightActive = 17,
    NightAmount = 18,
    NightStart = 19,
    NightEnd = 20,
    SummerActive = 22,
    First = 23,
    Deviation = 24,
    Second = 26,
    Pulse = 28,
    Pause = 29,
    Mode = 30,
    Third = 31,
    Fourth = 32,
    SensorId = 34,
    DynamicGroup = 101,
    DynamicActive = 102,
    DynamicChannel = 103,
    DynamicValue = 104,
    AlarmMode = 105,
    OffOnAlarm = 106,
    OffDuringFeed = 109,
    Filter = 111,
    Unit = 112,
    CalibrationGroup = 113,
    ModeGroup = 114
};

} // namespace sensors
