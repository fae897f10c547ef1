/*
 * Each read advances a parameter according to its motion and stores the result in it, so the next
 * drift starts from there; a parameter without motion keeps its value.
 */
#include "Aquarium.h"

#include "LightCurve.h"

namespace {
constexpr qint64 kMinutesADay = 24 * 60;
}

void CAquarium::setClock(Parameter& p, qint64 minute, int minuteOfDay)
{
    // For a clock, centre holds the offset from the device's time: 600 set at minute 590 gives 10,
    // and minute 595 then reads 605.
    p.centre = minute - minuteOfDay;
}

qint64 CAquarium::read(Parameter& p, int minuteOfDay)
{
    switch (p.motion) {
    case Motion::None:
        break;
    case Motion::Drift: {
        if (p.step <= 0)
            break;
        // Evenly spread from -step to +step: a step of 2 draws 0 to 4, less 2.
        qint64 change = static_cast<qint64>(m_random.bounded(static_cast<quint32>(2 * p.step + 1))) - p.step;
        // Pulled back towards the centre, so that a reading wanders but stays believable.
        if (p.value > p.centre + p.step)
            change -= 1;
        else if (p.value < p.centre - p.step)
            change += 1;
        p.value = qBound(p.minimum, p.value + change, p.maximum);
        break;
    }
    case Motion::Light:
        p.value = lightcurve::intensity(p.motionArgument, minuteOfDay);
        break;
    case Motion::Clock:
        // The second modulo keeps negative sums in the day: offset -1420 at minute 5 gives -1415,
        // then 25.
        p.value = ((minuteOfDay + p.centre) % kMinutesADay + kMinutesADay) % kMinutesADay;
        break;
    }
    return p.value;
}
