#pragma once

// New firmware for a device on a controller's accessory bus. The controller
// keeps running its own firmware and relays the link to the accessory's boot
// loader: a two-step pass-through request, then short command frames (open,
// erase and check four blocks, close, start) and the records of the file.
// The device's link and document stay open; polling resumes afterwards.

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <cstdint>
#include <optional>

class CQorDevice;

namespace firmware {

class CBootLink;
class IFirmwareProgress;

// The ones' complement of the low 8 bits of the sum of every byte after the first.
[[nodiscard]] std::uint8_t QsbFrameChecksum(const QByteArray& frame);
// A six-byte command frame: the letter, count 4, three payload bytes, the checksum.
[[nodiscard]] QByteArray qsbFrame(char letter, std::uint32_t payload);

// What a file name says about the accessory it is meant for.
struct AccessoryFile
{
    int question = 0;
    QString text;
    bool touchModule = false;
};
// The first identifier that the upper-cased name contains; nothing when none does.
[[nodiscard]] std::optional<AccessoryFile> identifyAccessoryFile(const QString& fileName);

class CQsbTransfer
{
    Q_DECLARE_TR_FUNCTIONS(CQsbTransfer)
public:
    CQsbTransfer(CQorDevice& device, IFirmwareProgress& progress);

    // From the presence check to the end. True when the whole update succeeded;
    // every outcome has been shown.
    bool run(const QString& path, bool touchModuleFile);

private:
    enum class Presence
    {
        GoOn,
        Stop
    };
    Presence checkPresence(bool touchModuleFile);
    bool passThrough(CBootLink& link);
    bool openAndErase(CBootLink& link);
    bool finish(CBootLink& link, bool success);
    bool exchange(CBootLink& link, const QByteArray& frame, int expected);

    CQorDevice& m_device;
    IFirmwareProgress& m_progress;
    int m_target = 0;
    bool m_requestFailed = false;
};

} // namespace firmware
