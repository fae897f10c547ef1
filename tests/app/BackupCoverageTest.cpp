// Everything a page saves is in the device's backup. On every page of every
// device each control that takes an edit is worked once, the first and the
// last row of each of its lists are edited through their editor, each dialog
// its buttons open is worked and confirmed (with each item of its trees
// selected, and the touch keys' set-up once a device), and the page is saved;
// every parameter the device then receives must be in the settings list of
// the device's definition file, in its sensor data, or in the short table
// below of what a backup leaves out on purpose; and the list's entry must be
// of the kind the page wrote (a number, a text, a byte block). A page that
// gains a setting, a layout that moves a block away from its list, or a block
// listed as a text, fails here by name.

#include "controllers/PageHarness.h"
#include "DecliningPrompt.h"
#include "PageEdits.h"
#include "SimulatedDevices.h"
#include "support/DialogDriver.h"

#include "app/PageTable.h"
#include "editors/CTouchSetup.h"
#include "model/ParameterArray.h"
#include "model/QorDevice.h"
#include "shell/NavTreeCtrl.h"
#include "shell/NerevoApp.h"
#include "shell/QorDeviceDoc.h"
#include "shell/QorDeviceFormView.h"
#include "shell/UnavailableFormView.h"
#include "widgets/CGridListCtrlEx.h"
#include "widgets/EditorDialog.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QDialog>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

// Works every control of a dialog once and confirms it; a dialog that
// refuses OK is left unchanged.
void workAndConfirm(QDialog* dialog)
{
    for (QWidget* control : test::editableControls(dialog))
        test::work(control);
    dialog->accept();
    if (dialog->isVisible())
        dialog->reject();
}

// What a backup leaves out on purpose, and why: the devices (all when empty;
// "sms-module" for the SMS module's own numbers), the numbers from `first`
// to `last`, repeated `times` times `every` numbers further on.
struct NotBackedUp
{
    const char* devices;
    int first;
    int last;
    int times;
    int every;
    const char* reason;
};

const NotBackedUp kNotBackedUp[] = {
    {"vantorix3 vazu halvaro kv6 kv7", 821, 822, 1, 1000,
     "the device clock: a restore would set the time back to that of the backup"},
    {"vantorix4", 905, 906, 1, 1000,
     "the device clock: a restore would set the time back to that of the backup"},
    {"", 10406, 10406, 1, 1000, "the command word: starts a maintenance, a storm or a scene by hand"},
    {"", 10097, 10097, 1, 1000, "the operating mode: a manual or test mode, switched on and off by hand"},
    {"", 10095, 10095, 1, 1000, "the minute a light test shows: a live value of the test"},
    {"", 10125, 10126, 4, 1000, "the switch outputs' manual control and states: switched by hand"},
    {"raror2", 10232, 10232, 1, 1000, "the stirrers' run by hand: a command"},
    {"vantorix3 vantorix4", 10246, 10246, 1, 1000, "the stirrers' run by hand: a command"},
    {"vantorix4 vazu raror2 raror3", 10638, 10638, 1, 1000,
     "the WLAN key: no key is kept in a settings file"},
    {"vantorix4 vazu raror2 raror3", 10642, 10642, 1, 1000,
     "the WLAN key: no key is kept in a settings file"},
    {"kv7", 1038, 1038, 1, 1000, "the WLAN key: no key is kept in a settings file"},
    {"kv7", 1056, 1056, 1, 1000, "the WLAN key: no key is kept in a settings file"},
    {"kv7", 10399, 10399, 1, 1000, "the light values of the manual mode: live values"},
    {"vantorix3 vantorix4", 10141, 10143, 1, 1000,
     "the network cards' settings: a card cannot give them back, so a backup cannot read them"},
    {"vantorix4", 970, 970, 1, 1000,
     "the touch keys' own or standard calibration: of this unit's keys, like the sensors' calibration"},
    {"kv6 kv7", 529, 529, 1, 1000,
     "the touch keys' own or standard calibration: of this unit's keys, like the sensors' calibration"},
    {"vantorix3", 4035, 4035, 1, 1000, "the mail account's password: no password is kept in a settings file"},
    {"vantorix4", 10684, 10684, 1, 1000,
     "the mail account's password: no password is kept in a settings file"},
    {"vantorix4", 10456, 10456, 1, 1000,
     "the mail account's take-over: a command, which a restore gives itself once it has written"},
    {"vantorix4 vazu raror2 raror3", 10647, 10647, 1, 1000,
     "the network module's web password: no password is kept in a settings file"},
    {"kv7", 1077, 1077, 1, 1000, "the network module's web password: no password is kept in a settings file"},
    {"vantorix3", 1831, 1832, 1, 1000, "the web server's passwords: no password is kept in a settings file"},
    {"raror2 raror3", 865, 865, 1, 1000, "the WLAN key: no key is kept in a settings file"},
    {"raror2 raror3", 881, 881, 1, 1000, "the WLAN key: no key is kept in a settings file"},
    {"raror2 raror3", 924, 924, 1, 1000, "the access point's WLAN key: no key is kept in a settings file"},
    {"raror2 raror3", 940, 940, 1, 1000, "the access point's WLAN key: no key is kept in a settings file"},
    {"raror2 raror3", 959, 959, 1, 1000,
     "the web administrator's password: no password is kept in a settings file"},
    {"vantorix3 vantorix4", 10351, 10379, 4, 1000,
     "the lamps' operating hours: counted by the device, set by hand when a lamp is changed"},
    {"vazu", 10311, 10347, 2, 1000,
     "the lamps' operating hours: counted by the device, set by hand when a lamp is changed"},
    {"vazu", 10469, 10481, 1, 1000,
     "the lamps' operating hours: counted by the device, set by hand when a lamp is changed"},
    {"vantorix4", 10284, 10299, 4, 1000,
     "the switch outputs' operating hours: counted by the device, set by hand when a part is changed"},
    {"vantorix4", 10450, 10450, 4, 1000,
     "the feeders' fill level: what a container holds, set by hand when it is refilled"},
    {"vazu", 10450, 10452, 1, 1000,
     "the feeders' fill level: what a container holds, set by hand when it is refilled"},
    {"vantorix4", 25, 25, 4, 26,
     "a sensor's measuring range: chosen for the probe plugged in, and left out of the sensor data"},
    {"sms-module", 8, 8, 1, 1, "the SIM card's PIN: no PIN is kept in a settings file"},
    {"sms-module", 128, 128, 30, 30, "the passwords of the messages: no password is kept in a settings file"},
    {"sms-module", 2060, 2060, 1, 1,
     "the module's clock: a restore would set the time back to that of the backup"},
};

