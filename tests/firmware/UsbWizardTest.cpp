// The USB update with the real programs: the device asked into its boot
// loader over its serial link, the driver's port found by its description,
// and the flash programmer run on it against the simulated chip behind the
// driver's simulated USB device.
#include "FirmwareRig.h"
#include "support/ChildProcess.h"

#include "burnlink/BootRomSim.h"
#include "firmware/BurnlinkUpdate.h"
#include "firmware/FlashProgrammer.h"
#include "model/QorDevice.h"
#include "platform/PortDirectory.h"
#include "platform/Prompt.h"
#include "shell/LanguageCatalogue.h"
#include "shell/NerevoApp.h"
#include "shell/QorDeviceFormView.h"
#include "support/DialogDriver.h"
#include "support/Simulator.h"
#include "support/TestEnvironment.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// The simulated device's serial line. It is not described as the driver's port, so the wizard
// offers it only when it finds no such port.
constexpr int kDeviceCom = 21;
// The simulated chip's line. The wizard is not meant to pick it: serlane relays to its terminal
// and publishes a port of its own.
constexpr int kChipCom = 41;
// The port serlane publishes. The texts "published COM9" and "com9" below spell the number out and
// have to change with it.
constexpr int kSerlaneCom = 9;
// The first argument given to the flash programmer; it has to match a section name in CHIPDEF.INI,
// which supplyProgrammerFiles() adds.
const QString kChip = QStringLiteral("TQ3MA140M/N/R");

