#pragma once

// A program that a test starts. It ends with the test however the test ends:
// a failed assertion, a sanitizer's report, a crash or the test runner's time
// limit. A simulator left running would keep the test's output open (it
// writes its errors there), and the test runner would wait for it until its
// time limit.

#include <QProcess>

namespace test {

class ChildProcess : public QProcess
{
public:
    explicit ChildProcess(QObject* parent = nullptr);
};

} // namespace test
