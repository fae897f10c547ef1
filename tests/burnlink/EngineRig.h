#pragma once

// One engine wired to one simulated chip over a pseudo-terminal.

#include "BootRomSim.h"
#include "burnlink/BurnlinkEngine.h"
#include "burnlink/ComPort.h"

#include <QDir>
#include <QFile>

#include <memory>

namespace test {

class EngineRig
{
public:
    // `chip`: a section of the test CHIPDEF.INI; `device`: the simulator's chip class.
    EngineRig(const QString& chip, const QString& device, const QStringList& simArgs = {});

    [[nodiscard]] QString programFolder() const { return m_program; }
    [[nodiscard]] QString file(const QString& name) const { return QDir(m_program).filePath(name); }
    [[nodiscard]] QByteArray messFile() const;
    // The simulator's flash after it stopped.
    QByteArray stopAndReadFlash();

    BootRomSim sim;
    burnlink::CComPort port;
    std::unique_ptr<burnlink::CBurnlinkEngine> engine;
    ResettingPrompt prompt{sim};

private:
    static int nextCom();
    QString m_program;
    FastForwardClock m_clock{&sim};
    platform::ScopedClock m_scopedClock{m_clock};
    platform::ScopedPrompt m_scopedPrompt{prompt};
};

} // namespace test
