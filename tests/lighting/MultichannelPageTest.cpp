/*
 * Checks the page that sets up several light channels as one group: the members keep common times,
 * and their levels are edited side by side. MultichannelPage opens the set-up page, can open a
 * channel's own light program page beside it, and offers clicks on the point list. Edits change
 * the page's own copy of the channels; saving writes that copy to the registers and tells open
 * channel pages, and closing with No drops it. A dialog's handler has to be set before the click
 * that opens the dialog, because the click does not return until the dialog is closed.
 */
#include "lighting/LightProgramPage.h"

#include "editors/lighting/EditMultipleDimmingpoints.h"
#include "lighting/multichannel/MultichannelSetupFormView.h"
#include "model/QorDevice.h"
#include "shell/NerevoApp.h"

#include "widgets/controls/CMySliderCtrl.h"
#include "widgets/MinuteOfDayEdit.h"
#include <QMdiArea>
#include <QMdiSubWindow>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace {

// Channels 1 and 2 of a Vantorix 4 in the set-up: dimmable, four points, bit 9.
const QStringList kTwoMembers = {"--set", QStringLiteral("4002=%1").arg(0x200 | 8 | 4 << 4), "--set",
                                 QStringLiteral("4056=%1").arg(0x200 | 8 | 4 << 4)};

// Opens the set-up page against the simulator and keeps what a test asks of it. page stays null
// until open() has found it, so the other methods need open() first.
struct MultichannelPage
{
    test::PageHarness harness;
    CMultichannelSetupFormView* page = nullptr;

    bool open(const QStringList& args)
    {
        // The last page registered is the one the document opens with.
        harness.registerPage(model::Family::Vantorix4, 272,
                             [] { return new CVantorix4IlluminationFormView; });
        harness.registerPage(model::Family::Vantorix4, 312, [] { return new CMultichannelSetupFormView; });
        if (!harness.open("vantorix4", model::Family::Vantorix4, args))
            return false;
        page = qobject_cast<CMultichannelSetupFormView*>(harness.page());
        if (page == nullptr)
            return false;
        if (harness.runUntil([this] { return page->isLoaded(); }))
            return true;
        // When loading does not finish, the prompts and the last ten trace entries are added to
        // the failure to show where it stopped.
        for (const auto& m : harness.prompt().messages())
            ADD_FAILURE() << "asked: " << m.text.toStdString();
        const QStringList t = harness.simulator().trace();
        ADD_FAILURE() << "trace: " << t.mid(std::max<qsizetype>(0, t.size() - 10)).join(", ").toStdString();
        return false;
    }

    CVantorix4IlluminationFormView* openChannel(int c)
    {
        auto* view = qobject_cast<CVantorix4IlluminationFormView*>(
            harness.document()->OpenPage(272, c, QStringLiteral("Beleuchtung %1").arg(c + 1)));
        // A failed cast leaves view null, which never satisfies the wait: it ends in the failure,
        // and the caller gets null to assert on.
        if (!harness.runUntil([view] { return view && view->isLoaded(); }))
            ADD_FAILURE() << "the page did not load";
        return view;
    }

    // The user selects a row of the point table and clicks "Bearbeiten".
    void editRow(int row)
    {
        widgets::CGridListCtrlEx* list = page->pointList();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          list->visualRect(list->model()->index(row, 1)).center());
        QTest::mouseClick(page->findChild<QToolButton*>("edit"), Qt::LeftButton);
    }

    [[nodiscard]] const CIlluminationPara& member(int k) const
    {
        return page->channels().at(static_cast<std::size_t>(k));
    }
};

} // namespace

