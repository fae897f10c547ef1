// The about box, the language choice, the tip of the day, the PIN prompt, the
// bus address dialog and the prompt's windows.

#include "platform/Folders.h"
#include "platform/Prompt.h"
#include "platform/Settings.h"
#include "platform/Wait.h"
#include "shell/AboutDlg.h"
#include "shell/DeviceAddressDlg.h"
#include "shell/DialogPrompt.h"
#include "shell/IsConnectingDialog.h"
#include "shell/LanguageCatalogue.h"
#include "shell/Login.h"
#include "shell/SetLanguage.h"
#include "shell/TipOfTheDay.h"
#include "support/DialogDriver.h"
#include "support/DialogFit.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// The text is compared whole, including the ampersand of the shortcut, so callers pass it as the
// dialog sets it. The result is null when no push button matches.
QPushButton* button(QWidget* parent, const QString& text)
{
    for (auto* b : parent->findChildren<QPushButton*>()) {
        if (b->text() == text)
            return b;
    }
    return nullptr;
}

// Clicks near the left edge, on the round indicator. The default target of mouseClick is the
// widget's centre, which can lie outside the area a radio button reacts to when it is laid out
// wider than its text.
void clickRadio(QRadioButton* radio)
{
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2));
}

TEST(AboutDlg, LinksWithoutAnAddressAreDisabledAndTheSplashClosesItself)
{
    {
        // Only the first of the three links has an address, so one label opens links and the two
        // others must be disabled.
        CAboutDlg about(nullptr, AboutLinks{QStringLiteral("https://shop.example/"), {}, {}});
        about.show();
        int enabled = 0;
        int disabled = 0;
        for (auto* l : about.findChildren<QLabel*>()) {
            if (l->openExternalLinks())
                ++enabled;
            else if (!l->isEnabled())
                ++disabled;
        }
        EXPECT_EQ(enabled, 1);
        EXPECT_EQ(disabled, 2);
        // Without the third argument the box is no splash and must have no timer, or it would
        // close under the user's eyes.
        EXPECT_EQ(about.findChild<QTimer*>(QStringLiteral("splashTimer")), nullptr);
        test::saveScreenshot(&about, QStringLiteral("about"));
    }
    CAboutDlg splash(nullptr, AboutLinks{}, true);
    auto* timer = splash.findChild<QTimer*>(QStringLiteral("splashTimer"));
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval(), 10000);
    // The shot fires only once exec runs its event loop. It restarts the timer with no delay, so
    // the test sees the real closing path without waiting the ten seconds. A splash that closes
    // itself ends as Rejected.
    QTimer::singleShot(0, timer, [timer] { timer->start(0); });
    EXPECT_EQ(splash.exec(), QDialog::Rejected);
}

TEST(SetLanguage, OkStoresTheChoiceAndTheCloseBoxKeepsThePrevious)
{
    int language = 0;
    {
        CSetLanguage dlg(nullptr, language);
        dlg.show();
        test::saveScreenshot(&dlg, QStringLiteral("language"));
        // The radio buttons are taken in the order findChildren gives them, and the index is the
        // language number: 0 is German, 1 English.
        clickRadio(dlg.findChildren<QRadioButton*>().at(1));
        QTest::mouseClick(button(&dlg, QStringLiteral("&OK")), Qt::LeftButton);
    }
    EXPECT_EQ(language, 1);
    CSetLanguage dlg(nullptr, language);
    dlg.show();
    clickRadio(dlg.findChildren<QRadioButton*>().at(0));
    // The dialog closes with German selected but without OK, so the variable passed in must still
    // hold 1.
    dlg.close();
    EXPECT_EQ(language, 1);
}

