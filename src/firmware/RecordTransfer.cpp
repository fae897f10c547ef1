#include "firmware/RecordTransfer.h"

#include "firmware/BootLink.h"
#include "firmware/FirmwareProgress.h"
#include "platform/Wait.h"

namespace firmware {

CRecordTransfer::CRecordTransfer(const RecordRoad& road, IFirmwareProgress& progress)
    : m_road(road), m_progress(progress)
{}

PassResult CRecordTransfer::check(const QString& path, const std::function<void()>& opened)
{
    const PassResult result = run(path, nullptr, [&] {
        opened();
        return true;
    });
    if (result.end == PassEnd::Done)
        m_total = result.dataBytes;
    return result;
}

PassResult CRecordTransfer::send(const QString& path, CBootLink& link, const std::function<bool()>& startUp)
{
    return run(path, &link, startUp);
}

void CRecordTransfer::show(const MhxLine& record, int count, bool sending)
{
    QString text = QString::number(record.address, 16) + QStringLiteral(" - ") + QString::number(count);
    if (sending)
        text += QLatin1Char('/') + QString::number(m_total);
    m_progress.setText(text);
    platform::deliverPending();
}

PassResult CRecordTransfer::run(const QString& path, CBootLink* link, const std::function<bool()>& startUp)
{
    PassResult result;
    CMhxFile file;
    if (!file.open(path)) {
        result.end = PassEnd::CannotOpen;
        return result;
    }
    platform::deliverPending();
    if (!startUp()) {
        result.end = PassEnd::Stopped;
        return result;
    }
    m_progress.setRange(static_cast<int>(file.length() >> 4));
    m_progress.setPosition(0);
    bool anyData = false;
    std::optional<MhxLine> held;
    while (!file.atEnd() || held) {
        MhxLine line;
        if (!file.atEnd()) {
            m_progress.setPosition(static_cast<int>(file.position() >> 4));
            platform::deliverPending();
            line = decodeMhxLine(file.nextLine(), m_road.reader);
        } else {
            // The record held back goes last, read again at the end of the file.
            m_progress.setPosition(static_cast<int>(file.position() >> 4));
            platform::deliverPending();
            line = *held;
            held.reset();
        }
        if (line.kind == LineKind::Corrupt || line.kind == LineKind::ChecksumError) {
            result.end = line.kind == LineKind::Corrupt ? PassEnd::Corrupt : PassEnd::Checksum;
            return result;
        }
        if (line.kind == LineKind::Skip)
            continue;
        anyData = anyData || isDataRecord(line);
        if (link == nullptr) {
            result.dataBytes += line.dataLength;
            show(line, result.dataBytes, false);
            continue;
        }
        if (m_road.lastAddress && line.address == *m_road.lastAddress && !held && !file.atEnd()) {
            held = line;
            continue;
        }
        if (m_road.lastAddress && line.address == *m_road.lastAddress)
            held.reset(); // a second record there replaces the one held
        if (!sendRecord(*link, line, result)) {
            result.end = PassEnd::NotAcknowledged;
            return result;
        }
        result.dataBytes += line.dataLength;
        show(line, result.dataBytes, true);
    }
    if (!anyData)
        result.end = PassEnd::NoData;
    return result;
}

bool CRecordTransfer::sendRecord(CBootLink& link, const MhxLine& record, PassResult& result) const
{
    for (int attempt = 0; attempt < m_road.tries; ++attempt) {
        link.send(record.bytes);
        int answer = link.receiveByte();
        if (answer == static_cast<std::uint8_t>(m_road.firstAck)) {
            answer = link.receiveByte();
            if (answer == static_cast<std::uint8_t>(m_road.secondAck))
                return true;
        }
        result.wrongResponse = answer >= 0;
        result.code = answer >= 0 ? answer : 0;
    }
    return false;
}

} // namespace firmware
