/*
 * Checks the arithmetic behind a progress bar, the painted bar with its text, and two ways of
 * showing progress with a Cancel button: a dialog used directly and one opened by a reported step.
 * The cancel tests queue their clicks on zero timers and then enter a wait, whose event loop
 * delivers them. A manual clock stands in for real time during that wait.
 */
#include "widgets/CProgressDialog.h"
#include "widgets/CTextProgressCtrl.h"
#include "widgets/ProgressRange.h"
#include "widgets/ProgressWindow.h"

#include "platform/Clock.h"
#include "platform/Progress.h"

#include "platform/Wait.h"

#include "support/DialogDriver.h"

#include <gtest/gtest.h>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace widgets;
using namespace std::chrono_literals;

TEST(ProgressRange, KeepsThePositionInRangeAndWrapsSteps)
{
    ProgressRange range;
    // setPosition returns the position it replaces, here the initial 0, while 150 is held at 100.
    EXPECT_EQ(range.setPosition(150), 0);
    EXPECT_EQ(range.position(), 100);
    range.setPosition(95);
    range.stepIt();
    // The step from 95 passes 100 and carries the rest on from the minimum, so it neither stops at
    // 100 nor restarts at 0.
    EXPECT_EQ(range.position(), 5);
    range.setPosition(-4);
    EXPECT_EQ(range.position(), 0);
    range.setRange(0, 65535);
    // Position times 100 does not fit in 16 bits here, so the percentage needs a wider type.
    range.setPosition(65535);
    EXPECT_EQ(range.percentText(), QStringLiteral("100%"));

    range.setRange(0, 100);
    range.setMarquee(true);
    range.setPosition(150);
    // In marquee mode the limit is 20 above the maximum, which lets the block run out at the far
    // end.
    EXPECT_EQ(range.position(), 120);
    // The block runs up to 120 and back down to the minimum, one unit a tick.
    range.setPosition(119);
    range.marqueeStep();
    EXPECT_EQ(range.position(), 120);
    range.marqueeStep();
    EXPECT_EQ(range.position(), 119);
    range.setPosition(0); // at the minimum it turns up again
    range.marqueeStep();
    EXPECT_EQ(range.position(), 1);

    range.setRange(0, 0);
    EXPECT_FALSE(range.isDrawable());
}

TEST(ProgressRange, MarqueeBlockIsCutAtBothEnds)
{
    ProgressRange range;
    range.setMarquee(true);
    // The position is the front of a block 20 units long. At 10 it would begin at -10 and is cut
    // to 0; on 200 pixels its front is at 20.
    range.setPosition(10);
    EXPECT_EQ(range.filledSpan(200).start, 0);
    EXPECT_EQ(range.filledSpan(200).end, 20);
    range.setPosition(60);
    // Units 40 to 60 of 100, so pixels 80 to 120 of 200.
    EXPECT_EQ(range.filledSpan(200).start, 80);
    EXPECT_EQ(range.filledSpan(200).end, 120);
    range.setPosition(120);
    // The block covers units 100 to 120 here, and its end is cut to the bar's width.
    EXPECT_EQ(range.filledSpan(200).end, 200);
}

TEST(TextProgressCtrl, TextChangesColourWhereTheBarLiesUnderIt)
{
    CTextProgressCtrl bar;
    bar.resize(300, 40);
    QFont big = bar.font();
    big.setPixelSize(26);
    big.setBold(true);
    bar.setFont(big);
    bar.setBarColour(QColor(0, 0, 160));
    bar.setBackgroundColour(QColor(230, 230, 230));
    bar.setTextColour(QColor(255, 0, 0));
    bar.setBarTextColour(QColor(0, 255, 0));
    // Half of 300 pixels puts the bar's edge at x = 150, in the middle of the centred text, so
    // both text colours appear.
    bar.setPos(50);
    EXPECT_EQ(bar.shownText(), QStringLiteral("50%"));
    const QImage image = bar.grab().toImage();
    int leftGreen = 0, leftRed = 0, rightGreen = 0, rightRed = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The limits leave out the blended pixels at the edges of letters. Neither the bar's
            // blue nor the grey background passes as red or green.
            const bool red = c.red() > 200 && c.green() < 60;
            const bool green = c.green() > 200 && c.red() < 60 && c.blue() < 60;
            (x < 150 ? leftRed : rightRed) += red ? 1 : 0;
            (x < 150 ? leftGreen : rightGreen) += green ? 1 : 0;
        }
    }
    EXPECT_GT(leftGreen, 20);
    EXPECT_GT(rightRed, 20);
    EXPECT_EQ(leftRed, 0);
    EXPECT_EQ(rightGreen, 0);
    test::saveScreenshot(&bar, QStringLiteral("text-progress"));

    bar.setRange(0, 0); // nothing to draw, and no fault
    bar.grab();
}

