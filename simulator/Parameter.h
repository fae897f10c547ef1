#pragma once
#include <QByteArray>
#include <QtGlobal>

// What a parameter of the simulated device is.
enum class ParameterKind
{
    Setting,         // kept: a later read returns the written value
    Live,            // a measured or running value that moves by itself; writes are kept until it moves on
    Fixed,           // identity, counts and layout: writes are refused
    Command,         // a write triggers something; reads return the last written value
    Block,           // a byte block or text: written and read as data
    Selector,        // selects the accessory whose record the accessory parameter answers
    Accessory,       // the record of the selected accessory (read only)
    AccessorySetting // a setting of the selected accessory: each accessory keeps its own
};

// How a live value moves.
enum class Motion
{
    None,
    Drift, // a seeded random walk that is pulled back towards its initial value
    Light, // follows the day's light curve of the channel numbered `motionArgument`
    Clock  // a clock of its own in minutes of the day, `centre` minutes ahead of the device's
};

struct Parameter
{
    ParameterKind kind = ParameterKind::Setting;
    qint64 value = 0;
    qint64 minimum = 0;
    qint64 maximum = 65535;
    QByteArray data; // blocks and texts
    Motion motion = Motion::None;
    qint64 centre = 0;      // the value a drifting reading returns to
    qint64 step = 0;        // the largest change of a drifting reading between two reads
    int motionArgument = 0; // see Motion
    int width = 0;          // minimum number of value nibbles in answers (0: as few as fit)
};
