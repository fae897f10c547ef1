// Image files: what other tools write decodes to the same bytes, and what Copy writes they read.
#include "BootRomSim.h"
#include "burnlink/ChipFile.h"
#include "burnlink/HexDecoder.h"
#include "EngineRig.h"
#include "support/ChildProcess.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace test {
namespace {

burnlink::CChipDefinition simChip(const char* name)
{
    const QString dir = QDir(TestEnvironment::root()).filePath(QStringLiteral("chips"));
    writeChipFolder(dir);
    burnlink::CChipFile chips;
    chips.load(burnlink::CBurnlinkFolders(dir, dir));
    return chips.definition(QLatin1String(name));
}

QByteArray imageBytes(const burnlink::CFlashImage& image, std::uint32_t at, int n)
{
    QByteArray out;
    for (int i = 0; i < n; ++i)
        out += char(image.at(at + std::uint32_t(i)));
    return out;
}

// Baud2 may hold fewer rates than Baud as long as every clock has one; the
// rates past its end are not looked at.
TEST(Image, ChipWithMoreBaudRatesThanBaud2Rates)
{
    burnlink::CIniFile file;
    file.setValue(QStringLiteral("X"), QStringLiteral("DownloadFile"), QStringLiteral("ctl_x.bin"));
    file.setValue(QStringLiteral("X"), QStringLiteral("LoadAddress"), QStringLiteral("0x1000"));
    file.setValue(QStringLiteral("X"), QStringLiteral("StartAddress"), QStringLiteral("0"));
    file.setValue(QStringLiteral("X"), QStringLiteral("EndAddress"), QStringLiteral("FFFF"));
    file.setValue(QStringLiteral("X"), QStringLiteral("FlashSize"), QStringLiteral("64K"));
    file.setValue(QStringLiteral("X"), QStringLiteral("Clock"), QStringLiteral("8MHz"));
    file.setValue(QStringLiteral("X"), QStringLiteral("Baud"), QStringLiteral("19200,38400,9600"));
    file.setValue(QStringLiteral("X"), QStringLiteral("Baud2"), QStringLiteral("57600"));
    const burnlink::CChipDefinition chip = burnlink::CChipDefinition::Load(file, QStringLiteral("X"));
    EXPECT_TRUE(chip.problem.isEmpty()) << chip.problem.toStdString();
    EXPECT_EQ(chip.workingBaud(0), 57600);
}

TEST(Image, FilesOfSrecCatAndObjcopyInBothFormatsDecodeToTheSameBytes)
{
    const burnlink::CChipDefinition chip = simChip("SIM-W");
    const QByteArray bytes = pattern(0x3000, 11);
    const QString dir = TestEnvironment::root();
    const QString bin = QDir(dir).filePath(QStringLiteral("src.bin"));
    QStringList files;
    for (const auto& [name, format] : {std::pair{"s.mhx", "-motorola"}, std::pair{"i.hex", "-intel"}})
        files << writeImage(QDir(dir).filePath(QLatin1String(name)), bytes, 0x100, QLatin1String(format));
    QFile f(bin);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    f.close();
    for (const char* target : {"srec", "ihex"}) {
        const QString out = QDir(dir).filePath(QStringLiteral("objcopy.") + QLatin1String(target));
        QProcess::execute(QStringLiteral("objcopy"),
                          {QStringLiteral("-I"), QStringLiteral("binary"), QStringLiteral("-O"),
                           QLatin1String(target), QStringLiteral("--change-addresses=0x100"), bin, out});
        files << out;
    }
    for (const QString& file : files) {
        burnlink::CFlashImage image;
        const auto error = burnlink::DecodeHexFile(file, chip, 0xFF, image);
        EXPECT_FALSE(error) << qPrintable(file) << " "
                            << qPrintable(error ? error->failureText() : QString());
        EXPECT_EQ(imageBytes(image, 0x100, bytes.size()), bytes) << qPrintable(file);
        EXPECT_EQ(image.at(0xFF), 0xFF);
    }
}

TEST(Image, DecoderErrorsNameTheLine)
{
    const burnlink::CChipDefinition chip = simChip("SIM-W");
    struct Case
    {
        const char* text;
        const char* failure;
    };
    const Case cases[] = {
        {":0400000001020304F2\n:0400040001020304F0\n", "IntelHex format decoder decode error in 2"},
        {":0400000001020304f2\n", "IntelHex format decoder decode error in 1"},
        {":020000040000FA\n:0100000001FE\n:00000001FF\nrubbish\n", nullptr},
        {":0300000001020304F2\n", "IntelHex format decoder decode error in 1"},
        {":03000001010203F6\n", "IntelHex format decoder record error in 1"},
        {"\n:0100000001FE\n", "HexFile decoder : auto-format detector error"},
        {"", "HexFile decoder : This file is NULL"},
        {"S00600004844521B\nS40500000001F9\n", "S format decoder S-format error in 2"},
        {"S1030000FC\n", "S format decoder decode error in 1"},
        {":0100000001FE\n:00000001FF\n", nullptr},
        {":02000004003FBB\n:0100000001FE\n",
         "HexFile decoder : no data inside the address windows of the chip"},
    };
    int n = 0;
    for (const Case& c : cases) {
        const QString path = QDir(TestEnvironment::root()).filePath(QStringLiteral("case%1.hex").arg(++n));
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(c.text);
        f.close();
        burnlink::CFlashImage image;
        const auto error = burnlink::DecodeHexFile(path, chip, 0xFF, image);
        if (c.failure == nullptr)
            EXPECT_FALSE(error) << c.text;
        else
            EXPECT_EQ(error ? error->failureText() : QString(), QLatin1String(c.failure)) << c.text;
    }
}

TEST(Image, ABadChecksumInLineTwoSendsNothing)
{
    EngineRig rig(QStringLiteral("SIM-W"), QStringLiteral("windowed"));
    const QString image = rig.file(QStringLiteral("bad.hex"));
    QFile f(image);
    f.open(QIODevice::WriteOnly);
    f.write(":0400000001020304F2\r\n:0400040001020304F0\r\n");
    f.close();
    rig.engine->setImagePath(image);
    rig.engine->setShowProgress(false);
    EXPECT_EQ(rig.engine->RunAutomatic(), 1);
    EXPECT_EQ(rig.messFile(), QByteArray("NG\r\nIntelHex format decoder decode error in 2"));
    rig.port.close();
    rig.sim.stop();
    EXPECT_TRUE(rig.sim.trace().isEmpty());
}

TEST(Image, CopyWritesFilesThatSrecCatReads)
{
    EngineRig rig(QStringLiteral("SIM-W"), QStringLiteral("windowed"));
    const QByteArray code = pattern(0x10100, 13);
    const QString image = rig.file(QStringLiteral("image.mhx"));
    writeImage(image, code, 0, QStringLiteral("-motorola"));
    rig.engine->setImagePath(image);
    rig.engine->setShowProgress(false);
    ASSERT_EQ(rig.engine->RunAutomatic(), 0);
    rig.engine->setAutomatic(false);
    for (const bool intel : {false, true}) {
        const QString copy = rig.file(intel ? QStringLiteral("copy.hex") : QStringLiteral("copy.mhx"));
        ASSERT_EQ(rig.engine->OnCopy(copy, intel), 0);
        const QString out = copy + QStringLiteral(".bin");
        test::ChildProcess p;
        p.start(QStringLiteral("srec_cat"),
                {copy, intel ? QStringLiteral("-intel") : QStringLiteral("-motorola"),
                 QStringLiteral("-crop"), QStringLiteral("0"), QStringLiteral("0x20000"),
                 QStringLiteral("-o"), out, QStringLiteral("-binary")});
        ASSERT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().constData();
        QFile b(out);
        b.open(QIODevice::ReadOnly);
        EXPECT_EQ(b.readAll().left(code.size()), code);
    }
}

} // namespace
} // namespace test