bool notBackedUp(const char* device, int number)
{
    for (const NotBackedUp& n : kNotBackedUp) {
        const QStringList devices =
            QString::fromLatin1(n.devices).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (!devices.isEmpty() && !devices.contains(QLatin1String(device)))
            continue;
        for (int k = 0; k < n.times; ++k) {
            if (number >= n.first + n.every * k && number <= n.last + n.every * k)
                return true;
        }
    }
    return false;
}

// The parameter numbers of a list.
QSet<int> numbersOf(const CParameterArray& list)
{
    QSet<int> numbers;
    for (const CParameter& entry : list.entries())
        numbers.insert(entry.number);
    return numbers;
}

// The kind of each entry of a list by its number.
QHash<int, CParameter::Kind> kindsOf(const CParameterArray& list)
{
    QHash<int, CParameter::Kind> kinds;
    for (const CParameter& entry : list.entries())
        kinds.insert(entry.number, entry.kind);
    return kinds;
}

// One write from its trace line ("@1 W 906 9191", "@34 B 170 54656d70").
struct Written
{
    int address = 0;
    int number = 0;
    bool block = false;
    QByteArray bytes;
};

Written written(const QString& line)
{
    return {line.section(QLatin1Char(' '), 0, 0).mid(1).toInt(), line.section(QLatin1Char(' '), 2, 2).toInt(),
            line.section(QLatin1Char(' '), 1, 1) == QLatin1String("B"),
            QByteArray::fromHex(line.section(QLatin1Char(' '), 3, 3).toLatin1())};
}

// Why an entry of this kind cannot hold what the page wrote, or nothing. A
// backup reads a text entry without its zero bytes, so bytes with a zero
// among them (other than an empty text's end mark) need a byte block.
std::optional<std::string> kindMismatch(CParameter::Kind kind, const Written& w)
{
    using Kind = CParameter::Kind;
    if (!w.block && kind != Kind::Number)
        return "as a number, which the backup holds as " +
               std::string(kind == Kind::Text ? "a text" : "a byte block");
    if (w.block && kind == Kind::Number)
        return "as a block, which the backup holds as a number";
    if (kind == Kind::Text && w.bytes.contains('\0') && w.bytes != QByteArray(1, '\0'))
        return "as bytes with a zero among them, which the backup's text entry drops";
    return std::nullopt;
}

// The SMS module answers at this address of its own.
constexpr int kSmsStation = 34;

