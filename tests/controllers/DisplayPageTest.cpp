/*
 * Drives a CDisplayFormView against a simulated device and compares the register writes that a
 * save produces. Each test opens its own DisplayPage, which registers the page, opens the device
 * with preset registers and waits until the page has loaded, and then changes controls with real
 * mouse and key events. To check a save, a test marks the simulator's trace, saves through the
 * document, lets the harness idle and reads the writes since the mark. The mark has to come before
 * the save, because only what follows it is compared.
 */
#include "controllers/PageHarness.h"

#include "controllers/display/DisplayFormView.h"
#include "shell/NerevoApp.h"
#include "shell/QorDeviceDoc.h"
#include "widgets/CGridListCtrlEx.h"

#include <gtest/gtest.h>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <QTimeEdit>

#include <string_view>

namespace {

using widgets::CGridListCtrlEx;

// Ties one harness to the page it shows. The pointer stays null until open() has found the page,
// so control() and direct uses of page need a successful open() first.
struct DisplayPage
{
    test::PageHarness harness;
    CDisplayFormView* page = nullptr;

    bool open(const QString& device, model::Family family, const DisplayPageNumbers& numbers, int key,
              const QStringList& args = {})
    {
        // The factory holds numbers by reference, so the object passed in must still exist
        // whenever a page is created; a temporary would dangle. Registration comes before
        // harness.open(), after which the page is expected to be there.
        harness.registerPage(family, key, [&numbers] { return new CDisplayFormView(numbers); });
        harness.app().settings.expertMode = true;
        if (!harness.open(device, family, args))
            return false;
        // The cast gives null for any other page type, and the null check then skips the wait,
        // whose condition dereferences page.
        page = qobject_cast<CDisplayFormView*>(harness.page());
        return page != nullptr && harness.runUntil([this] { return page->isLoaded(); });
    }

    static int rowOf(CGridListCtrlEx* g, const QString& text)
    {
        for (int r = 0; r < g->rowCount(); ++r) {
            if (g->cellText(r, 0) == text)
                return r;
        }
        // ADD_FAILURE records the failure and carries on, because gtest's ASSERT macros only work
        // in functions that return void. The caller then receives -1.
        ADD_FAILURE() << "no row " << text.toStdString();
        return -1;
    }

    // A real click on a row's check box.
    static void tick(CGridListCtrlEx* g, int row)
    {
        // visualRect answers in viewport coordinates, so the row is scrolled into view first;
        // otherwise the click could land outside the visible list. Ten pixels from the cell's left
        // edge is on the check box.
        g->scrollTo(g->model()->index(row, 0));
        const QRect cell = g->visualRect(g->model()->index(row, 0));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, QPoint(cell.left() + 10, cell.center().y()));
    }

    // Finds a control by object name and type together; findChild returns null when either does
    // not match.
    template <class T>
    T* control(const char* name) const
    {
        return page->findChild<T*>(QLatin1String(name));
    }
};

} // namespace

