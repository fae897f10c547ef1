// The two service pages against the simulated controller, driven by real
// input: the text command tester and the bus test page with its memory dumps.
#include "controllers/PageHarness.h"

#include "shell/QorAPIFormView.h"
#include "shell/QorDeviceDoc.h"
#include "shell/SWMBusFormView.h"

#include "model/QorDevice.h"
#include "platform/Windows1252.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Joins a trace into one string, so that a failed comparison prints readable text.
std::string lines(const QStringList& list)
{
    return list.join(QStringLiteral(", ")).toStdString();
}

// Gives the bytes in the lower-case form used by the simulator's "B" entries: "AB" becomes "4142".
QString hex(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toHex());
}

// Opens one service page of type Page on a simulated Vantorix 4. Both pages are registered under
// key 270, so one harness serves one of them at a time.
template <typename Page>
struct ServicePage
{
    test::PageHarness harness;
    Page* page = nullptr;

    // Registers, starts, then waits for the page to load. When it returns false, `page` may be
    // null, so tests have to assert the result before they use it.
    bool open(const QStringList& args = {})
    {
        harness.registerPage(model::Family::Vantorix4, 270, [] { return new Page; });
        if (!harness.open(QStringLiteral("vantorix4"), model::Family::Vantorix4, args))
            return false;
        page = qobject_cast<Page*>(harness.page());
        if (page == nullptr || !harness.runUntil([this] { return page->isLoaded(); }))
            return false;
        // Marking here leaves the traffic of loading out of the trace, so a test can compare what
        // follows without marking again.
        harness.simulator().mark();
        return true;
    }

    // Replaces the field's content by keystrokes and leaves the focus in it. Checks that run when
    // a field is left have therefore not run yet; a test triggers them with Tab or by clicking
    // elsewhere.
    void type(QLineEdit* edit, const QString& text)
    {
        edit->setFocus();
        edit->selectAll();
        // Needed for an empty `text`: no key would follow, and the selected old content would
        // stay.
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }
};

TEST(TextCommandTester, ParsesAsTypedAndSendsTheCommand)
{
    ServicePage<CQorAPIFormView> s;
    ASSERT_TRUE(s.open()) << s.harness.simulator().error().toStdString();
    s.type(s.page->commandEdit(), QStringLiteral("get timer[2"));
    EXPECT_EQ(s.page->resultNameField()->text(), QStringLiteral("PARSERERROR_MISSINGBRACKET"));
    EXPECT_FALSE(s.page->sendButton()->isEnabled());
    // Sent straight to the field rather than through type(), which would clear it. The rest is
    // added to "get timer[2" and completes the command.
    QTest::keyClicks(s.page->commandEdit(), QStringLiteral("] time"));
    EXPECT_EQ(s.page->resultNameField()->text(), QStringLiteral("NOERROR"));
    EXPECT_EQ(s.page->resourceField()->text(), QStringLiteral("TIMER"));
    EXPECT_EQ(s.page->resourceIndexField()->text(), QStringLiteral("2"));
    ASSERT_TRUE(s.page->sendButton()->isEnabled());

    QTest::mouseClick(s.page->sendButton(), Qt::LeftButton);
    const QStringList trace = s.harness.simulator().traceSinceMark();
    const QString sent = QStringLiteral("B 10435 ") + hex("get timer[2] time");
    ASSERT_TRUE(trace.contains(sent)) << lines(trace);
    // Whatever came before the command is cut off. From there the trace must hold just the write
    // and the read of the answer, with no second read.
    EXPECT_EQ(trace.mid(trace.indexOf(sent)), (QStringList{sent, QStringLiteral("R 10435")}));
    // The simulated device answers with the text it holds.
    EXPECT_EQ(s.page->answerEdit()->toPlainText(), QStringLiteral("get timer[2] time"));
    EXPECT_TRUE(s.harness.prompt().asked().empty());
}

TEST(BusTestPage, ReadsARowWithItsIndexOffset)
{
    ServicePage<CSWMBusFormView> s;
    ASSERT_TRUE(s.open()) << s.harness.simulator().error().toStdString();
    // Number 5 with an index offset of 1: parameter 6, the serial number.
    s.type(s.page->numberEdit(0), QStringLiteral("65541"));
    QTest::mouseClick(s.page->readButton(0), Qt::LeftButton);
    // filter() matches parts of strings, so "R 60" would pass as well. That is why the first entry
    // is compared in full.
    const QStringList reads = s.harness.simulator().traceSinceMark().filter(QStringLiteral("R 6"));
    ASSERT_FALSE(reads.isEmpty());
    EXPECT_EQ(reads.first(), QStringLiteral("R 6"));
    // Twelve digits are requested because the default of six would turn 7119042 into exponent
    // form. The hex field shows the same value, 0x6ca0c2.
    EXPECT_EQ(s.page->valueEdit(0)->text(), QLocale().toString(7119042.0, 'g', 12));
    EXPECT_EQ(s.page->hexEdit()->text(), QStringLiteral("6ca0c2"));
    EXPECT_EQ(s.page->binaryEdit()->text(), CSWMBusFormView::binaryText(7119042));
}

