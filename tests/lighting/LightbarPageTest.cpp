/*
 * Works the light bar page with real clicks and keys against a simulated controller and compares
 * the shown grids and the written lines with what was done. The test::OnePage base supplies the
 * page, its controls and save(), while LightbarPage adds the steps for editing grid cells.
 * Choosing a usage decides which rows and columns an interface's grid has. Edits change the data
 * behind interfaceAt() first and reach the device on save, where the page compares them with the
 * values it last read or wrote. Several tests therefore check isModified() on both sides of a
 * save.
 */
#include "lighting/OnePage.h"

#include "lighting/lightbars/KelvraLightbarFormView.h"
#include "shell/QorDeviceDoc.h"
#include "support/DialogDriver.h"
#include "widgets/CGridListCtrlEx.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

namespace {

struct LightbarPage : test::OnePage<CKelvraLightbarFormView>
{
    // The first click lands on the cell before the double click opens its editor. The editor is
    // recognised as a visible direct child of the viewport; hidden children are passed over. Null
    // means that the cell opened none, which the callers check through their cast.
    QWidget* openEditor(widgets::CGridListCtrlEx* grid, int row, int column)
    {
        const QPoint at = grid->visualRect(grid->model()->index(row, column)).center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        for (QWidget* child : grid->viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child->isVisible())
                return child;
        }
        return nullptr;
    }

    // Column 1 holds the channel. An entry missing from the list makes findText return -1, which
    // clears the choice. Return confirms the editor, and the events processed afterwards let it
    // finish before the next cell is opened. A failed ASSERT leaves this helper but not the
    // calling test.
    void pick(widgets::CGridListCtrlEx* grid, int row, const QString& entry)
    {
        auto* box = qobject_cast<QComboBox*>(openEditor(grid, row, 1));
        ASSERT_NE(box, nullptr);
        box->setCurrentIndex(box->findText(entry));
        QTest::keyClick(box, Qt::Key_Return);
        QApplication::processEvents();
    }

    // Column 2 holds the factor, edited as free text, so values outside the range can be typed and
    // the page's own correction is what gets tested.
    void typeFactor(widgets::CGridListCtrlEx* grid, int row, const QString& text)
    {
        auto* edit = qobject_cast<QLineEdit*>(openEditor(grid, row, 2));
        ASSERT_NE(edit, nullptr);
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
        QApplication::processEvents();
    }
};

void clickRadio(QRadioButton* radio)
{
    // A radio button can be wider than its circle and text, and a click in the empty part does
    // nothing. Six pixels from the left edge hits the circle.
    QTest::mouseClick(radio, Qt::LeftButton, Qt::NoModifier, QPoint(6, radio->height() / 2));
}

} // namespace

TEST(LightbarPage, AssignmentsAndFactorsAreWrittenWithTheirExtensions)
{
    LightbarPage s;
    ASSERT_TRUE(s.open("vantorix4", model::Family::Vantorix4, 277));
    widgets::CGridListCtrlEx* grid = s.page->grid(0);
    ASSERT_EQ(grid->rowCount(), 10) << "light bars 1 and 2: LED colour types 0 to 9";
    ASSERT_EQ(grid->columnCount(), 3);
    EXPECT_EQ(grid->cellText(0, 0), "RGB rot");
    EXPECT_EQ(grid->cellText(1, 1), "Beleuchtung 2");
    EXPECT_EQ(grid->cellText(0, 2), "100%");

    s.pick(grid, 1, "Variable Beleuchtung 2");
    // at() returns a char, which may be signed, so 0x81 would compare as -127 without the cast.
    // Beleuchtung 1 is stored as 0, as checked at the end, and the variable second channel as 0x80
    // + 1.
    EXPECT_EQ(static_cast<std::uint8_t>(s.page->interfaceAt(0).assignment.at(1)), 0x81);
    s.pick(grid, 2, "Beleuchtung 1");
    s.typeFactor(grid, 0, "130");
    s.typeFactor(grid, 3, "-5");
    // 130 is brought down to 120 and -5 up to 0; put straight into a byte, -5 would turn into 251.
    EXPECT_EQ(static_cast<std::uint8_t>(s.page->interfaceAt(0).factors.at(0)), 120);
    EXPECT_EQ(static_cast<std::uint8_t>(s.page->interfaceAt(0).factors.at(3)), 0) << "no wrap in the byte";
    ASSERT_TRUE(s.page->isModified());

    // Copied before the save, so the written bytes are compared with what the edits left in the
    // page.
    QByteArray assignment = s.page->interfaceAt(0).assignment;
    QByteArray factors = s.page->interfaceAt(0).factors;
    ASSERT_EQ(assignment.size(), 20);
    ASSERT_EQ(factors.size(), 20);
    const QStringList writes = s.save();
    // Each array of 20 bytes goes out in two blocks: the first 16 bytes, then the remaining 4 at a
    // separate address. Assignments come before factors, and the list comparison holds this order.
    EXPECT_EQ(writes, (QStringList{"B 2900 " + QString::fromLatin1(assignment.left(16).toHex()),
                                   "B 1984 " + QString::fromLatin1(assignment.mid(16).toHex()),
                                   "B 2908 " + QString::fromLatin1(factors.left(16).toHex()),
                                   "B 1988 " + QString::fromLatin1(factors.mid(16).toHex())}));
    EXPECT_EQ(static_cast<std::uint8_t>(assignment.at(2)), 0);
    EXPECT_FALSE(s.page->isModified());
}

