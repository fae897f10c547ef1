// The byte level and the control-program download of CBurnlinkEngine.
#include "burnlink/BurnlinkEngine.h"

#include "burnlink/Messages.h"
#include "platform/Prompt.h"
#include "platform/Wait.h"

#include <QFile>
#include <QFileInfo>

namespace burnlink {

using platform::Millis;
using platform::TimePoint;

namespace {
// How long one read of a wait that Cancel can end lasts at most.
constexpr Millis kCancelSlice{160};
} // namespace

// ---------------------------------------------------------------- byte level

bool CBurnlinkEngine::send(const QByteArray& bytes, int failSeverity)
{
    // A boot ROM without a receive buffer can lose bytes that arrive back to
    // back: every protocol byte goes out as a write of its own.
    for (const char byte : bytes) {
        if (!sendWhole(QByteArray(1, byte), failSeverity))
            return false;
    }
    return true;
}

bool CBurnlinkEngine::sendWhole(const QByteArray& bytes, int failSeverity)
{
    if (m_port.write(bytes))
        return true;
    ReportResult(msg::PortWrite, failSeverity, SoundEvent::Error);
    return false;
}

CBurnlinkEngine::Outcome CBurnlinkEngine::readByte(TimePoint deadline)
{
    QByteArray got;
    const auto left =
        std::max(Millis(0), std::chrono::duration_cast<Millis>(deadline - platform::clock().now()));
    switch (m_port.read(got, 1, left)) {
    case PortStatus::Ok:
        return {Got::Reply, static_cast<std::uint8_t>(got[0])};
    case PortStatus::Timeout:
        return {Got::Timeout};
    case PortStatus::Error:
        break;
    }
    // A port that fails to read ends the operation at once, with one report.
    ReportResult(m_readFailure.id, m_readFailure.severity, SoundEvent::Error);
    return {Got::Failed};
}

CBurnlinkEngine::Outcome CBurnlinkEngine::waitWhileBusy(TimePoint deadline, bool pollCancel)
{
    const bool polled = pollCancel && m_progress != nullptr && m_showProgress;
    for (;;) {
        // A wait that Cancel can end reads in short slices, so that a silent
        // chip does not keep the user waiting for the whole time limit.
        const TimePoint slice =
            polled ? std::min(deadline, platform::clock().now() + kCancelSlice) : deadline;
        const Outcome o = readByte(slice);
        if (o.what == Got::Failed)
            return o;
        if (o.what == Got::Reply && o.byte != 0x00 && o.byte != '0')
            return o;
        if (o.what == Got::Timeout && (!polled || platform::clock().now() >= deadline))
            return o;
        if (polled && m_progress->checkPressed())
            return {Got::Cancelled};
    }
}

CBurnlinkEngine::Got CBurnlinkEngine::collect(QByteArray& into, int count, TimePoint deadline)
{
    // A reply of several bytes is used only when it came whole.
    while (into.size() < count) {
        const auto left =
            std::max(Millis(0), std::chrono::duration_cast<Millis>(deadline - platform::clock().now()));
        switch (m_port.read(into, count - int(into.size()), left)) {
        case PortStatus::Ok:
            break;
        case PortStatus::Timeout:
            return Got::Timeout;
        case PortStatus::Error:
            return Got::Failed;
        }
    }
    return Got::Reply;
}

TimePoint CBurnlinkEngine::wholeSeconds(TimePoint from, int limit)
{
    // The waits go on while the elapsed whole seconds do not exceed the limit.
    return from + std::chrono::seconds(limit + 1);
}

QByteArray CBurnlinkEngine::wireAddress(std::uint32_t address) const
{
    QByteArray out;
    const int n = m_quirks.threeByteAddress ? 3 : 4;
    for (int i = 0; i < n; ++i)
        out += static_cast<char>(address >> (8 * i));
    return out;
}

std::uint32_t CBurnlinkEngine::ReplyAddress(const QByteArray& bytes, int at, std::uint32_t offset)
{
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v = v << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    return v + offset;
}

bool CBurnlinkEngine::WaitAck(int seconds, std::uint8_t command)
{
    const TimePoint deadline = platform::clock().now() + std::chrono::seconds(seconds);
    for (;;) {
        const Outcome o = readByte(deadline);
        if (o.what == Got::Failed)
            return true;
        if (o.what == Got::Timeout) {
            ReportResult(msg::Timeout, 1, SoundEvent::Error);
            return true;
        }
        if (o.byte == 0x00)
            continue;
        const std::uint8_t expected = (command & 0xF0) | 0x01;
        if (o.byte == expected)
            return false;
        m_operation = QStringLiteral("MCU : %1H").arg(o.byte, 2, 16, QLatin1Char('0')).toUpper();
        ReportResult(msg::DownloadError, 1, SoundEvent::Error);
        return true;
    }
}

// ---------------------------------------------------------------- download

bool CBurnlinkEngine::OpenPortForChip()
{
    const OpenFailure failure = m_port.open(m_portNumber, m_chip.bootBaud(m_clockIndex));
    if (failure == OpenFailure::None)
        return true;
    closePort();
    ReportResult(int(failure), 2, SoundEvent::Error);
    return false;
}

QString CBurnlinkEngine::chosenDownloadFile() const
{
    // A control program made for one clock is named after it: "<file>-<clock>".
    if (m_clockIndex >= 0 && m_clockIndex < m_chip.clocks.size()) {
        QString forClock = m_chip.downloadFile + QLatin1Char('-') + m_chip.clocks[m_clockIndex];
        if (m_folders.exists(forClock))
            return forClock;
    }
    return m_chip.downloadFile;
}

int CBurnlinkEngine::SendDownloadFrame(std::uint32_t address, const QByteArray& data)
{
    QByteArray head(1, '\0');
    std::uint8_t sum = 0;
    const auto length = static_cast<std::uint32_t>(data.size());
    for (std::uint32_t v : {address, length}) {
        for (int i = 3; i >= 0; --i) {
            const auto b = static_cast<std::uint8_t>(v >> (8 * i));
            head += static_cast<char>(b);
            sum = static_cast<std::uint8_t>(sum + b);
        }
    }
    for (const char c : data)
        sum = static_cast<std::uint8_t>(sum + static_cast<std::uint8_t>(c));
    const qsizetype half = data.size() / 2;
    if (!send(head + data.left(half)))
        return 1;
    if (m_progress != nullptr && m_showProgress)
        m_progress->stepIt();
    if (!send(data.mid(half) + static_cast<char>(sum)))
        return 1;
    if (m_quirks.noFrameAck)
        return 0;
    return WaitAck(3, 0x00) ? 1 : 0;
}

char CBurnlinkEngine::DownloadControlProgram()
{
    IProgress* bar = m_showProgress ? m_progress : nullptr;
    if (bar != nullptr) {
        bar->setRange(0, 7);
        bar->setPos(0);
    }
    m_downloadFile = chosenDownloadFile();
    QFile file(m_folders.find(m_downloadFile));
    if (m_downloadFile.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        ReportResult(msg::OpenDownloadFile, 2, SoundEvent::Error);
        return '0';
    }
    const QByteArray program = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        ReportResult(msg::FileAccess, 2, SoundEvent::Error);
        return '0';
    }
    file.close();
    if (bar != nullptr) {
        bar->stepIt();
        bar->stepIt();
    }