void click(QAbstractButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

// The flash programmer's files in its data folder: the simulated chip under
// the Vantorix 4's chip name, and a result file for it to write into.
void supplyProgrammerFiles()
{
    const QString folder =
        QDir(QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME"))).filePath(QStringLiteral("Burnlink"));
    test::writeChipFolder(folder);
    QFile chips(QDir(folder).filePath(QStringLiteral("CHIPDEF.INI")));
    // Opened to append, so the chips that writeChipFolder() has put into the file stay.
    ASSERT_TRUE(chips.open(QIODevice::Append));
    // Both sections describe the same simulated chip and differ in name only. Their two ranges add
    // up to the size given: 00000000 to 0001FFFF is 128K, 00400000 to 00400FFF is 4K, together
    // 132K.
    chips.write("[TQ3MA130K/L/M]\r\nDownloadFile=mctl_sim_w.bin\r\nLoadAddress=0x00800000\r\n"
                "StartAddress=00000000,00400000\r\nEndAddress=0001FFFF,00400FFF\r\nFlashSize=132K\r\n"
                "Clock=16MHz\r\nBaud=38400\r\n");
    chips.write("[TQ3MA140M/N/R]\r\nDownloadFile=mctl_sim_w.bin\r\nLoadAddress=0x00800000\r\n"
                "StartAddress=00000000,00400000\r\nEndAddress=0001FFFF,00400FFF\r\nFlashSize=132K\r\n"
                "Clock=16MHz\r\nBaud=38400\r\n");
    chips.close();
    QFile result(QDir(folder).filePath(QStringLiteral("MESSFILE.TXT")));
    // Opening for writing alone also empties the file, so no result of an earlier test is left in
    // it.
    ASSERT_TRUE(result.open(QIODevice::WriteOnly));
}

// The image as a file of the Vantorix 4's name, made by another program than the readers.
QString firmwareImage(const QByteArray& code)
{
    return test::writeImage(
        QDir(test::TestEnvironment::root()).filePath(QStringLiteral("Vantorix4_V744_rom.mhx")), code, 0,
        QStringLiteral("-motorola"));
}

// Connects a simulated Vantorix 4 over a serial line and walks the wizard through its steps. A
// test that needs the programmer to run first calls plugBootLoader(), then walkToTheProgrammer();
// one that expects a refusal clicks the first step itself. Members are destroyed in reverse order,
// so the prompt, declared first, outlasts everything that may still ask something.
class UsbWizard : public ::testing::Test
{
protected:
    platform::ScriptedPrompt prompt;
    platform::ScopedPrompt usePrompt{prompt};
    // The device (the application's) goes before its link record and the simulator it talks to.
    test::Simulator sim;
    // Connect() is given a pointer to this record, so it has to live as long as the device does.
    devlink::CConnection connection;
    CNerevoApp app;
    // Belongs to the application, which made it; the fixture does not delete it.
    CQorDevice* device = nullptr;
    test::ChildProcess serlane;
    QString present = QStringLiteral("vorhanden"); // the port's state, in the wizard's language

    void SetUp() override
    {
        supplyProgrammerFiles();
        ASSERT_TRUE(sim.start(QStringLiteral("vantorix4"), {}, kDeviceCom)) << sim.error().toStdString();
        connection = test::Simulator::serialConnection(kDeviceCom);
        connection.deviceFamily = static_cast<std::uint8_t>(model::Family::Vantorix4);
        device = app.CreateDevice(model::Family::Vantorix4);
        ASSERT_NE(device, nullptr);
        ASSERT_TRUE(device->Connect(&connection));
        // A port that is neither the device's 21 nor the driver's 9, so that a later 9 in this
        // setting shows that the wizard stored it.
        app.settings.lastFirmwareUpdatePort = 3;
    }
    void TearDown() override
    {
        // Runs only in tests that plugged the boot loader in. It is asked to quit through its
        // input and given 30 seconds to go, so that COM9 is not left over for the next test.
        if (serlane.state() == QProcess::Running) {
            serlane.write("quit\n");
            serlane.waitForFinished(30000);
        }
    }

    // The boot loader's USB device as the driver presents it: the simulated chip behind it.
    void plugBootLoader(test::BootRomSim& chip)
    {
        ASSERT_TRUE(chip.started());
        const QString ports = QString::fromLocal8Bit(qgetenv("QOR_PORTS_DIR"));
        // In the ports folder a COM name is a symbolic link to a terminal. The relay is given the
        // terminal behind COM41, not the name.
        const QString terminal =
            QFileInfo(QDir(ports).filePath(QStringLiteral("COM%1").arg(kChipCom))).symLinkTarget();
        // The settings object is a temporary: it is destroyed at the end of this statement and
        // writes the value out. serlane, started next, can therefore read the port name it has to
        // publish.
        QSettings(QStringLiteral("Qor"), QStringLiteral("Serlane"))
            .setValue(QStringLiteral("PortName"), QStringLiteral("COM%1").arg(kSerlaneCom));
        serlane.start(
            test::TestEnvironment::program(QStringLiteral("serlane")),
            {QStringLiteral("--simulate"), QStringLiteral("relay"), QStringLiteral("--relay"), terminal});
        ASSERT_TRUE(serlane.waitForStarted());
        QByteArray out;
        // The line may arrive in pieces, so the output is collected until it holds the text. Ten
        // seconds without new output, or the end of the process, also end the loop, and the ASSERT
        // below then shows what did come.
        while (!out.contains("published COM9") && serlane.waitForReadyRead(10000))
            out += serlane.readAllStandardOutput();
        ASSERT_TRUE(out.contains("published COM9")) << out.constData();
    }

    // Steps 1 to 3 with real clicks; the wait after the request passes at once.
    void walkToTheProgrammer(CBurnlinkUpdate& wizard, const QString& image)
    {
        wizard.setDevice(device, nullptr);
        wizard.show();
        ASSERT_EQ(wizard.currentId(), CBurnlinkUpdate::Step1);
        {
            // The jumping clock covers this one click. From here on real time counts again, since
            // the programmer is a process of its own.
            test::JumpingClock clock;
            platform::ScopedClock use(clock);
            click(wizard.button(QWizard::NextButton));
        }
        ASSERT_EQ(wizard.currentId(), CBurnlinkUpdate::Step2);
        // The device's own line is 21, so a 9 here can only have come from the port's description.
        EXPECT_EQ(wizard.step2()->foundPort(), kSerlaneCom);
        EXPECT_EQ(wizard.step2()->comNumber()->value(), kSerlaneCom);
        // Beside the number, the driver's terminal, present.
        EXPECT_EQ(wizard.step2()->comDevice()->text(),
                  platform::comPortDevice(kSerlaneCom).value_or(QStringLiteral("?")) +
                      QStringLiteral(" \u2013 ") + present);
        test::saveScreenshot(&wizard, QStringLiteral("usb-wizard-step2"));
        click(wizard.button(QWizard::NextButton));
        EXPECT_EQ(app.settings.lastFirmwareUpdatePort, kSerlaneCom);
        ASSERT_EQ(wizard.currentId(), CBurnlinkUpdate::Step3);
        QLineEdit* path = wizard.step3()->path();
        // The field is emptied first, since the page may have filled in a path to which the typed
        // one would be added.
        path->selectAll();
        QTest::keyClick(path, Qt::Key_Delete);
        QTest::keyClicks(path, image);
        test::saveScreenshot(&wizard, QStringLiteral("usb-wizard-step3"));
        // Leaving this page brings up the one on which the programmer works; the tests look at its
        // arguments and its process from there.
        click(wizard.button(QWizard::NextButton));
        ASSERT_EQ(wizard.currentId(), CBurnlinkUpdate::Step4);
    }
};

// The wizard's safety warning and refusals, word for word, in German (0) and English (1).
struct WizardTexts
{
    const char* doNotInterrupt;
    // The programmer's report follows this text after a blank line, so the test compares it as the
    // beginning of the message.
    const char* failed; // before the programmer's own reason
    const char* unknownChip;
    const char* notSaved;
    const char* noProgrammer; // %1: the folder it was looked for in
};
// Indexed by the language number that LanguageCatalogue::Install() takes: 0 is German, 1 is
// English. The rows must stay in that order.
const WizardTexts kTexts[] = {
    {"Unterbrechen Sie auf keinen Fall das Update!",
     "Fehler: Update konnte nicht gestartet werden!\nZum Rücksetzen das gerät kurz von Stromversorgung "
     "trennen!",
     "Der Flash-Programmierer kennt den Chip \"UNKNOWN-CHIP\" dieses Geräts nicht (CHIPDEF.INI). Das Gerät "
     "bleibt unverändert.",
     "Die geänderten Einstellungen konnten nicht gespeichert werden. Das Update wird nicht gestartet, das "
     "Gerät "
     "bleibt unverändert.",
     "Der Flash-Programmierer wurde nicht gefunden (%1). Das Gerät bleibt unverändert."},
    {"Do not interrupt the update under any circumstances!",
     "Error: the update could not be started!\nTo reset the device, briefly disconnect it from its power "
     "supply!",
     "The flash programmer does not know the chip \"UNKNOWN-CHIP\" of this device (CHIPDEF.INI). The device "
     "stays unchanged.",
     "The changed settings could not be saved. The update is not started; the device stays unchanged.",
     "The flash programmer was not found (%1). The device stays unchanged."},
};

// Reads the labels at any depth below the page. Callers look for a whole text in the list, so a
// label that merely contains it does not count.
QStringList labelTexts(const QWidget* page)
{
    QStringList texts;
    for (const QLabel* label : page->findChildren<QLabel*>())
        texts << label->text();
    return texts;
}

// The wizard run in the language of the parameter.
class UsbWizardInLanguage : public UsbWizard, public ::testing::WithParamInterface<int>
{
protected:
    // googletest sets the parameter before it builds the fixture, so it can be used in a member's
    // initial value.
    const WizardTexts& texts = kTexts[GetParam()];

    void SetUp() override
    {
        // The base goes first because it creates the application; the language is installed after
        // that and before a test builds its wizard.
        UsbWizard::SetUp();
        ASSERT_TRUE(LanguageCatalogue::Install(GetParam()));
        // walkToTheProgrammer() compares the port's state with this word, which changes with the
        // language.
        if (GetParam() == 1)
            present = QStringLiteral("present");
    }
    void TearDown() override
    {
        // German is put back here, even when the test has failed, because the catalogue outlives
        // the fixture.
        LanguageCatalogue::Install(0);
        UsbWizard::TearDown();
    }
};

// Gives the runs readable names; without it they would be numbered 0 and 1.
std::string languageName(const ::testing::TestParamInfo<int>& info)
{
    return info.param == 0 ? "German" : "English";
}

} // namespace

TEST_F(UsbWizard, TheProgrammerWritesTheFileIntoTheChipBehindTheDriversPort)
{
    test::BootRomSim chip(QStringLiteral("windowed"), kChipCom, {QStringLiteral("--usb")});
    plugBootLoader(chip);
    // 0x1234 is 4660 bytes, an uneven length, so the end of the code does not fall on a round
    // block boundary.
    const QByteArray code = test::pattern(0x1234, 15);
    const QString image = firmwareImage(code);
    CBurnlinkUpdate wizard;
    walkToTheProgrammer(wizard, image);

    EXPECT_EQ(wizard.programmerArguments(),
              (QStringList{kChip, QDir::toNativeSeparators(image), QStringLiteral("com9"),
                           QStringLiteral("no_dialog")}));
    // The device was asked into its boot loader, and its link was let go.
    EXPECT_TRUE(sim.trace().contains(QStringLiteral("W 65001 0")));
    EXPECT_FALSE(device->isConnected());

    // A prompt ends the wait too: a failed run is then reported at once, with the message it
    // showed, instead of after two minutes.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return wizard.step4()->isComplete() || !prompt.asked().empty(); }, 120000));
    EXPECT_TRUE(prompt.asked().empty())
        << (prompt.messages().empty() ? std::string() : prompt.messages().front().text.toStdString());
    EXPECT_TRUE(wizard.step4()->doneText()->isVisible());
    test::saveScreenshot(&wizard, QStringLiteral("usb-wizard-step4"));
    click(wizard.button(QWizard::NextButton));
    EXPECT_EQ(wizard.currentId(), CBurnlinkUpdate::Step5);
    EXPECT_TRUE(wizard.button(QWizard::FinishButton)->isVisible());

    // The chip is stopped before its flash is read, so nothing can still be writing to it.
    chip.stop();
    ASSERT_GE(chip.flash().size(), code.size());
    // The image starts at address 0, so the code stands at the very beginning of the flash, which
    // is longer than the code.
    EXPECT_EQ(chip.flash().left(code.size()), code);
}

TEST_P(UsbWizardInLanguage, AProgramErrorIsShownAndThereIsNoNext)
{
    // The fault lies in the simulated chip, so the real programmer runs into it and writes its own
    // report, which the wizard then has to pass on.
    test::BootRomSim chip(
        QStringLiteral("windowed"), kChipCom,
        {QStringLiteral("--usb"), QStringLiteral("--fault"), QStringLiteral("program-error=write-block@2")});
    plugBootLoader(chip);
    const QString image = firmwareImage(test::pattern(0x1800, 32));
    CBurnlinkUpdate wizard;
    walkToTheProgrammer(wizard, image);
    // While the programmer writes, the warning not to interrupt it stands on the page.
    EXPECT_TRUE(labelTexts(wizard.step4()).contains(QString::fromUtf8(texts.doNotInterrupt)))
        << labelTexts(wizard.step4()).join(QLatin1Char('|')).toStdString();

    ASSERT_TRUE(QTest::qWaitFor([&] { return !prompt.asked().empty(); }, 120000));
    ASSERT_EQ(prompt.askedIds(), std::vector<int>{600});
    ASSERT_FALSE(prompt.messages().empty());
    // The programmer's own report follows the wizard's text.
    const QString told = prompt.messages().front().text;
    EXPECT_TRUE(told.startsWith(QString::fromUtf8(texts.failed) + QStringLiteral("\n\n")))
        << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("Program error"))) << told.toStdString();
    EXPECT_EQ(prompt.messages().front().icon, platform::Icon::Error);
    EXPECT_FALSE(wizard.step4()->isComplete());
    // QWizard ties the button to the page: while step 4 is not complete, Next stays disabled and
    // the last page cannot be reached.
    EXPECT_FALSE(wizard.button(QWizard::NextButton)->isEnabled());
}

