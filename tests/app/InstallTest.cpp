#include "app/DriveNerevo.h"
#include "support/BuildFolderLock.h"
#include "support/ChildProcess.h"
#include "support/Simulator.h"
#include "support/XServer.h"

#include "link/ConnectionArray.h"
#include "platform/Settings.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <unistd.h>

#include <csignal>
#include <optional>

namespace {

// The build folder: the test programs lie in its bin folder.
QString buildFolder()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/.."));
}

struct Outcome
{
    int code = -1;
    QString output;
};

Outcome run(const QString& program, const QStringList& arguments, int timeoutMs = 120000)
{
    test::ChildProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, arguments);
    Outcome r;
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished(5000);
        r.output = QStringLiteral("timed out: ") + program;
        return r;
    }
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.output = QString::fromLocal8Bit(p.readAll());
    return r;
}

// The environment variables that the program's user folders come from, pointed
// into one home folder for the length of a scope.
class UserFolders
{
public:
    explicit UserFolders(const QString& home) : m_home(home)
    {
        for (const char* name : kNames)
            m_saved.append(qgetenv(name));
        for (const char* sub : {"config", "data", "runtime"})
            QDir(home).mkpath(QString::fromLatin1(sub));
        QFile::setPermissions(QDir(home).filePath(QStringLiteral("runtime")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("XDG_CONFIG_HOME", QDir(home).filePath(QStringLiteral("config")).toLocal8Bit());
        qputenv("XDG_DATA_HOME", QDir(home).filePath(QStringLiteral("data")).toLocal8Bit());
        qputenv("XDG_RUNTIME_DIR", QDir(home).filePath(QStringLiteral("runtime")).toLocal8Bit());
    }
    ~UserFolders()
    {
        for (int i = 0; i < 3; ++i)
            qputenv(kNames[i], m_saved.at(i));
    }
    UserFolders(const UserFolders&) = delete;
    UserFolders& operator=(const UserFolders&) = delete;

    void into(QProcessEnvironment& env) const
    {
        env.insert(QStringLiteral("HOME"), m_home);
        for (const char* name : kNames)
            env.insert(QString::fromLatin1(name), QString::fromLocal8Bit(qgetenv(name)));
    }

private:
    static constexpr const char* kNames[3] = {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"};
    QString m_home;
    QList<QByteArray> m_saved;
};

// `cmake --install` into a fresh prefix holds the programs, their data, the
// desktop entries and icons and the device rule example; the prefix is then
// made read-only and the installed program, run as an ordinary user, connects
// a device, reads its start page, disconnects, reconnects and ends cleanly.
TEST(NerevoInstall, RunsFromAReadOnlyPrefixAsAnOrdinaryUser)
{
    // As root the program runs as "nobody", who must be able to walk down to
    // the prefix: /tmp is open to every user, whatever TMPDIR names.
    QTemporaryDir root(::getuid() == 0 ? QStringLiteral("/tmp/nerevo-install-XXXXXX")
                                       : QDir::tempPath() + QStringLiteral("/nerevo-install-XXXXXX"));
    ASSERT_TRUE(root.isValid());
    const QString prefix = root.filePath(QStringLiteral("usr"));
    std::optional<test::BuildFolderLock> installing(std::in_place);
    ASSERT_TRUE(installing->held());
    const Outcome installed = run(QStringLiteral("cmake"), {QStringLiteral("--install"), buildFolder(),
                                                            QStringLiteral("--prefix"), prefix});
    ASSERT_EQ(installed.code, 0) << installed.output.toStdString();
    installing.reset();

    const QDir p(prefix);
    for (const char* file :
         {"bin/nerevo", "bin/burnlink", "bin/serlane", "libexec/nerevo/vivezoreruri",
          "share/man/man1/nerevo.1.gz", "share/doc/nerevo/copyright", "share/doc/nerevo/changelog.gz",
          "share/nerevo/Presets/PumpPresets.json", "share/nerevo/TipsOfTheDay/Tips_german.txt",
          "share/nerevo/ParaDefs/ParaList_V743_Vantorix4.def",
          "share/nerevo/ParaDefs/ParaList_V301_SMS-Module.def",
          "share/nerevo/Messages/DLWarningVantorixGerman.rtf", "share/applications/nerevo.desktop",
          "share/applications/burnlink.desktop", "share/icons/hicolor/scalable/apps/nerevo.svg",
          "share/icons/hicolor/scalable/apps/burnlink.svg", "share/doc/nerevo/examples/60-serlane.rules",
          "share/doc/nerevo/README.md"})
        EXPECT_TRUE(QFileInfo(p.filePath(QString::fromLatin1(file))).isFile()) << file;
    const Outcome valid = run(QStringLiteral("desktop-file-validate"),
                              {p.filePath(QStringLiteral("share/applications/nerevo.desktop")),
                               p.filePath(QStringLiteral("share/applications/burnlink.desktop"))});
    EXPECT_EQ(valid.code, 0) << valid.output.toStdString();
    ASSERT_EQ(run(QStringLiteral("chmod"), {QStringLiteral("-R"), QStringLiteral("a-w"), prefix}).code, 0);

    test::Simulator sim;
    ASSERT_TRUE(sim.start(QStringLiteral("vantorix4"))) << sim.error().toStdString();
    test::XServer x;
    ASSERT_TRUE(x.ready());
    const QString home = root.filePath(QStringLiteral("home"));
    QProcessEnvironment env;
    {
        UserFolders folders(home);
        devlink::CConnectionArray list(QDir(home).filePath(QStringLiteral("data/Nerevo")));
        auto c = std::make_unique<devlink::CConnection>(sim.tcpConnection());
        c->name = QStringLiteral("Aquarium");
        c->deviceFamily = 8;
        ASSERT_TRUE(list.Add(std::move(c)));
        ASSERT_TRUE(list.Save());
        platform::setSetting(QStringLiteral("Settings"), QStringLiteral("Language"), 0);
        platform::setSetting(QStringLiteral("Tip"), QStringLiteral("StartUp"), 1);
        env = x.environment();
        folders.into(env);
    }

    // An ordinary user: as root the program runs as "nobody", owning only its home.
    const QString program = root.filePath(QStringLiteral("nerevo-as-user"));
    {
        QFile wrapper(program);
        ASSERT_TRUE(wrapper.open(QIODevice::WriteOnly));
        const QString installedProgram = p.filePath(QStringLiteral("bin/nerevo"));
        const QString line =
            ::getuid() == 0 ? QStringLiteral("exec setpriv --reuid=nobody --regid=nogroup --clear-groups ")
                            : QStringLiteral("exec ");
        wrapper.write(("#!/bin/sh\n" + line + installedProgram + " \"$@\"\n").toLocal8Bit());
        wrapper.close();
        wrapper.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }
    if (::getuid() == 0) {
        ASSERT_EQ(run(QStringLiteral("chown"), {QStringLiteral("-R"), QStringLiteral("nobody"), home}).code,
                  0);
        // The way down to the home folder must be open to that user.
        QFile::setPermissions(root.path(), QFile::permissions(root.path()) | QFileDevice::ExeOther);
    }

    // Each step of the drive waits up to half a minute for the program, which on a
    // busy machine can be slow to start.
    const test::DriveResult drive = test::driveNerevo(env, program, sim, 240000);
    ASSERT_TRUE(drive.finished) << drive.errors.toStdString();
    EXPECT_EQ(drive.exitCode, 0) << drive.errors.toStdString();
    EXPECT_GE(sim.trace().filter(QRegularExpression(QStringLiteral("^R 906$"))).size(), 2);
    {
        // The program wrote its settings into the user's own folder.
        UserFolders folders(home);
        EXPECT_EQ(platform::setting(QStringLiteral("Settings"), QStringLiteral("AutoConnect")).toInt(), 1);
    }
    run(QStringLiteral("chmod"), {QStringLiteral("-R"), QStringLiteral("u+w"), prefix});
    if (::getuid() == 0)
        run(QStringLiteral("chown"), {QStringLiteral("-R"), QStringLiteral("root"), home});
}

// The Debian package that CPack makes holds the same files under /usr and
// names the libraries it needs.
TEST(NerevoInstall, DebianPackageHoldsTheProgramsAndTheirData)
{
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    const test::BuildFolderLock packaging;
    ASSERT_TRUE(packaging.held());
    const Outcome made =
        run(QStringLiteral("cpack"),
            {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("--config"),
             buildFolder() + QStringLiteral("/CPackConfig.cmake"), QStringLiteral("-B"), out.path()});
    ASSERT_EQ(made.code, 0) << made.output.toStdString();
    const QStringList debs = QDir(out.path()).entryList({QStringLiteral("nerevo_*_amd64.deb")}, QDir::Files);
    ASSERT_EQ(debs.size(), 1);
    const QString deb = QDir(out.path()).filePath(debs.first());
    const Outcome contents = run(QStringLiteral("dpkg-deb"), {QStringLiteral("-c"), deb});
    ASSERT_EQ(contents.code, 0);
    for (const char* file :
         {"./usr/bin/nerevo", "./usr/bin/burnlink", "./usr/bin/serlane", "./usr/libexec/nerevo/vivezoreruri",
          "./usr/share/nerevo/Presets/PumpPresets.json", "./usr/share/applications/nerevo.desktop",
          "./usr/share/nerevo/ParaDefs/ParaList_V154_QorDoser2.def",
          "./usr/share/icons/hicolor/scalable/apps/nerevo.svg",
          "./usr/share/doc/nerevo/examples/60-serlane.rules"})
        EXPECT_TRUE(contents.output.contains(QString::fromLatin1(file))) << file;
    const Outcome depends =
        run(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), deb, QStringLiteral("Depends")});
    EXPECT_TRUE(depends.output.contains(QStringLiteral("libqt6widgets6"))) << depends.output.toStdString();
    EXPECT_TRUE(depends.output.contains(QStringLiteral("libusb-1.0-0"))) << depends.output.toStdString();
    // Qt's own buttons follow the program's German or English only with Qt's catalogues.
    const Outcome recommends =
        run(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), deb, QStringLiteral("Recommends")});
    EXPECT_TRUE(recommends.output.contains(QStringLiteral("qt6-translations-l10n")))
        << recommends.output.toStdString();
}

} // namespace