// French and the alternative language have no catalogue here: they are shown
// with a note and cannot be chosen; a stored choice of one opens on German.
TEST(SetLanguage, LanguagesThatDoNotShipCannotBeChosen)
{
    for (const int stored : {0, 2, 3}) {
        SCOPED_TRACE(stored);
        int language = stored;
        CSetLanguage dlg(nullptr, language);
        dlg.show();
        const QList<QRadioButton*> radios = dlg.findChildren<QRadioButton*>();
        ASSERT_EQ(radios.size(), 4);
        // A stored 2 or 3 falls back to the first button, as no disabled language may stay
        // selected.
        EXPECT_TRUE(radios[0]->isChecked());
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(radios[i]->isEnabled(), i < 2) << i;
            // The note exists under a name ending in the language number. isVisible is true only
            // in a shown dialog, so show has to come before this check.
            auto* note = dlg.findChild<QLabel*>(QStringLiteral("missingLanguage%1").arg(i));
            EXPECT_EQ(note != nullptr && note->isVisible(), i >= 2) << i;
        }
        // Clicks on the disabled buttons must change nothing. OK then stores the German that was
        // preselected, which also replaces a stored 2 or 3 by 0.
        clickRadio(radios[2]);
        clickRadio(radios[3]);
        QTest::mouseClick(button(&dlg, QStringLiteral("&OK")), Qt::LeftButton);
        EXPECT_EQ(language, 0);
    }
}

TEST(TipLines, SplitIntoTextHeaderAndFooter)
{
    const QString def = QStringLiteral("Haben Sie gewusst...");
    struct Case
    {
        QString line, text, header, footer;
    };
    // The fields are divided by tabs in the order text, header, footer, and anything after the
    // third is dropped. The default header stands in when there is no tab, or when an empty header
    // is followed by a footer. A single tab at the end gives an empty header instead.
    for (const Case& c : {Case{"Tipp", "Tipp", def, ""}, Case{"Tipp\tKopf", "Tipp", "Kopf", ""},
                          Case{"Tipp\t\tFuß", "Tipp", def, "Fuß"}, Case{"Tipp\t", "Tipp", "", ""},
                          Case{"Tipp\tKopf\tFuß\t7", "Tipp", "Kopf", "Fuß"}}) {
        const TipLine t = SplitTipLine(c.line, def);
        EXPECT_EQ(t.text, c.text) << c.line.toStdString();
        EXPECT_EQ(t.header, c.header) << c.line.toStdString();
        EXPECT_EQ(t.footer, c.footer) << c.line.toStdString();
    }
}

// Gives each test a clean start: the stored tip settings are removed before it and the tips file
// after it. The file itself is not created here, so a test that never calls write runs without
// one.
struct TipTest : ::testing::Test
{
    QString path;
    void SetUp() override
    {
        platform::openSettings()->remove(QStringLiteral("Tip"));
        const QString folder = QDir(platform::dataFolder()).filePath(QStringLiteral("TipsOfTheDay"));
        QDir().mkpath(folder);
        path = QDir(folder).filePath(QStringLiteral("Tips_german.txt"));
    }
    void TearDown() override { QFile::remove(path); }
    // The file time is set by hand because the dialog uses it to notice an edited file; the clock
    // would make the outcome depend on how fast the test runs. The function returns void because
    // ASSERT_TRUE needs that, and a failure there leaves only this helper.
    void write(const QByteArray& bytes, const QDateTime& time)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        f.setFileTime(time, QFileDevice::FileModificationTime);
    }
};