TEST_P(UsbWizardInLanguage, WithoutTheProgrammersChipDefinitionNothingIsSent)
{
    CBurnlinkUpdate wizard;
    // Set before the wizard gets the device. No section of CHIPDEF.INI bears this name, so the
    // check made on leaving step 1 fails.
    device->flasherChip = QStringLiteral("UNKNOWN-CHIP");
    wizard.setDevice(device, nullptr);
    wizard.show();
    sim.mark();
    click(wizard.button(QWizard::NextButton));
    EXPECT_EQ(wizard.currentId(), CBurnlinkUpdate::Step1);
    EXPECT_EQ(prompt.askedIds(), std::vector<int>{0});
    ASSERT_FALSE(prompt.messages().empty());
    EXPECT_EQ(prompt.messages().back().text.toStdString(), texts.unknownChip);
    // The whole trace is empty, not just its writes: the refusal comes before the device is spoken
    // to, so no jumping clock is needed for the click.
    EXPECT_TRUE(sim.traceSinceMark().isEmpty());
    EXPECT_TRUE(device->isConnected());
}

// The flash programmer is looked for beside the running program, so the test
// runs itself again from a folder that holds what build/bin holds except the
// programmer; this marks the run there.
constexpr char kWithoutProgrammer[] = "NEREVO_TEST_WITHOUT_PROGRAMMER";

