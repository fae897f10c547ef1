// Controls that a page handles itself, outside the form binding: a change
// makes the page modified, and the same control put back as it was read
// leaves it unmodified, so that nothing is asked or written.

#include "controllers/PageHarness.h"

#include "controllers/feeding/FeedPauseFormView.h"
#include "controllers/filterpump/EheimFormView.h"
#include "controllers/level/Level513FormView.h"
#include "controllers/maintenance/Maintenance505FormView.h"
#include "controllers/pumps/Pump611FormView.h"
#include "controllers/pumps/VantorixMiniPumpFormView.h"
#include "controllers/stirrers/StirrersFormView.h"
#include "controllers/switching/Timers305FormView.h"
#include "lighting/acclimation/AcclimationFormView.h"
#include "lighting/illumination/Vantorix4IlluminationFormView.h"
#include "lighting/lightbars/KelvraLightbarFormView.h"
#include "lighting/scenes/LightscenesFormView.h"
#include "lighting/variable/VariableIlluminationFormView.h"
#include "shell/QorDeviceDoc.h"
#include "widgets/CGridListCtrlEx.h"

#include <gtest/gtest.h>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

#include <functional>

namespace {

// Runs one scenario over many pages: change a control, give it back, save, change it again, save
// again, and look after each step at isModified() and at what the simulator received. A Case
// supplies the device, the page and a function that finds the control; change() then works the
// control by its widget type. State that must last from a change to its undoing is kept as dynamic
// properties on the widget itself. Two further tests cover choosing a grid row and values that the
// page holds back to a limit.
struct Case
{
    // Becomes the last part of the test's name, so it has to be unique in the list and made of
    // letters, digits and underscores.
    const char* name;
    const char* device;
    model::Family family;
    int key;
    std::function<CQorDeviceFormView*()> make;
    // The control to change and give back, found on the opened page.
    std::function<QWidget*(CQorDeviceFormView&)> control;
    // A value the program keeps (a description of its own) sends nothing.
    bool sent = true;
};

// For boxes found by the start of their label. Hidden and disabled ones are passed over, since a
// click on them would change nothing.
QCheckBox* boxWithText(CQorDeviceFormView& page, const QString& start)
{
    for (auto* box : page.findChildren<QCheckBox*>()) {
        if (box->text().startsWith(start) && box->isVisible() && box->isEnabled())
            return box;
    }
    return nullptr;
}

// Searches the page's children at any depth for the object name and the type together; null if
// either does not match. It does not ask whether the widget can be used.
template <class T>
T* named(CQorDeviceFormView& page, const char* name)
{
    return page.findChild<T*>(QLatin1String(name));
}

// The first of the named controls that the user can change.
QWidget* firstUsable(CQorDeviceFormView& page, std::initializer_list<const char*> names)
{
    // The order of the names is the order of preference. A name the page lacks is skipped like a
    // hidden or disabled control.
    for (const char* name : names) {
        auto* w = page.findChild<QWidget*>(QLatin1String(name));
        if (w != nullptr && w->isVisible() && w->isEnabled())
            return w;
    }
    return nullptr;
}

// Types into the first row's cell of the given column and leaves it by Enter.
void typeIntoCell(widgets::CGridListCtrlEx* grid, int column, const QString& text)
{
    grid->setFocus();
    // F2 edits the current cell, so the cell has to be made current first.
    grid->setCurrentIndex(grid->model()->index(0, column));
    QTest::keyClick(grid, Qt::Key_F2);
    QWidget* editor = QApplication::focusWidget();
    // The editor is taken from the keyboard focus, so it must be proved to lie inside the grid. A
    // failure here leaves this helper only; the calling test runs on and fails at its own checks.
    ASSERT_TRUE(editor != nullptr && grid->isAncestorOf(editor));
    // Selects the old text so that the new one replaces it.
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
}

// Changes the control as a user does and gives it back.
void change(QWidget* control, bool back)
{
    // The branches below go by type, and QSpinBox must be asked for before its base class
    // QAbstractSpinBox, which would take it too and skip the handling of the maximum.
    control->setFocus();
    if (auto* box = qobject_cast<QCheckBox*>(control)) {
        // Near the left edge, on the box's indicator.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    } else if (auto* spin = qobject_cast<QSpinBox*>(control)) {
        // A box at its top steps down first.
        if (!back) {
            // An unchanged value after Up means that the box is at its maximum. At 30 it goes to
            // 31 and comes back with Down; at a maximum of 100 it goes to 99 and comes back with
            // Up.
            const int before = spin->value();
            QTest::keyClick(spin, Qt::Key_Up);
            // Kept on the widget because giving back is a separate call, which must know the
            // direction taken.
            spin->setProperty("testDown", spin->value() == before);
            if (spin->value() == before)
                QTest::keyClick(spin, Qt::Key_Down);
        } else {
            QTest::keyClick(spin, spin->property("testDown").toBool() ? Qt::Key_Up : Qt::Key_Down);
        }
    } else if (qobject_cast<QAbstractSpinBox*>(control) != nullptr) {
        // For the other spin boxes, such as those with decimals, one step up and one step down.
        QTest::keyClick(control, back ? Qt::Key_Down : Qt::Key_Up);
    } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        // Puts the cursor at the end with nothing selected, so that "x" is appended and one
        // Backspace removes just that.
        edit->end(false);
        if (back)
            QTest::keyClick(edit, Qt::Key_Backspace);
        else
            QTest::keyClicks(edit, QStringLiteral("x"));
    } else if (auto* grid = qobject_cast<widgets::CGridListCtrlEx*>(control)) {
        // A number cell of the first row, its column kept on the grid: one
        // more, then what it showed.
        const int column = grid->property("testColumn").toInt();
        // Remembered on the way out only: by the time it is given back, the cell already shows the
        // changed value.
        if (!back)
            grid->setProperty("testShown", grid->cellText(0, column));
        const QString shown = grid->property("testShown").toString();
        typeIntoCell(grid, column, back ? shown : QString::number(shown.toInt() + 1));
    }
}

