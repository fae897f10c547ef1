#include "controllers/PageHarness.h"
#include "support/DialogDriver.h"

#include "controllers/sensors/Vantorix4SensorFormView.h"
#include "editors/sensors/AdjustTempDlg.h"
#include "editors/sensors/CalibrationWizard.h"
#include "shell/ChildFrame.h"
#include "shell/QorDeviceDoc.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCommandLinkButton>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// The command words of a calibration of input 1 with tolerance 2.
const QString kStart = QStringLiteral("W 10406 %1").arg(0x02010104);
const QString kNext = QStringLiteral("W 10406 %1").arg(0x00010204);
const QString kStore = QStringLiteral("W 10406 %1").arg(0x03010204);
const QString kStop = QStringLiteral("W 10406 %1").arg(0x00010004);

struct Tools
{
    test::PageHarness harness;
    CVantorix4SensorFormView* page = nullptr;

    bool open(int index, const QStringList& args)
    {
        harness.registerPage(model::Family::Vantorix4, 281, [] { return new CVantorix4SensorFormView; });
        if (!harness.open("vantorix4", model::Family::Vantorix4, args))
            return false;
        page = qobject_cast<CVantorix4SensorFormView*>(harness.document()->OpenPage(281, index, "Sensor"));
        return page != nullptr && harness.runUntil([this] { return page->isLoaded(); });
    }

    // Clicks `button`; `inside` works the dialog it opens.
    template <class Dialog>
    void withDialog(QPushButton* button, const std::function<void(Dialog&)>& inside, bool closes = true)
    {
        bool seen = false;
        test::onNextModal<Dialog>([&](Dialog* dialog) {
            seen = true;
            test::saveScreenshot(dialog, dialog->metaObject()->className());
            inside(*dialog);
            if (closes && dialog->isVisible()) {
                ADD_FAILURE() << "the dialog is still open";
                dialog->reject();
            }
        });
        ASSERT_TRUE(button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_TRUE(seen);
    }
};

} // namespace

TEST(SensorCalibration, APhProbeIsMeasuredAtBothPointsAndStored)
{
    Tools t;
    ASSERT_TRUE(t.open(1, {"--set", "45=2", "--set", "30=400", "--set", "31=700"}));
    t.harness.prompt().answer(platform::Answer::Ok);
    t.harness.prompt().answer(platform::Answer::Ok);
    t.harness.prompt().answer(platform::Answer::Yes);
    t.harness.simulator().mark();
    t.withDialog<CCalibrationWizard>(
        t.page->calibrateButton(),
        [](CCalibrationWizard& w) {
            EXPECT_FALSE(w.TemperatureEdit()->isVisible()) << "a pH probe needs no fluid temperature";
            QTest::mouseClick(w.StartButton(), Qt::LeftButton);
        },
        false);
    EXPECT_EQ(t.harness.simulator().writesSinceMark(), (QStringList{kStart, kNext, kNext, kStore}));
    EXPECT_EQ(t.harness.prompt().askedIds(), (std::vector<int>{784, 784, 785}));
    const auto messages = t.harness.prompt().messages();
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[0].text.toStdString(), QString("Sensor jetzt in Kalibrierflüssigkeit pH" +
                                                      QLocale().toString(4.0, 'f', 2) + " tauchen!")
                                                  .toStdString());
    // The device's new counts are read back afterwards.
    const QStringList trace = t.harness.simulator().traceSinceMark();
    EXPECT_EQ(trace.mid(trace.size() - 2), (QStringList{"R 32", "R 33"}));
}

TEST(SensorCalibration, CancelAtTheFirstPromptStopsTheDevice)
{
    Tools t;
    ASSERT_TRUE(t.open(1, {"--set", "45=2"}));
    t.harness.prompt().answer(platform::Answer::Cancel);
    t.harness.simulator().mark();
    t.withDialog<CCalibrationWizard>(
        t.page->calibrateButton(),
        [](CCalibrationWizard& w) { QTest::mouseClick(w.StartButton(), Qt::LeftButton); }, false);
    EXPECT_EQ(t.harness.simulator().writesSinceMark(), (QStringList{kStart, kStop}));
}

TEST(SensorCalibration, EnterAndCancelBeforeTheStartSendOnlyTheStop)
{
    Tools t;
    ASSERT_TRUE(t.open(1, {"--set", "45=2"}));
    t.harness.simulator().mark();
    t.withDialog<CCalibrationWizard>(t.page->calibrateButton(), [](CCalibrationWizard& w) {
        QTest::keyClick(&w, Qt::Key_Return);
        EXPECT_TRUE(w.isVisible()) << "Enter does not end a calibration";
        QTest::mouseClick(w.CancelButton(), Qt::LeftButton);
    });
    EXPECT_EQ(t.harness.simulator().writesSinceMark(), (QStringList{kStop}));
}

TEST(SensorCalibration, ALinkLostMidwayNeverReportsStored)
{
    Tools t;
    ASSERT_TRUE(t.open(1, {"--set", "45=2"}));
    t.harness.setTimeout(300);
    t.harness.simulator().mark();
    bool stored = true;
    t.withDialog<CCalibrationWizard>(
        t.page->calibrateButton(),
        [&](CCalibrationWizard& w) {
            QObject::connect(&w, &QDialog::finished,
                             [&](int result) { stored = result == QDialog::Accepted; });
            QTest::mouseClick(w.StartButton(), Qt::LeftButton);
            t.harness.simulator().kill();
        },
        false);
    EXPECT_FALSE(stored);
    EXPECT_FALSE(t.harness.prompt().messages().empty()) << "the user is told";
    for (const auto& m : t.harness.prompt().messages())
        EXPECT_NE(m.id, 785) << "no store question";
}

TEST(SensorAdjustment, LoweringByEightTenthsWritesTheOffsetAndShowsItAgain)
{
    Tools t;
    ASSERT_TRUE(t.open(0, {"--set", "25=1"}));
    t.harness.simulator().mark();
    t.withDialog<CAdjustTempDlg>(t.page->adjustButton(), [](CAdjustTempDlg& d) {
        d.AmountEdit()->selectAll();
        QTest::keyClicks(d.AmountEdit(), QLocale().toString(0.8));
        QTest::mouseClick(d.LowerButton(), Qt::LeftButton);
        QTest::mouseClick(d.buttons()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    EXPECT_EQ(t.harness.simulator().writesSinceMark(), (QStringList{"W 31 -8"}));
    EXPECT_TRUE(t.page->fullRefreshPending());

    t.withDialog<CAdjustTempDlg>(t.page->adjustButton(), [](CAdjustTempDlg& d) {
        EXPECT_TRUE(d.LowerButton()->isChecked());
        EXPECT_EQ(d.AmountEdit()->text(), QLocale().toString(0.8));
        d.reject();
    });
}

TEST(SensorAdjustment, ARefusedOffsetKeepsTheDialogOpen)
{
    Tools t;
    ASSERT_TRUE(t.open(0, {"--set", "25=1", "--fault", "refuse=31"}));
    t.withDialog<CAdjustTempDlg>(t.page->adjustButton(), [](CAdjustTempDlg& d) {
        d.AmountEdit()->selectAll();
        QTest::keyClicks(d.AmountEdit(), QLocale().toString(3));
        QTest::mouseClick(d.buttons()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(QLocale().toDouble(d.AmountEdit()->text()), 2.0) << "held at 2 °C";
        d.reject();
    });
    EXPECT_FALSE(t.page->fullRefreshPending());
}
