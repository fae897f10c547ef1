// The measurement memory pages against the simulator: the settings they read
// and write, the read-out of the datasets into a measurement file, extending
// that file, and the charts of it.

#include "controllers/PageHarness.h"

#include "measurement/charts/MeasDataFormView.h"
#include "measurement/memory/MeasurementV2FormView.h"
#include "model/SensorKind.h"
#include "platform/Windows1252.h"
#include "shell/MeasDataDoc.h"
#include "shell/NerevoApp.h"
#include "shell/QorDeviceDoc.h"
#include "widgets/CGridListCtrlEx.h"
#include "widgets/chart/CChartPrint.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

using platform::Answer;

// The simulator's datasets: number i is made at 1 June 2026, 08:00 UTC plus
// ten minutes a dataset, from the sources in turn, with the values 250 + i
// and 700 + i.
struct SimulatedSource
{
    int id;
    int kind;
};

// Dataset 4 of three sources comes from source 4 % 3 = 1, the second one: time 1780300800 + 2400 =
// 1780303200 and the values 254 and 704. The kind of the source is written in the details field.
QString datasetLine(int i, const std::vector<SimulatedSource>& sources)
{
    const SimulatedSource& s = sources.at(static_cast<std::size_t>(i) % sources.size());
    return QStringLiteral("%1; %2; %3; %4; %5; 0; 0")
        .arg(1780300800u + 600u * static_cast<unsigned>(i))
        .arg(s.id)
        .arg(s.kind)
        .arg(250 + i)
        .arg(700 + i);
}

const std::vector<SimulatedSource> kVantorix4Sources = {{4101, 2}, {4102, 1}, {4103, 5}};

// A file that cannot be read gives an empty list, so the comparison in the test fails with a
// readable difference.
QStringList readLines(const QString& path)
{
    return platform::readTextFile(path).value_or(QStringList());
}

// The raw bytes, for checking that a file was not touched at all; readLines would not show a
// change of line ends.
QByteArray readBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Holds one run of the simulator and application together with the page under test. The page
// pointer is null until open has succeeded.
struct MemoryPage
{
    test::PageHarness harness;
    CMeasurementV2FormView* page = nullptr;

    // Both pages are registered before the device is opened: the memory page under the key of its
    // family, and the chart page that a finished read-out may bring up. The result is true only
    // when the page has the expected type and has loaded its settings, so a test that asserts it
    // can use page at once.
    bool open(const QString& device, model::Family family, int key, const QStringList& args)
    {
        harness.registerPage(family, key, [] { return new CMeasurementV2FormView; });
        harness.app().pages().addPage(CMeasDataDoc::kPageKey, [] { return new CMeasDataFormView; });
        if (!harness.open(device, family, args))
            return false;
        page = qobject_cast<CMeasurementV2FormView*>(harness.page());
        return page != nullptr && harness.runUntil([this] { return page->isLoaded(); });
    }

    // The status refresh has shown a memory with something in it.
    bool waitForData()
    {
        // The button is enabled once the device has reported at least one dataset. Tests wait for
        // this before reading out, as a click on a disabled button does nothing.
        return harness.runUntil([this] { return page->readOutButton()->isEnabled(); });
    }

    // Presses "Auslesen & speichern"; the traffic it caused.
    QStringList readOut()
    {
        // The whole read-out, with its questions, runs inside the click. The answers therefore
        // have to be lined up in the prompt before this is called, and the trace is complete when
        // it returns.
        harness.simulator().mark();
        QTest::mouseClick(page->readOutButton(), Qt::LeftButton);
        return harness.simulator().traceSinceMark();
    }

    [[nodiscard]] std::vector<int> asked() { return harness.prompt().askedIds(); }
};

