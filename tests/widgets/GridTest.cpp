#include "widgets/CGridListCtrlEx.h"
#include "widgets/GridModel.h"

#include "support/DialogDriver.h"

#include <gtest/gtest.h>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QTimeEdit>

using namespace widgets;

namespace {

class GridTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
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
            const int row = grid.appendRow(QStringLiteral("Futterpause %1").arg(i + 1), i * 10);
            grid.setCellValue(row, 1, 15);
            grid.setCellValue(row, 2, 0);
            grid.setCellValue(row, 3, 8 * 60 + 30);
        }
        grid.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }

    QPoint centre(int row, int column) { return grid.visualRect(grid.model()->index(row, column)).center(); }

    QWidget* openEditor(int row, int column)
    {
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
    for (const Case& c : cases) {
        edited.clear();
        auto* edit = qobject_cast<QLineEdit*>(openEditor(1, 1));
        ASSERT_NE(edit, nullptr) << c.typed;
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromUtf8(c.typed));
        pressEnter(edit);
        EXPECT_DOUBLE_EQ(grid.cellValue(1, 1).toDouble(), c.value) << c.typed;
        EXPECT_EQ(edited.count(), c.signals) << c.typed;
    }
    EXPECT_EQ(grid.cellText(1, 1), QStringLiteral("8 min"));
}

TEST_F(GridTest, ChoiceEditorStoresTheItemsData)
{
    QSignalSpy edited(&grid, &CGridListCtrlEx::cellEdited);
    auto* combo = qobject_cast<QComboBox*>(openEditor(0, 2));
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->currentText(), QStringLiteral("---"));
    QApplication::processEvents(); // the list opens
    ASSERT_TRUE(combo->view()->isVisible());
    QTest::keyClick(combo->view(), Qt::Key_Down);
    QTest::keyClick(combo->view(), Qt::Key_Down);
    pressEnter(combo->view());
    ASSERT_EQ(edited.count(), 1);
    EXPECT_EQ(edited.at(0).at(0).toInt(), 0);
    EXPECT_EQ(edited.at(0).at(1).toInt(), 2);
    EXPECT_EQ(grid.cellValue(0, 2).toInt(), 2);
    EXPECT_EQ(grid.cellText(0, 2), QStringLiteral("2"));
}

TEST_F(GridTest, TimeEditorStoresTheMinuteOfDay)
{
    auto* edit = qobject_cast<QTimeEdit*>(openEditor(2, 3));
    ASSERT_NE(edit, nullptr);
    edit->setCurrentSection(QDateTimeEdit::HourSection);
    QTest::keyClick(edit, Qt::Key_Up); // 09:30
    pressEnter(edit);
    EXPECT_EQ(grid.cellValue(2, 3).toInt(), 9 * 60 + 30);
    EXPECT_EQ(grid.cellText(2, 3), QStringLiteral("09:30"));
}

TEST_F(GridTest, TextEditorHoldsItsLengthAndDigits)
{
    grid.setColumnEditor(0, TextEditor{3, true});
    QSignalSpy edited(&grid, &CGridListCtrlEx::cellEdited);
    auto* edit = qobject_cast<QLineEdit*>(openEditor(0, 0));
    ASSERT_NE(edit, nullptr);
    edit->clear();
    QTest::keyClicks(edit, QStringLiteral("1a2345"));
    pressEnter(edit);
    EXPECT_EQ(grid.cellText(0, 0), QStringLiteral("123"));
    EXPECT_EQ(edited.count(), 1);

    // A cell that the page locked opens no editor.
    grid.setCellEditable(1, 0, false);
    EXPECT_EQ(openEditor(1, 0), nullptr);
}

