// The main window by its buttons, against the simulated chip.
#include "burnlink/BurnlinkDlg.h"
#include "burnlink/BurnlinkEngine.h"
#include "burnlink/CheckSumDlg.h"
#include "burnlink/ComPort.h"
#include "burnlink/CustomPropMain.h"
#include "burnlink/HelpDlg.h"
#include "burnlink/IniFile.h"
#include "burnlink/ProgressDlg.h"
#include "burnlink/VersionInfoDlg.h"
#include "EngineRig.h"

#include "support/DialogDriver.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace test {
namespace {

// Presses the progress window's button whenever it shows a result, and keeps
// what it showed. Pictures are taken of the running window and of its first result.
class ResultReader
{
public:
    // The dialog's buttons run their operation inside the mouse click, so the test itself cannot
    // press the progress button meanwhile. This timer fires while the operation processes events
    // and does it instead. The reader must therefore exist before the first click and live until
    // the last one has returned.
    explicit ResultReader(burnlink::CBurnlinkDlg& dialog) : m_dialog(dialog)
    {
        m_timer.setInterval(2);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { look(); });
        m_timer.start();
    }
    QStringList results;

private:
    // Called every 2 ms; most calls find no window, or one that is still working, and return.
    void look()
    {
        burnlink::CProgressDlg* window = m_dialog.progressWindow();
        if (window == nullptr)
            return;
        // The leading space belongs to the status text. The flag limits the picture to the first
        // poll that sees programming under way.
        if (!m_shotRunning && window->statusText() == QLatin1String(" Programming")) {
            m_shotRunning = true;
            saveScreenshot(window, QStringLiteral("burnlink-progress-running"));
        }
        if (!window->awaitsButton())
            return;
        if (results.isEmpty())
            saveScreenshot(window, QStringLiteral("burnlink-progress-result"));
        // The text is kept before the click, because the click lets the operation go on and the
        // window may then change or close.
        results << window->statusText();
        QTest::mouseClick(window->button(), Qt::LeftButton);
    }

    burnlink::CBurnlinkDlg& m_dialog;
    QTimer m_timer;
    bool m_shotRunning = false;
};

struct DialogRig
{
    // Builds the state a user would have left behind: chip list loaded, image written, chip and
    // image remembered. The order matters, since the chip index comes from the loaded list and the
    // dialog receives the recent settings in its constructor.
    explicit DialogRig(const QStringList& simArgs = {})
        : rig(QStringLiteral("SIM-W"), QStringLiteral("windowed"), simArgs)
    {
        chips.load(rig.engine->folders());
        image = rig.file(QStringLiteral("image.mhx"));
        writeImage(image, code, 0, QStringLiteral("-motorola"));
        recent.imagePath = image;
        recent.chipIndex = int(chips.chips().indexOf(QStringLiteral("SIM-W")));
        // Read before the dialog exists, because the port edit already writes ComNo when it is
        // first filled.
        const int com = rig.engine->portNumber();
        dialog = std::make_unique<burnlink::CBurnlinkDlg>(*rig.engine, chips, settings, recent);
        dialog->show();
        // The port is the one the simulator published; typed as a user would.
        QTest::keyClick(dialog->portEdit, Qt::Key_A, Qt::ControlModifier);
        // Ctrl+A has selected the old number, so the first digit replaces it instead of being
        // added to it.
        QTest::keyClicks(dialog->portEdit, QString::number(com));
    }

    EngineRig rig;
    QByteArray code = pattern(0x1300, 21);
    QString image;
    burnlink::CChipFile chips;
    burnlink::CustomizeSettings settings;
    burnlink::RecentSettings recent;
    // Declared last so that it is destroyed first: the dialog was built on the engine, chip list
    // and settings above.
    std::unique_ptr<burnlink::CBurnlinkDlg> dialog;
};