TEST(LightbarPage, UsageDecidesTheRowsAndTheMaximumIsHeld)
{
    LightbarPage s;
    ASSERT_TRUE(s.open("vantorix4", model::Family::Vantorix4, 277));
    // The names of these buttons give the interface, counted from 1, and then the usage value,
    // whereas grid() and interfaceAt() count interfaces from 0.
    clickRadio(s.control<QRadioButton>("usage2_2"));
    widgets::CGridListCtrlEx* second = s.page->grid(1);
    ASSERT_EQ(second->rowCount(), 14);
    EXPECT_EQ(second->cellText(7, 0), "Splitter 2 - Kanal 1");
    // Row and slot numbers part here: row 7 carries slot 8. Code that goes from a row to its
    // stored byte has to use the row data, not the row number.
    EXPECT_EQ(second->rowData(7).toInt(), 8) << "slot 7 is never shown";
    EXPECT_EQ(second->columnCount(), 2) << "no factors behind a splitter";
    clickRadio(s.control<QRadioButton>("usage1_3"));
    EXPECT_EQ(s.page->grid(0)->rowCount(), 18);
    clickRadio(s.control<QRadioButton>("usage1_0"));
    EXPECT_EQ(s.page->grid(0)->columnCount(), 0);

    auto* maximum = s.control<QSpinBox>("maximum2");
    maximum->setFocus();
    maximum->selectAll();
    QTest::keyClicks(maximum, "5");
    QTest::keyClick(maximum, Qt::Key_Tab);
    EXPECT_EQ(maximum->value(), 10);
    const QStringList writes = s.save();
    // The first interface went through usage 3 on its way to 0, and just the last choice is
    // written. The 5 typed for the maximum was raised to 10.
    EXPECT_EQ(writes, (QStringList{"W 2916 0", "W 2936 2", "W 2939 10"}));
}

// A channel picked as it was or picked back, a usage chosen back, a maximum
// typed back: nothing differs from what was read, so nothing is asked or
// written, and a later change writes only itself.
TEST(LightbarPage, ChangesMadeUndoneLeaveThePageUnmodified)
{
    LightbarPage s;
    ASSERT_TRUE(s.open("vantorix4", model::Family::Vantorix4, 277));
    widgets::CGridListCtrlEx* grid = s.page->grid(0);
    const QString channel = grid->cellText(1, 1);
    ASSERT_EQ(channel, "Beleuchtung 2");
    s.pick(grid, 1, channel);
    EXPECT_FALSE(s.page->isModified()) << "the drop-down confirmed as it was";
    s.pick(grid, 1, "Beleuchtung 1");
    EXPECT_TRUE(s.page->isModified());
    s.pick(grid, 1, channel);
    EXPECT_FALSE(s.page->isModified()) << "the channel picked back";

    clickRadio(s.control<QRadioButton>("usage1_3"));
    EXPECT_TRUE(s.page->isModified());
    EXPECT_EQ(grid->rowCount(), 18);
    clickRadio(s.control<QRadioButton>("usage1_1"));
    EXPECT_FALSE(s.page->isModified()) << "the usage chosen back";
    // Passing through another usage must not lose the assignments: the channel shows again when
    // the first usage returns.
    EXPECT_EQ(grid->cellText(1, 1), channel);

    auto* maximum = s.control<QSpinBox>("maximum1");
    const int read = maximum->value();
    // If the device already held 50, typing it would change nothing and the checks below would
    // prove nothing.
    ASSERT_NE(read, 50);
    const auto typeMaximum = [&](int value) {
        maximum->setFocus();
        maximum->selectAll();
        QTest::keyClicks(maximum, QString::number(value));
        QTest::keyClick(maximum, Qt::Key_Return);
    };
    typeMaximum(50);
    EXPECT_TRUE(s.page->isModified());
    typeMaximum(read);
    EXPECT_FALSE(s.page->isModified()) << "the maximum typed back";
    EXPECT_TRUE(s.save().isEmpty());

    // After all that, one real change is written alone.
    clickRadio(s.control<QRadioButton>("usage1_3"));
    clickRadio(s.control<QRadioButton>("usage1_1"));
    typeMaximum(50);
    EXPECT_EQ(s.save(), QStringList{"W 2919 50"});
    EXPECT_FALSE(s.page->isModified());
    typeMaximum(read);
    // The comparison value moves with a successful save: it is 50 from here on, so the number
    // first read now counts as a change.
    EXPECT_TRUE(s.page->isModified()) << "the saved value is what the device holds now";
}

