#pragma once

// A program that a test starts. It ends with the test however the test ends:
// a failed assertion, a sanitizer's report, a crash or the test runner's time
// limit. A simulator left running would keep the test's output open (it
// writes its errors there), and the test runner would wait for it until its
// time limit.

#include <QByteArray>
#include <QProcess>
#include <QString>

namespace test {

class ChildProcess : public QProcess
{
public:
    explicit ChildProcess(QObject* parent = nullptr);
};

// Sends `data` to the terminal `port` through socat and returns what came back
// once as many bytes arrived (or what came before nothing more did).
QByteArray echoThrough(const QString& port, const QByteArray& data);

} // namespace test
