// Every command that the README gives, run as it is written there (with only
// its placeholders filled in), as a new user on a new machine would: an empty
// home folder, nothing set up.
//
// The scripts that build and then run every test (./run-tests, ./run-bench,
// tools/check-tidy) are asked only to take their arguments (NEREVO_DRY_RUN),
// so that this test does not start a full run inside one.

#include "support/BuildFolderLock.h"
#include "support/ChildProcess.h"
#include "support/TestEnvironment.h"
#include "support/XServer.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <csignal>
#include <unistd.h>

namespace {

// The commands of the README, verbatim. A command added there must be added
// here, with its run below.
const QString kDemo = QStringLiteral("./run --demo");
const QString kRun = QStringLiteral("./run");
const QString kTests = QStringLiteral("./run-tests");
const QString kSanitize = QStringLiteral("./run-tests --sanitize");
const QString kThread = QStringLiteral("./run-tests --thread");
const QString kTidy = QStringLiteral("tools/check-tidy [BASE]");
const QString kBench = QStringLiteral("./run-bench");
const QString kInstall = QStringLiteral("cmake --install build --prefix /usr/local");
const QString kPackage = QStringLiteral("cpack -G DEB --config build/CPackConfig.cmake");
const QString kDialout = QStringLiteral("sudo adduser $USER dialout");
const QString kPortName =
    QStringLiteral("mkdir -p ~/.config/Qor && printf 'PortName=COM100\\n' > ~/.config/Qor/Serlane.conf");
const QString kSerlane = QStringLiteral("serlane --vendor VID --product PID");
const QString kSimulated = QStringLiteral("serlane --simulate echo");
const QStringList kCommands = {kDemo,    kRun,     kTests,   kSanitize, kThread,  kTidy,     kBench,
                               kInstall, kPackage, kDialout, kPortName, kSerlane, kSimulated};

// Set for every command this test runs.
constexpr const char* kInside = "NEREVO_README_COMMAND";

QString source()
{
    return test::TestEnvironment::sourceDir();
}

QString buildFolder()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/.."));
}

