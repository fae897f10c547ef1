/*
 * Drives the pages for temperature-dependent light reduction against a simulated controller and
 * checks what they show, what they read and which lines a save writes. ReductionPage::open
 * registers a page and waits until it has loaded; one test bypasses it to look at a page still
 * waiting for its model. Values given with --set are in the device before the page reads it, so
 * the expected texts follow from them. Typed text goes through the box's bounds and, where the
 * sensor shows °F, a conversion, and ends as tenths of a degree Celsius in a line such as W 940
 * 50.
 */
#include "controllers/PageHarness.h"

#include "lighting/reduction/TempDepLightRedFormView.h"
#include "lighting/reduction/TenthsSpinBox.h"
#include "lighting/reduction/Vantorix4TempDepLightRedFormView.h"
#include "lighting/reduction/VantorixMiniTempDepLightRedFormView.h"
#include "model/QorDevice.h"
#include "model/SensorKind.h"
#include "shell/QorDeviceDoc.h"
#include "support/ScopedLocale.h"

#include <gtest/gtest.h>
#include <QComboBox>
#include <QLabel>
#include <QTest>

namespace {

struct ReductionPage
{
    test::PageHarness harness;
    // Held as the common base class, so the same helpers serve the Vantorix 4 and Vazu variants.
    // It must be set before box() or a lookup through it.
    CTempDepLightRedFormView* page = nullptr;

    // Loading takes several rounds of the event loop, so a page that merely exists is not enough:
    // the call succeeds once isLoaded() holds. A Page not derived from CTempDepLightRedFormView
    // fails the cast and gives false. The simulator's own error text is reported when the device
    // does not open.
    template <class Page>
    bool open(const QString& device, model::Family family, int key, const QStringList& args = {})
    {
        harness.registerPage(family, key, [] { return new Page; });
        if (!harness.open(device, family, args)) {
            ADD_FAILURE() << harness.simulator().error().toStdString();
            return false;
        }
        page = qobject_cast<CTempDepLightRedFormView*>(harness.page());
        return page != nullptr && harness.runUntil([this] { return page->isLoaded(); });
    }

    [[nodiscard]] CTenthsSpinBox* box(const char* name) const
    {
        auto* found = page->findChild<CTenthsSpinBox*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // Ctrl+A makes the new text replace the old one instead of being added to it. Tab then moves
    // the focus away, which ends the edit, so callers can check the corrected value right after
    // the call.
    static void type(QWidget* edit, const QString& text)
    {
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Tab);
    }

    // The mark keeps writes from an earlier save out of the result, so a second save in one test
    // lists its own lines alone. idle() must come before the result is fetched, as the writes go
    // out while events are processed.
    QStringList save()
    {
        harness.simulator().mark();
        harness.document()->OnSettingsSaveChanges();
        harness.idle();
        return harness.simulator().writesSinceMark();
    }
};

// A value as the page exchanges it: up to 15 significant digits, the user's
// decimal point, no trailing zeros and no group separators.
QString degrees(double v)
{
    // A default-constructed QLocale takes the default locale at the time of the call, so expected
    // texts have to be built while the locale under test is set. Fifteen digits hide binary
    // rounding noise, as in 6 x 1.8, which shows as 10.8.
    QLocale plain;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    return plain.toString(v, 'g', 15);
}

} // namespace

TEST(LightReductionPage, Vantorix4ShowsTenthsAndHoldsTheBoundsBeforeWriting)
{
    ReductionPage s;
    ASSERT_TRUE((s.open<CVantorix4TempDepLightRedFormView>(
        "vantorix4", model::Family::Vantorix4, 270,
        {"--set", "940=25", "--set", "941=60", "--set", "943=40"})));
    EXPECT_EQ(s.box("minimumExcess")->text(), degrees(2.5));
    EXPECT_EQ(s.box("maximumExcess")->text(), degrees(6.0));
    EXPECT_EQ(s.box("switchOff")->text(), degrees(4.0));

    // A least excess above the most less one degree comes down to it; then the bounds hold.
    ReductionPage::type(s.box("minimumExcess"), degrees(7.0));
    // The most is still 60 tenths here, so the 70 typed becomes 60 - 10 = 50. Typing the maximum
    // first would change this sum.
    EXPECT_EQ(s.box("minimumExcess")->tenths(), 50);
    ReductionPage::type(s.box("maximumExcess"), "12");
    EXPECT_EQ(s.box("maximumExcess")->tenths(), 100);
    ReductionPage::type(s.box("switchOff"), degrees(0.5));
    EXPECT_EQ(s.box("switchOff")->tenths(), 10);
    // Register 942, the sensor, is missing because it was not changed. The extra parentheses keep
    // the commas in the braces from splitting the macro's arguments.
    EXPECT_EQ(s.save(), (QStringList{"W 940 50", "W 941 100", "W 943 10"}));

    // The arrows stay within their range: the least excess cannot be stepped above 5.0.
    s.box("minimumExcess")->setFocus();
    // The maximum is 10.0 by now, so one degree less would allow 9.0. That the value stays at 50
    // tenths shows the box's own upper limit, and the step down to 49 shows that an arrow moves by
    // one tenth.
    QTest::keyClick(s.box("minimumExcess"), Qt::Key_Up);
    EXPECT_EQ(s.box("minimumExcess")->tenths(), 50);
    QTest::keyClick(s.box("minimumExcess"), Qt::Key_Down);
    EXPECT_EQ(s.box("minimumExcess")->tenths(), 49);
}