// The traffic expected for a full read-out: the fixed opening with the number of datasets read
// from 10165, then one read of 10167 for each dataset. The same address is read again and again,
// and the device moves on by itself. Two datasets make 3 + 2 = 5 lines.
QStringList datasetReadOut(int datasets)
{
    QStringList expected{QStringLiteral("W 10168 0"), QStringLiteral("R 10165"), QStringLiteral("W 10164 0")};
    for (int i = 0; i < datasets; ++i)
        expected << QStringLiteral("R 10167");
    return expected;
}

// The file of the Vantorix 4's sources after reading datasets 0 to n-1.
QStringList vantorix4File(int datasets)
{
    // Six lines come before the data: version, source heading, three sources and data heading. The
    // names are numbered for each kind, so all three sensors are number 1.
    QStringList lines{QStringLiteral("Vantorix Measurement file version 2.00"),
                      QStringLiteral("[Source: Source ID; Name; Details; Unit]"),
                      // The sensors of kinds 2, 1 and 5 in the units their pages show:
                      // pH (its option byte names a second unit that a pH value
                      // lacks), °F and mS.
                      QStringLiteral("4101; %1 1; 2; 0").arg(GetSensorKindName(2)),
                      QStringLiteral("4102; %1 1; 1; 1").arg(GetSensorKindName(1)),
                      QStringLiteral("4103; %1 1; 5; 0").arg(GetSensorKindName(5)),
                      QStringLiteral("[Data: Unix time (UTC+0); Source ID; Details; Value 1; Value 2; "
                                     "Value 3; Value 4]")};
    for (int i = 0; i < datasets; ++i)
        lines << datasetLine(i, kVantorix4Sources);
    return lines;
}

TEST(MeasurementMemoryPage, ReadsTheDatasetsAndLaterExtendsTheFileWithoutDoublingThem)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("becken.txt"));
    {
        // The inner block ends this run before the next one starts, so only the file on disk is
        // carried over.
        MemoryPage m;
        ASSERT_TRUE(m.open(QStringLiteral("vantorix4"), model::Family::Vantorix4, 310,
                           {QStringLiteral("--set"), QStringLiteral("10165=5")}));
        ASSERT_TRUE(m.waitForData());
        // The bar shows the datasets held against the room in the memory, here 5 of 2000.
        EXPECT_EQ(m.page->fillBar()->maximum(), 2000);
        EXPECT_EQ(m.page->fillBar()->value(), 5);
        m.harness.prompt().pickFile(path);
        m.harness.prompt().answer(Answer::No); // not now to the charts
        EXPECT_EQ(m.readOut(), datasetReadOut(5));
        // The first question is for the file name and the last is the offer to show the charts.
        // Nothing else is asked, as the file does not exist yet.
        EXPECT_EQ(m.asked(), (std::vector<int>{417, 114}));
        EXPECT_EQ(readLines(path), vantorix4File(5));
    }
    {
        MemoryPage m;
        ASSERT_TRUE(m.open(QStringLiteral("vantorix4"), model::Family::Vantorix4, 310,
                           {QStringLiteral("--set"), QStringLiteral("10165=8")}));
        // This simulator has eight datasets, and its first five are the same as in the run before,
        // since a dataset depends only on its number.
        ASSERT_TRUE(m.waitForData());
        m.harness.prompt().pickFile(path);
        m.harness.prompt().answer(Answer::Yes); // append
        m.harness.prompt().answer(Answer::Yes); // show the charts
        // All eight are read from the device again, not just the three new ones.
        EXPECT_EQ(m.readOut(), datasetReadOut(8));
        // As the file exists now, 117 comes in between: Yes appends, No overwrites and Cancel ends
        // the read-out.
        EXPECT_EQ(m.asked(), (std::vector<int>{417, 117, 114}));
        // Eight data lines and not 5 + 8 = 13: datasets with a time and source already in the file
        // are left out.
        EXPECT_EQ(readLines(path), vantorix4File(8));

        EXPECT_EQ(m.harness.app().measurementFile, path);
        CMeasDataFormView* charts = nullptr;
        // The device has a document of its own, so the chart page is found by the type of its
        // first view.
        for (CQorDeviceDoc* doc : m.harness.app().GetAllDocuments()) {
            if (!doc->views().isEmpty())
                if (auto* view = qobject_cast<CMeasDataFormView*>(doc->views().first()))
                    charts = view;
        }
        ASSERT_NE(charts, nullptr);
        ASSERT_EQ(charts->chartedSources(), 3);
        // The charts show each sensor in its pages' unit, with that unit's values.
        const QStringList units = {QStringLiteral("pH"), QStringLiteral("°F"), QStringLiteral("mS")};
        // The first point of sensor k is dataset k. For pH, 250 means 2.50. The °F sensor takes
        // the second value, 700 + 1 = 701, shown as 70.1. The mS sensor takes the first value, 250
        // + 2 = 252, shown as 25.2.
        const double firstValues[] = {2.50, 70.1, 25.2};
        for (int k = 0; k < 3; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(charts->sourceList()->cellText(k, 2), units.at(k));
            ASSERT_FALSE(charts->chart(k)->runs.empty());
            ASSERT_FALSE(charts->chart(k)->runs[0].points.empty());
            EXPECT_DOUBLE_EQ(charts->chart(k)->runs[0].points[0].y, firstValues[k]);
        }
    }
}