// The first row's cell of `column` on the named grid.
QWidget* cellOf(CQorDeviceFormView& page, const char* name, int column)
{
    // A missing grid or one without rows gives null, so that the test stops at its check for the
    // control instead of typing into nothing.
    auto* grid = named<widgets::CGridListCtrlEx>(page, name);
    if (grid == nullptr || grid->rowCount() == 0)
        return nullptr;
    grid->setProperty("testColumn", column);
    return grid;
}

// Carries the parameter and nothing else; each case makes its own harness in the test body. TEST
// and TEST_P cannot share a suite name, which is why the plain tests below use others.
class OwnControls : public testing::TestWithParam<Case>
{};

TEST_P(OwnControls, AControlGivenBackLeavesThePageUnmodified)
{
    const Case& c = GetParam();
    test::PageHarness harness;
    // The factory has to be known before OpenPage asks for the page by its key.
    harness.registerPage(c.family, c.key, c.make);
    harness.showNavigation();
    ASSERT_TRUE(harness.open(QString::fromLatin1(c.device), c.family));
    CQorDeviceFormView* page = harness.document()->OpenPage(c.key, 0, QStringLiteral("Seite"));
    ASSERT_NE(page, nullptr);
    // Loaded is not enough: until the values are shown, a control could be changed first and then
    // overwritten by the device's value.
    ASSERT_TRUE(harness.runUntil([&] { return page->isLoaded() && page->showsValues(); }));
    QWidget* control = c.control(*page);
    ASSERT_NE(control, nullptr);
    // The page must start unmodified, or the checks that follow would prove nothing.
    ASSERT_FALSE(page->isModified());

    change(control, false);
    EXPECT_TRUE(page->isModified()) << "a change";
    change(control, true);
    EXPECT_FALSE(page->isModified()) << "given back";

    // Given back, nothing is written; changed, the change is.
    harness.simulator().mark();
    // Saving with nothing changed must write nothing. The mark set before it also serves the
    // second save below, as no write is expected in between.
    harness.document()->OnSettingsSaveChanges();
    harness.idle(2);
    EXPECT_TRUE(harness.simulator().writesSinceMark().isEmpty())
        << harness.simulator().writesSinceMark().join(QStringLiteral(", ")).toStdString();
    change(control, false);
    ASSERT_TRUE(page->isModified());
    harness.document()->OnSettingsSaveChanges();
    harness.idle(2);
    // Compares "something was written" with what the case expects. Only TimerDescription sets sent
    // to false: its text makes the page modified, yet the device is sent nothing.
    EXPECT_EQ(!harness.simulator().writesSinceMark().isEmpty(), c.sent) << "the change is written";
    EXPECT_FALSE(page->isModified());
    // After the write, what was written is what the page holds.
    change(control, true);
    EXPECT_TRUE(page->isModified());
    // The roles are now reversed, since the saved value is the new reference. If 31 was saved over
    // 30, going back to 30 is a change and returning to 31 is none.
    change(control, false);
    EXPECT_FALSE(page->isModified());
}