TEST(TextProgressCtrl, MarqueeTurnsThePercentageOff)
{
    CTextProgressCtrl bar;
    bar.setText(QStringLiteral("Suche..."));
    bar.setMarquee(true, 100);
    EXPECT_EQ(bar.shownText(), QStringLiteral("Suche..."));
    bar.setPos(150);
    EXPECT_EQ(bar.pos(), 120);
    bar.setMarquee(false);
    // Back in normal mode the limit is 100 again, and the 120 is pulled down to it.
    EXPECT_EQ(bar.pos(), 100);
}

TEST(ProgressDialog, WithoutAFlagItCannotBeCancelled)
{
    CProgressDialog dialog(nullptr, nullptr);
    // Nothing here calls show(): the dialog has to appear on its own.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_FALSE(dialog.cancelButton()->isVisible());
    // Escape closes a plain QDialog, so this one has to hold it back.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(dialog.isCancelled());
}

TEST(ProgressDialog, CancelWorksWhileTheOperationWaits)
{
    QWidget window;
    auto* other = new QPushButton(QStringLiteral("Anderes"), &window);
    window.show();
    bool otherClicked = false;
    QObject::connect(other, &QPushButton::clicked, [&] { otherClicked = true; });

    // Declared before the dialog, which is given its address, so the flag outlives the dialog.
    bool cancelled = false;
    CProgressDialog dialog(&window, &cancelled);
    dialog.setWindowTitle(QStringLiteral("Einstellungen lesen"));
    dialog.setStatusText(QStringLiteral("Parameter 905 wird gelesen ..."));
    dialog.setRange(0, 10);
    dialog.setValue(4);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_TRUE(dialog.cancelButton()->isVisible());
    test::saveScreenshot(&dialog, QStringLiteral("progress-dialog"));

    // The user clicks elsewhere and then Cancel while a device wait runs: both
    // clicks come from the wait's event loop, one after the other. The wait's
    // time passes on a clock of its own, so that a Cancel that never gets
    // through fails at once.
    platform::ManualClock clock;
    platform::ScopedClock scope(clock);
    QTimer::singleShot(0, [&] {
        QTest::mouseClick(other, Qt::LeftButton);
        // Queued from inside the first handler, so Cancel comes in a later turn, after the click
        // elsewhere has been dealt with.
        QTimer::singleShot(0, [&] { QTest::mouseClick(dialog.cancelButton(), Qt::LeftButton); });
    });
    EXPECT_TRUE(platform::waitUntil([&] { return cancelled; }, 5000ms));
    // The dialog blocks input to the window behind it even while the wait handles events.
    EXPECT_FALSE(otherClicked);
    EXPECT_TRUE(dialog.isCancelled());
    EXPECT_FALSE(dialog.isVisible());
}

TEST(ProgressWindow, ShowsAStepOfCodeWithoutWidgetsAndItsCancel)
{
    ProgressWindow window;
    platform::ScopedProgress use(window);
    {
        // The step opens the dialog, and leaving this block ends the step and takes the dialog
        // away, which the check after the block relies on.
        platform::ProgressScope step(0, QStringLiteral("Netzwerkmodule werden gesucht ..."), 5);
        step.setPosition(2);
        ASSERT_NE(window.dialog(), nullptr);
        EXPECT_EQ(window.dialog()->statusText(), QStringLiteral("Netzwerkmodule werden gesucht ..."));
        EXPECT_EQ(window.dialog()->value(), 2);
        platform::ManualClock clock;
        platform::ScopedClock scope(clock);
        QTimer::singleShot(0, [&] { QTest::mouseClick(window.dialog()->cancelButton(), Qt::LeftButton); });
        // Asks through the platform's interface, as code that knows no widgets does, and not
        // through the dialog.
        EXPECT_TRUE(platform::waitUntil([&] { return platform::progress().cancelled(); }, 5000ms));
    }
    EXPECT_EQ(window.dialog(), nullptr);
}