    if (!m_quirks.noResetPrompt) {
        platform::Message box;
        box.id = ask::ResetPrompt;
        box.text = QLatin1String(kResetPromptText);
        box.icon = platform::Icon::Information;
        box.buttons = platform::Buttons::OkCancel;
        box.defaultAnswer = platform::Answer::Ok;
        box.title = QLatin1String(kResetPromptCaption);
        if (platform::prompt().ask(box) != platform::Answer::Ok) {
            if (!m_showProgress || m_automatic) {
                m_errorFlag = 1;
                WriteMessFile(0, QStringLiteral(" Operation is cancelled."));
            }
            return '0';
        }
    }
    platform::pause(m_timing.resetSettle);
    if (!m_port.isOpen() && !OpenPortForChip())
        return '0';

    if (!send(QByteArray(1, '\x18')) || WaitAck(1, 0x18))
        return '0';
    if (bar != nullptr)
        bar->stepIt();
    if (SendDownloadFrame(m_chip.loadAddress, program) != 0)
        return '0';
    if (!send(QByteArray(1, '\x18')) || WaitAck(3, 0x18))
        return '0';
    if (bar != nullptr)
        bar->stepIt();
    const QByteArray start = QByteArray(1, '\xC0') + QByteArray(8, '\0') + QByteArray(1, '\xC0');
    if (!send(start) || WaitAck(3, 0x30))
        return '0';
    if (bar != nullptr)
        bar->stepIt();

    // The control program now runs and listens at its working speed.
    platform::pause(m_timing.baudSettle);
    const OpenFailure failure = m_port.setBaudRate(m_chip.workingBaud(m_clockIndex));
    if (failure != OpenFailure::None) {
        closePort();
        ReportResult(int(failure), 2, SoundEvent::Error);
        return '0';
    }
    if (bar != nullptr)
        bar->stepIt();
    platform::pause(m_timing.baudSettle);
    return '1';
}

bool CBurnlinkEngine::Download(bool inFull)
{
    setOperation(msg::StepDownloading, inFull);
    const char result = DownloadControlProgram();
    const bool failed = result != '1';
    if (!failed) {
        if (!inFull) {
            timeLog(TimedOperation::Download);
            ReportResult(msg::Downloaded, 0, SoundEvent::End);
        }
        setButtons(ButtonState::Downloaded);
    } else {
        closePort();
    }
    if (m_progress != nullptr && m_showProgress)
        m_progress->setPos(0);
    return failed;
}

} // namespace burnlink
