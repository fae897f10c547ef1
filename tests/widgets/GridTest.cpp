/*
 * Drives a grid with simulated mouse and key events and compares what it stores, shows, paints and
 * reports with the expected result. Two fixtures build a shown grid with filled rows; the tests on
 * column widths and on the empty grid set up their own. An edit takes one path: click and double
 * click a cell, find the editor among the viewport's children, type, end the edit, then read the
 * cell and a QSignalSpy. The event loop is turned before the reading because a commit comes later
 * than the key that caused it.
 */
#include "widgets/CGridListCtrlEx.h"
#include "widgets/GridModel.h"

#include "platform/Prompt.h"
#include "support/DialogDriver.h"

#include <gtest/gtest.h>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

using namespace widgets;

namespace {

// Three rows over four kinds of column: plain text, a number with limits and a unit, a choice and
// a time. Tests address cells by these positions, so a new column belongs at the end.
class GridTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The case that types "7,6" needs a locale with a decimal comma. The default locale
        // belongs to the whole process, so TearDown sets the system's again for the tests that
        // follow.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        grid.resize(600, 260);
        grid.addColumn({QStringLiteral("Sensor"), ColumnWidth::pixels(150)});
        grid.addColumn({QStringLiteral("Dauer"), ColumnWidth::percent(25),
                        NumberEditor{{0, 120, 0}, QStringLiteral("min")}});
        grid.addColumn(
            {QStringLiteral("Zeitschaltuhr"), ColumnWidth::percent(25),
             ChoiceEditor{{{QStringLiteral("---"), 0}, {QStringLiteral("1"), 1}, {QStringLiteral("2"), 2}}}});
        grid.addColumn({QStringLiteral("Start"), ColumnWidth::pixels(90), TimeEditor{}});
        for (int i = 0; i < 3; ++i) {
            // The second argument is the row's own data, not a cell: row 2 carries 20, which
            // rowData reads back.
            const int row = grid.appendRow(QStringLiteral("Futterpause %1").arg(i + 1), i * 10);
            grid.setCellValue(row, 1, 15);
            grid.setCellValue(row, 2, 0);
            // Times are stored as minutes since midnight: 8 * 60 + 30 is 510 and shows as 08:30.
            grid.setCellValue(row, 3, 8 * 60 + 30);
        }
        grid.show();
        // Clicks are aimed with visualRect, which needs a grid that is laid out. A fatal failure
        // in SetUp makes GoogleTest skip the test's body.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }

    // The point is in the viewport's coordinates, so clicks on it go to grid.viewport() and not to
    // the grid, whose header would shift them.
    QPoint centre(int row, int column) { return grid.visualRect(grid.model()->index(row, column)).center(); }

    // Returns null when the cell opens no editor, which callers check before they type.
    QWidget* openEditor(int row, int column)
    {
        // The plain click has to come first: Qt's item views start an edit on a double click only
        // if the same cell was the last one pressed.
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, centre(row, column));
        QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, centre(row, column));
        return editor();
    }

    // Enter ends the edit; the delegate commits on the next turn of the event loop.
    static void pressEnter(QWidget* editor)
    {
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
    }

    // The open in-place editor: a direct child of the viewport.
    QWidget* editor()
    {
        // Direct children only, so that the line edit inside a combo box or time edit is not taken
        // for the editor itself. Hidden children are passed over because a closed editor can
        // remain a child until Qt deletes it.
        for (QWidget* child : grid.viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child->isVisible())
                return child;
        }
        return nullptr;
    }

    CGridListCtrlEx grid;
};

} // namespace

TEST_F(GridTest, ShowsValuesAsTheirColumnsEditorWould)
{
    EXPECT_EQ(grid.cellText(0, 0), QStringLiteral("Futterpause 1"));
    EXPECT_EQ(grid.cellText(0, 1), QStringLiteral("15 min"));
    // The stored 0 is looked up among the choice's pairs, and its label is shown instead of the
    // number.
    EXPECT_EQ(grid.cellText(0, 2), QStringLiteral("---"));
    EXPECT_EQ(grid.cellText(0, 3), QStringLiteral("08:30"));
    EXPECT_EQ(grid.rowData(2).toInt(), 20);
    test::saveScreenshot(&grid, QStringLiteral("grid"));
}

