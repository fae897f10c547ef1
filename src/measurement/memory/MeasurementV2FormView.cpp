/*
 * Reads the time-stamped datasets out of the device's memory one at a time and adds them, with the
 * names and units of the fitted sensors, to a measurement file. The base page calls ReadOutAndSave
 * with its buttons locked, and RefreshMemoryStatus while the page is shown. The latter keeps
 * m_stored, from which HasStoredData answers. Both limit the device's count to capacity(), so that
 * figure also bounds the fill bar and the read-out loop.
 */
#include "measurement/memory/MeasurementV2FormView.h"

#include "measurement/MeasurementReadOut.h"
#include "model/QorDevice.h"
#include "platform/Prompt.h"
#include "widgets/CProgressDialog.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

using devlink::BusCode;
using measurement::CMeasurementMemoryDataset;
using model::Family;

namespace {

// Generic parameters of the measurement memory.
constexpr auto kStartReadOut = form::generic(61);
// Serves two purposes: read, it gives the number of stored datasets; the constructor also hands it
// to the base as the clear parameter, so writing 0 here empties the memory.
constexpr auto kStoredCount = form::generic(62);
constexpr auto kNextDataset = form::generic(64);
constexpr auto kCountDatasets = form::generic(65);
constexpr auto kPeriod = form::generic(66);

} // namespace

CMeasurementV2FormView::CMeasurementV2FormView(QWidget* parent)
    : CMeasurementMemoryFormView(kPeriod, kStoredCount, tr("&Diagramme anzeigen..."), parent)
{
    auto* important =
        new QLabel(tr("Wichtig: Stellen Sie vor der Aktivierung der Messdatenerfassung unbedingt "
                      "korrekte Uhrzeit, Datum und Zeitzone (UTC) ein!"));
    important->setWordWrap(true);
    important->setObjectName(QStringLiteral("important"));
    pageLayout()->insertWidget(0, important);
    BindSensorWrite();
}

// Without a device the answer is 0, and a count clamped to it becomes 0 as well.
int CMeasurementV2FormView::capacity() const
{
    const CQorDevice* d = device();
    if (d == nullptr)
        return 0;
    return d->family() == Family::Vantorix3 || d->family() == Family::Vantorix4 ? 2000 : 250;
}

void CMeasurementV2FormView::RefreshMemoryStatus()
{
    CQorDevice* d = device();
    const auto stored = d->readValue(kStoredCount);
    if (!stored)
        return;
    // An answer above the capacity is cut: 2100 from a Vantorix 3 counts as 2000.
    m_stored = std::clamp(static_cast<int>(stored.value), 0, capacity());
    // A range from 0 to 0 would turn a Qt progress bar into a busy indicator, so the maximum is at
    // least 1.
    fillBar()->setRange(0, std::max(capacity(), 1));
    fillBar()->setValue(m_stored);
    ShowValues();
}

void CMeasurementV2FormView::ReadOutAndSave()
{
    CQorDevice* d = device();
    if (d == nullptr)
        return;
    // Whatever the user can cancel is settled before the first write to the device.
    const std::optional<QString> path = AskForFile();
    if (!path)
        return;
    const ExistingFile existing = AskAboutExistingFile(*path);
    if (existing == ExistingFile::Cancel)
        return;
    const bool append = existing == ExistingFile::Append;
    // A file that cannot be extended without losing its datasets stays as it is.
    std::optional<measurement::CMeasurementMemory> memory = measurement::StartMeasurementFile(*path, append);
    if (!memory)
        return;

    if (d->write(kCountDatasets, 0) != BusCode::Ok) {
        TellReadFailure();
        return;
    }
    const auto count = d->readSigned(kStoredCount);
    if (!count) {
        TellReadFailure();
        return;
    }
    // The lower bound matters too: a negative count would become a huge size in the reserve below.
    const int datasets = std::clamp(static_cast<int>(count.value), 0, capacity());

    const std::unique_ptr<widgets::CProgressDialog> progress = ShowProgress(datasets);

    // The device starts at its oldest dataset; what it answers is its own affair.
    (void)d->write(kStartReadOut, 0);
    std::vector<CMeasurementMemoryDataset> read;
    read.reserve(static_cast<std::size_t>(datasets));
    for (int i = 0; i < datasets; ++i) {
        // The same parameter is read in each pass; i is not sent, it only counts towards the
        // expected number.
        const auto bytes = d->readBytes(kNextDataset);
        const std::optional<CMeasurementMemoryDataset> dataset =
            bytes ? CMeasurementMemoryDataset::FromBytes(bytes.value) : std::nullopt;
        if (!dataset) {
            TellReadFailure();
            // Leaves the loop, not the method: if the fourth of ten reads fails, the three
            // datasets already read still go into the file.
            break;
        }
        read.push_back(*dataset);
        progress->setValue(i + 1);
    }

    std::vector<measurement::SensorNaming> sensors;
    // Runs over indexes because SensorName needs one; slots with sensor kind 0 are left out.
    for (int i = 0; i < CQorDevice::kSensors; ++i) {
        const CSensor& sensor = d->sensors.at(static_cast<std::size_t>(i));
        if (sensor.sensorKind == 0)
            continue;
        sensors.push_back(
            {sensor.identifier, SensorName(*d, i), static_cast<std::uint8_t>(UnitIndexOf(sensor))});
    }
    if (!measurement::FinishMeasurementFile(*memory, read, sensors, *path))
        return;
    OfferCharts(*path);
}
