#pragma once

// One engine wired to one simulated chip over a pseudo-terminal.

#include "BootRomSim.h"
#include "burnlink/BurnlinkEngine.h"
#include "burnlink/ComPort.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <memory>

namespace test {

// The pseudo-terminal port, with every write call the engine makes kept as it
// was made.
class RecordingPort final : public burnlink::ISerialPort
{
public:
    explicit RecordingPort(burnlink::ISerialPort& port) : m_port(port) {}
    burnlink::OpenFailure open(int number, int baud) override { return m_port.open(number, baud); }
    void close() override { m_port.close(); }
    [[nodiscard]] bool isOpen() const override { return m_port.isOpen(); }
    burnlink::OpenFailure setBaudRate(int baud) override { return m_port.setBaudRate(baud); }
    bool write(const QByteArray& bytes) override
    {
        writes.append(bytes);
        return m_port.write(bytes);
    }
    burnlink::PortStatus read(QByteArray& into, int count, platform::Millis timeout) override
    {
        return m_port.read(into, count, timeout);
    }
    bool takeLineError() override { return m_port.takeLineError(); }
    void purge() override { m_port.purge(); }

    // The writes of more than one byte other than program blocks (512 bytes
    // and their CRC): a boot ROM without a receive buffer takes every other
    // byte one write at a time.
    [[nodiscard]] QStringList writesOfSeveralBytes() const
    {
        QStringList out;
        for (const QByteArray& w : writes) {
            if (w.size() != 1 && w.size() != 514)
                out << QString::fromLatin1(w.toHex());
        }
        return out;
    }

    QList<QByteArray> writes;

private:
    burnlink::ISerialPort& m_port;
};

class EngineRig
{
public:
    // `chip`: a section of the test CHIPDEF.INI; `device`: the simulator's chip class.
    EngineRig(const QString& chip, const QString& device, const QStringList& simArgs = {});

    [[nodiscard]] QString programFolder() const { return m_program; }
    [[nodiscard]] QString file(const QString& name) const { return QDir(m_program).filePath(name); }
    [[nodiscard]] QByteArray messFile() const;
    // The simulator's flash after it stopped.
    QByteArray stopAndReadFlash();

    BootRomSim sim;
    burnlink::CComPort port;
    RecordingPort recorded{port};
    std::unique_ptr<burnlink::CBurnlinkEngine> engine;
    ResettingPrompt prompt{sim};

private:
    static int nextCom();
    QString m_program;
    FastForwardClock m_clock{&sim};
    platform::ScopedClock m_scopedClock{m_clock};
    platform::ScopedPrompt m_scopedPrompt{prompt};
};

} // namespace test
