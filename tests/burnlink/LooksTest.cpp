// The programmer's windows in both of its message languages: each shows its
// texts whole and fits the screen. With NEREVO_SCREENSHOTS naming a folder, a
// picture of each is saved.
#include "BootRomSim.h"
#include "burnlink/BurnlinkDlg.h"
#include "burnlink/BurnlinkEngine.h"
#include "burnlink/BurnlinkFolders.h"
#include "burnlink/CheckSumDlg.h"
#include "burnlink/ChipFile.h"
#include "burnlink/ComPort.h"
#include "burnlink/CustomPropMain.h"
#include "burnlink/HelpDlg.h"
#include "burnlink/Messages.h"
#include "burnlink/ProgressDlg.h"
#include "burnlink/VersionInfoDlg.h"

#include "support/DialogDriver.h"
#include "support/DialogFit.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QDir>
#include <QLayout>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace test {
namespace {

// Takes every burnlink window through one helper that settles the layout, checks the texts and
// saves a picture. The test parameter picks the message language and with it the picture prefix
// and the chip folder, so the two runs keep their files apart. All windows of a run share one
// engine, one set of settings and one main window; each dialog lives in its own block and is gone
// before the next one opens.
void look(QWidget* window, const QString& name)
{
    // A window without a layout returns null here and is measured as it stands. Activating applies
    // pending geometry at once instead of at the next layout event.
    if (window->layout() != nullptr)
        window->layout()->activate();
    // Show and resize events still in the queue must be delivered before measuring, or the sizes
    // would belong to the previous text or tab.
    QApplication::processEvents();
    expectTextsFit(window);
    saveScreenshot(window, name);
}

// Holds the language for one scope and gives the earlier one back, also when a failed ASSERT
// leaves the test early.
struct ScopedLanguage
{
    // The initialiser runs before the body, so the old language is read before it is replaced.
    explicit ScopedLanguage(burnlink::Language l) : before(burnlink::language()) { burnlink::setLanguage(l); }
    ~ScopedLanguage() { burnlink::setLanguage(before); }
    ScopedLanguage(const ScopedLanguage&) = delete;
    ScopedLanguage& operator=(const ScopedLanguage&) = delete;
    burnlink::Language before;
};

class Looks : public testing::TestWithParam<burnlink::Language>
{};

TEST_P(Looks, EveryWindowShowsItsTextsWhole)
{
    // Declared first and so destroyed last: the windows are built and torn down in the same
    // language.
    const ScopedLanguage language(GetParam());
    const QString prefix = GetParam() == burnlink::Language::English ? QStringLiteral("burnlink-en-")
                                                                     : QStringLiteral("burnlink-ja-");
    const QString folder =
        QDir(TestEnvironment::root()).filePath(QStringLiteral("looks-%1").arg(int(GetParam())));
    writeChipFolder(folder);
    const burnlink::CBurnlinkFolders folders(folder, QDir(folder).filePath(QStringLiteral("data")));
    burnlink::CComPort port;
    burnlink::CBurnlinkEngine engine(port, folders);
    burnlink::CChipFile chips;
    chips.load(folders);
    burnlink::CustomizeSettings settings;
    burnlink::RecentSettings recent;
    recent.imagePath = QStringLiteral("/home/aquarium/Firmware/QorVantorix3_V4_03.mhx");
    burnlink::CBurnlinkDlg main(engine, chips, settings, recent);
    main.show();
    look(&main, prefix + QStringLiteral("main"));

    {
        burnlink::CCustomPropMain sheet(settings, folders, &main);
        sheet.show();
        auto* tabs = sheet.findChild<QTabWidget*>();
        ASSERT_NE(tabs, nullptr);
        // A tab widget shows one page at a time, so each is brought forward and measured by
        // itself. Pictures count from 1: index 0 in English gives burnlink-en-settings-1.
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            look(&sheet, prefix + QStringLiteral("settings-%1").arg(i + 1));
        }
    }
    {
        burnlink::CCheckSumDlg box(engine, &main);
        box.show();
        look(&box, prefix + QStringLiteral("checksum"));
    }
    {
        QApplication::setApplicationVersion(QStringLiteral("1.20.0.1"));
        burnlink::CVersionInfoDlg box(&main);
        box.show();
        look(&box, prefix + QStringLiteral("version"));
    }
    {
        burnlink::CHelpDlg help(&main);
        help.show();
        look(&help, prefix + QStringLiteral("help"));
    }
    {
        // One window goes through three states. The icon and the button text set for the result
        // are still there when the error text is measured.
        burnlink::CProgressDlg progress(&main);
        progress.setStatusText(burnlink::message(554));
        progress.setRange(0, 100);
        progress.setPos(40);
        progress.show();
        look(&progress, prefix + QStringLiteral("progress-running"));
        progress.setStatusText(burnlink::message(566));
        progress.setIcon(platform::Icon::Error);
        progress.setButtonText(QStringLiteral("OK"));
        look(&progress, prefix + QStringLiteral("progress-result"));
        progress.setStatusText(QStringLiteral("ERROR !!     Blank Checking\r\n No.003 timeout error"));
        look(&progress, prefix + QStringLiteral("progress-error"));
        progress.setStatusText(burnlink::message(566));
        // The table doubles an ampersand that shows as one.
        if (GetParam() == burnlink::Language::Japanese) {
            EXPECT_EQ(progress.statusText(), QStringLiteral("Read & Compare NG!"));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, Looks,
                         testing::Values(burnlink::Language::English, burnlink::Language::Japanese));

} // namespace
} // namespace test
