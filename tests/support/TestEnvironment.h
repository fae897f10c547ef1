#pragma once

#include <QString>
#include <QTemporaryDir>

namespace test {

// Points XDG_CONFIG_HOME, XDG_DATA_HOME, XDG_RUNTIME_DIR and QOR_PORTS_DIR
// into one temporary folder for the life of the object.
class TestEnvironment
{
public:
    TestEnvironment();
    ~TestEnvironment();
    TestEnvironment(const TestEnvironment&) = delete;
    TestEnvironment& operator=(const TestEnvironment&) = delete;

    // The folder that holds all of them.
    [[nodiscard]] static QString root();
    // The project's source folder, for tests that read its files.
    [[nodiscard]] static QString sourceDir();
    // A program of build/bin, for tests that start one.
    [[nodiscard]] static QString program(const QString& name);

private:
    QTemporaryDir m_dir;
};

} // namespace test
