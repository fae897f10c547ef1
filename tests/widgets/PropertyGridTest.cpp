/*
 * Drives the property grid as a user would, through its in-place editors, and checks what it then
 * stores and reports. Each test starts from a fresh fixture: two groups with two rows each and two
 * rows at top level, shown in an active window so that key presses find a focused editor. The
 * tests open an editor by row id, type into it, and compare the grid's value and its
 * propertyChanged signal. Row ids come from the grid itself, while numbers such as 15 are the data
 * given to a row, by which find() returns its id.
 */
#include "widgets/CMyPropertyGridCtrl.h"

#include "support/DialogDriver.h"

#include <gtest/gtest.h>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using namespace widgets;

namespace {

struct PropertyGridTest : ::testing::Test
{
    void SetUp() override
    {
        grid.resize(420, 360);
        // The id of a group is passed as the last argument of addProperty; a row added without it
        // stands at top level.
        const PropertyId control = grid.addGroup(QStringLiteral("Regelung"));
        setPoint = grid.addProperty(QStringLiteral("Sollwert"), QStringLiteral("25,0 °C"), 15, control);
        grid.addProperty(QStringLiteral("Hysterese"), QStringLiteral("0,5 °C"), 16, control);
        const PropertyId night = grid.addGroup(QStringLiteral("Nächtliche Änderung"));
        active = grid.addProperty(QStringLiteral("Aktiv"), QStringLiteral("Nein"), 17, night);
        grid.setOptions(active, {QStringLiteral("Ja"), QStringLiteral("Nein")});
        start = grid.addProperty(QStringLiteral("Startzeit"), QStringLiteral("22:00:00"), 19, night);
        // The mask has one d for each digit, and the template shows what an empty place looks
        // like.
        grid.setEditMask(start, QStringLiteral("dd:dd:dd"), QStringLiteral("__:__:__"));
        sensorId = grid.addProperty(QStringLiteral("Sensor-ID"), QStringLiteral("4711"), 34);
        grid.setAllowEdit(sensorId, false);
        grid.addProperty(QStringLiteral("Anzeige"), QStringLiteral("°C"), 112);
        // The fixed width matters to the read-only test, whose double click at x = 200 must land
        // right of this column.
        grid.setLeftColumnWidth(140);
        grid.show();
        QApplication::setActiveWindow(&grid);
        // A fatal failure in SetUp keeps the test body from running, so no test types into a
        // window that never became active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&grid));
    }

    QWidget* editor()
    {
        // Direct children only, so a line edit inside another editor is not taken for the editor
        // itself. Hidden children are passed over.
        for (QWidget* child : grid.viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child->isVisible())
                return child;
        }
        // Null means that no editor is open, which some tests expect.
        return nullptr;
    }

    QWidget* openEditor(PropertyId id)
    {
        grid.editProperty(id);
        return editor();
    }

    // A key to the widget with the focus: the open list's, or the editor's.
    static void press(Qt::Key key)
    {
        // Looked up anew for every key, as the focus moves between the list and the box.
        QWidget* focus = QApplication::focusWidget();
        // A failed assertion here leaves press() but not the test that called it.
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, key);
        QApplication::processEvents();
    }

    CMyPropertyGridCtrl grid;
    // -1 is also what find() returns when no row has the number.
    PropertyId setPoint = -1, active = -1, start = -1, sensorId = -1;
};

} // namespace

TEST_F(PropertyGridTest, HoldsGroupsAndRowsInOrder)
{
    QStringList top;
    for (PropertyId id : grid.topLevel())
        top << grid.name(id);
    EXPECT_EQ(top, (QStringList{QStringLiteral("Regelung"), QStringLiteral("Nächtliche Änderung"),
                                QStringLiteral("Sensor-ID"), QStringLiteral("Anzeige")}));
    // Fatal, since front() on an empty list is undefined.
    ASSERT_FALSE(grid.topLevel().empty());
    EXPECT_TRUE(grid.isGroup(grid.topLevel().front()));
    EXPECT_EQ(grid.children(grid.topLevel().front()).size(), 2);
    EXPECT_EQ(grid.find(15), setPoint);
    EXPECT_EQ(grid.columnWidth(0), 140);
    EXPECT_EQ(grid.optionIndex(active), 1);
    test::saveScreenshot(&grid, QStringLiteral("property-grid"));

    grid.removeAll();
    EXPECT_TRUE(grid.topLevel().isEmpty());
    EXPECT_EQ(grid.find(15), -1);
}

