// Copy against the simulated chip: the file holds the whole flash, and a
// failed or cancelled copy leaves the file that was there before.
#include "burnlink/Messages.h"
#include "burnlink/Progress.h"
#include "EngineRig.h"

#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <functional>

namespace test {
namespace {

// A progress window without a window: it keeps what was shown when the
// operation waited for its button, and presses Cancel when told to.
class ProgressProbe final : public burnlink::IProgress
{
public:
    // Asked at every poll of the button, with the blocks done when the poll
    // comes right after the bar moved (between blocks), else -1; true
    // presses Cancel once.
    std::function<bool(int blocksDone)> cancelWhen = [](int) { return false; };
    QStringList results;
    QStringList buttonTexts;

    void setOptions(int, bool, const QString&) override {}
    void setStatusText(const QString& text) override { m_text = text; }
    void setRange(int, int) override {}
    void setPos(int pos) override { m_pos = pos; }
    void stepIt() override {}
    bool checkPressed() override
    {
        if (m_pressed)
            return false;
        m_pressed = cancelWhen(m_pos);
        m_pos = -1;
        return m_pressed;
    }
    void setIcon(platform::Icon) override {}
    void setButtonText(const QString& text) override { buttonTexts << text; }
    void waitForButton() override { results << m_text; }

private:
    QString m_text;
    int m_pos = -1;
    bool m_pressed = false;
};

const QByteArray kOldFile("an older copy that must survive\r\n");

struct CopyRig
{
    explicit CopyRig(const QStringList& faults = {})
        : rig(QStringLiteral("SIM-W"), QStringLiteral("windowed"), simArgs(faults))
    {
        rig.engine->setProgress(&progress);
        EXPECT_FALSE(rig.engine->Download(false));
        progress.results.clear();
    }

    static QStringList simArgs(const QStringList& faults)
    {
        const QString flash = QDir(TestEnvironment::root()).filePath(QStringLiteral("copy-flash.bin"));
        QFile f(flash);
        f.open(QIODevice::WriteOnly);
        f.write(flashBytes());
        QStringList args{QStringLiteral("--flash"), flash};
        for (const QString& fault : faults)
            args << QStringLiteral("--fault") << fault;
        return args;
    }
    static QByteArray flashBytes() { return pattern(0x21000, 41); }

