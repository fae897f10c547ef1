// The push notification settings, from the network page against the simulator.

#include "controllers/PageHarness.h"
#include "support/DialogDriver.h"

#include "model/Family.h"
#include "settings/network/CommunicationFormView.h"
#include "settings/notifications/ConfigPushNotifications.h"
#include "shell/NerevoApp.h"
#include "shell/QorDeviceDoc.h"
#include "widgets/CGridListCtrlEx.h"

#include <gtest/gtest.h>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Opens the drop-down of a cell of the dialog's list with a double click,
// steps once with `key` and takes the entry with Enter, as a user does.
void stepCellChoice(widgets::CGridListCtrlEx* grid, int row, int column, Qt::Key key)
{
    // visualRect gives viewport coordinates, so the mouse events below go to the grid's viewport
    // and not to the grid. The grid has to be shown and laid out by then.
    const QPoint cell = grid->visualRect(grid->model()->index(row, column)).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell);
    // The cell's combo box is looked for among the viewport's direct children. A hidden one is
    // passed over, so a box left from an earlier cell is not taken for the open one.
    QComboBox* combo = nullptr;
    for (auto* child : grid->viewport()->findChildren<QComboBox*>(Qt::FindDirectChildrenOnly)) {
        if (child->isVisible())
            combo = child;
    }
    // A fatal failure in a helper ends just the helper. Callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    ASSERT_NE(combo, nullptr);
    QApplication::processEvents(); // the list opens
    // The keys go to the view of the opened list: one step moves the highlight, Return takes the
    // entry.
    QTest::keyClick(combo->view(), key);
    QTest::keyClick(combo->view(), Qt::Key_Return);
    QApplication::processEvents();
}

// Reverses model::familyFromType by trying the codes 0 to 254 and returning the first that fits. A
// family without a code gives -1.
int typeCodeOf(model::Family family)
{
    for (int code = 0; code < 255; ++code) {
        if (model::familyFromType(code) == family)
            return code;
    }
    return -1;
}

