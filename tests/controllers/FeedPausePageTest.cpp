// The feed pause and feeder page against the simulator.

#include "controllers/PageHarness.h"

#include "controllers/feeding/FeedPauseFormView.h"
#include "dosing/refill/RefillContainer.h"
#include "editors/water/ConfigFeeder.h"
#include "shell/QorDeviceDoc.h"
#include "support/CellTyping.h"
#include "support/DialogDriver.h"
#include "widgets/CGridListCtrlEx.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>

namespace {

struct FeedPage
{
    test::PageHarness harness;
    CFeedPauseFormView* page = nullptr;

    bool open(const QString& device = "vantorix4", model::Family family = model::Family::Vantorix4,
              int key = 291, const QStringList& simulatorArgs = {})
    {
        harness.registerPage(family, key, [] { return new CFeedPauseFormView; });
        if (!harness.open(device, family, simulatorArgs))
            return false;
        page = qobject_cast<CFeedPauseFormView*>(
            harness.document()->OpenPage(key, 0, QStringLiteral("Füttern")));
        return page != nullptr && harness.runUntil([this] { return page->isLoaded(); });
    }
};

QString hexText(const char* text)
{
    return QString::fromLatin1(QByteArray(text).toHex());
}

TEST(FeedPausePage, FeedsByHandRefillsAndShowsTheLevel)
{
    FeedPage f;
    ASSERT_TRUE(f.open()) << f.harness.simulator().error().toStdString();
    CFeedPauseFormView* page = f.page;
    ASSERT_TRUE(page->hasFeeders());
    page->resize(1100, 800);
    widgets::CGridListCtrlEx* feeders = page->feederList();
    ASSERT_EQ(feeders->rowCount(), 4);
    EXPECT_EQ(feeders->cellText(0, 1), "400");
    EXPECT_EQ(feeders->cellText(1, 4), "3");
    EXPECT_EQ(page->pauseList()->cellText(1, 2), "2");
    EXPECT_EQ(page->pauseList()->cellText(1, 3), "1");
    ASSERT_TRUE(f.harness.runUntil([feeders] { return !feeders->cellText(0, 3).isEmpty(); }, 30));
    test::saveScreenshot(page, QStringLiteral("feed-pause-page"));

    f.harness.simulator().mark();
    QTest::mouseClick(page->feedButton(0), Qt::LeftButton);
    EXPECT_EQ(f.harness.simulator().writesSinceMark(), QStringList{"W 10406 11"});
    EXPECT_FALSE(page->feedButton(0)->isEnabled()) << "blocked for 30 s";

    feeders->selectRow(0);
    test::onNextModal<CRefillContainer>([](CRefillContainer* dlg) {
        EXPECT_EQ(dlg->amountEdit()->text(), "400");
        dlg->amountEdit()->setText("5");
        EXPECT_FALSE(dlg->buttons()->button(QDialogButtonBox::Ok)->isEnabled());
        dlg->amountEdit()->setText("200");
        QTest::mouseClick(dlg->buttons()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    f.harness.simulator().mark();
    QTest::mouseClick(page->refillButton(), Qt::LeftButton);
    EXPECT_EQ(f.harness.simulator().writesSinceMark(), QStringList{"W 10450 200"});
    ASSERT_TRUE(f.harness.runUntil([feeders] { return feeders->cellText(0, 3) == "200 (50.0%)"; }, 30))
        << feeders->cellText(0, 3).toStdString();

    // The feeder whose key is pressed next becomes number 3; Cancel sends nothing.
    test::onNextModal<CConfigFeeder>([](CConfigFeeder* dlg) {
        test::saveScreenshot(dlg, QStringLiteral("config-feeder"));
        QTest::mouseClick(dlg->findChild<QPushButton*>("number3"), Qt::LeftButton);
    });
    f.harness.simulator().mark();
    QTest::mouseClick(page->numberingButton(), Qt::LeftButton);
    EXPECT_EQ(f.harness.simulator().writesSinceMark(), QStringList{"W 10406 131084"}); // 12 | 2 << 16
    test::onNextModal<CConfigFeeder>([](CConfigFeeder* dlg) {
        QTest::mouseClick(dlg->buttons()->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    });
    f.harness.simulator().mark();
    QTest::mouseClick(page->numberingButton(), Qt::LeftButton);
    EXPECT_TRUE(f.harness.simulator().writesSinceMark().isEmpty());
}

// The fill level's colour and the status symbol show the device's status
// flags: alarm red, warning yellow, otherwise green; the symbol is red when
// the light barrier sees an empty container. The simulated feeders alarm at
// or below their threshold, warn up to twice it, and are empty at 0.
TEST(FeedPausePage, TheLevelColourFollowsTheFeedersAlarmThreshold)
{
    FeedPage f;
    ASSERT_TRUE(f.open());
    widgets::CGridListCtrlEx* feeders = f.page->feederList();
    ASSERT_EQ(feeders->rowCount(), 4);
    const QColor red(211, 5, 71);
    const QColor yellow(211, 211, 71);
    const QColor green(84, 216, 160);
    const auto colour = [feeders](int row) {
        return feeders->model()->index(row, 3).data(Qt::BackgroundRole).value<QColor>();
    };
    ASSERT_TRUE(f.harness.runUntil([feeders] { return !feeders->cellText(3, 3).isEmpty(); }, 30));
    struct Row
    {
        QString level;
        QString threshold;
        QColor colour;
        int symbol; // 0 green, 1 red
    };
    const Row rows[] = {{"300 (75.0%)", "40", green, 0},
                        {"15 (7.5%)", "20", red, 0},
                        {"100 (100.0%)", "10", green, 0},
                        {"0 (0.0%)", "10", red, 1}};
    for (int r = 0; r < 4; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(feeders->cellText(r, 3), rows[r].level);
        EXPECT_EQ(feeders->cellText(r, 2), rows[r].threshold);
        EXPECT_EQ(colour(r), rows[r].colour);
        EXPECT_EQ(feeders->stateImage(r), rows[r].symbol);
    }

    // The second feeder refilled to 30 portions is above its threshold of 20 but warns.
    for (const auto& [amount, expected] : {std::pair{30, yellow}, std::pair{200, green}}) {
        SCOPED_TRACE(amount);
        feeders->selectRow(1);
        test::onNextModal<CRefillContainer>([amount = amount](CRefillContainer* dlg) {
            dlg->amountEdit()->setText(QString::number(amount));
            QTest::mouseClick(dlg->buttons()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
        QTest::mouseClick(f.page->refillButton(), Qt::LeftButton);
        ASSERT_TRUE(f.harness.runUntil([&, want = expected] { return colour(1) == want; }, 30))
            << feeders->cellText(1, 3).toStdString();
        EXPECT_EQ(feeders->stateImage(1), 0);
    }
}

// An alarm threshold of 0 still alarms when the container is empty: the
// fourth feeder (0 portions) is red with a red symbol, the third (100) green.
// Which feeders hang on the controller is the device's to know: the
// demonstration's owner has one, and the other three report no status
// (green, a green symbol) although their count is 0.
TEST(FeedPausePage, AThresholdOfZeroAlarmsWhenEmptyAndUnusedFeedersReportNothing)
{
    const QColor red(211, 5, 71);
    const QColor green(84, 216, 160);
    struct Row
    {
        QString level;
        QColor colour;
        int symbol;
    };
    struct Case
    {
        const char* what;
        QStringList simulator;
        std::vector<Row> rows;
    };
    const Case cases[] = {
        {"thresholds of 0",
         {"--set", "2892=0", "--set", "3892=0"},
         {{"300 (75.0%)", green, 0},
          {"15 (7.5%)", red, 0},
          {"100 (100.0%)", green, 0},
          {"0 (0.0%)", red, 1}}},
        // The others are unused: no container, so no share of it.
        {"one feeder in use",
         {"--aquarium"},
         {{"300 (75.0%)", green, 0}, {"0", green, 0}, {"0", green, 0}, {"0", green, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FeedPage f;
        ASSERT_TRUE(f.open("vantorix4", model::Family::Vantorix4, 291, c.simulator))
            << f.harness.simulator().error().toStdString();
        widgets::CGridListCtrlEx* feeders = f.page->feederList();
        ASSERT_TRUE(f.harness.runUntil([feeders] { return !feeders->cellText(3, 3).isEmpty(); }, 60));
        ASSERT_EQ(feeders->rowCount(), 4);
        for (int r = 0; r < 4; ++r) {
            SCOPED_TRACE(r);
            EXPECT_EQ(feeders->cellText(r, 3), c.rows[static_cast<std::size_t>(r)].level);
            EXPECT_EQ(feeders->model()->index(r, 3).data(Qt::BackgroundRole).value<QColor>(),
                      c.rows[static_cast<std::size_t>(r)].colour);
            EXPECT_EQ(feeders->stateImage(r), c.rows[static_cast<std::size_t>(r)].symbol);
        }
    }
    // On the demonstration a feeder is either attached and filled, with its
    // timer, or shown as unused: no capacity, no timer, and its description says so.
    FeedPage demo;
    ASSERT_TRUE(demo.open("vantorix4", model::Family::Vantorix4, 291, {"--aquarium"}));
    widgets::CGridListCtrlEx* feeders = demo.page->feederList();
    const int description = feeders->columnCount() - 1;
    EXPECT_EQ(feeders->cellText(0, 1), QStringLiteral("400"));
    EXPECT_NE(feeders->cellText(0, 4), QStringLiteral("---"));
    for (int r = 1; r < 4; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(feeders->cellText(r, 1), QStringLiteral("0"));
        EXPECT_EQ(feeders->cellText(r, 4), QStringLiteral("---"));
        EXPECT_EQ(feeders->cellText(r, description), QStringLiteral("nicht benutzt"));
    }
}

TEST(FeedPausePage, LinkingAFeederSetsItsBitsAndLimitsHold)
{
    FeedPage f;
    ASSERT_TRUE(f.open());
    CFeedPauseFormView* page = f.page;
    QApplication::setActiveWindow(page->window());
    page->pauseList()->selectRow(0);
    page->feederList()->selectRow(1);
    ASSERT_TRUE(page->linkButton()->isEnabled());
    QTest::mouseClick(page->linkButton(), Qt::LeftButton);
    EXPECT_EQ(page->pauseList()->cellText(0, 3), "2");
    EXPECT_TRUE(page->isModified());
    EXPECT_TRUE(page->unlinkButton()->isEnabled());

    ASSERT_TRUE(test::typeIntoCell(page->pauseList(), 0, 1, "200"));
    EXPECT_EQ(page->pauseList()->cellText(0, 1), "120");

    f.harness.simulator().mark();
    f.harness.document()->OnSettingsSaveChanges();
    f.harness.idle(2);
    // The whole pause list, one pause a bank, each with its device description;
    // the first: filter off, started by feeder 2. The feeders were not edited.
    EXPECT_EQ(f.harness.simulator().writesSinceMark(),
              (QStringList{"W 861 120", "W 862 21", "B 18140 " + hexText("Morgens"), "W 1861 15",
                           "W 1862 262", "B 18141 " + hexText("Abends"), "W 2861 5", "W 2862 0", "B 18142 00",
                           "W 3861 0", "W 3862 0", "B 18143 00"}));
}

// A duration typed with a unit after it counts by its number, as the list
// takes it, instead of being dropped for the duration the pause had.
TEST(FeedPausePage, ADurationTypedWithAUnitIsTaken)
{
    for (const auto& [typed, shown] : {std::pair{"7 min", "7"}, std::pair{"1x", "1"}}) {
        SCOPED_TRACE(typed);
        FeedPage f;
        ASSERT_TRUE(f.open());
        CFeedPauseFormView* page = f.page;
        QApplication::setActiveWindow(page->window());
        ASSERT_TRUE(test::typeIntoCell(page->pauseList(), 0, 1, typed));
        EXPECT_EQ(page->pauseList()->cellText(0, 1), shown);
        f.harness.simulator().mark();
        f.harness.document()->OnSettingsSaveChanges();
        f.harness.idle(2);
        const QStringList writes = f.harness.simulator().writesSinceMark();
        ASSERT_FALSE(writes.isEmpty());
        EXPECT_EQ(writes.first(), QStringLiteral("W 861 ") + shown);
    }
}

TEST(FeedPausePage, AnEditedFeederWritesTheFeederListWithItsDescriptions)
{
    FeedPage f;
    ASSERT_TRUE(f.open());
    CFeedPauseFormView* page = f.page;
    QApplication::setActiveWindow(page->window());
    ASSERT_TRUE(test::typeIntoCell(page->feederList(), 0, 1, "5"));
    EXPECT_EQ(page->feederList()->cellText(0, 1), "10");

    f.harness.simulator().mark();
    f.harness.document()->OnSettingsSaveChanges();
    f.harness.idle(2);
    // Control word, capacity and threshold of each feeder, then its device
    // description; feeder 2 is started by timer 3. No feed pause is written.
    EXPECT_EQ(
        f.harness.simulator().writesSinceMark(),
        (QStringList{"W 890 0", "W 891 10", "W 892 40", "B 18344 " + hexText("Flocken"), "W 1890 514",
                     "W 1891 200", "W 1892 20", "B 18345 " + hexText("Granulat"), "W 2890 0", "W 2891 100",
                     "W 2892 10", "B 18346 00", "W 3890 0", "W 3891 100", "W 3892 10", "B 18347 00"}));
}

TEST(FeedPausePage, AVantorix3HasFeedPausesOnly)
{
    FeedPage f;
    ASSERT_TRUE(f.open("vantorix3", model::Family::Vantorix3, 40));
    EXPECT_FALSE(f.page->hasFeeders());
    EXPECT_EQ(f.page->pauseList()->columnCount(), 5);
    EXPECT_FALSE(f.page->feederList()->isVisible());
}

} // namespace
