// The measurement page of the older controllers against the simulator: rows
// read into a measurement table file, a row marked fetched only once it is
// in the file, the options of the file and the question before a change of
// the recording settings.

#include "controllers/PageHarness.h"
#include "support/DialogDriver.h"

#include "measurement/charts/MeasDataFormView.h"
#include "measurement/LocaleCodec.h"
#include "measurement/memory/MeasurementFormView.h"
#include "measurement/memory/SaveMeasOptions.h"
#include "platform/Windows1252.h"
#include "shell/MeasDataDoc.h"
#include "shell/NerevoApp.h"
#include "shell/QorDeviceDoc.h"
#include "widgets/CGridListCtrlEx.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeEdit>

namespace {

using platform::Answer;

// The simulator's Vantorix 3 of firmware 642 with its first two sensors (pH
// with two decimals, temperature with one, both shown in their first unit)
// recorded every 30 minutes, the last measurement on 1 June 2026 at 10:00
// (device day 9648, minute 600). The second sensor's settings lie one stride
// (24) above the first's.
QStringList vantorix3(int newValues, const QStringList& more = {})
{
    // Device day 0 is 1 January 2000: 2026 starts at day 9497, and 151 more days give 9648 for 1
    // June. Adding the stride turns the first sensor's registers 21 and 27 into 45 and 51 for the
    // second.
    QStringList args{"--firmware", "642",  "--set", "21=2",   "--set", "45=2",      "--set", "27=0",
                     "--set",      "51=0", "--set", "857=30", "--set", "10163=600", "--set", "10164=9648"};
    // Both counts get the same number, so the whole memory counts as new. With two sensors a row
    // takes two values: newValues = 6 makes three rows.
    args << "--set" << QStringLiteral("10160=%1").arg(newValues) << "--set"
         << QStringLiteral("10165=%1").arg(newValues);
    // The extra arguments come last because tests use them to set a register again, such as 21=0
    // after the 21=2 above, and count on the later value holding.
    return args + more;
}

// Gives the two leading columns of a tab-separated row. It uses the same locale formatting as the
// product code, so the expectation holds on a machine with other date settings.
QString at(int hour, int minute)
{
    return measurement::FormatLocaleDate(QDate(2026, 6, 1)) + QLatin1Char('\t') +
           measurement::FormatLocaleTime(QTime(hour, minute));
}

// A file that cannot be opened gives the same empty array as an empty file, so a comparison means
// something only when the expected bytes are not empty.
QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A test calls open(), then waitForData(), then queues the options, the file and the answers, and
// only then calls readOut(). The queue has to be complete by then, because the click runs the
// whole read-out with its dialogs before it returns.
struct TablePage
{
    test::PageHarness harness;
    // Null until open() has found the page, so a test must assert open() before it touches this.
    CMeasurementFormView* page = nullptr;

    bool open(const QStringList& args)
    {
        harness.registerPage(model::Family::Vantorix3, 35,
                             [] { return new CMeasurementFormView(kVantorix3MeasurementNumbers); });
        // The charts open on a page of their own, which has to be registered too for a Yes to
        // question 114 to have something to show.
        harness.app().pages().addPage(CMeasDataDoc::kPageKey, [] { return new CMeasDataFormView; });
        if (!harness.open(QStringLiteral("vantorix3"), model::Family::Vantorix3, args))
            return false;
        // The cast gives null when the harness shows another kind of page; open() then fails
        // instead of leaving a wrong pointer.
        page = qobject_cast<CMeasurementFormView*>(harness.page());
        return page != nullptr && harness.runUntil([this] { return page->isLoaded(); });
    }
    // The button becomes enabled only when there are new values to fetch. With an empty memory
    // this would run into the harness's limit and return false.
    bool waitForData()
    {
        return harness.runUntil([this] { return page->readOutButton()->isEnabled(); });
    }

