// What the user reads follows the program's language, German or English:
// dates and month names, Qt's own buttons and menus, and the default names of
// a controller's sensors; and the texts read without slips.

#include "controllers/PageHarness.h"
#include "SimulatedDevices.h"

#include "app/PageTable.h"
#include "lighting/seasonal/SeasonalLightingFormView.h"
#include "link/ConnectionArray.h"
#include "platform/Folders.h"
#include "platform/Prompt.h"
#include "shell/DialogPrompt.h"
#include "shell/LanguageCatalogue.h"
#include "shell/MainFrame.h"
#include "shell/NavTreeCtrl.h"
#include "shell/NerevoApp.h"
#include "shell/QorDeviceDoc.h"
#include "shell/QorDeviceFormView.h"
#include "support/DialogDriver.h"
#include "support/TestEnvironment.h"
#include "widgets/CGridListCtrlEx.h"
#include "widgets/chart/ChartScale.h"
#include "widgets/Ribbon.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidgetItemIterator>

namespace {

// One row per language. The first test compares the date, month and sensor fields with what a
// controller's pages show, while the other tests read only the language number and keep their
// expected texts beside the checks. The narrow strings hold UTF-8, so those with umlauts go
// through QString::fromUtf8 before they are compared.
struct LanguageCase
{
    // The number handed to LanguageCatalogue::Install: 0 is German, and the tests take any other
    // value for English.
    int language;
    const char* productionDate; // the simulated Vantorix 4 was made on 21 April 2019
    QStringList seasonalDates;  // the days of its seasonal table
    const char* june;
    // Days count from 0 here: January fills 0 to 30 and February 31 to 58, so without a leap day
    // 59 is 1 March.
    const char* dayOfYearLabel; // the chart label of day 59 of the year
    // The first four sensor entries in the order of the tree; further ones are not compared.
    QStringList sensors;
};

const LanguageCase kCases[] = {
    {0,
     "21.04.2019",
     {"21. März", "21. Juni", "21. September", "21. Dezember"},
     "Juni",
     "01. März",
     {"pH-Wert 1 (Sensorindex = 1)", "Temperatur 1 (Sensorindex = 2)", "Leitwert(S) 1 (Sensorindex = 3)",
      "Redox 1 (Sensorindex = 4)"}},
    {1,
     "21/04/2019",
     {"21 March", "21 June", "21 September", "21 December"},
     "June",
     "01. Mar",
     {"pH-value 1 (sensor index = 1)", "Temperature 1 (sensor index = 2)", "Conduct.(S) 1 (sensor index = 3)",
      "Redox 1 (sensor index = 4)"}},
};

// The language is state that outlives a single test, so it is installed before the body creates
// its widgets and set back afterwards.
class Language : public testing::TestWithParam<LanguageCase>
{
protected:
    // A fatal failure here makes googletest skip the body, so no test compares texts against a
    // catalogue that was not installed.
    void SetUp() override { ASSERT_TRUE(LanguageCatalogue::Install(GetParam().language)); }
    // Runs after a failed body too, so the tests that follow in the same process start in German
    // again.
    void TearDown() override { LanguageCatalogue::Install(0); }
};

// The Vantorix 4's start page, its seasonal light and its tree, as the user
// sees them.
TEST_P(Language, DatesMonthsAndSensorNamesOfAControllerFollowTheLanguage)
{
    const LanguageCase& c = GetParam();
    test::PageHarness harness;
    RegisterPages(harness.app().pages());
    harness.showNavigation();
    ASSERT_TRUE(harness.open("vantorix4", model::Family::Vantorix4))
        << harness.simulator().error().toStdString();
    // The page exists before its values have been read from the device; the fields below are only
    // meaningful once it reports itself loaded.
    ASSERT_TRUE(harness.runUntil([&] { return harness.page()->isLoaded(); }));

    // Widgets are found by their object names, so renaming one in the page fails the null check
    // below although the page still works.
    auto* made = harness.page()->findChild<QLineEdit*>(QStringLiteral("firmwareDate"));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->text(), QString::fromUtf8(c.productionDate));
    // The controller's clock: its date in the language's own form, with
    // its month names in the calendar.
    const QList<QDateEdit*> dates = harness.page()->findChildren<QDateEdit*>();
    ASSERT_FALSE(dates.isEmpty());
    // The expected text is built from the date the field itself holds, so the check covers the
    // form alone and does not depend on the clock's value. 21 April 2019 would have to read
    // 21.04.2019 in German and 21/04/2019 in English.
    const QDate shown = dates.first()->date();
    EXPECT_EQ(dates.first()->text(), shown.toString(c.language == 0 ? "dd.MM.yyyy" : "dd/MM/yyyy"));
    // QLocale counts months from 1, so 6 is June; the combo boxes further down count entries from
    // 0, where June is 5.
    EXPECT_EQ(dates.first()->locale().monthName(6), QString::fromUtf8(c.june));

