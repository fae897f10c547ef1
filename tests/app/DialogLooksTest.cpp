// Builds every dialog of the settings, accessories, firmware, light, measurement
// and dosing rooms in German and in English, shows it, and checks that no text
// is cut off: every label and button is at least as wide as its text asks,
// every control lies inside its parent, and the dialog fits a 1280 x 800
// screen; Tab goes round its controls in layout order. With NEREVO_SCREENSHOTS
// naming a folder, a picture of each is saved.

#include "app/PageTable.h"
#include "controllers/PageHarness.h"
#include "support/DialogDriver.h"
#include "support/DialogFit.h"
#include "support/TabWalk.h"

#include "accessories/VWCConfig.h"
#include "controllers/display/TransferPictureDlg.h"
#include "dosing/refill/RefillContainer.h"
#include "firmware/BurnlinkUpdate.h"
#include "firmware/DownloadDefaultWarning.h"
#include "firmware/DownloadWarning.h"
#include "lighting/demo/KelvraDemo.h"
#include "lighting/planning/LumenweaveProject.h"
#include "lighting/planning/SelectLightVariant.h"
#include "measurement/memory/SaveMeasOptions.h"
#include "measurement/setpoints/EditFileDynamicNominalValue.h"
#include "model/QorDevice.h"
#include "platform/NetworkAdapters.h"
#include "settings/network/InvalidMACAddress.h"
#include "settings/network/LANProperties.h"
#include "settings/network/LantronixConfig.h"
#include "settings/network/ObtainStaticIP.h"
#include "settings/network/QorDoser2LanProperties.h"
#include "settings/network/SearchWLan.h"
#include "settings/network/WebserverFiles.h"
#include "settings/network/WebserverProperties.h"
#include "settings/notifications/ConfigPushNotifications.h"
#include "settings/notifications/EditEmail.h"
#include "settings/notifications/EditEmailVantorix.h"
#include "settings/notifications/EditSMS.h"
#include "settings/notifications/Email.h"
#include "settings/notifications/EmailVantorix.h"
#include "settings/notifications/EnterPUK.h"
#include "settings/notifications/SMS.h"
#include "settings/notifications/SMSDiagnosis.h"
#include "shell/LanguageCatalogue.h"
#include "shell/NerevoApp.h"
#include "shell/QorDeviceDoc.h"
#include "shell/QorDeviceFormView.h"
#include "widgets/CProgressDialog.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QLayout>
#include <QLineEdit>
#include <QTest>
#include <QWizard>

#include <functional>
#include <memory>