    ProgressProbe progress;
    EngineRig rig;
};

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(no file)");
}

TEST(Copy, TheFileHoldsEveryWindowInBothFormats)
{
    // The second block fails its CRC once; the user asks for it again.
    CopyRig c({QStringLiteral("crc-error=read-block@2")});
    c.rig.prompt.script.answer(platform::Answer::Yes);
    const QByteArray flash = CopyRig::flashBytes();
    for (const bool intel : {false, true}) {
        const QString path = c.rig.file(intel ? QStringLiteral("copy.hex") : QStringLiteral("copy.mhx"));
        ASSERT_EQ(c.rig.engine->OnCopy(path, intel), 0);
        EXPECT_EQ(c.progress.results.takeFirst(), QStringLiteral("Copy complete"));
        const QList<QByteArray> lines = readFile(path).split('\n');
        // Every line ends in CR LF; 16 bytes a line over both windows.
        ASSERT_EQ(lines.size(), 0x21000 / 16 + (intel ? 4 : 2) + 1);
        EXPECT_TRUE(lines.back().isEmpty());
        for (int i = 0; i + 1 < lines.size(); ++i)
            ASSERT_TRUE(lines[i].endsWith('\r')) << i;
        if (intel) {
            EXPECT_EQ(lines[0], QByteArray(":020000040000FA\r"));
            EXPECT_EQ(lines[1].left(9), QByteArray(":10000000"));
            // The 64 KiB boundary inside the first window, then the second window.
            EXPECT_EQ(lines[1 + 0x1000], QByteArray(":020000040001F9\r"));
            EXPECT_EQ(lines[2 + 0x2000], QByteArray(":020000040040BA\r"));
            EXPECT_EQ(lines[lines.size() - 2], QByteArray(":00000001FF\r"));
        } else {
            EXPECT_EQ(lines[0], QByteArray("S005000046575D\r"));
            EXPECT_EQ(lines[1].left(12), QByteArray("S31500000000"));
            EXPECT_EQ(lines[1 + 0x2000].left(12), QByteArray("S31500400000"));
            EXPECT_EQ(lines[lines.size() - 2], QByteArray("S804000000FB\r"));
        }
        // The data of every record, in order, is the flash.
        QByteArray data;
        for (const QByteArray& line : lines) {
            const int at = intel ? 9 : 12;
            if ((intel && line.startsWith(":10")) || line.startsWith("S315"))
                data += QByteArray::fromHex(line.mid(at, 32));
        }
        EXPECT_EQ(data, flash) << (intel ? "Intel HEX" : "S-records");
    }
    ASSERT_FALSE(c.rig.prompt.script.messages().empty());
    EXPECT_EQ(c.rig.prompt.script.messages().back().text,
              QStringLiteral("CRC error detected in 0x200\nretry?"));
}

// A copy that does not complete leaves the file as it was, or no file.
struct Broken
{
    const char* fault;
    int cancelBetween; // before this block, counted from 0; 0: never; -1: once the chip went silent
    bool answerNo;     // to the CRC question
    bool existing;
    int returned;
    const char* shown;
};

class CopyBroken : public testing::TestWithParam<Broken>
{};

TEST_P(CopyBroken, LeavesTheOldFileAndSaysWhy)
{
    const Broken b = GetParam();
    CopyRig c(b.fault != nullptr ? QStringList{QLatin1String(b.fault)} : QStringList{});
    if (b.answerNo)
        c.rig.prompt.script.answer(platform::Answer::No);
    const BootRomSim& sim = c.rig.sim;
    c.progress.cancelWhen = [&sim, b](int blocksDone) {
        return b.cancelBetween == -1 ? sim.silent() : b.cancelBetween > 0 && blocksDone == b.cancelBetween;
    };
    const QString path = c.rig.file(QStringLiteral("copy.mhx"));
    if (b.existing) {
        QFile old(path);
        old.open(QIODevice::WriteOnly);
        old.write(kOldFile);
    }
    EXPECT_EQ(c.rig.engine->OnCopy(path, false), b.returned);
    ASSERT_FALSE(c.progress.results.isEmpty());
    EXPECT_EQ(c.progress.results.front(), QLatin1String(b.shown));
    if (b.returned == 0)
        EXPECT_EQ(c.progress.buttonTexts, QStringList{QStringLiteral("OK")});
    else
        EXPECT_EQ(c.progress.results.back(), QStringLiteral("Please redo from download operation"));
    EXPECT_EQ(readFile(path), b.existing ? kOldFile : QByteArray("(no file)"));
    EXPECT_EQ(QDir(c.rig.programFolder()).entryList({QStringLiteral("copy.mhx*")}, QDir::Files).size(),
              b.existing ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Copy, CopyBroken,
    testing::Values(
        Broken{"silence=read-block@3", 0, false, true, 1, "ERROR !!     Copying\r\n No.003 timeout error"},
        Broken{"drop=read-block@3", 0, false, true, 1, "ERROR !!     Copying\r\n No.012 Read error"},
        Broken{"drop=read-block@3", 0, false, false, 1, "ERROR !!     Copying\r\n No.012 Read error"},
        // Cancel while the block address waits counts as a failed read.
        Broken{"silence=read-block@2", -1, false, true, 1, "ERROR !!     Copying\r\n No.012 Read error"},
        // Cancel between blocks, and No to the CRC question, cancel the copy.
        Broken{nullptr, 2, false, true, 0, "It was canceled"},
        Broken{"crc-error=read-block@2", 0, true, true, 0, "It was canceled"}));

} // namespace
} // namespace test
