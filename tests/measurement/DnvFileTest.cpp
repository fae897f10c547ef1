/*
 * Checks the reading, writing and naming of .dnv files and the ordering and import of their rows.
 * The parsing tests fix the byte layout by hand, so a change to the format shows up even if reader
 * and writer still agree with each other. The folder test then takes rows through path, write and
 * read. The import tests start from rows already present, because imported lines are merged into
 * them, and run under a German default locale since dates and numbers are parsed as text.
 */
#include "measurement/DnvFile.h"
#include "platform/SafeFile.h"

#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace measurement;

namespace {

// Temperature: one decimal, set-points from 1 to 36.
constexpr int kTemperature = 1;

// Switches the process-wide default locale for one test and puts the old one back in the
// destructor, so later tests don't inherit German dates and decimal commas.
class GermanLocale : public testing::Test
{
public:
    ~GermanLocale() override { QLocale::setDefault(m_previous); }

protected:
    GermanLocale() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

private:
    // Filled by its default constructor before the constructor body runs, so it holds the default
    // locale from before the switch.
    QLocale m_previous;
};

} // namespace

TEST(DnvFile, BytesOfAHandMadeFile)
{
    // 1 March 2004 06:30, 25.4: day 1521, minute 390, value 254; then -0.5 on day 0.
    const QByteArray bytes = QByteArray::fromHex("01ffffffffff"
                                                 "f1058601fe00"
                                                 "00000000fbff");
    // Fields are 16 bits, low byte first: f1 05 is 0x05f1 = 1521, and fb ff is -5 as a signed
    // value, or -0.5 at one decimal.
    const DnvRead read = ParseDnvBytes(bytes);
    EXPECT_EQ(read.status, DnvReadStatus::Complete);
    EXPECT_EQ(read.file.kind, 1);
    const std::vector<CFileRow> rows = {{1521, 390, 254}, {0, 0, -5}};
    EXPECT_EQ(read.file.rows, rows);
    EXPECT_EQ(DnvFileBytes(1, rows), bytes);
    // No rows still gives a full header: the kind, then five ff bytes.
    EXPECT_EQ(DnvFileBytes(2, {}), QByteArray::fromHex("02ffffffffff"));
    // The five header bytes are ignored when read.
    EXPECT_EQ(ParseDnvBytes(QByteArray::fromHex("0100000000000100020003")).file.rows.size(), 0u);
    // One byte more than the input above completes the six-byte row, so it now counts.
    EXPECT_EQ(ParseDnvBytes(QByteArray::fromHex("010000000000010002000300")).file.rows,
              (std::vector<CFileRow>{{1, 2, 3}}));
}

TEST(DnvFile, ShortCutAndMissingFiles)
{
    const DnvRead empty = ParseDnvBytes({});
    EXPECT_EQ(empty.status, DnvReadStatus::Complete);
    // An empty file has no first byte to take a kind from, yet it is not damaged.
    EXPECT_FALSE(empty.file.kind);

    // Shorter than its header: the kind is known, there are no rows.
    const DnvRead header = ParseDnvBytes(QByteArray::fromHex("05ffff"));
    EXPECT_EQ(header.status, DnvReadStatus::Complete);
    EXPECT_EQ(header.file.kind, 5);
    EXPECT_TRUE(header.file.rows.empty());

    // Bytes after the last whole row: the rows before them are kept, the file counts as damaged.
    const DnvRead cut = ParseDnvBytes(QByteArray::fromHex("01ffffffffff"
                                                          "f1058601fe00"
                                                          "f105"));
    EXPECT_EQ(cut.status, DnvReadStatus::Damaged);
    EXPECT_EQ(cut.file.rows, (std::vector<CFileRow>{{1521, 390, 254}}));

    // A file that does not exist is told apart from an empty one, which reads as Complete.
    EXPECT_EQ(ReadDnvFile("/nonexistent/Tank.dnv").status, DnvReadStatus::Missing);
}

TEST(DnvFile, WritesAndReadsBackThroughTheFolder)
{
    QTemporaryDir dir;
    const auto path = DnvFilePath(dir.path(), "Tank");
    ASSERT_TRUE(path);
    EXPECT_EQ(*path, dir.filePath("Tank.dnv"));
    // The extremes of each field: day up to 65535 unsigned, minute 1439 (23:59), value over the
    // whole signed 16-bit range.
    const std::vector<CFileRow> rows = {{10, 0, 250}, {10, 1439, -32768}, {65535, 720, 32767}};
    ASSERT_TRUE(WriteDnvFile(*path, 9, rows));
    const DnvRead read = ReadDnvFile(*path);
    EXPECT_EQ(read.status, DnvReadStatus::Complete);
    EXPECT_EQ(read.file.kind, 9);
    EXPECT_EQ(read.file.rows, rows);
    EXPECT_EQ(platform::readWholeFile(*path).bytes.size(), 6 + 3 * 6);

    // A failed write leaves the old schedule.
    EXPECT_FALSE(WriteDnvFile(dir.filePath("Tank.dnv/x.dnv"), 9, {}));
    EXPECT_EQ(ReadDnvFile(*path).file.rows, rows);
}

