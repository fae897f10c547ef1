#include "link/DemoLink.h"

#include "link/SerialComm.h"
#include "platform/Clock.h"

#include <QDateTime>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>

namespace devlink {

namespace {

constexpr int kDemoPort = 11;
constexpr std::uint32_t kDemoBaud = 38400;
constexpr std::uint32_t kReadTimeoutMs = 5;
constexpr std::int64_t kReadChunk = 16;
constexpr int kChannels = 8;
constexpr std::uint8_t kSet = 2;
constexpr std::uint8_t kFade = 10; // + channel
constexpr std::uint8_t kFlash = 0x14;
constexpr std::uint8_t kCloud = 0x15;
constexpr std::uint8_t kLevel = 0x16;

std::unique_ptr<CSerialComm>& demoPort()
{
    static std::unique_ptr<CSerialComm> port;
    return port;
}

CSlipDecoder& decoder()
{
    static CSlipDecoder d([](const QByteArray& frame) { (void)CheckLinkFrame(frame); });
    return d;
}

double random01()
{
    // Seeded once, as the lights' show should differ from run to run.
    static const bool seeded = [] {
        std::srand(static_cast<unsigned>(std::time(nullptr)));
        return true;
    }();
    (void)seeded;
    return (std::rand() % 32768) / 32768.0;
}

void put16(QByteArray& b, unsigned v)
{
    b.append(static_cast<char>(v & 0xFF));
    b.append(static_cast<char>((v >> 8) & 0xFF));
}

QByteArray head(std::uint8_t code)
{
    QByteArray b;
    b.append(static_cast<char>(kSet))
        .append(static_cast<char>(kSet))
        .append(static_cast<char>(code))
        .append('\0');
    return b;
}

unsigned tenths(double value)
{
    return static_cast<unsigned>(static_cast<std::int64_t>(value * 10)) & 0xFFFF;
}

} // namespace

DemoSettings& Demo()
{
    static DemoSettings settings;
    return settings;
}

bool OpenDemoLink()
{
    if (demoPort())
        return false;
    const QString path = ComPortPath(kDemoPort);
    if (path.isEmpty())
        return false;
    auto port = std::make_unique<CSerialComm>(path);
    if (!port->Open())
        return false;
    CSerialCommState state;
    state.baudRate = kDemoBaud;
    state.dataBits = 8;
    state.parity = 0;
    state.stopBits = 0;
    state.rtsControl = RtsControl::On;
    port->SetState(state);
    port->SetTimeoutMs(kReadTimeoutMs);
    demoPort() = std::move(port);
    return true;
}

bool DemoLinkOpen()
{
    return demoPort() != nullptr;
}

void CloseDemoLink()
{
    if (demoPort())
        demoPort()->Close();
    demoPort().reset();
}

void SendDemoFade(std::uint16_t target, int channel, double value)
{
    QByteArray p = head(static_cast<std::uint8_t>(kFade + channel));
    put16(p, tenths(value));
    SendLinkPacket(target, p);
}

void SendDemoCommand(std::uint16_t target, int brightness, int flashes)
{
    QByteArray p = head(kFlash);
    p.append(static_cast<char>(0xFF))
        .append(static_cast<char>(brightness))
        .append(static_cast<char>(flashes));
    SendLinkPacket(target, p);
}

void SendDemoTime(int duration, int darkening)
{
    const QTime now = platform::clock().localNow().time();
    const unsigned start = static_cast<unsigned>(now.msecsSinceStartOfDay() / 1000 + 10);
    QByteArray p = head(kCloud);
    put16(p, start & 0xFFFF);
    put16(p, start >> 16);
    put16(p, static_cast<unsigned>(duration));
    p.append(static_cast<char>(darkening));
    SendLinkPacket(kAllLights, p);
}

void SendDemoLevel(std::uint16_t target, double value)
{
    QByteArray p = head(kLevel);
    put16(p, tenths(value));
    SendLinkPacket(target, p);
}

void RunDemoStep()
{
    DemoSettings& s = Demo();
    s.stepCounter = (s.stepCounter + 1) % 10;
    const std::int64_t nowMs =
        std::chrono::duration_cast<std::chrono::milliseconds>(platform::clock().now().time_since_epoch())
            .count();
    const double dt = s.stepped ? (nowMs - s.previousStepMs) / 1000.0 : 0.0;
    s.previousStepMs = nowMs;
    s.stepped = true;

    s.sinceLastCloud += dt;
    if (s.pauseLeft > 0)
        s.pauseLeft -= dt;

    const auto first = static_cast<std::uint16_t>(s.firstAddress);
    if (s.colourChange) {
        s.colourTime += dt;
        const double c = s.colourTime;
        if (c < s.colourPeriod) {
            SendDemoFade(first, s.colourChannel, c / s.colourPeriod * 100);
        } else if (c < 2 * s.colourPeriod) {
            SendDemoFade(first, s.colourChannel, 100 - (c - s.colourPeriod) / s.colourPeriod * 100);
        } else {
            s.colourTime = 0;
            SendDemoFade(first, s.colourChannel, 0);
            s.colourChannel = (s.colourChannel + 1) % kChannels;
        }
    }

    if (s.autoClouds && s.pauseLeft <= 0) {
        if (s.cloudsSent >= s.lights) {
            if (random01() > 0.95) {
                s.sequenceDuration = s.cloudMaxDuration * (0.3 + 0.7 * random01());
                s.sequenceDarkening = s.cloudMaxDarkening * (0.3 + 0.7 * random01());
                s.cloudsSent = 0;
                s.sequenceSpacing = s.lights > 0 ? s.sequenceDuration / s.lights : 0;
            }
        } else if (s.sinceLastCloud >= s.sequenceSpacing) {
            s.sinceLastCloud = 0;
            SendDemoTime(static_cast<int>(s.sequenceDuration), static_cast<int>(s.sequenceDarkening));
            if (++s.cloudsSent >= s.lights)
                s.pauseLeft = 2 * s.sequenceSpacing;
        }
    }

    double k = 0;
    if (s.stormTime < s.stormDuration) {
        const double third = s.stormDuration / 3;
        const double t = s.stormTime;
        k = t < third ? t / third : (t < 2 * third ? 1.0 : 1 - (t - 2 * third) / third);
        s.stormTime += dt;
        SendDemoLevel(first, k * s.stormDarkening);
    }
    if (s.stepCounter == 0 && 20 * random01() < 10 * k) {
        const double r = random01();
        const auto light = static_cast<std::uint16_t>(std::lround(s.lights * r + s.firstAddress));
        SendDemoCommand(light, static_cast<int>(s.flashBrightness), 1 + static_cast<int>(4 * random01()));
    }

    CSerialComm* port = demoPort().get();
    if (port == nullptr)
        return;
    for (char c : TransmitRing().takeAll())
        (void)port->Port().write(QByteArray(1, c));
    // What the lights sent since the last step, 16 bytes at a time. The step
    // does not wait for more: a wait lets the event loop run inside the
    // dialog's timer, and the main window's timer, which fires with it, would
    // find a wait running and leave out the idle work every time - the pages
    // would not refresh or save again. Bytes still on their way are taken by
    // the next step.
    for (;;) {
        const QByteArray bytes = port->Port().read(kReadChunk);
        if (bytes.isEmpty())
            break;
        for (const char c : bytes)
            decoder().feed(c);
    }
}

} // namespace devlink