    CQorDeviceFormView* seasonal = harness.document()->OpenPage(278, 0, QStringLiteral("page"));
    ASSERT_NE(seasonal, nullptr);
    ASSERT_TRUE(harness.runUntil([&] { return seasonal->isLoaded(); }));
    const widgets::CGridListCtrlEx* points = qobject_cast<CSeasonalLightingFormView*>(seasonal)->pointList();
    QStringList days;
    // Column 1 holds the day of each point. The whole column is compared, so a missing, additional
    // or reordered row fails as well as a wrong month name.
    for (int r = 0; r < points->rowCount(); ++r)
        days << points->cellText(r, 1);
    EXPECT_EQ(days, c.seasonalDates);
    for (const char* name : {"longestMonth", "simulationMonth"}) {
        auto* months = seasonal->findChild<QComboBox*>(QLatin1String(name));
        ASSERT_NE(months, nullptr) << name;
        ASSERT_EQ(months->count(), 12) << name;
        EXPECT_EQ(months->itemText(5), QString::fromUtf8(c.june)) << name;
    }
    EXPECT_EQ(widgets::FormatAxisLabel(59, widgets::AxisLabel::DayOfYear, 0),
              QString::fromUtf8(c.dayOfYearLabel));

    // The default names of the sensors come from the kind names of the language.
    QStringList sensors;
    for (QTreeWidgetItemIterator it(harness.tree()); *it != nullptr; ++it) {
        // The match is case-sensitive and finds both forms, "Sensorindex = 1" and "sensor index =
        // 1"; tree items without an index are passed over.
        if ((*it)->text(0).contains(QStringLiteral("index")))
            sensors << (*it)->text(0);
    }
    // A longer list is cut to four entries before the comparison; a shorter one stays short and
    // fails.
    EXPECT_EQ(sensors.mid(0, 4), c.sensors);
}

// Qt's own dialogs, buttons and menus: the input dialog of "Fenster..." and
// every message box and edit field.
TEST_P(Language, QtsOwnButtonsAndMenusFollowTheLanguage)
{
    const bool german = GetParam().language == 0;
    QStringList buttons;
    // getItem blocks in an event loop of its own, so the timer has to be set beforehand; it fires
    // inside that loop, when the dialog is the active modal widget.
    QTimer::singleShot(0, [&buttons] {
        auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr)
            return;
        for (QPushButton* b : dialog->findChildren<QPushButton*>())
            buttons << b->text().remove(QLatin1Char('&'));
        // Ends the dialog's loop, which lets getItem return and the test go on.
        dialog->reject();
    });
    bool ok = false;
    QInputDialog::getItem(nullptr, QStringLiteral("Fenster"), QStringLiteral("Fenster aktivieren:"),
                          {QStringLiteral("eins")}, 0, false, &ok);
    // The order of the buttons depends on the platform's style, so they are sorted before they are
    // compared.
    buttons.sort();
    EXPECT_EQ(buttons, german ? QStringList({"Abbrechen", "OK"}) : QStringList({"Cancel", "OK"}));

    // The box is never shown: its standard buttons have their texts as soon as they are created.
    QMessageBox box(QMessageBox::Question, QStringLiteral("Nerevo"), QStringLiteral("?"),
                    QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(box.button(QMessageBox::Yes)->text().remove(QLatin1Char('&')), german ? "Ja" : "Yes");
    EXPECT_EQ(box.button(QMessageBox::No)->text().remove(QLatin1Char('&')), german ? "Nein" : "No");

    QLineEdit edit(QStringLiteral("Text"));
    // Qt leaves the ownership of this menu to the caller, hence the unique_ptr.
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList entries;
    // An entry may carry its shortcut behind a tab and an ampersand for its access key:
    // "&Undo\tCtrl+Z" is cut to "&Undo" and then becomes "Undo".
    for (const QAction* a : menu->actions())
        entries << a->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
    EXPECT_TRUE(entries.contains(german ? "Rückgängig" : "Undo")) << entries.join(", ").toStdString();
    EXPECT_TRUE(entries.contains(german ? "Einfügen" : "Paste")) << entries.join(", ").toStdString();
}