// Choosing a row of the assignments changes nothing: nothing is asked or written.
TEST(OwnControlsGrid, ChoosingARowLeavesThePageUnmodified)
{
    test::PageHarness harness;
    harness.registerPage(model::Family::Vantorix4, 283, [] { return new CVariableIlluminationFormView; });
    harness.showNavigation();
    ASSERT_TRUE(harness.open(QStringLiteral("vantorix4"), model::Family::Vantorix4));
    CQorDeviceFormView* page = harness.document()->OpenPage(283, 0, QStringLiteral("Seite"));
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(harness.runUntil([&] { return page->isLoaded() && page->showsValues(); }));
    auto* grid = named<widgets::CGridListCtrlEx>(*page, "assignments");
    // Two rows are needed, so that choosing can really move from one to the other.
    ASSERT_TRUE(grid != nullptr && grid->rowCount() > 1);
    // Two different rows are clicked, so the current row moves at least once, whichever was
    // current at the start.
    for (int row : {1, 0}) {
        const QRect cell = grid->visualRect(grid->model()->index(row, 1));
        // The rectangle is in viewport coordinates, so the click is sent to the viewport.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    }
    EXPECT_FALSE(page->isModified());
}

// A typed value that the page holds back to its limit, where the limit is
// what the device holds, is no change (left by Tab as by Enter).
TEST(OwnControlsHeld, AValueHeldBackToWhatTheDeviceHoldsLeavesThePageUnmodified)
{
    // A spin box by object name, the limit it keeps to, a value past that limit and the decimals
    // it shows.
    struct Held
    {
        const char* name;
        double limit;
        double past;
        int decimals;
    };
    // 150 is to be held at 100, and 7 at 3.1.
    for (const Held& h : {Held{"burnIn", 100, 150, 0}, Held{"cloudShift", 3.1, 7, 1}}) {
        SCOPED_TRACE(h.name);
        // A new device for each value, so that what the first one saved cannot affect the second.
        test::PageHarness harness;
        harness.registerPage(model::Family::Vantorix4, 272,
                             [] { return new CVantorix4IlluminationFormView; });
        harness.showNavigation();
        ASSERT_TRUE(harness.open(QStringLiteral("vantorix4"), model::Family::Vantorix4));
        CQorDeviceFormView* page = harness.document()->OpenPage(272, 0, QStringLiteral("Seite"));
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(harness.runUntil([&] { return page->isLoaded() && page->showsValues(); }));
        auto* box = named<QAbstractSpinBox>(*page, h.name);
        ASSERT_TRUE(box != nullptr && box->isEnabled());
        // Uses the box's own locale, so that the decimal sign fits when typing and when comparing:
        // 3.1 is "3,1" in German.
        const auto shown = [&](double v) { return box->locale().toString(v, 'f', h.decimals); };
        // Replaces the whole text and leaves the entry with the given key, then lets pending
        // events run so that the page has reacted before it is checked.
        const auto typeAndLeave = [&](double value, Qt::Key key) {
            box->setFocus();
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(box, shown(value));
            QTest::keyClick(box, key);
            QApplication::processEvents();
        };
        // The limit becomes what the device holds.
        typeAndLeave(h.limit, Qt::Key_Tab);
        // Saved only if the device held something else; if it already held the limit, there is
        // nothing to write.
        if (page->isModified()) {
            harness.document()->OnSettingsSaveChanges();
            harness.idle(2);
        }
        ASSERT_FALSE(page->isModified());
        harness.simulator().mark();
        for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Return}) {
            // The page still shows the limit from the round before, so Tab and Return are tried
            // from the same starting point.
            typeAndLeave(h.past, key);
            // The number past the limit must be gone from the box, and since the limit is what the
            // device holds, the page has no change to report.
            EXPECT_EQ(box->text(), shown(h.limit));
            EXPECT_FALSE(page->isModified()) << "left by " << (key == Qt::Key_Tab ? "Tab" : "Enter");
        }
        // Saving shows that the value past the limit was not kept anywhere to be written later.
        harness.document()->OnSettingsSaveChanges();
        harness.idle(2);
        EXPECT_TRUE(harness.simulator().writesSinceMark().isEmpty())
            << harness.simulator().writesSinceMark().join(QStringLiteral(", ")).toStdString();
    }
}

