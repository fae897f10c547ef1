/*
 * Keeps one set of process-wide state for all inputs, built by whichever of init(), folder() or
 * writeInput() comes first. Files stay in the scratch folder between inputs until a target
 * overwrites or removes them.
 */
#include "FuzzSupport.h"

#include "platform/Prompt.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <array>

#include <memory>

namespace fuzz {

namespace {

struct Shared
{
    Shared()
    {
        // The environment is set before the application exists, so that Qt sees these values from
        // the start.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("XDG_CONFIG_HOME", scratch.filePath(QStringLiteral("config")).toLocal8Bit());
        qputenv("XDG_DATA_HOME", scratch.filePath(QStringLiteral("data")).toLocal8Bit());
        app = std::make_unique<QCoreApplication>(argc, argv.data());
    }
    QTemporaryDir scratch;
    // QCoreApplication refers to argc and argv for its whole life, so they are members declared
    // before app and destroyed after it.
    int argc = 1;
    char name[5] = "fuzz";
    std::array<char*, 2> argv{name, nullptr};
    std::unique_ptr<QCoreApplication> app;
    platform::ScriptedPrompt prompt;
    platform::ScopedPrompt scope{prompt};
};

Shared& shared()
{
    static Shared s;
    return s;
}

} // namespace

void init()
{
    shared().prompt.clear();
}

QString folder()
{
    return shared().scratch.path();
}

QString writeInput(const std::uint8_t* data, std::size_t size, const QString& name)
{
    QString path = QDir(folder()).filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes(data, size));
    return path;
}

} // namespace fuzz