// Digits are grouped in eights from the right, with a space put in as soon as a group is full. 255
// therefore starts with a space, 256 gives "1 00000000", and 0 has no digits at all.
TEST(BusTestPage, BinaryText)
{
    EXPECT_EQ(CSWMBusFormView::binaryText(0), QString());
    EXPECT_EQ(CSWMBusFormView::binaryText(255), QStringLiteral(" 11111111"));
    EXPECT_EQ(CSWMBusFormView::binaryText(256), QStringLiteral("1 00000000"));
    EXPECT_EQ(CSWMBusFormView::binaryText(5), QStringLiteral("101"));
}

// Row zero is read again on each tick while the box is checked. A failed read must clear the box
// itself; otherwise the link question would come back with every tick.
TEST(BusTestPage, ViewReadsRowZeroOnEveryTickUntilAReadFails)
{
    ServicePage<CSWMBusFormView> s;
    s.harness.setTimeout(100);
    ASSERT_TRUE(s.open()) << s.harness.simulator().error().toStdString();
    s.type(s.page->numberEdit(0), QStringLiteral("903"));
    QTest::mouseClick(s.page->autoRefreshBox(), Qt::LeftButton);
    ASSERT_TRUE(s.page->autoRefreshBox()->isChecked());
    s.harness.idle(3);
    // At least three, because further ticks may fall into the same time. The value 460 is 0x1cc in
    // the hex field.
    EXPECT_GE(s.harness.simulator().traceSinceMark().count(QStringLiteral("R 903")), 3);
    EXPECT_EQ(s.page->valueEdit(0)->text(), QStringLiteral("460"));
    EXPECT_EQ(s.page->hexEdit()->text(), QStringLiteral("1cc"));

    // A parameter the device does not know: the watch stops and the link question comes once.
    s.type(s.page->numberEdit(0), QStringLiteral("12345"));
    s.harness.idle(3);
    EXPECT_FALSE(s.page->autoRefreshBox()->isChecked());
    EXPECT_EQ(s.harness.prompt().askedIds(), (std::vector<int>{619}));
    // A new mark separates the failed read from what follows, so that any later read of 12345
    // shows up.
    s.harness.simulator().mark();
    s.harness.idle(3);
    EXPECT_TRUE(s.harness.simulator().traceSinceMark().filter(QStringLiteral("R 12345")).isEmpty());
}