TEST(LightReductionPage, TheChosenSensorDecidesAndIsWrittenAlone)
{
    ReductionPage s;
    ASSERT_TRUE((s.open<CVantorix4TempDepLightRedFormView>("vantorix4", model::Family::Vantorix4, 270)));
    auto* sensor = s.page->findChild<QComboBox*>("sensor");
    ASSERT_NE(sensor, nullptr);
    const CQorDevice* d = s.harness.document()->device();
    int temperatures = 0;
    // Kinds 1 and 8 count as temperatures here, and the drop-down must offer exactly as many
    // entries as the device has sensors of these kinds.
    for (const CSensor& each : d->sensors)
        temperatures += each.sensorKind == 1 || each.sensorKind == 8 ? 1 : 0;
    ASSERT_EQ(sensor->count(), temperatures);
    // With a single entry the Down key could not change the choice, and the save below would have
    // nothing to write.
    if (temperatures < 2)
        GTEST_FAIL() << "the simulated controller needs two temperature sensors";
    sensor->setFocus();
    QTest::keyClick(sensor, Qt::Key_Down);
    EXPECT_EQ(s.save(), QStringList{QStringLiteral("W 942 %1").arg(sensor->currentData().toInt())});
}

TEST(LightReductionPage, AnIndexWithoutTemperatureSensorLeavesTheListAndUnitsEmpty)
{
    ReductionPage s;
    ASSERT_TRUE(
        (s.open<CTempDepLightRedFormView>("vantorix3", model::Family::Vantorix3, 20, {"--set", "851=31"})));
    auto* sensor = s.page->findChild<QComboBox*>("sensor");
    EXPECT_EQ(sensor->currentIndex(), -1);
    for (QLabel* label : s.page->findChildren<QLabel*>())
        EXPECT_NE(label->text(), QStringLiteral("°C"));
    // The index that matches no entry is left as the device has it: showing an empty choice does
    // not count as a change.
    EXPECT_EQ(s.save(), QStringList{});
}

TEST(LightReductionPage, TheVazuHasNoSensorChoiceAndItsOwnNumbers)
{
    ReductionPage s;
    ASSERT_TRUE((s.open<CVantorixMiniTempDepLightRedFormView>("vazu", model::Family::Vazu, 210)));
    EXPECT_EQ(s.page->findChild<QComboBox*>("sensor"), nullptr);
    // Without a sensor choice the index register must not even be asked for.
    EXPECT_FALSE(s.harness.simulator().trace().contains("R 942"));
    // The simulated Vazu's first temperature sensor shows °F: labels and
    // conversion both follow it, and the device keeps tenths of a degree Celsius.
    const CSensor* first = nullptr;
    for (const CSensor& each : s.harness.document()->device()->sensors) {
        if (first == nullptr && (each.sensorKind == 1 || each.sensorKind == 8))
            first = &each;
    }
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->shownValue, 1u);
    bool labelled = false;
    for (QLabel* label : s.page->findChildren<QLabel*>())
        labelled = labelled || label->text() == GetSensorKindUnit(first->sensorKind, 1);
    EXPECT_TRUE(labelled);
    // 5.4 °F is a difference of 3.0 °C. The 8.5 typed next is 8.5 / 1.8 = 4.72 °C, kept as 47
    // tenths.
    EXPECT_EQ(s.box("switchOff")->text(), degrees(5.4));
    ReductionPage::type(s.box("switchOff"), degrees(8.5));
    EXPECT_EQ(s.save(), QStringList{"W 742 47"});
}