QString flashFileWithOldData()
{
    QString path = QDir(TestEnvironment::root()).filePath(QStringLiteral("dialog-old.bin"));
    QFile old(path);
    old.open(QIODevice::WriteOnly);
    // 0x21000 bytes fill both windows of SIM-W, 0x20000 and 0x1000. The data is not blank, so a
    // later 0xFF shows that the erase really happened. The file is closed on return, before the
    // simulator is started with it.
    old.write(pattern(0x21000, 17));
    return path;
}

TEST(Dialog, TheButtonsEraseProgramAndReadBackTheImageWithTheCrUnchanged)
{
    const QString flashFile = flashFileWithOldData();
    DialogRig d({QStringLiteral("--flash"), flashFile});
    ASSERT_TRUE(d.rig.sim.started());
    burnlink::CBurnlinkDlg& dlg = *d.dialog;
    EXPECT_EQ(dlg.commandGroup->title(),
              QStringLiteral("Command  to  COM%1").arg(d.rig.engine->portNumber()));
    // Programming needs the control program in the chip, so the button stays disabled until
    // Download has succeeded.
    EXPECT_FALSE(dlg.programButton->isEnabled());
    saveScreenshot(&dlg, QStringLiteral("burnlink-main"));

    ResultReader reader(dlg);
    QTest::mouseClick(dlg.downloadButton, Qt::LeftButton);
    EXPECT_TRUE(dlg.programButton->isEnabled() && dlg.readButton->isEnabled() && dlg.copyButton->isEnabled());
    EXPECT_TRUE(dlg.isEnabled());
    // The click returns only after the operation has ended, and by then the progress window is
    // gone.
    EXPECT_EQ(dlg.progressWindow(), nullptr);
    // The order is that of a real session: erase, check for blank, program, compare. Erase and the
    // blank check report the same text, which is why "Flash is erased" is expected twice below.
    for (QPushButton* b : {dlg.eraseButton, dlg.blankButton, dlg.programButton, dlg.readButton})
        QTest::mouseClick(b, Qt::LeftButton);

    EXPECT_EQ(reader.results,
              (QStringList{QStringLiteral("Control program is downloaded"), QStringLiteral("Flash is erased"),
                           QStringLiteral("Flash is erased"), QStringLiteral("Program Successful"),
                           QStringLiteral("The flash and the hex file are identical")}));
    // The dialog goes first, then the port, then the simulator. Only after stop() may the flash
    // file be read, since the process has written it by then.
    d.dialog.reset();
    d.rig.port.close();
    d.rig.sim.stop();
    // The simulator was started with this test's own --flash, so the file is read here and not
    // through sim.flash().
    QFile after(flashFile);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    const QByteArray flash = after.readAll();
    EXPECT_EQ(flash.left(d.code.size()), d.code);
    // The image covers the first 0x1300 bytes; the other 0x1FD00, second window included, must be
    // 0xFF.
    EXPECT_EQ(flash.mid(d.code.size()), QByteArray(0x21000 - d.code.size(), char(0xFF)));
    QFile cr(flashFile + QStringLiteral(".cr"));
    ASSERT_TRUE(cr.open(QIODevice::ReadOnly));
    EXPECT_EQ(cr.readAll().trimmed(), QByteArray("A55A0F1E A55A0F1E"));
    const QStringList trace = d.rig.sim.trace();
    // contains() shows that both commands were sent, but not in which order.
    EXPECT_TRUE(trace.contains(QStringLiteral("erase 3800000000")));
    EXPECT_TRUE(trace.contains(QStringLiteral("cr-write 3AA55A0F1E")));
    // Every command of every button went out a byte a write.
    EXPECT_EQ(d.rig.recorded.writesOfSeveralBytes(), QStringList());
}