TEST_F(TipTest, EveryStartShowsTheNextTipAndAnEditedFileStartsAgain)
{
    const QDateTime first(QDate(2026, 3, 1), QTime(8, 0));
    // Comment lines, empty lines and lines that begin with a blank are no tips, which leaves Eins,
    // Zwei and Drei. The byte \xdf is the Latin-1 sharp s, so the file must not be read as UTF-8.
    write("; Kommentar\r\n\r\nEins\tKopf\r\n Zwei eingerückt\r\nZwei\r\nDrei\t\tFu\xdf\r\n", first);
    QStringList seen;
    // Each construction takes the next tip and keeps the position for the following one. The
    // fourth start finds the end of the file and goes round to Eins.
    for (int start = 0; start < 4; ++start) {
        CTipOfTheDay tip(nullptr, 0);
        seen << tip.Tip();
    }
    EXPECT_EQ(seen, (QStringList{"Eins", "Zwei", "Drei", "Eins"}));
    {
        // The loop ended on Eins, so this dialog opens on Zwei, which has no footer. The button
        // then moves on to Drei, whose empty header field gives the default header.
        CTipOfTheDay tip(nullptr, 0);
        EXPECT_EQ(tip.Footer(), QString());
        tip.show();
        QTest::mouseClick(button(&tip, QStringLiteral("&Nächster Tipp")), Qt::LeftButton);
        EXPECT_EQ(tip.Tip(), QStringLiteral("Drei"));
        EXPECT_EQ(tip.Header(), QStringLiteral("Haben Sie gewusst..."));
        EXPECT_EQ(tip.Footer(), QStringLiteral("Fuß"));
        test::saveScreenshot(&tip, QStringLiteral("tip-of-the-day"));
    }
    // The file time is a minute later than the one kept, so the old position no longer counts and
    // reading begins at the top.
    write("Neu\r\nEins\r\n", first.addSecs(60));
    CTipOfTheDay tip(nullptr, 0);
    EXPECT_EQ(tip.Tip(), QStringLiteral("Neu"));
}

TEST_F(TipTest, TheCheckBoxDecidesTheStartAndAFileWithoutTipsEnds)
{
    // With no tip in the file, the search must stop after going round instead of starting over for
    // ever, and some text must still be shown.
    write("; nur Kommentare\r\n\r\n", QDateTime(QDate(2026, 3, 1), QTime(8, 0)));
    CTipOfTheDay tip(nullptr, 0);
    EXPECT_TRUE(tip.ShowAtStartup());
    EXPECT_FALSE(tip.Tip().isEmpty());
    tip.show();
    QTest::mouseClick(tip.findChild<QCheckBox*>(), Qt::LeftButton);
    QTest::mouseClick(button(&tip, QStringLiteral("&Schließen")), Qt::LeftButton);
    // The stored value is the reverse of the check box: 1 means that the tips are not shown at the
    // start. A missing value, as after SetUp, means that they are.
    EXPECT_EQ(platform::setting(QStringLiteral("Tip"), QStringLiteral("StartUp")).toInt(), 1);
    EXPECT_FALSE(CTipOfTheDay(nullptr, 0).ShowAtStartup());
}

TEST_F(TipTest, AMissingFileSaysSoAndOffersNoNextTip)
{
    // The position must survive a start without a file, so that the next start that has one goes
    // on from there. The value 17 is arbitrary and only has to come back unchanged.
    platform::setSetting(QStringLiteral("Tip"), QStringLiteral("FilePos"), 17);
    {
        CTipOfTheDay tip(nullptr, 2);
        EXPECT_EQ(tip.Header(), QStringLiteral("Hoppla!"));
        EXPECT_EQ(tip.Tip(), QStringLiteral("Keine Datei gefunden!"));
        EXPECT_FALSE(button(&tip, QStringLiteral("&Nächster Tipp"))->isEnabled());
    }
    EXPECT_EQ(platform::setting(QStringLiteral("Tip"), QStringLiteral("FilePos")).toInt(), 17);
}

