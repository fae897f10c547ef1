/*
 * Pins down the text format of measurement files and the handling of datasets in memory. Most file
 * tests build a CMeasurementMemory, turn it into bytes or a file, and read those into a second
 * memory, or start from bytes made by hand. Reading gives a status and the line of the fault, and
 * what was read before the fault stays in the memory. The last tests cover merging by time and
 * source and rebuilding the source list from the datasets.
 */
#include "measurement/MeasurementMemory.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>

using namespace measurement;

namespace {

// The version line with its line end is exactly 40 bytes long; a case further down cuts it off by
// that number.
const QByteArray kHead = "Vantorix Measurement file version 2.00\r\n"
                         "[Source: Source ID; Name; Details; Unit]\r\n";
const QByteArray kDataHead =
    "[Data: Unix time (UTC+0); Source ID; Details; Value 1; Value 2; Value 3; Value 4]\r\n";

// The details are fixed at 1, so tests that need another value set it afterwards.
CMeasurementMemoryDataset dataset(std::uint32_t time, std::uint16_t source, std::uint16_t v1 = 0)
{
    CMeasurementMemoryDataset d;
    d.time = time;
    d.sourceId = source;
    d.details = 1;
    d.values = {v1, 0, 0, 0};
    return d;
}

} // namespace

TEST(MeasurementFile, WriterLinesAreExact)
{
    CMeasurementMemory empty;
    // An empty memory still writes the version line and both headings.
    EXPECT_EQ(empty.FileBytes(), kHead + kDataHead);

    CMeasurementMemory m;
    m.sources = {{17, QString::fromUtf8("Temperatur Becken"), 0x0101, 1}, {32484, "Dosierpumpe 5", 0, 0}};
    // A dataset that is not filled in must be written as zeros, so its fields need defined
    // starting values.
    CMeasurementMemoryDataset zero;
    CMeasurementMemoryDataset full;
    full.time = 4294967295u;
    full.sourceId = 65535;
    full.details = 258;
    full.values = {65535, 1, 10, 100};
    m.datasets = {zero, full};
    // Numbers are written in decimal, so 0x0101 becomes 257. The second dataset has the largest
    // time and source id their fields can hold.
    EXPECT_EQ(m.FileBytes(), kHead + "17; Temperatur Becken; 257; 1\r\n32484; Dosierpumpe 5; 0; 0\r\n" +
                                 kDataHead +
                                 "0; 0; 0; 0; 0; 0; 0\r\n4294967295; 65535; 258; 65535; 1; 10; 100\r\n");
}

TEST(MeasurementFile, ReadsAHandMadeFile)
{
    // Blank lines, a second version line, extra fields and an 8-bit name.
    const QByteArray file = kHead +
                            "3; Temp \xB0"
                            "C; 1; 0\r\n\r\n5; Vantorix pH; 2; 0; extra\r\n" +
                            kDataHead +
                            "1700000000; 3; 1; 254; 0; 0; 0\r\n"
                            "Vantorix Measurement file version 2.00\r\n"
                            "1700000600 ; 5;2;700;;0;0;0;9\r\n";
    CMeasurementMemory m;
    const MeasurementFileRead r = m.ReadBytes(file);
    EXPECT_EQ(r.status, MeasurementFileStatus::Complete);
    ASSERT_EQ(m.sources.size(), 2u);
    // The byte B0 is the degree sign in Windows-1252. The literal above is split after it because
    // C++ would take the C as one more hex digit.
    EXPECT_EQ(m.sources[0], (MeasurementSource{3, QString::fromUtf8("Temp °C"), 1, 0}));
    // A name holding the version word is a source like any other.
    EXPECT_EQ(m.sources[1].name, "Vantorix pH");
    ASSERT_EQ(m.datasets.size(), 2u);
    EXPECT_EQ(m.datasets[0], dataset(1700000000, 3, 254));
    EXPECT_EQ(m.datasets[1].time, 1700000600u);
    // The empty field between the two semicolons is dropped and not read as 0. That leaves eight
    // fields, of which the first seven count, and the 9 at the end is ignored.
    EXPECT_EQ(m.datasets[1].values, (std::array<std::uint16_t, 4>{700, 0, 0, 0}));
}

TEST(MeasurementFile, NumbersAreTruncatedAndCutToTheirField)
{
    const QByteArray file =
        kHead + "70000; Name; -1; 258\r\n" + kDataHead + "-1; 65536; 12.7; x; 3e2; -2; 99999\r\n";
    CMeasurementMemory m;
    ASSERT_TRUE(m.ReadBytes(file));
    // Numbers wrap to the width of their field: 70000 - 65536 = 4464, -1 becomes 65535, and the
    // unit has eight bits, so 258 - 256 = 2.
    EXPECT_EQ(m.sources[0], (MeasurementSource{4464, "Name", 65535, 2}));
    const CMeasurementMemoryDataset& d = m.datasets.at(0);
    EXPECT_EQ(d.time, 4294967295u);
    EXPECT_EQ(d.sourceId, 0);
    EXPECT_EQ(d.details, 12);
    // Text that is no number counts as 0, an exponent is understood (3e2 is 300), -2 wraps to
    // 65534 and 99999 - 65536 = 34463.
    EXPECT_EQ(d.values, (std::array<std::uint16_t, 4>{0, 300, 65534, 34463}));
}

