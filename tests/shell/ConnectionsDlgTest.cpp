// The connection list, the device chooser and the start panel, worked through
// their buttons with a real list.

#include "shell/ConnectionsDlg.h"
#include "link/ConnectionArray.h"
#include "platform/Prompt.h"
#include "shell/ChooseDeviceDlg.h"
#include "shell/ConnectionEditor.h"
#include "shell/NRVStartDialog.h"
#include "support/DialogDriver.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

namespace {

using devlink::CConnection;
using devlink::CConnectionArray;

// The text has to match exactly, with the & of the shortcut and the dots. The result is null if no
// button carries it.
QPushButton* button(QWidget* parent, const QString& text)
{
    for (auto* b : parent->findChildren<QPushButton*>()) {
        if (b->text() == text)
            return b;
    }
    return nullptr;
}

// The members build on one another in this order: the list lives in the folder, and the services
// look into `busy`. A test gets all of them anew, so no record is left over from another.
struct ListTest : ::testing::Test
{
    QTemporaryDir folder;
    CConnectionArray list{folder.path()};
    platform::ScriptedPrompt prompt;
    platform::ScopedPrompt scoped{prompt};
    std::set<const CConnection*> busy;
    // The model name depends on the type code alone: 51 gives "Raror Maxi", anything else
    // "Modell". The names expected for new connections below start with these words. The second
    // function asks `busy` at the moment of the call, so a test fills it through the fixture.
    ConnectionServices services{[](std::uint8_t, std::uint8_t typeCode) {
                                    return typeCode == 51 ? QStringLiteral("Raror Maxi")
                                                          : QStringLiteral("Modell");
                                },
                                [this](const CConnection& c) { return busy.contains(&c); }};

    CConnection* add(const QString& name, int family = 8)
    {
        auto r = std::make_unique<CConnection>();
        r->name = name;
        r->deviceFamily = static_cast<std::uint8_t>(family);
        // The pointer is taken before the record moves into the list, which owns it from then on.
        // It is good for as long as the record stays in the list.
        CConnection* raw = r.get();
        EXPECT_TRUE(list.Add(std::move(r)));
        return raw;
    }