TEST(Dialog, AFailedStepShowsTheErrorAndAsksToStartFromTheDownload)
{
    // The fault is tied to the blank check, so Download still works and the error comes from the
    // second click.
    DialogRig d({QStringLiteral("--fault"), QStringLiteral("silence=blank")});
    burnlink::CBurnlinkDlg& dlg = *d.dialog;
    ResultReader reader(dlg);
    QTest::mouseClick(dlg.downloadButton, Qt::LeftButton);
    QTest::mouseClick(dlg.blankButton, Qt::LeftButton);
    // One result from Download and two from the failed check: the error itself, then the advice to
    // start again. The size is asserted because the entries are read by index below.
    ASSERT_EQ(reader.results.size(), 3);
    EXPECT_EQ(reader.results[1], QStringLiteral("ERROR !!     Blank Checking\r\n No.003 timeout error"));
    EXPECT_EQ(reader.results[2], QStringLiteral("Please redo from download operation"));
    // After a failure the dialog is back where it was before Download: the chip commands are
    // disabled, Download is enabled and the port is closed.
    EXPECT_FALSE(dlg.blankButton->isEnabled());
    EXPECT_TRUE(dlg.downloadButton->isEnabled());
    EXPECT_FALSE(d.rig.port.isOpen());
}

TEST(Dialog, ALetterPressesItsButtonWhereverTheFocusIs)
{
    DialogRig d;
    burnlink::CBurnlinkDlg& dlg = *d.dialog;
    // The letter starts a whole download, so the reader has to be there to press the result's
    // button.
    ResultReader reader(dlg);
    // Typed into the port edit, "d" is Download and changes no port.
    const QString port = dlg.portEdit->text();
    dlg.portEdit->setFocus();
    QTest::keyClick(dlg.portEdit, Qt::Key_D);
    EXPECT_EQ(reader.results, QStringList{QStringLiteral("Control program is downloaded")});
    EXPECT_EQ(dlg.portEdit->text(), port);
    EXPECT_TRUE(dlg.copyButton->isEnabled());
    // Escape and Enter leave the window open.
    QTest::keyClick(&dlg, Qt::Key_Escape);
    QTest::keyClick(dlg.chipList, Qt::Key_Return);
    EXPECT_TRUE(dlg.isVisible());
    // A right click on Copy switches it to Intel HEX and back.
    QTest::mouseClick(dlg.copyButton, Qt::RightButton);
    // The ampersand marks the access key and is part of text(), so it has to appear in the
    // expected string.
    EXPECT_EQ(dlg.copyButton->text(), QStringLiteral("&Copy_i"));
    EXPECT_TRUE(dlg.intelHexCopy());
    QTest::mouseClick(dlg.copyButton, Qt::RightButton);
    EXPECT_EQ(dlg.copyButton->text(), QStringLiteral("&Copy"));
}