// A folder beside which the programmer is absent, with a link of this test
// program in it; returns the program's path there.
QString programWithoutProgrammer(const QString& folder)
{
    // The folder the tests were started from. Each entry is linked by its own name into the new
    // folder, except the programmer and the test programs.
    const QDir bin(QCoreApplication::applicationDirPath());
    QDir().mkpath(folder);
    for (const QFileInfo& entry : bin.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        if (entry.fileName() == QStringLiteral("burnlink") ||
            entry.fileName().startsWith(QStringLiteral("test_")))
            continue;
        QFile::link(entry.absoluteFilePath(), QDir(folder).filePath(entry.fileName()));
    }
    // A hard link, not a symbolic one: the running program's folder is where it is started from.
    const QString self = QDir(folder).filePath(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    // A hard link is impossible across file systems and fails where the name already exists; in
    // that case a copy is tried, which also runs from its own folder.
    if (::link(QFile::encodeName(QCoreApplication::applicationFilePath()).constData(),
               QFile::encodeName(self).constData()) != 0)
        QFile::copy(QCoreApplication::applicationFilePath(), self);
    return self;
}

TEST_P(UsbWizardInLanguage, WithoutTheProgrammerNothingIsSent)
{
    // The test plays two parts. Without the mark it prepares the folder, starts itself there for
    // this one test and judges the outcome; with the mark it is that second run and carries on
    // with the wizard below.
    if (!qEnvironmentVariableIsSet(kWithoutProgrammer)) {
        const QString program = programWithoutProgrammer(
            QDir(test::TestEnvironment::root()).filePath(QStringLiteral("without-programmer")));
        const ::testing::TestInfo* me = ::testing::UnitTest::GetInstance()->current_test_info();
        test::ChildProcess run;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QLatin1String(kWithoutProgrammer), QStringLiteral("1"));
        // The second run stands in another folder, so it is told where the real programs are.
        env.insert(QStringLiteral("NEREVO_BIN"), QCoreApplication::applicationDirPath());
        run.setProcessEnvironment(env);
        // Both output channels are joined, so a failure shown below includes what the second run
        // wrote as errors.
        run.setProcessChannelMode(QProcess::MergedChannels);
        run.start(program, {QStringLiteral("--gtest_filter=%1.%2")
                                .arg(QLatin1String(me->test_suite_name()), QLatin1String(me->name()))});
        ASSERT_TRUE(run.waitForFinished(120000));
        const QString out = QString::fromLocal8Bit(run.readAll());
        EXPECT_EQ(run.exitCode(), 0) << out.toStdString();
        // The exit code alone would not do: googletest also returns 0 when the filter matches no
        // test at all.
        EXPECT_TRUE(out.contains(QStringLiteral("[  PASSED  ] 1 test."))) << out.toStdString();
        return;
    }
    // Checks the arrangement first: were a programmer still found, the refusal below would be
    // missing for the wrong reason.
    ASSERT_TRUE(firmware::flashProgrammerProgram().isEmpty());
    CBurnlinkUpdate wizard;
    wizard.setDevice(device, nullptr);
    wizard.show();
    sim.mark();
    click(wizard.button(QWizard::NextButton));
    EXPECT_EQ(wizard.currentId(), CBurnlinkUpdate::Step1);
    ASSERT_EQ(prompt.askedIds(), std::vector<int>{0});
    ASSERT_FALSE(prompt.messages().empty());
    // In the second run this is the new folder, the one the message has to name in place of %1.
    const QString folder = QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
    EXPECT_EQ(prompt.messages().back().text.toStdString(),
              QString::fromUtf8(texts.noProgrammer).arg(folder).toStdString());
    EXPECT_EQ(prompt.messages().back().icon, platform::Icon::Error);
    // Not even the request into the boot loader: the device goes on running its firmware.
    EXPECT_TRUE(sim.traceSinceMark().isEmpty())
        << sim.traceSinceMark().join(QLatin1String(", ")).toStdString();
    EXPECT_TRUE(device->isConnected());
}

