// The burnlink program itself, started unattended with its four arguments as
// Nerevo starts it, against the simulated chip.
#include "BootRomSim.h"
#include "support/ChildProcess.h"

#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace test {
namespace {

// Runs a copy of the real executable as a child process against a simulator and judges it by its
// exit code, its result file and the flash it leaves behind. ProgramRun holds what one run needs:
// folder, port number, simulator and process. A test builds it, writes an image into its folder,
// then calls run(), which keeps program and simulator in step at the reset prompt. This counter is
// raised before use, so the first run gets COM61 and no two runs in the process share a port
// number.
int g_com = 60;

// A copy of the program in a folder of its own: it writes MESSFILE.TXT beside itself.
class ProgramRun
{
public:
    explicit ProgramRun(const QStringList& simArgs = {})
        : com(++g_com), sim(QStringLiteral("windowed"), com, simArgs)
    {
        static int n = 0;
        folder = QDir(TestEnvironment::root()).filePath(QStringLiteral("installed%1").arg(++n));
        writeChipFolder(folder);
        QFile::copy(TestEnvironment::program(QStringLiteral("burnlink")), programPath());
        // The owner needs the execute bit to start the copy.
        QFile::setPermissions(programPath(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Qt takes its data location from this variable on Linux, so the run keeps to its own
        // folder and leaves the user's data alone.
        env.insert(QStringLiteral("XDG_DATA_HOME"), QDir(folder).filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process.setProcessEnvironment(env);
        // Only the error channel passes through to the test's own output; standard output stays
        // readable, as run() looks for the prompt there.
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    }

    [[nodiscard]] QString programPath() const { return QDir(folder).filePath(QStringLiteral("burnlink")); }

    // Runs the program; answers its reset prompt as Nerevo does, after the reset.
    int run(const QStringList& arguments)
    {
        // Gives -1 when the program does not start or crashes, a value no test here expects as an
        // exit code.
        process.start(programPath(), arguments);
        if (!process.waitForStarted(10000))
            return -1;
        QByteArray out;
        while (process.state() == QProcess::Running) {
            process.waitForReadyRead(200);
            // Output is collected over the rounds because the prompt may arrive split between two
            // reads. The collected text keeps containing it, so the flag limits the reply to one.
            out += process.readAllStandardOutput();
            if (!answered && out.contains("reset-prompt\n")) {
                answered = true;
                sim.reset();
                process.write("ok\n");
            }
        }
        process.waitForFinished(60000);
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    [[nodiscard]] QByteArray messFile() const
    {
        QFile f(QDir(folder).filePath(QStringLiteral("MESSFILE.TXT")));
        // An unreadable result file gives a text that matches neither verdict, so a failed
        // comparison shows that nothing was there.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
    }

    [[nodiscard]] QString image(const QByteArray& bytes) const
    {
        return writeImage(QDir(folder).filePath(QStringLiteral("firmware.mhx")), bytes, 0,
                          QStringLiteral("-motorola"));
    }

    [[nodiscard]] QStringList arguments(const QString& image) const
    {
        return {QStringLiteral("SIM-W"), image, QStringLiteral("COM%1").arg(com),
                QStringLiteral("no_dialog")};
    }

    // Must stay declared before sim: members are initialised in this order, and the simulator is
    // built with this number.
    int com;
    BootRomSim sim;
    QString folder;
    test::ChildProcess process;
    bool answered = false;
};

TEST(Program, AnUnattendedRunPutsTheImageIntoTheFlashAndSaysOk)
{
    ProgramRun p;
    ASSERT_TRUE(p.sim.started());
    const QByteArray code = pattern(0x2345, 31);
    const QString image = p.image(code);
    // An old result must not survive the run.
    QFile old(QDir(p.folder).filePath(QStringLiteral("MESSFILE.TXT")));
    old.open(QIODevice::WriteOnly);
    old.write("NG\r\nearlier run\r\n");
    old.close();
    EXPECT_EQ(p.run(p.arguments(image)), 0);
    EXPECT_TRUE(p.answered);
    EXPECT_EQ(p.messFile(), QByteArray("OK"));
    p.sim.stop();
    const QByteArray flash = p.sim.flash();
    ASSERT_EQ(flash.size(), 0x21000);
    EXPECT_EQ(flash.left(code.size()), code);
    // Behind the image the flash must read 0xFF, the erased state, up to its end.
    EXPECT_EQ(flash.mid(code.size()), QByteArray(0x21000 - code.size(), char(0xFF)));
}

// Each failure gives "NG", its reason and the severity as the exit code.
struct Failure
{
    const char* fault; // nullptr: the chip behaves
    // The path then names a file that is not written, while the chip behaves.
    bool imageMissing;
    int exitCode;
    const char* reason;
};

class ProgramFailure : public testing::TestWithParam<Failure>
{};

TEST_P(ProgramFailure, EndsInNgWithTheReasonAndTheSeverity)
{
    const Failure f = GetParam();
    QStringList simArgs;
    if (f.fault != nullptr)
        simArgs << QStringLiteral("--fault") << QLatin1String(f.fault);
    ProgramRun p(simArgs);
    const QString image = f.imageMissing ? QDir(p.folder).filePath(QStringLiteral("missing.mhx"))
                                         : p.image(pattern(0x1800, 32));
    EXPECT_EQ(p.run(p.arguments(image)), f.exitCode);
    const QByteArray mess = p.messFile();
    EXPECT_TRUE(mess.startsWith("NG\r\n")) << mess.constData();
    EXPECT_TRUE(mess.contains(f.reason)) << mess.constData();
    // A missing image ends the run before the reset prompt; the chip faults show only after it has
    // been answered.
    EXPECT_EQ(p.answered, !f.imageMissing);
}

// Severity rises with the exit code. The second case starts the simulator with "--fault
// drop=blank", writes an image, answers the prompt and expects exit code 2 with a reason from
// blank checking.
INSTANTIATE_TEST_SUITE_P(Exits, ProgramFailure,
                         testing::Values(Failure{nullptr, true, 1, "No.101 Please set \"hex file\""},
                                         Failure{
                                             "drop=blank", false, 2,
                                             "Full Operation -  Blank Checking No.016 COM port read error"},
                                         Failure{"program-error=write-block@2", false, 3,
                                                 "Full Operation -  Programming No.013 Program error"}));

} // namespace
} // namespace test
