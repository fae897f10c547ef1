#pragma once
#include "Parameter.h"

#include <QRandomGenerator>

// Moves the live values of the simulated tank: readings drift by seeded noise,
// lights follow their day curve by the device's clock, a module's own clock
// runs beside the device's.
class CAquarium
{
public:
    explicit CAquarium(quint32 seed) : m_random(seed) {}

    // Moves the parameter on by one reading and returns its value.
    qint64 read(Parameter& parameter, int minuteOfDay);
    // Sets a running clock of its own (Motion::Clock) to `minute` of the day.
    static void setClock(Parameter& parameter, qint64 minute, int minuteOfDay);

private:
    QRandomGenerator m_random;
};