TEST(MeasurementMemoryPage, AFileThatCannotBeExtendedStaysAsItWasAndNothingIsRead)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("fremd.txt"));
    // A table file with date, time and value columns: readable text, but not the format that a
    // read-out can add to.
    const QByteArray foreign = "Datum;Zeit;Temperatur;\r\n01.06.2026;10:00:00;25,3;\r\n";
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(foreign);
    }
    MemoryPage m;
    ASSERT_TRUE(m.open(QStringLiteral("vantorix4"), model::Family::Vantorix4, 310,
                       {QStringLiteral("--set"), QStringLiteral("10165=3")}));
    ASSERT_TRUE(m.waitForData());
    m.harness.prompt().pickFile(path);
    m.harness.prompt().answer(Answer::Yes);
    // The file is checked before the device is asked for anything, so the trace is empty. 118
    // tells the user why.
    EXPECT_TRUE(m.readOut().isEmpty());
    EXPECT_EQ(m.asked(), (std::vector<int>{417, 117, 118}));
    EXPECT_EQ(readBytes(path), foreign);

    // Cancel to the same question ends the read-out as well.
    m.harness.prompt().clear();
    // The same path is picked once more. This time no message follows 117, because the user ended
    // it.
    m.harness.prompt().pickFile(path);
    m.harness.prompt().answer(Answer::Cancel);
    EXPECT_TRUE(m.readOut().isEmpty());
    EXPECT_EQ(m.asked(), (std::vector<int>{417, 117}));
}

TEST(MeasurementMemoryPage, AnExistingFileThatCannotBeReadIsAskedAboutAndNeverOverwritten)
{
    QTemporaryDir folder;
    // A folder where the file should be: it exists and cannot be read.
    const QString path = folder.filePath(QStringLiteral("becken.txt"));
    // A folder gives this result on any system and for any user, which file permissions would not.
    ASSERT_TRUE(QDir().mkdir(path));
    MemoryPage m;
    ASSERT_TRUE(m.open(QStringLiteral("vantorix4"), model::Family::Vantorix4, 310,
                       {QStringLiteral("--set"), QStringLiteral("10165=3")}));
    ASSERT_TRUE(m.waitForData());
    // Appending to it: refused before anything is read.
    m.harness.prompt().pickFile(path);
    m.harness.prompt().answer(Answer::Yes);
    EXPECT_TRUE(m.readOut().isEmpty());
    EXPECT_EQ(m.asked(), (std::vector<int>{417, 117, 118}));
    EXPECT_TRUE(QFileInfo(path).isDir());

    // Overwriting it: it is set aside, and the new file takes its place.
    m.harness.prompt().clear();
    m.harness.prompt().pickFile(path);
    // No to 117 means overwrite, and the read-out goes ahead.
    m.harness.prompt().answer(Answer::No);
    m.harness.prompt().answer(Answer::No); // no charts
    EXPECT_EQ(m.readOut(), datasetReadOut(3));
    EXPECT_EQ(m.asked(), (std::vector<int>{417, 117, 114}));
    // What was there is renamed with this ending and not deleted, so it can still be recovered.
    EXPECT_TRUE(QFileInfo(path + QStringLiteral(".damaged")).isDir());
    EXPECT_EQ(readLines(path), vantorix4File(3));
}