TEST(MeasurementFile, NamesThatWouldMisleadTheReaderAreWrittenReadably)
{
    CMeasurementMemory m;
    // An empty name would be dropped as a field and leave the line too short, and a semicolon or
    // line break would split it. They become a made-up name, a comma and spaces. A name that looks
    // like a version line or heading can stay, as the id stands before it on the line.
    m.sources = {{1, "", 1, 0},
                 {2, "pH;Becken", 2, 0},
                 {3, "Vantorix Sump", 1, 0},
                 {4, "[Data] Probe", 1, 0},
                 {5, "  Two\r\nLines  ", 1, 0}};
    m.datasets = {dataset(10, 1), dataset(20, 2)};
    QTemporaryDir dir;
    const QString path = dir.filePath("m.txt");
    ASSERT_TRUE(m.WriteFile(path));

    CMeasurementMemory back;
    ASSERT_EQ(back.ReadFile(path).status, MeasurementFileStatus::Complete);
    ASSERT_EQ(back.sources.size(), 5u);
    EXPECT_EQ(back.sources[0].name, "Sensor 1");
    EXPECT_EQ(back.sources[1].name, "pH,Becken");
    EXPECT_EQ(back.sources[2].name, "Vantorix Sump");
    EXPECT_EQ(back.sources[3].name, "[Data] Probe");
    EXPECT_EQ(back.sources[4].name, "Two  Lines");
    EXPECT_EQ(back.datasets, m.datasets);
}

TEST(MeasurementFile, RoundTripKeepsEverything)
{
    CMeasurementMemory m;
    // The fixed seed gives the same numbers on each run, so a failure can be repeated. The casts
    // keep the low 16 bits, so the values spread over the whole range of the fields.
    std::mt19937 random(7);
    for (int i = 0; i < 500; ++i) {
        CMeasurementMemoryDataset d;
        d.time = random();
        d.sourceId = static_cast<std::uint16_t>(random());
        d.details = static_cast<std::uint16_t>(random());
        for (auto& v : d.values)
            v = static_cast<std::uint16_t>(random());
        m.datasets.push_back(d);
    }
    m.sources = {{7, QString::fromUtf8("Kalkreaktor Ä"), 100, 2}};
    CMeasurementMemory back;
    ASSERT_TRUE(back.ReadBytes(m.FileBytes()));
    EXPECT_EQ(back.datasets, m.datasets);
    EXPECT_EQ(back.sources, m.sources);
}

TEST(MeasurementFile, DamagedCutAndOtherFilesAreNotComplete)
{
    struct Case
    {
        const char* what;
        QByteArray bytes;
        MeasurementFileStatus status;
        // Counted from 1 with the heading lines included; 0 when the file is of another format.
        int line;
        std::size_t sources;
        std::size_t datasets;
    };
    // Reading stops at a damaged line, so the good dataset after the six-field line is not kept. A
    // last line without a line end is kept if it has all its fields, but the file counts as cut,
    // since its last number may have lost digits. Without a data heading the format is refused,
    // though the source line before it has already been read.
    const Case cases[] = {
        {"source line without name", kHead + "1; A; 1; 0\r\n2; ; 1; 0\r\n" + kDataHead,
         MeasurementFileStatus::Damaged, 4, 1, 0},
        {"data line of six fields",
         kHead + kDataHead + "10; 1; 1; 0; 0; 0; 0\r\n11; 1; 1; 0; 0; 0\r\n12; 1; 1; 0; 0; 0; 0\r\n",
         MeasurementFileStatus::Damaged, 5, 0, 1},
        {"cut in the last line", kHead + kDataHead + "10; 1; 1; 0; 0; 0; 0\r\n11; 1; 1; 25; 0; 0; 4",
         MeasurementFileStatus::Cut, 5, 0, 2},
        {"table file",
         "Datum;Zeit;Temperatur[\xB0"
         "C];\r\n01.03.2024;10:00:00;25,3\xB0"
         "C;\r\n",
         MeasurementFileStatus::OtherFormat, 0, 0, 0},
        {"no version line", QByteArray(kHead).mid(40) + kDataHead, MeasurementFileStatus::OtherFormat, 0, 0,
         0},
        {"no data heading", kHead + "1; A; 1; 0\r\n", MeasurementFileStatus::OtherFormat, 0, 1, 0},
        {"empty file", "", MeasurementFileStatus::OtherFormat, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CMeasurementMemory m;
        m.datasets.push_back(dataset(1, 1)); // reading starts empty
        const MeasurementFileRead r = m.ReadBytes(c.bytes);
        EXPECT_FALSE(r);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.line, c.line);
        EXPECT_EQ(m.sources.size(), c.sources);
        EXPECT_EQ(m.datasets.size(), c.datasets);
    }

    CMeasurementMemory m;
    EXPECT_EQ(m.ReadFile("/nonexistent/m.txt").status, MeasurementFileStatus::CannotOpen);
    // Line ends of LF alone are still a complete file.
    QByteArray lf = kHead + "1; A; 1; 0\r\n" + kDataHead + "10; 1; 1; 0; 0; 0; 0\r\n";
    lf.replace("\r\n", "\n");
    EXPECT_TRUE(m.ReadBytes(lf));
}

