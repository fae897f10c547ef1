/*
 * Runs the moon and weather simulation pages against a simulated controller and compares the
 * register traffic and the controls with fixed expectations. A fixture opens one page type on one
 * device, and the tests then work its controls by name, mostly through key presses. Edits collect
 * on the page until a save, whose writes are compared as an exact ordered list, so an extra write
 * of an untouched setting fails too. Nothing but the harness may be used before the fixture's open
 * has succeeded, because the page pointer is null until then.
 */
#include "controllers/PageHarness.h"

#include "lighting/moon/MoltraneKLCSimulationFormView.h"
#include "lighting/moon/MoonPicture.h"
#include "lighting/moon/SimulationFormView.h"
#include "shell/QorDeviceDoc.h"
#include "widgets/CTextProgressCtrl.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimeEdit>

namespace {

template <class Page>
struct MoonPage
{
    test::PageHarness harness;
    Page* page = nullptr;

    // The page must be registered before the device is opened, since the document creates its page
    // from that registration. True means the values have been read, not merely that the page
    // exists.
    bool open(const QString& device, model::Family family, int key, const QStringList& args = {})
    {
        harness.registerPage(family, key, [] { return new Page; });
        if (!harness.open(device, family, args)) {
            ADD_FAILURE() << harness.simulator().error().toStdString();
            return false;
        }
        page = qobject_cast<Page*>(harness.page());
        return page != nullptr && harness.runUntil([this] { return page->isLoaded(); });
    }

    template <class T>
    [[nodiscard]] T* control(const char* name) const
    {
        // The lookup needs both the object name and the widget type to match. A miss is recorded
        // as a failure but does not end the test.
        T* found = page->template findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // Ctrl+A makes the keys replace the old text instead of adding to it. Tab takes the focus
    // away, which ends the edit and lets the control correct an entry out of range.
    static void type(QWidget* edit, const QString& text)
    {
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Tab);
    }

    static void press(QWidget* control)
    {
        control->setFocus();
        QTest::keyClick(control, Qt::Key_Space);
    }

    // The mark comes first so that the result holds only what this save wrote; idling gives queued
    // writes time to go out.
    QStringList save()
    {
        harness.simulator().mark();
        harness.document()->OnSettingsSaveChanges();
        harness.idle();
        return harness.simulator().writesSinceMark();
    }

    // Starts at the first occurrence. If that read never happened, the result cannot contain it
    // and the comparison fails.
    [[nodiscard]] QStringList readsFrom(const QString& first, int count)
    {
        const QStringList trace = harness.simulator().trace();
        return trace.mid(trace.indexOf(first), count);
    }
};

using Simulation = MoonPage<CSimulationFormView>;
using HalvaroSimulation = MoonPage<CMoltraneKLCSimulationFormView>;

} // namespace

TEST(MoonFrames, FollowThePhaseAndTheCycle)
{
    EXPECT_EQ(CMoonPicture::frameOfPhase(100), 14);
    // Only a phase of exactly 100 shows the full moon: 99 * 14 / 100 = 13.86 has to be cut to 13,
    // not rounded up.
    EXPECT_EQ(CMoonPicture::frameOfPhase(99), 13);
    EXPECT_EQ(CMoonPicture::frameOfPhase(0), 0);
    EXPECT_EQ(CMoonPicture::frameOfCyclePosition(75), 21);
    EXPECT_EQ(CMoonPicture::frameOfCyclePosition(50), 14);
    EXPECT_EQ(CMoonPicture::frameOfCyclePosition(100), 28);
    EXPECT_DOUBLE_EQ(CMoonPicture::litShare(14), 1.0);
    EXPECT_NEAR(CMoonPicture::litShare(0), 0.0, 1e-12);
    // Frames 7 and 21 lie on either side of the full moon at 14 and are equally lit.
    EXPECT_NEAR(CMoonPicture::litShare(7), 0.5, 1e-12);
    EXPECT_NEAR(CMoonPicture::litShare(21), 0.5, 1e-12);
}

TEST(SimulationPage, ALightHasTheBasicMoonAndASlaveOffset)
{
    Simulation s;
    ASSERT_TRUE(s.open("kv6", model::Family::KelvraKV6, 1, {"--set", "10402=100"}));
    EXPECT_EQ(s.readsFrom("R 940", 10), (QStringList{"R 940", "R 941", "R 942", "R 943", "R 944", "R 950",
                                                     "R 951", "R 10402", "R 938", "R 939"}));
    EXPECT_TRUE(s.control<QGroupBox>("slaveGroup")->isVisible());
    EXPECT_FALSE(s.control<QRadioButton>("expandedMode")->isEnabled());
    EXPECT_FALSE(s.control<QLineEdit>("brightness")->isVisible());
    EXPECT_EQ(s.page->moonPicture()->frame(), CMoonPicture::kFullMoon);
    EXPECT_EQ(s.page->phaseBar()->pos(), 100);

    // What is typed is not always what is kept: 5 becomes 10 and -50 is written as -45, while 45
    // goes out unchanged.
    Simulation::type(s.control<QSpinBox>("cloudDarkening"), "5");
    EXPECT_EQ(s.control<QSpinBox>("cloudDarkening")->value(), 10);
    Simulation::type(s.control<QSpinBox>("masterOffset"), "-50");
    Simulation::type(s.control<QSpinBox>("rainDarkening"), "45");
    EXPECT_EQ(s.save(), (QStringList{"W 943 10", "W 944 -45", "W 939 45"}));
}

