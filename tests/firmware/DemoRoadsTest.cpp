// The demonstration's firmware roads walked to their end: the profile as
// ./run --demo lays it out (demoroads), its simulated controllers, and the
// real warnings, wizard and flash programmer. Each road ends with the device
// running its firmware again.
#include "FirmwareRig.h"
#include "support/ChildProcess.h"

#include "burnlink/BootRomSim.h"
#include "controllers/PageHarness.h"
#include "firmware/BurnlinkUpdate.h"
#include "firmware/DownloadDefaultWarning.h"
#include "firmware/DownloadWarning.h"
#include "firmware/FirmwareService.h"
#include "model/QorDevice.h"
#include "platform/Folders.h"
#include "shell/NerevoApp.h"
#include "shell/QorDeviceFormView.h"
#include "support/DialogDriver.h"
#include "support/Simulator.h"
#include "support/TestEnvironment.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

using model::Family;

namespace {

// The demonstration's invented values, as ./run --demo passes them.
const QString kToken3 = QStringLiteral("Dm3ok");
const QString kToken4 = QStringLiteral("demo-vantorix4-erase");
constexpr int kUsbCom = 3;
constexpr int kChipCom = 40;
constexpr int kSerlaneCom = 9;

void click(QAbstractButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

template <typename Warning>
void agreeToNext()
{
    test::onNextModal<Warning>([](Warning* w) {
        click(w->agreement());
        click(w->okButton());
    });
}

void layOutTheDemoProfile()
{
    test::ChildProcess tool;
    tool.start(test::TestEnvironment::program(QStringLiteral("demoroads")),
               {QStringLiteral("--usb-device"), QStringLiteral("Demo Vantorix 4 (USB)=%1").arg(kUsbCom),
                QStringLiteral("--chip-com"), QStringLiteral("41"), QStringLiteral("--serlane-com"),
                QString::number(kSerlaneCom), QStringLiteral("--token3"), kToken3, QStringLiteral("--token4"),
                kToken4, QStringLiteral("--guard"), QLatin1String(test::kSimGuard)});
    ASSERT_TRUE(tool.waitForFinished(30000));
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
}

// The demonstration's firmware file of that model, where the firmware dialog looks first.
QString demoFirmware(const QString& relative)
{
    return QDir(platform::dataFolder()).filePath(relative);
}

// The data bytes of the file's S2 records, from address 0 on.
QByteArray dataOf(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QByteArray data;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (line.startsWith("S2"))
            data += QByteArray::fromHex(line.mid(2 + 2 + 6, line.size() - 2 - 2 - 6 - 2));
    }
    return data;
}

class DemoRoads : public ::testing::Test
{
protected:
    test::PageHarness harness;
    std::unique_ptr<test::JumpingClock> clock;
    std::unique_ptr<platform::ScopedClock> useClock;

    void SetUp() override { layOutTheDemoProfile(); }

    bool open(const QString& device, Family family, const QStringList& extra)
    {
        harness.registerPage(family, 270, [] { return new CQorDeviceFormView; });
        if (!harness.open(device, family, QStringList{QStringLiteral("--aquarium")} + extra))
            return false;
        firmware::CFirmwareService::install(harness.app());
        clock = std::make_unique<test::JumpingClock>();
        useClock = std::make_unique<platform::ScopedClock>(*clock);
        return true;
    }

    // The firmware command as the ribbon runs it, the warnings agreed to, and
    // the file the dialog proposes taken.
    void runTheRoad(const QString& proposed)
    {
        harness.prompt().pickFile(proposed);
        agreeToNext<CDownloadWarning>();
        agreeToNext<CDownloadDefaultWarning>();
        harness.page()->OnExtrasFirmwareUpdate();
        ASSERT_EQ(harness.app().pendingFirmwareUpdate(), harness.page());
        harness.idle();
    }

    [[nodiscard]] QString proposedFile()
    {
        for (const auto& asked : harness.prompt().asked()) {
            if (const auto* file = std::get_if<platform::FileRequest>(&asked))
                return file->defaultName;
        }
        return {};
    }