// Edits the first and the last row of each of the page's lists through
// "Bearbeiten" (the last row shows a block's stride): every control of its
// editor worked once, then OK; whatever else opens meanwhile is closed
// unchanged.
void editRows(CQorDeviceFormView& page, test::PageHarness& harness)
{
    harness.idle(4);
    const QList<widgets::CGridListCtrlEx*> lists = test::rowLists(page);
    for (widgets::CGridListCtrlEx* list : lists) {
        const int rows = list->model()->rowCount();
        std::vector<int> edits{0};
        if (rows > 1)
            edits.push_back(rows - 1);
        for (const int row : edits) {
            const QRect cell = list->visualRect(list->model()->index(row, 0));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
            QAbstractButton* edit = test::editButton(page);
            if (edit == nullptr)
                continue;
            bool edited = false;
            const test::EveryModal<QDialog> editor([&](QDialog* dialog) {
                if (edited) {
                    dialog->reject();
                    return;
                }
                edited = true;
                workAndConfirm(dialog);
            });
            QTest::mouseClick(edit, Qt::LeftButton);
            harness.idle(2);
        }
    }
}

// A button that opens a window ends in an ellipsis ("Webserver ...").
bool opensADialog(const QAbstractButton* b)
{
    const QString text = b->text().remove(QLatin1Char('&')).trimmed();
    return text.endsWith(QLatin1String("...")) || text.endsWith(QChar(0x2026));
}

QList<QPointer<QAbstractButton>> dialogButtons(QWidget* within)
{
    QList<QPointer<QAbstractButton>> buttons;
    for (auto* b : within->findChildren<QAbstractButton*>()) {
        if (b->isVisible() && b->isEnabled() && opensADialog(b))
            buttons.append(b);
    }
    return buttons;
}

// Opens the dialogs of the page's buttons, with each item of the page's trees
// selected in turn (a tree names what a button works on, such as a card).
// Each editor (a dialog that edits settings) of a kind not yet seen on the
// page has every control worked once and is confirmed; every other window is
// closed unchanged, and every question is declined. The touch keys' set-up
// is opened once (`touchKeys` then clears) and its choices clicked. Returns the writes, as
// ranges of writesSinceMark(), of the clicks that confirmed no editor: those
// were commands of the page, no settings.
QList<std::pair<int, int>> openDialogs(CQorDeviceFormView& page, test::PageHarness& harness, bool& touchKeys)
{
    QList<std::pair<int, int>> commands;
    QSet<const QMetaObject*> edited;
    test::DecliningPrompt declining;
    const platform::ScopedPrompt scope{declining};
    const auto clickAll = [&] {
        for (const QPointer<QAbstractButton>& button : dialogButtons(page.formWidget())) {
            if (button.isNull() || !button->isVisible() || !button->isEnabled())
                continue;
            bool confirmed = false;
            const test::EveryModal<QDialog> dialogs([&](QDialog* dialog) {
                auto* editor = qobject_cast<CEditorDialog*>(dialog);
                if (editor == nullptr || confirmed || edited.contains(editor->metaObject())) {
                    dialog->reject();
                    return;
                }
                edited.insert(editor->metaObject());
                confirmed = true;
                workAndConfirm(dialog);
            });
            const auto before = static_cast<int>(harness.simulator().writesSinceMark().size());
            QTest::mouseClick(button, Qt::LeftButton);
            harness.idle(2);
            const auto after = static_cast<int>(harness.simulator().writesSinceMark().size());
            if (!confirmed)
                commands.append({before, after});
        }
    };
    clickAll();
    // The touch keys' set-up, a command of the menu, writes as its choices are clicked.
    if (touchKeys && page.CanSetUpCapacitiveKeys()) {
        touchKeys = false;
        const test::EveryModal<CCTouchSetup> setup([](CCTouchSetup* dialog) {
            for (QWidget* control : test::editableControls(dialog))
                test::work(control);
            dialog->reject();
        });
        page.OnExtrasCapTouch();
        harness.idle(2);
    }
    for (auto* tree : page.formWidget()->findChildren<QTreeWidget*>()) {
        if (!tree->isVisible())
            continue;
        for (QTreeWidgetItemIterator it(tree); *it != nullptr; ++it) {
            tree->scrollToItem(*it);
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(*it).center());
            harness.idle(1);
            clickAll();
        }
    }
    return commands;
}

class BackupCoverage : public testing::TestWithParam<test::PageShard>
{
protected:
    test::PageHarness harness;
};