namespace {

// What a dialog may need while it is open: the device, and values it edits
// through pointers or references.
struct Context
{
    // Null while the rows without a device run; for the others it is set once the harness has
    // opened the document. One Context serves all rows of a test, so a value that one row sets is
    // still there for the rows after it.
    CQorDevice* device = nullptr;
    test::PageHarness* harness = nullptr;
    int channel = 0;
    int address = 1;
    std::uint32_t masks[3] = {0xFFFFFFFF, 0, 0};
    std::int32_t repeat = 30;
    std::uint32_t puk = 0;
    bool wait = false;
    CEmail mail;
    CEmailVantorix deviceMail;
    CSMS sms;
    CLumenweaveProject project;
};

// A dialog on the screen. `exec` dialogs do their work in exec() and are
// looked at from inside it; the others are shown.
struct Shown
{
    // Owns the dialog. It is destroyed at the end of the row's pass through the loop, after
    // cleanUp has run, so both functions below may hold a raw pointer to it.
    std::unique_ptr<QWidget> dialog;
    bool exec = false;
    // Undoes what make changed outside the dialog; left empty where there is nothing to undo, and
    // then it is not called.
    std::function<void()> cleanUp;
    // What the dialog loads by itself once shown, awaited before the picture.
    std::function<bool()> ready;
};

// One dialog of the table. The test calls make only for rows whose device is the one it has open,
// so make may use the context's device without a check when simulated is set.
struct Row
{
    // Used in the trace and in the picture's file name. The test also goes by it: names that begin
    // with "device-mail" get the switching check, and "static-ip" is treated apart in the tab
    // order check.
    const char* name;
    const char* simulated; // the device it reads from, or null
    std::function<Shown(Context&)> make;
};

// Takes over a dialog just made with new, for the plain case: it is shown rather than run with
// exec(), and has nothing to wait for or to undo.
Shown shown(QWidget* dialog)
{
    return {std::unique_ptr<QWidget>(dialog), false, {}, {}};
}

// Opens the update wizard directly on the given step: setStartId makes QWizard begin at that page,
// so the steps before it need not be played through. Device, document and firmware path are set
// first, as a step may show them.
Shown wizardAt(Context& c, int step)
{
    auto* wizard = new CBurnlinkUpdate;
    wizard->setDevice(c.device, c.harness->document());
    wizard->setFirmwarePath(QStringLiteral("/home/aquarium/Firmware/QorVantorix3_V4_03.mhx"));
    wizard->setStartId(step);
    return shown(wizard);
}

// Built once, at the first call, and then shared by all tests. The functions in it capture
// nothing; whatever differs between runs reaches them through the Context, so no device pointer
// outlives its harness here.
const std::vector<Row>& rows()
{
    static const std::vector<Row> table = {
        // Without a device.
        {"invalid-mac", nullptr, [](Context&) { return shown(new CInvalidMACAddress); }},
        {"static-ip", nullptr,
         [](Context&) {
             // One adapter with fixed addresses, set before the dialog is made. The setting is not
             // part of the dialog and would outlast it, so cleanUp takes it back with nullopt.
             platform::setIpv4AdaptersForTesting(
                 std::vector<platform::Ipv4Adapter>{{QHostAddress(QStringLiteral("192.168.178.20")),
                                                     QHostAddress(QStringLiteral("192.168.178.1"))}});
             return Shown{std::make_unique<CObtainStaticIP>(),
                          true,
                          [] { platform::setIpv4AdaptersForTesting(std::nullopt); },
                          {}};
         }},
        {"search-wlan", nullptr,
         [](Context&) {
             // The text carries three lines and a blank one ahead of the networks. The two entries
             // differ in form: the first has five fields, the last of them -48, while the second
             // stops after four.
             return shown(
                 new CSearchWLan(nullptr, QStringLiteral("a\r\nb\r\nc\r\n\r\n1,Aquarium-Keller,6,WPA2PSK/"
                                                         "TKIPAES,-48\r\n2,Gast,11,NONE\r\n")));
         }},
        {"pc-mail", nullptr, [](Context& c) { return shown(new CEditEmail(nullptr, &c.mail, nullptr)); }},
        // The e-mail entry opened in each of its condition modes: none, always
        // at a time, always at intervals, an alarm as it comes.
        {"device-mail", nullptr,
         [](Context& c) {
             // Each of the device-mail rows sets both condition and timing, because they all edit
             // the same mail of the context and would otherwise start from what the row before
             // left there.
             c.deviceMail.condition = 1;
             c.deviceMail.timing = 3;
             return shown(new CEditEmailVantorix(nullptr, &c.deviceMail));
         }},
        {"device-mail-none", nullptr,
         [](Context& c) {
             c.deviceMail.condition = 0;
             c.deviceMail.timing = 3;
             return shown(new CEditEmailVantorix(nullptr, &c.deviceMail));
         }},
        {"device-mail-cyclic", nullptr,
         [](Context& c) {
             c.deviceMail.condition = 1;
             c.deviceMail.timing = 2;
             return shown(new CEditEmailVantorix(nullptr, &c.deviceMail));
         }},
        {"device-mail-alarm", nullptr,
         [](Context& c) {
             c.deviceMail.condition = 4;
             c.deviceMail.timing = 0;
             return shown(new CEditEmailVantorix(nullptr, &c.deviceMail));
         }},
        {"sms-at-time", nullptr,
         [](Context& c) {
             // As with the mail, both SMS rows share one object, so each sets condition and mode
             // itself and does not depend on the order of the table.
             c.sms.condition = 4;
             c.sms.mode = CSMS::kAtTime;
             return shown(new CEditSMS(nullptr, 3.01, &c.sms, 1));
         }},
        {"sms-cyclic", nullptr,
         [](Context& c) {
             c.sms.condition = 1;
             c.sms.mode = CSMS::kCyclic;
             return shown(new CEditSMS(nullptr, 2.0, &c.sms, 0));
         }},
        {"puk", nullptr, [](Context& c) { return shown(new CEnterPUK(nullptr, &c.puk)); }},
        {"refill", nullptr, [](Context&) { return shown(new CRefillContainer); }},
        {"terms-device", nullptr,
         [](Context& c) {
             return shown(
                 new CDownloadWarning(nullptr, CDownloadWarning::Kind::Device, &c.wait, nullptr, true));
         }},
        {"terms-accessory", nullptr,
         [](Context& c) {
             return shown(
                 new CDownloadWarning(nullptr, CDownloadWarning::Kind::Accessory, &c.wait, nullptr, false));
         }},
        {"default-warning", nullptr, [](Context&) { return shown(new CDownloadDefaultWarning); }},
        {"progress", nullptr,
         [](Context& c) {
             // Stopped at 40 of 0 to 100, so that the dialog is looked at with a status text and a
             // bar under way rather than in its empty state.
             auto* progress = new widgets::CProgressDialog(nullptr, &c.wait);
             progress->setStatusText(QStringLiteral("Parameter werden gelesen..."));
             progress->setRange(0, 100);
             progress->setValue(40);
             return shown(progress);
         }},
        {"save-measurements", nullptr, [](Context&) { return shown(new CSaveMeasOptions); }},
        {"light-variant-kv7", nullptr,
         [](Context& c) {
             // The assignment replaces the list, so this row has two light sources and the
             // lightbar row after it has one, not three.
             c.project.lightSources = {{1000, 10}, {2000, 20}};
             return shown(new CSelectLightVariant(CSelectLightVariant::KV7, &c.project));
         }},
        {"light-variant-lightbar", nullptr,
         [](Context& c) {
             c.project.lightSources = {{1000, 10}};
             return shown(new CSelectLightVariant(CSelectLightVariant::Lightbar, &c.project));
         }},
        {"kelvra-demo", nullptr, [](Context&) { return shown(new CKelvraDemo); }},
        {"vwc", nullptr, [](Context& c) { return shown(new CVWCConfig(nullptr, c.channel, c.address)); }},
        {"setpoint-row", nullptr,
         [](Context&) {
             return shown(new CEditDNVFileRow(nullptr, 4, QDate(2026, 12, 29), QTime(8, 0), 1500));
         }},
        {"reset-notice", nullptr, [](Context&) { return shown(new CBurnlinkResetMessage(nullptr)); }},

        // A Vantorix 3.
        {"lan", "vantorix3",
         [](Context& c) {
             // The dialog is filled from the device before it is shown. A failed load is reported
             // by EXPECT_TRUE, which does not end the test, so the dialog is still looked at and
             // the rows after it still run.
             auto* lan = new CLANProperties(nullptr, *c.device);
             EXPECT_TRUE(lan->load());
             return shown(lan);
         }},
        {"webserver", "vantorix3",
         [](Context& c) {
             auto* web = new CWebserverProperties(nullptr, *c.device);
             EXPECT_TRUE(web->load());
             return shown(web);
         }},
        {"webserver-files", "vantorix3",
         [](Context& c) {
             // exec() asks the device for the address to send the files to.
             auto* files = new CWebserverFiles(nullptr, *c.device,
                                               {QStringLiteral("/home/aquarium/Webserver/index.htm"),
                                                QStringLiteral("/home/aquarium/Webserver/Riffbecken.jpg")});
             // Run with exec(), since the work starts there. The look waits until the memory label
             // has a text; before that the dialog would be measured without it. The captured
             // pointer stays valid because Shown owns the dialog for as long as ready can be
             // called.
             return Shown{std::unique_ptr<QWidget>(files), true, {}, [files] {
                              return !files->memory()->text().isEmpty();
                          }};
         }},
        {"lantronix-wlan", "vantorix3",
         [](Context& c) {
             // Given a PC name and address, unlike the two Lantronix rows below, which pass an
             // empty PcIdentity.
             return shown(new CLantronixConfig(
                 nullptr, 2, true, *c.device,
                 {QStringLiteral("aquaristik-pc"), {QHostAddress(QStringLiteral("192.168.178.20"))}}));
         }},
        {"lantronix-static", "vantorix3",
         [](Context& c) {
             auto* card = new CLantronixConfig(nullptr, 1, true, *c.device, PcIdentity{});
             // click() is used rather than setChecked() because it also emits clicked, as a user's
             // click does, so the dialog reacts to the choice before it is shown. button() takes
             // the id within the group, not a position.
             card->addressMode()->button(0)->click();
             card->networkType()->button(1)->click();
             return shown(card);
         }},
        {"lantronix-lan", "vantorix3",
         [](Context& c) { return shown(new CLantronixConfig(nullptr, 0, false, *c.device, PcIdentity{})); }},
        {"sms-terminal", "vantorix3", [](Context& c) { return shown(new CSMSDiagnosis(nullptr, c.device)); }},
        {"setpoint-file", "vantorix3",
         [](Context& c) {
             return shown(new CEditFileDynamicNominalValue(nullptr, 1, c.device, QStringLiteral("Riff")));
         }},
        {"pc-mail-device", "vantorix3",
         [](Context& c) { return shown(new CEditEmail(nullptr, &c.mail, c.device)); }},
        {"update-step1", "vantorix3", [](Context& c) { return wizardAt(c, CBurnlinkUpdate::Step1); }},
        {"update-step2", "vantorix3", [](Context& c) { return wizardAt(c, CBurnlinkUpdate::Step2); }},
        {"update-step3", "vantorix3", [](Context& c) { return wizardAt(c, CBurnlinkUpdate::Step3); }},
        {"update-step4", "vantorix3", [](Context& c) { return wizardAt(c, CBurnlinkUpdate::Step4); }},
        {"update-step5", "vantorix3", [](Context& c) { return wizardAt(c, CBurnlinkUpdate::Step5); }},

        // A Vantorix 4.
        {"picture-transfer", "vantorix4",
         [](Context& c) {
             return shown(new CTransferPictureDlg(nullptr, {QStringLiteral("/home/aquarium/Bilder/Riff.bmp")},
                                                  *c.device));
         }},
        {"push-vantorix4", "vantorix4",
         [](Context& c) {
             return shown(new CConfigPushNotifications(nullptr, c.device, c.masks[0], c.masks[1], c.masks[2],
                                                       c.repeat));
         }},

        // A Vazu of early firmware: its download mode is entered by hand.
        {"update-step1-manual", "vazu",
         [](Context& c) {
             // Changes the device model in memory before the wizard is made, so the wizard meets
             // the early firmware from the start. This is the only row for the vazu, so no other
             // dialog sees the changed number.
             c.device->firmware = 102;
             return wizardAt(c, CBurnlinkUpdate::Step1);
         }},

        // A doser.
        {"doser-lan", "raror2",
         [](Context& c) {
             auto* lan = new CQorDoser2LanProperties(nullptr, *c.device);
             EXPECT_TRUE(lan->load());
             return shown(lan);
         }},
        {"doser-lan-static-access-point", "raror2",
         [](Context& c) {
             auto* lan = new CQorDoser2LanProperties(nullptr, *c.device);
             EXPECT_TRUE(lan->load());
             // The choices are made after load(), which fills the dialog from the device and could
             // otherwise overwrite them.
             lan->addressMode()->button(1)->click();
             lan->role()->button(1)->click();
             return shown(lan);
         }},
        {"doser-lan-wired", "raror2",
         [](Context& c) {
             auto* lan = new CQorDoser2LanProperties(nullptr, *c.device);
             EXPECT_TRUE(lan->load());
             lan->interfaceChoice()->button(1)->click();
             return shown(lan);
         }},
        {"push-raror2", "raror2",
         [](Context& c) {
             return shown(new CConfigPushNotifications(nullptr, c.device, c.masks[0], c.masks[1], c.masks[2],
                                                       c.repeat));
         }},
    };
    return table;
}

// Gives the family that goes with a simulated device's name. Any name not listed ends as
// Vantorix3, "vantorix3" itself included, so a row for a new kind of device needs a branch here.
// The empty name does not get this far, as the test opens no device for it.
model::Family familyOf(const std::string& simulated)
{
    if (simulated == "vantorix4")
        return model::Family::Vantorix4;
    if (simulated == "raror2")
        return model::Family::Raror2;
    if (simulated == "vazu")
        return model::Family::Vazu;
    return model::Family::Vantorix3;
}

// The prefix of the picture names: 0 gives "de" and any other number "en", so the row "lan" is
// saved as "de-lan" and "en-lan".
QString languageName(int language)
{
    return language == 0 ? QStringLiteral("de") : QStringLiteral("en");
}

// No two shown controls of one parent lie over each other.
void expectNoOverlap(QWidget* window)
{
    // findChildren goes through all levels but leaves out the window itself, whose own children
    // have to be compared too.
    QList<QWidget*> parents = window->findChildren<QWidget*>();
    parents.append(window);
    for (QWidget* parent : parents) {
        // Only parents with a layout are checked: there the layout is what should keep the
        // children apart. Hidden parents are passed over, since their children are not on the
        // screen.
        if (!parent->isVisible() || parent->layout() == nullptr)
            continue;
        // Direct children only, because geometry() is relative to the parent: rectangles of
        // widgets with different parents cannot be compared.
        const auto children = parent->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        for (int a = 0; a < children.size(); ++a) {
            // Starting at a + 1 takes each pair once and no widget against itself: three children
            // give 0-1, 0-2 and 1-2.
            for (int b = a + 1; b < children.size(); ++b) {
                const QWidget* x = children[a];
                const QWidget* y = children[b];
                // A child that is a window of its own has its geometry in screen coordinates and
                // may lie over its parent's controls, so it is left out.
                if (!x->isVisible() || !y->isVisible() || x->isWindow() || y->isWindow())
                    continue;
                // Neighbours that touch do not count as overlapping: a control at top 0 with
                // height 20 has its bottom at 19, so one that starts at 20 passes.
                EXPECT_FALSE(x->geometry().intersects(y->geometry()))
                    << x->metaObject()->className() << " '" << x->objectName().toStdString() << "' "
                    << x->geometry().top() << "-" << x->geometry().bottom() << " lies over "
                    << y->metaObject()->className() << " '" << y->objectName().toStdString() << "' "
                    << y->geometry().top() << "-" << y->geometry().bottom();
            }
        }
    }
}

// The parameters are the language and the simulated device, with "" for none. Grouping by device
// lets one opened device serve all the dialogs that need it.
class DialogLooks : public testing::TestWithParam<std::tuple<int, const char*>>
{};

TEST_P(DialogLooks, EachDialogShowsItsTextsWhole)
{
    const auto [language, simulated] = GetParam();
    LanguageCatalogue::Install(language);
    // Made a std::string so that the comparisons below are of the text and not of pointers.
    const std::string device = simulated;
    test::PageHarness harness;
    // The terms of an update are a file for each language.
    harness.app().settings.language = language;
    // Declared ahead of the loop, so it outlives each dialog that holds pointers into it, and
    // after the harness, so the device it points to outlives it.
    Context context;
    context.harness = &harness;
    if (!device.empty()) {
        RegisterPages(harness.app().pages());
        // The doser over its serial line, where it can search for networks.
        if (device == "raror2")
            harness.useSerialPort(61);
        // Ends the test on failure, because the rows of this device would go on to use a null
        // pointer.
        ASSERT_TRUE(harness.open(QString::fromStdString(device), familyOf(device)))
            << harness.simulator().error().toStdString();
        context.device = harness.document()->device();
    }
    for (const Row& row : rows()) {
        // A null name becomes "" here, which matches the parameter for no device; a std::string
        // must not be made from a null pointer.
        if (std::string(row.simulated != nullptr ? row.simulated : "") != device)
            continue;
        SCOPED_TRACE(row.name);
        Shown s = row.make(context);
        QWidget* dialog = s.dialog.get();
        const QString name = languageName(language) + QLatin1Char('-') + QLatin1String(row.name);
        // Shows afterwards that the checks really ran. For an exec dialog they run inside a
        // handler, and if exec() returned without it the row would otherwise pass unchecked.
        bool looked = false;
        const auto look = [&] {
            // Positions and sizes are measured next, so a layout still waiting to be worked out is
            // applied now and pending events are handled first.
            if (dialog->layout() != nullptr)
                dialog->layout()->activate();
            QApplication::processEvents();
            test::expectTextsFit(dialog);
            test::saveScreenshot(dialog, name);
            // The e-mail entry switched to every condition at the size it opened.
            if (QLatin1String(row.name).startsWith(QLatin1String("device-mail"))) {
                expectNoOverlap(dialog);
                auto* condition = dialog->findChild<QComboBox*>(QStringLiteral("condition"));
                auto* timing = dialog->findChild<QComboBox*>(QStringLiteral("timing"));
                // The switching starts from the dialog as it was opened and does not resize it, so
                // a condition that needs more room than the first one shows up as a cut text or an
                // overlap.
                for (int i = 0; condition != nullptr && i < condition->count(); ++i) {
                    SCOPED_TRACE(condition->itemText(i).toStdString());
                    condition->setCurrentIndex(i);
                    // The number of timings is read after the condition has changed, as that may
                    // refill the box. With no timing to choose there is still one pass, which
                    // checks the dialog for that condition; with three there are passes for 0, 1
                    // and 2.
                    for (int t = 0; t < std::max(1, timing->count()); ++t) {
                        if (timing->count() > 0)
                            timing->setCurrentIndex(t);
                        QApplication::processEvents();
                        test::expectTextsFit(dialog);
                        expectNoOverlap(dialog);
                        // Pictures are kept for the first timing of the first three conditions
                        // only, such as "de-device-mail-switched0"; the checks above run for all
                        // of them.
                        if (t == 0 && i < 3)
                            test::saveScreenshot(dialog, name + QStringLiteral("-switched%1").arg(i));
                    }
                }
            }
            // The static address opens on the part of it the user fills in.
            test::expectTabOrderFollowsLayout(dialog, std::string(row.name) != "static-ip");
            looked = true;
        };
        if (s.exec) {
            // A row marked exec must make a QDialog, since exec() is called on the result of this
            // cast.
            auto* modal = qobject_cast<QDialog*>(dialog);
            // Registered before exec(), which does not return until the dialog is closed. The
            // handler therefore does the waiting and looking, and has to close the dialog itself.
            test::onNextModal<QDialog>([&, modal](QDialog* d) {
                EXPECT_EQ(d, modal);
                if (s.ready) {
                    // Waits at most ten seconds while events go on being handled. A timeout is
                    // reported, but the dialog is still looked at and closed, so exec() can
                    // return.
                    EXPECT_TRUE(QTest::qWaitFor(s.ready, 10000));
                }
                look();
                modal->done(QDialog::Rejected);
            });
            modal->exec();
        } else {
            dialog->show();
            QApplication::processEvents();
            if (s.ready) {
                EXPECT_TRUE(QTest::qWaitFor(s.ready, 10000));
            }
            look();
            // Closed as if cancelled, so that nothing is accepted from the dialog. A widget that
            // is not a QDialog has no result and is just closed.
            if (auto* d = qobject_cast<QDialog*>(dialog))
                d->done(QDialog::Rejected);
            else
                dialog->close();
        }
        EXPECT_TRUE(looked);
        // Runs once the dialog is closed but before it is destroyed, which happens when this pass
        // of the loop ends.
        if (s.cleanUp)
            s.cleanUp();
    }
    LanguageCatalogue::Install(0);
}

// Two languages by five devices give ten tests. A row whose device is missing from this list would
// be run by none of them, without any failure to show it.
INSTANTIATE_TEST_SUITE_P(All, DialogLooks,
                         testing::Combine(testing::Values(0, 1),
                                          testing::Values("", "vantorix3", "vantorix4", "vazu", "raror2")));

} // namespace