TEST(MeasurementMemoryPage, AFileThatCannotBeWrittenIsToldAndNoChartsAreOffered)
{
    QTemporaryDir folder;
    // Where its folder should be lies a file: it cannot be written.
    {
        QFile notAFolder(folder.filePath(QStringLiteral("daten")));
        ASSERT_TRUE(notAFolder.open(QIODevice::WriteOnly));
    }
    const QString path = folder.filePath(QStringLiteral("daten/becken.txt"));
    MemoryPage m;
    ASSERT_TRUE(m.open(QStringLiteral("vantorix4"), model::Family::Vantorix4, 310,
                       {QStringLiteral("--set"), QStringLiteral("10165=2")}));
    ASSERT_TRUE(m.waitForData());
    m.harness.prompt().pickFile(path);
    // The datasets are read first and written afterwards, so the failure shows only after the full
    // traffic.
    EXPECT_EQ(m.readOut(), datasetReadOut(2));
    // 146 reports the failed write and takes the place of the offer to show the charts.
    EXPECT_EQ(m.asked(), (std::vector<int>{417, 146}));
    // The page must be ready for another attempt, with another path for instance.
    EXPECT_FALSE(m.page->isReadingOut());
    EXPECT_TRUE(m.page->readOutButton()->isEnabled());
}

TEST(MeasurementMemoryPage, ALinkLostMidwayKeepsTheDatasetsReadBeforeIt)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("becken.txt"));
    // The link drops at the fourth dataset.
    MemoryPage m;
    m.harness.setTimeout(300);
    ASSERT_TRUE(m.open(QStringLiteral("vantorix4"), model::Family::Vantorix4, 310,
                       {QStringLiteral("--set"), QStringLiteral("10165=6"), QStringLiteral("--fault"),
                        QStringLiteral("drop-at=10167@4")}));
    ASSERT_TRUE(m.waitForData());
    m.harness.prompt().pickFile(path);
    m.harness.prompt().answer(Answer::Ok); // the device's message about the link
    m.harness.prompt().answer(Answer::Ok); // 148
    m.harness.prompt().answer(Answer::No); // 114
    const QStringList traffic = m.readOut();
    const std::vector<int> asked = m.asked();
    // The fourth read is tried again by the link and then given up.
    ASSERT_GE(traffic.size(), 7);
    EXPECT_EQ(traffic.mid(0, 7), datasetReadOut(4));
    EXPECT_EQ(traffic.mid(7), QStringList(traffic.size() - 7, QStringLiteral("R 10167")));
    ASSERT_GE(asked.size(), 3U);
    EXPECT_EQ(asked.front(), 417);
    // Counted from the end, because the number of messages about the link in the middle is not
    // fixed. 148 comes before the offer of the charts, which is still made for the datasets that
    // were saved.
    EXPECT_EQ(asked.at(asked.size() - 2), 148);
    EXPECT_EQ(asked.back(), 114);
    const QStringList lines = readLines(path);
    // Six lines of headings and sources, then the three datasets that arrived before the drop.
    ASSERT_EQ(lines.size(), 6 + 3);
    EXPECT_EQ(lines.mid(6), (QStringList{datasetLine(0, kVantorix4Sources), datasetLine(1, kVantorix4Sources),
                                         datasetLine(2, kVantorix4Sources)}));
}