// With an empty prefix the suite keeps its plain name, so the filter of the second run reads
// UsbWizardInLanguage.WithoutTheProgrammerNothingIsSent/German.
INSTANTIATE_TEST_SUITE_P(, UsbWizardInLanguage, ::testing::Values(0, 1), languageName);

// Settings that the device would not take stay with the device's firmware:
// no boot-loader request, the link kept, the user told.
TEST(UsbWizardCommit, ChangedSettingsThatCannotBeCommittedKeepTheDeviceInItsFirmware)
{
    supplyProgrammerFiles();
    platform::ScriptedPrompt prompt;
    platform::ScopedPrompt usePrompt(prompt);
    test::Simulator sim;
    // 10455: the Vantorix 4's commit of changed settings.
    ASSERT_TRUE(sim.start(QStringLiteral("vantorix4"),
                          {QStringLiteral("--fault"), QStringLiteral("refuse=10455")}, kDeviceCom))
        << sim.error().toStdString();
    devlink::CConnection connection = test::Simulator::serialConnection(kDeviceCom);
    connection.deviceFamily = static_cast<std::uint8_t>(model::Family::Vantorix4);
    CNerevoApp app;
    CQorDevice* device = app.CreateDevice(model::Family::Vantorix4);
    ASSERT_TRUE(device->Connect(&connection));
    // Both rounds use the same device. This works because the refused commit leaves it connected,
    // as each round checks.
    for (const int language : {0, 1}) {
        SCOPED_TRACE(language == 0 ? "German" : "English");
        ASSERT_TRUE(LanguageCatalogue::Install(language));
        prompt.clear();
        // Set again in each round: it is what makes the wizard try the commit before anything
        // else.
        device->settingsChanged = true;
        CBurnlinkUpdate wizard;
        wizard.setDevice(device, nullptr);
        wizard.show();
        sim.mark();
        click(wizard.button(QWizard::NextButton));
        EXPECT_EQ(wizard.currentId(), CBurnlinkUpdate::Step1);
        // The refused commit is all that went to the device: no boot-loader request.
        const QStringList writes = sim.writesSinceMark();
        for (const QString& write : writes)
            EXPECT_TRUE(write.startsWith(QStringLiteral("W 10455 "))) << write.toStdString();
        EXPECT_TRUE(device->isConnected());
        ASSERT_FALSE(prompt.messages().empty());
        EXPECT_EQ(prompt.messages().back().text.toStdString(), kTexts[language].notSaved);
        EXPECT_EQ(prompt.messages().back().icon, platform::Icon::Error);
    }
    LanguageCatalogue::Install(0);
}

