/*
 * Checks that clicks and key presses sent while the program waits for the device are held back and
 * all arrive afterwards. LivePage opens a page whose ticks read the device and finds one check box
 * on it; duringWaits() then injects input inside those waits from a timer. The test counts the
 * box's toggles, so its counter must be connected before duringWaits() runs.
 */
#include "controllers/PageHarness.h"

#include "controllers/start/Vantorix4StartFormView.h"
#include "platform/Wait.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QScrollArea>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>

namespace {

// A page whose ticks read the device, shown in a real window.
struct LivePage
{
    test::PageHarness harness;
    CVantorix4StartFormView* page = nullptr;
    QCheckBox* keySound = nullptr;

    bool open()
    {
        harness.registerPage(model::Family::Vantorix4, 270, [] { return new CVantorix4StartFormView; });
        harness.showNavigation();
        if (!harness.open(QStringLiteral("vantorix4"), model::Family::Vantorix4))
            return false;
        page = qobject_cast<CVantorix4StartFormView*>(harness.page());
        if (page == nullptr || !harness.runUntil([this] { return page->isLoaded(); }))
            return false;
        // The box is found by its label; without a match keySound stays null and open() fails.
        for (auto* box : page->findChildren<QCheckBox*>()) {
            if (box->text() == QStringLiteral("Tastengeräusch"))
                keySound = box;
        }
        if (keySound == nullptr)
            return false;
        // Input is aimed at window coordinates, so the box has to be scrolled into view to be hit.
        if (auto* scroll = page->findChild<QScrollArea*>())
            scroll->ensureWidgetVisible(keySound);
        QWidget* top = keySound->window();
        QApplication::setActiveWindow(top);
        return QTest::qWaitForWindowExposed(top) && keySound->isVisible();
    }

    // windowHandle() is null until the native window exists, so this is for use after open(),
    // which waits for the window to be exposed.
    [[nodiscard]] QWindow* window() const { return keySound->window()->windowHandle(); }
    [[nodiscard]] QPoint onTheBox() const
    {
        return keySound->mapTo(keySound->window(), QPoint(6, keySound->height() / 2));
    }

    // Runs `input` once inside each of `times` device exchanges of the page's
    // ticks, through the window as the window system delivers it. True when
    // every one came while the program waited and none reached the page then.
    bool duringWaits(int times, const std::function<void()>& input, int& toggles)
    {
        int given = 0;
        bool reachedDuringAWait = false;
        std::uint64_t lastWait = 0;
        QTimer injector;
        // An interval of 0 fires whenever events are processed, which includes the event
        // processing inside a device wait.
        injector.setInterval(0);
        QObject::connect(&injector, &QTimer::timeout, [&] {
            // Input is given only while a wait is running, and once per wait: waitsStarted() must
            // have moved on since the last injection.
            if (given >= times || platform::waitDepth() == 0 || platform::waitsStarted() == lastWait)
                return;
            // Recorded before input() runs, so that a timer firing again from within input() finds
            // this wait already used.
            lastWait = platform::waitsStarted();
            // A changed count right after input() means that the event reached the box during the
            // wait, which makes the result false.
            const int before = toggles;
            input();
            reachedDuringAWait = reachedDuringAWait || toggles != before;
            ++given;
        });
        injector.start();
        const bool ran = harness.runUntil([&] { return given == times; }, 400);
        injector.stop();
        // Lets the held events reach the page before the caller counts the toggles.
        harness.idle(2);
        return ran && !reachedDuringAWait;
    }
};

TEST(InputDuringWaits, ClicksAndKeysSentToTheWindowDuringADeviceExchangeAllArriveAfterIt)
{
    LivePage p;
    ASSERT_TRUE(p.open()) << p.harness.simulator().error().toStdString();
    int toggles = 0;
    QObject::connect(p.keySound, &QCheckBox::toggled, [&] { ++toggles; });
    const bool initially = p.keySound->isChecked();

    // Press and release as two separate events, each while the page waits for the device.
    ASSERT_TRUE(p.duringWaits(
        10,
        [&] {
            QTest::mousePress(p.window(), Qt::LeftButton, {}, p.onTheBox());
            QTest::mouseRelease(p.window(), Qt::LeftButton, {}, p.onTheBox());
        },
        toggles));
    EXPECT_EQ(toggles, 10) << "every click toggles the box once the exchange is over";
    // An even number of toggles brings the box back to its first state; the 15 reached below is
    // odd and leaves it reversed, and 18 restores it.
    EXPECT_EQ(p.keySound->isChecked(), initially);

    ASSERT_TRUE(p.duringWaits(
        5, [&] { QTest::mouseClick(p.window(), Qt::LeftButton, {}, p.onTheBox()); }, toggles));
    EXPECT_EQ(toggles, 15);
    EXPECT_NE(p.keySound->isChecked(), initially);

    // The key goes to the window, which passes it to the widget with the focus.
    p.keySound->setFocus();
    ASSERT_TRUE(p.duringWaits(
        3, [&] { QTest::keyClick(p.window(), Qt::Key_Space); }, toggles));
    EXPECT_EQ(toggles, 18) << "every key press toggles the box once the exchange is over";
    EXPECT_EQ(p.keySound->isChecked(), initially);
    EXPECT_FALSE(p.page->isModified()) << "the box shows again what was read";
}

} // namespace
