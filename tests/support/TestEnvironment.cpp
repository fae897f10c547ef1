/*
 * Redirects the folders that programs look up through the environment into subfolders of one
 * temporary folder. The constructor records that folder in g_root, which the static root() hands
 * out until the destructor clears it.
 */
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace test {

namespace {
QString g_root;
}

TestEnvironment::TestEnvironment()
{
    g_root = m_dir.path();
    const QDir root(g_root);
    for (const char* sub : {"config", "data", "runtime", "ports"})
        root.mkpath(QString::fromLatin1(sub));
    qputenv("XDG_CONFIG_HOME", root.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", root.filePath(QStringLiteral("data")).toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", root.filePath(QStringLiteral("runtime")).toLocal8Bit());
    qputenv("QOR_PORTS_DIR", root.filePath(QStringLiteral("ports")).toLocal8Bit());
    // The XDG rules ask for a runtime folder that its owner alone can enter, mode 0700.
    QFile::setPermissions(root.filePath(QStringLiteral("runtime")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TestEnvironment::~TestEnvironment()
{
    g_root.clear();
}

QString TestEnvironment::sourceDir()
{
    return QStringLiteral(NEREVO_SOURCE_DIR);
}

QString TestEnvironment::root()
{
    return g_root;
}

QString TestEnvironment::program(const QString& name)
{
    // Test programs land in build/bin beside the programs they start.
    const QByteArray bin = qgetenv("NEREVO_BIN");
    // A NEREVO_BIN that is set and not empty takes precedence over the test program's own folder.
    return QDir(bin.isEmpty() ? QCoreApplication::applicationDirPath() : QString::fromLocal8Bit(bin))
        .filePath(name);
}

} // namespace test