TEST(MultichannelPage, MembersShareTheirTimesAndMoveTogether)
{
    MultichannelPage s;
    ASSERT_TRUE(s.open(kTwoMembers));
    CVantorix4IlluminationFormView* second = s.openChannel(1);
    ASSERT_NE(second, nullptr);
    // The set-up page was created first; it is made active again after the channel's page was
    // opened, so that the mouse works on a page in front.
    s.harness.app().pageArea()->setActiveSubWindow(s.harness.app().pageArea()->subWindowList().first());
    QApplication::processEvents();
    ASSERT_EQ(s.page->memberCount(), 2);
    // The second member takes the first one's times: 10:00, 11:30, 19:00, 20:30.
    EXPECT_EQ(s.member(1).times, (std::vector<std::uint16_t>{600, 690, 1140, 1230}));
    EXPECT_EQ(s.page->pointList()->columnCount(), 4);

    widgets::CChartPrint* chart = s.page->chart();
    ASSERT_TRUE(chart->geometry().drawable());
    // Point 1 is 11:30, minute 690. The drag goes 20 pixels right, which is later, and 40 down,
    // which basic mode must not turn into a lower level.
    const QPoint from = chart->geometry().pixel(chart->runs.at(0).points.at(1));
    const std::vector<double> values0 = s.member(0).values;
    test::LightProgramPage::mouse(chart, QEvent::MouseMove, from, Qt::NoButton);
    test::LightProgramPage::mouse(chart, QEvent::MouseButtonPress, from, Qt::LeftButton);
    test::LightProgramPage::mouse(chart, QEvent::MouseMove, from + QPoint(20, 40), Qt::LeftButton);
    test::LightProgramPage::mouse(chart, QEvent::MouseButtonRelease, from + QPoint(20, 40), Qt::NoButton);
    ASSERT_TRUE(s.page->isModified());
    const std::uint16_t moved = s.member(0).times[1];
    EXPECT_GT(moved, 690);
    EXPECT_EQ(s.member(1).times[1], moved) << "the time moves for every member";
    EXPECT_EQ(s.member(0).values, values0) << "basic mode moves in time only";

    // Closing with No: nothing is sent, and the device and the channel's page keep what was read.
    CQorDevice* device = s.harness.document()->device();
    // Channel 2's own second time was read as 700; the 690 it shows in the set belongs to the
    // set's copy, so the device data still holds 700.
    EXPECT_EQ(device->channels[1].times[1], 700);
    s.harness.prompt().answer(platform::Answer::No);
    s.harness.simulator().mark();
    EXPECT_TRUE(s.page->QuerySaveChanges());
    EXPECT_TRUE(s.harness.simulator().writesSinceMark().isEmpty());
    EXPECT_EQ(device->channels[0].times[1], 690);
    EXPECT_EQ(second->channel().times[1], 700);
    EXPECT_EQ(s.member(0).times[1], 690);
}

TEST(MultichannelPage, SavingWritesEveryMemberAndTellsTheChannelPages)
{
    MultichannelPage s;
    ASSERT_TRUE(s.open(kTwoMembers));
    CVantorix4IlluminationFormView* second = s.openChannel(1);
    ASSERT_NE(second, nullptr);

    // A new point at 12:00 with the master button's 50 % for both members.
    test::onNextModal<CEditMultipleDimmingpoints>([](CEditMultipleDimmingpoints* d) {
        test::saveScreenshot(d, QStringLiteral("multiple-dimming-points"));
        EXPECT_TRUE(d->label(1)->isEnabled());
        EXPECT_FALSE(d->label(2)->isEnabled()) << "rows past the members are off";
        EXPECT_TRUE(d->label(2)->text().isEmpty());
        EXPECT_EQ(d->valueEdit(0)->text(), QLocale().toString(0.0, 'f', 1) + "%");
        // 12:00 is minute 720 and falls between 690 and 1140, so the new point lands at index 2
        // for both members.
        d->timeEdit()->setMinuteOfDay(720);
        QTest::mouseClick(d->masterButton(50), Qt::LeftButton);
        // The slider counts in tenths of a percent: 50 % is 500.
        EXPECT_EQ(d->slider(1)->logicalValue(), 500);
        d->accept();
    });
    QTest::mouseClick(s.page->findChild<QToolButton*>("add"), Qt::LeftButton);
    ASSERT_EQ(s.member(0).pointCount, 5);
    EXPECT_EQ(s.member(1).times.at(2), 720);
    EXPECT_EQ(s.member(1).values.at(2), 50);

    s.harness.simulator().mark();
    s.harness.document()->OnSettingsSaveChanges();
    s.harness.idle(3);
    const QStringList writes = s.harness.simulator().writesSinceMark();
    // Dimmable, five points, member: 0x200 | 8 | 5 << 4.
    const QString mode = QString::number(0x200 | 8 | 5 << 4);
    EXPECT_TRUE(writes.contains("W 4002 " + mode)) << writes.join(", ").toStdString();
    EXPECT_TRUE(writes.contains("W 4056 " + mode));
    EXPECT_TRUE(writes.contains("W 4010 720"));
    EXPECT_TRUE(writes.contains("W 4064 720"));
    EXPECT_TRUE(writes.contains("W 4065 50"));
    EXPECT_FALSE(s.page->isModified()) << s.harness.simulator()
                                              .traceSinceMark()
                                              .mid(s.harness.simulator().traceSinceMark().size() - 8)
                                              .join(", ")
                                              .toStdString();
    EXPECT_EQ(second->channel().pointCount, 5) << "the channel's page shows what was saved";
}