TEST(Dialog, CheckSumAddsTheImageAndTheFillOverEveryWindow)
{
    DialogRig d;
    unsigned expected = 0;
    for (const char c : d.code)
        expected += std::uint8_t(c);
    // The fill counts for every byte the image does not cover, in both windows: 0x21000 - 0x1300 =
    // 0x1FD00 bytes of 0x12, which add 0x23CA00. The box shows only the low 16 bits of the sum.
    expected += 0x12 * unsigned(0x21000 - d.code.size());
    QStringList sums;
    // Registered before the click further down, because that click does not return while the modal
    // box is open.
    onNextModal<burnlink::CCheckSumDlg>([&sums](burnlink::CCheckSumDlg* box) {
        QPushButton* compute = nullptr;
        // The button is found by its text among the box's children.
        for (QPushButton* b : box->findChildren<QPushButton*>()) {
            if (b->text() == QLatin1String("Check SUM"))
                compute = b;
        }
        ASSERT_NE(compute, nullptr);
        // The edit holds two characters: a third is not taken, and "123" is "12".
        for (const char* fill : {"12", "1G", "7", "123"}) {
            // Selects the previous fill, so that each value replaces the last one.
            QTest::keyClick(box->fillEdit(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(box->fillEdit(), QLatin1String(fill));
            QTest::mouseClick(compute, Qt::LeftButton);
            // "1G" is not hexadecimal and "7" is only one digit, so both leave the result empty.
            // The empty strings also show that the sum of the previous fill does not stay on
            // display.
            sums << box->resultEdit()->text();
            if (sums.size() == 1)
                saveScreenshot(box, QStringLiteral("burnlink-checksum"));
        }
        // Closes the box, which lets the click on the Check SUM button of the main window return.
        box->accept();
    });
    QTest::mouseClick(d.dialog->checkSumButton, Qt::LeftButton);
    // Four upper-case digits, padded with zeros: a sum of 0x2A would read "002A". The first and
    // last entries are equal because "123" is cut to "12".
    EXPECT_EQ(sums,
              (QStringList{QStringLiteral("%1").arg(expected & 0xFFFF, 4, 16, QLatin1Char('0')).toUpper(),
                           QString(), QString(),
                           QStringLiteral("%1").arg(expected & 0xFFFF, 4, 16, QLatin1Char('0')).toUpper()}));
}

TEST(Dialog, TheSmallWindowsOpenFromTheirButtons)
{
    DialogRig d;
    QStringList opened;
    // Each handler has to close its own window, or the click that opened it would not return. It
    // is set up for one window only, so it is registered anew before each click.
    onNextModal<burnlink::CCustomPropMain>([&opened](burnlink::CCustomPropMain* sheet) {
        saveScreenshot(sheet, QStringLiteral("burnlink-settings"));
        opened << sheet->windowTitle();
        sheet->reject();
    });
    QTest::mouseClick(d.dialog->environmentButton, Qt::LeftButton);
    QApplication::setApplicationVersion(QStringLiteral("1.20.0.1"));
    onNextModal<burnlink::CVersionInfoDlg>([&opened](burnlink::CVersionInfoDlg* box) {
        saveScreenshot(box, QStringLiteral("burnlink-version"));
        opened << box->windowTitle();
        // The version label is recognised by its first letter. A second label starting with V
        // would add an entry and fail the comparison at the end.
        for (QLabel* l : box->findChildren<QLabel*>()) {
            if (l->text().startsWith(QLatin1Char('V')))
                opened << l->text();
        }
        box->accept();
    });
    QTest::mouseClick(d.dialog->versionButton, Qt::LeftButton);
    onNextModal<burnlink::CHelpDlg>([&opened](burnlink::CHelpDlg* help) {
        saveScreenshot(help, QStringLiteral("burnlink-help"));
        opened << help->windowTitle();
        help->reject();
    });
    QTest::mouseClick(d.dialog->helpButton, Qt::LeftButton);
    EXPECT_EQ(opened, (QStringList{QStringLiteral("Customize setting"), QStringLiteral("Version Information"),
                                   QStringLiteral("V01,L20"), QStringLiteral("Burnlink Help")}));
}

} // namespace
} // namespace test

