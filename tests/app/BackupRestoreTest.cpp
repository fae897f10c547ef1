// A restore puts every setting back, and the open pages show it. On a
// controller a user changes, each on its own page, a timer's switching time,
// an output's function, a point of a light's curve, a reminder, a level
// control and a sensor's alarm limit, and saves; backs up the settings and
// the sensor data; changes all six again and saves; restores both files.
// Every page that is still open then shows the first values, and so does
// every page opened afresh on the device. The device is the simulated
// owner's tank, whose timers, lights and reminders are set up.

#include "controllers/PageHarness.h"
#include "PageEdits.h"
#include "support/DialogDriver.h"

#include "app/PageTable.h"
#include "controllers/sensors/SensorGridRows.h"
#include "controllers/sensors/Vantorix4SensorFormView.h"
#include "settings/notifications/EditEmailVantorix.h"
#include "settings/notifications/EmailEntryList.h"
#include "settings/notifications/EmailVantorixFormView.h"
#include "shell/NerevoApp.h"
#include "shell/QorDeviceDoc.h"
#include "shell/QorDeviceFormView.h"
#include "widgets/CGridListCtrlEx.h"
#include "widgets/CMyPropertyGridCtrl.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <optional>
#include <ostream>

namespace {

// One setting of one page, changed as a user changes it.
struct Target
{
    const char* what;
    int key;
    int sub;
    const char* list; // the list whose first row is edited; null: the sensor's alarm limit
};

struct Device
{
    const char* simulated;
    model::Family family;
    std::vector<Target> targets;
};

void PrintTo(const Device& d, std::ostream* out)
{
    *out << d.simulated;
}

const Device kDevices[] = {
    {"vantorix4",
     model::Family::Vantorix4,
     {{"timer's switching time", 288, 0, "times"},
      {"output's function", 297, 0, "channels"},
      {"light point", 272, 0, "points"},
      {"reminder", 289, 0, "reminders"},
      {"level control", 284, 0, "levelSettings"},
      {"sensor's alarm limit", 281, 0, nullptr}}},
    {"vantorix3",
     model::Family::Vantorix3,
     {{"timer's switching time", 37, 0, "times"},
      {"output's function", 47, 0, "channels"},
      {"light point", 23, 0, "points"},
      {"reminder", 38, 0, "reminders"},
      {"level control", 33, 0, "levelSettings"},
      {"sensor's alarm limit", 28, 0, nullptr}}},
};

std::string joined(const QStringList& texts)
{
    return texts.join(QStringLiteral(" | ")).toStdString();
}

class BackupRestore : public testing::TestWithParam<Device>
{
protected:
    CQorDeviceFormView* open(const Target& t)
    {
        CQorDeviceFormView* page = harness.openItem(t.key, t.sub);
        if (page != nullptr)
            harness.idle(12); // the live values of the rows come in (a socket's current on the tenth)
        return page;
    }

    static widgets::CGridListCtrlEx* list(CQorDeviceFormView& page, const Target& t)
    {
        for (widgets::CGridListCtrlEx* l : test::rowLists(page)) {
            if (l->objectName() == QLatin1String(t.list))
                return l;
        }
        return nullptr;
    }

    static QStringList firstRow(widgets::CGridListCtrlEx* l)
    {
        QStringList texts;
        for (int c = 0; c < l->model()->columnCount(); ++c)
            texts << l->cellText(0, c);
        return texts;
    }

    // What the page shows of the setting: the columns of the first row that
    // the first edit changed, or the alarm limit's text.
    QStringList shown(CQorDeviceFormView& page, const Target& t, const QList<int>& columns)
    {
        if (t.list == nullptr) {
            auto* sensor = qobject_cast<CVantorix4SensorFormView*>(&page);
            if (sensor == nullptr)
                return {};
            const widgets::CMyPropertyGridCtrl& grid = *sensor->grid();
            return {grid.value(grid.find(sensors::Deviation))};
        }
        widgets::CGridListCtrlEx* l = list(page, t);
        if (l == nullptr)
            return {};
        const QStringList row = firstRow(l);
        QStringList picked;
        for (int c : columns)
            picked << row.value(c);
        return picked;
    }

