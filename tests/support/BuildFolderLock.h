#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QLockFile>

namespace test {

// The build folder that the test programs lie in (its bin folder holds them).
inline QString testBuildFolder()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/.."));
}

// Held while a test builds, installs or packages the build folder that the
// tests run from (./run, `cmake --install`, cpack): tests running side by side
// take their turns, so that none reads the folder while another writes in it.
class BuildFolderLock
{
public:
    BuildFolderLock() : m_lock(testBuildFolder() + QStringLiteral("/build-folder.lock"))
    {
        // An owner that died leaves a stale lock, which QLockFile takes over.
        m_held = m_lock.tryLock(15 * 60 * 1000);
    }
    [[nodiscard]] bool held() const { return m_held; }

private:
    QLockFile m_lock;
    bool m_held = false;
};

} // namespace test