TEST(PushNotifications, TheEventsOfferedFollowFamilyAndFirmware)
{
    using F = model::Family;
    struct Case
    {
        F family;
        int firmware;
        std::vector<int> bits;
    };
    // Firmware numbers stand on both sides of a threshold, as 150 with no events and 151 with six.
    // The order of the bits counts too, since the vectors are compared whole: 9 and 10 stand
    // before 6. Vantorix 3 offers nothing even at 800.
    const Case cases[] = {
        {F::Raror2, 150, {}},
        {F::Raror2, 151, {1, 2, 3, 6, 7, 8}},
        {F::Raror3, 100, {1, 2, 3, 6, 7, 8}},
        {F::Vazu, 112, {}},
        {F::Vazu, 113, {0, 4, 5}},
        {F::Vazu, 115, {0, 1, 4, 5, 6}},
        {F::Vazu, 119, {0, 1, 4, 5, 9, 10, 6}},
        {F::Vantorix4, 724, {}},
        {F::Vantorix4, 725, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {F::Vantorix4, 740, {0, 1, 2, 3, 4, 5, 9, 10, 6, 7, 8}},
        {F::Vantorix3, 800, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CConfigPushNotifications::OfferedEvents(typeCodeOf(c.family), c.firmware), c.bits)
            << int(c.family) << " " << c.firmware;
    EXPECT_EQ(CConfigPushNotifications::EventText(7), QStringLiteral("KH Meterix Messungsvorgang aktiv"));
}

TEST(PushNotifications, OkStoresTheCellsAndTheClampedRepeatTime)
{
    test::PageHarness harness;
    harness.registerPage(model::Family::Vantorix4, 271, [] { return new CCommunicationFormView; });
    // New sensor alarms and ending level alarms are notified, and again after 5 minutes.
    ASSERT_TRUE(harness.open(QStringLiteral("vantorix4"), model::Family::Vantorix4,
                             {"--set", "4796=1", "--set", "4798=2", "--set", "4799=5"}));
    auto* page = qobject_cast<CCommunicationFormView*>(harness.page());
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(harness.runUntil([&] { return page->isLoaded(); }));
    ASSERT_TRUE(page->pushButton()->isEnabled());

    // Cancel changes nothing.
    test::onNextModal<CConfigPushNotifications>([](CConfigPushNotifications* d) { d->reject(); });
    // The handler is set before the click, because the click returns only once the modal dialog is
    // closed.
    QTest::mouseClick(page->pushButton(), Qt::LeftButton);
    EXPECT_FALSE(page->isModified());

    // Nor does OK on what was read, with a cell changed and changed back.
    test::onNextModal<CConfigPushNotifications>([](CConfigPushNotifications* d) {
        widgets::CGridListCtrlEx* grid = d->list();
        for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Up})
            ASSERT_NO_FATAL_FAILURE(stepCellChoice(grid, 4, 2, key));
        EXPECT_EQ(grid->cellText(4, 2), QStringLiteral("Nein"));
        QTest::mouseClick(d->buttons()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    QTest::mouseClick(page->pushButton(), Qt::LeftButton);
    EXPECT_FALSE(page->isModified()) << "confirmed as it was read";
    // The mark starts a fresh count of writes, so the empty list below speaks for this save alone.
    harness.simulator().mark();
    harness.document()->OnSettingsSaveChanges();
    harness.idle();
    EXPECT_TRUE(harness.simulator().writesSinceMark().isEmpty());

    test::onNextModal<CConfigPushNotifications>([](CConfigPushNotifications* d) {
        widgets::CGridListCtrlEx* grid = d->list();
        // Eleven rows are the eleven bits of the longest Vantorix 4 list in the table above.
        ASSERT_EQ(grid->rowCount(), 11);
        EXPECT_EQ(grid->cellText(0, 0), QStringLiteral("Sensor-Alarm"));
        // The cells mirror the values given at the start: 4796=1 has bit 0 set, so row 0 says "Ja"
        // in column 1, and 4798=2 has bit 1 set, so row 1 says "Ja" in column 3.
        EXPECT_EQ(grid->cellText(0, 1), QStringLiteral("Ja"));
        EXPECT_EQ(grid->cellText(1, 3), QStringLiteral("Ja"));
        EXPECT_EQ(grid->cellText(1, 1), QStringLiteral("Nein"));
        // Rows are not bit numbers: in the order 0, 1, 2, 3, 4, 5, 9 the seventh row carries bit
        // 9.
        EXPECT_EQ(grid->rowData(6).toInt(), 9); // the feeder's events come before the water change
        test::saveScreenshot(d, QStringLiteral("push-notifications"));
        // "Wartung" (bit 4) lasting: choose "Ja" in its drop-down.
        ASSERT_NO_FATAL_FAILURE(stepCellChoice(grid, 4, 2, Qt::Key_Down));
        EXPECT_EQ(grid->cellText(4, 2), QStringLiteral("Ja"));
        // 90 minutes are held at 60, on OK as on leaving the edit.
        d->repeatEdit()->setFocus();
        // Selecting the old text first makes "90" replace the 5 that was read; otherwise the
        // digits would join it.
        QTest::keyClick(d->repeatEdit(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(d->repeatEdit(), QStringLiteral("90"));
        QTest::mouseClick(d->buttons()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    QTest::mouseClick(page->pushButton(), Qt::LeftButton);
    EXPECT_TRUE(page->isModified());

    harness.simulator().mark();
    harness.document()->OnSettingsSaveChanges();
    harness.idle();
    // Bit 4 in column 2 is 1 << 4 = 16 in 4797, and the typed 90 arrives as 60. 4796 and 4798 go
    // out again with the values they had, so a changed dialog writes its four numbers together.
    EXPECT_EQ(harness.simulator().writesSinceMark(),
              (QStringList{"W 4796 1", "W 4797 16", "W 4798 2", "W 4799 60"}));

    // Read again, the dialog shows what was stored.
    page->RequestFullRefresh();
    harness.idle(3);
    test::onNextModal<CConfigPushNotifications>([](CConfigPushNotifications* d) {
        EXPECT_EQ(d->list()->cellText(4, 2), QStringLiteral("Ja"));
        EXPECT_EQ(d->repeatEdit()->text(), QStringLiteral("60"));
        d->reject();
    });
    QTest::mouseClick(page->pushButton(), Qt::LeftButton);

    // And so after a new connection.
    harness.document()->CloseFrames();
    ASSERT_TRUE(harness.runUntil([&] { return harness.document()->isClosed(); }));
    // From here on the view is fetched anew from the new document; `page` belonged to the one just
    // closed.
    CQorDeviceDoc* again = harness.app().OpenDocument(QStringLiteral("Aquarium"), model::Family::Vantorix4,
                                                      QStringLiteral("Kommunikation"));
    ASSERT_NE(again, nullptr);
    auto* reopened = qobject_cast<CCommunicationFormView*>(again->views().value(0));
    ASSERT_NE(reopened, nullptr);
    ASSERT_TRUE(harness.runUntil([&] { return reopened->isLoaded(); }));
    // The expectations sit inside the handler and would be skipped silently if no dialog opened.
    // The flag turns that case into a failure.
    bool shown = false;
    test::onNextModal<CConfigPushNotifications>([&shown](CConfigPushNotifications* d) {
        shown = true;
        EXPECT_EQ(d->list()->cellText(4, 2), QStringLiteral("Ja"));
        EXPECT_EQ(d->repeatEdit()->text(), QStringLiteral("60"));
        d->reject();
    });
    QTest::mouseClick(reopened->pushButton(), Qt::LeftButton);
    EXPECT_TRUE(shown);
}

} // namespace
