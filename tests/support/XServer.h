#pragma once

// An X server of the caller's own (Xvfb, 1280 x 800), on a display number it
// chose itself, for tests and benchmarks that run a real program window.

#include "support/ChildProcess.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

namespace test {

class XServer
{
public:
    XServer();
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    [[nodiscard]] bool ready() const { return m_display.size() > 1; }
    [[nodiscard]] const QString& display() const { return m_display; }
    // This environment with DISPLAY naming the server, Qt's platform chosen
    // by DISPLAY, and no session bus, so that nothing is started on a
    // program's behalf.
    [[nodiscard]] QProcessEnvironment environment() const;

private:
    ChildProcess m_process;
    QString m_display;
};

} // namespace test