    // The alarm limit typed into its row: one tenth more than it shows.
    static bool typeAlarmLimit(CQorDeviceFormView& page)
    {
        auto* sensor = qobject_cast<CVantorix4SensorFormView*>(&page);
        if (sensor == nullptr)
            return false;
        widgets::CMyPropertyGridCtrl& grid = *sensor->grid();
        const widgets::PropertyId id = grid.find(sensors::Deviation);
        if (id < 0)
            return false;
        bool ok = false;
        const double now = QLocale().toDouble(grid.value(id).section(u' ', 0, 0), &ok);
        if (!ok)
            return false;
        grid.scrollToItem(grid.topLevelItem(0));
        grid.editProperty(id);
        QLineEdit* edit = nullptr;
        for (QWidget* child : grid.viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child->isVisible())
                edit = qobject_cast<QLineEdit*>(child);
        }
        if (edit == nullptr)
            return false;
        edit->selectAll();
        QTest::keyClicks(edit, QLocale().toString(now + 0.1, 'f', 1));
        QTest::keyClick(edit, Qt::Key_Return);
        QApplication::processEvents();
        return page.isModified();
    }

    // The first row edited through its editor: the first control of the
    // editor whose shown value changes is worked once, then OK.
    bool editFirstRow(CQorDeviceFormView& page, const Target& t)
    {
        widgets::CGridListCtrlEx* l = list(page, t);
        if (l == nullptr || l->model()->rowCount() == 0) {
            ADD_FAILURE() << "no rows in " << t.list << (l == nullptr ? " (no list)" : "");
            return false;
        }
        return test::editFirstRowOnce(page, *l).value_or(false) && page.isModified();
    }

    bool change(const Target& t)
    {
        CQorDeviceFormView* page = open(t);
        if (page == nullptr)
            return false;
        return t.list == nullptr ? typeAlarmLimit(*page) : editFirstRow(*page, t);
    }

    // "Änderungen speichern": every modified page writes; nothing is asked.
    void saveAll()
    {
        harness.prompt().clear();
        harness.document()->OnSettingsSaveChanges();
        EXPECT_TRUE(harness.runUntil(
            [&] {
                for (CQorDeviceFormView* v : harness.document()->views()) {
                    if (v->writePending() || v->isModified())
                        return false;
                }
                return true;
            },
            40))
            << "every page saved";
        EXPECT_TRUE(harness.prompt().messages().empty()) << messages();
    }

    // Every page of the device has read it again after a restore.
    bool everyPageReadAgain()
    {
        const bool read = harness.runUntil(
            [&] {
                for (CQorDeviceFormView* v : harness.document()->views()) {
                    if (v->fullRefreshPending() || v->refreshPending())
                        return false;
                }
                return true;
            },
            60);
        harness.idle(8);
        return read;
    }

    std::string messages()
    {
        std::string text;
        for (const platform::Message& m : harness.prompt().messages())
            text += " [" + std::to_string(m.id) + " " + m.text.toStdString() + "]";
        return text;
    }

    test::PageHarness harness;
};

