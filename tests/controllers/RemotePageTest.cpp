/*
 * Tests the remote page, which mirrors the controller's display and turns clicks on the drawn
 * front panel into key writes. keyAt() maps a point to a key code, and a click that finds a key
 * sends that code to register 10150. The picture arrives in parts over several refresh ticks, so
 * tests that look at the display first wait until the read of the last part, register 10467, shows
 * in the trace.
 */
#include "controllers/PageHarness.h"

#include "controllers/remote/RemoteFormView.h"
#include "widgets/panel/CFrontVantorix3.h"

#include <gtest/gtest.h>
#include <QTest>

namespace {

struct RemotePage
{
    test::PageHarness harness;
    // Set by open() and null before it; the tests reach the panel through it.
    CRemoteFormView* page = nullptr;

    bool open(const QStringList& args = {})
    {
        harness.registerPage(model::Family::Vantorix3, 20, [] { return new CRemoteFormView; });
        if (!harness.open("vantorix3", model::Family::Vantorix3, args))
            return false;
        page = qobject_cast<CRemoteFormView*>(harness.page());
        return page != nullptr && harness.runUntil([this] { return page->isLoaded(); });
    }
};

} // namespace

TEST(RemotePage, KeysAreFoundByTheirNearestCentre)
{
    struct Case
    {
        QPoint at;
        int code{}; // -1: no key
    } cases[] = {
        {{448, 37}, 6},  {{26, 56}, 7},
        {{506, 55}, 5},  {{435, 37}, 1}, // 13 from both 422 and 448: the earlier
        {{436, 37}, 6},  {{448, 24}, 3},
        {{300, 40}, -1}, {{26, 72}, -1},
    };
    for (const Case& c : cases) {
        // An empty result stands for no key and is mapped to -1 for the comparison. At (436, 37)
        // the distances are 14 to the centre at 422 and 12 to the one at 448, so key 6 wins.
        const auto key = CRemoteFormView::keyAt(c.at);
        EXPECT_EQ(key ? *key : -1, c.code) << c.at.x() << "," << c.at.y();
    }
}

TEST(RemotePage, ShowsTheDisplayAndPressesTheClickedKey)
{
    RemotePage s;
    ASSERT_TRUE(s.open());
    widgets::CFrontVantorix3* panel = s.page->panel();
    // Two ticks bring all eight chunks of the picture.
    ASSERT_TRUE(s.harness.runUntil([&s] { return s.harness.simulator().trace().contains("R 10467"); }));
    EXPECT_TRUE(panel->isLampOn());
    EXPECT_EQ(panel->display()[0][3], 0xFF);
    EXPECT_EQ(panel->display()[5][0], 0x01);
    EXPECT_EQ(panel->display()[5][15], 0x80);
    EXPECT_EQ(panel->display()[15][6], 0xFF);
    EXPECT_EQ(panel->display()[31][8], 0xFF);

    s.harness.simulator().mark();
    QTest::mouseClick(panel, Qt::LeftButton, {}, QPoint(448, 37));
    // This point belongs to no key, so the trace must hold the first click's write and nothing
    // else.
    QTest::mouseClick(panel, Qt::LeftButton, {}, QPoint(300, 75));
    EXPECT_EQ(s.harness.simulator().writesSinceMark(), QStringList{"W 10150 6"});
}

// On the demonstration's controller the keys move the display's menu: OK
// opens it, down moves its cursor, up moves it back, and left closes it.
TEST(RemotePage, TheKeysMoveTheDisplaysMenu)
{
    RemotePage s;
    ASSERT_TRUE(s.open({"--aquarium"}));
    widgets::CFrontVantorix3* panel = s.page->panel();
    test::Simulator& sim = s.harness.simulator();
    // The picture after two more full passes of the refresh, which reads the
    // last part at the end of each.
    const auto settled = [&] {
        // One pass is not enough: a key may be pressed while a pass is under way, whose earlier
        // parts then still show the old picture. The second pass lies wholly after the key.
        for (int pass = 0; pass < 2; ++pass) {
            const qsizetype passes = sim.trace().filter(QStringLiteral("R 10467")).size();
            if (!s.harness.runUntil(
                    [&] { return sim.trace().filter(QStringLiteral("R 10467")).size() > passes; }))
                return widgets::CFrontVantorix3::Picture{};
        }
        return panel->display();
    };
    const auto press = [&](QPoint key) { QTest::mouseClick(panel, Qt::LeftButton, {}, key); };
    const QPoint ok(448, 37), down(448, 63), up(448, 11), left(422, 37);

    // The picture before any key, against which the opened menu is compared.
    const auto readings = settled();
    sim.mark();
    press(ok);
    const auto menu = settled();
    EXPECT_NE(menu, readings);
    EXPECT_EQ(settled(), menu) << "the menu stands still";
    press(down);
    const auto second = settled();
    EXPECT_NE(second, menu);
    press(up);
    EXPECT_EQ(settled(), menu);
    press(left);
    EXPECT_NE(settled(), menu);
    // Four clicks, four key writes: waiting for the picture sends no key by itself.
    EXPECT_EQ(sim.writesSinceMark().filter(QStringLiteral("W 10150")).size(), 4);
}

TEST(RemotePage, ARefusedKeyIsToldOnce)
{
    RemotePage s;
    ASSERT_TRUE(s.open({"--fault", "refuse=10150"}));
    s.harness.simulator().mark();
    QTest::mouseClick(s.page->panel(), Qt::LeftButton, {}, QPoint(448, 37));
    // The refused key is written once and not repeated, and the user gets a single message.
    EXPECT_EQ(s.harness.simulator().writesSinceMark(), QStringList{"W 10150 6"});
    ASSERT_EQ(s.harness.prompt().messages().size(), 1u);
    EXPECT_EQ(s.harness.prompt().messages().front().text, "Das Gerät hat die Änderung abgelehnt.");
}
