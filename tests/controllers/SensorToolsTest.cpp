/*
 * Drives the sensor page's calibration wizard and temperature adjustment dialog with real clicks
 * and keystrokes, and checks the parameter writes that reach a simulated controller. A test opens
 * the page through Tools with chosen device values, queues answers for coming prompts, marks the
 * simulator's trace and then works the dialog from a callback. That callback has to be armed
 * before the click, because the click does not return while the modal dialog runs. Afterwards the
 * writes since the mark, the prompt ids and the page's refresh state are compared. Faults passed
 * at start-up or a killed simulator supply the failure cases.
 */
#include "controllers/PageHarness.h"
#include "support/DialogDriver.h"

#include "controllers/sensors/SensorFormView.h"
#include "controllers/sensors/Vantorix4SensorFormView.h"
#include "editors/sensors/AdjustTempDlg.h"
#include "editors/sensors/CalibrationWizard.h"
#include "model/CalibrationRecord.h"
#include "shell/ChildFrame.h"
#include "shell/NerevoApp.h"
#include "shell/QorDeviceDoc.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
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
// The argument is formatted in decimal, so 0x00010204 goes out as "W 10406 66052". The second
// lowest byte is the step: 01 in kStart, 02 here and in kStore, 00 in kStop.
const QString kNext = QStringLiteral("W 10406 %1").arg(0x00010204);
// The top byte says what is stored: 03 after both points, whereas the oxygen test expects 01 when
// the first point stands alone. In kStart the same byte carries the tolerance.
const QString kStore = QStringLiteral("W 10406 %1").arg(0x03010204);
// Expected whenever a calibration ends early, even one that was cancelled before kStart was sent.
const QString kStop = QStringLiteral("W 10406 %1").arg(0x00010004);

// Holds one harness with one sensor page. Tests create a fresh one so that device values, queued
// answers and the trace do not carry over from another run.
struct Tools
{
    test::PageHarness harness;
    CVantorix4SensorFormView* page = nullptr;

    // Registers the view, starts the simulator with `args`, opens the page for sensor `index` and
    // waits until it has loaded. A false result can mean that the harness did not start, that the
    // view had the wrong type or that loading did not finish; `page` may then be null.
    bool open(int index, const QStringList& args, model::Family family = model::Family::Vantorix4)
    {
        // The family decides three things together: the page key (28 or 281), the view class and
        // the name of the simulated device. They have to match, since OpenPage below looks for the
        // key registered here.
        const bool v3 = family == model::Family::Vantorix3;
        const int key = v3 ? 28 : 281;
        harness.registerPage(family, key, [v3]() -> CQorDeviceFormView* {
            if (v3)
                return new CSensorFormView;
            return new CVantorix4SensorFormView;
        });
        if (!harness.open(v3 ? "vantorix3" : "vantorix4", family, args))
            return false;
        // The cast has to succeed for the Vantorix 3 view as well, so CSensorFormView must stay
        // derived from CVantorix4SensorFormView; otherwise open returns false for that family.
        page = qobject_cast<CVantorix4SensorFormView*>(harness.document()->OpenPage(key, index, "Sensor"));
        return page != nullptr && harness.runUntil([this] { return page->isLoaded(); });
    }

    // The texts of what the user was told or asked.
    QStringList told()
    {
        QStringList texts;
        for (const auto& m : harness.prompt().messages())
            texts << m.text;
        return texts;
    }