TEST_F(PropertyGridTest, TypedTextIsReportedAndThePageMayReplaceIt)
{
    QSignalSpy changed(&grid, &CMyPropertyGridCtrl::propertyChanged);
    // The handler sets the value while the change is still being reported. That must not raise the
    // signal again, or the count below would exceed 1.
    QObject::connect(&grid, &CMyPropertyGridCtrl::propertyChanged, &grid, [&](PropertyId id) {
        if (grid.data(id) == 15)
            grid.setValue(id, QStringLiteral("30,0 °C")); // the page's limit
    });
    auto* edit = qobject_cast<QLineEdit*>(openEditor(setPoint));
    ASSERT_NE(edit, nullptr);
    // With everything selected, the typed 33 replaces the old text instead of being added to it.
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("33"));
    QTest::keyClick(edit, Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toInt(), setPoint);
    EXPECT_EQ(grid.value(setPoint), QStringLiteral("30,0 °C"));

    // The program's own setValue is no change of the user's.
    grid.setValue(setPoint, QStringLiteral("20,0 °C"));
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(PropertyGridTest, OptionRowsOfferTheirListOnly)
{
    QSignalSpy changed(&grid, &CMyPropertyGridCtrl::propertyChanged);
    auto* combo = qobject_cast<QComboBox*>(openEditor(active));
    ASSERT_NE(combo, nullptr);
    EXPECT_FALSE(combo->isEditable());
    EXPECT_EQ(combo->count(), 2);
    QApplication::processEvents();
    ASSERT_TRUE(combo->view()->isVisible()) << "the list opens with the edit";
    // Closed, the box steps through its entries without ending the edit.
    press(Qt::Key_F4);
    ASSERT_TRUE(QTest::qWaitFor([combo] { return !combo->view()->isVisible(); }));
    // One step up from Nein at index 1 reaches Ja at index 0. The box shows it at once, but
    // nothing is reported until Return.
    press(Qt::Key_Up);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(combo->currentText(), QStringLiteral("Ja"));
    press(Qt::Key_Return);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(grid.value(active), QStringLiteral("Ja"));
    EXPECT_EQ(grid.optionIndex(active), 0);
}

// The sensor pages rebuild the grid from their settings on every change.
TEST_F(PropertyGridTest, APageMayRebuildTheGridOnAChange)
{
    QString kept;
    QObject::connect(&grid, &CMyPropertyGridCtrl::propertyChanged, &grid, [&](PropertyId id) {
        // The value has to be read before removeAll() takes the row away; the new row gets a new
        // id, which replaces the one in active.
        kept = grid.value(id);
        grid.removeAll();
        const PropertyId night = grid.addGroup(QStringLiteral("Nächtliche Änderung"));
        active = grid.addProperty(QStringLiteral("Aktiv"), kept, 17, night);
        grid.setOptions(active, {QStringLiteral("Ja"), QStringLiteral("Nein")});
    });
    ASSERT_NE(openEditor(active), nullptr);
    QApplication::processEvents();
    press(Qt::Key_Up);
    press(Qt::Key_Return);
    EXPECT_EQ(kept, QStringLiteral("Ja"));
    EXPECT_EQ(grid.value(active), QStringLiteral("Ja"));
    // The edited row was removed while its editor was finishing, and the rebuilt grid must not be
    // left with an open editor.
    EXPECT_EQ(editor(), nullptr);
}

TEST_F(PropertyGridTest, MaskedRowsTakeDigitsIntoTheTemplate)
{
    auto* edit = qobject_cast<QLineEdit*>(openEditor(start));
    ASSERT_NE(edit, nullptr);
    // Each d becomes a 9, a required digit in Qt's input masks, and each colon is escaped to stay
    // literal.
    EXPECT_EQ(edit->inputMask(), QStringLiteral("99\\:99\\:99;_"));
    edit->home(false);
    // The mask refuses the x, and the six digits fill the places around the colons: 07, 15, 59.
    QTest::keyClicks(edit, QStringLiteral("0715x59"));
    QTest::keyClick(edit, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(grid.value(start), QStringLiteral("07:15:59"));
}

TEST_F(PropertyGridTest, ReadOnlyRowsOpenNoEditor)
{
    EXPECT_FALSE(grid.allowsEdit(sensorId));
    EXPECT_EQ(openEditor(sensorId), nullptr);
    // Index 2 is the sensor row, after the two groups.
    const QRect row = grid.visualItemRect(grid.topLevelItem(2));
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, QPoint(200, row.center().y()));
    EXPECT_EQ(editor(), nullptr);
    EXPECT_EQ(grid.value(sensorId), QStringLiteral("4711"));
}