    // Rows stand in the order of the list, so the row is also the record's index there.
    static void select(CConnectionsDlg& d, int row)
    {
        auto* tree = d.findChild<QTreeWidget*>();
        tree->setCurrentItem(tree->topLevelItem(row));
    }
};

TEST_F(ListTest, WithoutRowsOnlyNewAndCloseWork)
{
    CConnectionsDlg dlg(nullptr, list, services, false);
    dlg.show();
    EXPECT_TRUE(button(&dlg, "&Neu...")->isEnabled());
    EXPECT_TRUE(button(&dlg, "&Schließen")->isEnabled());
    for (const char* b : {"&Bearbeiten...", "&Löschen", "&Verbinden"})
        EXPECT_FALSE(button(&dlg, QString::fromUtf8(b))->isEnabled()) << b;
}

TEST(ConnectionRows, ShowTheLinkAsTheListDoes)
{
    CConnection tcp;
    tcp.interfaceKind = 1;
    tcp.ipAddress = QStringLiteral("0.0.0.0");
    tcp.tcpPort = 10001;
    // Columns 2 to 4 are the address with its port, the baud rate's place, which a TCP/IP link
    // leaves as dashes, and the kind of link.
    EXPECT_EQ(CConnectionsDlg::RowTexts(tcp).mid(2, 3),
              (QStringList{QStringLiteral("<AUTO>:10001"), QStringLiteral("---"), QStringLiteral("TCP/IP")}));
    CConnection serial;
    EXPECT_EQ(CConnectionsDlg::RowTexts(serial)[2], QStringLiteral("<AUTO>"));
    serial.comPort = 12;
    EXPECT_EQ(CConnectionsDlg::RowTexts(serial)[2], QStringLiteral("COM 12"));
    // A kind of link that is not known gives an empty text in its column.
    serial.interfaceKind = 7;
    EXPECT_EQ(CConnectionsDlg::RowTexts(serial)[4], QString());
}

TEST_F(ListTest, TheDefaultStaysWithItsRecordWhenAnotherIsDeleted)
{
    add("A");
    add("B");
    CConnection* c = add("C");
    // The default is kept as an index, but must follow its record: C starts at 2 and stands at 1
    // once A is gone.
    list.SetDefaultIndex(2);
    CConnectionsDlg dlg(nullptr, list, services, false);
    QSignalSpy changed(&dlg, &CConnectionsDlg::listChanged);
    dlg.show();
    select(dlg, 0);
    QTest::mouseClick(button(&dlg, "&Löschen"), Qt::LeftButton);
    EXPECT_EQ(list.DefaultConnection(), c);
    EXPECT_EQ(dlg.findChild<QTreeWidget*>()->topLevelItem(1)->checkState(0), Qt::Checked);
    // One deletion is told once, although the mark has moved along with it.
    EXPECT_EQ(changed.count(), 1);

    // The default row itself, as the last row: the mark goes to the first row.
    select(dlg, 1);
    QTest::mouseClick(button(&dlg, "&Löschen"), Qt::LeftButton);
    EXPECT_EQ(list.GetCount(), 1);
    // B and C were left; with C deleted, B at index 0 is the only row and takes the mark.
    EXPECT_EQ(list.DefaultIndex(), 0);
}

TEST_F(ListTest, TickingARowMovesTheDefaultAndItCannotBeRemoved)
{
    add("A");
    add("B");
    CConnectionsDlg dlg(nullptr, list, services, false);
    dlg.show();
    auto* tree = dlg.findChild<QTreeWidget*>();
    // Setting the state in code sends the same change signal as a click on the box, so the dialog
    // reacts as it does for a user.
    tree->topLevelItem(1)->setCheckState(0, Qt::Checked);
    EXPECT_EQ(list.DefaultIndex(), 1);
    EXPECT_EQ(tree->topLevelItem(0)->checkState(0), Qt::Unchecked);
    // Clearing the mark would leave the list without a default, so the dialog sets it again at
    // once.
    tree->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
    EXPECT_EQ(tree->topLevelItem(1)->checkState(0), Qt::Checked);
    EXPECT_EQ(list.DefaultIndex(), 1);
}

TEST_F(ListTest, ARecordInUseCanNeitherBeEditedDeletedNorConnected)
{
    // Marked as in use before the dialog is built, so the buttons have the right answer from the
    // first selection on.
    busy.insert(add("A"));
    CConnectionsDlg dlg(nullptr, list, services, false);
    dlg.show();
    select(dlg, 0);
    for (const char* b : {"&Bearbeiten...", "&Löschen", "&Verbinden"})
        EXPECT_FALSE(button(&dlg, QString::fromUtf8(b))->isEnabled()) << b;
}

TEST_F(ListTest, ConnectChoosesTheRecordAndTakesTheCheckBoxWhileEscapeKeepsIt)
{
    CConnection* a = add("A");
    {
        CConnectionsDlg dlg(nullptr, list, services, false);
        dlg.show();
        select(dlg, 0);
        // The box is ticked in both halves of the test. Connecting hands the tick over, while
        // Escape drops it together with the choice.
        dlg.findChild<QCheckBox*>()->setChecked(true);
        QTest::mouseClick(button(&dlg, "&Verbinden"), Qt::LeftButton);
        EXPECT_EQ(dlg.ChosenConnection(), a);
        EXPECT_TRUE(dlg.AutoConnect());
    }
    {
        CConnectionsDlg dlg(nullptr, list, services, false);
        dlg.show();
        dlg.findChild<QCheckBox*>()->setChecked(true);
        QTest::keyClick(&dlg, Qt::Key_Escape);
        EXPECT_EQ(dlg.ChosenConnection(), nullptr);
        EXPECT_FALSE(dlg.AutoConnect());
    }
}

TEST_F(ListTest, NewAsksForTheKindAndAddsTheEditedRecord)
{
    // A name with number 1 under another model. Numbers are counted for each model name, so the
    // new record still gets "Verbindung1".
    add("Modell Verbindung1");
    CConnectionsDlg dlg(nullptr, list, services, false);
    dlg.show();
    // A modal dialog keeps the click from returning until it is closed, so what happens inside it
    // has to be arranged beforehand. The editor opens from within the chooser, and for the same
    // reason its handler is set before the device button is clicked.
    test::onNextModal<CChooseDeviceDlg>([](CChooseDeviceDlg* chooser) {
        test::saveScreenshot(chooser, QStringLiteral("choose-device"));
        test::onNextModal<CConnectionEditor>([](CConnectionEditor* editor) {
            test::saveScreenshot(editor, QStringLiteral("edit-connection3-new"));
            QTest::mouseClick(editor->buttons()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
        QTest::mouseClick(chooser->findChild<QToolButton*>(QStringLiteral("raror-maxi")), Qt::LeftButton);
    });
    QTest::mouseClick(button(&dlg, "&Neu..."), Qt::LeftButton);
    ASSERT_EQ(list.GetCount(), 2);
    const CConnection* made = list.GetAt(1);
    EXPECT_EQ(made->name, QStringLiteral("Raror Maxi Verbindung1"));
    EXPECT_EQ(made->deviceFamily, 4);
    EXPECT_EQ(made->deviceTypeCode, 51);
    EXPECT_EQ(made->comPort, 1);
    EXPECT_EQ(made->baudRate, 9600);
    // Adding a record leaves the default where it was, on the first one.
    EXPECT_EQ(list.DefaultIndex(), 0);
    test::saveScreenshot(&dlg, QStringLiteral("connections"));
}

TEST_F(ListTest, ATakenNameOnNewIsRefusedAndTheEditorStaysOpen)
{
    add("Riff");
    CConnectionsDlg dlg(nullptr, list, services, false);
    dlg.show();
    bool stayedOpen = false;
    test::onNextModal<CChooseDeviceDlg>([&](CChooseDeviceDlg* chooser) {
        test::onNextModal<CConnectionEditor>([&](CConnectionEditor* editor) {
            auto* name = editor->findChildren<QLineEdit*>().front();
            // The name is the first line edit of the editor. Its proposed text is replaced by the
            // name of the record already in the list.
            name->setText(QStringLiteral("Riff"));
            QTest::mouseClick(editor->buttons()->button(QDialogButtonBox::Ok), Qt::LeftButton);
            // Read between the refused OK and Cancel, since the editor no longer exists when the
            // outer click returns. Without the Cancel the modal dialog would stay open and the
            // test would never go on.
            stayedOpen = editor->isVisible();
            QTest::mouseClick(editor->buttons()->button(QDialogButtonBox::Cancel), Qt::LeftButton);
        });
        QTest::mouseClick(chooser->findChild<QToolButton*>(QStringLiteral("vantorix-3")), Qt::LeftButton);
    });
    QTest::mouseClick(button(&dlg, "&Neu..."), Qt::LeftButton);
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(prompt.messages().size(), 1U);
    EXPECT_EQ(list.GetCount(), 1);
}

TEST_F(ListTest, EditingAUsbDeviceSetsItsBaudRateEvenWhenCancelled)
{
    // Starts at 9600 so that the change shows. The rate is set on the record itself and not
    // through the editor's OK, which is why Cancel does not undo it.
    add("Dosierer", 10)->baudRate = 9600;
    add("Alt", 255);
    CConnectionsDlg dlg(nullptr, list, services, false);
    dlg.show();
    select(dlg, 0);
    test::onNextModal<CConnectionEditor>([](CConnectionEditor* editor) {
        QTest::mouseClick(editor->buttons()->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    });
    QTest::mouseClick(button(&dlg, "&Bearbeiten..."), Qt::LeftButton);
    EXPECT_EQ(list.GetAt(0)->baudRate, 115200);

    // A record of no family opens no editor.
    select(dlg, 1);
    // No handler is waiting here, because family 255 has no editor and the click must return by
    // itself.
    QTest::mouseClick(button(&dlg, "&Bearbeiten..."), Qt::LeftButton);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(ListTest, StartPanelMakesNumberedNamesAndTellsOfEachNewConnection)
{
    CNRVStartDialog start(list, services);
    start.resize(900, 700);
    start.show();
    QSignalSpy added(&start, &CNRVStartDialog::connectionAdded);
    // The same button twice: the second name gets the number 2 because the first is taken by then.
    for (int i = 0; i < 2; ++i) {
        test::onNextModal<CConnectionEditor>([](CConnectionEditor* editor) {
            QTest::mouseClick(editor->buttons()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
        QTest::mouseClick(start.findChild<QPushButton*>(QStringLiteral("vantorix-3")), Qt::LeftButton);
    }
    ASSERT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list.GetAt(0)->name, QStringLiteral("Modell Verbindung1"));
    EXPECT_EQ(list.GetAt(1)->name, QStringLiteral("Modell Verbindung2"));
    EXPECT_EQ(list.GetAt(1)->deviceFamily, 2);
    EXPECT_EQ(added.count(), 2);

    // A cancelled editor adds nothing.
    test::onNextModal<CConnectionEditor>([](CConnectionEditor* editor) {
        QTest::mouseClick(editor->buttons()->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    });
    QTest::mouseClick(start.findChild<QPushButton*>(QStringLiteral("raror-maxi")), Qt::LeftButton);
    // Still the two records from before; the cancelled one never reached the list.
    EXPECT_EQ(list.GetCount(), 2);
    test::saveScreenshot(&start, QStringLiteral("start-panel"));

    // Hiding the panel is also told by a signal, so its owner can take note of the choice.
    QSignalSpy off(&start, &CNRVStartDialog::switchedOff);
    QTest::mouseClick(start.findChild<QToolButton*>(QStringLiteral("hideButton")), Qt::LeftButton);
    EXPECT_EQ(off.count(), 1);
    EXPECT_FALSE(start.isVisible());
}

} // namespace

namespace {

TEST(DefaultConnectionServices, NameNewConnectionsAfterTheModelAndGuardAttachedRecords)
{
    QTemporaryDir folder;
    CConnectionArray list(folder.path());
    const ConnectionServices services = DefaultConnectionServices();
    // The name is asked from the service and not written out, so the test holds whatever the model
    // is called. In the empty list the first number is 1.
    const QString model = services.modelName(4, 51);
    EXPECT_EQ(list.MakeUniqueName(4, 51, services.modelName), model + QStringLiteral(" Verbindung1"));
    CConnection record;
    EXPECT_FALSE(services.inUse(record));
    // No device is built for this. The record's own address serves as a pointer that is not null,
    // and it must not be used as a device.
    record.device = reinterpret_cast<CQorDevice*>(&record);
    EXPECT_TRUE(services.inUse(record));
}

} // namespace