    // Clicks `button`; `inside` works the dialog it opens.
    template <class Dialog>
    void withDialog(QPushButton* button, const std::function<void(Dialog&)>& inside, bool closes = true)
    {
        // Set from inside the dialog's callback. If the click opens no dialog, the flag stays
        // false and the check at the end fails, instead of the test passing without having run
        // `inside`.
        bool seen = false;
        test::onNextModal<Dialog>([&](Dialog* dialog) {
            seen = true;
            // Taken before `inside` runs, so the picture shows the dialog as it opens.
            test::saveScreenshot(dialog, dialog->metaObject()->className());
            inside(*dialog);
            // With `closes` true, `inside` must have ended the dialog. A dialog still open is
            // reported and rejected, because otherwise the click below would never return. With
            // `closes` false the dialog may still be working when `inside` returns and has to end
            // by itself.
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

// The two points give two prompts with id 784, and the store question is 785. Ok, Ok and Yes are
// queued in that order, and each Ok is followed by one kNext.
TEST(SensorCalibration, APhProbeIsMeasuredAtBothPointsAndStored)
{
    Tools t;
    ASSERT_TRUE(t.open(1, {"--set", "51=2", "--set", "36=400", "--set", "37=700"}));
    t.harness.prompt().answer(platform::Answer::Ok);
    t.harness.prompt().answer(platform::Answer::Ok);
    t.harness.prompt().answer(platform::Answer::Yes);
    // Marked after the page has loaded, so the reads and writes of loading are not counted below.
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
    // The first point was given to the device as 36=400, and the prompt shows it as 4.00 with the
    // decimal separator of the current locale.
    EXPECT_EQ(messages[0].text.toStdString(), QString("Sensor jetzt in Kalibrierflüssigkeit pH" +
                                                      QLocale().toString(4.0, 'f', 2) + " tauchen!")
                                                  .toStdString());
    // The device's new counts are read back afterwards.
    const QStringList trace = t.harness.simulator().traceSinceMark();
    EXPECT_EQ(trace.mid(trace.size() - 2), (QStringList{"R 38", "R 39"}));
}

// The wizard sends kStart before it asks for the first fluid, so Cancel at that prompt finds a
// calibration already running. kStop has to follow, with no kNext between them.
TEST(SensorCalibration, CancelAtTheFirstPromptStopsTheDevice)
{
    Tools t;
    ASSERT_TRUE(t.open(1, {"--set", "51=2"}));
    t.harness.prompt().answer(platform::Answer::Cancel);
    t.harness.simulator().mark();
    t.withDialog<CCalibrationWizard>(
        t.page->calibrateButton(),
        [](CCalibrationWizard& w) { QTest::mouseClick(w.StartButton(), Qt::LeftButton); }, false);
    EXPECT_EQ(t.harness.simulator().writesSinceMark(), (QStringList{kStart, kStop}));
}

// The stop goes out even though nothing was started, so cancelling does not depend on the wizard
// knowing whether the device is calibrating.
TEST(SensorCalibration, EnterAndCancelBeforeTheStartSendOnlyTheStop)
{
    Tools t;
    ASSERT_TRUE(t.open(1, {"--set", "51=2"}));
    t.harness.simulator().mark();
    t.withDialog<CCalibrationWizard>(t.page->calibrateButton(), [](CCalibrationWizard& w) {
        // The key goes to the dialog itself, where QDialog would normally click a default button.
        QTest::keyClick(&w, Qt::Key_Return);
        EXPECT_TRUE(w.isVisible()) << "Enter does not end a calibration";
        QTest::mouseClick(w.CancelButton(), Qt::LeftButton);
    });
    EXPECT_EQ(t.harness.simulator().writesSinceMark(), (QStringList{kStop}));
}

// The tolerance takes what is typed and shows the nearest limit when it is
// left; text that is no whole number is told, stays, and starts nothing.
TEST(SensorCalibration, TheToleranceTypedIsHeldToItsLimitsAndTextIsRefused)
{
    Tools t;
    ASSERT_TRUE(t.open(1, {"--set", "51=2"}));
    // The two refusals, then the first prompt of the calibration.
    t.harness.prompt().answer(platform::Answer::Ok);
    // The same text is refused twice: once when "ab" is left with Tab and again when Start is
    // clicked while it still stands there.
    t.harness.prompt().answer(platform::Answer::Ok);
    t.harness.prompt().answer(platform::Answer::Cancel);
    t.harness.simulator().mark();
    t.withDialog<CCalibrationWizard>(
        t.page->calibrateButton(),
        [&](CCalibrationWizard& w) {
            QLineEdit* tolerance = w.ToleranceEdit();
            const auto typeAndLeave = [&](const char* text) {
                tolerance->setFocus(Qt::TabFocusReason);
                // Selecting everything first makes the new text replace the old. Without it "9"
                // would be added to the "ab" that the field keeps.
                QTest::keyClick(tolerance, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(tolerance, QLatin1String(text));
                // Checked before Tab, because the limits 2 and 5 apply only when the field is
                // left: "56" stands while typed and becomes "5" afterwards.
                EXPECT_EQ(tolerance->text().toStdString(), text) << "every keystroke stands";
                QTest::keyClick(tolerance, Qt::Key_Tab);
            };
            typeAndLeave("56");
            EXPECT_EQ(tolerance->text().toStdString(), "5");
            typeAndLeave("1");
            EXPECT_EQ(tolerance->text().toStdString(), "2");
            typeAndLeave("ab");
            EXPECT_EQ(tolerance->text().toStdString(), "ab") << "kept for the user to mend";
            QTest::mouseClick(w.StartButton(), Qt::LeftButton);
            EXPECT_TRUE(t.harness.simulator().writesSinceMark().isEmpty()) << "nothing starts";
            typeAndLeave("9");
            QTest::mouseClick(w.StartButton(), Qt::LeftButton);
        },
        false);
    const auto messages = t.harness.prompt().messages();
    // Two messages must exist before the loop indexes them. More are allowed, since the
    // calibration's own prompt follows the refusals.
    ASSERT_GE(messages.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i)
        EXPECT_EQ(messages[i].text.toStdString(), "Bitte geben Sie eine ganze Zahl ein.");
    // Started with the tolerance held at 5, then stopped at the first prompt.
    EXPECT_EQ(t.harness.simulator().writesSinceMark(),
              (QStringList{QStringLiteral("W 10406 %1").arg(0x05010104), kStop}));
}

TEST(SensorCalibration, ALinkLostMidwayNeverReportsStored)
{
    Tools t;
    ASSERT_TRUE(t.open(1, {"--set", "51=2"}));
    // Set after the page has opened, so that loading still runs with the harness's own timeout.
    t.harness.setTimeout(300);
    t.harness.simulator().mark();
    // Starts as true so that a wizard which never emits finished fails the check too, not just one
    // that ends as accepted.
    bool stored = true;
    t.withDialog<CCalibrationWizard>(
        t.page->calibrateButton(),
        [&](CCalibrationWizard& w) {
            QObject::connect(&w, &QDialog::finished,
                             [&](int result) { stored = result == QDialog::Accepted; });
            QTest::mouseClick(w.StartButton(), Qt::LeftButton);
            // The start has been clicked by now, so the link breaks while the calibration is under
            // way. The wizard must notice this and close itself, as nothing here rejects it.
            t.harness.simulator().kill();
        },
        false);
    EXPECT_FALSE(stored);
    EXPECT_EQ(t.harness.prompt().messages().size(), 1u) << "the user is told, once";
    for (const auto& m : t.harness.prompt().messages())
        EXPECT_NE(m.id, 785) << "no store question";
}

// The offset is written in tenths and Lower makes it negative, so 0.8 becomes "W 31 -8". On
// reopening, the sign is shown by the checked button and the amount appears without it.
TEST(SensorAdjustment, LoweringByEightTenthsWritesTheOffsetAndShowsItAgain)
{
    Tools t;
    ASSERT_TRUE(t.open(0, {"--set", "25=1"}));
    t.harness.simulator().mark();
    t.withDialog<CAdjustTempDlg>(t.page->adjustButton(), [](CAdjustTempDlg& d) {
        d.AmountEdit()->selectAll();
        // Typed in the locale's own form, because a fixed "0.8" would not be read as intended
        // where the decimal separator is a comma.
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

// The amount of 3 is first held to the limit of 2, and then the device refuses the write to
// parameter 31. The user can correct the value or leave, and no full refresh is requested because
// nothing changed.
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
    EXPECT_EQ(t.told(), QStringList{"Das Gerät hat die Änderung abgelehnt."});
}

// A command the device does not take ends the calibration with one message of
// the wizard's own, and the device is still told to stop.
TEST(SensorCalibration, ARefusedStartIsToldOnce)
{
    Tools t;
    ASSERT_TRUE(t.open(1, {"--set", "51=2", "--fault", "refuse=10406"}));
    t.harness.simulator().mark();
    t.withDialog<CCalibrationWizard>(
        t.page->calibrateButton(),
        [](CCalibrationWizard& w) { QTest::mouseClick(w.StartButton(), Qt::LeftButton); }, false);
    // Refused writes appear in the trace as well. The fault covers every write to 10406, so the
    // stop is refused too and must not bring a second message.
    EXPECT_EQ(t.harness.simulator().writesSinceMark(), (QStringList{kStart, kStop}));
    EXPECT_EQ(
        t.told(),
        QStringList{"Die Kalibrierung wurde abgebrochen, weil das Gerät den Befehl nicht angenommen hat."});
}

// A zero calibration of an oxygen probe measures the first point only and stores it alone.
TEST(SensorCalibration, AnOxygenZeroCalibrationStoresTheFirstPoint)
{
    Tools t;
    ASSERT_TRUE(t.open(1, {"--set", "51=9"}));
    t.harness.prompt().answer(platform::Answer::Ok);
    t.harness.prompt().answer(platform::Answer::Yes);
    CCalibrationRecord record;
    record.sensorKind = 9;
    record.sensorIndex = 1;
    // Built directly from a record instead of through the page's button. It has the page as its
    // parent but lives on the stack, so it must be declared after `t`: it is then destroyed first
    // and the page does not try to delete it.
    CCalibrationWizard wizard(t.page, *t.harness.document()->device(), record);
    test::onNextModal<CCalibrationWizard>([](CCalibrationWizard* w) {
        EXPECT_FALSE(w->AirButton()->isChecked()) << "a zero calibration unless chosen";
        QTest::mouseClick(w->StartButton(), Qt::LeftButton);
    });
    t.harness.simulator().mark();
    EXPECT_EQ(wizard.exec(), QDialog::Accepted);
    const QStringList writes = t.harness.simulator().writesSinceMark();
    ASSERT_FALSE(writes.isEmpty());
    EXPECT_EQ(writes.first(), kStart);
    // Only the first write and the last two are fixed. 0x01010204 stores the first point alone,
    // where kStore with 03 would store both.
    EXPECT_EQ(writes.mid(writes.size() - 2),
              (QStringList{kNext, QStringLiteral("W 10406 %1").arg(0x01010204)}))
        << writes.join(", ").toStdString();
    EXPECT_EQ(t.harness.prompt().askedIds(), (std::vector<int>{904, 785}));
}

// A Vantorix 3 moves both calibration counts; when the second is refused, the
// first is put back and the dialog stays open.
TEST(SensorAdjustment, Vantorix3ShiftsBothCountsOrNone)
{
    for (const bool refused : {false, true}) {
        SCOPED_TRACE(refused);
        // Created anew in each pass, since the refused and the accepted run need different start
        // arguments and untouched counts.
        Tools t;
        QStringList args{"--set",  "25=1",  "--set",   "10=250", "--set",
                         "11=350", "--set", "12=1000", "--set",  "13=2000"};
        if (refused)
            args << "--fault"
                 << "refuse=13";
        ASSERT_TRUE(t.open(0, args, model::Family::Vantorix3));
        t.harness.app().settings.expertMode = true;
        // The setting is changed after the page has loaded, so the page is refreshed before
        // withDialog requires its button to be visible.
        t.page->Refresh();
        t.harness.simulator().mark();
        t.withDialog<CAdjustTempDlg>(t.page->adjustButton(), [&](CAdjustTempDlg& d) {
            EXPECT_EQ(QLocale().toDouble(d.AmountEdit()->text()), 0.0) << "a shift starts at 0";
            d.AmountEdit()->selectAll();
            QTest::keyClicks(d.AmountEdit(), QLocale().toString(1.0));
            QTest::mouseClick(d.RaiseButton(), Qt::LeftButton);
            QTest::mouseClick(d.buttons()->button(QDialogButtonBox::Ok), Qt::LeftButton);
            EXPECT_EQ(d.isVisible(), refused);
            if (d.isVisible())
                d.reject();
        });
        // The points 250 and 350 lie 1000 counts apart, which is 10 counts per tenth of a degree.
        // Raising by 1.0 therefore takes 100 off both: 1000 becomes 900 and 2000 becomes 1900.
        const QStringList shifted{"W 12 900", "W 13 1900"};
        EXPECT_EQ(t.harness.simulator().writesSinceMark(),
                  refused ? shifted + QStringList{"W 12 1000"} : shifted);
        // After a refusal the first count is back at 1000, so the device is as it was and no full
        // read is due.
        EXPECT_EQ(t.page->fullRefreshPending(), !refused);
        EXPECT_EQ(t.told().size(), refused ? 1 : 0);
    }
}

// The adjustment ends with a full read: edits not yet saved are saved or
// dropped first, and Cancel opens nothing.
TEST(SensorAdjustment, UnsavedEditsAreSavedOrKeptBeforeTheAdjustment)
{
    Tools t;
    ASSERT_TRUE(t.open(0, {"--set", "25=1"}));
    // The click is aimed near the left edge, where the box is drawn, because a check box does not
    // react to clicks on the empty space beyond its text.
    QTest::mouseClick(t.page->activeBox(), Qt::LeftButton, {}, QPoint(6, t.page->activeBox()->height() / 2));
    ASSERT_TRUE(t.page->isModified());
    t.harness.prompt().answer(platform::Answer::Cancel);
    t.harness.simulator().mark();
    // A plain click rather than withDialog, because here no adjustment dialog may open.
    QTest::mouseClick(t.page->adjustButton(), Qt::LeftButton);
    EXPECT_EQ(t.harness.prompt().askedIds(), std::vector<int>{670});
    EXPECT_TRUE(t.page->isModified()) << "Cancel keeps the edit";
    EXPECT_TRUE(t.harness.simulator().writesSinceMark().isEmpty());

    t.harness.prompt().answer(platform::Answer::Yes);
    t.withDialog<CAdjustTempDlg>(t.page->adjustButton(), [&](CAdjustTempDlg& d) {
        EXPECT_FALSE(t.page->isModified()) << "saved before the dialog opened";
        d.reject();
    });
    // The mark was set before the cancelled attempt, which wrote nothing, so the first entry has
    // to be the saved edit.
    const QStringList writes = t.harness.simulator().writesSinceMark();
    ASSERT_FALSE(writes.isEmpty());
    EXPECT_TRUE(writes.first().startsWith("W 21 ")) << writes.join(", ").toStdString();
}