    // The user picks the file's options; nothing given leaves them as they are.
    static void chooseOptions(bool comma, bool tab, bool units, bool ok = true)
    {
        // Only arranges what happens when the dialog appears, so it must run before the click that
        // opens it. The lambda copies its arguments because it is called after chooseOptions() has
        // returned.
        test::onNextModal<CSaveMeasOptions>([=](CSaveMeasOptions* d) {
            test::saveScreenshot(d, QStringLiteral("measurement-table-options"));
            QTest::mouseClick(comma ? d->commaButton() : d->pointButton(), Qt::LeftButton);
            QTest::mouseClick(tab ? d->tabButton() : d->semicolonButton(), Qt::LeftButton);
            // A click toggles the box, so it is made only when the state differs. The point near
            // the left edge hits the indicator; the middle of a wide box may lie beyond its label
            // and miss.
            if (d->unitsBox()->isChecked() != units)
                QTest::mouseClick(d->unitsBox(), Qt::LeftButton, {}, QPoint(8, d->unitsBox()->height() / 2));
            auto* buttons = d->findChild<QDialogButtonBox*>();
            QTest::mouseClick(buttons->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel),
                              Qt::LeftButton);
        });
    }

    // The mark leaves out the traffic of loading the page, so the result holds just what the
    // read-out itself sent. An empty list means that the device was not touched.
    QStringList readOut()
    {
        harness.simulator().mark();
        QTest::mouseClick(page->readOutButton(), Qt::LeftButton);
        return harness.simulator().traceSinceMark();
    }
    [[nodiscard]] std::vector<int> asked() { return harness.prompt().askedIds(); }
};

// Each row costs one read of 10166, which delivers it, and one write of 0 to 10167, which marks it
// fetched. The strict alternation shows that no row is read ahead before the one before it is
// settled.
QStringList rowTraffic(int rows)
{
    QStringList expected;
    for (int i = 0; i < rows; ++i)
        expected << QStringLiteral("R 10166") << QStringLiteral("W 10167 0");
    return expected;
}

TEST(MeasurementTablePage, ReadsTheRowsWithTabAndCommaOpensThemAsChartsAndRefusesAnotherFormatToAppend)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("becken.txt"));
    QByteArray written;
    {
        // The scope ends this page and its simulator before the second half starts a new one on
        // the same file.
        TablePage m;
        ASSERT_TRUE(m.open(vantorix3(6)));
        ASSERT_TRUE(m.waitForData());
        EXPECT_TRUE(m.page->lastDateEdit()->isVisible());
        EXPECT_EQ(m.page->lastDateEdit()->date(), QDate(2026, 6, 1));
        EXPECT_EQ(m.page->lastTimeEdit()->time(), QTime(10, 0));
        EXPECT_EQ(m.page->fillEdit()->text(), QStringLiteral("6 / 8192"));
        EXPECT_EQ(m.page->newCountEdit()->text(), QStringLiteral("6"));
        test::saveScreenshot(m.page->window(), QStringLiteral("measurement-table-page"));

        TablePage::chooseOptions(true, true, true);
        // The file choice is recorded as 417 and the offer of charts as 114, so the queue follows
        // the order in which the read-out asks.
        m.harness.prompt().pickFile(path);
        m.harness.prompt().answer(Answer::Yes); // show the charts
        EXPECT_EQ(m.readOut(), rowTraffic(3));
        // The values are raw integers: the last row's temperature is 250 + 2 + 10 = 262, shown
        // with one decimal as 26,2. The first row's time is two periods of 30 minutes before
        // 10:00.
        EXPECT_EQ(m.asked(), (std::vector<int>{417, 114}));
        // Three rows of 2 x 3 values, 250 + row + 10 x column, ending at the last measurement.
        EXPECT_EQ(platform::readTextFile(path).value_or(QStringList()),
                  (QStringList{QStringLiteral("Datum\tZeit\tpH-Wert 1[pH]\tTemperatur 1[°C]\t"),
                               at(9, 0) + QStringLiteral("\t2,50pH\t26,0°C\t"),
                               at(9, 30) + QStringLiteral("\t2,51pH\t26,1°C\t"),
                               at(10, 0) + QStringLiteral("\t2,52pH\t26,2°C\t")}));
        // Confirmed options are kept in the application's settings, where 1 stands for the comma
        // and for the tab.
        EXPECT_EQ(m.harness.app().settings.decimalSeparator, 1);
        EXPECT_EQ(m.harness.app().settings.columnSeparator, 1);
        EXPECT_TRUE(m.harness.app().settings.withUnits);

        CMeasDataFormView* charts = nullptr;
        for (CQorDeviceDoc* doc : m.harness.app().GetAllDocuments()) {
            // first() must not be called on an empty list, and a document may have no view.
            if (!doc->views().isEmpty())
                if (auto* view = qobject_cast<CMeasDataFormView*>(doc->views().first()))
                    charts = view;
        }
        ASSERT_NE(charts, nullptr);
        EXPECT_EQ(charts->chartedSources(), 2);
        // Kept as raw bytes so that the second half can prove the file unchanged down to its line
        // ends.
        written = fileBytes(path);
    }
    {
        TablePage m;
        ASSERT_TRUE(m.open(vantorix3(2)));
        ASSERT_TRUE(m.waitForData());
        TablePage::chooseOptions(true, false, true); // ";" this time
        m.harness.prompt().pickFile(path);
        m.harness.prompt().answer(Answer::Yes); // append
        // The format is compared before the first row is requested. The values therefore stay new
        // in the device and can still be read into another file.
        EXPECT_TRUE(m.readOut().isEmpty());
        EXPECT_EQ(m.asked(), (std::vector<int>{417, 117, 118}));
        EXPECT_EQ(fileBytes(path), written);
    }
}

