// The flash commands of CBurnlinkEngine that move no image data: erase with
// the CR kept, CR read and write, blank check and the block address.
#include "burnlink/BurnlinkEngine.h"

#include "burnlink/Messages.h"
#include "platform/Clock.h"

namespace burnlink {

using platform::TimePoint;

namespace {

QString hex2(int v)
{
    return QStringLiteral("%1H").arg(v & 0xFF, 2, 16, QLatin1Char('0')).toUpper();
}

QString hex8(std::uint32_t v)
{
    return QStringLiteral("0x") + QStringLiteral("%1").arg(v, 8, 16, QLatin1Char('0')).toUpper();
}

} // namespace

// ---------------------------------------------------------------- erase

int CBurnlinkEngine::SendEraseCommand()
{
    IProgress* bar = m_showProgress ? m_progress : nullptr;
    if (bar != nullptr) {
        bar->setRange(0, 39);
        bar->setPos(0);
    }
    const FlashWindow& first = m_chip.windows.front();
    if (!send(QByteArray(1, '\x38') + wireAddress(first.start - first.base)))
        return 0;
    const TimePoint start = platform::clock().now();
    const int limit = int(limitsOf(m_chip.isLinear()).erase.count());
    const TimePoint deadline = wholeSeconds(start, limit);
    long shown = 0;
    for (;;) {
        const Outcome o = readByte(deadline);
        if (o.what == Got::Timeout)
            return 3;
        if (o.what == Got::Failed)
            return -1;
        const long seconds =
            long(std::chrono::duration_cast<std::chrono::seconds>(platform::clock().now() - start).count());
        if (bar != nullptr && seconds != shown && seconds < 39) {
            shown = seconds;
            bar->stepIt();
        }
        if (o.byte == 0x00 || o.byte == '0')
            continue;
        if (o.byte == '1') {
            if (bar != nullptr)
                bar->setPos(39);
            return '1';
        }
        m_operation = QStringLiteral("ERASE ERROR MCU : ") + hex2(o.byte);
        return o.byte;
    }
}

int CBurnlinkEngine::applyEraseResult(int result)
{
    if (result == '1')
        return 0;
    if (result == -1)
        return 1; // the failed read was reported
    if (result == 3 || result == '3') {
        ReportResult(msg::Timeout, 3, SoundEvent::Error);
        return 1;
    }
    m_operation = QStringLiteral("ERASE ERROR MCU : ") + hex2(result);
    ReportResult(result == '4' ? msg::EraseError : msg::Communication, 2, SoundEvent::Error);
    return 1;
}

int CBurnlinkEngine::EraseChip()
{
    return applyEraseResult(SendEraseCommand());
}

int CBurnlinkEngine::EraseKeepingCr()
{
    const bool windowed = !m_chip.isLinear();
    if (windowed) {
        const int r = ReadCr();
        if (r != 0) {
            m_operation = QStringLiteral("CR READ ERROR MCU : ") + hex2(r);
            ReportResult(msg::Communication, 2, SoundEvent::Error);
            return 1;
        }
        ChooseCrToKeep();
    }
    if (applyEraseResult(SendEraseCommand()) != 0)
        return 1;
    if (!windowed)
        return 0;
    if (m_crA[0] == 0xFF && m_crA[1] == 0xFF) {
        // The chip keeps its CR only after a restart once it was lost.
        closePort();
        if (DownloadControlProgram() != '1') {
            closePort();
            return 1;
        }
    }
    return RestoreCr();
}

int CBurnlinkEngine::Erase(bool inFull)
{
    setOperation(msg::StepErasing, inFull);
    const int result = m_quirks.threeByteAddress ? EraseChip() : EraseKeepingCr();
    if (result == 0 && !inFull) {
        timeLog(TimedOperation::Erase);
        ReportResult(msg::Erased, 0, SoundEvent::End);
    }
    return result;
}

// ---------------------------------------------------------------- CR

int CBurnlinkEngine::ReadCr()
{
    if (!m_guard)
        return 1; // refused before the port was opened; never sent unguarded
    QByteArray command(1, '\x39');
    for (const std::uint8_t b : *m_guard)
        command += static_cast<char>(b);
    if (!send(command))
        return 1;
    const TimePoint deadline = wholeSeconds(platform::clock().now(), 5);
    for (;;) {
        const Outcome o = readByte(deadline);
        if (o.what == Got::Failed)
            return 2;
        if (o.what == Got::Timeout) {
            ReportResult(msg::Timeout, 3, SoundEvent::Error);
            return 1;
        }
        if (o.byte == '0')
            break;
    }
    QByteArray copies;
    switch (collect(copies, 8, deadline)) {
    case Got::Reply:
        break;
    case Got::Failed:
        ReportResult(msg::PortRead, 2, SoundEvent::Error);
        return 2;
    default:
        ReportResult(msg::Timeout, 3, SoundEvent::Error);
        return 3;
    }
    for (int i = 0; i < 4; ++i) {
        m_crA[std::size_t(i)] = static_cast<std::uint8_t>(copies[i]);
        m_crB[std::size_t(i)] = static_cast<std::uint8_t>(copies[4 + i]);
    }
    const Outcome status = waitWhileBusy(deadline, false);
    if (status.what == Got::Failed)
        return 2;
    if (status.what != Got::Reply) {
        ReportResult(msg::Timeout, 3, SoundEvent::Error);
        return 3;
    }
    return 0;
}

void CBurnlinkEngine::ChooseCrToKeep()
{
    const bool erased = std::all_of(m_crA.begin(), m_crA.end(), [](std::uint8_t b) { return b == 0xFF; });
    m_savedCr = erased ? m_crB : m_crA;
}

int CBurnlinkEngine::WriteCr()
{
    QByteArray command(1, '\x3A');
    for (const std::uint8_t b : m_savedCr)
        command += static_cast<char>(b);
    if (!send(command))
        return 1;
    const Outcome o = waitWhileBusy(wholeSeconds(platform::clock().now(), 5), false);
    if (o.what == Got::Failed)
        return 1;
    if (o.what != Got::Reply) {
        ReportResult(msg::Timeout, 3, SoundEvent::Error);
        return 1;
    }
    if (o.byte == '1')
        return 0;
    ReportResult(msg::ReadError, 3, SoundEvent::Error);
    return o.byte;
}

int CBurnlinkEngine::RestoreCr()
{
    // Every report waits until the saved CR was written: a report that closes
    // the port must not come between the failed read and the write.
    m_deferReports = true;
    const auto keptA = m_crA;
    const auto keptB = m_crB;
    bool failed = false;
    bool needWrite = false;
    const int r = ReadCr();
    if (r == 0) {
        needWrite = m_crA != m_savedCr;
    } else {
        m_operation = QStringLiteral("CR READ ERROR MCU : ") + hex2(r);
        ReportResult(msg::Communication, 2, SoundEvent::Error);
        failed = true;
        needWrite = true;
    }
    m_crA = keptA;
    m_crB = keptB;
    if (needWrite) {
        const int w = WriteCr();
        if (w != 0) {
            m_operation = QStringLiteral("CR SET ERROR MCU : ") + hex2(w);
            ReportResult(msg::Communication, 2, SoundEvent::Error);
            failed = true;
        }
    }
    flushDeferred();
    return failed ? 1 : 0;
}

// ---------------------------------------------------------------- blank check

int CBurnlinkEngine::BlankCheck(bool inFull)
{
    setOperation(msg::StepBlankChecking, inFull);
    IProgress* bar = m_showProgress ? m_progress : nullptr;
    if (bar != nullptr) {
        bar->setRange(0, int(m_chip.windows.size()));
        bar->setPos(0);
    }
    const int limit = int(limitsOf(m_chip.isLinear()).blankCheck.count());
    for (std::size_t i = 0; i < m_chip.windows.size(); ++i) {
        const FlashWindow& w = m_chip.windows[i];
        if (!send(blankCheckCommand(w)))
            return 1;
        const TimePoint deadline = wholeSeconds(platform::clock().now(), limit);
        const Outcome o = waitWhileBusy(deadline, false);
        if (o.what == Got::Failed)
            return 1;
        if (o.what != Got::Reply) {
            ReportResult(msg::Timeout, 3, SoundEvent::Error);
            return 4;
        }
        if (o.byte == '1') {
            if (bar != nullptr)
                bar->setPos(int(i) + 1);
            continue;
        }
        if (o.byte == '4') {
            QByteArray found;
            const Got got = collect(found, 9, deadline);
            if (got == Got::Failed) {
                ReportResult(msg::PortRead, 2, SoundEvent::Error);
                return 1;
            }
            if (got != Got::Reply) {
                ReportResult(msg::Timeout, 3, SoundEvent::Error);
                return 4;
            }
            m_errorAddress = hex8(ReplyAddress(found, 0, w.base));
            m_flashText = QStringLiteral("0x") + QString::fromLatin1(found.mid(4, 4).toHex().toUpper());
            ReportResult(msg::BlankCheckFail, inFull ? 1 : 0, SoundEvent::Error);
            return 1;
        }
        ReportResult(msg::Communication, 2, SoundEvent::Error);
        return 1;
    }
    if (!inFull) {
        timeLog(TimedOperation::BlankCheck);
        ReportResult(msg::BlankOk, 0, SoundEvent::End);
    }
    return 0;
}

QByteArray CBurnlinkEngine::blankCheckCommand(const FlashWindow& w) const
{
    QByteArray command(1, '\x48');
    if (!m_quirks.threeByteAddress)
        command += wireAddress(w.start - w.base);
    command += wireAddress(w.end - w.base + 1);
    return command;
}

int CBurnlinkEngine::ProbeBlank()
{
    // Nothing is shown, but a failure here must not be told as one of the download.
    m_operation = QStringLiteral("Full Operation - ") + message(msg::StepBlankChecking);
    const int limit = int(limitsOf(m_chip.isLinear()).blankCheck.count());
    for (const FlashWindow& w : m_chip.windows) {
        if (!send(blankCheckCommand(w)))
            return 2;
        const TimePoint deadline = wholeSeconds(platform::clock().now(), limit);
        const Outcome o = waitWhileBusy(deadline, false);
        if (o.what == Got::Failed)
            return 2;
        if (o.what != Got::Reply) {
            ReportResult(msg::Timeout, 3, SoundEvent::Error);
            return 2;
        }
        if (o.byte == '1')
            continue;
        if (o.byte == '4') {
            QByteArray found;
            const Got got = collect(found, 9, deadline);
            if (got == Got::Failed) {
                ReportResult(msg::PortRead, 2, SoundEvent::Error);
                return 2;
            }
            if (got != Got::Reply) {
                ReportResult(msg::Timeout, 3, SoundEvent::Error);
                return 2;
            }
            m_operation.clear();
            return 1;
        }
        // The chip answered something no control program sends here.
        m_operation = QStringLiteral("BLANK CHECK MCU : ") + hex2(o.byte);
        ReportResult(msg::Communication, 2, SoundEvent::Error);
        return 2;
    }
    m_operation.clear();
    return 0;
}

// ---------------------------------------------------------------- block address

int CBurnlinkEngine::SendBlockAddress(std::uint32_t address, bool read)
{
    // One write a byte, as every command; the caller reports a failed one.
    const QByteArray command = QByteArray(1, read ? '\x28' : '\x08') + wireAddress(address);
    for (const char byte : command) {
        if (!m_port.write(QByteArray(1, byte)))
            return 0xFF;
    }
    const Outcome o = waitWhileBusy(wholeSeconds(platform::clock().now(), 5), true);
    switch (o.what) {
    case Got::Reply:
        return o.byte;
    case Got::Timeout:
        return 3;
    case Got::Cancelled:
        return 0;
    case Got::Failed:
        break;
    }
    return -1; // the failed read was reported
}

} // namespace burnlink
