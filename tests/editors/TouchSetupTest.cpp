/*
 * Runs the touch key dialog against a simulated device and checks its list, its result, the
 * messages shown and the traffic on the bus. Each test opens a device through the harness, builds
 * the dialog on it and calls OnTimer directly, so new values are read at once instead of after a
 * wait. Simulator arguments preset parameters, choose an older firmware or make the device refuse
 * a write. Device family and firmware decide whether the calibration column, the calibrate button
 * and the reading of parameter 530 are expected.
 */
#include "controllers/PageHarness.h"

#include "editors/CTouchSetup.h"
#include "model/QorDevice.h"
#include "shell/QorDeviceDoc.h"
#include "shell/QorDeviceFormView.h"
#include "support/DialogDriver.h"
#include "widgets/CGridListCtrlEx.h"

#include <gtest/gtest.h>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// Holds the harness through which the device pointer is reached. Tests declare it before the
// dialog, so that the dialog, which refers to the device, is destroyed first.
struct Touch
{
    test::PageHarness harness;

    // The arguments are passed on when the device is opened. A failure is recorded with
    // ADD_FAILURE, since a fatal assertion cannot be used in a function that returns a value; the
    // null returned then stops the test at the caller's ASSERT_NE.
    CQorDevice* open(const QString& device, model::Family family, int key, const QStringList& args = {})
    {
        harness.registerPage(family, key, [] { return new CQorDeviceFormView; });
        if (!harness.open(device, family, args)) {
            ADD_FAILURE() << harness.simulator().error().toStdString();
            return nullptr;
        }
        return harness.document()->device();
    }
};

} // namespace

TEST(TouchSetup, ShowsRawAndRelativeValuesAndSwitchesTheCalibration)
{
    Touch t;
    // Parameter 10182 supplies the raw value of the second key. Rows count from 0, so it appears
    // in row 1.
    CQorDevice* d = t.open("vantorix4", model::Family::Vantorix4, 270, {"--set", "10182=800"});
    ASSERT_NE(d, nullptr);
    CCTouchSetup dialog(*d);
    dialog.show();
    test::saveScreenshot(&dialog, QStringLiteral("touch-setup"));
    EXPECT_EQ(dialog.list()->columnCount(), 6) << "firmware 7.43 has the calibration column";
    EXPECT_EQ(dialog.list()->cellText(0, 5), "700");
    EXPECT_TRUE(dialog.findChild<QRadioButton*>("ownCalibration")->isChecked());
    EXPECT_EQ(dialog.list()->cellText(1, 0), "Taste 2 (Cancel)");

    // The first reading gives raw 800 and relative 0: the relative value is measured from this
    // resting level.
    dialog.OnTimer();
    EXPECT_EQ(dialog.list()->cellText(1, 1), "800");
    EXPECT_EQ(dialog.list()->cellText(1, 2), "0");
    // The key is touched: its raw value falls to 650.
    ASSERT_EQ(d->write(model::Parameter::device(10182), 650), devlink::BusCode::Ok);
    // 800 - 650 gives the relative value 150. The next two columns then hold 0 and 150, the lowest
    // and highest relative value of the two readings.
    dialog.OnTimer();
    EXPECT_EQ(dialog.list()->cellText(1, 2), "150");
    EXPECT_EQ(dialog.list()->cellText(1, 3), "0");
    EXPECT_EQ(dialog.list()->cellText(1, 4), "150");

    // Leaves the test's own write of 650 out of the comparison below.
    t.harness.simulator().mark();
    QRadioButton* standard = dialog.findChild<QRadioButton*>("standardCalibration");
    standard->setFocus();
    QTest::keyClick(standard, Qt::Key_Space);
    EXPECT_EQ(t.harness.simulator().writesSinceMark(), QStringList{"W 970 0"});
}

TEST(TouchSetup, ARefusedWriteIsToldOnceAndEndsTheDialog)
{
    const QString refused = QStringLiteral("Das Gerät hat die Änderung abgelehnt.");
    {
        Touch t;
        CQorDevice* d = t.open("kv7", model::Family::KelvraKV7, 10, {"--fault", "refuse=10131"});
        ASSERT_NE(d, nullptr);
        CCTouchSetup dialog(*d);
        // Answers question 598, which comes before the calibration; the refusal follows it as
        // message 0.
        t.harness.prompt().answer(platform::Answer::Ok);
        t.harness.simulator().mark();
        dialog.OnCalibrateKeys();
        EXPECT_EQ(dialog.result(), CCTouchSetup::kFailed);
        EXPECT_EQ(t.harness.prompt().askedIds(), (std::vector<int>{598, 0})) << "no 25 s of touching keys";
        ASSERT_FALSE(t.harness.prompt().messages().empty());
        EXPECT_EQ(t.harness.prompt().messages().back().text, refused);
    }
    // The choice of calibration, by its radio buttons.
    for (const char* radio : {"standardCalibration", "ownCalibration"}) {
        SCOPED_TRACE(radio);
        // The refused write ends the dialog, so each button gets a device and a dialog of its own.
        Touch t;
        CQorDevice* d = t.open("kv7", model::Family::KelvraKV7, 10, {"--fault", "refuse=529"});
        ASSERT_NE(d, nullptr);
        CCTouchSetup dialog(*d);
        dialog.show();
        // Opening must succeed, so that the failure checked below can only come from the key
        // press.
        ASSERT_NE(dialog.result(), CCTouchSetup::kFailed);
        auto* button = dialog.findChild<QRadioButton*>(radio);
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Space);
        EXPECT_EQ(dialog.result(), CCTouchSetup::kFailed);
        const std::vector<platform::Message> told = t.harness.prompt().messages();
        // Exactly one message: the refusal is neither repeated nor passed over in silence.
        ASSERT_EQ(told.size(), 1U);
        EXPECT_EQ(told.front().text, refused);
    }
}

TEST(TouchSetup, OlderLightsHaveNoCalibrationColumn)
{
    {
        Touch t;
        CQorDevice* d = t.open("kv7", model::Family::KelvraKV7, 10, {"--firmware", "113"});
        ASSERT_NE(d, nullptr);
        CCTouchSetup dialog(*d);
        EXPECT_EQ(dialog.list()->columnCount(), 5);
        EXPECT_TRUE(t.harness.simulator().trace().contains("R 530")) << "the KV7 still reads its calibration";
        // The dialog is never shown here, so isVisible() would be false in any case. isVisibleTo()
        // tells whether the button would appear along with the dialog.
        EXPECT_TRUE(dialog.findChild<QPushButton*>("calibrate")->isVisibleTo(&dialog));
    }
    Touch t;
    // The preset -42 has to reach the relative column as it stands, with no subtraction from a
    // resting level.
    CQorDevice* d = t.open("kv6", model::Family::KelvraKV6, 1, {"--firmware", "110", "--set", "10507=-42"});
    ASSERT_NE(d, nullptr);
    CCTouchSetup dialog(*d);
    EXPECT_FALSE(dialog.findChild<QPushButton*>("calibrate")->isVisibleTo(&dialog));
    EXPECT_FALSE(t.harness.simulator().trace().contains("R 530"));
    dialog.OnTimer();
    EXPECT_EQ(dialog.list()->cellText(1, 2), "-42") << "the KV6 reports the relative value itself";
    // Cancel sits on the first key here, but on the second key of the Vantorix 4 above.
    EXPECT_EQ(dialog.list()->cellText(0, 0), "Taste 1 (Cancel)");
}
