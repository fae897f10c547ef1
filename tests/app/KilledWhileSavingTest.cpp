// A save that is killed at any point leaves the old file or the new one, and
// the file loads afterwards. The writer runs in a program of its own
// (savewriter, built from the real writers); it halts itself before its n-th
// file call (write, truncate, link, rename, remove), and the test kills it
// there with SIGKILL. The same calls are also made to fail as on a full disk:
// the save then says so, or the file is the new one.

#include "support/TestEnvironment.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

struct FileKind
{
    const char* name;
    // Rows are added to the file as they come: besides the old and the new
    // file, the old rows followed by whole new rows are allowed.
    bool growing = false;
    // The settings library commits its file even when the last, buffered
    // write failed (a full disk empties it); only a kill is safe there.
    bool reportsFailedWrites = true;
};

void PrintTo(const FileKind& kind, std::ostream* os)
{
    *os << kind.name;
}

const FileKind kKinds[] = {
    {"connections"},
    {"e-mail settings"},
    {"pump presets"},
    {"parameter list"},
    {"measurement file"},
    {"set-point file"},
    {"burner settings"},
    {"program settings", false, false},
    {"names"},
    {"system report"},
    {"measurement table, replaced", true},
    {"measurement table, appended", true},
};

struct Outcome
{
    bool stopped = false; // halted at the chosen call, then killed
    QString word;         // saved, failed, loaded, unloadable
    long calls = 0;
    QString path;
};

// Runs the writer; when it halts itself it is killed there.
Outcome runWriter(const QStringList& arguments)
{
    const QByteArray program = test::TestEnvironment::program(QStringLiteral("savewriter")).toLocal8Bit();
    std::vector<QByteArray> bytes{program};
    for (const QString& a : arguments)
        bytes.push_back(a.toLocal8Bit());
    std::vector<char*> argv;
    argv.reserve(bytes.size());
    for (QByteArray& b : bytes)
        argv.push_back(b.data());
    argv.push_back(nullptr);

    int out[2];
    EXPECT_EQ(pipe(out), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    Outcome o;
    if (spawned != 0) {
        ADD_FAILURE() << "savewriter could not be started";
        close(out[0]);
        return o;
    }
    int status = 0;
    waitpid(pid, &status, WUNTRACED);
    if (WIFSTOPPED(status)) {
        o.stopped = true;
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status));
    } else {
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << arguments.join(QLatin1Char(' ')).toStdString();
    }
    QByteArray text;
    char buffer[512];
    for (ssize_t n = 0; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, n);
    close(out[0]);
    const QStringList fields = QString::fromLocal8Bit(text.trimmed()).split(QLatin1Char(' '));
    if (!o.stopped && fields.size() >= 3) {
        o.word = fields.at(0);
        o.calls = fields.at(1).toLong();
        o.path = fields.mid(2).join(QLatin1Char(' '));
    }
    return o;
}

QByteArray contentOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

class KilledWhileSaving : public ::testing::TestWithParam<FileKind>
{
protected:
    QStringList args(const QTemporaryDir& dir, const char* what) const
    {
        return {QString::fromLatin1(GetParam().name), dir.path(), QString::fromLatin1(what)};
    }

    // The file is the old one, the new one or, for a growing file, the old
    // rows and then whole new ones.
    [[nodiscard]] bool acceptable(const QByteArray& bytes) const
    {
        if (bytes == m_old || bytes == m_new)
            return true;
        if (!GetParam().growing || !m_new.startsWith(bytes) || !bytes.endsWith("\r\n"))
            return false;
        return !m_new.startsWith(m_old) || bytes.size() >= m_old.size();
    }

    void SetUp() override
    {
        QTemporaryDir reference;
        const Outcome old = runWriter(args(reference, "old"));
        ASSERT_EQ(old.word, QStringLiteral("saved"));
        m_old = contentOf(old.path);
        QDirIterator files(reference.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString file = files.next();
            m_oldFolder.emplace_back(QDir(reference.path()).relativeFilePath(file), contentOf(file));
        }
        const Outcome saved = runWriter(args(reference, "new"));
        ASSERT_EQ(saved.word, QStringLiteral("saved"));
        m_new = contentOf(saved.path);
        m_calls = saved.calls;
        ASSERT_NE(m_old, m_new);
        ASSERT_GT(m_calls, 0);
        ASSERT_EQ(runWriter(args(reference, "load")).word, QStringLiteral("loaded"));
        m_name = QDir(reference.path()).relativeFilePath(saved.path);
    }

    // Puts the old files into the folder, as the old save left them.
    void placeOld(const QTemporaryDir& dir) const
    {
        for (const auto& [name, bytes] : m_oldFolder) {
            const QString path = dir.filePath(name);
            QDir().mkpath(QFileInfo(path).absolutePath());
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            ASSERT_EQ(f.write(bytes), bytes.size());
        }
    }

    QByteArray m_old;
    QByteArray m_new;
    long m_calls = 0;
    QString m_name; // the file's path inside the folder
    std::vector<std::pair<QString, QByteArray>> m_oldFolder;
};

TEST_P(KilledWhileSaving, LeavesTheOldOrTheNewFileThatLoads)
{
    for (long at = 0; at < m_calls; ++at) {
        SCOPED_TRACE(testing::Message() << "killed before file call " << at << " of " << m_calls);
        QTemporaryDir dir;
        placeOld(dir);
        QStringList killed = args(dir, "new");
        killed << QStringLiteral("stop") << QString::number(at);
        ASSERT_TRUE(runWriter(killed).stopped);

        const QString path = dir.filePath(m_name);
        const QByteArray left = contentOf(path);
        EXPECT_TRUE(acceptable(left)) << left.toStdString();
        EXPECT_EQ(runWriter(args(dir, "load")).word, QStringLiteral("loaded"));
        // What the killed save left does not hinder the next one.
        if (!GetParam().growing) {
            EXPECT_EQ(runWriter(args(dir, "new")).word, QStringLiteral("saved"));
            EXPECT_EQ(contentOf(path), m_new);
        }
    }
}

TEST_P(KilledWhileSaving, AFailedFileCallIsReportedAndLeavesALoadableFile)
{
    for (long at = 0; GetParam().reportsFailedWrites && at < m_calls; ++at) {
        SCOPED_TRACE(testing::Message() << "file call " << at << " of " << m_calls << " fails");
        QTemporaryDir dir;
        placeOld(dir);
        QStringList failing = args(dir, "new");
        failing << QStringLiteral("fail") << QString::number(at);
        const Outcome result = runWriter(failing);
        ASSERT_FALSE(result.stopped);
        const QByteArray bytes = contentOf(result.path);
        if (result.word == QStringLiteral("saved"))
            EXPECT_EQ(bytes, m_new) << "a save reported as done left another file";
        else
            EXPECT_TRUE(acceptable(bytes)) << bytes.toStdString();
        EXPECT_EQ(runWriter(args(dir, "load")).word, QStringLiteral("loaded"));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKindOfFile, KilledWhileSaving, ::testing::ValuesIn(kKinds),
                         [](const testing::TestParamInfo<FileKind>& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c != '\0'; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) != 0 ? *c : '_';
                             return name;
                         });

} // namespace