// The position kept is a byte offset that another language's file (or an
// edit that kept the file time) may have left inside a line; a tip always
// starts at the start of a line, and a line longer than the buffer is one tip.
TEST_F(TipTest, EveryTipStartsAtTheStartOfItsLine)
{
    const QDateTime time(QDate(2026, 3, 1), QTime(8, 0));
    const QByteArray longLine = "Lang " + QByteArray(1200, 'x') + "\r\n";
    write("Der erste Tipp automatisch\r\nDer zweite Tipp\r\n" + longLine + "Nach dem langen\r\n", time);
    struct Case
    {
        qint64 position;
        const char* tip;
    };
    const qint64 second = 28; // after the first line's CR LF
    // The second line has 15 characters and CR LF, 17 bytes; the long one has 5 + 1200 + 2 = 1207.
    // The line after it therefore starts at 28 + 17 + 1207 = 1252.
    const qint64 afterLong = second + 17 + longLine.size();
    // A position at the start of a line gives that line, and one inside a line gives the next: 18
    // lies in the first line and leads to the second, 29 lies in the second and leads to the long
    // one. The position afterLong - 1 is the LF of the long line, still part of it. An empty
    // expected text marks the long line, which is checked by its beginning.
    for (const Case& c :
         {Case{0, "Der erste Tipp automatisch"}, Case{18, "Der zweite Tipp"}, Case{second, "Der zweite Tipp"},
          Case{second + 1, ""}, Case{afterLong - 1, "Nach dem langen"}, Case{afterLong, "Nach dem langen"}}) {
        SCOPED_TRACE(c.position);
        platform::setSetting(QStringLiteral("Tip"), QStringLiteral("FilePos"), c.position);
        {
            CTipOfTheDay tip(nullptr, 0);
            if (*c.tip != '\0')
                EXPECT_EQ(tip.Tip(), QString::fromLatin1(c.tip));
            else
                EXPECT_TRUE(tip.Tip().startsWith(QStringLiteral("Lang xxx")))
                    << tip.Tip().left(20).toStdString();
            // The long line is cut to at most 999 characters.
            EXPECT_LE(tip.Tip().size(), 999);
            // After the long tip the next one must be the line behind it, so the part that was cut
            // off has to be skipped as well.
            tip.OnNextTip();
            // The rest of the long line is never a tip of its own.
            EXPECT_FALSE(tip.Tip().startsWith(QLatin1Char('x'))) << tip.Tip().left(20).toStdString();
        }
    }
}

TEST(TipsFile, TheGermanAndEnglishTipsShipWithTheProgram)
{
    for (const char* file : {"TipsOfTheDay/Tips_german.txt", "TipsOfTheDay/Tips_english.txt"})
        ASSERT_FALSE(platform::findProgramData(QLatin1String(file)).isEmpty()) << file;
    CTipOfTheDay german(nullptr, 0);
    EXPECT_GT(german.Tip().size(), 20);
    CTipOfTheDay english(nullptr, 1);
    EXPECT_GT(english.Tip().size(), 20);
    // Different texts show that each language reads its own file, not one and the same text for
    // both.
    EXPECT_NE(english.Tip(), german.Tip());
}

// Records the messages the dialogs ask for instead of opening real boxes, which would block the
// test. The order of the members matters: scoped is made from prompt, so prompt must be built
// first and destroyed last.
struct PromptTest : ::testing::Test
{
    platform::ScriptedPrompt prompt;
    platform::ScopedPrompt scoped{prompt};
};

TEST_F(PromptTest, LoginAcceptsOnlyTheExpectedPin)
{
    {
        CLogin login(nullptr, 1234);
        login.show();
        auto* edit = login.findChild<QLineEdit*>();
        EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
        QTest::keyClicks(edit, QStringLiteral("1234"));
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_EQ(login.result(), QDialog::Accepted);
        EXPECT_TRUE(prompt.asked().empty());
        test::saveScreenshot(&login, QStringLiteral("login"));
    }
    CLogin login(nullptr, 1234);
    login.show();
    auto* edit = login.findChild<QLineEdit*>();
    // An entry that is no number brings the message and leaves the dialog open for another try.
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_TRUE(login.isVisible()) << "an empty entry is no number";
    // Letters are taken as typed and refused on OK, the entry kept to mend.
    QTest::keyClicks(edit, QStringLiteral("12x4"));
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_TRUE(login.isVisible());
    EXPECT_EQ(edit->text(), "12x4");
    EXPECT_EQ(prompt.asked().size(), 2U) << "the standard message each time";
    // The refused entry is still in the field, and without this the new digits would be added to
    // it.
    edit->clear();
    // A proper number that is not the PIN is treated differently from a mistyped one: message 115
    // appears and the dialog closes as Rejected, with no second try.
    QTest::keyClicks(edit, QStringLiteral("1111"));
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_FALSE(login.isVisible());
    EXPECT_EQ(login.result(), QDialog::Rejected);
    ASSERT_FALSE(prompt.askedIds().empty());
    EXPECT_EQ(prompt.askedIds().back(), 115);
}

