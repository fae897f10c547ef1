#pragma once

// A microcontroller with a serial boot ROM and the control program that the
// programmer downloads into it: real flash (bits only go from 1 to 0 until an
// erase), a CR kept beside the flash, and faults injected at chosen steps.
//
// It knows nothing of the programmer's code; it answers bytes with bytes.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

namespace bootrom {

struct Region
{
    std::uint32_t wireStart; // first address as the control program is told it
    std::uint32_t size;
    QByteArray bytes;
};

struct ChipClass
{
    QString name;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> regions; // wire start, size
    bool keepsCr;
    int addressBytes;
};

// The classes the simulator offers; empty name when `name` is none of them.
ChipClass chipClass(const QString& name);

struct Fault
{
    QString kind; // silence, drop, program-error, crc-error, erase-error
    QString
        step; // handshake, frame, handshake2, start, erase, cr-read, cr-write, blank, write-block, read-block
    int occurrence = 1;
};

class BootRomChip
{
public:
    using Output = std::function<void(const QByteArray&)>;
    using Event = std::function<void(const QString&)>;

    BootRomChip(const ChipClass& cls, Output output);

    void setGuard(const QByteArray& guard) { m_guard = guard; }
    void setCr(const QByteArray& cr, const QByteArray& backup);
    void setFaults(std::vector<Fault> faults) { m_faults = std::move(faults); }
    void setTrace(std::function<void(const QString&)> trace) { m_trace = std::move(trace); }
    // Announces faults ("fault silence erase") and link drops.
    void setEventHandler(Event handler) { m_event = std::move(handler); }

    // The user pressed the reset button: the boot ROM starts again.
    void reset();
    void receive(const QByteArray& bytes);
    [[nodiscard]] bool running() const { return m_state == State::Run || m_state == State::BlockData; }
    [[nodiscard]] bool dropped() const { return m_dropped; }

    [[nodiscard]] QByteArray flashContents() const;
    void loadFlash(const QByteArray& contents);
    [[nodiscard]] QByteArray cr() const { return m_cr; }
    [[nodiscard]] QByteArray crBackup() const { return m_crBackup; }

private:
    enum class State
    {
        Handshake,
        Frame,
        Handshake2,
        Start,
        Run,
        BlockData
    };

    void step();
    bool needs(int count) const { return int(m_in.size()) >= count; }
    QByteArray take(int count);
    // True when a fault of some kind hits this step; counts the step.
    QString faultAt(const QString& stepName);
    void say(const QByteArray& bytes);
    void traceCommand(const QString& name, const QByteArray& bytes);

    void erase();
    void blankCheck(std::uint32_t start, std::uint32_t end);
    void programBlock(const QByteArray& frame);
    void readBlock(std::uint32_t address);
    Region* regionOf(std::uint32_t wire);
    std::uint8_t flashAt(std::uint32_t wire);

    ChipClass m_class;
    std::vector<Region> m_regions;
    Output m_output;
    Event m_event;
    std::function<void(const QString&)> m_trace;
    std::vector<Fault> m_faults;
    std::vector<std::pair<QString, int>> m_counts;
    QByteArray m_in;
    State m_state = State::Handshake;
    QByteArray m_guard;
    QByteArray m_cr = QByteArray::fromHex("A55A0F1E");
    QByteArray m_crBackup = QByteArray::fromHex("A55A0F1E");
    std::uint32_t m_blockAddress = 0;
    QString m_blockFault;
    bool m_silent = false;
    bool m_dropped = false;
};

} // namespace bootrom