TEST(SimulationPage, TheExpandedMoonFromItsFirmware)
{
    {
        // The block ends this simulator before the next one starts with its default firmware.
        Simulation s;
        ASSERT_TRUE(s.open("vantorix3", model::Family::Vantorix3, 20, {"--firmware", "640"}));
        EXPECT_FALSE(s.harness.simulator().trace().contains("R 10407"));
        EXPECT_FALSE(s.control<QRadioButton>("expandedMode")->isEnabled());
        EXPECT_FALSE(s.control<QGroupBox>("slaveGroup")->isVisible());
    }
    Simulation s;
    ASSERT_TRUE(
        s.open("vantorix3", model::Family::Vantorix3, 20, {"--set", "10407=75", "--set", "10402=37"}));
    EXPECT_EQ(
        s.readsFrom("R 940", 17),
        (QStringList{"R 940", "R 941", "R 942", "R 943", "R 944", "R 945", "R 10407", "R 10402", "R 1946",
                     "R 1943", "R 1941", "R 1940", "R 1944", "R 1945", "R 1942", "R 938", "R 939"}));
    // Cycle position 75 gives frame 75 * 28 / 100 = 21, which is half lit, hence 50 on the bar.
    // The brightness of 37 comes from 10402 and does not affect the picture.
    EXPECT_EQ(s.page->phaseBar()->pos(), 50);
    EXPECT_EQ(s.page->moonPicture()->frame(), 21);
    EXPECT_EQ(s.control<QLineEdit>("brightness")->text(), "37");
    EXPECT_EQ(s.control<QLineEdit>("phaseDays")->text(), QLocale().toString(29.531, 'f', 3));
    // The simulated controller is in the expanded mode.
    EXPECT_FALSE(s.control<QTimeEdit>("moonStart")->isEnabled());
    EXPECT_TRUE(s.control<QTimeEdit>("zenith")->isEnabled());
    Simulation::press(s.control<QRadioButton>("basicMode"));
    EXPECT_TRUE(s.control<QTimeEdit>("moonStart")->isEnabled());
    EXPECT_FALSE(s.control<QCheckBox>("zenithShift")->isEnabled());

    Simulation::type(s.control<QLineEdit>("phaseDays"), "200");
    EXPECT_EQ(QLocale().toDouble(s.control<QLineEdit>("phaseDays")->text()), 65.0);
    // Days are written in thousandths: 29.6306 becomes 29630.6, rounded to 29631. The locale
    // formats the text because the decimal sign may be a comma.
    Simulation::type(s.control<QLineEdit>("phaseDays"), QLocale().toString(29.6306, 'f', 4));
    EXPECT_EQ(s.save(), (QStringList{"W 1940 0", "W 1942 29631"}));
}

TEST(SimulationPage, AVantorix4WritesItsOwnNumbers)
{
    Simulation s;
    ASSERT_TRUE(s.open("vantorix4", model::Family::Vantorix4, 270));
    Simulation::type(s.control<QSpinBox>("cloudPause"), "0");
    Simulation::press(s.control<QCheckBox>("zenithShift"));
    EXPECT_EQ(s.save(), (QStringList{"W 1966 0", "W 1972 3"}));
}

TEST(HalvaroSimulationPage, ShowsThePhaseAndWritesOnlyTheChangedTime)
{
    for (const auto& [phase, frame] : {std::pair{100, 14}, std::pair{99, 13}}) {
        HalvaroSimulation s;
        ASSERT_TRUE(
            s.open("halvaro", model::Family::Halvaro, 251, {"--set", QStringLiteral("10402=%1").arg(phase)}));
        EXPECT_FALSE(s.harness.simulator().trace().contains("R 10407"))
            << "firmware 1.06 reports the phase in 10402";
        EXPECT_EQ(s.page->moonPicture()->frame(), frame);
    }
    HalvaroSimulation s;
    ASSERT_TRUE(s.open("halvaro", model::Family::Halvaro, 251, {"--firmware", "108", "--set", "10407=50"}));
    // Position 50 is treated like a phase, 50 * 14 / 100 = 7; on the cycle scale it would be frame
    // 14.
    EXPECT_EQ(s.page->moonPicture()->frame(), 7) << "the basic display, for the cycle position too";
    QTimeEdit* end = s.control<QTimeEdit>("moonEnd");
    end->setFocus();
    end->setTime(QTime(7, 15));
    // Times are written as minutes of the day: 7 * 60 + 15 = 435.
    EXPECT_EQ(s.save(), QStringList{"W 704 435"});
}

TEST(HalvaroSimulationPage, AFailedReadAsksAboutTheLink)
{
    HalvaroSimulation s;
    // The timeout and the answer must be set before opening, because the read fails and the
    // question appears while the page loads. The fixture's own open is not used, as it waits for a
    // loaded page.
    s.harness.setTimeout(150);
    s.harness.prompt().answer(platform::Answer::Yes);
    s.harness.registerPage(model::Family::Halvaro, 251, [] { return new CMoltraneKLCSimulationFormView; });
    ASSERT_TRUE(s.harness.open("halvaro", model::Family::Halvaro, {"--fault", "mute=704"}));
    // Closing may delete the document, so the guarded pointer turns null instead of dangling;
    // either outcome ends the wait.
    QPointer<CQorDeviceDoc> document = s.harness.document();
    EXPECT_TRUE(s.harness.runUntil([&] { return document.isNull() || document->isClosed(); }));
    EXPECT_EQ(s.harness.prompt().askedIds(), (std::vector<int>{381, 619}));
}
