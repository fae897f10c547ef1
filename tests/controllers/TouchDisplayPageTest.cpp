// The touch display module's page against a simulated Vantorix 4 with the
// module as its fourth bus device.

#include "controllers/PageHarness.h"
#include "support/DialogDriver.h"

#include "controllers/display/TransferPictureDlg.h"
#include "controllers/display/VantorixTouchFormView.h"
#include "shell/NerevoApp.h"
#include "shell/QorDeviceDoc.h"
#include "widgets/CGridListCtrlEx.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeEdit>

namespace {

using widgets::CGridListCtrlEx;

// Opens the page on a simulated controller and acts on it as a user would. The page pointer stays
// null until open() finds the form, and control() and editCell() dereference it, so a test must
// assert open() first.
struct TouchPage
{
    test::PageHarness harness;
    CVantorixTouchFormView* page = nullptr;

    // The page has to be registered before the harness opens the device. The module's firmware
    // goes into the last field of the accessory argument, so open(104) passes 57301:4:6:104, and
    // extra arguments follow it. Success means the page has finished loading, not merely that it
    // exists.
    bool open(int moduleFirmware = 105, const QStringList& args = {})
    {
        harness.registerPage(model::Family::Vantorix4, 270, [] { return new CVantorixTouchFormView; });
        harness.app().settings.expertMode = true;
        QStringList all{"--accessory", QStringLiteral("57301:4:6:%1").arg(moduleFirmware)};
        all += args;
        if (!harness.open(QStringLiteral("vantorix4"), model::Family::Vantorix4, all))
            return false;
        page = qobject_cast<CVantorixTouchFormView*>(harness.page());
        if (page == nullptr || !harness.runUntil([this] { return page->isLoaded(); })) {
            // Messages shown while loading are added as failures, so the log tells why the page
            // did not load.
            for (const auto& m : harness.prompt().messages())
                ADD_FAILURE() << "asked: " << m.text.toStdString();
            return false;
        }
        return true;
    }

    // Finds a widget by its object name and exact type T, so renaming a widget in the form breaks
    // the tests that use it. A miss is recorded as a failure and returns null.
    template <class T>
    [[nodiscard]] T* control(const char* name) const
    {
        T* found = page->findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // Replaces the whole content, then leaves the box with Tab. That ends the entry, and the tests
    // read the corrected value only afterwards.
    static void type(QSpinBox* box, const QString& text)
    {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Tab);
    }

    // The user types into a cell of the range list and ends with Enter.
    void editCell(int row, int column, const QString& text)
    {
        // The list is scrolled into view first. visualRect() gives viewport coordinates, so the
        // mouse events go to the viewport and not to the list itself.
        CGridListCtrlEx* g = page->rangeList();
        page->ensureWidgetVisible(g);
        const QPoint at = g->visualRect(g->model()->index(row, column)).center();
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, at);
        QLineEdit* editor = nullptr;
        // The cell editor is a child of the viewport. Only a visible one counts, because the
        // hidden editor of an earlier edit may still be waiting for its deletion.
        for (QWidget* child : g->viewport()->findChildren<QWidget*>()) {
            if (child->isVisible() && qobject_cast<QLineEdit*>(child) != nullptr)
                editor = qobject_cast<QLineEdit*>(child);
        }
        // Leaves only this helper when it fails; the calling test goes on.
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
    }

    // Returns just the writes this save caused: the mark is set before it, and the harness runs
    // idle before the list is read.
    QStringList save()
    {
        harness.simulator().mark();
        harness.document()->OnSettingsSaveChanges();
        harness.idle();
        return harness.simulator().writesSinceMark();
    }
};

} // namespace