TEST(LightbarPage, AnOldVazuHasNoUsageToChoose)
{
    LightbarPage s;
    ASSERT_TRUE(s.open("vazu", model::Family::Vazu, 30, {"--firmware", "108"}));
    // With this firmware the usage is taken as 1 without reading register 808, and the buttons are
    // locked.
    EXPECT_EQ(s.page->interfaceAt(0).usage, 1);
    EXPECT_FALSE(s.control<QRadioButton>("usage1_1")->isEnabled());
    EXPECT_FALSE(s.control<QRadioButton>("usage2_1")->isEnabled()) << "no second interface";
    EXPECT_FALSE(s.harness.simulator().trace().contains("R 808"));
    EXPECT_FALSE(s.control<QLabel>("systemLink")->isVisible());
    EXPECT_FALSE(s.control<QToolButton>("systemPicture")->isVisible());
}

TEST(LightbarPage, AnUnknownUsageIsShownAsSuchAndKeptUntilOneIsPicked)
{
    LightbarPage s;
    ASSERT_TRUE(s.open("vantorix4", model::Family::Vantorix4, 277, {"--set", "2916=7"}));
    s.page->resize(900, 700);
    // isVisible() is true only if the parents are shown too, so the page must be on screen before
    // the picture and the label are checked.
    s.page->show();
    QApplication::processEvents();
    test::saveScreenshot(s.page, QStringLiteral("lightbar-unknown-usage"));
    EXPECT_TRUE(s.control<QToolButton>("systemPicture")->isVisible()) << "beside the link";
    for (int u = 0; u < 4; ++u)
        EXPECT_FALSE(s.control<QRadioButton>(QStringLiteral("usage1_%1").arg(u))->isChecked()) << u;
    auto* unknown = s.control<QLabel>("unknownUsage1");
    EXPECT_TRUE(unknown->isVisible());
    EXPECT_EQ(unknown->text(), "Unbekannte Verwendung (7)");
    EXPECT_EQ(s.page->grid(0)->rowCount(), 0) << "no LED colours of a model that is not known";

    // Another change leaves the usage as the device has it.
    auto* maximum = s.control<QSpinBox>("maximum1");
    maximum->setFocus();
    maximum->selectAll();
    QTest::keyClicks(maximum, "50");
    QTest::keyClick(maximum, Qt::Key_Tab);
    QStringList writes = s.save();
    EXPECT_FALSE(writes.isEmpty());
    // A save may repeat the usage register or leave it out. If it is written, it must carry the 7
    // that was read, not a default standing in for the unknown value.
    for (const QString& w : writes.filter(QRegularExpression("^W 2916 ")))
        EXPECT_EQ(w, "W 2916 7");
    EXPECT_EQ(s.page->interfaceAt(0).usage, 7);

    clickRadio(s.control<QRadioButton>("usage1_1"));
    EXPECT_FALSE(unknown->isVisible());
    EXPECT_EQ(s.page->grid(0)->rowCount(), 10);
    writes = s.save();
    // contains() is used because other registers may be written along with the newly picked usage.
    EXPECT_TRUE(writes.contains("W 2916 1")) << writes.join(", ").toStdString();
}

TEST(LightbarPage, ARefusedWriteIsToldOnceAndKeepsThePageModified)
{
    struct Case
    {
        const char* device;
        model::Family family;
        int key;
        int maximum; // the first interface's maximum output
    };
    const Case cases[] = {{"vantorix3", model::Family::Vantorix3, 30, 2839},
                          {"vazu", model::Family::Vazu, 30, 807},
                          {"vantorix4", model::Family::Vantorix4, 277, 2919}};
    // A new page for each device starts with no messages, so the count of one below belongs to
    // this refusal alone.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device);
        LightbarPage s;
        ASSERT_TRUE(
            s.open(c.device, c.family, c.key, {"--fault", QStringLiteral("refuse=%1").arg(c.maximum)}));
        auto* maximum = s.control<QSpinBox>("maximum1");
        ASSERT_TRUE(maximum->isEnabled());
        maximum->setFocus();
        maximum->selectAll();
        QTest::keyClicks(maximum, "50");
        QTest::keyClick(maximum, Qt::Key_Tab);
        ASSERT_TRUE(s.page->isModified());
        // The refused line is still listed, since the simulator records the attempt. The page must
        // stay modified, or the user's 50 would pass for a value the device holds.
        EXPECT_EQ(s.save(), QStringList{QStringLiteral("W %1 50").arg(c.maximum)});
        EXPECT_TRUE(s.page->isModified());
        ASSERT_EQ(s.harness.prompt().messages().size(), 1U);
        EXPECT_EQ(s.harness.prompt().messages().front().text, "Das Gerät hat die Änderung abgelehnt.");
    }
}
