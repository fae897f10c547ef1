// The block transfers of CBurnlinkEngine: program and verify, read and
// compare, and the copy of the flash into a file.
#include "burnlink/BurnlinkEngine.h"

#include "burnlink/Crc16.h"
#include "burnlink/Messages.h"
#include "burnlink/RecordWriter.h"
#include "platform/Clock.h"
#include "platform/Prompt.h"

#include <QRandomGenerator>
#include <QSaveFile>
#include <QScopeGuard>

#include <cstdio>
#include <cstring>

namespace burnlink {

using platform::TimePoint;

namespace {

constexpr int kBlock = int(CFlashImage::kBlock);

QString hex8(std::uint32_t v)
{
    return QStringLiteral("0x") + QStringLiteral("%1").arg(v, 8, 16, QLatin1Char('0')).toUpper();
}

QString crcText(std::uint32_t wire)
{
    return QStringLiteral("CRC error detected in 0x") + QString::number(wire, 16).toUpper();
}

bool askCrcRetry(std::uint32_t wire)
{
    platform::Message box;
    box.id = ask::CrcRetry;
    box.text = crcText(wire) + QStringLiteral("\nretry?");
    box.icon = platform::Icon::Question;
    box.buttons = platform::Buttons::YesNo;
    box.defaultAnswer = platform::Answer::No;
    box.title = QStringLiteral("crc checking");
    return platform::prompt().ask(box) == platform::Answer::Yes;
}

} // namespace

int CBurnlinkEngine::blockCount() const
{
    int n = 0;
    for (const FlashWindow& w : m_chip.windows)
        n += int((w.size() + kBlock - 1) / kBlock);
    return n;
}

std::uint8_t CBurnlinkEngine::CrcTestHook() const
{
    if (!m_folders.exists(QStringLiteral("CRCTEST.TXT")))
        return 0;
    return (QRandomGenerator::global()->generate() & 0x7F) == 0 ? 1 : 0;
}

void CBurnlinkEngine::cancelled()
{
    m_operation = message(msg::Cancelled);
    if (m_progress != nullptr && m_showProgress) {
        m_progress->setStatusText(m_operation);
        m_progress->setButtonText(QStringLiteral("OK"));
        m_progress->waitForButton();
    }
    m_port.purge();
}

// ---------------------------------------------------------------- program and verify

int CBurnlinkEngine::ProgramAndVerify(bool inFull)
{
    IProgress* bar = m_showProgress ? m_progress : nullptr;
    setOperation(msg::StepProgramming, inFull);
    if (bar != nullptr) {
        bar->setOptions(m_automatic ? progress::Bar : progress::Cancellable);
        bar->setRange(0, blockCount());
        bar->setPos(0);
    }
    int done = 0;
    for (const FlashWindow& w : m_chip.windows) {
        const std::uint64_t end = std::uint64_t(w.end) - w.base + 1;
        for (std::uint64_t wire = w.start - w.base; wire < end;) {
            if (bar != nullptr) {
                bar->setPos(done);
                if (bar->checkPressed()) {
                    cancelled();
                    return 1;
                }
            }
            const auto address = static_cast<std::uint32_t>(wire);
            const std::uint8_t* data = m_image.block(address + w.base);
            const bool empty = std::all_of(data, data + kBlock, [](std::uint8_t b) { return b == 0xFF; });
            if (!empty) {
                const int r = SendBlockAddress(address, false);
                if (r == 0xFF) {
                    ReportResult(msg::PortWrite, 3, SoundEvent::Error);
                    return 1;
                }
                if (r == -1)
                    return 1;
                if (r == 3) {
                    ReportResult(msg::Timeout, 3, SoundEvent::Error);
                    return 1;
                }
                if (r == 0) {
                    cancelled();
                    return 1;
                }
                if (r != '1') {
                    ReportResult(msg::ProgramError, 3, SoundEvent::Error);
                    return 1;
                }
                const std::uint16_t crc = Crc16(data, kBlock);
                QByteArray frame(reinterpret_cast<const char*>(data), kBlock);
                frame += static_cast<char>(crc >> 8);
                frame += static_cast<char>(crc & 0xFF);
                if (!sendWhole(frame, 2))
                    return 1;
                const TimePoint deadline = wholeSeconds(platform::clock().now(), 5);
                const Outcome o = waitWhileBusy(deadline, true);
                if (o.what == Got::Failed)
                    return 1;
                if (o.what == Got::Cancelled) {
                    cancelled();
                    return 1;
                }
                if (o.what == Got::Timeout) {
                    ReportResult(msg::Timeout, 3, SoundEvent::Error);
                    return 1;
                }
                if (o.byte == '5') {
                    if (bar != nullptr) {
                        if (askCrcRetry(address))
                            continue; // the same block again
                    } else {
                        m_errorFlag = 1;
                        WriteMessFile(0, QStringLiteral("crc checking ") + crcText(address));
                    }
                    cancelled();
                    return 1;
                }
                if (o.byte != '1') {
                    if (o.byte == '4') {
                        QByteArray detail;
                        const Got got = collect(detail, 8, deadline);
                        if (got == Got::Failed) {
                            ReportResult(msg::PortRead, 2, SoundEvent::Error);
                            return 1;
                        }
                        if (got == Got::Reply) {
                            m_errorAddress = hex8(ReplyAddress(detail, 0, w.base));
                            m_hexFileText += QString::fromLatin1(detail.mid(4, 2).toHex().toUpper());
                            m_flashText += QString::fromLatin1(detail.mid(6, 2).toHex().toUpper());
                        }
                    }
                    if (m_hexFileText == QLatin1String("FFFF") && m_flashText == QLatin1String("FFFF")) {
                        m_hexFileText.clear();
                        m_flashText.clear();
                        m_operation = QStringLiteral("Timing Limit Over");
                    }
                    ReportResult(msg::ProgramError, 3, SoundEvent::Error);
                    return 1;
                }
            }
            wire += kBlock;
            ++done;
            if (bar != nullptr)
                bar->setPos(done);
        }
    }
    if (bar != nullptr)
        bar->setPos(done);
    timeLog(inFull ? TimedOperation::Full : TimedOperation::Program);
    ReportResult(inFull ? msg::FullOperationOk : msg::Programmed, 0, SoundEvent::End);
    return 0;
}

// ---------------------------------------------------------------- reading blocks

int CBurnlinkEngine::readBlock(std::uint32_t wire, QByteArray& block, bool copy)
{
    const int r = SendBlockAddress(wire, true);
    if (r == -1)
        return 2; // the failed read was reported
    if (r == 3) {
        ReportResult(msg::Timeout, 3, SoundEvent::Error);
        return 2;
    }
    // Copy tells every other answer as a read error: a failed write, and a
    // Cancel while the block address waits, too.
    if (r == 0 && !copy)
        return 3;
    if (r == 0xFF && !copy) {
        ReportResult(msg::PortWrite, 3, SoundEvent::Error);
        return 2;
    }
    if (r != '1') {
        ReportResult(msg::ReadError, 3, SoundEvent::Error);
        return 2;
    }
    block.clear();
    const TimePoint deadline = wholeSeconds(platform::clock().now(), 5);
    switch (collect(block, kBlock + 2, deadline)) {
    case Got::Reply:
        break;
    case Got::Failed:
        ReportResult(m_readFailure.id, m_readFailure.severity, SoundEvent::Error);
        return 2;
    case Got::Timeout:
    case Got::Cancelled:
        ReportResult(msg::Timeout, 3, SoundEvent::Error);
        return 2;
    }
    if (m_port.takeLineError()) {
        m_port.purge();
        return 1;
    }
    const Outcome o = waitWhileBusy(wholeSeconds(platform::clock().now(), 5), true);
    if (o.what == Got::Failed)
        return 2;
    if (o.what == Got::Cancelled)
        return 3;
    if (o.what == Got::Timeout) {
        ReportResult(msg::Timeout, 3, SoundEvent::Error);
        return 2;
    }
    if (o.byte != '1') {
        ReportResult(msg::ReadError, 3, SoundEvent::Error);
        return 2;
    }
    block[kBlock] = static_cast<char>(static_cast<std::uint8_t>(block[kBlock]) + CrcTestHook());
    if (Crc16(reinterpret_cast<const std::uint8_t*>(block.constData()), kBlock + 2) != 0)
        return askCrcRetry(wire) ? 1 : 3;
    return 0;
}

void CBurnlinkEngine::ReadAndCompare()
{
    m_port.takeLineError();
    IProgress* bar = m_showProgress ? m_progress : nullptr;
    setOperation(msg::StepReadCompare, false);
    if (bar != nullptr) {
        bar->setOptions(progress::Cancellable);
        bar->setRange(0, blockCount());
        bar->setPos(0);
    }
    int done = 0;
    QByteArray block;
    for (const FlashWindow& w : m_chip.windows) {
        const std::uint64_t end = std::uint64_t(w.end) - w.base + 1;
        for (std::uint64_t wire = w.start - w.base; wire < end;) {
            if (bar != nullptr) {
                bar->setPos(done);
                if (bar->checkPressed()) {
                    cancelled();
                    return;
                }
            }
            const auto address = static_cast<std::uint32_t>(wire);
            const int r = readBlock(address, block, false);
            if (r == 1)
                continue;
            if (r == 2)
                return;
            if (r == 3) {
                cancelled();
                return;
            }
            const std::uint8_t* expected = m_image.block(address + w.base);
            for (int off = 0; off < kBlock && wire + std::uint64_t(off) < end; off += 4) {
                std::uint32_t got = 0;
                std::uint32_t want = 0;
                for (int k = 0; k < 4; ++k) {
                    got = got << 8 | static_cast<std::uint8_t>(block[off + k]);
                    want = want << 8 | expected[off + k];
                }
                if (got != want) {
                    m_errorAddress = hex8(address + std::uint32_t(off) + w.base);
                    m_flashText = hex8(got);
                    m_hexFileText = hex8(want);
                    ReportResult(msg::Differences, 0, SoundEvent::Error);
                    return;
                }
            }
            wire += kBlock;
            ++done;
        }
    }
    if (bar != nullptr)
        bar->setPos(done);
    timeLog(TimedOperation::Read);
    ReportResult(msg::Identical, 0, SoundEvent::End);
}

// ---------------------------------------------------------------- copy

int CBurnlinkEngine::OnCopy(const QString& path, bool intelHex)
{
    startClock();
    m_readFailure = {msg::ReadError, 3};
    const auto readFailureBack = qScopeGuard([this] { m_readFailure = {msg::PortRead, 2}; });
    IProgress* bar = m_showProgress ? m_progress : nullptr;
    setOperation(msg::StepCopying, false);
    if (bar != nullptr) {
        bar->setOptions(progress::Cancellable, false, QStringLiteral("Copy"));
        bar->setRange(0, blockCount());
        bar->setPos(0);
    }
    m_port.takeLineError();
    auto fileError = [](const char* text) {
        platform::Message box;
        box.id = ask::FileError;
        box.text = QLatin1String(text);
        box.icon = platform::Icon::Warning;
        box.title = QLatin1String(kResultCaption);
        platform::prompt().ask(box);
    };
    // The chosen file changes only when the copy is complete.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        fileError("ERROR : OPEN FILE ERROR");
        return 1;
    }
    auto put = [&file](const QByteArray& line) {
        QByteArray crlf = line;
        crlf.replace("\n", "\r\n");
        return file.write(crlf) == crlf.size();
    };
    bool written = !intelHex ? put(kSRecordHeader) : true;
    int done = 0;
    QByteArray block;
    for (const FlashWindow& w : m_chip.windows) {
        const std::uint64_t end = std::uint64_t(w.end) - w.base + 1;
        bool windowHasData = false;
        if (intelHex)
            written = written && put(FormatHexAddressRecord(w.start));
        for (std::uint64_t wire = w.start - w.base; wire < end && written;) {
            if (bar != nullptr) {
                bar->setPos(done);
                if (bar->checkPressed()) {
                    file.cancelWriting();
                    cancelled();
                    return 0;
                }
            }
            const int r = readBlock(static_cast<std::uint32_t>(wire), block, true);
            if (r == 1)
                continue;
            if (r == 2) {
                file.cancelWriting();
                return 1;
            }
            if (r == 3) {
                file.cancelWriting();
                cancelled();
                return 0;
            }
            for (int off = 0; off < kBlock && wire < end && written; off += 16) {
                const int n = int(std::min<std::uint64_t>(16, end - wire));
                const auto device = static_cast<std::uint32_t>(wire + w.base);
                const auto* bytes = reinterpret_cast<const std::uint8_t*>(block.constData()) + off;
                if (intelHex) {
                    if ((device & 0xFFFF) == 0 && windowHasData)
                        written = put(FormatHexAddressRecord(device));
                    written = written && put(FormatHexDataRecord(device, bytes, n));
                    windowHasData = true;
                } else {
                    written = put(FormatSRecord(3, device, bytes, n));
                }
                wire += std::uint64_t(n);
            }
            ++done;
        }
    }
    if (written) {
        if (bar != nullptr)
            bar->setPos(done);
        // A write that fails only when the buffer is flushed must not commit a cut copy.
        written = put(intelHex ? kHexEnd : kSRecordEnd) && file.flush() && file.commit();
    }
    if (!written) {
        const bool full = file.error() == QFileDevice::ResourceError;
        file.cancelWriting();
        fileError(full ? "ERROR : DISK FULL ERROR" : "ERROR : WRITE FILE ERROR");
        return 1;
    }
    timeLog(TimedOperation::Copy);
    ReportResult(msg::CopyComplete, 0, SoundEvent::End);
    return 0;
}

} // namespace burnlink
