#pragma once

// The light demonstration: effect packets for Kelvra lights on their own
// serial port (COM11), and the step that runs the effects every 100 ms and
// moves the packet link's bytes to the port and back.

#include "link/PacketLink.h"

#include <cstdint>
#include <memory>

namespace devlink {

class CSerialComm;

struct DemoSettings
{
    int firstAddress = 1;
    int lights = 1;
    // Colour change.
    bool colourChange = false;
    double colourPeriod = 5.0; // seconds up, as many down
    double colourTime = 0;
    int colourChannel = 0; // 0 to 7
    // Automatic clouds.
    bool autoClouds = false;
    double cloudMaxDuration = 30.0;
    double cloudMaxDarkening = 70.0;
    double sequenceDuration = 0;
    double sequenceDarkening = 0;
    double sequenceSpacing = 0;
    int cloudsSent = 0;
    double pauseLeft = 0;
    double sinceLastCloud = 0;
    // Thunderstorm.
    double stormTime = 0;
    double stormDuration = 0;
    double stormDarkening = 90.0;
    double flashBrightness = 0;
    bool sound = false;
    // Step timing.
    std::int64_t previousStepMs = 0;
    bool stepped = false; // no time passes before the first step
    int stepCounter = 0;
};

DemoSettings& Demo();

// Opens COM11 at 38400 baud, 8N1, RTS on; false when already open or the port fails.
bool OpenDemoLink();
[[nodiscard]] bool DemoLinkOpen();
// For tests: closes the port again.
void CloseDemoLink();

void RunDemoStep();

void SendDemoFade(std::uint16_t target, int channel, double value);
void SendDemoCommand(std::uint16_t target, int brightness, int flashes);
void SendDemoTime(int duration, int darkening);
void SendDemoLevel(std::uint16_t target, double value);

} // namespace devlink
