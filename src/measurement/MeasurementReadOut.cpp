/*
 * Carries a read-out from the old file to the new one. StartMeasurementFile supplies the
 * container, the caller collects the device's datasets, and FinishMeasurementFile joins the two
 * and writes the file. A refused file yields no container, so there is nothing to finish with and
 * nothing overwrites it.
 */
#include "measurement/MeasurementReadOut.h"

#include "link/util/MyString.h"
#include "model/SensorKind.h"
#include "platform/Prompt.h"

#include <QCoreApplication>

namespace measurement {

namespace {

struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(CMeasurementMemory)
};

} // namespace

std::optional<CMeasurementMemory> StartMeasurementFile(const QString& path, bool append)
{
    CMeasurementMemory memory;
    if (!append)
        return memory;
    // Anything but Complete counts as a failure, including a file that cannot be opened. After a
    // cut or damaged file the container holds just the first part, and writing that back would
    // drop the rest.
    if (!memory.ReadFile(path)) {
        platform::tell(118,
                       Texts::tr("Achtung: Bestehende Datei passt nicht zu den anzuhängenden Daten! "
                                 "Vorgang wird abgebrochen!"),
                       platform::Icon::Error);
        return std::nullopt;
    }
    return memory;
}

void NameSources(CMeasurementMemory& memory, const std::vector<SensorNaming>& sensors)
{
    for (MeasurementSource& source : memory.sources) {
        switch (KindOfSource(source.id)) {
        case SourceKind::Sensor:
            for (const SensorNaming& sensor : sensors) {
                if (sensor.sensorId == source.id) {
                    source.name = sensor.name;
                    source.unitIndex = sensor.unitIndex;
                    break;
                }
            }
            break;
        case SourceKind::DosingPump: {
            devlink::CMyString name = Texts::tr("Dosierpumpe");
            // Source 32480 becomes pump 1 and source 32511 pump 32.
            name.SetTrailingNumber(source.id - kFirstPumpSource + 1);
            source.name = name;
            break;
        }
        // Source 32643 maps to kind 100 and 32648 to kind 105; 32649-32651 get the empty name.
        case SourceKind::Tester:
            // The testers of kinds 100-105 are named after their kind; the
            // others have no name and are written with a placeholder.
            source.name = source.id <= kLastKindTesterSource
                              ? GetSensorKindName(100 + source.id - kFirstKindTesterSource)
                              : QString();
            break;
        case SourceKind::Other:
            break;
        }
    }
}

bool FinishMeasurementFile(CMeasurementMemory& memory, const std::vector<CMeasurementMemoryDataset>& read,
                           const std::vector<SensorNaming>& sensors, const QString& path)
{
    // The order matters. New datasets go behind those of the file, so that for an equal time and
    // source the merge keeps the one already on file. The source list is built from the merged
    // datasets, and naming comes last because BuildSourceList gives every source a "Sensor <n>"
    // name; a sensor that is not in the list keeps it.
    memory.datasets.insert(memory.datasets.end(), read.begin(), read.end());
    memory.SortAndMerge();
    memory.BuildSourceList();
    NameSources(memory, sensors);
    if (!memory.WriteFile(path)) {
        platform::tell(146, Texts::tr("Datei konnte nicht geöffnet werden!"), platform::Icon::Error);
        return false;
    }
    return true;
}

} // namespace measurement
