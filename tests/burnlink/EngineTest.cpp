// The engine against the simulated chip, over a pseudo-terminal.
#include "EngineRig.h"
#include "burnlink/Messages.h"

#include <gtest/gtest.h>

namespace test {
namespace {

using burnlink::msg::FullOperationOk;

TEST(Engine, FullOperationProgramsAWindowedChipAndKeepsItsCr)
{
    EngineRig rig(QStringLiteral("SIM-W"), QStringLiteral("windowed"));
    ASSERT_TRUE(rig.sim.started());
    const QByteArray code = pattern(0x1234, 1);
    const QByteArray data = pattern(0x100, 2);
    const QString image = rig.file(QStringLiteral("image.mhx"));
    writeImage(image, code, 0, QStringLiteral("-motorola"));
    rig.engine->setImagePath(image);
    rig.engine->setAutomatic(true);
    rig.engine->setShowProgress(false);
    EXPECT_EQ(rig.engine->RunAutomatic(), 0);
    EXPECT_EQ(rig.messFile(), QByteArray("OK")) << rig.messFile().constData();
    const QByteArray flash = rig.stopAndReadFlash();
    ASSERT_EQ(flash.size(), 0x20000 + 0x1000);
    EXPECT_EQ(flash.left(code.size()), code);
    EXPECT_EQ(flash.mid(code.size(), 0x20000 - code.size()), QByteArray(0x20000 - code.size(), char(0xFF)));
    EXPECT_EQ(rig.sim.cr(), QStringLiteral("A55A0F1E A55A0F1E"));
    Q_UNUSED(data);
    for (const QString& l : rig.sim.trace().mid(0, 12)) std::printf("%s\n", qPrintable(l));
}

} // namespace
} // namespace test
