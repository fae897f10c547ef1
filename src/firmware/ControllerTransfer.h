#pragma once

// New firmware for the Vantorix 3 and Vantorix 4 through their own boot
// loader, over the link the program already has (serial, or TCP for the
// Vantorix 4).
//
// The run: check the file's name and every record; commit changed settings;
// ask the firmware to start the boot loader (65001 = 1); from then on the
// link carries bytes only: the erase token, and every record until it is
// acknowledged. The device's link is closed at the end of every run that got
// past the name checks.

#include "firmware/FirmwareOptions.h"

#include <QCoreApplication>
#include <QString>

class CQorDevice;

namespace firmware {

class CBootLink;
class IFirmwareProgress;

struct ControllerBootLoader
{
    const char* modelWord; // required in the upper-cased file name
    int minimumFirmware;
    int tokenLength;
    int extraStartPauseMs; // after the common 2 s
    bool linkTest;         // "SYNC" exchange and link test before the erase
};

inline constexpr ControllerBootLoader kVantorix3BootLoader{"VANTORIX3", 600, 5, 0, false};
inline constexpr ControllerBootLoader kVantorix4BootLoader{"VANTORIX4", 700, 20, 10000, true};

// Message 137 with the detail, the code when it is not 0, and the request to report it.
[[nodiscard]] QString transferErrorText(const QString& detail, int code);

// The version in a firmware file name: the number after the first "_V" of
// the upper-cased name (from the second character on when there is none).
[[nodiscard]] int firmwareVersionInName(const QString& upperName);

class CControllerTransfer
{
    Q_DECLARE_TR_FUNCTIONS(CControllerTransfer)
public:
    CControllerTransfer(CQorDevice& device, const ControllerBootLoader& bootLoader, FirmwareOptions options,
                        IFirmwareProgress& progress);

    // True when every record was acknowledged; every failure has been shown.
    bool run(const QString& path, bool waitForPowerStrips);

private:
    [[nodiscard]] bool checkName(const QString& path) const;
    [[nodiscard]] bool transfer(const QString& path, bool waitForPowerStrips);
    bool startUp(CBootLink& link, bool waitForPowerStrips);
    bool synchronise(CBootLink& link);
    bool linkTest(CBootLink& link);
    bool erase(CBootLink& link);
    void setTimeouts(CBootLink& link);
    void fail(const QString& detail, int code);

    CQorDevice& m_device;
    ControllerBootLoader m_bootLoader;
    FirmwareOptions m_options;
    IFirmwareProgress& m_progress;
    QString m_token;
    bool m_tcp = false;
    bool m_bootLoaderRequested = false; // 65001 has been sent, whatever its answer
};

} // namespace firmware
