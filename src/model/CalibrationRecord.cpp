#include "model/CalibrationRecord.h"

#include "link/util/MyString.h"
#include "model/SensorKind.h"

bool CCalibrationRecord::FormatReference(int which, QString& text) const
{
    if (which != 0 && which != 1)
        return false;
    const SensorKind* kind = FindSensorKind(sensorKind).record;
    const int decimals = kind ? kind->decimals[0] : 0;
    const QString number = devlink::FormatNumber(which == 0 ? reference1 : reference2, decimals, false);
    const QString unit = GetSensorKindUnit(sensorKind, 0);
    // The pH unit is written before the number.
    text = sensorKind == 2 ? unit + number : number + unit;
    return true;
}
