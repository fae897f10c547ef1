// The connection editors, worked through their controls.

#include "shell/ConnectionEditor.h"
#include "link/Connection.h"
#include "platform/PortDirectory.h"
#include "platform/Prompt.h"
#include "support/DialogDriver.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryFile>
#include <QTest>

#include <vector>

namespace {

using devlink::CConnection;

// Looks a control up by the text it shows at this moment, and gives the first match or null. Tests
// that go on to change the text keep the pointer, since a second search for the old text would
// fail.
template <typename T>
T* find(QWidget* parent, const QString& text)
{
    for (T* w : parent->findChildren<T*>()) {
        if (w->text() == text)
            return w;
    }
    return nullptr;
}

QSpinBox* addressField(CConnectionEditor& e)
{
    // The address is the first spin box whose range starts at 1 and ends at 30 or 31.
    for (QSpinBox* s : e.findChildren<QSpinBox*>()) {
        // The upper limit depends on the family, so both are accepted. Comparing both ends keeps
        // out the other number fields, such as one that ends at 65535.
        if (s->minimum() == 1 && (s->maximum() == 30 || s->maximum() == 31))
            return s;
    }
    return nullptr;
}

// The first key replaces the selected text. With an empty `text` no key follows and the old
// contents stay.
void typeInto(QWidget* field, const QString& text)
{
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
}

// Tab takes the focus away, and that is the moment at which a number out of range is corrected.
void leave(QWidget* field)
{
    QTest::keyClick(field, Qt::Key_Tab);
}

// A click on OK may be refused, so the tests look at the editor or the record afterwards to see
// whether it was taken.
void save(CConnectionEditor& e)
{
    QTest::mouseClick(e.buttons()->button(QDialogButtonBox::Ok), Qt::LeftButton);
}

struct EditorTest : ::testing::Test
{
    // `prompt` comes before `scoped`, which is built from it and is destroyed first. Messages and
    // questions of the editors are collected here, where a real box would wait for a user.
    platform::ScriptedPrompt prompt;
    platform::ScopedPrompt scoped{prompt};