TEST(DnvFile, NamesThatAreNoFileNamesAreRefused)
{
    // CON is a reserved device name on Windows.
    for (const char* name : {"", "../Tank", "a/b", "a\\b", "CON", "Tank:1", "a|b"})
        EXPECT_FALSE(DnvFilePath("/data/123", name)) << name;
    EXPECT_EQ(DnvFilePath("/data/123", "Reef Tank"), "/data/123/Reef Tank.dnv");
}

TEST(DnvFile, RowsArePlacedByDateAndTime)
{
    std::vector<CFileRow> rows;
    EXPECT_EQ(PlaceRow(rows, {5, 100, 1}), 0u);
    EXPECT_EQ(PlaceRow(rows, {4, 100, 2}), 0u);
    EXPECT_EQ(PlaceRow(rows, {5, 200, 3}), 2u);
    // The same date and time goes before the rows already there.
    EXPECT_EQ(PlaceRow(rows, {5, 100, 4}), 1u);
    const std::vector<CFileRow> expected = {{4, 100, 2}, {5, 100, 4}, {5, 100, 1}, {5, 200, 3}};
    EXPECT_EQ(rows, expected);
    // A file's own order is kept: behind the last row with a smaller key.
    std::vector<CFileRow> unsorted = {{9, 0, 0}, {1, 0, 0}, {7, 0, 0}};
    // Day 1 at index 1 is the last smaller row, giving 2; stopping at the first larger row, day 9,
    // would give 0.
    EXPECT_EQ(PlaceRow(unsorted, {3, 0, 1}), 2u);
}

TEST_F(GermanLocale, ImportAddsRowsInPlace)
{
    std::vector<CFileRow> rows = {{1521, 400, 250}};
    // A tab heading splits at tabs although the rows hold ";".
    const QByteArray file = "Datum\tZeit\tSollwert;x\r\n"
                            "01.03.2004\t06:30\t25,4;9\r\n"
                            "\r\n"
                            "short line\r\n"
                            "01.03.2004\t06:45:00\t25.5 \xB0"
                            "C\r\n"
                            "02.03.2004\t00:00\t99\r\n"
                            "02.03.2004\t00:01\t-3";
    ASSERT_TRUE(ImportDnvRows(file, kTemperature, rows));
    // 99 is held to 36.0 and -3 to 1.0, the kind's limits. The empty and the short line are
    // skipped, ";9" after the value is ignored, and a decimal point is read as well as a comma.
    const std::vector<CFileRow> expected = {
        {1521, 390, 254}, {1521, 400, 250}, {1521, 405, 255}, {1522, 0, 360}, {1522, 1, 10}};
    EXPECT_EQ(rows, expected);

    const QByteArray semicolons = "Datum;Zeit;Wert\n01.03.2004;06:30;25,4\n";
    std::vector<CFileRow> fresh;
    ASSERT_TRUE(ImportDnvRows(semicolons, kTemperature, fresh));
    EXPECT_EQ(fresh, (std::vector<CFileRow>{{1521, 390, 254}}));
}

TEST_F(GermanLocale, AFailedImportAddsNothing)
{
    const std::vector<CFileRow> before = {{1, 2, 3}};
    const struct
    {
        const char* what;
        QByteArray line;
    } cases[] = {
        {"date that does not parse", "32.13.2004;06:30;25,4"},
        {"time that does not parse", "01.03.2004;6 Uhr 30;25,4"},
        {"date before 2000", "31.12.1999;06:30;25,4"},
        {"value that is no number", "01.03.2004;06:30;warm"},
        {"no value at all", "01.03.2004;06:30;      "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<CFileRow> rows = before;
        // A valid line comes before the bad one, so the test also proves that rows accepted
        // earlier in the same import are not kept.
        const QByteArray file = "Datum;Zeit;Wert\r\n01.03.2004;07:00;20,0\r\n" + c.line + "\r\n";
        EXPECT_FALSE(ImportDnvRows(file, kTemperature, rows));
        EXPECT_EQ(rows, before);
    }
    std::vector<CFileRow> rows = before;
    EXPECT_FALSE(ImportDnvRows("Datum;Zeit;Wert\r\n", 6, rows));
}