// Each Case becomes a test of its own, named by the function at the end. Several pages appear more
// than once with another control, so that different widget types are tried. Controls are found by
// object name where they have one to go by, or else by type or label.
INSTANTIATE_TEST_SUITE_P(
    Pages, OwnControls,
    testing::Values(
        Case{"FilterPumpConnected", "vantorix3", model::Family::Vantorix3, 41,
             [] { return new CEheimFormView; },
             [](CQorDeviceFormView& p) -> QWidget* { return p.findChild<QCheckBox*>(); }},
        Case{"FilterPumpChannel", "vantorix3", model::Family::Vantorix3, 41,
             [] { return new CEheimFormView; },
             [](CQorDeviceFormView& p) -> QWidget* { return p.findChild<QSpinBox*>(); }},
        Case{"MaintenanceDuration", "vantorix3", model::Family::Vantorix3, 42,
             [] { return new CMaintenance505FormView; },
             [](CQorDeviceFormView& p) -> QWidget* { return named<QSpinBox>(p, "duration"); }},
        Case{"MaintenancePowerFailure", "vantorix3", model::Family::Vantorix3, 42,
             [] { return new CMaintenance505FormView; },
             [](CQorDeviceFormView& p) -> QWidget* {
                 // The start of the label is enough, so the rest of the text may change without
                 // breaking the case.
                 return boxWithText(p, QStringLiteral("Dieses Wartungsprogramm bei Stromausfall"));
             }},
        Case{"VazuPumpNight", "vazu", model::Family::Vazu, 217, [] { return new CVantorixMiniPumpFormView; },
             [](CQorDeviceFormView& p) -> QWidget* { return named<QCheckBox>(p, "nightActive"); }},
        Case{"VazuPumpRandom", "vazu", model::Family::Vazu, 217, [] { return new CVantorixMiniPumpFormView; },
             [](CQorDeviceFormView& p) -> QWidget* { return named<QSpinBox>(p, "random"); }},
        Case{"PumpProgramNight", "vantorix3", model::Family::Vantorix3, 58,
             [] { return new CPump611FormView; },
             [](CQorDeviceFormView& p) -> QWidget* { return named<QCheckBox>(p, "nightActive"); }},
        Case{"TimerDescription", "vantorix3", model::Family::Vantorix3, 37,
             [] { return new CTimers305FormView; },
             [](CQorDeviceFormView& p) -> QWidget* { return named<QLineEdit>(p, "programDescription"); },
             false},
        Case{"TimerField", "vantorix4", model::Family::Vantorix4, 288, [] { return new CTimers305FormView; },
             [](CQorDeviceFormView& p) -> QWidget* {
                 // Which of these can be used depends on the timer the device holds, so they are
                 // tried in turn. They need not be of one type, as change() goes by the widget it
                 // is given.
                 return firstUsable(p, {"day1", "interval", "startOffset", "deviceDescription"});
             }},
        Case{"FeedPauseDuration", "vantorix3", model::Family::Vantorix3, 40,
             [] { return new CFeedPauseFormView; },
             [](CQorDeviceFormView& p) { return cellOf(p, "feedPauses", 1); }},
        Case{"FeederCapacity", "vantorix4", model::Family::Vantorix4, 291,
             [] { return new CFeedPauseFormView; },
             [](CQorDeviceFormView& p) { return cellOf(p, "feeders", 1); }},
        Case{"StirrerCycles", "vantorix4", model::Family::Vantorix4, 307,
             [] { return new CStirrersFormView; },
             [](CQorDeviceFormView& p) { return cellOf(p, "stirrers", 4); }},
        Case{"LevelInputReaction", "vantorix4", model::Family::Vantorix4, 284,
             [] { return new CLevel513FormView; },
             [](CQorDeviceFormView& p) { return cellOf(p, "levelInputs", 1); }},
        Case{"IlluminationOption", "vantorix4", model::Family::Vantorix4, 272,
             [] { return new CVantorix4IlluminationFormView; },
             [](CQorDeviceFormView& p) {
                 // One option that can be used is enough; the first in this order is taken.
                 return firstUsable(p, {"moon", "rain", "seasonal"});
             }},
        Case{"IlluminationBurnIn", "vantorix4", model::Family::Vantorix4, 272,
             [] { return new CVantorix4IlluminationFormView; },
             [](CQorDeviceFormView& p) { return firstUsable(p, {"burnIn"}); }},
        Case{"LightSceneDuration", "vantorix4", model::Family::Vantorix4, 70,
             [] { return new CLightscenesFormView; },
             [](CQorDeviceFormView& p) { return firstUsable(p, {"duration"}); }},
        Case{"LightSceneName", "vantorix4", model::Family::Vantorix4, 70,
             [] { return new CLightscenesFormView; },
             [](CQorDeviceFormView& p) { return firstUsable(p, {"name1"}); }},
        Case{"AcclimationField", "vantorix4", model::Family::Vantorix4, 279,
             [] { return new CAcclimationFormView; },
             [](CQorDeviceFormView& p) {
                 // The fallback is "active", for when the percentage cannot be changed.
                 return firstUsable(p, {"startPercent", "active"});
             }},
        Case{"LightBarMaximum", "vantorix3", model::Family::Vantorix3, 30,
             [] { return new CKelvraLightbarFormView; },
             [](CQorDeviceFormView& p) {
                 // Takes the second maximum if the first is hidden or disabled.
                 return firstUsable(p, {"maximum1", "maximum2"});
             }}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
