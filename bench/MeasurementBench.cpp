// How long a large measurement file takes to open, and how ordering and
// merging grow with the number of datasets.
//
//   read:  a file of 1,000,000 datasets, read into memory (limit 2 s)
//   merge: ordering and merging 1,000,000 datasets against 250,000; n log n
//          gives a little over 4, a quadratic merge 16 (limit 6)
//
// Prints one line per figure with its limit; exits 1 when one is missed.
#include "BenchSupport.h"

#include "measurement/MeasurementMemory.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <random>

using namespace measurement;

namespace {

std::vector<CMeasurementMemoryDataset> datasets(std::size_t count)
{
    std::mt19937 random(5);
    std::vector<CMeasurementMemoryDataset> out(count);
    for (std::size_t i = 0; i < count; ++i) {
        // Two read-outs that overlap, each in time order, as an appended file is.
        out[i].time = static_cast<std::uint32_t>(1700000000 + (i % (count * 3 / 4)) * 60);
        out[i].sourceId = static_cast<std::uint16_t>(random() % 8);
        out[i].details = 1;
        out[i].values = {static_cast<std::uint16_t>(random() % 400), 0, 0, 0};
    }
    return out;
}

double seconds(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

using bench::report;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    CMeasurementMemory big;
    big.datasets = datasets(1000000);
    big.BuildSourceList();
    const QString path = dir.filePath("big.txt");
    if (!big.WriteFile(path))
        return 1;

    CMeasurementMemory read;
    const double readTime = seconds([&] { (void)read.ReadFile(path); });

    CMeasurementMemory small;
    small.datasets = datasets(250000);
    const double smallMerge = seconds([&] { small.SortAndMerge(); });
    const double bigMerge = seconds([&] { big.SortAndMerge(); });

    bool ok = report("read 1,000,000 datasets", readTime, 2.0, "s");
    ok = report("merge growth from 250,000 to 1,000,000", bigMerge / std::max(smallMerge, 1e-6), 6.0, "x") &&
         ok;
    return ok && read.datasets.size() == 1000000 ? 0 : 1;
}