TEST(DeviceAddressDlg, HoldsTheNewAddressWithinOneToThirty)
{
    std::uint16_t target = 7;
    {
        CDeviceAddressDlg dlg(nullptr, target, 5);
        dlg.show();
        test::saveScreenshot(&dlg, QStringLiteral("device-address"));
        auto* fresh = dlg.findChild<QSpinBox*>();
        // With the old value selected, the typed digits replace it instead of being added to it.
        fresh->selectAll();
        QTest::keyClicks(fresh, QStringLiteral("45"));
        QTest::keyClick(fresh, Qt::Key_Return);
        // A plain QSpinBox with a maximum of 30 would refuse the second digit and stay at 4. Here
        // 45 must be taken and brought down to 30, and the same Return must accept the dialog and
        // write the value to target.
        EXPECT_EQ(fresh->value(), 30);
        EXPECT_EQ(target, 30);
    }
    CDeviceAddressDlg dlg(nullptr, target, 5);
    dlg.show();
    // The dialog writes to target only when it is accepted, so Cancel leaves the 30 from above.
    QTest::mouseClick(dlg.buttons()->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    EXPECT_EQ(target, 30);
}

// The small start-up dialogs show their texts whole in both languages.
TEST(StartupDialogs, ShowTheirTextsWholeInGermanAndEnglish)
{
    // Language 0 is the German of the source texts and needs nothing installed. For English the
    // catalogue has to be in place before the dialogs are built, as they fetch their texts then.
    for (const int language : {0, 1}) {
        SCOPED_TRACE(language);
        if (language != 0) {
            ASSERT_TRUE(LanguageCatalogue::Install(language));
        }
        {
            CLogin login(nullptr, 1234);
            login.show();
            test::expectTextsFit(&login);
        }
        {
            std::uint16_t target = 7;
            CDeviceAddressDlg address(nullptr, target, 5);
            address.show();
            test::expectTextsFit(&address);
        }
        {
            CIsConnectingDialog box;
            box.show();
            test::expectTextsFit(&box);
        }
        // The catalogue applies to the whole program, so German is put back for the tests that
        // follow, which look for buttons by their German texts.
        LanguageCatalogue::Install(0);
    }
}

TEST(IsConnectingDialog, IsMadeHidden)
{
    CIsConnectingDialog box;
    EXPECT_FALSE(box.isVisible());
    box.show();
    test::saveScreenshot(&box, QStringLiteral("is-connecting"));
    // A QDialog normally closes on Escape. This box must ignore the key and stay until the program
    // hides it.
    QTest::keyClick(&box, Qt::Key_Escape);
    EXPECT_TRUE(box.isVisible());
}

// A box that reports a failed read stays open while the pages' ticks go on;
// a tick that waits for the device meanwhile must not keep the box's buttons
// from the user, or the box can never be closed while the device is silent.
TEST(DialogPrompt, ItsButtonsAnswerWhileATickWaitsForTheDevice)
{
    CDialogPrompt prompt;
    bool closedDuringWait = false;
    // ask blocks until the box is answered, so the tick is queued beforehand and runs inside the
    // box's own event loop, where the box is the active modal widget.
    QTimer::singleShot(0, [&closedDuringWait] {
        QPointer<QMessageBox> box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_FALSE(box.isNull());
        QAbstractButton* ok = box->buttons().value(0);
        ASSERT_NE(ok, nullptr);
        // The click is queued too, so that it can arrive only while waitUntil below is handling
        // events. Clicking directly would close the box before the wait began and prove nothing.
        QTimer::singleShot(0, ok, [ok] { QTest::mouseClick(ok, Qt::LeftButton); });
        // The box may be hidden or already destroyed when the condition is tested; the QPointer
        // turns null in the second case. If the click does not get through, the wait gives up
        // after five seconds and the result is false.
        closedDuringWait = platform::waitUntil([&box] { return box.isNull() || !box->isVisible(); },
                                               std::chrono::seconds(5));
    });
    EXPECT_EQ(prompt.ask({381,
                          QStringLiteral("Kommunikationsfehler!\nError Code: 1c"),
                          platform::Icon::Error,
                          platform::Buttons::Ok,
                          platform::Answer::Ok,
                          {}}),
              platform::Answer::Ok);
    EXPECT_TRUE(closedDuringWait) << "the click waited until the tick's wait had ended";
}

// A save question names its page in its title, which the window manager cuts
// where the title is wider than the box: the box is wide enough for its whole
// title beside the title bar's icon and buttons, in German and English.
TEST(DialogPrompt, TheBoxIsWideEnoughForItsWholeTitle)
{
    struct Case
    {
        const char* title;
        const char* text;
    };
    for (const Case& c :
         {Case{"Demo Vantorix 4 - Temperaturabhängige Lichtreduzierung",
               "Änderungen in Demo Vantorix 4 speichern?"},
          Case{"Demo Vantorix 4 - Temperature-dependent light reduction", "Save changes to Demo Vantorix 4?"},
          Case{"Demo Vantorix 3 - Email-Benachrichtigung (Vantorix)",
               "Änderungen in Demo Vantorix 3 speichern?"}}) {
        SCOPED_TRACE(c.title);
        CDialogPrompt prompt;
        int width = 0;
        int needed = 0;
        QString shownTitle;
        // Runs inside ask, while the box is open. The box is gone once ask returns, so its width
        // and title are copied out here and compared afterwards.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            width = box->width();
            shownTitle = box->windowTitle();
            // Window managers often draw titles in bold, which is wider than the box's own font.
            // To this come 4 * 24 = 96 pixels.
            QFont bold = box->font();
            bold.setBold(true);
            // The title, a title bar's icon and its three buttons.
            needed = QFontMetrics(bold).horizontalAdvance(box->windowTitle()) + 4 * 24;
            // The button is German even for the English title, because no catalogue is installed.
            // Without this click ask would not return.
            QTest::mouseClick(button(box, QStringLiteral("Abbrechen")), Qt::LeftButton);
        });
        platform::Message m;
        m.id = 670;
        m.text = QString::fromUtf8(c.text);
        m.icon = platform::Icon::Question;
        m.buttons = platform::Buttons::YesNoCancel;
        m.defaultAnswer = platform::Answer::Yes;
        m.title = QString::fromUtf8(c.title);
        EXPECT_EQ(prompt.ask(m), platform::Answer::Cancel);
        EXPECT_EQ(shownTitle, QString::fromUtf8(c.title));
        EXPECT_GE(width, needed);
    }
}

