/*
 * Maps the condition and timing numbers of a controller's mail entry to the choices and texts
 * shown to the user.
 */
#include "settings/notifications/EmailVantorix.h"

namespace {
constexpr int kFirstInput = 16;
constexpr int kLastInput = 31;
} // namespace

std::vector<int> CEmailVantorix::Conditions()
{
    // The list has gaps: 0, 1 and 4, then the inputs 16 to 31, so a list position is not a
    // condition number.
    std::vector<int> values = {0, 1, 4};
    for (int v = kFirstInput; v <= kLastInput; ++v)
        values.push_back(v);
    return values;
}

QString CEmailVantorix::ConditionText(int condition)
{
    switch (condition) {
    case 0:
        return tr("Nicht automatisch senden");
    case 1:
        return tr("Immer");
    case 4:
        return tr("Alarm");
    default:
        // Inputs are shown from 1: condition 16 is input 1 and condition 31 is input 16.
        if (condition >= kFirstInput && condition <= kLastInput)
            return tr("Digitaler Eingang") + QLatin1Char(' ') + QString::number(condition - 15);
        return {};
    }
}

std::vector<int> CEmailVantorix::TimingsFor(int condition)
{
    if (condition == 0)
        return {};
    // "Immer" has no beginning or end, so the timings 0 and 1, just begun and just over, are not
    // offered.
    if (condition == 1)
        return {2, 3};
    return {2, 3, 0, 1};
}

QString CEmailVantorix::TimingText(int timing)
{
    switch (timing) {
    case 0:
        return tr("gerade neu");
    case 1:
        return tr("gerade vorüber");
    case 2:
        return tr("zyklisch");
    case 3:
        return tr("zu best. Zeit");
    default:
        return {};
    }
}

QString CEmailVantorix::GetConditionText() const
{
    // Condition 0 sends nothing, so a stored timing would say nothing here.
    if (condition == 0)
        return ConditionText(0);
    return ConditionText(condition) + QStringLiteral(" - ") + TimingText(timing);
}