TEST_F(GridTest, NumberEditorClampsAndRefusesTextThatIsNoNumber)
{
    QSignalSpy edited(&grid, &CGridListCtrlEx::cellEdited);
    struct Case
    {
        const char* typed;
        double value;
        int signals;
    } cases[] = {
        {"500", 120.0, 1},  // above the limit: the limit
        {"abc", 120.0, 0},  // no number: the old value stays
        {"-3 min", 0.0, 1}, // a unit after the number is ignored
        {"7,6", 8.0, 1},    // the user's decimal separator, rounded to whole minutes
    };
    // The cases build on each other in one cell: 15 becomes 120, "abc" leaves the 120, then come 0
    // and 8. Moving a case changes what the next one has to expect.
    for (const Case& c : cases) {
        // The spy lives across the cases, so it is emptied before each to count the signals of one
        // edit.
        edited.clear();
        auto* edit = qobject_cast<QLineEdit*>(openEditor(1, 1));
        ASSERT_NE(edit, nullptr) << c.typed;
        // Selecting the old text makes the first key replace it; otherwise the digits would be
        // added to "15 min" or whatever the last case left.
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromUtf8(c.typed));
        pressEnter(edit);
        EXPECT_DOUBLE_EQ(grid.cellValue(1, 1).toDouble(), c.value) << c.typed;
        EXPECT_EQ(edited.count(), c.signals) << c.typed;
    }
    EXPECT_EQ(grid.cellText(1, 1), QStringLiteral("8 min"));

    // A value left as it was keeps the text its page gave it.
    grid.setCell(2, 1, QStringLiteral("15min"), 15);
    edited.clear();
    auto* edit = qobject_cast<QLineEdit*>(openEditor(2, 1));
    ASSERT_NE(edit, nullptr);
    pressEnter(edit);
    // The text without a space differs from the "15 min" the grid would write itself, so an Enter
    // that formatted the unchanged value anew would show here.
    EXPECT_EQ(grid.cellText(2, 1), QStringLiteral("15min"));
    EXPECT_EQ(edited.count(), 0);
}

// A drop-down cell, worked with the keyboard as a user does.
class ChoiceCellTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&window);
        // A second widget that can take the focus, for the case where the user ends an edit by
        // clicking elsewhere.
        other = new QLineEdit(&window);
        grid = new CGridListCtrlEx(&window);
        layout->addWidget(other);
        layout->addWidget(grid);
        grid->addColumn({QStringLiteral("Futterpause"), ColumnWidth::pixels(150)});
        grid->addColumn(
            {QStringLiteral("Zeitschaltuhr"), ColumnWidth::percent(30),
             ChoiceEditor{{{QStringLiteral("---"), 0}, {QStringLiteral("1"), 1}, {QStringLiteral("2"), 2}}}});
        grid->addColumn({QStringLiteral("Start"), ColumnWidth::pixels(90), TimeEditor{}});
        for (int i = 0; i < 2; ++i) {
            // Keeps values in step with the rows: entry i is the choice of row i.
            values.push_back(0);
            grid->appendRow(QStringLiteral("Futterpause %1").arg(i + 1), i);
            grid->setCellValue(i, 1, 0);
            grid->setCellValue(i, 2, 8 * 60);
        }
        window.resize(600, 300);
        window.show();
        // QApplication::focusWidget() is null while no window of the application is active, and
        // press() sends its keys to that widget.
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Opens the cell's editor with a double click; its list opens with it.
    QComboBox* openChoice(int row)
    {
        const QPoint at = grid->visualRect(grid->model()->index(row, 1)).center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
        // Gives the drop-down list a turn of the event loop to open before the caller looks at it.
        QApplication::processEvents();
        // The cast of a null pointer is null too, so one check by the caller covers both no editor
        // and an editor of another kind.
        return qobject_cast<QComboBox*>(editor());
    }

    // A key as the user presses it: to the widget with the focus, which is
    // the open list's while it is open.
    void press(Qt::Key key)
    {
        QWidget* focus = QApplication::focusWidget();
        // A fatal assertion leaves just this function, and the calling test goes on. This form of
        // assertion also needs a function that returns void.
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, key);
        QApplication::processEvents();
    }

    // The open in-place editor: a visible direct child of the viewport.
    QWidget* editor() const
    {
        // The drop-down list belongs to the box and not to the viewport, so this finds the box
        // whether its list is open or closed.
        for (QWidget* child : grid->viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child->isVisible())
                return child;
        }
        return nullptr;
    }

    // Fills the grid anew from the values, as pages do after an edit.
    void refill()
    {
        // Removing the rows also takes away the cell under an open editor. The tests use this to
        // refill in the middle of an edit.
        grid->removeAllRows();
        for (int i = 0; i < static_cast<int>(values.size()); ++i) {
            grid->appendRow(QStringLiteral("Futterpause %1").arg(i + 1), i);
            grid->setCellValue(i, 1, values[static_cast<std::size_t>(i)]);
            // Start times are not kept in values, so a refill puts 08:00 back in each row whatever
            // was there.
            grid->setCellValue(i, 2, 8 * 60);
        }
    }

    // Owns the line edit and the grid as child widgets; the two pointers below are not to be
    // deleted by hand.
    QWidget window;
    QLineEdit* other = nullptr;
    CGridListCtrlEx* grid = nullptr;
    // Stands for the page's own data: the choice of each row, from which refill() writes the grid.
    std::vector<int> values;
};