TEST(MeasurementTablePage, AppendsToAMatchingFileAndWritesThePointItWasAskedFor)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("becken.txt"));
    // Appending needs the heading that the chosen options would produce: semicolons, and no units
    // in brackets because the units are switched off.
    const QString heading = QStringLiteral("Datum;Zeit;pH-Wert 1;Temperatur 1;");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Its last line lost its line end: the new row still starts a line of its own.
        QByteArray bytes =
            platform::textFileBytes({heading, QStringLiteral("31.05.2026;23:30:00;8.10;25.0;")});
        // Removes the two bytes of the final CR LF.
        bytes.chop(2);
        f.write(bytes);
    }
    TablePage m;
    ASSERT_TRUE(m.open(vantorix3(2)));
    ASSERT_TRUE(m.waitForData());
    TablePage::chooseOptions(false, false, false);
    m.harness.prompt().pickFile(path);
    m.harness.prompt().answer(Answer::Yes); // append
    m.harness.prompt().answer(Answer::No);  // no charts
    // Two new values from two sensors are a single row, which therefore carries the time of the
    // last measurement itself.
    EXPECT_EQ(m.readOut(), rowTraffic(1));
    const QString last = measurement::FormatLocaleDate(QDate(2026, 6, 1)) + QLatin1Char(';') +
                         measurement::FormatLocaleTime(QTime(10, 0));
    // The heading is not repeated, and the old row stays as it was. The new values 250 and 260
    // come out as 2.50 and 26.0, with the point whatever the locale uses.
    EXPECT_EQ(platform::readTextFile(path).value_or(QStringList()),
              (QStringList{heading, QStringLiteral("31.05.2026;23:30:00;8.10;25.0;"),
                           last + QStringLiteral(";2.50;26.0;")}));
}

TEST(MeasurementTablePage, ALinkLostMidwayLosesNoRowTheDeviceHandedOver)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("becken.txt"));
    TablePage m;
    // Keeps the wait for a device that no longer answers short.
    m.harness.setTimeout(300);
    // The link is gone when the second row is to be marked fetched.
    ASSERT_TRUE(m.open(vantorix3(6, {"--fault", "drop-at=10167@2"})));
    ASSERT_TRUE(m.waitForData());
    TablePage::chooseOptions(false, false, false);
    m.harness.prompt().pickFile(path);
    m.harness.prompt().answer(Answer::Ok); // the device's message about the link
    m.harness.prompt().answer(Answer::Ok); // 148
    m.harness.prompt().answer(Answer::No); // 114
    const QStringList traffic = m.readOut();
    // Guards the mid() below. Only the first four entries are compared, since more traffic may
    // follow once the link is lost.
    ASSERT_GE(traffic.size(), 4);
    EXPECT_EQ(traffic.mid(0, 4), rowTraffic(2));
    // 381 is the device's message, 148 the read-out's own. The charts are still offered at the
    // end, because the file holds rows.
    EXPECT_EQ(m.asked(), (std::vector<int>{417, 381, 148, 114}));
    // Both rows the device handed over are in the file, the second one too
    // although the device still holds it as new.
    const QStringList lines = platform::readTextFile(path).value_or(QStringList());
    // The heading and two rows. The second row was written before its mark was sent; in the
    // opposite order a loss between the two steps could cost a row.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines.at(2).endsWith(QStringLiteral(";2.51;26.1;")));
}