TEST(TouchDisplayPage, SelectsTheModuleThenReadsAndWritesItsSettings)
{
    TouchPage s;
    ASSERT_TRUE(s.open());
    const QStringList trace = s.harness.simulator().trace();
    const qsizetype first = trace.indexOf("R 60010");
    // Rules out both -1 for a missing read and 0, since the entry before it is looked at next.
    ASSERT_GT(first, 0);
    EXPECT_EQ(trace.at(first - 1), "W 10805 3") << "the fourth bus device is selected first";
    EXPECT_EQ(s.control<QComboBox>("theme")->currentText(), "Caribbean");
    EXPECT_TRUE(s.control<QCheckBox>("beepTouch")->isChecked());
    EXPECT_EQ(s.control<QSpinBox>("bright")->value(), 100);
    EXPECT_EQ(s.control<QSpinBox>("dark")->value(), 50);
    EXPECT_EQ(s.control<QTimeEdit>("darkFrom")->time(), QTime(22, 30));
    EXPECT_EQ(s.control<QSpinBox>("interval")->value(), 300);
    CGridListCtrlEx* ranges = s.page->rangeList();
    ASSERT_EQ(ranges->rowCount(), 5);
    // A temperature's range is 0 to 40 degrees: 25 and 75 percent.
    EXPECT_EQ(ranges->cellText(1, 1), "10.00 °C");
    EXPECT_EQ(ranges->cellText(1, 2), "30.00 °C");
    // The stored data figure may arrive after the page counts as loaded, so it is waited for
    // separately.
    ASSERT_TRUE(s.harness.runUntil([&s] { return !s.page->storedEdit()->text().isEmpty(); }));
    EXPECT_EQ(s.page->storedEdit()->text(), "1234");
    test::saveScreenshot(s.page->formWidget(), QStringLiteral("touch-display-page"));

    // Values out of range are pulled to the nearest limit: 150 becomes 100 here, and the interval
    // of 30 below becomes 60.
    TouchPage::type(s.control<QSpinBox>("dark"), "150");
    EXPECT_EQ(s.control<QSpinBox>("dark")->value(), 100);
    TouchPage::type(s.control<QSpinBox>("interval"), "30");
    EXPECT_EQ(s.control<QSpinBox>("interval")->value(), 60);
    // The handler must be in place before the click, because it deals with the dialog which that
    // click opens.
    test::onNextModal<QColorDialog>([](QColorDialog* dialog) {
        dialog->setCurrentColor(QColor(255, 0, 0));
        dialog->accept();
    });
    QTest::mouseClick(s.page->swatch(0), Qt::LeftButton);
    // A minimum above the maximum is exchanged; 10.3 degrees snaps to 26 percent.
    s.editCell(1, 1, "30");
    // The first edit leaves 30 and 30, which is accepted for the moment. Then 10.3 of 40 degrees
    // is 25.75 percent, rounded to 26, and 26 percent of 40 is 10.40. As that is below 30, the two
    // cells change places.
    s.editCell(1, 2, "10.3");
    EXPECT_EQ(ranges->cellText(1, 1), "10.40 °C");
    EXPECT_EQ(ranges->cellText(1, 2), "30.00 °C");

    // A range is one register value with the minimum percent in the high byte and the maximum in
    // the low byte: 25 * 256 + 75 = 6475.
    const int kept = 25 * 256 + 75;
    // The module is selected before its settings are written, and these follow in rising register
    // order. Pure red is sent with five bits for red, 31 shifted left by 11, which is 0xF800. One
    // changed range sends all five, the other four with their old value.
    EXPECT_EQ(
        s.save(),
        (QStringList{"W 10805 3", "W 60022 63", "W 60030 60", QStringLiteral("W 60044 %1").arg(0xF800),
                     QStringLiteral("W 60060 %1").arg(kept), QStringLiteral("W 60061 %1").arg(26 * 256 + 75),
                     QStringLiteral("W 60062 %1").arg(kept), QStringLiteral("W 60063 %1").arg(kept),
                     QStringLiteral("W 60064 %1").arg(kept)}));
    EXPECT_FALSE(s.page->isModified());
}

// A colour confirmed as it was, a range changed and typed back: nothing of
// the module's settings is written.
TEST(TouchDisplayPage, AColourOrARangeGivenBackLeavesThePageUnmodified)
{
    TouchPage s;
    ASSERT_TRUE(s.open());
    test::onNextModal<QColorDialog>([](QColorDialog* dialog) { dialog->accept(); });
    QTest::mouseClick(s.page->swatch(0), Qt::LeftButton);
    EXPECT_FALSE(s.page->isModified()) << "the colour confirmed as it was";
    CGridListCtrlEx* ranges = s.page->rangeList();
    ASSERT_EQ(ranges->cellText(1, 1), "10.00 °C");
    // The modified state follows the values, not the act of editing: 20 sets it, and typing 10
    // again clears it.
    s.editCell(1, 1, "20");
    EXPECT_TRUE(s.page->isModified());
    s.editCell(1, 1, "10");
    EXPECT_FALSE(s.page->isModified()) << "the range typed back";
    const QStringList writes = s.save();
    // The pattern covers only registers beginning with 600, so a write that selects the module
    // would not fail the test.
    EXPECT_TRUE(writes.filter(QRegularExpression("^W 600")).isEmpty()) << writes.join(", ").toStdString();
}

TEST(TouchDisplayPage, EqualBoundsAreRefusedForThatSensorOnly)
{
    TouchPage s;
    ASSERT_TRUE(s.open());
    // The maximum is already 30, so this makes both bounds equal. Unlike an exchanged pair, this
    // is refused on saving, with message 700.
    s.editCell(1, 1, "30");
    const QStringList writes = s.save();
    EXPECT_EQ(s.harness.prompt().askedIds(), std::vector<int>{700});
    EXPECT_TRUE(writes.filter("W 60061 ").isEmpty()) << "the sensor with equal bounds is not written";
    // Four of the five range registers remain, so one refused sensor does not hold back the
    // others.
    EXPECT_EQ(writes.filter(QRegularExpression("^W 6006[0-4] ")).size(), 4);
}