TEST(Vantorix4DisplayPage, ShowsTheDeviceAndWritesOnlyWhatChanged)
{
    DisplayPage s;
    // The mode words of channels 1, 3 and 4 (54 parameters apart, the word at 2).
    ASSERT_TRUE(s.open("vantorix4", model::Family::Vantorix4, kVantorix4DisplayNumbers, 270,
                       {"--set", "4002=2", "--set", "4110=0xFF02", "--set", "4164=0xFF00"}));
    EXPECT_EQ(s.control<QSpinBox>("duration")->value(), 10);
    EXPECT_EQ(s.control<QComboBox>("timeAndDate")->currentIndex(), 1);
    EXPECT_EQ(s.control<QSpinBox>("bright")->value(), 80);
    EXPECT_EQ(s.control<QTimeEdit>("darkStart")->time(), QTime(22, 0));
    EXPECT_EQ(s.control<QTimeEdit>("darkEnd")->time(), QTime(7, 0));
    EXPECT_EQ(s.control<QLineEdit>("line1")->text(), "Riffbecken");

    CGridListCtrlEx* further = s.page->further();
    for (const char* row : {"Niveau-Eingänge", "KH Meterix", "Pumpen 1 & 2", "Mondhelligkeit"})
        EXPECT_TRUE(further->isChecked(DisplayPage::rowOf(further, QString::fromUtf8(row)))) << row;
    for (const char* row : {"Durchfluss-Sensor 1", "Durchfluss-Sensor 2", "Pumpen 3 & 4", "Eheim"})
        EXPECT_FALSE(further->isChecked(DisplayPage::rowOf(further, QString::fromUtf8(row)))) << row;
    // The display flag has the value 2 in a mode word: 4002=2 and 4110=0xFF02 tick rows 0 and 2,
    // while 0xFF00 leaves row 3 clear. The word of row r is 4002 + 54 * r, so row 3 has 4164.
    CGridListCtrlEx* channels = s.page->channels();
    EXPECT_TRUE(channels->isChecked(0));
    EXPECT_TRUE(channels->isChecked(2));
    EXPECT_FALSE(channels->isChecked(3));

    DisplayPage::tick(further, DisplayPage::rowOf(further, "Pumpen 1 & 2"));
    DisplayPage::tick(channels, 3);
    auto* duration = s.control<QSpinBox>("duration");
    // selectAll makes the typed digits replace the 10 instead of joining it, and Tab finishes the
    // entry. The 90 ends up as 60, and W 950 carries that value.
    duration->setFocus();
    duration->selectAll();
    QTest::keyClicks(duration, "90");
    QTest::keyClick(duration, Qt::Key_Tab);
    EXPECT_EQ(duration->value(), 60);

    s.harness.simulator().mark();
    s.harness.document()->OnSettingsSaveChanges();
    s.harness.idle();
    // Channel 4's mode word keeps its other bits (0xFF00) and gains the display bit.
    EXPECT_EQ(s.harness.simulator().writesSinceMark(),
              (QStringList{"W 950 60", "W 4164 65282", "W 951 4112", "W 952 256"}));
    EXPECT_FALSE(s.page->isModified());
}

// A box of each group ticked and unticked again is no change: nothing is
// asked or written; a box left changed writes only its own flag.
TEST(Vantorix4DisplayPage, ABoxTickedAndUntickedLeavesThePageUnmodified)
{
    DisplayPage s;
    ASSERT_TRUE(s.open("vantorix4", model::Family::Vantorix4, kVantorix4DisplayNumbers, 270,
                       {"--set", "4002=2", "--set", "4110=0xFF02", "--set", "4164=0xFF00"}));
    // Every group has to return to unmodified before the next one starts, or a leftover change
    // would be blamed on the wrong group.
    for (CGridListCtrlEx* g : {s.page->channels(), s.page->sensors(), s.page->pumps(), s.page->further()}) {
        SCOPED_TRACE(g->objectName().toStdString());
        ASSERT_GT(g->rowCount(), 0);
        DisplayPage::tick(g, 0);
        EXPECT_TRUE(s.page->isModified());
        DisplayPage::tick(g, 0);
        EXPECT_FALSE(s.page->isModified()) << "ticked and unticked";
    }
    s.harness.simulator().mark();
    s.harness.document()->OnSettingsSaveChanges();
    s.harness.idle();
    EXPECT_TRUE(s.harness.simulator().writesSinceMark().isEmpty());

    // The earlier mark still applies and the save before this click wrote nothing, so the list
    // holds this click's write alone: 0xFF00 + 2 = 65282.
    DisplayPage::tick(s.page->channels(), 3);
    s.harness.document()->OnSettingsSaveChanges();
    s.harness.idle();
    EXPECT_EQ(s.harness.simulator().writesSinceMark(), QStringList{"W 4164 65282"});
}