TEST_F(ChoiceCellTest, StepsWithTheArrowsAndEndsOnlyWithEnterTabEscapeOrLeaving)
{
    // One user action per step. Down, Enter, Tab and Escape reach the open list or, after
    // CloseList, the box itself, so the same keys are tried in both states.
    enum class Do
    {
        Down,
        Enter,
        Tab,
        Escape,
        CloseList,
        Leave
    };
    // Each case starts from the entry "---" with value 0, so one Down leads to 1 and two lead to
    // 2. In the case with a shown entry the box already reads "2" while the cell still holds 0,
    // because nothing has ended the edit.
    struct Case
    {
        const char* name;
        std::vector<Do> steps;
        int value;         // the cell's value afterwards
        bool edited;       // the grid reported an edit
        const char* shown; // the box's entry while it is still open, or null when the edit ended
    } cases[] = {
        {"list: two steps, then Enter", {Do::Down, Do::Down, Do::Enter}, 2, true, nullptr},
        {"list: Escape", {Do::Down, Do::Escape}, 0, false, nullptr},
        {"list: Tab takes the entry and moves on", {Do::Down, Do::Tab}, 1, true, nullptr},
        {"box: steps keep the edit open", {Do::CloseList, Do::Down, Do::Down}, 0, false, "2"},
        {"box: two steps, then Enter", {Do::CloseList, Do::Down, Do::Down, Do::Enter}, 2, true, nullptr},
        {"box: Escape", {Do::CloseList, Do::Down, Do::Escape}, 0, false, nullptr},
        {"box: Tab", {Do::CloseList, Do::Down, Do::Tab}, 1, true, nullptr},
        {"box: leaving it", {Do::CloseList, Do::Down, Do::Down, Do::Leave}, 2, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes the last case's choice. The spy is made after it, so that it counts just the edit
        // that follows.
        grid->setCellValue(0, 1, 0);
        QSignalSpy edited(grid, &CGridListCtrlEx::cellEdited);
        QComboBox* box = openChoice(0);
        ASSERT_NE(box, nullptr);
        // The steps of the "list" cases suppose an open list; with a closed one they would quietly
        // repeat the "box" cases.
        ASSERT_TRUE(box->view()->isVisible()) << "the list opens with the edit";
        for (Do step : c.steps) {
            switch (step) {
            case Do::Down:
                press(Qt::Key_Down);
                break;
            case Do::Enter:
                press(Qt::Key_Return);
                break;
            case Do::Tab:
                press(Qt::Key_Tab);
                break;
            case Do::Escape:
                press(Qt::Key_Escape);
                break;
            case Do::CloseList:
                // F4 closes an open list without taking its entry, and the box stays in the cell
                // as the editor.
                press(Qt::Key_F4);
                // The list may flash the entry before it goes.
                ASSERT_TRUE(QTest::qWaitFor([box] { return !box->view()->isVisible(); }));
                break;
            case Do::Leave:
                // The click moves the focus out of the box, which stores the entry just as Enter
                // does.
                QTest::mouseClick(other, Qt::LeftButton);
                QApplication::processEvents();
                break;
            }
        }
        EXPECT_EQ(grid->cellValue(0, 1).toInt(), c.value);
        // The exact count matters: a key that stored the entry and a loss of focus that stored it
        // again would give two.
        EXPECT_EQ(edited.count(), c.edited ? 1 : 0);
        // The check above does not stop the test when it fails, so an empty spy has to be ruled
        // out before at(0). The signal carries the row first and then the column.
        if (c.edited && !edited.isEmpty()) {
            EXPECT_EQ(edited.at(0).at(0).toInt(), 0);
            EXPECT_EQ(edited.at(0).at(1).toInt(), 1);
        }
        if (c.shown != nullptr) {
            // Compares the widget itself, so an editor that closed and opened again would fail
            // too. It also assures that box can still be read on the next line.
            ASSERT_EQ(editor(), box) << "a step does not end the edit";
            EXPECT_EQ(box->currentText(), QLatin1String(c.shown));
            // Ends the edit this case left open, so that the next case starts without an editor.
            press(Qt::Key_Escape);
        } else if (std::find(c.steps.begin(), c.steps.end(), Do::Tab) != c.steps.end()) {
            // Tab moved on to the start time of the same row.
            ASSERT_NE(qobject_cast<QTimeEdit*>(editor()), nullptr);
            EXPECT_EQ(grid->currentIndex().column(), 2);
            press(Qt::Key_Escape);
        } else {
            EXPECT_EQ(editor(), nullptr);
        }
        // Holds for all three branches: ended by the steps, or by the Escape sent just above.
        EXPECT_EQ(editor(), nullptr);
    }
}

TEST_F(ChoiceCellTest, APageThatFillsItsGridAnewLosesNoEdit)
{
    // The handler runs inside the emit, so the edited row is removed and added again before the
    // grid goes on with its own work after the signal.
    QObject::connect(grid, &CGridListCtrlEx::cellEdited, grid, [this](int row, int column) {
        if (column == 1)
            values[static_cast<std::size_t>(row)] = grid->cellValue(row, column).toInt();
        // Has to follow the reading of the cell: refill() removes the rows and writes them from
        // values, so the other order would bring the old choice back.
        refill();
    });
    QSignalSpy edited(grid, &CGridListCtrlEx::cellEdited);

    ASSERT_NE(openChoice(0), nullptr);
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    EXPECT_EQ(values[0], 2);
    // The text comes from the refilled row, which shows that the new value was in the cell when
    // the signal was sent.
    EXPECT_EQ(grid->cellText(0, 1), QStringLiteral("2"));
    EXPECT_EQ(edited.count(), 1);
    EXPECT_EQ(editor(), nullptr);

    // Tab stores the entry; the grid is filled anew and the next cell is edited.
    ASSERT_NE(openChoice(1), nullptr);
    press(Qt::Key_Down);
    press(Qt::Key_Tab);
    EXPECT_EQ(values[1], 1);
    EXPECT_EQ(grid->cellText(1, 1), QStringLiteral("1"));
    ASSERT_NE(qobject_cast<QTimeEdit*>(editor()), nullptr);
    // The row that was current when Tab was pressed is gone by now. The grid has to find the next
    // cell by its place, row 1 and column 2, not by the removed row.
    EXPECT_EQ(grid->currentIndex().row(), 1);
    EXPECT_EQ(grid->currentIndex().column(), 2);
    press(Qt::Key_Escape);

    // A refresh that fills the grid while its list is open takes the list
    // away: what the user then presses picks nothing in it.
    edited.clear();
    QComboBox* box = openChoice(0);
    ASSERT_NE(box, nullptr);
    // Removes the row under the open list, without any key or click from the user.
    refill();
    QApplication::processEvents();
    EXPECT_FALSE(box->view()->isVisible());
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    EXPECT_EQ(edited.count(), 0);
    // Still the 2 of the first edit: the Down and Enter after the refill changed nothing.
    EXPECT_EQ(values[0], 2);
}

TEST_F(GridTest, TimeEditorStoresTheMinuteOfDay)
{
    auto* edit = qobject_cast<QTimeEdit*>(openEditor(2, 3));
    ASSERT_NE(edit, nullptr);
    // Up steps the section that is current. With the hour it turns 510 into 570; with the minute
    // it would give 511.
    edit->setCurrentSection(QDateTimeEdit::HourSection);
    QTest::keyClick(edit, Qt::Key_Up); // 09:30
    pressEnter(edit);
    EXPECT_EQ(grid.cellValue(2, 3).toInt(), 9 * 60 + 30);
    EXPECT_EQ(grid.cellText(2, 3), QStringLiteral("09:30"));
}

// A text cell holds its length; a whole-number cell takes whatever is typed
// (the page holds the number within its limits) and refuses text that is no
// whole number with the usual message, keeping what it had.
TEST_F(GridTest, TextCellsHoldTheirLengthAndWholeNumberCellsTakeAnyNumber)
{
    // TextEditor{3} cuts "abcdef" to "abc". With the second member true the 3 does not cut:
    // "12345" is stored whole. "1a2345" can be typed but is refused when the edit ends, so the
    // cell keeps "Futterpause 1".
    struct Case
    {
        TextEditor editor;
        const char* typed;
        const char* stored;
        bool refused;
    } cases[] = {
        {TextEditor{3}, "abcdef", "abc", false},
        {TextEditor{3, true}, "12345", "12345", false},
        {TextEditor{3, true}, "-1", "-1", false},
        {TextEditor{3, true}, "1a2345", "Futterpause 1", true},
        {TextEditor{3, true}, "1,5", "Futterpause 1", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // A new prompt per case starts with no messages. The scope is declared after the prompt
        // and so ends before it, while the prompt still exists.
        platform::ScriptedPrompt prompt;
        platform::ScopedPrompt scope{prompt};
        // Gives each case the same old text, which a refused entry has to leave in the cell.
        grid.setCell(0, 0, QStringLiteral("Futterpause 1"));
        grid.setColumnEditor(0, c.editor);
        QSignalSpy edited(&grid, &CGridListCtrlEx::cellEdited);
        auto* edit = qobject_cast<QLineEdit*>(openEditor(0, 0));
        ASSERT_NE(edit, nullptr);
        edit->clear();
        QTest::keyClicks(edit, QString::fromLatin1(c.typed));
        pressEnter(edit);
        QApplication::processEvents(); // the refusal is told once the edit has closed
        EXPECT_EQ(grid.cellText(0, 0), QString::fromLatin1(c.stored));
        EXPECT_EQ(edited.count(), c.refused ? 0 : 1);
        // Fatal, because front() on the next lines must not be called on an empty list.
        ASSERT_EQ(prompt.messages().size(), c.refused ? 1U : 0U);
        if (c.refused) {
            EXPECT_EQ(prompt.messages().front().text, "Bitte geben Sie eine ganze Zahl ein.");
        }
    }

    // A cell that the page locked opens no editor.
    grid.setCellEditable(1, 0, false);
    // Column 0 still has the editor of the last case, so it is the lock on row 1 that keeps the
    // edit from opening.
    EXPECT_EQ(openEditor(1, 0), nullptr);
}

TEST_F(GridTest, EvenRowsAreStripedAndCellColoursWin)
{
    // The first colour is the text's and the second the background's; the second is what the
    // pixels below are compared with.
    grid.setCellColours(1, 2, QColor(Qt::white), QColor(211, 5, 71));
    // A selected row is painted in the highlight colour, which would hide both stripes and cell
    // colours.
    grid.clearSelectedRow();
    const QImage image = grid.viewport()->grab().toImage();
    auto pixelAt = [&](int row, int column) {
        const QRect r = grid.visualRect(grid.model()->index(row, column));
        // Samples near the right edge to meet the background and not a letter. The cell's
        // coordinates serve as image coordinates, which holds at a device pixel ratio of 1.
        return image.pixelColor(r.right() - 3, r.center().y());
    };
    EXPECT_EQ(pixelAt(0, 1), QColor(255, 255, 230));
    EXPECT_EQ(pixelAt(2, 1), QColor(255, 255, 230));
    EXPECT_NE(pixelAt(1, 1), QColor(255, 255, 230));
    EXPECT_EQ(pixelAt(1, 2), QColor(211, 5, 71));

    // Removing a row moves the stripes with the rows.
    grid.removeRow(0);
    // The old row 1 is now row 0. It gains the stripe, which goes by the row's place, while the
    // colour set for its cell has moved up with it.
    EXPECT_EQ(grid.model()->index(0, 1).data(Qt::BackgroundRole).value<QColor>(), QColor(255, 255, 230));
    EXPECT_EQ(grid.model()->index(0, 2).data(Qt::BackgroundRole).value<QColor>(), QColor(211, 5, 71));
}

TEST_F(GridTest, CheckBoxesReportTheUsersClicksOnly)
{
    grid.setCheckBoxes(true);
    QSignalSpy toggled(&grid, &CGridListCtrlEx::checkToggled);
    grid.setChecked(1, true); // the page's own filling
    EXPECT_EQ(toggled.count(), 0);

    QStyleOptionViewItem option;
    option.initFrom(grid.viewport());
    option.rect = grid.visualRect(grid.model()->index(0, 0));
    // The style sets room aside for a check box only if the option has this feature. The box's
    // place comes from the style because its margins and size differ between styles.
    option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    const QRect box = grid.style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, &grid);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, box.center());
    ASSERT_EQ(toggled.count(), 1);
    // The signal carries the row and then the new state.
    EXPECT_EQ(toggled.at(0).at(0).toInt(), 0);
    EXPECT_TRUE(toggled.at(0).at(1).toBool());
    EXPECT_TRUE(grid.isChecked(0));
    // Row 1 keeps the check set by code, and row 2 was never touched: the click changed one row.
    EXPECT_TRUE(grid.isChecked(1));
    EXPECT_FALSE(grid.isChecked(2));
    test::saveScreenshot(&grid, QStringLiteral("grid-checkboxes"));
}