    // A new link to the device: it answers with its firmware.
    void expectTheDeviceBack(devlink::CConnection connection, Family family)
    {
        connection.deviceFamily = static_cast<std::uint8_t>(family);
        CQorDevice device;
        harness.simulator().mark();
        EXPECT_TRUE(device.Connect(&connection));
        EXPECT_FALSE(harness.simulator().traceSinceMark().isEmpty());
        EXPECT_EQ(device.firmware, family == Family::Vantorix4 ? 743 : 650);
        device.Disconnect();
    }
};

TEST_F(DemoRoads, TheVantorix4TakesItsFirmwareOverTheNetwork)
{
    ASSERT_TRUE(
        open(QStringLiteral("vantorix4"), Family::Vantorix4, {QStringLiteral("--boot-token"), kToken4}))
        << harness.simulator().error().toStdString();
    const QString file = demoFirmware(QStringLiteral("Firmware/Vantorix 4/Vantorix4_V743_rom.mhx"));
    ASSERT_TRUE(QFileInfo::exists(file));
    runTheRoad(file);

    EXPECT_EQ(proposedFile(), file);
    EXPECT_EQ(harness.prompt().askedIds(), (std::vector<int>{0, 138}));
    EXPECT_EQ(harness.prompt().messages().back().text, QStringLiteral("Firmware erfolgreich übertragen!"));
    const QStringList trace = harness.simulator().trace();
    EXPECT_TRUE(trace.contains(QStringLiteral("TOKEN ") + kToken4));
    EXPECT_TRUE(trace.contains(QStringLiteral("ERASE")));
    expectTheDeviceBack(harness.simulator().tcpConnection(), Family::Vantorix4);
}

TEST_F(DemoRoads, TheVantorix3TakesItsFirmwareThroughItsBootLoader)
{
    ASSERT_TRUE(
        open(QStringLiteral("vantorix3"), Family::Vantorix3, {QStringLiteral("--boot-token"), kToken3}))
        << harness.simulator().error().toStdString();
    const QString file = demoFirmware(QStringLiteral("Firmware/Vantorix 3/Vantorix3_V650.mhx"));
    ASSERT_TRUE(QFileInfo::exists(file));
    harness.prompt().answer(platform::Answer::Yes); // 202: the network's risk
    runTheRoad(file);

    EXPECT_EQ(proposedFile(), file);
    EXPECT_EQ(harness.prompt().askedIds(), (std::vector<int>{202, 0, 138}));
    EXPECT_TRUE(harness.simulator().trace().contains(QStringLiteral("TOKEN ") + kToken3));
    expectTheDeviceBack(harness.simulator().tcpConnection(), Family::Vantorix3);
}

// The accessories' firmware is looked for where the controllers' is: the
// file dialog opens in the data folder's "Firmware/QSB-Devices".
TEST_F(DemoRoads, TheAccessoryUpdateOpensWhereTheAccessoriesFirmwareIs)
{
    ASSERT_TRUE(open(QStringLiteral("vantorix4"), Family::Vantorix4, {}))
        << harness.simulator().error().toStdString();
    const QString folder = demoFirmware(QStringLiteral("Firmware/QSB-Devices"));
    ASSERT_TRUE(QDir().mkpath(folder));
    harness.prompt().pickFile(std::nullopt);
    EXPECT_FALSE(firmware::CFirmwareService::RunQsbFirmwareUpdate(*harness.page()));
    EXPECT_EQ(proposedFile(), folder + QLatin1Char('/'));
}

// The Vantorix 4 on its serial line: the wizard asks it into its chip's boot
// ROM, finds Serlane's port and runs Burnlink on the demonstration's chip
// definitions against the chip behind it; after the power cycle the
// controller answers again.
TEST_F(DemoRoads, TheVantorix4OnItsSerialLineIsUpdatedByTheWizardAndBurnlink)
{
    test::BootRomSim chip(QStringLiteral("windowed"), kChipCom, {QStringLiteral("--usb")});
    ASSERT_TRUE(chip.started());
    const QString terminal = QFileInfo(QDir(QString::fromLocal8Bit(qgetenv("QOR_PORTS_DIR")))
                                           .filePath(QStringLiteral("COM%1").arg(kChipCom)))
                                 .symLinkTarget();
    test::ChildProcess serlane;
    serlane.start(
        test::TestEnvironment::program(QStringLiteral("serlane")),
        {QStringLiteral("--simulate"), QStringLiteral("relay"), QStringLiteral("--relay"), terminal});
    QByteArray said;
    while (!said.contains("published COM9") && serlane.waitForReadyRead(10000))
        said += serlane.readAllStandardOutput();
    ASSERT_TRUE(said.contains("published COM9")) << said.constData();

    harness.useSerialPort(kUsbCom);
    ASSERT_TRUE(open(QStringLiteral("vantorix4"), Family::Vantorix4,
                     {QStringLiteral("--boot-rom-quiet"), QStringLiteral("200")}))
        << harness.simulator().error().toStdString();
    const QString file = demoFirmware(QStringLiteral("Firmware/Vantorix 4/Vantorix4_V743_rom.mhx"));
    bool finished = false;
    QString shownPath;
    test::onNextModal<CBurnlinkUpdate>([&](CBurnlinkUpdate* wizard) {
        click(wizard->button(QWizard::NextButton));
        if (wizard->currentId() != CBurnlinkUpdate::Step2)
            return;
        EXPECT_EQ(wizard->step2()->comNumber()->value(), kSerlaneCom);
        click(wizard->button(QWizard::NextButton));
        shownPath = wizard->step3()->path()->text();
        click(wizard->button(QWizard::NextButton));
        EXPECT_TRUE(QTest::qWaitFor([&] { return wizard->step4()->isComplete(); }, 120000));
        click(wizard->button(QWizard::NextButton));
        finished = wizard->currentId() == CBurnlinkUpdate::Step5;
        click(wizard->button(QWizard::FinishButton));
    });
    agreeToNext<CDownloadWarning>();
    agreeToNext<CDownloadDefaultWarning>();
    harness.page()->OnExtrasFirmwareUpdate();
    harness.idle();

    EXPECT_TRUE(finished);
    EXPECT_EQ(QDir::fromNativeSeparators(shownPath), file);
    EXPECT_TRUE(harness.prompt().askedIds().empty());
    EXPECT_TRUE(harness.simulator().trace().contains(QStringLiteral("W 65001 0")));
    chip.stop();
    const QByteArray data = dataOf(file);
    ASSERT_GT(data.size(), 0);
    EXPECT_EQ(chip.flash().left(data.size()), data);

    serlane.write("quit\n");
    serlane.waitForFinished(30000);
    expectTheDeviceBack(test::Simulator::serialConnection(kUsbCom), Family::Vantorix4);
}

} // namespace