TEST_P(BackupRestore, ARestorePutsEverySettingBackAndTheOpenPagesShowIt)
{
    const Device& d = GetParam();
    RegisterPages(harness.app().pages());
    harness.showNavigation();
    std::optional<test::ModalCloser> closer;
    ASSERT_TRUE(harness.open(QLatin1String(d.simulated), d.family, {QStringLiteral("--aquarium")}))
        << harness.simulator().error().toStdString();

    // The first values.
    std::vector<QList<int>> columns(d.targets.size());
    std::vector<QStringList> first(d.targets.size());
    for (std::size_t i = 0; i < d.targets.size(); ++i) {
        const Target& t = d.targets[i];
        SCOPED_TRACE(t.what);
        CQorDeviceFormView* page = open(t);
        ASSERT_NE(page, nullptr) << messages();
        const QStringList before =
            t.list != nullptr && list(*page, t) != nullptr ? firstRow(list(*page, t)) : QStringList();
        ASSERT_TRUE(change(t)) << "the edit takes";
        if (t.list != nullptr) {
            const QStringList after = firstRow(list(*page, t));
            for (int c = 0; c < after.size(); ++c) {
                if (after.at(c) != before.value(c))
                    columns[i] << c;
            }
            ASSERT_FALSE(columns[i].isEmpty());
        }
        first[i] = shown(*page, t, columns[i]);
    }
    saveAll();

    QTemporaryDir dir;
    const QString settings = dir.filePath(QStringLiteral("Einstellungen.par"));
    const QString sensorData = dir.filePath(QStringLiteral("Sensordaten.par"));
    CQorDeviceFormView* page = harness.page();
    ASSERT_NE(page, nullptr);
    harness.prompt().pickFile(settings);
    page->OnExtrasSettingsToFile();
    harness.prompt().pickFile(sensorData);
    page->OnExtrasSensorDataToFile();
    EXPECT_EQ(harness.prompt().askedIds(), (std::vector<int>{184, 243, 184, 243})) << messages();

    // Changed again.
    for (std::size_t i = 0; i < d.targets.size(); ++i) {
        const Target& t = d.targets[i];
        SCOPED_TRACE(t.what);
        ASSERT_TRUE(change(t)) << "the second edit takes";
        CQorDeviceFormView* p = harness.page();
        ASSERT_NE(shown(*p, t, columns[i]), first[i]);
    }
    saveAll();

    // Both files back.
    harness.prompt().clear();
    harness.prompt().pickFile(settings);
    page->OnExtrasFileToVantorix();
    harness.prompt().pickFile(sensorData);
    page->OnExtrasFileToVantorix();
    EXPECT_EQ(harness.prompt().askedIds(), (std::vector<int>{243, 184, 243, 184})) << messages();
    ASSERT_TRUE(everyPageReadAgain());

    // The open pages, then the device through pages opened afresh.
    for (const bool afresh : {false, true}) {
        SCOPED_TRACE(afresh ? "opened afresh" : "open during the restore");
        if (afresh) {
            ASSERT_TRUE(harness.reopen());
        }
        for (std::size_t i = 0; i < d.targets.size(); ++i) {
            const Target& t = d.targets[i];
            SCOPED_TRACE(t.what);
            CQorDeviceFormView* p = open(t);
            ASSERT_NE(p, nullptr) << messages();
            EXPECT_EQ(joined(shown(*p, t, columns[i])), joined(first[i]));
            EXPECT_FALSE(p->isModified());
        }
    }
}

// A restore that fails part-way leaves written what it wrote: the open pages
// read the device again, so that a page showing the values from before does
// not write them back at its next save. The device refuses the wireless
// card's setting, which the settings file holds; the user ignores it.
TEST_P(BackupRestore, ARestoreThatFailsPartWayStillHasTheOpenPagesReadTheDevice)
{
    const Device& d = GetParam();
    const Target& timer = d.targets.front();
    RegisterPages(harness.app().pages());
    harness.showNavigation();
    std::optional<test::ModalCloser> closer;
    ASSERT_TRUE(harness.open(QLatin1String(d.simulated), d.family, {QStringLiteral("--aquarium")}))
        << harness.simulator().error().toStdString();
    CQorDeviceFormView* page = open(timer);
    ASSERT_NE(page, nullptr) << messages();
    const QStringList before = firstRow(list(*page, timer));
    ASSERT_TRUE(change(timer));
    QList<int> columns;
    const QStringList after = firstRow(list(*page, timer));
    for (int c = 0; c < after.size(); ++c) {
        if (after.at(c) != before.value(c))
            columns << c;
    }
    ASSERT_FALSE(columns.isEmpty());
    const QStringList first = shown(*page, timer, columns);
    saveAll();

    QTemporaryDir dir;
    const QString settings = dir.filePath(QStringLiteral("Einstellungen.par"));
    harness.prompt().pickFile(settings);
    page->OnExtrasSettingsToFile();
    ASSERT_TRUE(change(timer)) << "the second edit takes";
    saveAll();
    ASSERT_NE(shown(*page, timer, columns), first);

    ASSERT_TRUE(harness.simulator().addFault(QStringLiteral("refuse=4")));
    harness.prompt().clear();
    harness.prompt().pickFile(settings);
    harness.prompt().answer(platform::Answer::Ignore);
    page->OnExtrasFileToVantorix();
    EXPECT_EQ(harness.prompt().askedIds(), (std::vector<int>{243, 121, 182})) << messages();
    ASSERT_TRUE(everyPageReadAgain());
    EXPECT_EQ(joined(shown(*page, timer, columns)), joined(first))
        << "the open page shows what the device holds";
    EXPECT_FALSE(page->isModified());
}