TEST(TouchDisplayPage, OlderModuleFirmwareHasNoChartRanges)
{
    TouchPage s;
    // One below the default of 105, at which the ranges are read. The page must then leave 60060
    // alone and disable the list, while the plain background option stays usable.
    ASSERT_TRUE(s.open(104));
    const QStringList trace = s.harness.simulator().trace();
    EXPECT_TRUE(trace.contains("R 60052"));
    EXPECT_TRUE(trace.contains("R 60053"));
    EXPECT_FALSE(trace.contains("R 60060"));
    EXPECT_FALSE(s.page->rangeList()->isEnabled());
    EXPECT_TRUE(s.control<QCheckBox>("plainBackground")->isEnabled());
    EXPECT_TRUE(s.save().isEmpty()) << "a save of the document sends nothing for an unchanged page";
}

TEST(TouchDisplayPage, StoredDataAreDeletedAfterTheQuestion)
{
    // Each answer gets a fresh page and simulator, so nothing carries over from the first round.
    for (const platform::Answer answer : {platform::Answer::No, platform::Answer::Yes}) {
        TouchPage s;
        ASSERT_TRUE(s.open());
        // The answer is set before the click, because the question comes up while the click is
        // handled.
        s.harness.prompt().answer(answer);
        s.harness.simulator().mark();
        QTest::mouseClick(s.page->deleteButton(), Qt::LeftButton);
        EXPECT_EQ(s.harness.prompt().askedIds(), std::vector<int>{547});
        // After Yes the module is selected again before the delete command. After No not even the
        // selection is sent.
        EXPECT_EQ(s.harness.simulator().writesSinceMark(),
                  answer == platform::Answer::Yes ? (QStringList{"W 10805 3", "W 62003 0"}) : QStringList{});
    }
    // A refused deletion is told once.
    TouchPage s;
    ASSERT_TRUE(s.open(105, {"--fault", "refuse=62003"}));
    s.harness.prompt().answer(platform::Answer::Yes);
    // Drops whatever was shown during opening, so that the two messages counted below are the
    // question and a single refusal.
    s.harness.prompt().clear();
    QTest::mouseClick(s.page->deleteButton(), Qt::LeftButton);
    const auto messages = s.harness.prompt().messages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages.front().id, 547);
    EXPECT_EQ(messages.back().text, "Das Gerät hat die Änderung abgelehnt.");
}

TEST(TouchDisplayPage, TheChosenPicturesGoToTheTransfer)
{
    TouchPage s;
    ASSERT_TRUE(s.open());
    ASSERT_TRUE(s.page->uploadButton()->isVisible());
    QTemporaryDir dir;
    QImage picture(480, 272, QImage::Format_RGB32);
    picture.fill(Qt::white);
    const QString path = dir.filePath(QStringLiteral("7x.png"));
    ASSERT_TRUE(picture.save(path));
    QString offered;
    test::onNextModal<QFileDialog>([&](QFileDialog* chooser) {
        // Copied out while the chooser exists; the filters are checked after the click has
        // returned.
        offered = chooser->nameFilters().join(QLatin1Char(';'));
        // A transfer that is cancelled before it starts sends nothing.
        test::onNextModal<CTransferPictureDlg>([](CTransferPictureDlg* transfer) { transfer->reject(); });
        // The user types the picture's path as the file name and presses Enter.
        auto* name = chooser->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setFocus();
        name->selectAll();
        QTest::keyClicks(name, path);
        QTest::keyClick(name, Qt::Key_Return);
        // A chooser that is still open is closed by hand, otherwise its modal loop would keep the
        // test from going on.
        if (chooser->isVisible()) {
            ADD_FAILURE() << "the chooser did not take " << path.toStdString();
            chooser->reject();
        }
    });
    s.harness.prompt().answer(platform::Answer::Yes);
    s.harness.simulator().mark();
    QTest::mouseClick(s.page->uploadButton(), Qt::LeftButton);
    EXPECT_TRUE(offered.contains(QLatin1String("*.png")));
    EXPECT_EQ(s.harness.prompt().askedIds(), std::vector<int>{554});
    // Cancelling leaves no trace on the device, not even a selection of the module.
    EXPECT_TRUE(s.harness.simulator().writesSinceMark().isEmpty());
}

TEST(TouchDisplayPage, WithoutTheModuleNothingIsReadOrWritten)
{
    // Uses the harness directly, since TouchPage::open() adds the module and counts a page that
    // does not load as a failure.
    test::PageHarness harness;
    harness.registerPage(model::Family::Vantorix4, 270, [] { return new CVantorixTouchFormView; });
    ASSERT_TRUE(harness.open(QStringLiteral("vantorix4"), model::Family::Vantorix4));
    harness.idle(5);
    EXPECT_FALSE(harness.page()->isLoaded());
    const QStringList trace = harness.simulator().trace();
    // The connection selected each of the three bus devices once to list them; the page selects none.
    EXPECT_EQ(trace.filter(QRegularExpression("^W 10805 ")).size(), 3);
    // Covers reads and writes of the module's registers from 60000 to 60999 and the delete command
    // at 62003.
    EXPECT_TRUE(trace.filter(QRegularExpression("^[RW] (60\\d\\d\\d|62003)")).isEmpty());
}