TEST(BusTestPage, TypedNumbersAreHeldToTheirLimitsAndTextThatIsNoNumberIsRefused)
{
    ServicePage<CSWMBusFormView> s;
    s.harness.setTimeout(100);
    ASSERT_TRUE(s.open()) << s.harness.simulator().error().toStdString();
    const QString noWhole = QStringLiteral("Bitte geben Sie eine ganze Zahl ein.");
    const QString noNumber = QStringLiteral("Bitte geben Sie eine Zahl ein.");
    // One entry: what is typed into `field`, what the field shows once it is left, and the message
    // expected. An empty `told` means that no message may come.
    struct Case
    {
        QLineEdit* field;
        const char* typed;
        const char* shows;
        QString told;
    };
    // The order matters, because refused text gives way to the last value held: "x1" shows 1 only
    // since "-3" was raised to 1 before it. The last entries for each field also leave address 1,
    // number 903 and value 12 for the write further down. 4294967295 is the largest unsigned
    // 32-bit number.
    const Case cases[] = {
        {s.page->addressEdit(), "256", "255", {}},
        {s.page->addressEdit(), "2561", "255", {}},
        {s.page->addressEdit(), "34", "34", {}},
        {s.page->addressEdit(), "-3", "1", {}}, // the connection's address
        {s.page->addressEdit(), "x1", "1", noWhole},
        {s.page->addressEdit(), "", "1", noWhole},
        {s.page->numberEdit(2), "4294967296", "4294967295", {}},
        {s.page->numberEdit(2), "-1", "0", {}},
        {s.page->numberEdit(2), "903", "903", {}},
        {s.page->numberEdit(2), "9o3", "903", noWhole},
        {s.page->valueEdit(2), "12", "12", {}},
        {s.page->valueEdit(2), "1x", "12", noNumber},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Cleared for every case, so that the count below covers this field alone.
        s.harness.prompt().clear();
        s.type(c.field, QString::fromLatin1(c.typed));
        EXPECT_EQ(c.field->text(), QString::fromLatin1(c.typed)) << "no keystroke is refused";
        QTest::keyClick(c.field, Qt::Key_Tab);
        QApplication::processEvents(); // the refusal comes once the field is left
        EXPECT_EQ(c.field->text(), QString::fromLatin1(c.shows));
        const auto messages = s.harness.prompt().messages();
        // Must stop the test on a mismatch, since front() below needs a message to be there.
        ASSERT_EQ(messages.size(), c.told.isEmpty() ? 0U : 1U);
        if (!c.told.isEmpty()) {
            EXPECT_EQ(messages.front().text, c.told);
        }
    }

    // What the fields show is what is used: the device at the connection's
    // address takes parameter 903 with the value held, and address 255 has no device.
    s.harness.prompt().clear();
    QTest::mouseClick(s.page->writeButton(2), Qt::LeftButton);
    // Nothing was marked since the page opened, so this also shows that typing and leaving the
    // fields wrote nothing.
    EXPECT_EQ(lines(s.harness.simulator().writesSinceMark()), lines({QStringLiteral("W 903 12")}));
    EXPECT_TRUE(s.harness.prompt().asked().empty());
    // The field is not left by Tab here. Clicking the write button has to apply the limit before
    // the address is used, so 999 becomes 255.
    s.type(s.page->addressEdit(), QStringLiteral("999"));
    s.harness.simulator().mark();
    QTest::mouseClick(s.page->writeButton(2), Qt::LeftButton);
    EXPECT_EQ(s.page->addressEdit()->text(), QStringLiteral("255"));
    EXPECT_TRUE(s.harness.simulator().writesSinceMark().isEmpty());
    EXPECT_EQ(s.harness.prompt().askedIds(), (std::vector<int>{381})); // the communication error
}

// A write for every position passed would flood the bus, so the drag itself must stay silent and
// the release sends one write with the final position.
TEST(BusTestPage, TheSliderWritesItsPositionWhenLetGo)
{
    ServicePage<CSWMBusFormView> s;
    ASSERT_TRUE(s.open()) << s.harness.simulator().error().toStdString();
    s.type(s.page->numberEdit(CSWMBusFormView::kSliderRow), QStringLiteral("903"));
    QLineEdit* maximum = s.page->findChild<QLineEdit*>(QStringLiteral("sliderMax"));
    ASSERT_NE(maximum, nullptr);
    s.type(maximum, QStringLiteral("300"));
    QTest::keyClick(maximum, Qt::Key_Tab); // the maximum is taken when the field is left
    QSlider* slider = s.page->slider();
    ASSERT_EQ(slider->maximum(), 300);

    // Drag the handle from the left end to the right end.
    QStyleOptionSlider option;
    // QSlider's own method for filling this option is protected, so the range and position are
    // copied by hand. The handle's place is calculated from them.
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    const QRect handle =
        slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider);
    // The press has to hit the handle, because a press on the groove would step the slider instead
    // of starting a drag.
    QTest::mousePress(slider, Qt::LeftButton, {}, handle.center());
    // QTest::mouseMove has no parameter for a held button, so the event is built by hand with the
    // left button down. The target lies 20 pixels past the right end and is held to the maximum,
    // 300.
    QMouseEvent move(QEvent::MouseMove, QPointF(slider->width() + 20, handle.center().y()),
                     slider->mapToGlobal(QPointF(slider->width() + 20, handle.center().y())), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(slider, &move);
    EXPECT_TRUE(s.harness.simulator().writesSinceMark().isEmpty()); // nothing while it moves
    QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(slider->width() - 1, handle.center().y()));
    EXPECT_EQ(lines(s.harness.simulator().writesSinceMark()), lines({QStringLiteral("W 903 300")}));
    EXPECT_EQ(s.page->valueEdit(CSWMBusFormView::kSliderRow)->text(), QStringLiteral("300"));
}