QString readme()
{
    QFile f(QDir(source()).filePath(QStringLiteral("README.md")));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// A new user's environment: an empty home folder with the run-time folder that
// the session gives, none of the folders set that tests set, and the built
// programs on the path, as after an install.
class NewUser
{
public:
    NewUser()
    {
        QDir(m_home.path()).mkpath(QStringLiteral("runtime"));
        QFile::setPermissions(runtime(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        m_env = QProcessEnvironment::systemEnvironment();
        for (const char* name :
             {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "QOR_PORTS_DIR", "QT_QPA_PLATFORM"})
            m_env.remove(QString::fromLatin1(name));
        m_env.insert(QStringLiteral("HOME"), m_home.path());
        m_env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime());
        m_env.insert(QStringLiteral("PATH"),
                     buildFolder() + QStringLiteral("/bin:") + m_env.value(QStringLiteral("PATH")));
    }

    [[nodiscard]] QString home() const { return m_home.path(); }
    [[nodiscard]] QString runtime() const { return QDir(m_home.path()).filePath(QStringLiteral("runtime")); }
    [[nodiscard]] QProcessEnvironment& env() { return m_env; }

private:
    QTemporaryDir m_home;
    QProcessEnvironment m_env;
};

// A command that goes on running, in a process group of its own so that it
// ends with everything it started.
class Running
{
public:
    Running(const QString& command, const QString& folder, QProcessEnvironment env)
    {
        // Should a script not take its arguments as it says and run every
        // test after all, this test does not run again inside it.
        env.insert(QLatin1String(kInside), QStringLiteral("1"));
        m_process.setProcessEnvironment(env);
        m_process.setWorkingDirectory(folder);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.setChildProcessModifier([] { ::setpgid(0, 0); });
        m_process.start(QStringLiteral("bash"), {QStringLiteral("-c"), command});
        m_process.waitForStarted();
    }
    ~Running() { stop(); }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;

    // Waits for a line of the output that contains one of `wanted`; the whole
    // line, or nothing when the output ended or stopped coming.
    QString waitForLine(const QStringList& wanted, int timeoutMs = 60000)
    {
        for (;;) {
            while (m_process.canReadLine()) {
                const QString line = QString::fromLocal8Bit(m_process.readLine()).trimmed();
                m_seen += line + QLatin1Char('\n');
                for (const QString& w : wanted) {
                    if (line.contains(w))
                        return line;
                }
            }
            if (!m_process.waitForReadyRead(timeoutMs))
                return {};
        }
    }
    QString waitForLine(const QString& wanted, int timeoutMs = 60000)
    {
        return waitForLine(QStringList{wanted}, timeoutMs);
    }
    void write(const QByteArray& bytes) { m_process.write(bytes); }
    // The processes of its group with this name.
    [[nodiscard]] int countInGroup(const QString& name) const
    {
        int n = 0;
        const QString group = QString::number(m_process.processId());
        for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
            QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
            if (!stat.open(QIODevice::ReadOnly))
                continue;
            // pid (comm) state ppid pgrp ...
            const QString line = QString::fromLocal8Bit(stat.readAll());
            const qsizetype open = line.indexOf(QLatin1Char('('));
            const qsizetype close = line.lastIndexOf(QLatin1Char(')'));
            if (open < 0 || close < open)
                continue;
            const QStringList after = line.mid(close + 2).split(QLatin1Char(' '));
            if (line.mid(open + 1, close - open - 1) == name && after.value(2) == group)
                ++n;
        }
        return n;
    }
    // Ends the whole group and returns the exit code (-1 for a signal).
    int stop()
    {
        if (m_process.state() != QProcess::NotRunning) {
            ::kill(-static_cast<pid_t>(m_process.processId()), SIGTERM);
            if (!m_process.waitForFinished(30000)) {
                ::kill(-static_cast<pid_t>(m_process.processId()), SIGKILL);
                m_process.waitForFinished(5000);
            }
        }
        return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
    }
    // Waits for the command to end by itself; -2 when it did not (it is ended).
    int finish(int timeoutMs = 30000)
    {
        if (!m_process.waitForFinished(timeoutMs)) {
            stop();
            return -2;
        }
        return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
    }
    [[nodiscard]] QString seen() { return m_seen + QString::fromLocal8Bit(m_process.readAll()); }

private:
    QProcess m_process;
    QString m_seen;
};

struct Outcome
{
    int code = -1;
    QString output;
};

// Runs a command line as the shell takes it, in `folder`, to its end; one
// that outlasts `timeoutMs` is ended with all that it started.
Outcome shell(const QString& command, const QString& folder, const QProcessEnvironment& env,
              int timeoutMs = 120000)
{
    Running run(command, folder, env);
    Outcome r;
    r.code = run.finish(timeoutMs);
    r.output = run.seen();
    if (r.code == -2)
        r.output = QStringLiteral("still running: ") + command + QLatin1Char('\n') + r.output;
    return r;
}

// Code spans and the first column of the indented command table that start
// like a command.
QStringList commandsIn(const QString& text)
{
    static const QRegularExpression commandLike(
        QStringLiteral("^(\\./|tools/check-|cmake |cpack |sudo |serlane |mkdir |printf )"));
    QStringList found;
    for (const auto& m : QRegularExpression(QStringLiteral("`([^`\\n]+)`")).globalMatch(text))
        found << m.captured(1);
    for (const auto& m :
         QRegularExpression(QStringLiteral("^    (\\S.*?)(?:\\s{2,}|$)"), QRegularExpression::MultilineOption)
             .globalMatch(text))
        found << m.captured(1);
    return found.filter(commandLike);
}

class Readme : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A README command that ran the tests again instead of taking its
        // arguments: the command is at fault, and so fails its run.
        if (qEnvironmentVariableIsSet(kInside))
            FAIL() << "a command of the README test ran the tests again";
    }
};

TEST_F(Readme, GivesTheseCommandsAndNoOthers)
{
    const QString text = readme();
    ASSERT_FALSE(text.isEmpty());
    for (const QString& command : kCommands)
        EXPECT_TRUE(text.contains(command)) << "no longer in the README: " << command.toStdString();
    for (const QString& command : commandsIn(text))
        EXPECT_TRUE(kCommands.contains(command)) << "not run by this test: " << command.toStdString();
}

// `sudo adduser $USER dialout` changes the machine's users and needs root, so
// it is not run; what it relies on is there.
TEST_F(Readme, TheGroupThatOpensSerialPortsExists)
{
    const Outcome group =
        shell(QStringLiteral("getent group dialout"), source(), QProcessEnvironment::systemEnvironment());
    EXPECT_EQ(group.code, 0) << group.output.toStdString();
    const Outcome adduser = shell(QStringLiteral("PATH=$PATH:/usr/sbin:/sbin command -v adduser"), source(),
                                  QProcessEnvironment::systemEnvironment());
    EXPECT_EQ(adduser.code, 0) << "adduser is not installed";
}

