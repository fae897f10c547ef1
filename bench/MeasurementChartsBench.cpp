// How long a measurement file of 1,000,000 datasets takes to open as charts,
// and how much memory that needs.
//
// The file (eight temperature sensors, a dataset a minute between them) is
// written first; then the charts page opens it in the application's page
// area and the whole page is drawn into an image. The time runs from the
// open to the end of the drawing (limit 2 s); the memory is the process's
// peak resident size from the open on (limit 300 MB).
//
// Prints one line per figure with its limit; exits 1 when one is missed.
#include "BenchSupport.h"

#include "measurement/charts/MeasDataFormView.h"
#include "measurement/MeasurementMemory.h"
#include "platform/Prompt.h"
#include "shell/MeasDataDoc.h"
#include "shell/NerevoApp.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMdiArea>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <random>

using namespace measurement;

namespace {

constexpr std::size_t kDatasets = 1000000;

bool writeFile(const QString& path)
{
    std::mt19937 random(7);
    CMeasurementMemory memory;
    memory.datasets.resize(kDatasets);
    for (std::size_t i = 0; i < kDatasets; ++i) {
        CMeasurementMemoryDataset& d = memory.datasets[i];
        d.time = static_cast<std::uint32_t>(1700000000 + i * 60);
        d.sourceId = static_cast<std::uint16_t>(i % 8);
        d.details = 0x0101; // temperature, one decimal in °C
        d.values = {static_cast<std::uint16_t>(240 + random() % 30), 0, 0, 0};
    }
    memory.BuildSourceList();
    return memory.WriteFile(path).ok;
}

// The peak resident size in MB; from the last reset when the system allows one.
double peakMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("VmHWM:"))
                return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
        }
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-union-access): glibc declares the field so
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// Starts the peak anew at the present size, so that writing the file does not count.
void resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

} // namespace

using bench::report;

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qt(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.txt"));
    if (!writeFile(path))
        return 1;

    platform::ScriptedPrompt prompt;
    platform::ScopedPrompt scoped(prompt);
    CNerevoApp app;
    app.pages().addPage(CMeasDataDoc::kPageKey, [] { return new CMeasDataFormView; });
    app.pageArea()->resize(1280, 800);
    app.pageArea()->show();
    QCoreApplication::processEvents();

    resetPeak();
    const double before = peakMegabytes();
    const auto start = std::chrono::steady_clock::now();
    app.measurementFile = path;
    CQorDeviceDoc* doc = app.ShowMeasurementData();
    if (doc == nullptr || doc->views().isEmpty())
        return 1;
    auto* view = qobject_cast<CMeasDataFormView*>(doc->views().first());
    QCoreApplication::processEvents();
    // Every chart, not only those in sight.
    QWidget* page = view->formWidget();
    QImage image(page->size(), QImage::Format_ARGB32_Premultiplied);
    page->render(&image);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double peak = peakMegabytes();

    bool ok = report("open and draw 1,000,000 datasets as charts", seconds, 2.0, "s");
    ok = report("peak memory while doing so", peak, 300.0, "MB") && ok;
    std::printf("(resident before the open: %.0f MB; %d charts on a page of %dx%d)\n", before,
                view->chartedSources(), page->width(), page->height());
    return ok && prompt.askedIds().empty() ? 0 : 1;
}