TEST(MeasurementFile, FieldSplittingDropsEmptyFields)
{
    QStringList f;
    // The result is the number of fields kept. The list is replaced on each call, not added to, as
    // the reuse of f shows.
    EXPECT_EQ(SplitSemicolonFields("1;;3", f), 2);
    EXPECT_EQ(f, QStringList({"1", "3"}));
    EXPECT_EQ(SplitSemicolonFields("  ;  a b ; ;", f), 1);
    EXPECT_EQ(f, QStringList({"a b"}));
    EXPECT_EQ(SplitSemicolonFields("", f), 0);
    CMeasurementMemoryDataset d;
    // Seven places, but one is empty and dropped, so six fields remain and the line is refused.
    EXPECT_FALSE(ParseDatasetLine("1; 2; 3; 4; 5; ; 6", d));
    EXPECT_TRUE(ParseDatasetLine("1; 2; 3; 4; 5; 6; 7", d));
    EXPECT_EQ(FormatDatasetLine(d), "1; 2; 3; 4; 5; 6; 7");
}

TEST(MeasurementMemory, SortAndMergeOrdersAndDropsLaterDuplicates)
{
    CMeasurementMemory m;
    // The order is by time alone: at time 20 source 2 stays ahead of source 1 because it came
    // first. The values 5 and 6 repeat a time and source already present and are dropped, so the
    // earliest entry wins.
    m.datasets = {dataset(30, 1, 1), dataset(20, 2, 2), dataset(20, 1, 3),
                  dataset(10, 1, 4), dataset(20, 2, 5), dataset(30, 1, 6)};
    m.SortAndMerge();
    const std::vector<CMeasurementMemoryDataset> expected = {dataset(10, 1, 4), dataset(20, 2, 2),
                                                             dataset(20, 1, 3), dataset(30, 1, 1)};
    EXPECT_EQ(m.datasets, expected);
}

TEST(MeasurementMemory, SortAndMergeMatchesInsertionOneByOne)
{
    // The rule: put each dataset back in turn, drop it when one of the same
    // time and source is back already, else insert it before the first later one.
    std::mt19937 random(11);
    std::vector<CMeasurementMemoryDataset> input;
    input.reserve(2000);
    // There are 300 * 6 = 1800 pairs of time and source for 2000 datasets, so at least 200 are
    // duplicates. The running number as value shows which of them was kept.
    for (int i = 0; i < 2000; ++i)
        input.push_back(
            dataset(random() % 300, static_cast<std::uint16_t>(random() % 6), static_cast<std::uint16_t>(i)));
    std::vector<CMeasurementMemoryDataset> reference;
    for (const auto& d : input) {
        const bool present = std::any_of(reference.begin(), reference.end(), [&](const auto& r) {
            return r.time == d.time && r.sourceId == d.sourceId;
        });
        if (present)
            continue;
        // Inserting before the first strictly later one puts equal times in their original order.
        // With none later this is end(), and the dataset is appended.
        const auto later =
            std::find_if(reference.begin(), reference.end(), [&](const auto& r) { return r.time > d.time; });
        reference.insert(later, d);
    }
    CMeasurementMemory m;
    m.datasets = input;
    m.SortAndMerge();
    EXPECT_EQ(m.datasets, reference);
}

TEST(MeasurementMemory, SourceListFollowsFirstAppearance)
{
    CMeasurementMemory m;
    m.datasets = {dataset(1, 9), dataset(2, 4), dataset(3, 9)};
    // Source 4 takes its details from this dataset, the first one it appears in.
    m.datasets[1].details = 0x0205;
    m.sources = {{1, "old", 0, 2}};
    m.BuildSourceList();
    // The old list is thrown away, together with its names and units. Names are numbered by place
    // in the list and not by id, so source 9 becomes Sensor 1.
    const std::vector<MeasurementSource> expected = {{9, "Sensor 1", 1, 0}, {4, "Sensor 2", 0x0205, 0}};
    EXPECT_EQ(m.sources, expected);
}