TEST_F(GridTest, EvenRowsAreStripedAndCellColoursWin)
{
    grid.setCellColours(1, 2, QColor(Qt::white), QColor(211, 5, 71));
    grid.clearSelectedRow();
    const QImage image = grid.viewport()->grab().toImage();
    auto pixelAt = [&](int row, int column) {
        const QRect r = grid.visualRect(grid.model()->index(row, column));
        return image.pixelColor(r.right() - 3, r.center().y());
    };
    EXPECT_EQ(pixelAt(0, 1), QColor(255, 255, 230));
    EXPECT_EQ(pixelAt(2, 1), QColor(255, 255, 230));
    EXPECT_NE(pixelAt(1, 1), QColor(255, 255, 230));
    EXPECT_EQ(pixelAt(1, 2), QColor(211, 5, 71));

    // Removing a row moves the stripes with the rows.
    grid.removeRow(0);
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
    option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    const QRect box = grid.style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, &grid);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, box.center());
    ASSERT_EQ(toggled.count(), 1);
    EXPECT_EQ(toggled.at(0).at(0).toInt(), 0);
    EXPECT_TRUE(toggled.at(0).at(1).toBool());
    EXPECT_TRUE(grid.isChecked(0));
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
    grid.setStateImage(0, 1);
    QSignalSpy toggled(&grid, &CGridListCtrlEx::checkToggled);
    QSignalSpy clicked(&grid, &CGridListCtrlEx::cellClicked);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {},
                      grid.visualRect(grid.model()->index(0, 0)).topLeft() + QPoint(8, 8));
    EXPECT_EQ(toggled.count(), 0);
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(grid.stateImage(0), 1);
    grid.clearSelectedRow();
    test::saveScreenshot(&grid, QStringLiteral("grid-state-images"));
    const QImage image = grid.viewport()->grab().toImage();
    const QRect r = grid.visualRect(grid.model()->index(0, 0));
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
    ASSERT_GE(selected.count(), 1);
    EXPECT_EQ(selected.last().at(0).toInt(), 1);
    EXPECT_EQ(grid.selectionModel()->selectedIndexes().size(), grid.columnCount());
}

TEST_F(GridTest, PercentWidthsFollowTheGridsWidth)
{
    const int before = grid.columnWidth(1);
    EXPECT_EQ(before, grid.viewport()->width() * 25 / 100);
    grid.resize(900, 260);
    QApplication::processEvents();
    EXPECT_EQ(grid.columnWidth(1), grid.viewport()->width() * 25 / 100);
    EXPECT_GT(grid.columnWidth(1), before);
    EXPECT_EQ(grid.columnWidth(0), 150);
}

// A column whose heading is wider than its share takes the room from the
// columns that have more than their headings need; the list scrolls sideways
// only when the headings alone are wider than it.
TEST(GridWidths, GrownHeadingsTakeTheOtherColumnsSpareRoom)
{
    CGridListCtrlEx grid;
    grid.resize(420, 160);
    grid.addColumn({QStringLiteral("Nr."), ColumnWidth::percent(40)});
    grid.addColumn({QStringLiteral("Anschluss an Niveau-Sensor"), ColumnWidth::percent(10)});
    grid.addColumn({QStringLiteral("Text"), ColumnWidth::percent(50)});
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    const int available = grid.viewport()->width();
    int total = 0;
    for (int c = 0; c < grid.columnCount(); ++c) {
        EXPECT_GE(grid.columnWidth(c), grid.horizontalHeader()->sectionSizeHint(c)) << c;
        total += grid.columnWidth(c);
    }
    ASSERT_GT(grid.horizontalHeader()->sectionSizeHint(1), available / 10);
    EXPECT_EQ(total, available);
    EXPECT_GT(grid.columnWidth(2), grid.columnWidth(0)) << "the larger share keeps more";

    grid.resize(120, 160);
    QApplication::processEvents();
    for (int c = 0; c < grid.columnCount(); ++c)
        EXPECT_EQ(grid.columnWidth(c), grid.horizontalHeader()->sectionSizeHint(c)) << c;

    // A cell wider than its heading keeps what it shows.
    grid.resize(420, 160);
    const int row = grid.appendRow(QStringLiteral("1"));
    const QString wide = QStringLiteral("Sinuswellen mit kurzer Pause");
    grid.setCell(row, 2, wide);
    QApplication::processEvents();
    EXPECT_GT(grid.columnWidth(2), grid.fontMetrics().horizontalAdvance(wide));
    EXPECT_EQ(grid.columnWidth(0) + grid.columnWidth(1) + grid.columnWidth(2), available);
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
    ASSERT_LT(available / 5, grid.fontMetrics().horizontalAdvance(wide));
    EXPECT_GT(grid.columnWidth(0), grid.fontMetrics().horizontalAdvance(wide));
    EXPECT_EQ(grid.columnWidth(0) + grid.columnWidth(1), available);

    // A width the user dragged stays while the cells change.
    grid.horizontalHeader()->resizeSection(0, 60);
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
    grid.appendRow(QStringLiteral(" "));
    grid.setStripes(false);
    EXPECT_EQ(darkPixels(), 0);
}