TEST_F(UsbWizard, OnRs232WithoutTheDriversPortTheDevicesOwnLineIsOffered)
{
    CBurnlinkUpdate wizard;
    wizard.setDevice(device, nullptr);
    wizard.show();
    test::saveScreenshot(&wizard, QStringLiteral("usb-wizard-step1"));
    {
        test::JumpingClock clock;
        platform::ScopedClock use(clock);
        click(wizard.button(QWizard::NextButton));
    }
    ASSERT_EQ(wizard.currentId(), CBurnlinkUpdate::Step2);
    // -1 stands for no port with the driver's description; the number field then shows the
    // device's own line instead.
    EXPECT_EQ(wizard.step2()->foundPort(), -1);
    EXPECT_EQ(wizard.step2()->comNumber()->value(), kDeviceCom);
    // Nerevo let the line go: the programmer can open it.
    EXPECT_FALSE(device->isConnected());
    EXPECT_EQ(wizard.step2()->comNumber()->maximum(), 256);
    EXPECT_EQ(wizard.step2()->comNumber()->minimum(), 1);
}

// The driver's COM number takes every keystroke and shows the nearest limit
// when it is left by Tab, Enter or "Weiter"; text that is no number is
// refused with the usual message and "Weiter" stays on the page.
TEST_F(UsbWizard, TheComNumberShowsTheNearestLimitAndRefusesTextThatIsNoNumber)
{
    enum class Leave
    {
        Tab,
        Enter,
        Next
    };
    struct Case
    {
        const char* typed;
        // 0 can stand for refusal because the lowest number the field takes is 1.
        int shown; // 0: refused
    };
    // Below the lowest, one past the highest, one digit more than fits, a
    // number within the limits, and letters.
    const Case cases[] = {{"0", 1}, {"257", 256}, {"2560", 256}, {"12", 12}, {"x", 0}};
    CBurnlinkUpdate wizard;
    wizard.setDevice(device, nullptr);
    wizard.show();
    // Focus and the Tab key work only in an active window, so the test waits until the wizard is
    // one.
    QApplication::setActiveWindow(&wizard);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&wizard));
    {
        test::JumpingClock clock;
        platform::ScopedClock use(clock);
        click(wizard.button(QWizard::NextButton));
    }
    QSpinBox* com = wizard.step2()->comNumber();
    for (const Case& c : cases) {
        // Each text is left in each of the three ways, fifteen rounds in all on one and the same
        // wizard.
        for (const Leave leave : {Leave::Tab, Leave::Enter, Leave::Next}) {
            SCOPED_TRACE(testing::Message() << "typed " << c.typed << ", left by " << int(leave));
            prompt.clear();
            // A number that was taken leaves the wizard on step 3, a refused one on step 2, so
            // only the first case has to go back.
            if (wizard.currentId() == CBurnlinkUpdate::Step3)
                click(wizard.button(QWizard::BackButton));
            ASSERT_EQ(wizard.currentId(), CBurnlinkUpdate::Step2);
            com->setFocus();
            // Selects the old text, so the typed one replaces it instead of being added to it.
            QTest::keyClick(com, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(com, QLatin1String(c.typed));
            // Nothing is corrected during typing: 257 and 2560 stand as typed and turn into 256
            // only when the field is left.
            EXPECT_EQ(com->text(), QLatin1String(c.typed)) << "a keystroke was refused";
            if (leave == Leave::Tab)
                QTest::keyClick(com, Qt::Key_Tab);
            else if (leave == Leave::Enter)
                QTest::keyClick(com, Qt::Key_Return);
            else
                click(wizard.button(QWizard::NextButton));
            QApplication::processEvents();
            if (c.shown == 0) {
                // One message and no more, although leaving the field by the button touches both
                // the field and the page.
                ASSERT_EQ(prompt.messages().size(), 1U);
                EXPECT_EQ(prompt.messages().back().text,
                          QStringLiteral("Bitte geben Sie eine ganze Zahl ein."));
                EXPECT_EQ(com->text(), QLatin1String(c.typed));
                EXPECT_EQ(wizard.currentId(), CBurnlinkUpdate::Step2) << "an old number was taken";
                // "Weiter" again, still on the letter: refused again.
                click(wizard.button(QWizard::NextButton));
                EXPECT_EQ(wizard.currentId(), CBurnlinkUpdate::Step2) << "an old number was taken";
                EXPECT_EQ(com->text(), QLatin1String(c.typed));
                continue;
            }
            EXPECT_TRUE(prompt.messages().empty());
            EXPECT_EQ(com->value(), c.shown);
            EXPECT_EQ(com->text(), QString::number(c.shown));
            // Enter is "Weiter" too, as the page's default button.
            if (leave == Leave::Tab)
                click(wizard.button(QWizard::NextButton));
            EXPECT_EQ(wizard.currentId(), CBurnlinkUpdate::Step3);
            EXPECT_EQ(com->value(), c.shown) << "the number the programmer is started on";
        }
    }
}