    static void open(QDialog& d)
    {
        d.show();
        QApplication::setActiveWindow(&d);
        // Focus changes reach the fields only in the active window. A failed assertion leaves just
        // this helper, not the test that called it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    }
};

TEST_F(EditorTest, FullEditorShowsTheAutomaticAddressAndSavesItUnchanged)
{
    CConnection record;
    record.interfaceKind = 1;
    record.ipAddress = QStringLiteral("0.0.0.0");
    CEditConnectionDlg editor(nullptr, record);
    open(editor);
    auto* ip = find<QLineEdit>(&editor, QStringLiteral("<AUTO>"));
    ASSERT_NE(ip, nullptr);
    EXPECT_FALSE(ip->isEnabled());
    EXPECT_TRUE(find<QCheckBox>(&editor, QStringLiteral("Automatisch suchen"))->isChecked());
    test::saveScreenshot(&editor, QStringLiteral("edit-connection-tcp"));
    save(editor);
    EXPECT_EQ(editor.result(), QDialog::Accepted);
    EXPECT_EQ(record.ipAddress, QStringLiteral("0.0.0.0"));
}

TEST_F(EditorTest, AddressIsHeldWithinTheEditorsRangeWhenTheFieldIsLeft)
{
    struct Case
    {
        int family;
        QString typed;
        int shown;
    };
    // Families 8 and 2 allow addresses up to 31, families 1 and 9 up to 30, so the same 45 ends as
    // 31 in one editor and 30 in another. The lowest is 1 in both, which is where 0 ends up.
    for (const Case& c : {Case{8, "45", 31}, Case{2, "0", 1}, Case{1, "45", 30}, Case{9, "0", 1}}) {
        CConnection record;
        // A port that differs from the automatic one, so the last check can tell whether saving
        // the address changed it.
        record.comPort = 3;
        record.deviceFamily = static_cast<std::uint8_t>(c.family);
        auto editor = MakeConnectionEditor(EditorForFamily(c.family), nullptr, record, {});
        open(*editor);
        QSpinBox* address = addressField(*editor);
        ASSERT_NE(address, nullptr) << c.family;
        typeInto(address, c.typed);
        leave(address);
        EXPECT_EQ(address->text(), QString::number(c.shown)) << c.family << " " << c.typed.toStdString();
        save(*editor);
        EXPECT_EQ(record.busAddress, c.shown);
        EXPECT_EQ(record.comPort, 3) << "the port is not touched";
    }
}

TEST_F(EditorTest, AnUnlistedBaudRateIsKept)
{
    CConnection record;
    // This rate has no entry in the list. OK without touching the list must not replace it by one
    // of the listed rates.
    record.baudRate = 115200;
    CEditConnectionDlg editor(nullptr, record);
    open(editor);
    test::saveScreenshot(&editor, QStringLiteral("edit-connection-serial"));
    save(editor);
    EXPECT_EQ(record.baudRate, 115200);

    // A listed rate is chosen from the list.
    auto* baud = editor.findChildren<QComboBox*>().at(1);
    // The rate is picked by its text, so the test does not depend on where 19200 stands in the
    // list. The list itself is found by position, as the second combo box of the editor.
    baud->setCurrentIndex(baud->findText(QStringLiteral("19200")));
    save(editor);
    EXPECT_EQ(record.baudRate, 19200);
}

TEST_F(EditorTest, UsbOrNetworkEditorRefusesAnAutomaticAddressOnTcpAndStaysOpen)
{
    CConnection record;
    record.interfaceKind = 1;
    record.ipAddress = QStringLiteral("192.168.7.20");
    CEditConnection3 editor(nullptr, record);
    open(editor);
    auto* ip = find<QLineEdit>(&editor, QStringLiteral("192.168.7.20"));
    ASSERT_NE(ip, nullptr);
    // Three ways to ask for an automatic address: nothing, the word shown for it, and the zero
    // address. The blanks around the last one show that the text is trimmed before it is judged.
    for (const QString& typed : {QString(), QStringLiteral("<AUTO>"), QStringLiteral(" 0.0.0.0 ")}) {
        // Emptied in each round, so that the one question 715 expected below belongs to this
        // attempt and not to an earlier one.
        prompt.clear();
        ip->setText(typed);
        save(editor);
        EXPECT_TRUE(editor.isVisible()) << typed.toStdString();
        EXPECT_EQ(prompt.askedIds(), std::vector<int>{715});
        EXPECT_EQ(record.ipAddress, QStringLiteral("192.168.7.20"));
    }
    // A real address is taken with the same blanks around it and stored without them.
    ip->setText(QStringLiteral(" 10.0.0.5 "));
    save(editor);
    EXPECT_FALSE(editor.isVisible());
    EXPECT_EQ(record.ipAddress, QStringLiteral("10.0.0.5"));
    EXPECT_EQ(record.baudRate, 9600);
}

TEST_F(EditorTest, UsbOrNetworkEditorSavesTheHiddenAddressOnUsb)
{
    CConnection record;
    record.interfaceKind = 1;
    record.ipAddress = QStringLiteral("10.1.1.9");
    CEditConnection3 editor(nullptr, record);
    open(editor);
    auto* usb = find<QRadioButton>(&editor, QStringLiteral("USB"));
    // A radio button reacts only on its mark and label, not over its whole width. A click in the
    // middle of a wide one could miss, so this one aims at the mark near the left edge.
    QTest::mouseClick(usb, Qt::LeftButton, {}, QPoint(6, usb->height() / 2));
    auto* ip = find<QLineEdit>(&editor, QStringLiteral("10.1.1.9"));
    ASSERT_NE(ip, nullptr);
    // The search also finds hidden fields, which is why the address can be looked up after the
    // switch to USB. Its text still goes into the record on OK, so a later change back to TCP/IP
    // finds it there.
    EXPECT_FALSE(ip->isVisible());
    test::saveScreenshot(&editor, QStringLiteral("edit-connection3-usb"));
    save(editor);
    EXPECT_TRUE(prompt.asked().empty());
    EXPECT_EQ(record.interfaceKind, 0);
    EXPECT_EQ(record.ipAddress, QStringLiteral("10.1.1.9"));
}

TEST_F(EditorTest, ATakenOrEmptyNameKeepsTheEditorOpenAndTheRecordUnchanged)
{
    CConnection record;
    record.name = QStringLiteral("Becken");
    // The last argument tells the editor whether a name is already taken; here that is so for
    // "Riff" alone.
    CEditConnection2 editor(nullptr, record, [](const QString& n) { return n == QStringLiteral("Riff"); });
    open(editor);
    QLineEdit* name = find<QLineEdit>(&editor, QStringLiteral("Becken"));
    // One name that is taken and one of blanks only, which counts as empty. Both bring a single
    // message and leave the record as it was.
    for (const QString& typed : {QStringLiteral("Riff"), QStringLiteral("   ")}) {
        prompt.clear();
        typeInto(name, typed);
        save(editor);
        EXPECT_TRUE(editor.isVisible());
        EXPECT_EQ(prompt.messages().size(), 1U);
        EXPECT_EQ(record.name, QStringLiteral("Becken"));
    }
    test::saveScreenshot(&editor, QStringLiteral("edit-connection2"));
    typeInto(name, QStringLiteral("Riff 2"));
    save(editor);
    EXPECT_FALSE(editor.isVisible());
    EXPECT_EQ(record.name, QStringLiteral("Riff 2"));
}

TEST_F(EditorTest, CancelLeavesTheRecordUnchanged)
{
    CConnection record;
    CEditConnectionDlg editor(nullptr, record);
    open(editor);
    // The field is found by the name a new record starts with, and the last check compares with
    // another new record, so the test does not depend on what that name is.
    typeInto(find<QLineEdit>(&editor, record.name), QStringLiteral("Anders"));
    QTest::mouseClick(editor.buttons()->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    EXPECT_EQ(editor.result(), QDialog::Rejected);
    EXPECT_EQ(record.name, CConnection().name);
}

TEST(ConnectionEditorChoice, FollowsTheFamily)
{
    using K = ConnectionEditorKind;
    // Families 3, 5 and 255 get no editor at all, so a caller has to be ready for `None`.
    const std::pair<int, K> table[] = {{1, K::SerialOnly},   {9, K::SerialOnly},    {2, K::Full},
                                       {8, K::Full},         {4, K::UsbOrNetwork},  {6, K::UsbOrNetwork},
                                       {7, K::UsbOrNetwork}, {10, K::UsbOrNetwork}, {3, K::None},
                                       {5, K::None},         {255, K::None}};
    for (const auto& [family, kind] : table)
        EXPECT_EQ(EditorForFamily(family), kind) << family;
}

// Every entry names the terminal of its number; those that exist are marked.
// With the port directory set, only its links name a terminal.
// The port list as each editor shows it, opened on a record stored with COM
// `stored`: its entries, and the one it selects.
struct ShownPorts
{
    QStringList entries;
    // Stays -1 when no port list was found; the tests notice that earlier by the number of
    // entries.
    int selected = -1;
};

// The editor's class is the parameter, so the same search runs over three classes that have no
// port list accessor in use here.
template <typename Editor>
ShownPorts portsShownBy(int stored)
{
    CConnection record;
    record.comPort = stored;
    Editor editor(nullptr, record);
    // The port list is the only list with an entry for every COM number.
    for (QComboBox* list : editor.template findChildren<QComboBox*>()) {
        // 257 is <AUTO> at index 0 and then COM 1 to COM 256. The index of an entry is therefore
        // its COM number.
        if (list->count() != 257)
            continue;
        ShownPorts shown;
        for (int i = 0; i < list->count(); ++i)
            shown.entries << list->itemText(i);
        shown.selected = list->currentIndex();
        return shown;
    }
    return {};
}

std::vector<ShownPorts> portsShownByEveryEditor(int stored)
{
    return {portsShownBy<CEditConnectionDlg>(stored), portsShownBy<CEditConnection2>(stored),
            portsShownBy<CEditConnection3>(stored)};
}

TEST(ConnectionEditorPorts, EveryComEntryNamesItsTerminalAndThePresentOnesAreMarked)
{
    const QDir dir(platform::portDirectory());
    ASSERT_TRUE(dir.mkpath(QStringLiteral(".")));
    QTemporaryFile terminal;
    // An ordinary file is enough for a terminal here, since the target of a published port only
    // has to exist.
    ASSERT_TRUE(terminal.open());
    const QString target = QFileInfo(terminal.fileName()).canonicalFilePath();
    ASSERT_TRUE(platform::publishComPort(7, target, QStringLiteral("Vantorix USB")));
    ASSERT_TRUE(platform::publishComPort(12, target));
    // A link whose target does not exist. COM 9 must then read like a number without a terminal,
    // with neither path nor mark.
    ASSERT_TRUE(QFile::link(QStringLiteral("/nonexistent/tty"), dir.filePath(QStringLiteral("COM9"))));

    for (const ShownPorts& shown : portsShownByEveryEditor(12)) {
        const QStringList& ports = shown.entries;
        ASSERT_EQ(ports.size(), 257);
        // A stored port keeps its number, whatever its entry says besides.
        EXPECT_EQ(shown.selected, 12);
        EXPECT_EQ(ports[0], QStringLiteral("<AUTO>"));
        EXPECT_EQ(ports[7], QStringLiteral("COM 7 (%1) \u2013 vorhanden: Vantorix USB").arg(target));
        EXPECT_EQ(ports[12], QStringLiteral("COM 12 (%1) \u2013 vorhanden").arg(target));
        EXPECT_EQ(ports[9], QStringLiteral("COM 9"));
        EXPECT_EQ(ports[33], QStringLiteral("COM 33"));
        EXPECT_EQ(ports[256], QStringLiteral("COM 256"));
    }
    // The directory is shared with other tests of the same process, so the entries made here are
    // taken out again.
    platform::withdrawComPort(7);
    platform::withdrawComPort(12);
    QFile::remove(dir.filePath(QStringLiteral("COM9")));

    // Without the directory the numbers stand for the machine's terminals.
    const QByteArray saved = qgetenv("QOR_PORTS_DIR");
    // The variable is missing only while the editors are built. It is put back before the checks,
    // because a failed assertion would leave the test without restoring it.
    qunsetenv("QOR_PORTS_DIR");
    const std::vector<ShownPorts> fixed = portsShownByEveryEditor(33);
    qputenv("QOR_PORTS_DIR", saved);
    // The numbers go in blocks of 32: 1 to 32 are ttyS, 33 to 64 ttyUSB, 65 to 96 ttyACM, and from
    // 97 on there is no terminal. COM 64 is the last of its block, 64 - 33 = 31. Both ends of each
    // block are checked.
    const struct
    {
        int index;
        const char* text;
    } named[] = {{1, "COM 1 (/dev/ttyS0)"},
                 {32, "COM 32 (/dev/ttyS31)"},
                 {33, "COM 33 (/dev/ttyUSB0)"},
                 {64, "COM 64 (/dev/ttyUSB31)"},
                 {65, "COM 65 (/dev/ttyACM0)"},
                 {96, "COM 96 (/dev/ttyACM31)"},
                 {97, "COM 97"},
                 {256, "COM 256"}};
    for (const ShownPorts& shown : fixed) {
        ASSERT_EQ(shown.entries.size(), 257);
        EXPECT_EQ(shown.selected, 33);
        for (const auto& n : named) {
            // A terminal that this machine has is marked as present.
            const QString text = QString::fromLatin1(n.text);
            const QString& entry = shown.entries[n.index];
            EXPECT_TRUE(entry == text || entry.startsWith(text + QStringLiteral(" \u2013 vorhanden")))
                << entry.toStdString();
        }
    }
}

} // namespace
