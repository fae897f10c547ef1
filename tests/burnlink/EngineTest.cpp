// The engine against the simulated chip, over a pseudo-terminal.
#include "burnlink/Messages.h"
#include "EngineRig.h"

#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace test {
namespace {

TEST(Engine, FullOperationProgramsAWindowedChipAndKeepsItsCr)
{
    EngineRig rig(QStringLiteral("SIM-W"), QStringLiteral("windowed"));
    ASSERT_TRUE(rig.sim.started());
    const QByteArray code = pattern(0x1234, 1);
    const QByteArray data = pattern(0x100, 2);
    const QString image = rig.file(QStringLiteral("image.mhx"));
    writeImage(image, code, 0, QStringLiteral("-motorola"));
    rig.engine->setImagePath(image);
    rig.engine->setAutomatic(true);
    rig.engine->setShowProgress(false);
    EXPECT_EQ(rig.engine->RunAutomatic(), 0);
    EXPECT_EQ(rig.messFile(), QByteArray("OK")) << rig.messFile().constData();
    const QByteArray flash = rig.stopAndReadFlash();
    ASSERT_EQ(flash.size(), 0x20000 + 0x1000);
    EXPECT_EQ(flash.left(code.size()), code);
    EXPECT_EQ(flash.mid(code.size(), 0x20000 - code.size()), QByteArray(0x20000 - code.size(), char(0xFF)));
    EXPECT_EQ(rig.sim.cr(), QStringLiteral("A55A0F1E A55A0F1E"));
    Q_UNUSED(data);
    const QStringList trace = rig.sim.trace();
    ASSERT_GE(trace.size(), 7);
    EXPECT_EQ(trace[0], QStringLiteral("handshake 18"));
    EXPECT_EQ(trace[1], QStringLiteral("frame 0080000000000410 1040"));
    EXPECT_EQ(trace[3], QStringLiteral("start C00000000000000000C0"));
    EXPECT_EQ(trace[4], QStringLiteral("blank 480000000000000200"));
    EXPECT_EQ(trace[5], QStringLiteral("blank 480000400000104000"));
    EXPECT_EQ(trace[6], QStringLiteral("cr-read 395A3CC3A5"));
    // 0x1234 bytes are ten blocks; the empty blocks after them are not sent.
    EXPECT_EQ(trace.filter(QStringLiteral("write-block")).size(), 10);
}

// A boot ROM without a receive buffer can lose bytes that arrive back to back:
// every protocol byte of the download and of the commands is a write call of
// its own. Only a program block goes out in one call (512 bytes and its CRC).
TEST(Engine, EveryProtocolByteIsAWriteOfItsOwn)
{
    EngineRig rig(QStringLiteral("SIM-W"), QStringLiteral("windowed"));
    ASSERT_TRUE(rig.sim.started());
    const QString image = rig.file(QStringLiteral("image.mhx"));
    writeImage(image, pattern(0x600, 5), 0, QStringLiteral("-motorola"));
    rig.engine->setImagePath(image);
    rig.engine->setAutomatic(true);
    rig.engine->setShowProgress(false);
    EXPECT_EQ(rig.engine->RunAutomatic(), 0) << rig.messFile().constData();

    QFile file(rig.file(QStringLiteral("mctl_sim_w.bin")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray program = file.readAll();
    const auto bigEndian = [](std::uint32_t v) {
        QByteArray out;
        for (int shift = 24; shift >= 0; shift -= 8)
            out += static_cast<char>(v >> shift);
        return out;
    };
    // The frame: 0x00, the load address and the length, the program and the
    // low byte of the sum of address, length and program.
    QByteArray frame = QByteArray(1, '\0') + bigEndian(0x00800000) +
                       bigEndian(static_cast<std::uint32_t>(program.size())) + program;
    std::uint8_t sum = 0;
    for (qsizetype i = 1; i < frame.size(); ++i)
        sum = static_cast<std::uint8_t>(sum + static_cast<std::uint8_t>(frame[i]));
    frame += static_cast<char>(sum);
    const QByteArray download = QByteArray(1, '\x18') + frame + QByteArray(1, '\x18') +
                                QByteArray(1, '\xC0') + QByteArray(8, '\0') + QByteArray(1, '\xC0');
    // Then the blank check of the first window: 0x48, start 0 and end 0x20000, least significant byte first.
    const QByteArray blankCheck = QByteArray::fromHex("480000000000000200");

    QByteArray bytes;
    int blocks = 0;
    for (const QByteArray& w : rig.recorded.writes) {
        if (w.size() == 514) {
            ++blocks;
            continue;
        }
        ASSERT_EQ(w.size(), 1) << "a write of " << w.size() << " bytes after " << bytes.size()
                               << " single ones: " << w.left(16).toHex().constData();
        bytes += w;
    }
    EXPECT_EQ(blocks, 3);
    ASSERT_GE(bytes.size(), download.size() + blankCheck.size());
    EXPECT_EQ(bytes.left(download.size()).toHex(), download.toHex());
    EXPECT_EQ(bytes.mid(download.size(), blankCheck.size()).toHex(), blankCheck.toHex());
}

TEST(Engine, ANonBlankWindowedChipIsErasedAndItsCrWrittenBack)
{
    const QString flashFile = QDir(TestEnvironment::root()).filePath(QStringLiteral("old.bin"));
    QFile old(flashFile);
    old.open(QIODevice::WriteOnly);
    old.write(pattern(0x21000, 7));
    old.close();
    EngineRig rig(QStringLiteral("SIM-W"), QStringLiteral("windowed"),
                  {QStringLiteral("--flash"), flashFile});
    const QByteArray code = pattern(0x800, 3);
    const QString image = rig.file(QStringLiteral("image.hex"));
    writeImage(image, code, 0x400000, QStringLiteral("-intel"));
    rig.engine->setImagePath(image);
    rig.engine->setShowProgress(false);
    EXPECT_EQ(rig.engine->RunAutomatic(), 0) << rig.messFile().constData();
    rig.port.close();
    rig.sim.stop();
    QFile after(flashFile);
    after.open(QIODevice::ReadOnly);
    const QByteArray flash = after.readAll();
    EXPECT_EQ(flash.left(0x20000), QByteArray(0x20000, char(0xFF)));
    EXPECT_EQ(flash.mid(0x20000, 0x800), code);
    QFile cr(flashFile + QStringLiteral(".cr"));
    cr.open(QIODevice::ReadOnly);
    EXPECT_EQ(cr.readAll().trimmed(), QByteArray("A55A0F1E A55A0F1E"));
    const QStringList trace = rig.sim.trace();
    EXPECT_TRUE(trace.contains(QStringLiteral("erase 3800000000")));
    EXPECT_TRUE(trace.contains(QStringLiteral("cr-write 3AA55A0F1E")));
}

TEST(Engine, ALinearChipCountsItsWindowFromZeroAndSwitchesToBaud2)
{
    EngineRig rig(QStringLiteral("SIM-L"), QStringLiteral("linear"));
    const QByteArray code = pattern(0x700, 5);
    const QString image = rig.file(QStringLiteral("image.srec"));
    writeImage(image, code, 0x08000100, QStringLiteral("-motorola"));
    rig.engine->setImagePath(image);
    rig.engine->setShowProgress(false);
    EXPECT_EQ(rig.engine->RunAutomatic(), 0) << rig.messFile().constData();
    const QByteArray flash = rig.stopAndReadFlash();
    EXPECT_EQ(flash.mid(0x100, code.size()), code);
    EXPECT_TRUE(rig.sim.trace().contains(QStringLiteral("write-block 0800000000")));
    EXPECT_TRUE(rig.sim.trace().filter(QStringLiteral("noise")).isEmpty());
}

TEST(Engine, AWindowedChipWithoutTheGuardIsRefusedBeforeThePortOpens)
{
    EngineRig rig(QStringLiteral("SIM-W"), QStringLiteral("windowed"));
    rig.engine->setCrGuard(std::nullopt);
    const QString image = rig.file(QStringLiteral("image.mhx"));
    writeImage(image, pattern(64, 1), 0, QStringLiteral("-motorola"));
    rig.engine->setImagePath(image);
    rig.engine->setShowProgress(false);
    EXPECT_EQ(rig.engine->RunAutomatic(), 1);
    EXPECT_TRUE(rig.messFile().startsWith("NG\r\n"));
    EXPECT_TRUE(rig.messFile().contains("guard"));
    EXPECT_FALSE(rig.port.isOpen());
    EXPECT_EQ(rig.prompt.resetPrompts, 0);
    rig.sim.stop();
    EXPECT_TRUE(rig.sim.trace().isEmpty());
}

// Every fault at every step of an unattended run ends in "NG", a reason and a non-zero exit code.
struct FaultCase
{
    const char* fault;
    bool preloaded; // the chip holds data, so that it is erased and its CR restored
    const char* reason;
};

class UnattendedFault : public testing::TestWithParam<FaultCase>
{};

TEST_P(UnattendedFault, EndsInNgWithTheReason)
{
    const FaultCase c = GetParam();
    QStringList args{QStringLiteral("--fault"), QLatin1String(c.fault)};
    if (c.preloaded) {
        const QString flashFile = QDir(TestEnvironment::root()).filePath(QStringLiteral("old.bin"));
        QFile old(flashFile);
        old.open(QIODevice::WriteOnly);
        old.write(pattern(0x21000, 9));
        args << QStringLiteral("--flash") << flashFile;
    }
    EngineRig rig(QStringLiteral("SIM-W"), QStringLiteral("windowed"), args);
    const QString image = rig.file(QStringLiteral("image.mhx"));
    writeImage(image, pattern(0x900, 4), 0, QStringLiteral("-motorola"));
    rig.engine->setImagePath(image);
    rig.engine->setShowProgress(false);
    const int code = rig.engine->RunAutomatic();
    const QByteArray mess = rig.messFile();
    EXPECT_NE(code, 0) << mess.constData();
    EXPECT_TRUE(mess.startsWith("NG\r\n")) << mess.constData();
    EXPECT_TRUE(mess.contains(c.reason)) << mess.constData();
    rig.port.close();
    rig.sim.stop();
    EXPECT_TRUE(rig.sim.faultStruck());
}

INSTANTIATE_TEST_SUITE_P(
    Steps, UnattendedFault,
    testing::Values(FaultCase{"silence=handshake", false, "No.003 timeout error"},
                    FaultCase{"silence=frame", false, "No.003 timeout error"},
                    FaultCase{"silence=handshake2", false, "No.003 timeout error"},
                    FaultCase{"silence=start", false, "No.003 timeout error"},
                    FaultCase{"silence=blank", false, "No.003 timeout error"},
                    FaultCase{"silence=cr-read", false, "No.003 timeout error"},
                    FaultCase{"silence=erase", true, "No.003 timeout error"},
                    FaultCase{"silence=cr-write", true, "CR SET ERROR"},
                    FaultCase{"silence=write-block@2", false, "No.003 timeout error"},
                    FaultCase{"drop=handshake", false, "No.016 COM port read error"},
                    FaultCase{"drop=frame", false, "No.016 COM port read error"},
                    FaultCase{"drop=blank", false, "No.016 COM port read error"},
                    FaultCase{"drop=cr-read@2", true, "CR SET ERROR"},
                    FaultCase{"drop=erase", true, "No.016 COM port read error"},
                    FaultCase{"drop=write-block@3", false, "No.016 COM port read error"},
                    FaultCase{"program-error=write-block@2", false, "No.013 Program error"},
                    FaultCase{"crc-error=write-block", false, "crc checking CRC error detected in 0x0"},
                    FaultCase{"erase-error", true, "No.018 Erase error"}));

} // namespace
} // namespace test