TEST(LightReductionPage, TheVantorix3ReadsNothingBeforeItsModelIsKnown)
{
    ReductionPage s;
    // ReductionPage::open would wait for a loaded page, which is the state to be avoided here, so
    // the page is registered and opened by hand.
    s.harness.registerPage(model::Family::Vantorix3, 20, [] { return new CTempDepLightRedFormView; });
    ASSERT_TRUE(s.harness.open("vantorix3", model::Family::Vantorix3, {"--set", "849=25"}));
    auto* page = qobject_cast<CTempDepLightRedFormView*>(s.harness.page());
    ASSERT_NE(page, nullptr);
    s.page = page;
    // As after a reconnection whose configuration is not read yet.
    CQorDevice* d = s.harness.document()->device();
    const auto* model = d->modelRow;
    ASSERT_NE(model, nullptr);
    // The row is only unhooked, and its pointer kept, so that the same model can be put back
    // further down. The mark after it leaves out reads made while opening.
    d->modelRow = nullptr;
    s.harness.simulator().mark();
    s.harness.idle(5);
    for (const QString& line : s.harness.simulator().traceSinceMark())
        EXPECT_FALSE(QStringList({"R 849", "R 850", "R 851", "R 852"}).contains(line)) << line.toStdString();
    EXPECT_FALSE(page->isLoaded());
    EXPECT_EQ(s.box("minimumExcess")->tenths(), 0);
    EXPECT_EQ(page->findChild<QComboBox*>("sensor")->currentIndex(), -1);
    EXPECT_TRUE(s.harness.prompt().messages().empty());

    // The page has to notice the model by itself: nothing but the running event loop prompts it to
    // load.
    d->modelRow = model;
    ASSERT_TRUE(s.harness.runUntil([page] { return page->isLoaded(); }));
    EXPECT_EQ(s.box("minimumExcess")->tenths(), 25);
}

// The three values show as the doubles they are, with up to 15 significant
// digits: 25, 60 and 40 tenths are 2.5, 6 and 4 in °C and 4.5, 10.8 and 7.2
// in °F (differences: x 1.8), in the user's decimal point; 9 typed in °F is 5 °C.
TEST(LightReductionPage, ValuesShowAsPlainNumbersInEitherUnit)
{
    struct Case
    {
        const char* name;
        QLocale locale;
        int unit; // the option byte of the deciding (second) input
    };
    for (const Case& c :
         {Case{"German", test::ScopedLocale::german(), 0}, Case{"German", test::ScopedLocale::german(), 1},
          Case{"English", test::ScopedLocale::english(), 0},
          Case{"English", test::ScopedLocale::english(), 1}}) {
        SCOPED_TRACE(std::string(c.name) + (c.unit == 1 ? " °F" : " °C"));
        test::ScopedLocale locale(c.locale);
        ReductionPage s;
        // 942=1 selects the second input, counted from 0, and 53 sets that input's unit. The
        // locale is already in place, so the page is built under it.
        ASSERT_TRUE((s.open<CVantorix4TempDepLightRedFormView>("vantorix4", model::Family::Vantorix4, 270,
                                                               {"--set", "940=25", "--set", "941=60", "--set",
                                                                "942=1", "--set", "943=40", "--set",
                                                                QStringLiteral("53=%1").arg(c.unit)})));
        const bool f = c.unit == 1;
        EXPECT_EQ(s.box("minimumExcess")->text(), f ? degrees(4.5) : degrees(2.5));
        EXPECT_EQ(s.box("maximumExcess")->text(), f ? degrees(10.8) : degrees(6));
        EXPECT_EQ(s.box("switchOff")->text(), f ? degrees(7.2) : degrees(4));
        int labels = 0;
        for (QLabel* label : s.page->findChildren<QLabel*>())
            labels += label->text() == (f ? "°F" : "°C") ? 1 : 0;
        EXPECT_EQ(labels, 3);
        if (f) {
            // 9 °F gives 50 tenths, exactly the maximum of 60 less one degree, so the bound leaves
            // the typed value alone.
            ReductionPage::type(s.box("minimumExcess"), "9");
            EXPECT_EQ(s.box("minimumExcess")->text(), degrees(9));
            EXPECT_EQ(s.save(), QStringList{"W 940 50"});
        }
    }
}