// The controller's e-mail entries and its mail account come back too: an
// entry's subject and the sender's name, changed after the backup, show the
// backed-up texts again on the open page and on the device.
class EmailRestore : public BackupRestore
{
protected:
    CEmailVantorixFormView* emailPage()
    {
        auto* page = qobject_cast<CEmailVantorixFormView*>(harness.openItem(kEmailPage, 0));
        if (page != nullptr)
            (void)harness.runUntil([page] { return page->isLoaded(); });
        return page;
    }

    static void type(QLineEdit* edit, const QString& text)
    {
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Tab);
    }

    static void typeInEditor(QLineEdit* edit, const QString& text)
    {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    // A user's change of the first entry's subject and of the sender's name; a
    // new entry first when the list is empty.
    static void change(CEmailVantorixFormView& page, const QString& subject, const QString& sender)
    {
        CEmailEntryList& entries = *page.entryList();
        QAbstractButton* button = entries.newButton();
        if (!page.entries().empty()) {
            widgets::CGridListCtrlEx* grid = entries.grid();
            const QRect row = grid->visualRect(grid->model()->index(0, 0));
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, row.center());
            button = entries.editButton();
        }
        test::onNextModal<CEditEmailVantorix>([subject](CEditEmailVantorix* editor) {
            if (editor->recipientEdit()->text().isEmpty())
                typeInEditor(editor->recipientEdit(), QStringLiteral("riff@example.de"));
            typeInEditor(editor->subjectEdit(), subject);
            QTest::mouseClick(editor->buttons()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
        QTest::mouseClick(button, Qt::LeftButton);
        type(page.senderName(), sender);
    }

    // The first entry's subject as the list shows it, and the sender's name.
    static std::string shown(CEmailVantorixFormView& page)
    {
        const QString subject = page.entryList()->grid()->model()->rowCount() > 0
                                    ? page.entryList()->grid()->cellText(0, 1)
                                    : QString();
        return joined({subject, page.senderName()->text()});
    }

    static constexpr int kEmailPage = 299;
};

TEST_P(EmailRestore, TheEntriesAndTheAccountComeBack)
{
    const Device& d = GetParam();
    RegisterPages(harness.app().pages());
    harness.showNavigation();
    // The owner's tank has a network module that sends mail.
    ASSERT_TRUE(harness.open(QLatin1String(d.simulated), d.family, {QStringLiteral("--aquarium")}))
        << harness.simulator().error().toStdString();
    CEmailVantorixFormView* page = emailPage();
    ASSERT_NE(page, nullptr) << messages();
    ASSERT_TRUE(page->isLoaded());
    change(*page, QStringLiteral("Tagesbericht"), QStringLiteral("Riffbecken"));
    const std::string first = "Tagesbericht | Riffbecken";
    ASSERT_EQ(shown(*page), first);
    saveAll();

    QTemporaryDir dir;
    const QString settings = dir.filePath(QStringLiteral("Einstellungen.par"));
    harness.prompt().pickFile(settings);
    page->OnExtrasSettingsToFile();
    EXPECT_EQ(harness.prompt().askedIds(), (std::vector<int>{184, 243})) << messages();

    change(*page, QStringLiteral("Alarm im Becken"), QStringLiteral("Becken 2"));
    ASSERT_NE(shown(*page), first);
    saveAll();

    harness.prompt().clear();
    harness.prompt().pickFile(settings);
    page->OnExtrasFileToVantorix();
    EXPECT_EQ(harness.prompt().askedIds(), (std::vector<int>{243, 184})) << messages();
    ASSERT_TRUE(harness.runUntil([&] { return !page->fullRefreshPending() && !page->refreshPending(); }, 60));
    harness.idle(8);
    EXPECT_EQ(shown(*page), first) << "the open page";
    EXPECT_FALSE(page->isModified());

    ASSERT_TRUE(harness.reopen());
    page = emailPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(shown(*page), first) << "the device";
    ASSERT_EQ(page->entries().size(), 1U);
}

INSTANTIATE_TEST_SUITE_P(Controller, EmailRestore, testing::Values(kDevices[0]),
                         [](const testing::TestParamInfo<Device>& info) {
                             return std::string(info.param.simulated);
                         });

INSTANTIATE_TEST_SUITE_P(Controllers, BackupRestore, testing::ValuesIn(kDevices),
                         [](const testing::TestParamInfo<Device>& info) {
                             return std::string(info.param.simulated);
                         });

} // namespace