// The file dialog that every page opens to save or read a file: Qt's own,
// with Qt's labels, buttons and tool tips, and the date, size and type of a
// file in its list, in the program's language (Qt would take the date and
// the size from the system's regional settings: "21 Mar 2026 14:05:00", "1 bytes").
TEST_P(Language, TheFileDialogFollowsTheLanguage)
{
    const bool german = GetParam().language == 0;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("notes.txt"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // A single byte calls for the singular, "1 Byte" or "1 byte", in the size column.
        ASSERT_EQ(file.write("x"), 1);
        // The byte must reach the file before its time is set: a buffered write carried out on
        // closing would replace the chosen modification time with the current one.
        ASSERT_TRUE(file.flush());
        ASSERT_TRUE(
            file.setFileTime(QDateTime(QDate(2026, 3, 21), QTime(14, 5)), QFileDevice::FileModificationTime));
    }
    // The callback fills these lists by reference while chooseFile runs; they are checked after
    // the dialog has closed.
    QStringList labels;
    QStringList buttons;
    QStringList tips;
    QStringList row;
    test::onNextModal<QFileDialog>([&](QFileDialog* dialog) {
        for (const char* name : {"lookInLabel", "fileNameLabel", "fileTypeLabel"}) {
            // A label that is not found adds an empty text, so the others keep their places and
            // the comparison fails instead of a null pointer being used. The tool tips below are
            // gathered the same way.
            auto* label = dialog->findChild<QLabel*>(QLatin1String(name));
            labels << (label != nullptr ? label->text().remove(QLatin1Char('&')) : QString());
        }
        if (auto* box = dialog->findChild<QDialogButtonBox*>())
            for (QAbstractButton* b : box->buttons())
                buttons << b->text().remove(QLatin1Char('&'));
        for (const char* name : {"backButton", "toParentButton", "newFolderButton", "detailModeButton"}) {
            auto* button = dialog->findChild<QToolButton*>(QLatin1String(name));
            tips << (button != nullptr ? button->toolTip() : QString());
        }
        // The list fills while the dialog runs; the file's row once it is there.
        auto* list = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        // Gives the file's current row, or -1 while it is not listed. It is asked anew for every
        // cell, since the row may change while the model is still filling.
        const auto fileRow = [list]() -> int {
            for (int r = 0; list != nullptr && r < list->model()->rowCount(list->rootIndex()); ++r) {
                if (list->model()->index(r, 0, list->rootIndex()).data().toString() ==
                    QLatin1String("notes.txt"))
                    return r;
            }
            return -1;
        };
        // Waiting keeps the event loop running, which the model needs to deliver its rows. If the
        // time runs out, the row list stays empty and the comparison below fails. Columns 1 to 3
        // are size, type and date.
        if (QTest::qWaitFor([&] { return fileRow() >= 0; })) {
            for (int c = 1; c <= 3; ++c)
                row << list->model()->index(fileRow(), c, list->rootIndex()).data().toString();
        }
        dialog->reject();
    });
    CDialogPrompt prompt;
    platform::FileRequest request;
    request.filter = QStringLiteral("Text (*.txt)");
    // The full path, not just the name, leads the dialog to the temporary folder, where the
    // callback looks for the file.
    request.defaultName = path;
    EXPECT_FALSE(prompt.chooseFile(request));

    // Only the buttons are sorted; labels, tips and cells keep the order in which they were read.
    // Sorting goes by character code, so "Öffnen" comes after "Abbrechen".
    buttons.sort();
    if (german) {
        EXPECT_EQ(labels, QStringList({"Suchen in:", "Dateiname:", "Dateien des Typs:"}));
        EXPECT_EQ(buttons, QStringList({"Abbrechen", "Öffnen"}));
        EXPECT_EQ(tips,
                  QStringList({"Zurück", "Übergeordnetes Verzeichnis", "Neuen Ordner erstellen", "Details"}));
        EXPECT_EQ(row, QStringList({"1 Byte", "TXT-Datei", "21.03.2026 14:05"}));
    } else {
        EXPECT_EQ(labels, QStringList({"Look in:", "File name:", "Files of type:"}));
        EXPECT_EQ(buttons, QStringList({"Cancel", "Open"}));
        EXPECT_EQ(tips, QStringList({"Back", "Parent Directory", "Create New Folder", "Detail View"}));
        EXPECT_EQ(row, QStringList({"1 byte", "TXT file", "21/03/2026 14:05"}));
    }
}

