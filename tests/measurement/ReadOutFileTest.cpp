/*
 * Checks how datasets fetched from a device become a measurement file on disk.
 * StartMeasurementFile yields the memory to add to, either empty or filled from the existing file,
 * and FinishMeasurementFile merges the new datasets, names their sources and writes the result.
 * The tests read the file back through CMeasurementMemory, and a scripted prompt records the
 * message ids the user would have seen. A start that fails returns nothing, so its result has to
 * be tested before it is used.
 */
#include "measurement/MeasurementReadOut.h"
#include "platform/Prompt.h"
#include "platform/SafeFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace measurement;

namespace {

// Only the first of the four values varies; the rest stay 0, so that whole datasets can be
// compared.
CMeasurementMemoryDataset dataset(std::uint32_t time, std::uint16_t source, std::uint16_t v1)
{
    CMeasurementMemoryDataset d;
    d.time = time;
    d.sourceId = source;
    d.details = 1;
    d.values = {v1, 0, 0, 0};
    return d;
}

QByteArray contentOf(const QString& path)
{
    return platform::readWholeFile(path).bytes;
}

class ReadOutFile : public testing::Test
{
protected:
    // Members are built in this order: the path needs the folder, and the scoped prompt needs the
    // prompt it installs.
    QTemporaryDir dir;
    QString path = dir.filePath("aquarium.txt");
    platform::ScriptedPrompt prompt;
    platform::ScopedPrompt scoped{prompt};
    // ID 7 appears twice and the first entry wins, while ID 9 is known but has no name.
    std::vector<SensorNaming> sensors = {{7, "Becken", 1}, {9, "", 0}, {7, "second with ID 7", 2}};
};

} // namespace

TEST_F(ReadOutFile, AppendingKeepsEveryDatasetOnceInTimeOrder)
{
    std::vector<CMeasurementMemoryDataset> first;
    for (std::uint32_t i = 0; i < 5; ++i)
        first.push_back(dataset(1000 + 600 * i, 7, static_cast<std::uint16_t>(250 + i)));
    auto memory = StartMeasurementFile(path, false);
    ASSERT_TRUE(memory);
    ASSERT_TRUE(FinishMeasurementFile(*memory, first, sensors, path));

    // The device delivers the five again (one with other values) and three more, out of order.
    std::vector<CMeasurementMemoryDataset> second = first;
    // The dataset at time 2200 now differs only in its value. Time and source still match the
    // file's, so it counts as a duplicate and the 252 already stored is kept.
    second[2].values[0] = 999;
    second.push_back(dataset(5000, 7, 300));
    second.push_back(dataset(4400, 32484, 125));
    second.push_back(dataset(100, 7, 200));
    auto appended = StartMeasurementFile(path, true);
    ASSERT_TRUE(appended);
    EXPECT_EQ(appended->datasets, first);
    ASSERT_TRUE(FinishMeasurementFile(*appended, second, sensors, path));

    CMeasurementMemory back;
    ASSERT_TRUE(back.ReadFile(path));
    // Five old datasets and three new ones; the five repeated ones add nothing.
    ASSERT_EQ(back.datasets.size(), 8u);
    EXPECT_EQ(back.datasets.front(), dataset(100, 7, 200));
    EXPECT_EQ(back.datasets[3].values[0], 252); // the file's dataset stays
    EXPECT_TRUE(std::is_sorted(back.datasets.begin(), back.datasets.end(),
                               [](const auto& a, const auto& b) { return a.time < b.time; }));
    // The pump has no entry in the sensor list. Its name follows from its ID: 32480 is pump 1, so
    // 32484 is pump 5.
    const std::vector<MeasurementSource> sources = {{7, "Becken", 1, 1}, {32484, "Dosierpumpe 5", 1, 0}};
    EXPECT_EQ(back.sources, sources);
    EXPECT_TRUE(prompt.askedIds().empty());
}

TEST_F(ReadOutFile, AFileThatIsNotACompleteMeasurementFileIsLeftAlone)
{
    const QByteArray table = "Datum;Zeit;Becken[\xB0"
                             "C];\r\n01.03.2024;10:00:00;25,3\xB0"
                             "C;\r\n";
    // The last row breaks off after its details. One incomplete row is enough to refuse the file,
    // because rewriting it would drop what could not be read.
    const QByteArray cut =
        "Vantorix Measurement file version 2.00\r\n[Source: Source ID; Name; Details; Unit]\r\n"
        "7; Becken; 1; 0\r\n[Data: Unix time (UTC+0); Source ID; Details; Value 1; "
        "Value 2; Value 3; Value 4]\r\n1000; 7; 1; 250; 0; 0; 0\r\n1600; 7; 1";
    for (const QByteArray& content : {table, cut}) {
        ASSERT_TRUE(platform::replaceFile(path, content));
        prompt.clear();
        EXPECT_FALSE(StartMeasurementFile(path, true));
        EXPECT_EQ(prompt.askedIds(), std::vector<int>{118});
        EXPECT_EQ(contentOf(path), content);
    }
    // Overwriting was the user's choice: the file is replaced.
    auto memory = StartMeasurementFile(path, false);
    ASSERT_TRUE(memory);
    EXPECT_TRUE(memory->datasets.empty());
}

TEST_F(ReadOutFile, AFailedWriteSaysSoAndKeepsTheOldFile)
{
    ASSERT_TRUE(platform::replaceFile(dir.filePath("plain"), "x"));
    CMeasurementMemory memory;
    // "plain" is a file, so nothing can be created beneath it and the write must fail.
    EXPECT_FALSE(
        FinishMeasurementFile(memory, {dataset(1, 7, 1)}, sensors, dir.filePath("plain/inside.txt")));
    EXPECT_EQ(prompt.askedIds(), std::vector<int>{146});
    EXPECT_EQ(contentOf(dir.filePath("plain")), "x");
}

TEST_F(ReadOutFile, SourcesAreNamedFromTheDevice)
{
    CMeasurementMemory m;
    for (std::uint16_t id : {9, 7, 32480, 32511, 32643, 32648, 32649, 400, 32600})
        m.datasets.push_back(dataset(10, id, 0));
    m.BuildSourceList();
    NameSources(m, sensors);
    QStringList names;
    for (const auto& s : m.sources)
        names << s.name;
    // The sources keep the order in which their IDs first occur. IDs that nothing names, 400 and
    // 32600, are numbered by their place in that list, the eighth and ninth.
    EXPECT_EQ(names, QStringList({"", "Becken", "Dosierpumpe 1", "Dosierpumpe 32", "KH-Wert", "Nitrat", "",
                                  "Sensor 8", "Sensor 9"}));
    EXPECT_EQ(m.sources[1].unitIndex, 1);

    // Unnamed sources are written with a placeholder that reads back.
    ASSERT_TRUE(m.WriteFile(path));
    CMeasurementMemory back;
    ASSERT_TRUE(back.ReadFile(path));
    // The placeholder also counts from one: index 0 becomes 1 and index 6 becomes 7.
    EXPECT_EQ(back.sources[0].name, "Sensor 1");
    EXPECT_EQ(back.sources[6].name, "Sensor 7");
}