TEST(MultichannelPage, ATickedChannelJoinsWithTheMembersTimes)
{
    MultichannelPage s;
    ASSERT_TRUE(s.open(kTwoMembers));
    widgets::CGridListCtrlEx* list = s.page->channelList();
    const QRect box = list->visualRect(list->model()->index(2, 0));
    // The click lands ten pixels from the left edge, on the check box, and not in the cell's
    // middle as for selecting a row.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(box.left() + 10, box.center().y()));
    ASSERT_EQ(s.page->memberCount(), 3) << "the check box is at the row's left";
    EXPECT_EQ(s.member(2).times, s.member(0).times);
    EXPECT_TRUE(s.page->isModified());
}

// A point confirmed as it was, a channel ticked and unticked: the set holds
// what was read, so nothing is asked or written. A point really moved is.
TEST(MultichannelPage, ChangesMadeUndoneLeaveThePageUnmodified)
{
    MultichannelPage s;
    ASSERT_TRUE(s.open(kTwoMembers));
    // A negative minute leaves the time as the editor shows it, so the dialog is confirmed without
    // a change.
    const auto editTime = [&](int row, int minute) {
        test::onNextModal<CEditMultipleDimmingpoints>([minute](CEditMultipleDimmingpoints* d) {
            if (minute >= 0)
                d->timeEdit()->setMinuteOfDay(minute);
            d->accept();
        });
        s.editRow(row);
    };
    editTime(1, -1);
    EXPECT_FALSE(s.page->isModified()) << "the editor confirmed as it was";

    widgets::CGridListCtrlEx* list = s.page->channelList();
    const QRect box = list->visualRect(list->model()->index(2, 0));
    const auto tickThird = [&] {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(box.left() + 10, box.center().y()));
    };
    tickThird();
    ASSERT_EQ(s.page->memberCount(), 3);
    EXPECT_TRUE(s.page->isModified());
    tickThird();
    ASSERT_EQ(s.page->memberCount(), 2);
    EXPECT_FALSE(s.page->isModified()) << "ticked and unticked";

    editTime(1, 700);
    EXPECT_TRUE(s.page->isModified());
    editTime(1, 690);
    EXPECT_FALSE(s.page->isModified()) << "the time set back";
    // This mark also serves the save further down: the first save sends nothing, so the writes
    // read there belong to the second.
    s.harness.simulator().mark();
    s.harness.document()->OnSettingsSaveChanges();
    s.harness.idle(3);
    EXPECT_TRUE(s.harness.simulator().writesSinceMark().isEmpty())
        << s.harness.simulator().writesSinceMark().join(", ").toStdString();

    editTime(1, 700);
    s.harness.document()->OnSettingsSaveChanges();
    s.harness.idle(3);
    const QStringList writes = s.harness.simulator().writesSinceMark();
    // Index 1 lies 6 after the mode word, at 4002 + 6 and 4056 + 6, so one edit writes the time
    // for both members.
    EXPECT_TRUE(writes.contains("W 4008 700")) << writes.join(", ").toStdString();
    EXPECT_TRUE(writes.contains("W 4062 700"));
    EXPECT_FALSE(s.page->isModified());
}