// The colour dialog behind the ribbon's "Weitere Farben...": Qt's own, in the
// program's language.
TEST_P(Language, TheColourDialogFollowsTheLanguage)
{
    const bool german = GetParam().language == 0;
    CNerevoApp app;
    app.setConnections(std::make_unique<devlink::CConnectionArray>(platform::dataFolder()));
    // Declared after the application object it is given, and therefore destroyed before it.
    CMainFrame frame(app);
    auto* button = qobject_cast<QToolButton*>(
        frame.ribbon()->elementWidget(frame.action(CMainFrame::Command::DisplayColour)));
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->menu(), nullptr);
    QStringList labels;
    QStringList buttons;
    test::onNextModal<QColorDialog>([&](QColorDialog* dialog) {
        for (QLabel* label : dialog->findChildren<QLabel*>()) {
            // Keeps the labels that name a field, known by a buddy widget or by an access key in
            // their text, and leaves out the rest.
            if (label->buddy() != nullptr || label->text().contains(QLatin1Char('&')))
                labels << label->text().remove(QLatin1Char('&'));
        }
        if (auto* box = dialog->findChild<QDialogButtonBox*>())
            for (QAbstractButton* b : box->buttons())
                buttons << b->text().remove(QLatin1Char('&'));
        dialog->reject();
    });
    // The colour dialog must stay behind the last entry of the menu; an entry added after it would
    // be triggered instead. The callback has to be in place by now, because it is what closes the
    // dialog.
    button->menu()->actions().constLast()->trigger();
    buttons.sort();
    EXPECT_EQ(buttons, german ? QStringList({"Abbrechen", "OK"}) : QStringList({"Cancel", "OK"}));
    // A sample of the labels: each must be present, and others may stand beside them.
    const QStringList some = german ? QStringList({"Grundfarben", "Farbton:", "Rot:", "Grün:"})
                                    : QStringList({"Basic colors", "Hue:", "Red:", "Green:"});
    for (const QString& text : some)
        EXPECT_TRUE(labels.contains(text)) << text.toStdString() << " in " << labels.join(", ").toStdString();
}

// The name is appended to each test's name and must be unique within the suite. Any language but 0
// is called English, so a third row would need a name of its own.
INSTANTIATE_TEST_SUITE_P(GermanAndEnglish, Language, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<LanguageCase>& info) {
                             return std::string(info.param.language == 0 ? "German" : "English");
                         });

// No text of the program says a word twice ("mit mit"): every text of the
// sources and its English translation is in the catalogues.
TEST(Texts, NoTextRepeatsAWord)
{
    const QDir folder(test::TestEnvironment::sourceDir() + QStringLiteral("/translations/en"));
    const QStringList catalogues = folder.entryList({QStringLiteral("*.ts")});
    // With no catalogue found the loop would check nothing and the test would pass.
    ASSERT_FALSE(catalogues.isEmpty());
    // Group 1 is the tag, repeated by the closing tag, and group 2 is the text between them.
    const QRegularExpression text(QStringLiteral("<(source|translation)>([^<]*)</\\1>"));
    // The word boundaries demand whole words: "mit mit" and "Die die" match, "mit mitten" does
    // not, and a comma between the words prevents a match. Single letters are ignored. Without the
    // Unicode option umlauts would not count as letters, and "für für" would be missed.
    const QRegularExpression twice(QStringLiteral("\\b(\\w{2,})\\s+\\1\\b"),
                                   QRegularExpression::CaseInsensitiveOption |
                                       QRegularExpression::UseUnicodePropertiesOption);
    for (const QString& name : catalogues) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        const QString all = QString::fromUtf8(file.readAll());
        for (auto m = text.globalMatch(all); m.hasNext();) {
            const QString t = m.next().captured(2);
            // A failed expectation does not end the loop, so one run lists every repeated word
            // with its catalogue.
            EXPECT_FALSE(twice.match(t).hasMatch()) << name.toStdString() << ": " << t.toStdString();
        }
    }
}

} // namespace
