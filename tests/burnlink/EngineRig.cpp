#include "EngineRig.h"

#include "burnlink/ChipFile.h"
#include "support/TestEnvironment.h"

namespace test {

namespace {
int g_lastCom = 20;
}

int EngineRig::nextCom()
{
    return ++g_lastCom;
}

EngineRig::EngineRig(const QString& chip, const QString& device, const QStringList& simArgs)
    : sim(device, nextCom(), simArgs)
{
    static int n = 0;
    m_program = QDir(TestEnvironment::root()).filePath(QStringLiteral("program%1").arg(++n));
    writeChipFolder(m_program);
    burnlink::CBurnlinkFolders folders(
        m_program, QDir(TestEnvironment::root()).filePath(QStringLiteral("data/Burnlink")));
    engine = std::make_unique<burnlink::CBurnlinkEngine>(recorded, folders);
    burnlink::CChipFile chips;
    chips.load(folders);
    engine->setChip(chips.definition(chip));
    engine->setCrGuard(burnlink::parseGuard(QLatin1String(kSimGuard)));
    engine->setTiming({platform::Millis(0), platform::Millis(0)});
    // The simulator published its port under the number it was given.
    engine->setPortNumber(g_lastCom);
}

QByteArray EngineRig::messFile() const
{
    QFile f(file(QStringLiteral("MESSFILE.TXT")));
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

QByteArray EngineRig::stopAndReadFlash()
{
    port.close();
    sim.stop();
    return sim.flash();
}

} // namespace test