// A file dialog that names no folder of its own opens in the user's documents
// folder the first time and afterwards where the last such file was chosen;
// one that names its folder opens there and leaves the remembered one alone.
TEST(DialogPrompt, AFileDialogWithoutAFolderOpensInTheDocumentsThenWhereTheLastFileWas)
{
    QTemporaryDir documents;
    QTemporaryDir elsewhere;
    QTemporaryDir named;
    // On Linux, Qt looks up the documents folder in this file, so writing it points the dialog to
    // a temporary folder. XDG_CONFIG_HOME has to name an existing folder for this.
    const QString userDirs =
        QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath(QStringLiteral("user-dirs.dirs"));
    {
        QFile dirs(userDirs);
        ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
        dirs.write(QStringLiteral("XDG_DOCUMENTS_DIR=\"%1\"\n").arg(documents.path()).toUtf8());
    }
    // A folder remembered by an earlier run would otherwise be used in place of the documents
    // folder.
    platform::openSettings()->remove(QStringLiteral("Settings/FileFolder"));
    QStringList opened;
    // The user reads the folder the dialog shows and types a file's whole path.
    const auto chooseIn = [&](const QString& file) {
        // Has to be set up before each chooseFile, which blocks until the dialog closes. The path
        // is captured by value because the handler runs after chooseIn has returned.
        test::onNextModal<QFileDialog>([&opened, file](QFileDialog* dialog) {
            opened << QDir::cleanPath(dialog->directory().absolutePath());
            // This is the object name of the entry field in Qt's own file dialog; a native dialog
            // would have no such child.
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(name, nullptr);
            name->setFocus();
            name->selectAll();
            QTest::keyClicks(name, file);
            QTest::keyClick(name, Qt::Key_Return);
        });
    };
    CDialogPrompt prompt;
    platform::FileRequest request;
    // A save dialog accepts names of files that do not exist. No file is ever created here, so the
    // repeated a.txt brings no question about overwriting either.
    request.save = true;
    request.filter = QStringLiteral("Text (*.txt)");
    const QString first = QDir(elsewhere.path()).filePath(QStringLiteral("a.txt"));
    chooseIn(first);
    EXPECT_EQ(prompt.chooseFile(request), first);
    platform::FileRequest own = request;
    own.directory = named.path();
    const QString second = QDir(named.path()).filePath(QStringLiteral("b.txt"));
    chooseIn(second);
    EXPECT_EQ(prompt.chooseFile(own), second);
    // The third dialog must open in elsewhere, where the first file was chosen, and not in named,
    // which the request before it gave by itself.
    chooseIn(first);
    EXPECT_EQ(prompt.chooseFile(request), first);
    // The temporary folders vanish with this test, so later ones must not be sent to them.
    QFile::remove(userDirs);
    const QStringList expected{QDir::cleanPath(documents.path()), QDir::cleanPath(named.path()),
                               QDir::cleanPath(elsewhere.path())};
    // Comparing one joined text makes a failure print all the folders in order.
    EXPECT_EQ(opened.join(QLatin1Char('\n')).toStdString(), expected.join(QLatin1Char('\n')).toStdString());
}