// The device refuses the third channel's mode word as it joins: the user is
// told once, and the page keeps its changes to save again.
TEST(MultichannelPage, ARefusedChannelIsToldAndStaysToSave)
{
    MultichannelPage s;
    // 4110 is 4002 + 2 × 54, the third channel's mode word.
    ASSERT_TRUE(s.open(kTwoMembers + QStringList{"--fault", "refuse=4110"}));
    widgets::CGridListCtrlEx* list = s.page->channelList();
    const QRect box = list->visualRect(list->model()->index(2, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(box.left() + 10, box.center().y()));
    ASSERT_EQ(s.page->memberCount(), 3);
    // Earlier prompts are dropped so that the count of one below speaks for this save alone.
    s.harness.prompt().clear();
    s.harness.simulator().mark();
    s.harness.document()->OnSettingsSaveChanges();
    s.harness.idle();
    const QStringList writes = s.harness.simulator().writesSinceMark();
    ASSERT_FALSE(writes.isEmpty());
    // The refused word is the last one sent: the save stops there instead of going on with later
    // registers.
    EXPECT_TRUE(writes.last().startsWith("W 4110 ")) << writes.join(", ").toStdString();
    EXPECT_TRUE(s.page->isModified());
    const auto told = s.harness.prompt().messages();
    ASSERT_EQ(told.size(), 1U);
    EXPECT_EQ(told.front().text, QStringLiteral("Das Gerät hat die Änderung abgelehnt."));
}

TEST(MultichannelPage, TheEditorKeepsALevelForTextThatIsNoNumber)
{
    MultichannelPage s;
    ASSERT_TRUE(s.open(kTwoMembers));
    const std::vector<double> before = s.member(0).values;
    // The flag proves that the editor opened: without it the checks in the handler could be
    // skipped unnoticed. The handler may hold it by reference because editRow() does not return
    // before the dialog closes.
    bool opened = false;
    test::onNextModal<CEditMultipleDimmingpoints>([&opened](CEditMultipleDimmingpoints* d) {
        opened = true;
        QLineEdit* edit = d->valueEdit(0);
        const int position = d->slider(0)->logicalValue();
        const QString shown = edit->text();
        // Focus changes reach a widget only in the active window, and the edit restores its text
        // when it loses the focus.
        QApplication::setActiveWindow(d);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, "abc");
        EXPECT_EQ(d->slider(0)->logicalValue(), position) << "no number, no move";
        QTest::keyClick(edit, Qt::Key_Tab);
        EXPECT_EQ(edit->text(), shown) << "the edit shows its level again";
        edit->setFocus();
        edit->selectAll();
        // Confirming with an empty edit counts like letters: the level stays and no message comes
        // up.
        QTest::keyClick(edit, Qt::Key_Backspace);
        d->accept();
    });
    s.editRow(1);
    ASSERT_TRUE(opened);
    EXPECT_EQ(s.member(0).values, before);
    EXPECT_TRUE(s.harness.prompt().messages().empty());
}

TEST(MultichannelPage, SeventeenMembersAreRefusedWithTheLimit)
{
    // A device that reports 17 members: the editor's 16 rows cannot hold them.
    QStringList args;
    // Eight channels lie in a bank at a stride of 54, and banks are 1000 apart: counted from 0,
    // channel 7 is at 4380, channel 8 at 5002 and channel 16 at 6002.
    for (int c = 0; c < 17; ++c)
        args << "--set"
             << QStringLiteral("%1=%2").arg(4002 + 54 * (c % 8) + 1000 * (c / 8)).arg(0x200 | 8 | 4 << 4);
    MultichannelPage s;
    ASSERT_TRUE(s.open(args));
    ASSERT_EQ(s.page->memberCount(), 17);
    bool opened = false;
    test::onNextModal<CEditMultipleDimmingpoints>([&opened](CEditMultipleDimmingpoints* d) {
        opened = true;
        QTest::mouseClick(d->masterButton(50), Qt::LeftButton);
        d->accept();
        EXPECT_TRUE(d->isVisible()) << "a refusal keeps the editor open";
        // accept() was refused, so the dialog has to be rejected, or its modal loop would not end
        // and editRow() would not return.
        d->reject();
    });
    s.harness.prompt().clear();
    s.editRow(0);
    ASSERT_TRUE(opened);
    ASSERT_EQ(s.harness.prompt().messages().size(), 1u);
    EXPECT_TRUE(s.harness.prompt().messages().front().text.contains("16"));
    EXPECT_FALSE(s.page->isModified());
}
