/*
 * Runs the description lists through real files in a temporary folder, one file per kind. Saving
 * turns each entry into a line ending in CRLF, and loading fits the lines to the counts passed in,
 * except for the levels. Both calls return the problems they met, so an empty result means
 * success.
 */
#include "model/Descriptions.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace model;

namespace {

DescriptionCounts counts(int each)
{
    DescriptionCounts c;
    c.fill(each);
    // The level list is not sized by a count: -1 gives no entries without a file and all lines
    // with one.
    c[static_cast<int>(DescriptionKind::Levels)] = -1;
    return c;
}

// A failed ASSERT leaves only this helper, not the calling test. The file is flushed and closed
// when f goes out of scope, before the test loads it.
void writeFile(const QString& path, const QByteArray& content)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
}

// A file that cannot be opened reads as empty, just like one with no content.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(Descriptions, NoFilesGiveEmptyEntriesAndSavingWritesAll)
{
    QTemporaryDir dir;
    DescriptionLists lists;
    EXPECT_TRUE(loadDescriptions(dir.path(), counts(3), lists).empty());
    EXPECT_EQ(lists[static_cast<int>(DescriptionKind::Timers)].size(), 3);
    EXPECT_TRUE(lists[static_cast<int>(DescriptionKind::Levels)].isEmpty());
    EXPECT_TRUE(saveDescriptions(dir.path(), lists).empty());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), kDescriptionKinds);
    // Three empty entries still give three line ends, so the number of entries survives a save.
    EXPECT_EQ(readFile(dir.filePath("TimerDescriptions.dat")), QByteArray("\r\n\r\n\r\n"));
}

TEST(Descriptions, RoundTripKeepsTextInWindows1252)
{
    QTemporaryDir dir;
    DescriptionLists lists;
    lists[static_cast<int>(DescriptionKind::Sensors)] = {QStringLiteral("Becken €"),
                                                         QStringLiteral("Sump äöü")};
    lists[static_cast<int>(DescriptionKind::Levels)] = {"a", "b", "c", "d", "e"};
    ASSERT_TRUE(saveDescriptions(dir.path(), lists).empty());
    // Each special character must take one byte; UTF-8 would need three for the euro sign.
    EXPECT_EQ(readFile(dir.filePath("SensorDescriptions.dat")),
              QByteArray("Becken \x80\r\nSump \xE4\xF6\xFC\r\n"));
    DescriptionLists loaded;
    loadDescriptions(dir.path(), counts(2), loaded);
    EXPECT_EQ(loaded[static_cast<int>(DescriptionKind::Sensors)],
              lists[static_cast<int>(DescriptionKind::Sensors)]);
    // The level list takes every line, whatever the counts say.
    EXPECT_EQ(loaded[static_cast<int>(DescriptionKind::Levels)].size(), 5);
}

TEST(Descriptions, CountsCutOrPadAndACutLastLineSurvives)
{
    QTemporaryDir dir;
    writeFile(dir.filePath("TimerDescriptions.dat"), "one\r\ntwo\r\nthr");
    DescriptionLists lists;
    loadDescriptions(dir.path(), counts(8), lists);
    EXPECT_EQ(lists[static_cast<int>(DescriptionKind::Timers)],
              QStringList({"one", "two", "thr", "", "", "", "", ""}));
    // Loading again into the same lists replaces the eight entries instead of adding to them.
    loadDescriptions(dir.path(), counts(2), lists);
    EXPECT_EQ(lists[static_cast<int>(DescriptionKind::Timers)], QStringList({"one", "two"}));
}

TEST(Descriptions, ADamagedFileIsSetAsideNotOverwritten)
{
    QTemporaryDir dir;
    // The length is given because the leading zero byte would otherwise end the text at once: 3
    // control bytes and 7 letters make 10.
    const QByteArray garbage("\x00\x01\x02garbage", 10);
    writeFile(dir.filePath("SensorDescriptions.dat"), garbage);
    DescriptionLists lists;
    const DescriptionProblems problems = loadDescriptions(dir.path(), counts(2), lists);
    ASSERT_EQ(problems.setAside.size(), 1);
    EXPECT_EQ(lists[static_cast<int>(DescriptionKind::Sensors)], QStringList({"", ""}));
    EXPECT_EQ(readFile(dir.filePath("SensorDescriptions.dat.damaged")), garbage);
    // Saving after the load must leave the set-aside copy as it was.
    saveDescriptions(dir.path(), lists);
    EXPECT_EQ(readFile(dir.filePath("SensorDescriptions.dat.damaged")), garbage);
}

TEST(Descriptions, AnUnwritableFolderIsReported)
{
    DescriptionLists lists;
    const DescriptionProblems problems = saveDescriptions(QStringLiteral("/proc/no/such/folder"), lists);
    // One failed file does not stop the rest, so every kind is listed.
    EXPECT_EQ(problems.unwritten.size(), kDescriptionKinds);
}