TEST(MeasurementMemoryPage, PeriodAndRecordedSensorsAreWrittenOnSave)
{
    MemoryPage m;
    ASSERT_TRUE(m.open(QStringLiteral("vantorix4"), model::Family::Vantorix4, 310, {}));
    // The first read: the period, then the listed sensors' settings.
    const QStringList load = m.harness.simulator().trace();
    EXPECT_TRUE(load.contains(QStringLiteral("R 3900")));
    ASSERT_EQ(m.page->sensorList()->rowCount(), 5);
    // No dataset count is set for this simulator, so there is nothing to read out.
    EXPECT_FALSE(m.page->readOutButton()->isEnabled()); // an empty memory

    QLineEdit* period = m.page->periodEdit();
    period->setFocus();
    // Selecting everything first makes the typed 0 replace the old period and not extend it.
    QTest::keyClick(period, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(period, QStringLiteral("0"));
    QTest::keyClick(period, Qt::Key_Tab);
    // A period of 0 is raised to 1 when the field loses the focus, which is why Tab is pressed
    // before the text is checked.
    EXPECT_EQ(period->text(), QStringLiteral("1"));
    EXPECT_TRUE(m.page->isModified());

    // The user ticks the first sensor.
    widgets::CGridListCtrlEx* list = m.page->sensorList();
    const QRect box = list->visualRect(list->model()->index(0, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(box.left() + 10, box.center().y()));
    ASSERT_TRUE(list->isChecked(0));

    // The mark is set after the edits, so the list below holds just what saving sends.
    m.harness.simulator().mark();
    m.harness.document()->OnSettingsSaveChanges();
    m.harness.idle();
    // The sensors' flag words: slot 21 of elements 0 to 4, one stride (26) apart.
    EXPECT_EQ(m.harness.simulator().writesSinceMark(),
              (QStringList{"W 3900 1", "W 21 2", "W 47 0", "W 73 0", "W 99 0", "W 125 0"}));
    EXPECT_FALSE(m.page->isModified());
}

// A sensor ticked and unticked again is no change: nothing is written.
TEST(MeasurementMemoryPage, ASensorTickedAndUntickedLeavesThePageUnmodified)
{
    MemoryPage m;
    ASSERT_TRUE(m.open(QStringLiteral("vantorix4"), model::Family::Vantorix4, 310, {}));
    widgets::CGridListCtrlEx* list = m.page->sensorList();
    const QRect box = list->visualRect(list->model()->index(0, 0));
    // The box is measured once and used for both clicks, which works because ticking does not move
    // the row.
    const auto tick = [&] {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(box.left() + 10, box.center().y()));
    };
    tick();
    EXPECT_TRUE(m.page->isModified());
    tick();
    // The page compares its ticks with what it loaded; a flag set at the first click would still
    // be up here.
    EXPECT_FALSE(m.page->isModified()) << "ticked and unticked";
    m.harness.simulator().mark();
    m.harness.document()->OnSettingsSaveChanges();
    m.harness.idle();
    EXPECT_TRUE(m.harness.simulator().writesSinceMark().isEmpty());
}

// The device refuses the first sensor's flag word: the user is told once, and
// the page keeps the tick to save again.
TEST(MeasurementMemoryPage, ARefusedSensorIsToldAndStaysToSave)
{
    MemoryPage m;
    // The simulator turns down writes to address 21, the flag word of the first sensor in the
    // list.
    ASSERT_TRUE(m.open(QStringLiteral("vantorix4"), model::Family::Vantorix4, 310, {"--fault", "refuse=21"}));
    widgets::CGridListCtrlEx* list = m.page->sensorList();
    ASSERT_GE(list->rowCount(), 1);
    const QRect box = list->visualRect(list->model()->index(0, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(box.left() + 10, box.center().y()));
    ASSERT_TRUE(m.page->isModified());
    // Drops anything asked or told while the page was opened, so the count of one below covers the
    // saving alone.
    m.harness.prompt().clear();
    m.harness.simulator().mark();
    m.harness.document()->OnSettingsSaveChanges();
    m.harness.idle();
    // The period was not changed and is not sent. The refusal ends the saving, so the words at 47
    // to 125 are not sent either.
    EXPECT_EQ(m.harness.simulator().writesSinceMark(), QStringList{"W 21 2"}) << "nothing after the refusal";
    // Had the page taken the refused value as saved, the user would have no way to send it again.
    EXPECT_TRUE(m.page->isModified());
    const auto told = m.harness.prompt().messages();
    ASSERT_EQ(told.size(), 1U);
    EXPECT_EQ(told.front().text, QStringLiteral("Das Gerät hat die Einstellung nicht übernommen."));
}

TEST(MeasurementMemoryPage, ClearingTheMemoryAsksFirst)
{
    MemoryPage m;
    ASSERT_TRUE(m.open(QStringLiteral("vantorix4"), model::Family::Vantorix4, 310,
                       {QStringLiteral("--set"), QStringLiteral("10165=4")}));
    ASSERT_TRUE(m.waitForData());
    m.harness.prompt().answer(Answer::No);
    // Set once for both clicks: the trace must be empty after No and hold a single write after
    // Yes.
    m.harness.simulator().mark();
    QTest::mouseClick(m.page->deleteButton(), Qt::LeftButton);
    EXPECT_TRUE(m.harness.simulator().writesSinceMark().isEmpty());
    m.harness.prompt().answer(Answer::Yes);
    QTest::mouseClick(m.page->deleteButton(), Qt::LeftButton);
    // The memory is cleared by setting its number of datasets to 0.
    EXPECT_EQ(m.harness.simulator().writesSinceMark(), QStringList{"W 10165 0"});
    EXPECT_EQ(m.asked(), (std::vector<int>{143, 143}));
    // The button is not disabled by the click itself for certain; it follows the next status the
    // device reports, so the test waits for it.
    EXPECT_TRUE(m.harness.runUntil([&] { return !m.page->readOutButton()->isEnabled(); }));
}

// The same page on the Vazu and the Raror dosers, with their smaller memory.
struct OtherDevice
{
    const char* device;
    model::Family family;
    int key;
    std::vector<SimulatedSource> sources;
};

TEST(MeasurementMemoryPage, WorksOnTheVazuAndTheRarorDosers)
{
    // The sources differ by device, and the ids here start at 1 or 0 and not at 4101. With a
    // single source all datasets come from it, since any number % 1 is 0.
    const OtherDevice cases[] = {{"vazu", model::Family::Vazu, 224, {{1, 1}, {2, 2}}},
                                 {"raror2", model::Family::Raror2, 208, {{0, 1}}},
                                 {"raror3", model::Family::Raror3, 359, {{0, 1}}}};
    for (const OtherDevice& c : cases) {
        SCOPED_TRACE(c.device);
        // A new folder for each device means the file does not exist yet, so the question about
        // appending does not come up and the one answer goes to the charts.
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("daten.txt"));
        MemoryPage m;
        ASSERT_TRUE(m.open(QString::fromLatin1(c.device), c.family, c.key,
                           {QStringLiteral("--set"), QStringLiteral("10165=3")}));
        ASSERT_TRUE(m.waitForData());
        EXPECT_EQ(m.page->fillBar()->maximum(), 250);
        m.harness.prompt().pickFile(path);
        m.harness.prompt().answer(Answer::No);
        EXPECT_EQ(m.readOut(), datasetReadOut(3));
        const QStringList lines = readLines(path);
        ASSERT_GE(lines.size(), 3);
        // Only the data lines at the end are compared, as the source lines before them differ from
        // device to device.
        EXPECT_EQ(
            lines.mid(lines.size() - 3),
            (QStringList{datasetLine(0, c.sources), datasetLine(1, c.sources), datasetLine(2, c.sources)}));
    }
}

} // namespace