TEST_F(GridTest, StateImagesReplaceTheBoxesAndClicksAreReported)
{
    QPixmap red(16, 16);
    red.fill(Qt::red);
    QPixmap green(16, 16);
    green.fill(Qt::green);
    grid.setCheckBoxes(true);
    grid.setStateImages({green, red});
    // Index 1 picks the second picture of the list, the red one; green in the cell would mean an
    // index off by one.
    grid.setStateImage(0, 1);
    QSignalSpy toggled(&grid, &CGridListCtrlEx::checkToggled);
    QSignalSpy clicked(&grid, &CGridListCtrlEx::cellClicked);
    // Eight pixels in from the corner is where a check box would be, so a box that was still
    // active would toggle.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {},
                      grid.visualRect(grid.model()->index(0, 0)).topLeft() + QPoint(8, 8));
    EXPECT_EQ(toggled.count(), 0);
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(grid.stateImage(0), 1);
    grid.clearSelectedRow();
    test::saveScreenshot(&grid, QStringLiteral("grid-state-images"));
    const QImage image = grid.viewport()->grab().toImage();
    const QRect r = grid.visualRect(grid.model()->index(0, 0));
    // Searches the first 30 pixels of the row's middle line, because the gap before the picture
    // depends on the style.
    bool sawRed = false;
    for (int x = r.left(); x < r.left() + 30; ++x)
        sawRed = sawRed || image.pixelColor(x, r.center().y()) == QColor(Qt::red);
    EXPECT_TRUE(sawRed);
}