TEST(BusTestPage, TextsAndByteBlocksGoToRowZerosParameter)
{
    ServicePage<CSWMBusFormView> s;
    ASSERT_TRUE(s.open()) << s.harness.simulator().error().toStdString();
    s.type(s.page->numberEdit(0), QStringLiteral("10435"));
    s.type(s.page->textEdit(), QStringLiteral("Hallo"));
    QTest::mouseClick(s.page->textWriteButton(), Qt::LeftButton);
    // With the box checked the text still goes out as its characters: "AB" is sent as the two
    // bytes 41 and 42, not as the single byte ab.
    QTest::mouseClick(s.page->binaryBox(), Qt::LeftButton);
    s.type(s.page->textEdit(), QStringLiteral("AB"));
    QTest::mouseClick(s.page->textWriteButton(), Qt::LeftButton);
    EXPECT_EQ(lines(s.harness.simulator().writesSinceMark()),
              lines({QStringLiteral("B 10435 ") + hex("Hallo"), QStringLiteral("B 10435 ") + hex("AB")}));
    EXPECT_TRUE(s.harness.prompt().asked().empty());

    // The type code takes no text: the device refuses and the link question follows.
    s.type(s.page->numberEdit(0), QStringLiteral("2"));
    // The text field still holds "AB"; only the target has changed to parameter 2.
    QTest::mouseClick(s.page->textWriteButton(), Qt::LeftButton);
    EXPECT_EQ(s.harness.prompt().askedIds(), (std::vector<int>{619}));
}

TEST(BusTestPage, ADumpWrittenBackLeavesTheMemoryAsItWas)
{
    ServicePage<CSWMBusFormView> s;
    ASSERT_TRUE(s.open()) << s.harness.simulator().error().toStdString();
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("first.dump"));
    const QString second = dir.filePath(QStringLiteral("second.dump"));
    s.type(s.page->dumpStartEdit(), QStringLiteral("60000000"));
    // The end is exclusive: 0x40 bytes from 60000000 make two blocks of 32, so two reads and two
    // lines.
    s.type(s.page->dumpEndEdit(), QStringLiteral("60000040"));
    s.harness.prompt().pickFile(first);
    QTest::mouseClick(s.page->dumpReadButton(), Qt::LeftButton);
    // The start address, 0x60000000 in decimal, is written once. Both blocks are then read from
    // the same parameter, so the device has to move the address on by itself.
    EXPECT_EQ(
        lines(s.harness.simulator().traceSinceMark()),
        lines({QStringLiteral("W 19010 1610612736"), QStringLiteral("R 19012"), QStringLiteral("R 19012")}));
    // A missing file becomes an empty list, which the size check below catches.
    const QStringList dump = platform::readTextFile(first).value_or(QStringList());
    ASSERT_EQ(dump.size(), 2);
    EXPECT_TRUE(dump.at(0).startsWith(QStringLiteral("60000000; 4; "))) << dump.at(0).toStdString();
    EXPECT_TRUE(dump.at(1).startsWith(QStringLiteral("60000020; ")));

    // Other bytes go in, then the dump goes back.
    const QString other = dir.filePath(QStringLiteral("other.dump"));
    QStringList changed = dump;
    // Keeps each line's address and replaces its 32 bytes with aa, so the file stays valid but
    // differs from the memory.
    for (QString& line : changed)
        line = line.section(QStringLiteral("; "), 0, 0) + QStringLiteral("; ") +
               QStringLiteral("aa; ").repeated(32);
    QFile o(other);
    ASSERT_TRUE(o.open(QIODevice::WriteOnly));
    o.write(platform::textFileBytes(changed));
    o.close();
    s.harness.prompt().pickFile(other);
    QTest::mouseClick(s.page->dumpWriteButton(), Qt::LeftButton);
    const QString changedDump = dir.filePath(QStringLiteral("changed.dump"));
    s.harness.prompt().pickFile(changedDump);
    QTest::mouseClick(s.page->dumpReadButton(), Qt::LeftButton);
    // Proves that the dump write really changes the memory. Without this step the final comparison
    // would also hold if writing did nothing.
    EXPECT_EQ(platform::readTextFile(changedDump).value_or(QStringList()), changed);

    s.harness.simulator().mark();
    s.harness.prompt().pickFile(first);
    QTest::mouseClick(s.page->dumpWriteButton(), Qt::LeftButton);
    const QStringList writes = s.harness.simulator().writesSinceMark();
    // One write for the start address and one for each of the two blocks. The file's "4" goes out
    // as the two digits "04".
    ASSERT_EQ(writes.size(), 3) << lines(writes);
    EXPECT_EQ(writes.at(0), QStringLiteral("W 19010 1610612736"));
    EXPECT_TRUE(writes.at(1).startsWith(QStringLiteral("B 19014 04")));

    s.harness.prompt().pickFile(second);
    QTest::mouseClick(s.page->dumpReadButton(), Qt::LeftButton);
    QFile a(first);
    QFile b(second);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    // The files are compared byte for byte, so the line ends and number format have to agree as
    // well as the values.
    EXPECT_EQ(a.readAll(), b.readAll());
    EXPECT_TRUE(s.harness.prompt().messages().empty());
}