namespace test {
namespace {

// The port edit writes ComNo on every change, its first filling included, and
// takes every keystroke; left by Tab or Enter it shows the port the commands use.
TEST(Dialog, ThePortEditWritesComNoAndShowsThePortUsedWhenLeft)
{
    // How the user leaves the edit. Stay is used for the cases that type nothing and only look at
    // the first filling.
    enum class Leave
    {
        Stay,
        Tab,
        Enter
    };
    struct Case
    {
        const char* customize; // Customize.ini before the start
        const char* typed;     // nullptr: nothing typed
        Leave leave;
        const char* shown; // the edit at the start, then after leaving
        // The port the engine uses. It differs from the shown text in one case: ComNo=0 is shown
        // as "0" but stands for port 256.
        int port;
        const char* comNo; // ComNo in Customize.ini afterwards
    };
    const Case cases[] = {
        {"", nullptr, Leave::Stay, "1", 1, "1"},
        {"[Com]\r\nComNo=0\r\n", nullptr, Leave::Stay, "0", 256, "0"},
        {"[Com]\r\nComNo=9\r\n", "255", Leave::Tab, "255", 255, "255"},
        // Each keystroke writes: "2" and "25" are taken, "256" is not.
        {"[Com]\r\nComNo=9\r\n", "256", Leave::Tab, "25", 25, "25"},
        {"[Com]\r\nComNo=9\r\n", "256", Leave::Enter, "25", 25, "25"},
        // A fourth digit is typed like any other; 2555 is no port.
        {"[Com]\r\nComNo=9\r\n", "2555", Leave::Tab, "255", 255, "255"},
        // 0 and text that is no number name no port: the port stays.
        {"[Com]\r\nComNo=9\r\n", "0", Leave::Enter, "9", 9, "9"},
        {"[Com]\r\nComNo=9\r\n", "-4", Leave::Tab, "9", 9, "9"},
        {"[Com]\r\nComNo=9\r\n", "-4", Leave::Enter, "9", 9, "9"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.customize << " typed " << (c.typed ? c.typed : "nothing")
                                        << ", left by " << int(c.leave));
        // A folder for each case, so that no ComNo written by one case is read by the next.
        const QString folder = QDir(TestEnvironment::root()).filePath(QStringLiteral("ports%1").arg(++n));
        writeChipFolder(folder);
        QFile ini(QDir(folder).filePath(QStringLiteral("Customize.ini")));
        // Replaces the Customize.ini that writeChipFolder has just written, with its ComNo=7. It
        // is closed before the engine and the dialog are made, so they find the text of this case.
        ini.open(QIODevice::WriteOnly);
        ini.write(c.customize);
        ini.close();
        const burnlink::CBurnlinkFolders folders(folder, QDir(folder).filePath(QStringLiteral("data")));
        burnlink::CComPort port;
        burnlink::CBurnlinkEngine engine(port, folders);
        burnlink::CChipFile chips;
        chips.load(folders);
        burnlink::CustomizeSettings settings;
        burnlink::RecentSettings recent;
        // Comes after everything it is given, so it is destroyed before the engine, the chip list
        // and the settings.
        burnlink::CBurnlinkDlg dlg(engine, chips, settings, recent);
        dlg.show();
        QApplication::setActiveWindow(&dlg);
        // Keyboard focus exists only in an active window; without this wait the Tab and hasFocus()
        // checks below would depend on timing.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
        if (c.typed != nullptr) {
            dlg.portEdit->setFocus();
            QTest::keyClick(dlg.portEdit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(dlg.portEdit, QLatin1String(c.typed));
            // Checked before the edit is left: all characters stay visible while typing, even in
            // "2555". For that case "2", "25" and "255" are taken in turn and the fourth digit is
            // not, so leaving brings back "255".
            EXPECT_EQ(dlg.portEdit->text(), QLatin1String(c.typed)) << "a keystroke was refused";
            QTest::keyClick(dlg.portEdit, c.leave == Leave::Tab ? Qt::Key_Tab : Qt::Key_Return);
            // Only Tab is expected to move the focus. For Enter the test checks the text and that
            // the window stays open, not where the focus is.
            if (c.leave == Leave::Tab) {
                EXPECT_FALSE(dlg.portEdit->hasFocus());
            }
        }
        EXPECT_TRUE(dlg.isVisible()) << "Enter does not close the window";
        EXPECT_EQ(dlg.portEdit->text(), QLatin1String(c.shown));
        EXPECT_EQ(engine.portNumber(), c.port);
        EXPECT_EQ(dlg.commandGroup->title(), QStringLiteral("Command  to  COM%1").arg(c.port));
        // Read from disk while the dialog is still open, so the value was written by the edit
        // itself and not when the window closed.
        burnlink::CIniFile after(QDir(folder).filePath(QStringLiteral("Customize.ini")));
        EXPECT_EQ(after.value(QStringLiteral("Com"), QStringLiteral("ComNo")), QLatin1String(c.comNo));
    }
}

} // namespace
} // namespace test
