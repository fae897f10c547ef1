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

// Writes `bytes` into a new file at `path`.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << qPrintable(path);
    EXPECT_EQ(f.write(bytes), bytes.size()) << qPrintable(path);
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
    writeBytes(bin, bytes);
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

// Runs srec_cat or objcopy on `bin`; what it wrote.
QByteArray runTool(const QString& program, const QStringList& args, const QString& out)
{
    test::ChildProcess p;
    p.start(program, args);
    EXPECT_TRUE(p.waitForFinished(30000)) << qPrintable(program);
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().constData();
    QFile f(out);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// Every record type of both formats, in files that reach across 64 KiB: the
// bytes land at their device addresses. Segment records (02) and their start
// record (03) come from objcopy below 1 MiB, linear ones (04, 05) above.
TEST(Image, EveryRecordTypeLandsAtItsAddress)
{
    struct Case
    {
        const char* chip;
        const char* tool;
        std::uint32_t address;
        int size;
        QStringList args;    // after the input and before the output
        QStringList records; // the record heads the file must hold
    };
    const QString srec = QStringLiteral("srec_cat");
    const QString objcopy = QStringLiteral("objcopy");
    const Case cases[] = {
        {"SIM-W",
         "objcopy",
         0xF000,
         0x11000,
         {QStringLiteral("-O"), QStringLiteral("ihex"), QStringLiteral("--set-start=0x1234")},
         {QStringLiteral(":00000001FF"), QStringLiteral(":020000021000EC"), QStringLiteral(":04000003")}},
        {"SIM-L",
         "objcopy",
         0x0800F000,
         0x11000,
         {QStringLiteral("-O"), QStringLiteral("ihex"), QStringLiteral("--set-start=0x0800F000")},
         {QStringLiteral(":020000040801F1"), QStringLiteral(":04000005")}},
        {"SIM-L",
         "srec_cat",
         0x0800F000,
         0x11000,
         {QStringLiteral("-intel")},
         {QStringLiteral(":020000040800F2"), QStringLiteral(":020000040801F1"), QStringLiteral(":04000005")}},
        {"SIM-W",
         "srec_cat",
         0x100,
         0x3000,
         {QStringLiteral("-motorola"), QStringLiteral("-address-length=2")},
         {QStringLiteral("S0"), QStringLiteral("S1130100"), QStringLiteral("S5"), QStringLiteral("S9")}},
        {"SIM-W",
         "srec_cat",
         0xF000,
         0x11000,
         {QStringLiteral("-motorola"), QStringLiteral("-address-length=3")},
         {QStringLiteral("S21401000"), QStringLiteral("S5"), QStringLiteral("S8")}},
        {"SIM-L",
         "srec_cat",
         0x0800F000,
         0x11000,
         {QStringLiteral("-motorola"), QStringLiteral("-address-length=4")},
         {QStringLiteral("S3150801000"), QStringLiteral("S5"), QStringLiteral("S7")}},
    };
    const QDir dir(TestEnvironment::root());
    int n = 0;
    for (const Case& c : cases) {
        const QByteArray bytes = pattern(c.size, ++n);
        const QString bin = dir.filePath(QStringLiteral("records%1.bin").arg(n));
        const QString out = dir.filePath(QStringLiteral("records%1.txt").arg(n));
        writeBytes(bin, bytes);
        const QString address = QStringLiteral("0x%1").arg(c.address, 0, 16);
        QByteArray text;
        if (qstrcmp(c.tool, "objcopy") == 0) {
            text = runTool(objcopy,
                           QStringList{QStringLiteral("-I"), QStringLiteral("binary"),
                                       QStringLiteral("--change-addresses=") + address} +
                               c.args + QStringList{bin, out},
                           out);
        } else {
            text = runTool(srec,
                           QStringList{bin, QStringLiteral("-binary"), QStringLiteral("-offset"), address,
                                       QStringLiteral("-o"), out} +
                               c.args +
                               QStringList{QStringLiteral("-execution-start-address=") + address,
                                           QStringLiteral("-enable=data-count"), QStringLiteral("-obs=16")},
                           out);
        }
        const std::string what = std::string(c.tool) + " " + c.args.join(QLatin1Char(' ')).toStdString();
        for (const QString& head : c.records)
            EXPECT_TRUE(text.contains(QByteArray(QByteArray("\n") + head.toLatin1())) ||
                        text.startsWith(head.toLatin1()))
                << what << ": no " << head.toStdString();
        burnlink::CFlashImage image;
        const auto error = burnlink::DecodeHexFile(out, simChip(c.chip), 0x5A, image);
        ASSERT_FALSE(error) << what << " " << qPrintable(error->failureText());
        EXPECT_EQ(image.at(c.address - 1), 0x5A) << what;
        EXPECT_TRUE(imageBytes(image, c.address, c.size) == bytes) << what;
    }

    // A data record that runs over the end of 64 KiB goes on upwards.
    const QString path = dir.filePath(QStringLiteral("over.hex"));
    writeBytes(path, ":10FFF800000102030405060708090A0B0C0D0E0F81\n:00000001FF\n");
    burnlink::CFlashImage image;
    ASSERT_FALSE(burnlink::DecodeHexFile(path, simChip("SIM-W"), 0xFF, image));
    EXPECT_EQ(imageBytes(image, 0xFFF8, 16).toHex(), QByteArray("000102030405060708090a0b0c0d0e0f"));

    // One that runs past the end of the first window (0x1FFFF): the bytes
    // beyond it, still in the image, hold 0xFF and not the fill.
    const QString past = dir.filePath(QStringLiteral("past.hex"));
    writeBytes(past, ":020000040001F9\n:04FFFE001122334455\n:00000001FF\n");
    burnlink::CFlashImage windowed;
    ASSERT_FALSE(burnlink::DecodeHexFile(past, simChip("SIM-W"), 0x5A, windowed));
    EXPECT_EQ(imageBytes(windowed, 0x1FFFE, 5).toHex(), QByteArray("1122ffff5a"));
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
        {"S00600004844521B\nS1040100AA51\n", "S format decoder decode error in 2"},
        {"S00600004844521B\nS60400000AF1\n", "S format decoder S-format error in 2"},
        // S5, S7, S8 and S9 are skipped unchecked, even with a wrong checksum.
        {"S5030001FF\nS1040100AA50\nS70500000000FF\nS804000000FF\nS9030000FF\n", nullptr},
        {":0100000001FE\n:00000001FF\n", nullptr},
        {":02000004003FBB\n:0100000001FE\n",
         "HexFile decoder : no data inside the address windows of the chip"},
    };
    int n = 0;
    for (const Case& c : cases) {
        const QString path = QDir(TestEnvironment::root()).filePath(QStringLiteral("case%1.hex").arg(++n));
        writeBytes(path, c.text);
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
    writeBytes(image, ":0400000001020304F2\r\n:0400040001020304F0\r\n");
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