TEST(MeasurementTablePage, InvalidMemoryContentsAreRefusedBeforeAFileIsChosen)
{
    struct Case
    {
        const char* what{};
        QStringList args;
    };
    // Both cases fail the division into rows: 5 values leave one over with two sensors, and
    // without a recorded sensor a row would have no width at all.
    const Case cases[] = {
        // Five values do not make rows of two.
        {"not whole rows", vantorix3(5)},
        // No sensor is recorded.
        {"no recorded sensor", vantorix3(4, {"--set", "21=0", "--set", "45=0"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TablePage m;
        ASSERT_TRUE(m.open(c.args));
        ASSERT_TRUE(m.waitForData());
        TablePage::chooseOptions(false, false, false);
        EXPECT_TRUE(m.readOut().isEmpty());
        // 417 is missing from the list, so no file was chosen, and thus none can have been created
        // or overwritten.
        EXPECT_EQ(m.asked(), (std::vector<int>{147}));
    }
}

TEST(MeasurementTablePage, TheFirstChangeWithNewValuesInTheMemoryIsAskedAbout)
{
    TablePage m;
    ASSERT_TRUE(m.open(vantorix3(6)));
    ASSERT_TRUE(m.waitForData());
    QLineEdit* period = m.page->periodEdit();
    ASSERT_EQ(period->text(), QStringLiteral("30"));

    // No puts the old value back.
    m.harness.prompt().answer(Answer::No);
    // The digit would make 305 out of 30. The question comes with the keystroke, not on leaving
    // the field, so the old text is back at once.
    period->setFocus();
    QTest::keyClick(period, Qt::Key_End);
    QTest::keyClicks(period, QStringLiteral("5"));
    EXPECT_EQ(period->text(), QStringLiteral("30"));
    EXPECT_FALSE(m.page->isModified());
    EXPECT_EQ(m.asked(), (std::vector<int>{195}));

    // Yes, and the next changes pass without a question.
    m.harness.prompt().answer(Answer::Yes);
    // Backspace turns 30 into 3, the value written further down.
    QTest::keyClick(period, Qt::Key_End);
    QTest::keyClick(period, Qt::Key_Backspace);
    QTest::keyClick(period, Qt::Key_Tab);
    QLineEdit* size = m.page->maximumSizeEdit();
    size->setFocus();
    QTest::keyClick(size, Qt::Key_A, Qt::ControlModifier);
    // 5 is below the smallest size and is raised to 8 when the field is left. No further 195
    // appears, as the Yes given for the period covers this field too.
    QTest::keyClicks(size, QStringLiteral("5"));
    QTest::keyClick(size, Qt::Key_Tab);
    EXPECT_EQ(size->text(), QStringLiteral("8"));
    EXPECT_EQ(m.asked(), (std::vector<int>{195, 195}));

    // The list asks as well, once the page is written.
    m.harness.simulator().mark();
    // Saving ends the consent given by the Yes, so the next change has to ask again.
    m.harness.document()->OnSettingsSaveChanges();
    m.harness.idle();
    EXPECT_EQ(m.harness.simulator().writesSinceMark(), (QStringList{"W 857 3", "W 859 8"}));
    m.harness.prompt().answer(Answer::No);
    widgets::CGridListCtrlEx* list = m.page->sensorList();
    const QRect box = list->visualRect(list->model()->index(2, 0));
    // Ten pixels from the left edge of the row lies the check box of the third sensor. The No has
    // to undo the tick as well as leave the page unmodified.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(box.left() + 10, box.center().y()));
    EXPECT_FALSE(list->isChecked(2));
    EXPECT_FALSE(m.page->isModified());
    EXPECT_EQ(m.asked(), (std::vector<int>{195, 195, 195}));

    size->setFocus();
    QTest::keyClick(size, Qt::Key_A, Qt::ControlModifier);
    m.harness.prompt().answer(Answer::Yes);
    // The Yes is used up by the first digit and the other three pass without a question.
    QTest::keyClicks(size, QStringLiteral("9000"));
    QTest::keyClick(size, Qt::Key_Tab);
    // 9000 is cut to the memory's capacity of 8192. The text is parsed with the locale because it
    // may contain a group separator.
    EXPECT_EQ(QLocale().toInt(size->text()), 8192);
}

TEST(MeasurementTablePage, ALastTimeBeyondTheDayShowsMidnightAndAnEmptyMemoryHidesIt)
{
    {
        TablePage m;
        // 1500 minutes would be 25:00, which no QTime can hold; the last valid minute of a day is
        // 1439.
        ASSERT_TRUE(m.open(vantorix3(2, {"--set", "10163=1500"})));
        ASSERT_TRUE(m.waitForData());
        EXPECT_EQ(m.page->lastTimeEdit()->time(), QTime(0, 0));
    }
    TablePage m;
    ASSERT_TRUE(m.open(vantorix3(0)));
    // waitForData() cannot serve here, as the button it waits for stays disabled. The page just
    // gets some time to finish loading.
    m.harness.idle(20);
    EXPECT_EQ(m.page->newCountEdit()->text(), QStringLiteral("0"));
    EXPECT_FALSE(m.page->lastDateEdit()->isVisible());
    EXPECT_FALSE(m.page->readOutButton()->isEnabled());
    EXPECT_FALSE(m.page->deleteButton()->isEnabled());
}

TEST(MeasurementTablePage, AnExistingFileThatCannotBeReadIsAskedAboutAndKept)
{
    QTemporaryDir folder;
    // A folder where the file should be: it exists and cannot be read.
    const QString path = folder.filePath(QStringLiteral("becken.txt"));
    ASSERT_TRUE(QDir().mkdir(path));
    TablePage m;
    ASSERT_TRUE(m.open(vantorix3(2)));
    ASSERT_TRUE(m.waitForData());
    TablePage::chooseOptions(false, false, false);
    m.harness.prompt().pickFile(path);
    m.harness.prompt().answer(Answer::Yes); // append
    // As with a foreign format, the refusal comes before any row is fetched.
    EXPECT_TRUE(m.readOut().isEmpty());
    EXPECT_EQ(m.asked(), (std::vector<int>{417, 117, 118}));

    // Overwriting sets it aside.
    m.harness.prompt().clear();
    TablePage::chooseOptions(false, false, false);
    m.harness.prompt().pickFile(path);
    m.harness.prompt().answer(Answer::No); // overwrite
    m.harness.prompt().answer(Answer::No); // no charts
    EXPECT_EQ(m.readOut(), rowTraffic(1));
    // What stood at the path is renamed, not deleted, so even an overwrite loses nothing that
    // could not be read.
    EXPECT_TRUE(QFileInfo(path + QStringLiteral(".damaged")).isDir());
    EXPECT_EQ(platform::readTextFile(path).value_or(QStringList()).size(), 2);
}

TEST(MeasurementTablePage, PeriodAndSizeAreWrittenBeforeTheRecordedSensors)
{
    TablePage m;
    // With no new values the changes below raise no question, so no answers are queued.
    ASSERT_TRUE(m.open(vantorix3(0)));
    widgets::CGridListCtrlEx* list = m.page->sensorList();
    const QRect box = list->visualRect(list->model()->index(2, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(box.left() + 10, box.center().y()));
    ASSERT_TRUE(list->isChecked(2));
    // The size is edited before the period, yet the period is expected first among the writes:
    // their order does not follow the order of editing.
    for (auto [edit, text] :
         {std::pair{m.page->maximumSizeEdit(), "100"}, std::pair{m.page->periodEdit(), "15"}}) {
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, QString::fromLatin1(text));
        QTest::keyClick(edit, Qt::Key_Tab);
    }
    m.harness.simulator().mark();
    m.harness.document()->OnSettingsSaveChanges();
    m.harness.idle();
    const QStringList writes = m.harness.simulator().writesSinceMark();
    ASSERT_GT(writes.size(), 2);
    EXPECT_EQ(writes.mid(0, 2), (QStringList{"W 857 15", "W 859 100"}));
    // The flag words of the four sensors, one stride (24) apart, the third now recorded as well.
    EXPECT_EQ(writes.mid(2), (QStringList{"W 21 2", "W 45 2", "W 69 2", "W 93 0"}));
}

TEST(MeasurementTablePage, CancelInTheOptionsEndsTheReadOut)
{
    TablePage m;
    ASSERT_TRUE(m.open(vantorix3(4)));
    ASSERT_TRUE(m.waitForData());
    // The last argument presses Cancel after the comma, the tab and the units have been picked.
    TablePage::chooseOptions(true, true, true, false);
    EXPECT_TRUE(m.readOut().isEmpty());
    EXPECT_TRUE(m.asked().empty());
    // Options reach the settings only with OK, so the comma picked before Cancel leaves the
    // initial 0.
    EXPECT_EQ(m.harness.app().settings.decimalSeparator, 0);
}

} // namespace