// The reason shown after a failed run is the run's own, never an earlier run's.
TEST(FlashProgrammerResult, OnlyAResultWrittenByThisRunCounts)
{
    supplyProgrammerFiles();
    const QString path = QDir(QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME")))
                             .filePath(QStringLiteral("Burnlink/MESSFILE.TXT"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("Full Operation finished without error");
    file.close();
    // The file's time stands for the moment before a run. The text already there is no newer than
    // that, so it does not count as a result.
    const QDateTime before = firmware::flashProgrammerResultTime();
    ASSERT_TRUE(before.isValid());
    EXPECT_TRUE(firmware::flashProgrammerResult(before).isEmpty());

    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("Program error");
    // The text has to reach the file before its time is set; written later, it would replace the
    // time with the current one.
    file.flush();
    // Two seconds on, so the second result is clearly newer even where both writes fall into the
    // same tick of the file system's clock.
    ASSERT_TRUE(file.setFileTime(before.addSecs(2), QFileDevice::FileModificationTime));
    file.close();
    EXPECT_EQ(firmware::flashProgrammerResult(before), QStringLiteral("Program error"));
    EXPECT_TRUE(QFile::remove(path));
    // A missing file gives an empty text as well, not an error.
    EXPECT_TRUE(firmware::flashProgrammerResult(before).isEmpty());
}

TEST(UsbWizardNotice, OkFollowsTheCheckBox)
{
    CBurnlinkResetMessage notice(nullptr);
    notice.show();
    // The notice is searched for its button box, and the box gives its standard OK button.
    auto* ok = notice.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    EXPECT_FALSE(ok->isEnabled());
    click(notice.agreement());
    EXPECT_TRUE(ok->isEnabled());
    test::saveScreenshot(&notice, QStringLiteral("usb-wizard-reset-notice"));
    click(notice.agreement());
    EXPECT_FALSE(ok->isEnabled());
}

// A Vazu up to firmware 1.02 enters its download mode by hand: nothing is
// written, the document still closes, and the reset notice comes before the programmer.
TEST(UsbWizardVazu, UpToFirmware102TheDownloadModeIsEnteredByHand)
{
    // The two versions on either side of the limit: 102 is the last one entered by hand, 103 the
    // first one that is asked by the program.
    for (int version : {102, 103}) {
        SCOPED_TRACE(version);
        supplyProgrammerFiles();
        platform::ScriptedPrompt prompt;
        platform::ScopedPrompt usePrompt(prompt);
        test::Simulator sim;
        ASSERT_TRUE(
            sim.start(QStringLiteral("vazu"), {QStringLiteral("--firmware"), QString::number(version)}, 22))
            << sim.error().toStdString();
        devlink::CConnection connection = test::Simulator::serialConnection(22);
        connection.deviceFamily = static_cast<std::uint8_t>(model::Family::Vazu);
        CNerevoApp app;
        CQorDevice* device = app.CreateDevice(model::Family::Vazu);
        ASSERT_TRUE(device->Connect(&connection));
        CBurnlinkUpdate wizard;
        wizard.setDevice(device, nullptr);
        wizard.show();
        EXPECT_EQ(wizard.step1()->manual(), version <= 102);
        if (version <= 102)
            test::saveScreenshot(&wizard, QStringLiteral("usb-wizard-step1-manual"));
        sim.mark();
        {
            test::JumpingClock clock;
            platform::ScopedClock use(clock);
            click(wizard.button(QWizard::NextButton));
        }
        EXPECT_EQ(wizard.currentId(), CBurnlinkUpdate::Step2);
        EXPECT_EQ(sim.writesSinceMark().contains(QStringLiteral("W 65001 0")), version > 102);
        // The link is let go in both cases, with or without a request, so the line is free for the
        // programmer.
        EXPECT_FALSE(device->isConnected());
        click(wizard.button(QWizard::NextButton));
        bool noticeShown = false;
        // Set before the click that leaves step 3, because the notice is modal and holds that
        // click until it is closed. It is expected for both versions.
        test::onNextModal<CBurnlinkResetMessage>([&](CBurnlinkResetMessage* notice) {
            noticeShown = true;
            click(notice->agreement());
            click(notice->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok));
        });
        click(wizard.button(QWizard::NextButton));
        EXPECT_TRUE(noticeShown);
        EXPECT_EQ(wizard.currentId(), CBurnlinkUpdate::Step4);
        // Closes the wizard while the application, the link and the simulator are still there.
        wizard.reject();
    }
}

TEST(UsbWizardPorts, TheLastPortDescribedExactlySerlaneIsOffered)
{
    const QDir ports(QString::fromLocal8Bit(qgetenv("QOR_PORTS_DIR")));
    const struct
    {
        int number;
        const char* description;
    } entries[] = {{5, "SERLANE"}, {6, "SERLANE 2"}, {7, "SERLANE"}, {8, "serlane"}, {11, " SERLANE-X"}};
    for (const auto& e : entries) {
        const QString name = QStringLiteral("COM%1").arg(e.number);
        // The port needs an entry of its own beside its description; a link to /dev/null serves,
        // since nothing is opened here.
        QFile::link(QStringLiteral("/dev/null"), ports.filePath(name));
        QFile text(ports.filePath(name + QStringLiteral(".description")));
        ASSERT_TRUE(text.open(QIODevice::WriteOnly));
        text.write(e.description);
    }
    CBurnlinkUpdate wizard;
    // The page is filled directly, without a device or a walk through step 1, so what it shows
    // comes from the ports alone.
    wizard.step2()->initializePage();
    EXPECT_EQ(wizard.step2()->foundPort(), 7);
    EXPECT_EQ(wizard.step2()->comNumber()->value(), 7);
    // The folder is shared with the other tests, which would otherwise find port 7 as the
    // driver's.
    for (const auto& e : entries) {
        const QString name = QStringLiteral("COM%1").arg(e.number);
        QFile::remove(ports.filePath(name));
        QFile::remove(ports.filePath(name + QStringLiteral(".description")));
    }
}

TEST_F(UsbWizard, ClosingTheWizardLetsTheProgrammerFinish)
{
    test::BootRomSim chip(QStringLiteral("windowed"), kChipCom, {QStringLiteral("--usb")});
    plugBootLoader(chip);
    const QByteArray code = test::pattern(0x0800, 16);
    const QString image = firmwareImage(code);
    // Becomes null when the process object is deleted, so it can be watched after the wizard is
    // gone.
    QPointer<QProcess> programmer;
    {
        CBurnlinkUpdate wizard;
        walkToTheProgrammer(wizard, image);
        // Cancelling earlier would prove nothing: the programmer has to be running when the wizard
        // closes.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return wizard.programmer() != nullptr && wizard.programmer()->state() == QProcess::Running;
            },
            30000));
        programmer = wizard.programmer();
        click(wizard.button(QWizard::CancelButton));
        EXPECT_FALSE(wizard.isVisible());
    }
    // The wizard was destroyed at the end of the block above, yet the process still exists, so it
    // was not deleted along with it.
    ASSERT_TRUE(programmer);
    // The object goes away by itself once the programmer has finished. The flash is read only
    // after that, and it has to hold the complete code.
    ASSERT_TRUE(QTest::qWaitFor([&] { return programmer.isNull(); }, 120000));
    EXPECT_TRUE(prompt.asked().empty());
    chip.stop();
    EXPECT_EQ(chip.flash().left(code.size()), code);
}