TEST_F(GridTest, SelectionIsOfWholeRowsAndReportedForTheUser)
{
    QSignalSpy selected(&grid, &CGridListCtrlEx::rowSelected);
    grid.selectRow(2);
    EXPECT_EQ(grid.selectedRow(), 2);
    EXPECT_EQ(selected.count(), 0);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, centre(1, 3));
    EXPECT_EQ(grid.selectedRow(), 1);
    // At least one: the number of signals per click is left open, and the last one has to name the
    // clicked row.
    ASSERT_GE(selected.count(), 1);
    EXPECT_EQ(selected.last().at(0).toInt(), 1);
    // One index per column, so a click in the last cell selected the whole row and nothing
    // besides.
    EXPECT_EQ(grid.selectionModel()->selectedIndexes().size(), grid.columnCount());
}

TEST_F(GridTest, PercentWidthsFollowTheGridsWidth)
{
    const int before = grid.columnWidth(1);
    // The share is taken of the viewport and rounded down: a viewport 598 wide gives 149.
    EXPECT_EQ(before, grid.viewport()->width() * 25 / 100);
    grid.resize(900, 260);
    QApplication::processEvents();
    EXPECT_EQ(grid.columnWidth(1), grid.viewport()->width() * 25 / 100);
    EXPECT_GT(grid.columnWidth(1), before);
    EXPECT_EQ(grid.columnWidth(0), 150);
}