TEST(BusTestPage, ABrokenDumpFileWritesNothingAndAShortAnswerIsReported)
{
    ServicePage<CSWMBusFormView> s;
    ASSERT_TRUE(s.open()) << s.harness.simulator().error().toStdString();
    QTemporaryDir dir;
    const QString broken = dir.filePath(QStringLiteral("broken.dump"));
    QStringList content;
    // The first line covers 32 bytes and ends at 60000020, but the second starts at 60000040. This
    // gap makes the file invalid, although each line is well formed.
    for (std::uint32_t address : {0x60000000u, 0x60000040u}) {
        QString line = QString::number(address, 16) + QStringLiteral("; ");
        for (int i = 0; i < 32; ++i)
            line += QStringLiteral("1; ");
        content << line;
    }
    QFile f(broken);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(platform::textFileBytes(content));
    f.close();
    s.harness.prompt().pickFile(broken);
    QTest::mouseClick(s.page->dumpWriteButton(), Qt::LeftButton);
    // The whole file has to be checked before anything is sent: not even the start address may go
    // out, or a half-written block could remain.
    EXPECT_TRUE(s.harness.simulator().traceSinceMark().isEmpty());
    EXPECT_EQ(s.harness.prompt().askedIds(), (std::vector<int>{0, 832}));

    // The last 16 bytes of memory come as a short block.
    s.harness.prompt().clear();
    s.type(s.page->dumpStartEdit(), QStringLiteral("6000FFD0"));
    // The range is 0x30 = 48 bytes, a full block and 16 bytes more. The full one gives the single
    // line in the file; the short one is left out and its length is named in the message.
    s.type(s.page->dumpEndEdit(), QStringLiteral("60010000"));
    const QString shortDump = dir.filePath(QStringLiteral("short.dump"));
    s.harness.prompt().pickFile(shortDump);
    QTest::mouseClick(s.page->dumpReadButton(), Qt::LeftButton);
    EXPECT_EQ(platform::readTextFile(shortDump).value_or(QStringList()).size(), 1);
    const auto messages = s.harness.prompt().messages();
    ASSERT_EQ(messages.size(), 1U);
    EXPECT_TRUE(messages.front().text.contains(QStringLiteral("16"))) << messages.front().text.toStdString();
}

} // namespace

namespace {

TEST(BackupCommands, ARestoreFromThePageRefreshesEveryPage)
{
    ServicePage<CSWMBusFormView> s;
    ASSERT_TRUE(s.open()) << s.harness.simulator().error().toStdString();
    EXPECT_TRUE(s.page->CanSaveSensorData());
    EXPECT_TRUE(s.page->CanSaveSmsModule()); // the station at address 34
    EXPECT_FALSE(s.page->CanRestoreSmsModule());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("in.par"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(platform::textFileBytes(
        {QStringLiteral("0, \"CODE_SOFTWAREVERSION\", 743"), QStringLiteral("2, \"CODE_PRODUCTID\", 23"),
         QStringLiteral("6, \"CODE_SERIALNUMBER\", 1"), QStringLiteral("907, \"Format\", 0")}));
    // Closed before the restore, so that the buffered text is on disk when the page reads the
    // file.
    f.close();
    s.harness.prompt().pickFile(path);
    s.page->OnExtrasFileToVantorix();
    // Parameters 0, 2 and 6 in the file are not written back. Only 907 is restored, followed by a
    // write to 10456.
    EXPECT_EQ(lines(s.harness.simulator().writesSinceMark()),
              lines({QStringLiteral("W 907 0"), QStringLiteral("W 10456 0")}));
    EXPECT_EQ(s.harness.prompt().askedIds(), (std::vector<int>{243, 184}));
    // The restore can change values shown on other pages, so this page asks for a full read and
    // the device is flagged as changed.
    EXPECT_TRUE(s.page->fullRefreshPending());
    EXPECT_TRUE(s.page->device()->settingsChanged);
    // The flag has to be down again once the restore has ended.
    EXPECT_FALSE(s.page->device()->statusPollSuspended);
}

} // namespace