TEST(DialogPrompt, AsksWithGermanButtonsAndHidesSecrets)
{
    CDialogPrompt prompt;
    QTimer::singleShot(0, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        test::saveScreenshot(box, QStringLiteral("prompt-question"));
        // The default answer is Yes, so a No can only come from this click.
        QTest::mouseClick(button(box, QStringLiteral("&Nein")), Qt::LeftButton);
    });
    EXPECT_EQ(prompt.ask({670,
                          QStringLiteral("Änderungen speichern?"),
                          platform::Icon::Question,
                          platform::Buttons::YesNoCancel,
                          platform::Answer::Yes,
                          {}}),
              platform::Answer::No);

    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        auto* edit = dialog->findChild<QLineEdit*>();
        EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
        QTest::keyClicks(edit, QStringLiteral("geheim"));
        QTest::keyClick(edit, Qt::Key_Return);
    });
    // The true asks for a hidden entry, which the handler above checks by the field's echo mode.
    // The text must still come back as it was typed.
    EXPECT_EQ(prompt.enterText({0, {}, QStringLiteral("Passwort:"), {}, true, 0}), QStringLiteral("geheim"));

    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // Rows count from 0, so the second entry, "b", gives the result 1.
        dialog->findChild<QListWidget*>()->setCurrentRow(1);
        QTest::mouseClick(button(dialog, QStringLiteral("OK")), Qt::LeftButton);
    });
    EXPECT_EQ(
        prompt.choose({0, {}, QStringLiteral("Modul wählen"), {QStringLiteral("a"), QStringLiteral("b")}}),
        1);
}

} // namespace