// Each script takes the arguments the README gives it and refuses others.
TEST_F(Readme, TheBuildScriptsTakeTheirArguments)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("NEREVO_DRY_RUN"), QStringLiteral("1"));
    const struct
    {
        QString command;
        int code;
        const char* says;
    } cases[] = {
        {kTests, 0, "would build and test the default preset"},
        {kSanitize, 0, "would build and test the sanitize preset"},
        {kThread, 0, "would build and test the thread preset"},
        {kBench, 0, "soak for 20 minutes"},
        {QString(kTidy).replace(QStringLiteral("[BASE]"), QStringLiteral("HEAD")), 0,
         "would check the files changed against HEAD"},
        {QStringLiteral("tools/check-tidy"), 0, "would check every source file"},
        {QStringLiteral("./run-tests --sanitise"), 2, "usage: ./run-tests [--sanitize | --thread]"},
        {QStringLiteral("./run-bench --soak-minutes"), 2, "usage: ./run-bench"},
        {QStringLiteral("tools/check-tidy no-such-commit"), 2, "usage: tools/check-tidy [BASE]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command.toStdString());
        const Outcome r = shell(c.command, source(), env, 30000);
        EXPECT_EQ(r.code, c.code) << r.output.toStdString();
        EXPECT_TRUE(r.output.contains(QLatin1String(c.says))) << r.output.toStdString();
    }
}

// ./run builds build/ of the source folder and then starts Nerevo, so only a
// test program built there runs it; other builds (the sanitizers') leave it
// to the default build's run.
#if defined(NEREVO_BUILT_IN_PLACE)

// Waits until a window whose name matches `pattern` is shown on the X server.
bool windowShown(const test::XServer& x, const QString& pattern, int timeoutMs)
{
    test::ChildProcess p;
    p.setProcessEnvironment(x.environment());
    p.start(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--sync"),
                                        QStringLiteral("--onlyvisible"), QStringLiteral("--name"), pattern});
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished(5000);
        return false;
    }
    return p.exitCode() == 0;
}