TEST(VantorixDisplayPage, ReadsItsOwnNumbers)
{
    DisplayPage s;
    ASSERT_TRUE(s.open("vantorix3", model::Family::Vantorix3, kVantorix3DisplayNumbers, 20));
    // The full trace is searched because these reads happen while the page opens, before any mark
    // is set. Their presence counts, not their order.
    const QStringList trace = s.harness.simulator().trace();
    for (const char* read : {"R 853", "R 856", "R 1853", "R 1854", "R 1855", "R 1856", "R 854", "R 855"})
        EXPECT_TRUE(trace.contains(QLatin1String(read))) << read;
    EXPECT_EQ(s.control<QLineEdit>("line2")->text(), "Wohnzimmer");
    // An entry of 150 is limited to 100, and the save sends the limited value.
    auto* bright = s.control<QSpinBox>("bright");
    bright->setFocus();
    bright->selectAll();
    QTest::keyClicks(bright, "150");
    QTest::keyClick(bright, Qt::Key_Tab);
    s.harness.simulator().mark();
    s.harness.document()->OnSettingsSaveChanges();
    s.harness.idle();
    EXPECT_EQ(s.harness.simulator().writesSinceMark(), QStringList{"W 1853 100"});
}

TEST(Vantorix4DisplayPage, APumpsDisplayFlagIsBitTwoOfItsFirstWordAndNothingElseChanges)
{
    DisplayPage s;
    // Pump 1's first word shows it on the display (bit 2); pump 2's does not.
    ASSERT_TRUE(s.open("vantorix4", model::Family::Vantorix4, kVantorix4DisplayNumbers, 270,
                       {"--set", "480=0x061E"}));
    CGridListCtrlEx* pumps = s.page->pumps();
    ASSERT_GE(pumps->rowCount(), 2);
    EXPECT_EQ(pumps->cellText(0, 0), "Dosierpumpe 1");
    EXPECT_TRUE(pumps->isChecked(0));
    EXPECT_FALSE(pumps->isChecked(1));

    // Row 0 loses the flag and row 1 gains it. Bit 2 has the value 4, so 0x061E becomes 0x061A,
    // and 0x041E means that pump 2 held 0x041A before.
    DisplayPage::tick(pumps, 0);
    DisplayPage::tick(pumps, 1);
    s.harness.simulator().mark();
    s.harness.document()->OnSettingsSaveChanges();
    s.harness.idle();
    // Each word is read again just before it is written, so that only its display bit changes.
    EXPECT_EQ(s.harness.simulator().writesSinceMark(),
              (QStringList{QStringLiteral("W 480 %1").arg(0x061A), QStringLiteral("W 506 %1").arg(0x041E)}));
}

TEST(Vantorix4DisplayPage, ARefusedFlagIsToldOnceAndTheRestWaits)
{
    // Channel 4's mode word and pump 1's first word: the device refuses the flag.
    for (const char* refused : {"4164", "480"}) {
        // A fresh page and simulator for each refused register keep the messages and writes of one
        // round out of the next.
        DisplayPage s;
        ASSERT_TRUE(s.open("vantorix4", model::Family::Vantorix4, kVantorix4DisplayNumbers, 270,
                           {"--set", "4164=0xFF00", "--fault", QStringLiteral("refuse=") + refused}));
        // The string_view makes this a comparison of text; == on two const char pointers would
        // compare addresses.
        if (std::string_view(refused) == "4164")
            DisplayPage::tick(s.page->channels(), 3);
        else
            DisplayPage::tick(s.page->pumps(), 0);
        s.harness.simulator().mark();
        s.harness.document()->OnSettingsSaveChanges();
        s.harness.idle();
        const QStringList writes = s.harness.simulator().writesSinceMark();
        // The refused write itself still appears in the trace, so one entry is expected and not
        // zero.
        ASSERT_EQ(writes.size(), 1) << refused << ": nothing after the refused flag";
        EXPECT_TRUE(writes.front().startsWith(QStringLiteral("W %1 ").arg(refused))) << refused;
        ASSERT_EQ(s.harness.prompt().messages().size(), 1u) << refused;
        EXPECT_EQ(s.harness.prompt().messages().front().text,
                  "Das Gerät hat die Einstellung nicht übernommen.");
        // The page stays modified because the device did not take the change, which is therefore
        // still pending.
        EXPECT_TRUE(s.page->isModified()) << refused;
    }
}