TEST_P(BackupCoverage, EverySavedParameterIsBackedUp)
{
    const test::PageShard shard = GetParam();
    const char* device = shard.device.simulated;
    RegisterPages(harness.app().pages());
    harness.showNavigation();
    std::optional<test::ModalCloser> closer(std::in_place);
    QStringList arguments = {QStringLiteral("--trace-addresses")};
    // A Vantorix 4 shows its e-mail page only with a network module that sends mail.
    if (QLatin1String(device) == QLatin1String("vantorix4"))
        arguments << QStringLiteral("--set") << QStringLiteral("10626=7512");
    ASSERT_TRUE(harness.open(QLatin1String(device), shard.device.family, arguments))
        << harness.simulator().error().toStdString();

    CQorDevice& qor = *harness.document()->device();
    const std::optional<QString> name = model::definitionFileName(qor.typeCode, qor.firmware);
    ASSERT_TRUE(name.has_value());
    QSet<int> settings;
    QSet<int> sensors;
    QHash<int, CParameter::Kind> kinds;
    {
        CParameterArray list(&qor);
        ASSERT_TRUE(list.LoadFromFile(model::definitionFilePath(*name))) << name->toStdString();
        // A settings backup is offered as "Einstellungen", not as sensor data.
        EXPECT_FALSE(list.HasSensorParameters()) << "the settings list holds sensor settings";
        settings = numbersOf(list);
        kinds = kindsOf(list);
        CParameterArray sensorList(&qor);
        if (sensorList.BuildSensorList())
            sensors = numbersOf(sensorList);
    }
    // What the SMS module's page writes goes into the module's own backup.
    QSet<int> sms;
    if (const auto version = !qor.station34 ? model::Read<double>{}
                                            : qor.readValue(model::Parameter::device(0),
                                                            model::Access{false, kSmsStation, false})) {
        CParameterArray list(&qor);
        const QString file =
            model::definitionFilePath(model::smsDefinitionFileName(static_cast<int>(version.value)));
        if (list.LoadFromFile(file))
            sms = numbersOf(list);
    }
    for (const int n : std::as_const(sensors)) {
        if (n > 6) {
            EXPECT_FALSE(settings.contains(n))
                << "the sensor data's " << n << " is also in the settings list";
        }
    }

    std::vector<std::pair<int, int>> items;
    for (QTreeWidgetItemIterator it(harness.tree()); *it != nullptr; ++it) {
        if (CNavTreeCtrl::itemKey(*it) != 0)
            items.emplace_back(CNavTreeCtrl::itemKey(*it), CNavTreeCtrl::itemSubIndex(*it));
    }
    int count = 0;
    bool touchKeys = true;
    for (std::size_t n = static_cast<std::size_t>(shard.shard); n < items.size(); n += shard.of) {
        const auto [key, sub] = items.at(n);
        CQorDeviceFormView* page = harness.openItem(key, sub);
        ASSERT_NE(page, nullptr) << "page " << key << "/" << sub;
        if (qobject_cast<CUnavailableFormView*>(page) != nullptr)
            continue;
        harness.idle(4);
        const std::string title =
            page->windowTitle().toStdString() + " (" + std::to_string(key) + "/" + std::to_string(sub) + ")";
        harness.simulator().mark();
        for (QWidget* control : test::editableControls(*page)) {
            test::work(control);
            harness.idle(1);
        }
        closer.reset();
        editRows(*page, harness);
        const QList<std::pair<int, int>> commands = openDialogs(*page, harness, touchKeys);
        closer.emplace();
        harness.prompt().clear();
        harness.document()->OnSettingsSaveChanges();
        (void)harness.runUntil([&] { return !page->writePending(); }, 40);
        harness.idle(2);
        QSet<std::pair<int, int>> seen;
        const QStringList writes = harness.simulator().writesSinceMark();
        for (int i = 0; i < writes.size(); ++i) {
            if (std::any_of(commands.begin(), commands.end(),
                            [i](const auto& range) { return i >= range.first && i < range.second; }))
                continue;
            const Written w = written(writes.at(i));
            const int address = w.address;
            const int number = w.number;
            if (address != kSmsStation && kinds.contains(number)) {
                if (const auto why = kindMismatch(kinds.value(number), w))
                    ADD_FAILURE() << device << ": " << title << " writes " << number << " " << *why;
            }
            if (seen.contains({address, number}))
                continue;
            seen.insert({address, number});
            ++count;
            if (address == kSmsStation) {
                if (!sms.contains(number) && !notBackedUp("sms-module", number))
                    ADD_FAILURE() << device << ": " << title << " writes " << number
                                  << " of the SMS module, which its backup does not hold";
            } else if (!settings.contains(number) && !sensors.contains(number) &&
                       !notBackedUp(device, number)) {
                ADD_FAILURE() << device << ": " << title << " writes " << number << ", which no backup holds";
            }
        }
        page->SetModified(false);
        harness.prompt().clear();
        ASSERT_TRUE(harness.reopen());
    }
    RecordProperty("written", count);
}

INSTANTIATE_TEST_SUITE_P(AllPages, BackupCoverage,
                         testing::ValuesIn(test::pageShards({4, 4, 2, 1, 1, 1, 1, 1})), test::pageShardName);

} // namespace