// A column whose heading is wider than its share takes the room from the
// columns that have more than their headings need; then headings take a
// second and a third line, and the list scrolls sideways only when the
// headings on three lines are wider than it.
TEST(GridWidths, GrownHeadingsTakeTheOtherColumnsSpareRoom)
{
    CGridListCtrlEx grid;
    grid.resize(420, 160);
    grid.addColumn({QStringLiteral("Nr."), ColumnWidth::percent(40)});
    grid.addColumn({QStringLiteral("Anschluss an den Sensor"), ColumnWidth::percent(10)});
    grid.addColumn({QStringLiteral("Text"), ColumnWidth::percent(50)});
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    const int available = grid.viewport()->width();
    int total = 0;
    for (int c = 0; c < grid.columnCount(); ++c) {
        EXPECT_GE(grid.columnWidth(c), grid.horizontalHeader()->sectionSizeHint(c)) << c;
        total += grid.columnWidth(c);
    }
    // Makes sure the case arises at all: the heading must need more than its tenth, whatever font
    // is in use.
    ASSERT_GT(grid.horizontalHeader()->sectionSizeHint(1), available / 10);
    EXPECT_EQ(total, available);
    EXPECT_GT(grid.columnWidth(2), grid.columnWidth(0)) << "the larger share keeps more";

    const QHeaderView& header = *grid.horizontalHeader();
    const int oneLineHigh = header.height();
    grid.resize(90, 160);
    QApplication::processEvents();
    const QFontMetrics metrics = header.fontMetrics();
    const QString heading = QStringLiteral("Anschluss an den Sensor");
    // What the header adds around a heading: its size hint less the width of the text. Working it
    // out here keeps the test free of any one font or style.
    const int padding = header.sectionSizeHint(1) - metrics.horizontalAdvance(heading);
    // "Anschluss", "an den", "Sensor": no line is narrower than its longest word.
    EXPECT_EQ(grid.columnWidth(1), padding + metrics.horizontalAdvance(QStringLiteral("Anschluss")))
        << "the heading takes three lines";
    // Three lines are two more than one, hence at least two more line spacings.
    EXPECT_GE(header.height(), oneLineHigh + 2 * metrics.lineSpacing());
    for (int c : {0, 2})
        EXPECT_EQ(grid.columnWidth(c), header.sectionSizeHint(c)) << "one word stays on its line";
    EXPECT_GT(grid.horizontalScrollBar()->maximum(), 0) << "three lines are not enough";

    // A cell wider than its heading keeps what it shows.
    grid.resize(420, 160);
    const int row = grid.appendRow(QStringLiteral("1"));
    const QString wide = QStringLiteral("Sinuswellen mit kurzer Pause");
    grid.setCell(row, 2, wide);
    QApplication::processEvents();
    EXPECT_GT(grid.columnWidth(2), grid.fontMetrics().horizontalAdvance(wide));
    // The grid has its first size again, so the width measured before it was narrowed is valid
    // here.
    EXPECT_EQ(grid.columnWidth(0) + grid.columnWidth(1) + grid.columnWidth(2), available);
    EXPECT_EQ(header.height(), oneLineHigh) << "with room, every heading is on one line";
}