// The scripts install what is missing with sudo; here everything must be there already.
QStringList missingPackages()
{
    const Outcome r = shell(QStringLiteral("grep -vE '^\\s*(#|$)' tools/packages.txt | while read -r p; do "
                                           "dpkg-query -W -f='${Status}' \"$p\" 2>/dev/null | "
                                           "grep -q 'install ok installed' || echo \"$p\"; done"),
                            source(), QProcessEnvironment::systemEnvironment());
    return r.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Runs a ./run command in the source folder until the window `title` shows,
// with the Nerevo processes it started counted in its process group.
void runUntilItsWindowShows(const QString& command, const QProcessEnvironment& env, const test::XServer& x,
                            const QString& title, int simulators)
{
    ASSERT_EQ(missingPackages(), QStringList());
    // ./run builds the tree the other tests run from: one at a time.
    const test::BuildFolderLock building;
    ASSERT_TRUE(building.held());
    Running run(command, source(), env);
    EXPECT_TRUE(windowShown(x, title, 120000)) << run.seen().toStdString();
    if (simulators > 0) {
        EXPECT_GE(run.countInGroup(QStringLiteral("qorsim")), simulators) << "the simulated devices run";
    }
    EXPECT_EQ(run.countInGroup(QStringLiteral("nerevo")), 1);
    run.stop();
}

// ./run --demo: the demonstration's window comes up beside its simulated
// devices, on a profile of this test's own, so that a demonstration the user
// runs in build/demo meanwhile keeps its ports and settings. A second
// demonstration on the same profile is refused while the first runs.
TEST_F(Readme, TheDemoComesUp)
{
    test::XServer x;
    ASSERT_TRUE(x.ready());
    QTemporaryDir profile;
    QProcessEnvironment env = x.environment();
    env.insert(QStringLiteral("NEREVO_DEMO_PROFILE"), profile.path());
    ASSERT_EQ(missingPackages(), QStringList());
    const test::BuildFolderLock building;
    ASSERT_TRUE(building.held());
    Running run(kDemo, source(), env);
    ASSERT_TRUE(windowShown(x, QStringLiteral("Nerevo$"), 120000)) << run.seen().toStdString();
    EXPECT_GE(run.countInGroup(QStringLiteral("qorsim")), 1) << "the simulated devices run";
    EXPECT_EQ(run.countInGroup(QStringLiteral("nerevo")), 1);
    EXPECT_TRUE(QFileInfo::exists(QDir(profile.path()).filePath(QStringLiteral("ports/COM41"))));

    const Outcome second = shell(kDemo, source(), env);
    EXPECT_EQ(second.code, 1) << second.output.toStdString();
    EXPECT_TRUE(second.output.contains(QStringLiteral("A demonstration already runs on ") + profile.path()))
        << second.output.toStdString();
    EXPECT_TRUE(QFileInfo::exists(QDir(profile.path()).filePath(QStringLiteral("ports/COM41"))))
        << "the first one's ports stay";
    run.stop();
}

// ./run: Nerevo on the user's own profile, which it starts by asking the language.
TEST_F(Readme, RunStartsNerevoOnTheUsersOwnProfile)
{
    test::XServer x;
    ASSERT_TRUE(x.ready());
    NewUser user;
    QProcessEnvironment env = user.env();
    for (const char* name : {"DISPLAY", "DBUS_SESSION_BUS_ADDRESS"})
        env.insert(QString::fromLatin1(name), x.environment().value(QString::fromLatin1(name)));
    // An empty home folder: the program asks the language, as on every first start.
    runUntilItsWindowShows(kRun, env, x, QStringLiteral("^Sprache / language / langue$"), 0);
}

#endif

// The install into a prefix of the test's own, and the package, from a folder
// whose build/ is this build.
TEST_F(Readme, InstallsIntoAPrefixAndMakesThePackage)
{
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    const test::BuildFolderLock installing;
    ASSERT_TRUE(installing.held());
    ASSERT_TRUE(QFile::link(buildFolder(), QDir(work.path()).filePath(QStringLiteral("build"))));
    const QString prefix = QDir(work.path()).filePath(QStringLiteral("usr/local"));
    const Outcome installed = shell(QString(kInstall).replace(QStringLiteral("/usr/local"), prefix),
                                    work.path(), QProcessEnvironment::systemEnvironment());
    ASSERT_EQ(installed.code, 0) << installed.output.toStdString();
    // Each program on the PATH answers --help with its usage and --version with
    // its version, without a display; the mail helper is Nerevo's own, off the PATH.
    const struct
    {
        const char* program;
        const char* version;
    } programs[] = {
        {"nerevo", "nerevo 1.1.5.3"}, {"burnlink", "burnlink 1.20"}, {"serlane", "serlane 1.1.5.3"}};
    QProcessEnvironment headless = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        headless.remove(QString::fromLatin1(name));
    for (const auto& p : programs) {
        SCOPED_TRACE(p.program);
        const QString program = QDir(prefix).filePath(QStringLiteral("bin/") + QLatin1String(p.program));
        EXPECT_TRUE(QFileInfo(program).isExecutable());
        const Outcome help = shell(program + QStringLiteral(" --help"), work.path(), headless);
        EXPECT_EQ(help.code, 0) << help.output.toStdString();
        EXPECT_TRUE(help.output.startsWith(QStringLiteral("Usage: "))) << help.output.toStdString();
        const Outcome version = shell(program + QStringLiteral(" --version"), work.path(), headless);
        EXPECT_EQ(version.code, 0) << version.output.toStdString();
        EXPECT_EQ(version.output.trimmed(), QLatin1String(p.version));
        EXPECT_TRUE(QFileInfo::exists(
            QDir(prefix).filePath(QStringLiteral("share/man/man1/%1.1.gz").arg(QLatin1String(p.program)))));
    }
    EXPECT_FALSE(QFileInfo::exists(QDir(prefix).filePath(QStringLiteral("bin/vivezoreruri"))));
    EXPECT_TRUE(
        QFileInfo(QDir(prefix).filePath(QStringLiteral("libexec/nerevo/vivezoreruri"))).isExecutable());
    for (const char* file : {"examples/60-serlane.rules", "copyright", "changelog.gz", "README.md"})
        EXPECT_TRUE(QFileInfo::exists(
            QDir(prefix).filePath(QStringLiteral("share/doc/nerevo/") + QLatin1String(file))))
            << file;
    // The installed README is the user's: how to start and connect, not how to build.
    QFile userReadme(QDir(prefix).filePath(QStringLiteral("share/doc/nerevo/README.md")));
    ASSERT_TRUE(userReadme.open(QIODevice::ReadOnly));
    const QString userText = QString::fromUtf8(userReadme.readAll());
    for (const char* part : {"## Starting it", "## Connecting a device", "## Where your data lives"})
        EXPECT_TRUE(userText.contains(QLatin1String(part))) << part;
    EXPECT_FALSE(userText.contains(kTests));

    // The package lands where the build's package configuration puts it.
    const QDateTime started = QDateTime::currentDateTime().addSecs(-2);
    const Outcome packaged = shell(kPackage, work.path(), QProcessEnvironment::systemEnvironment(), 300000);
    ASSERT_EQ(packaged.code, 0) << packaged.output.toStdString();
    // A package of an earlier version may lie beside it: only this one is new.
    QFileInfoList debs = QDir(QDir(buildFolder()).filePath(QStringLiteral("package")))
                             .entryInfoList({QStringLiteral("nerevo_*_amd64.deb")}, QDir::Files);
    debs.removeIf([&](const QFileInfo& deb) { return deb.lastModified() < started; });
    ASSERT_EQ(debs.size(), 1) << packaged.output.toStdString();

    // Debian's own check finds nothing to warn of; what it would find and is
    // intended is overridden in the package, with the reason.
    const Outcome checked =
        shell(QStringLiteral("lintian --fail-on error,warning ") + debs.first().filePath(), work.path(),
              QProcessEnvironment::systemEnvironment(), 300000);
    EXPECT_EQ(checked.code, 0) << checked.output.toStdString();
    const QStringList findings =
        checked.output.split(QLatin1Char('\n')).filter(QRegularExpression(QStringLiteral("^[EW]: ")));
    EXPECT_TRUE(findings.isEmpty()) << findings.join(QLatin1Char('\n')).toStdString();
    const Outcome maintainer =
        shell(QStringLiteral("dpkg-deb -f ") + debs.first().filePath() + QStringLiteral(" Maintainer"),
              work.path(), QProcessEnvironment::systemEnvironment());
    EXPECT_FALSE(maintainer.output.contains(QStringLiteral("localhost"))) << maintainer.output.toStdString();
}

// Serlane as the README sets it up: without the port name it says which setting
// in which file is missing; the README's line sets it, and the simulated device
// is then published under COM100 in the run-time folder and echoes through it.
TEST_F(Readme, SerlanePublishesTheDeviceUnderThePortNameTheReadmeSets)
{
    NewUser user;
    const QString settings = QDir(user.home()).filePath(QStringLiteral(".config/Qor/Serlane.conf"));
    {
        Running serlane(kSimulated, user.home(), user.env());
        const QString said = serlane.waitForLine(QStringLiteral("device not added"));
        EXPECT_TRUE(said.contains(QStringLiteral("PortName"))) << said.toStdString();
        EXPECT_TRUE(said.contains(settings)) << said.toStdString();
        serlane.write("quit\n");
        EXPECT_EQ(serlane.finish(), 0) << serlane.seen().toStdString();
    }

    const Outcome set = shell(kPortName, user.home(), user.env());
    ASSERT_EQ(set.code, 0) << set.output.toStdString();
    ASSERT_TRUE(QFileInfo::exists(settings));

    Running serlane(kSimulated, user.home(), user.env());
    ASSERT_FALSE(serlane.waitForLine(QStringLiteral("published COM100")).isEmpty())
        << serlane.seen().toStdString();
    const QString port = QDir(user.runtime()).filePath(QStringLiteral("qor-ports/COM100"));
    EXPECT_TRUE(QFileInfo::exists(port));
    const QByteArray data("sent through COM100 and back");
    const QByteArray back = test::echoThrough(port, data);
    EXPECT_EQ(back, data);
    serlane.write("quit\n");
    EXPECT_FALSE(serlane.waitForLine(QStringLiteral("removed COM100")).isEmpty());
    EXPECT_EQ(serlane.finish(), 0) << serlane.seen().toStdString();
    EXPECT_FALSE(QFileInfo::exists(port));

    // The real device's command, with ids that no device here has: it waits
    // for the device and ends on a signal, or says that this machine gives it
    // no USB access.
    QString command = kSerlane;
    command.replace(QStringLiteral("VID"), QStringLiteral("ffff"))
        .replace(QStringLiteral("PID"), QStringLiteral("fffe"));
    Running waiting(command, user.home(), user.env());
    const QString said = waiting.waitForLine({QStringLiteral("ready"), QStringLiteral("no USB access")});
    ASSERT_FALSE(said.isEmpty()) << waiting.seen().toStdString();
    if (said == QStringLiteral("ready")) {
        waiting.stop();
        EXPECT_TRUE(waiting.seen().contains(QStringLiteral("stopped"))) << waiting.seen().toStdString();
    } else {
        EXPECT_EQ(waiting.finish(), 1);
    }
}

} // namespace
