// The firmware commands of the device pages: the road by family and link,
// the warnings, and the runs they queue, against the simulator.
#include "FirmwareRig.h"

#include "controllers/PageHarness.h"
#include "firmware/BurnlinkUpdate.h"
#include "firmware/DownloadDefaultWarning.h"
#include "firmware/DownloadWarning.h"
#include "firmware/FirmwareProgressWindow.h"
#include "firmware/FirmwareService.h"
#include "firmware/RtfText.h"
#include "firmware/UpdateRoad.h"
#include "model/QorDevice.h"
#include "platform/Settings.h"
#include "shell/LanguageCatalogue.h"
#include "shell/NerevoApp.h"
#include "shell/QorDeviceDoc.h"
#include "shell/QorDeviceFormView.h"
#include "support/DialogDriver.h"
#include "widgets/CProgressDialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <gtest/gtest.h>

using firmware::UpdateRoad;
using model::Family;

namespace {

// The erase token for both ends: open() stores it in the settings, and the tests for a Vantorix 4
// with a given module number pass the same string to the simulator.
const QString kToken4 = QStringLiteral("Vx4-erase-token-2026");

// Goes through real mouse events, so a disabled button ignores it just as it ignores a user.
void click(QAbstractButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

// Agrees to the next warning of that class, as a user does.
template <typename Warning>
void agreeToNext()
{
    // The handler has to be set before the call that opens the warning, because a modal call does
    // not return until its dialog is closed. The box is ticked first: until then OK is disabled
    // and the second click would do nothing.
    test::onNextModal<Warning>([](Warning* w) {
        click(w->agreement());
        click(w->okButton());
    });
}

// The smallest file with each part of an update: a header, eight data bytes at 0x010000 and a
// closing type 8 record. The Vantorix 4 test expects that last record at the end of the
// simulator's trace, so it has to stay last.
void fillFirmware(test::FirmwareFile& file)
{
    file.add("S0030000FC");
    file.add(test::sRecord(2, 0x010000, 3, QByteArray::fromHex("0102030405060708")));
    file.add(test::sRecord(8, 0x010000, 3, {}));
    (void)file.write();
}

} // namespace

// The Vantorix 4 rows over TCP change one input at a time: with firmware 743, module 7142 is
// accepted and 7141 refused; with module 7142, firmware 739 is refused. A Vantorix 3 gets its boot
// loader on either link, while the KelvraKV7 stays refused over TCP even with module number 9000.
TEST(UpdateRoad, FollowsTheFamilyAndTheLink)
{
    const struct
    {
        Family family;
        bool tcp;
        int firmware;
        int module;
        UpdateRoad road;
    } cases[] = {
        {Family::Vantorix4, false, 743, 0, UpdateRoad::UsbWizard},
        {Family::Vantorix4, true, 743, 7142, UpdateRoad::Vantorix4BootLoader},
        {Family::Vantorix4, true, 743, 7141, UpdateRoad::RefusedOverNetwork},
        {Family::Vantorix4, true, 739, 7142, UpdateRoad::RefusedOverNetwork},
        {Family::Vantorix3, true, 650, 0, UpdateRoad::Vantorix3BootLoader},
        {Family::Vantorix3, false, 650, 0, UpdateRoad::Vantorix3BootLoader},
        {Family::KelvraKV7, true, 119, 9000, UpdateRoad::RefusedOverNetwork},
        {Family::Raror3, false, 100, 0, UpdateRoad::UsbWizard},
        {Family::Halvaro, false, 106, 0, UpdateRoad::UsbWizard},
        {Family::Station, false, 0, 0, UpdateRoad::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(firmware::chooseUpdateRoad({c.family, c.tcp, c.firmware, c.module}), c.road)
            << static_cast<int>(c.family) << " tcp " << c.tcp << " " << c.firmware << " " << c.module;
}

TEST(RtfText, ReadsParagraphsBoldAndEscapes)
{
    // The font table and the \* group leave no text behind. An escaped character takes exactly two
    // hex digits: in \'dfe the digits df give ß, and the e is a letter again, hence Grüße. The
    // blank that ends a control word is swallowed, so \line z becomes <br>z without a space.
    const QByteArray rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\*\\generator x;}\\f0 {\\b Fett}\\par "
                           "Gr\\'fc\\'dfe \\{1\\} a\\\\b\\line z\\par}";
    EXPECT_EQ(firmware::rtfToHtml(rtf), QStringLiteral("<p><b>Fett</b></p><p>Grüße {1} a\\b<br>z</p>"));
}

TEST(Warnings, OkFollowsTheAgreementAndTheFileTheLanguage)
{
    CDownloadDefaultWarning first;
    EXPECT_FALSE(first.okButton()->isEnabled());
    first.show();
    click(first.agreement());
    EXPECT_TRUE(first.okButton()->isEnabled());
    test::saveScreenshot(&first, QStringLiteral("download-default-warning"));
    // A second click takes the agreement back, and OK has to go with it.
    click(first.agreement());
    EXPECT_FALSE(first.okButton()->isEnabled());

    // Starts as false, so the true expected at the end can come only from the dialog, which writes
    // through the pointer it is given.
    bool wait = false;
    CDownloadWarning terms(nullptr, CDownloadWarning::Kind::Device, &wait, nullptr, true);
    terms.show();
    EXPECT_FALSE(terms.okButton()->isEnabled());
    EXPECT_TRUE(terms.text()->toPlainText().contains(QStringLiteral("Bootloader"))) << "the German terms";
    click(terms.waitForPowerStrips());
    click(terms.agreement());
    test::saveScreenshot(&terms, QStringLiteral("download-warning"));
    click(terms.okButton());
    EXPECT_TRUE(wait);

    firmware::CFirmwareProgressWindow progress(nullptr);
    progress.setTitle(QStringLiteral("Übertrage Firmwaredatei ..."));
    progress.setRange(64);
    progress.setPosition(40);
    progress.setText(QStringLiteral("1a2b00 - 4096/65536"));
    test::saveScreenshot(progress.dialog(), QStringLiteral("firmware-progress"));
    EXPECT_EQ(progress.position(), 40);

    using K = CDownloadWarning::Kind;
    EXPECT_EQ(CDownloadWarning::fileName(K::Device, 0), QStringLiteral("DLWarningVantorixGerman.rtf"));
    EXPECT_EQ(CDownloadWarning::fileName(K::Device, 2), QStringLiteral("DLWarningVantorixFrench.rtf"));
    // 1 is English; the accessory's terms fall back to the same file for 3 and -1, so a language
    // number without terms of its own still gets a readable text.
    for (int language : {1, 3, -1})
        EXPECT_EQ(CDownloadWarning::fileName(K::Accessory, language),
                  QStringLiteral("DLWarningQSBEnglish.rtf"));
}

// Everything a window shows as text: its title, labels, boxes and buttons.
QStringList shownTexts(QWidget& window)
{
    QStringList texts{window.windowTitle()};
    for (const QLabel* l : window.findChildren<QLabel*>())
        texts << l->text();
    for (const QAbstractButton* b : window.findChildren<QAbstractButton*>())
        texts << b->text();
    for (const QGroupBox* g : window.findChildren<QGroupBox*>())
        texts << g->title();
    return texts;
}

// The warnings before and during an update, word for word in German and in
// English: they keep the user from losing settings or stranding the device.
TEST(Warnings, SafetyTextsReadTheSameInGermanAndEnglish)
{
    struct Text
    {
        const char* german;
        const char* english;
    };
    const Text before[] = {
        {"Achtung - vor Update lesen!", "Attention - read before the update!"},
        {"Ein Firmware-Update kann dazu führen, dass alle Einstellungen zurückgesetzt werden!",
         "A firmware update can reset all settings!"},
        {"1. Speichern Sie die Einstellungen (und falls vorhanden auch die Sensordaten)",
         "1. Save the settings (and the sensor data, if any)"},
        {"3. Laden Sie die zuvor gespeicherten Einstellungen (ggfs. auch Sensordaten) in das Gerät zurück "
         "falls "
         "die Einstellungen nach dem Update zurückgesetzt wurden",
         "3. Load the saved settings (and sensor data, if any) back into the device if the update has reset "
         "the "
         "settings"},
        {"Ich habe verstanden, Einstellungen (und ggfs. Sensordaten) sind gespeichert",
         "I have understood; the settings (and sensor data, if any) are saved"},
    };
    const Text terms[] = {
        {"Ich habe die Bedingungen zum Firmware-Update gelesen und verstanden und bin mit ihnen "
         "einverstanden.",
         "I have read and understood the firmware update terms and I agree to them."},
    };
    const Text during[] = {
        {"Unterbrechen Sie auf keinen Fall das Update!",
         "Do not interrupt the update under any circumstances!"},
    };
    const Text notice[] = {
        {"Wichtig - bitte zuerst lesen bevor Sie fortfahren!",
         "Important - please read this before you continue!"},
        {"2. Warten Sie mind. 5s, klicken Sie dann auf OK des oben abgebildeten Meldungsfensters.",
         "2. Wait at least 5s, then click OK in the message window shown above."},
    };
    // The language is installed before the windows are built, and they are built anew in each
    // round, so none of them carries over texts from the other language.
    for (const int language : {0, 1}) {
        SCOPED_TRACE(language == 0 ? "German" : "English");
        ASSERT_TRUE(LanguageCatalogue::Install(language));
        // The list is searched for the whole string, so a label with one word more or less fails
        // the check. The texts come in by reference to the array, which keeps its length for the
        // loop; the four arrays differ in size.
        const auto check = [language](QWidget& window, const auto& texts) {
            const QStringList shown = shownTexts(window);
            for (const Text& t : texts) {
                const QString text = QString::fromUtf8(language == 0 ? t.german : t.english);
                EXPECT_TRUE(shown.contains(text)) << text.toStdString();
            }
        };
        CDownloadDefaultWarning first;
        check(first, before);
        bool wait = false;
        CDownloadWarning agreement(nullptr, CDownloadWarning::Kind::Device, &wait, nullptr, true);
        check(agreement, terms);
        CBurnlinkUpdate usb;
        check(usb, during);
        CBurnlinkResetMessage reset(nullptr);
        check(reset, notice);
    }
    // The catalogue is shared by the whole program, so German is put back for the tests that
    // follow.
    LanguageCatalogue::Install(0);
}

// Base for the tests that run a firmware command from a page. open() connects the page to a
// simulated device and prepares service, clock and settings; a test then scripts the answers,
// marks the trace, runs the command, and reads the prompts and the trace since the mark.
class UpdateEntry : public ::testing::Test
{
protected:
    test::PageHarness harness;
    // useClock is built on this clock and declared after it, so it is destroyed first and does not
    // outlive the clock it refers to.
    std::unique_ptr<test::JumpingClock> clock;
    std::unique_ptr<platform::ScopedClock> useClock;

    bool open(const QString& device, Family family, const QStringList& extra)
    {
        // Any page of the device's document will do: the commands are the page base's.
        harness.registerPage(family, 270, [] { return new CQorDeviceFormView; });
        // On false nothing below has been set up, so a test has to assert the result before it
        // goes on.
        if (!harness.open(device, family, extra))
            return false;
        firmware::CFirmwareService::install(harness.app());
        // The boot loaders' pauses pass at once; the link keeps its real time.
        clock = std::make_unique<test::JumpingClock>();
        useClock = std::make_unique<platform::ScopedClock>(*clock);
        platform::setSetting(QStringLiteral("Firmware"), QStringLiteral("EraseTokenVantorix4"), kToken4);
        platform::setSetting(QStringLiteral("Firmware"), QStringLiteral("LinkTestExchanges"), 2);
        return true;
    }
    // The device command as the ribbon runs it, then the idle step that runs the queued job.
    void runDeviceCommand()
    {
        agreeToNext<CDownloadDefaultWarning>();
        harness.page()->OnExtrasFirmwareUpdate();
        // The command itself only queues the job; the update runs in the idle step below. A failed
        // ASSERT leaves just this helper, not the test that called it.
        ASSERT_EQ(harness.app().pendingFirmwareUpdate(), harness.page());
        harness.idle();
    }
};

TEST_F(UpdateEntry, AVantorix4OnTcpWithItsModuleAt7142IsUpdated)
{
    ASSERT_TRUE(open(
        QStringLiteral("vantorix4"), Family::Vantorix4,
        {QStringLiteral("--set"), QStringLiteral("10626=7142"), QStringLiteral("--boot-token"), kToken4}))
        << harness.simulator().error().toStdString();
    test::FirmwareFile file(QStringLiteral("Vantorix4_V743_rom.mhx"));
    fillFirmware(file);
    harness.prompt().pickFile(file.path());
    // Marked after the connection is made, so the trace read below holds the update's own traffic
    // without that of opening the page.
    harness.simulator().mark();
    agreeToNext<CDownloadWarning>();
    runDeviceCommand();

    // 0 is the file dialog.
    EXPECT_EQ(harness.prompt().askedIds(), (std::vector<int>{0, 138}));
    const QStringList trace = harness.simulator().traceSinceMark();
    ASSERT_TRUE(trace.contains(QStringLiteral("W 65001 1"))) << trace.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(trace.contains(QStringLiteral("ERASE")));
    // The file's closing type 8 record is the last thing the device saw. last() needs a list that
    // is not empty, which the ASSERT above has already shown.
    EXPECT_TRUE(trace.last().startsWith(QStringLiteral("REC 08")));
    EXPECT_EQ(harness.app().pendingFirmwareUpdate(), nullptr);
    // The document closes: the device runs its new firmware on a link that has gone.
    harness.idle(5);
    EXPECT_TRUE(harness.app().GetAllDocuments().isEmpty());
}

TEST_F(UpdateEntry, AVantorix4OnTcpWithItsModuleAt7141IsRefusedAndNothingIsWritten)
{
    ASSERT_TRUE(open(
        QStringLiteral("vantorix4"), Family::Vantorix4,
        {QStringLiteral("--set"), QStringLiteral("10626=7141"), QStringLiteral("--boot-token"), kToken4}))
        << harness.simulator().error().toStdString();
    harness.simulator().mark();
    runDeviceCommand();
    // The refusal is the one thing asked: there is no 0 in the list, so the file dialog did not
    // come up first. The command was queued all the same, as runDeviceCommand() checks.
    EXPECT_EQ(harness.prompt().askedIds(), std::vector<int>{768});
    EXPECT_TRUE(harness.simulator().writesSinceMark().isEmpty());
    // After a refusal the link still stands and the document stays open, unlike after a finished
    // update.
    EXPECT_FALSE(harness.app().GetAllDocuments().isEmpty());
}

TEST_F(UpdateEntry, AVantorix3OnTheNetworkAsksFirstAndNoEndsTheRun)
{
    ASSERT_TRUE(open(QStringLiteral("vantorix3"), Family::Vantorix3, {}))
        << harness.simulator().error().toStdString();
    harness.prompt().answer(platform::Answer::No);
    harness.simulator().mark();
    runDeviceCommand();
    // No file dialog follows the question once it is answered with No.
    EXPECT_EQ(harness.prompt().askedIds(), std::vector<int>{202});
    EXPECT_TRUE(harness.simulator().writesSinceMark().isEmpty());
}

// The refusal of an update over the network and the question about its
// risk, word for word in both languages; nothing is written after either.
struct NetworkRoad
{
    const char* device;
    Family family;
    QStringList simulator;
    // The expected message. It also decides whether an answer has to be scripted, and it names the
    // test, so two rows must not share one.
    int id;
    const char* german;
    const char* english;
};

// googletest finds this by the argument's type and prints the row with it; without it a failure
// would show the raw bytes of the struct.
void PrintTo(const NetworkRoad& road, std::ostream* out)
{
    *out << road.device << " " << road.id;
}

class UpdateOverTheNetwork : public UpdateEntry, public testing::WithParamInterface<NetworkRoad>
{};

TEST_P(UpdateOverTheNetwork, ReadsTheSameInGermanAndEnglish)
{
    const NetworkRoad& road = GetParam();
    ASSERT_TRUE(open(QLatin1String(road.device), road.family, road.simulator))
        << harness.simulator().error().toStdString();
    for (const int language : {0, 1}) {
        SCOPED_TRACE(language == 0 ? "German" : "English");
        ASSERT_TRUE(LanguageCatalogue::Install(language));
        // The device is opened once for both rounds, which works because neither run writes to it
        // or closes it. Only the recorded prompts have to be dropped, so that exactly one message
        // is left to compare.
        harness.prompt().clear();
        // 202 is a question and needs its No; 768 merely informs, so nothing is scripted for it.
        if (road.id == 202)
            harness.prompt().answer(platform::Answer::No);
        harness.simulator().mark();
        runDeviceCommand();
        const std::vector<platform::Message> asked = harness.prompt().messages();
        ASSERT_EQ(asked.size(), 1U);
        EXPECT_EQ(asked.front().id, road.id);
        EXPECT_EQ(asked.front().text.toStdString(), language == 0 ? road.german : road.english);
        EXPECT_TRUE(harness.simulator().writesSinceMark().isEmpty());
    }
    LanguageCatalogue::Install(0);
}

// The id becomes the last part of the test's name, as in
// RefusalAndRisk/UpdateOverTheNetwork.ReadsTheSameInGermanAndEnglish/768.
INSTANTIATE_TEST_SUITE_P(
    RefusalAndRisk, UpdateOverTheNetwork,
    testing::Values(
        NetworkRoad{"vantorix4",
                    Family::Vantorix4,
                    {QStringLiteral("--set"), QStringLiteral("10626=7141")},
                    768,
                    "Firmware-Update über Netzwerk nicht möglich, Gerät bitte direkt über USB bzw. RS232 "
                    "verbinden.",
                    "A firmware update over the network is not possible; please connect the device directly "
                    "over USB or RS232."},
        NetworkRoad{"vantorix3",
                    Family::Vantorix3,
                    {},
                    202,
                    "Die Verbindung ist über LAN oder WLAN hergestellt, daher kann eine störungsfreie "
                    "Verbindung nicht garantiert werden!\nEin Firmware-Update über diese Verbindungen könnte "
                    "mit Risiken verbunden sein. Möchten Sie den Vorgang dennoch fortsetzen?",
                    "The connection is made over LAN or Wi-Fi, so a fault-free connection cannot be "
                    "guaranteed!\nA firmware update over these connections may be risky. Do you want to "
                    "continue anyway?"}),
    [](const testing::TestParamInfo<NetworkRoad>& info) { return std::to_string(info.param.id); });

TEST_F(UpdateEntry, AnAccessoryIsUpdatedThroughTheControllerAndPollingResumes)
{
    ASSERT_TRUE(open(QStringLiteral("vantorix4"), Family::Vantorix4,
                     {QStringLiteral("--set"), QStringLiteral("10820=1")}))
        << harness.simulator().error().toStdString();
    CQorDeviceFormView* page = harness.page();
    ASSERT_TRUE(page->CanUpdateQsbFirmware());
    test::FirmwareFile file(QStringLiteral("Plugrail6E-QSB_V120.mhx"));
    file.add(test::sRecord(2, 0x000100, 3, QByteArray::fromHex("A1A2A3A4")));
    (void)file.write();

    // The answers are laid out in the order in which the run uses them: Yes to 202, the file, then
    // Yes to 808. The warning's handler has to be in place before the command is called.
    harness.prompt().answer(platform::Answer::Yes); // 202: the network risk
    agreeToNext<CDownloadWarning>();
    page->OnExtrasQsbFirmwareUpdate();
    ASSERT_EQ(harness.app().pendingQsbFirmwareUpdate(), page);
    harness.prompt().pickFile(file.path());
    harness.prompt().answer(platform::Answer::Yes); // 808: a Plugrail6E-QSB
    harness.simulator().mark();
    harness.idle();

    EXPECT_EQ(harness.prompt().askedIds(), (std::vector<int>{202, 0, 808, 677, 138}));
    const QStringList trace = harness.simulator().traceSinceMark();
    EXPECT_TRUE(trace.contains(QStringLiteral("QSB 5204000000fb")))
        << trace.join(QLatin1Char('|')).toStdString();
    // The pages poll the controller again on the same link.
    harness.simulator().mark();
    harness.idle(20);
    EXPECT_FALSE(harness.simulator().traceSinceMark().isEmpty());
    // The controller kept its own firmware, so its document stays open, unlike after an update of
    // the controller itself.
    EXPECT_FALSE(harness.app().GetAllDocuments().isEmpty());
}

// A device on a serial or USB link takes the wizard, after the warning without options.
TEST_F(UpdateEntry, ASerialLinkLeadsToTheUsbWizard)
{
    ASSERT_TRUE(open(QStringLiteral("vantorix4"), Family::Vantorix4, {}))
        << harness.simulator().error().toStdString();
    CQorDeviceFormView* page = harness.page();
    // The harness has connected over the network; only the recorded kind of the link is changed,
    // and that is enough to turn the run to the wizard.
    page->device()->connection()->interfaceKind = static_cast<int>(devlink::Interface::Serial);
    // Starts at the value the test does not want, so a warning that is not shown fails the check
    // below as well.
    bool optionsShown = true;
    test::onNextModal<CDownloadWarning>([&](CDownloadWarning* w) {
        optionsShown = !w->options()->isHidden();
        click(w->agreement());
        click(w->okButton());
    });
    bool wizardShown = false;
    // The timer fires only when an event loop runs, which first happens inside the modal warning.
    // The wizard's handler is therefore set after the warning's, but before the wizard can open.
    QTimer::singleShot(0, [&] {
        test::onNextModal<CBurnlinkUpdate>([&](CBurnlinkUpdate* wizard) {
            wizardShown = wizard->currentId() == CBurnlinkUpdate::Step1;
            click(wizard->button(QWizard::CancelButton));
        });
    });
    harness.simulator().mark();
    // Called directly instead of through the page's command, so the general warning does not come
    // up and nothing is queued. The result is true although the wizard is cancelled.
    EXPECT_TRUE(firmware::CFirmwareService::RunFirmwareUpdate(*page));
    EXPECT_FALSE(optionsShown);
    EXPECT_TRUE(wizardShown);
    EXPECT_TRUE(harness.simulator().writesSinceMark().isEmpty());
}
