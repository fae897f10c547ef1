#pragma once

// The simulated chip for the tests: qorsim's boot ROM device on COM<n>, with
// the chip definitions that match it. Everything here is invented for tests.

#include "platform/Clock.h"
#include "platform/Prompt.h"
#include "support/ChildProcess.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <memory>

namespace test {

// CHIPDEF.INI for the simulator's chips: SIM-W (windowed), SIM-L (linear), SIM-L24 (3-byte addresses).
QString simChipDefinitions();
// Writes CHIPDEF.INI, the control programs and a Customize.ini with the guard into `folder`.
void writeChipFolder(const QString& folder);
inline constexpr const char* kSimGuard = "5A3CC3A5";

class BootRomSim
{
public:
    // `device`: windowed, linear or linear24.
    BootRomSim(const QString& device, int com, const QStringList& extra = {});
    ~BootRomSim();
    BootRomSim(const BootRomSim&) = delete;
    BootRomSim& operator=(const BootRomSim&) = delete;

    [[nodiscard]] bool started() const { return m_started; }
    // The user presses the reset button.
    void reset();
    // Stops the simulator and reads back the flash (windows one after another) and the CR.
    void stop();
    [[nodiscard]] QByteArray flash() const { return m_flash; }
    [[nodiscard]] QString cr() const { return m_cr; }
    [[nodiscard]] QStringList trace() const;
    [[nodiscard]] bool faultStruck() const { return m_faultStruck; }
    [[nodiscard]] bool silent() const { return m_silent; }
    [[nodiscard]] QProcess& process() { return m_process; }

private:
    void readOutput();

    ChildProcess m_process;
    QString m_dir;
    bool m_started = false;
    bool m_faultStruck = false;
    bool m_silent = false;
    QByteArray m_output;
    QByteArray m_flash;
    QString m_cr;
};

// Real time, until the simulator says that it went silent: from then on every
// wait passes at once, so a 60 s time-out costs nothing.
class FastForwardClock final : public platform::IClock
{
public:
    explicit FastForwardClock(const BootRomSim* sim) : m_sim(sim) {}
    [[nodiscard]] platform::TimePoint now() const override;
    [[nodiscard]] QDateTime localNow() const override;
    void sleepFor(platform::Millis duration) override;
    [[nodiscard]] bool isVirtual() const override { return true; }

private:
    const BootRomSim* m_sim;
    platform::Millis m_skipped{0};
};

// Answers the reset prompt by pressing the simulator's reset button first;
// everything else comes from the script.
class ResettingPrompt final : public platform::IPrompt
{
public:
    explicit ResettingPrompt(BootRomSim& sim) : m_sim(sim) {}
    platform::ScriptedPrompt script;
    int resetPrompts = 0;
    bool pressReset = true;

    platform::Answer ask(const platform::Message& message) override;
    std::optional<int> choose(const platform::Choice& c) override { return script.choose(c); }
    std::optional<QString> enterText(const platform::TextRequest& r) override { return script.enterText(r); }

private:
    BootRomSim& m_sim;
};

// An image file written by the test: `bytes` at `address`, as srec_cat writes it.
QString writeImage(const QString& path, const QByteArray& bytes, std::uint32_t address,
                   const QString& format);
QByteArray pattern(int size, int seed);

} // namespace test
