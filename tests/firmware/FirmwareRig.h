#pragma once

// What the firmware tests share: a clock that lets the boot loaders' fixed
// pauses pass at once while the link runs in real time, record files built
// from the published S-record format, and a progress display that keeps
// what it was shown.

#include "firmware/FirmwareProgress.h"
#include "platform/Clock.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdint>

namespace test {

// Time that moves with the real clock and, in addition, jumps over every
// sleep: a 12 s pause costs nothing, an answer still takes its real time.
class JumpingClock final : public platform::IClock
{
public:
    [[nodiscard]] platform::TimePoint now() const override { return m_real.now() + m_skipped; }
    [[nodiscard]] QDateTime localNow() const override { return m_real.localNow(); }
    void sleepFor(platform::Millis d) override;
    [[nodiscard]] bool isVirtual() const override { return true; }

private:
    platform::SystemClock m_real;
    platform::Millis m_skipped{0};
};

class RecordingProgress final : public firmware::IFirmwareProgress
{
public:
    void setTitle(const QString& title) override { titles.append(title); }
    void setText(const QString& text) override
    {
        texts.append(text);
        positionAtText.append(m_position);
    }
    void setRange(int maximum) override { ranges.append(maximum); }
    void setPosition(int position) override { m_position = position; }
    [[nodiscard]] int position() const override { return m_position; }

    QStringList titles;
    QStringList texts;
    QList<int> positionAtText; // the bar's position when each text was shown
    QList<int> ranges;

private:
    int m_position = 0;
};

// One S-record line with its checksum: "S<type>" count, address, data.
[[nodiscard]] QByteArray sRecord(int type, std::uint32_t address, int addressBytes, const QByteArray& data);
// The record's bytes as the boot loader receives them, in hexadecimal.
[[nodiscard]] QString recordHex(int type, std::uint32_t address, int addressBytes, const QByteArray& data);

// A firmware file in a temporary folder.
class FirmwareFile
{
public:
    explicit FirmwareFile(const QString& name);
    void add(const QByteArray& line) { m_lines.append(line); }
    // Writes the lines, CR LF after each.
    [[nodiscard]] QString write() const;
    [[nodiscard]] QString path() const;

private:
    QTemporaryDir m_dir;
    QString m_name;
    QList<QByteArray> m_lines;
};

} // namespace test