// Widths in pixels give up what their headings and cells do not use before a
// heading takes a second line.
TEST(GridWidths, PixelWidthsGiveWayBeforeHeadingsWrap)
{
    CGridListCtrlEx grid;
    grid.resize(300, 160);
    grid.addColumn({QStringLiteral("Nr."), ColumnWidth::pixels(200)});
    grid.addColumn({QStringLiteral("Beschreibung in Vantorix"), ColumnWidth::pixels(40)});
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    QApplication::processEvents();
    const QHeaderView& header = *grid.horizontalHeader();
    // Without this shortage nobody would have to give way. If the heading needs 160 and the
    // viewport has 298, the first column must go from 200 down to 138.
    ASSERT_GT(200 + header.sectionSizeHint(1), grid.viewport()->width());
    EXPECT_EQ(grid.columnWidth(1), header.sectionSizeHint(1));
    EXPECT_EQ(grid.columnWidth(0) + grid.columnWidth(1), grid.viewport()->width());
    // A scroll bar whose maximum is 0 has nowhere to scroll: the columns fit.
    EXPECT_EQ(grid.horizontalScrollBar()->maximum(), 0);
}

// A cell wider than its column's share takes the room that another share
// does not use.
TEST(GridWidths, WideCellsTakeTheRoomOthersDoNotUse)
{
    CGridListCtrlEx grid;
    grid.resize(420, 160);
    grid.addColumn({QStringLiteral("Modus"), ColumnWidth::percent(20)});
    grid.addColumn({QStringLiteral("Wert"), ColumnWidth::percent(80)});
    const QString wide = QStringLiteral("Wasserwechsel automatisch");
    grid.setCell(grid.appendRow(QStringLiteral("1")), 0, wide);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    QApplication::processEvents();
    const int available = grid.viewport()->width();
    // The text must be wider than the 20 percent share, or the column would not need the other's
    // room.
    ASSERT_LT(available / 5, grid.fontMetrics().horizontalAdvance(wide));
    EXPECT_GT(grid.columnWidth(0), grid.fontMetrics().horizontalAdvance(wide));
    EXPECT_EQ(grid.columnWidth(0) + grid.columnWidth(1), available);

    // A width the user dragged stays while the cells change.
    grid.horizontalHeader()->resizeSection(0, 60);
    // The doubled text asks for still more room, so a fresh layout of this column would show as a
    // width above 60.
    grid.setCell(0, 0, wide + wide);
    QApplication::processEvents();
    EXPECT_EQ(grid.columnWidth(0), 60);
}

TEST(GridEmpty, ShowsItsTextOnlyWithoutRows)
{
    CGridListCtrlEx grid;
    grid.resize(420, 160);
    grid.addColumn({QStringLiteral("Erinnerung"), ColumnWidth::percent(50)});
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    EXPECT_EQ(grid.emptyText(), QStringLiteral("In dieser Ansicht sind keine Einträge zu sehen."));
    // Counts pixels by HSL lightness, 0 to 255: letters fall below 160, a light background does
    // not.
    auto darkPixels = [&] {
        const QImage image = grid.viewport()->grab().toImage();
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += image.pixelColor(x, y).lightness() < 160 ? 1 : 0;
        return count;
    };
    test::saveScreenshot(&grid, QStringLiteral("grid-empty"));
    EXPECT_GT(darkPixels(), 50);
    // A single space makes a row that draws no letters, so cell text adds no dark pixels to the
    // count.
    grid.appendRow(QStringLiteral(" "));
    grid.setStripes(false);
    EXPECT_EQ(darkPixels(), 0);
}
