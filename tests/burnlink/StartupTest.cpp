// Start-up without usable chip definitions: the box says what is wrong and
// where the file belongs; the unattended run leaves its one line for Nerevo.
#include "BootRomSim.h"

#include "burnlink/BurnlinkApp.h"
#include "support/DialogDriver.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace test {
namespace {

// Runs the application object inside the test process on a program folder with no chip file or an
// incomplete one, and checks both ways the failure is reported. Without arguments that is a modal
// box, with the unattended arguments a result file. The box blocks run(), so the handler that
// reads and closes it is registered beforehand and copies what it sees into locals, which are
// compared once run() has returned.
void click(QAbstractButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

struct Folders
{
    explicit Folders(const QString& name)
        : program(QDir(TestEnvironment::root()).filePath(name + QStringLiteral("/program"))),
          data(QDir(TestEnvironment::root()).filePath(name + QStringLiteral("/data/Burnlink")))
    {
        // Only the program folder is created. The data folder stays a mere path, which is enough
        // for the box to name it.
        QDir().mkpath(program);
    }
    [[nodiscard]] burnlink::CBurnlinkFolders folders() const { return {program, data}; }
    QString program;
    QString data;
};

TEST(BurnlinkStartup, TheBoxNamesTheMissingFileAndItsFolder)
{
    // The name serves as folder, trace label and picture name, so it must be unique. In the
    // incomplete case FlashSize is present but has no value, which counts as a missing key.
    const struct
    {
        const char* name;
        QByteArray chipFile; // empty: none
        bool missing;
    } cases[] = {
        {"missing", {}, true},
        {"incomplete", "[SIM-W]\r\nDownloadFile=mctl_sim_w.bin\r\nLoadAddress=0\r\nFlashSize=\r\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Folders f(QLatin1String(c.name));
        if (!c.chipFile.isEmpty()) {
            QFile file(QDir(f.program).filePath(QStringLiteral("CHIPDEF.INI")));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.chipFile);
        }
        QString title;
        // If no box opened, these starting values would fail the comparisons below.
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QStringList lines;
        onNextModal<QMessageBox>([&](QMessageBox* box) {
            title = box->windowTitle();
            icon = box->icon();
            lines = box->text().split(QLatin1Char('\n'));
            saveScreenshot(box, QStringLiteral("burnlink-startup-") + QLatin1String(c.name));
            click(box->button(QMessageBox::Ok));
        });
        burnlink::CBurnlinkApp app(f.folders());
        // With the box confirmed, run() ends with 0; the unattended start below ends with 1 for
        // the same failure.
        EXPECT_EQ(app.run({}), 0);
        EXPECT_EQ(title, QStringLiteral("flash"));
        EXPECT_EQ(icon, QMessageBox::Critical);
        // Stops here on any other count, since both lines are indexed below.
        ASSERT_EQ(lines.size(), 2);
        EXPECT_EQ(lines[0], QStringLiteral("REGIST FAILED!"));
        // The owner's folder, which is read first, for a missing file; the file itself when it lacks keys.
        const QString expected =
            c.missing
                ? QStringLiteral("CHIPDEF.INI is missing: it belongs in the folder ") + f.data
                : QDir(f.program).filePath(QStringLiteral("CHIPDEF.INI lists no chip with all its keys"));
        EXPECT_TRUE(lines[1].startsWith(expected)) << lines[1].toStdString();
    }
}

TEST(BurnlinkStartup, UnattendedTheResultFileKeepsItsOneLine)
{
    const Folders f(QStringLiteral("unattended"));
    burnlink::CBurnlinkApp app(f.folders());
    EXPECT_EQ(app.run({QStringLiteral("TQ3MA140M/N/R"), QStringLiteral("/x/firmware.mhx"),
                       QStringLiteral("com9"), QStringLiteral("no_dialog")}),
              1);
    QFile result(QDir(f.program).filePath(QStringLiteral("MESSFILE.TXT")));
    ASSERT_TRUE(result.open(QIODevice::ReadOnly));
    // The comparison is exact: the verdict, one line, and no line break after it.
    EXPECT_EQ(result.readAll(), QByteArray("NG\r\nflash : REGIST FAILED!"));
}

} // namespace
} // namespace test
