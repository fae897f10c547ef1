/*
 * Tests the binding between a page's controls and the numbered parameters of a device, with a
 * recording port in the device's place. Reading fills the controls, edits by key, mouse or page
 * code mark fields as changed, and writing sends the changed ones; the port's traffic shows
 * exactly what was asked and in which order. Live fields take a path of their own, through
 * refreshLive. The codecs between device numbers and shown values, and the reading of a number
 * from a control's text, are checked on their own at the end.
 */
#include "widgets/form/FormBinding.h"
#include "widgets/WindowDouble.h"

#include "platform/Prompt.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <QTimeEdit>
#include <QVBoxLayout>
#include <QWidget>

#include <functional>
#include <map>

using devlink::BusCode;
using namespace form;

namespace {

// A device of plain numbers that records what it was asked, and can refuse.
class RecordingPort final : public IParameterPort
{
public:
    // The device's memory by parameter number. A number that was never set reads as 0, because the
    // map creates it on first access.
    std::map<int, double> values;
    // A parameter listed here answers with this code on each read and write of a number until the
    // entry is removed. Text access ignores it.
    std::map<int, BusCode> failures;
    std::vector<QString> traffic;

    model::Read<double> read(Parameter p, Sign) override
    {
        traffic.push_back(QStringLiteral("R %1").arg(p.number));
        if (const auto f = failures.find(p.number); f != failures.end())
            return {f->second, 0};
        return {BusCode::Ok, values[p.number]};
    }
    BusCode write(Parameter p, double v) override
    {
        // Recorded before the failure check, so a refused write appears in the traffic as well.
        // Whole numbers carry no decimals: 14 sent to 910 gives "W 910 14".
        traffic.push_back(QStringLiteral("W %1 %2").arg(p.number).arg(v));
        if (const auto f = failures.find(p.number); f != failures.end())
            return f->second;
        values[p.number] = v;
        return BusCode::Ok;
    }
    model::Read<QString> readText(Parameter p) override
    {
        traffic.push_back(QStringLiteral("R %1").arg(p.number));
        return {BusCode::Ok, QStringLiteral("text")};
    }
    BusCode writeText(Parameter p, const QString& t) override
    {
        traffic.push_back(QStringLiteral("B %1 %2").arg(p.number).arg(t));
        return BusCode::Ok;
    }
    // Like the device object: bus failures are shown by the device, a refusal is not.
    bool reportsFailure(BusCode code) const override { return code != BusCode::Refused; }
};

// The page that the form tests share: a list, a number, a word split into two parts, a live clock
// and an unbound edit to move the focus to. Members are destroyed in reverse order, so the form
// goes before the port it talks to and before the window that owns the bound controls.
struct Page
{
    QWidget window;
    QComboBox* zone = new QComboBox;
    QLineEdit* days = new QLineEdit;
    QSpinBox* brightness = new QSpinBox;
    QComboBox* mode = new QComboBox;
    QTimeEdit* clock = new QTimeEdit;
    QLineEdit* other = new QLineEdit;
    RecordingPort port;
    platform::ScriptedPrompt prompt;
    platform::ScopedPrompt scope{prompt};
    CFormBinding form;
    Field* zoneField = nullptr;
    Field* daysField = nullptr;
    Field* clockField = nullptr;

    Page()
    {
        auto* layout = new QVBoxLayout(&window);
        for (QWidget* w : std::initializer_list<QWidget*>{zone, days, brightness, mode, clock, other})
            layout->addWidget(w);
        // Item 0 stands for -12, which is why the binding below counts from -12: the device value
        // 1 selects item 13, whose text is "1".
        for (int offset = -12; offset <= 14; ++offset)
            zone->addItem(QString::number(offset));
        mode->addItems({QStringLiteral("Standard"), QStringLiteral("Aus")});
        brightness->setRange(0, 100);
        form.setPort(&port);
        zoneField = &form.bind(zone, device(961), codec::IndexFrom(-12));
        // The address is kept while more controls are bound, here and in a test later, so the form
        // must not move its fields when it grows.
        daysField = &form.bind(days, device(910)).within(0, 14);
        // Two controls share one parameter: brightness takes bits 0 to 7 as a percentage, mode
        // bits 8 to 15 as an index.
        form.bindWord(device(903)).part(brightness, 0, 8, codec::PercentByte()).part(mode, 8, 8);
        clockField = &form.bind(clock, device(905), codec::MinuteOfDay()).live();
        // The word is 384: high byte 1 selects the second mode, low byte 128 shows as 50 percent.
        // The 600 minutes of the clock are 10:00.
        port.values = {{961, 1}, {910, 7}, {903, (1 << 8) | 128}, {905, 600}};
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
};

} // namespace

TEST(FormBinding, ReadsAllOrNothing)
{
    Page page;
    // The word is read last of the three. The days were already read successfully by then and
    // still must not appear, so values are shown only once every read has succeeded.
    page.port.failures[903] = BusCode::Busy;
    EXPECT_EQ(page.form.readAll(), BusCode::Busy);
    EXPECT_FALSE(page.form.isLoaded());
    EXPECT_TRUE(page.days->text().isEmpty()) << "nothing is shown after a failed read";
    EXPECT_TRUE(page.prompt.asked().empty()) << "the device already reported a bus failure";

    page.port.failures.clear();
    page.port.traffic.clear();
    EXPECT_EQ(page.form.readAll(), BusCode::Ok);
    EXPECT_EQ(page.port.traffic, (std::vector<QString>{"R 961", "R 910", "R 903"}))
        << "live fields wait for idle ticks";
    EXPECT_EQ(page.zone->currentText(), "1");
    EXPECT_EQ(page.days->text(), "7");
    EXPECT_EQ(page.brightness->value(), 50);
    EXPECT_EQ(page.mode->currentIndex(), 1);
    EXPECT_FALSE(page.form.isModified()) << "filling controls flags nothing";
}

TEST(FormBinding, WritesOnlyWhatTheUserChangedAndStopsAtTheFirstFailure)
{
    Page page;
    ASSERT_EQ(page.form.readAll(), BusCode::Ok);
    int changes = 0;
    QObject::connect(&page.form, &CFormBinding::changed, [&] { ++changes; });

    page.zone->setFocus();
    // One step down moves the list from "1" to "2", hence the "W 961 2" below.
    QTest::keyClick(page.zone, Qt::Key_Down);
    page.days->setFocus();
    page.days->selectAll();
    QTest::keyClicks(page.days, "30");
    QTest::keyClick(page.days, Qt::Key_Tab);
    EXPECT_EQ(page.days->text(), "14") << "held to its limits when the edit loses focus";
    EXPECT_GT(changes, 0);

    // The zone is written first and succeeds, then the days are refused. The brightness word is
    // missing from the traffic because nobody changed it.
    page.port.failures[910] = BusCode::Refused;
    page.port.traffic.clear();
    EXPECT_EQ(page.form.writeChanged(), BusCode::Refused);
    EXPECT_EQ(page.port.traffic, (std::vector<QString>{"W 961 2", "W 910 14"}));
    ASSERT_EQ(page.prompt.messages().size(), 1u) << "a refusal is told once";
    EXPECT_TRUE(page.form.isModified()) << "a refused write keeps every flag";

    page.port.failures.clear();
    page.port.traffic.clear();
    EXPECT_EQ(page.form.writeChanged(), BusCode::Ok);
    // The zone is sent again although the device took it the first time: flags are cleared only
    // after a run in which every write succeeded.
    EXPECT_EQ(page.port.traffic, (std::vector<QString>{"W 961 2", "W 910 14"}));
    EXPECT_FALSE(page.form.isModified());
}

TEST(FormBinding, AWordKeepsTheBitsOfPartsNobodyEdited)
{
    Page page;
    // Low byte 51 is 20 percent. High byte 7 has no entry in the list of two, so the list shows no
    // selection.
    page.port.values[903] = (7 << 8) | 51; // a mode the list does not know
    ASSERT_EQ(page.form.readAll(), BusCode::Ok);
    EXPECT_EQ(page.mode->currentIndex(), -1);

    page.brightness->setFocus();
    page.brightness->selectAll();
    QTest::keyClicks(page.brightness, "100");
    page.port.traffic.clear();
    // Written while the focus is still in the box, so a typed number counts without leaving it.
    // The 7 in the high byte must come from the word last read, since the mode list has nothing to
    // offer.
    ASSERT_EQ(page.form.writeChanged(), BusCode::Ok);
    EXPECT_EQ(page.port.traffic, (std::vector<QString>{QStringLiteral("W 903 %1").arg((7 << 8) | 255)}));
}

TEST(FormBinding, TextThatIsNoNumberKeepsTheOldValue)
{
    Page page;
    ASSERT_EQ(page.form.readAll(), BusCode::Ok);
    page.days->setFocus();
    page.days->selectAll();
    QTest::keyClicks(page.days, "x");
    // Return ends the edit, which is when the text is checked and the old number put back.
    QTest::keyClick(page.days, Qt::Key_Return);
    EXPECT_EQ(page.days->text(), "7");
    EXPECT_FALSE(page.form.isModified()) << "the old value is what the device holds";
    page.port.traffic.clear();
    ASSERT_EQ(page.form.writeChanged(), BusCode::Ok);
    EXPECT_TRUE(page.port.traffic.empty());
}

// "Modified" means that a control shows something else than the device holds:
// an edit taken back is no change.
TEST(FormBinding, AChangeTakenBackIsNoChange)
{
    Page page;
    auto* box = new QCheckBox(QStringLiteral("Aktiv"));
    page.window.layout()->addWidget(box);
    box->show();
    // The box joined a window already on screen. Without laying it out now it might have no size
    // yet, and the clicks below would miss it.
    page.window.layout()->activate();
    QApplication::processEvents();
    ASSERT_FALSE(box->geometry().isEmpty());
    page.form.bind(box, device(920));
    page.port.values[920] = 1;
    ASSERT_EQ(page.form.readAll(), BusCode::Ok);
    ASSERT_TRUE(box->isChecked());

    struct Case
    {
        const char* what;
        std::function<void()> change;
        std::function<void()> back;
    };
    // The cases run in this order on one page, each leaving the form unmodified for the next. The
    // last one sets the device's days to 14, so the case that types 7 to get back to the value
    // read has to come before it.
    const Case cases[] = {
        {"a box toggled", [&] { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2)); },
         [&] { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2)); }},
        {"a list moved",
         [&] {
             page.zone->setFocus();
             QTest::keyClick(page.zone, Qt::Key_Down);
         },
         [&] { QTest::keyClick(page.zone, Qt::Key_Up); }},
        {"a number typed",
         [&] {
             page.days->setFocus();
             // The old digits must be selected, or the new one would be added to them.
             page.days->selectAll();
             QTest::keyClicks(page.days, "8");
         },
         [&] {
             page.days->selectAll();
             QTest::keyClicks(page.days, "7");
         }},
        {"a part of a word",
         [&] {
             page.brightness->setFocus();
             QTest::keyClick(page.brightness, Qt::Key_Up);
         },
         [&] { QTest::keyClick(page.brightness, Qt::Key_Down); }},
        {"a number held back to the value read",
         [&] {
             page.days->setFocus();
             page.days->selectAll();
             QTest::keyClicks(page.days, "70");
         },
         [&] {
             // Now the device holds the upper limit itself. The typed 70 is held to 14 on Return,
             // which equals the value read and so is no change.
             page.port.values[910] = 14;
             ASSERT_EQ(page.form.readAll(), BusCode::Ok);
             page.days->setFocus();
             page.days->selectAll();
             QTest::keyClicks(page.days, "70");
             QTest::keyClick(page.days, Qt::Key_Return);
             EXPECT_EQ(page.days->text(), "14");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        EXPECT_TRUE(page.form.isModified());
        c.back();
        EXPECT_FALSE(page.form.isModified());
        // The last case reads the form again, and those reads must not count as writes.
        page.port.traffic.clear();
        ASSERT_EQ(page.form.writeChanged(), BusCode::Ok);
        // The text after the check is evaluated only when it fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(page.port.traffic.empty()) << page.port.traffic.front().toStdString();
    }
    // What was written is the device's value: taking it back is a change again.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    // Writing makes the unticked state the one to compare with. The next click restores what was
    // first read, yet it now differs from the device.
    ASSERT_EQ(page.form.writeChanged(), BusCode::Ok);
    EXPECT_FALSE(page.form.isModified());
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    EXPECT_TRUE(page.form.isModified());
}

// A value the page puts in itself (a default, a value that follows another
// field) is a change while it differs from what was read, and no longer one
// when it is taken back.
TEST(FormBinding, AValueThePageFillsInIsAChangeOnlyWhileItDiffers)
{
    Page page;
    ASSERT_EQ(page.form.readAll(), BusCode::Ok);
    const auto fill = [&](QLineEdit* edit, const char* text) {
        // Lasts only for the setText, so the guard is gone by the time the caller asks for the
        // recheck.
        CFormBinding::Updating quiet(page.form);
        edit->setText(QString::fromLatin1(text));
    };
    fill(page.days, "9");
    // Compares the control with the value read: 9 against 7 sets the flag, and 7 against 7 clears
    // it further down.
    page.form.recheck(*page.daysField);
    EXPECT_TRUE(page.form.isModified());
    fill(page.days, "7");
    page.form.recheck(*page.daysField);
    EXPECT_FALSE(page.form.isModified());
    page.port.traffic.clear();
    ASSERT_EQ(page.form.writeChanged(), BusCode::Ok);
    EXPECT_TRUE(page.port.traffic.empty());

    fill(page.days, "9");
    page.form.recheck(*page.daysField);
    ASSERT_EQ(page.form.writeChanged(), BusCode::Ok);
    EXPECT_EQ(page.port.traffic, std::vector<QString>{QStringLiteral("W 910 9")});
    EXPECT_FALSE(page.form.isModified());
}

// A live value that was not read yet is not drawn: whatever the control holds
// looks the same until the device has said it.
TEST(FormBinding, ALiveValueShowsNothingUntilItIsRead)
{
    Page page;
    ASSERT_EQ(page.form.readAll(), BusCode::Ok);
    const auto show = [&](QTime t) {
        // Under the guard the new time does not count as an edit; refreshLive leaves an edited
        // control alone and would not show the value read.
        const CFormBinding::Updating filling(page.form);
        page.clock->setTime(t);
    };
    show(QTime(1, 0));
    const QImage before = page.clock->grab().toImage();
    // The clock is live and readAll passed it over, so a different time must still give the same
    // image.
    show(QTime(12, 34));
    EXPECT_EQ(page.clock->grab().toImage(), before) << "no value is drawn";
    ASSERT_EQ(page.form.refreshLive(), BusCode::Ok);
    EXPECT_EQ(page.clock->time(), QTime(10, 0));
    EXPECT_NE(page.clock->grab().toImage(), before) << "the value read is drawn";
}

TEST(FormBinding, LiveValuesLeaveAControlAloneWhileItIsEditedOrChanged)
{
    Page page;
    ASSERT_EQ(page.form.readAll(), BusCode::Ok);
    ASSERT_EQ(page.form.refreshLive(), BusCode::Ok);
    EXPECT_EQ(page.clock->time(), QTime(10, 0));

    page.port.values[905] = 601;
    page.clock->setFocus();
    // The result is Ok although the clock stays as it was: leaving a control alone is no failure.
    ASSERT_EQ(page.form.refreshLive(), BusCode::Ok);
    EXPECT_EQ(page.clock->time(), QTime(10, 0)) << "not while the picker has the focus";

    // The focus moves away first, so that from here on only the flag can hold the value back.
    page.other->setFocus();
    page.form.touch(*page.clockField);
    ASSERT_EQ(page.form.refreshLive(), BusCode::Ok);
    EXPECT_EQ(page.clock->time(), QTime(10, 0)) << "not while a change waits to be written";

    // Neither focus nor flag is left, and the waiting 601 minutes appear as 10:01.
    page.form.clearFlags();
    ASSERT_EQ(page.form.refreshLive(), BusCode::Ok);
    EXPECT_EQ(page.clock->time(), QTime(10, 1));
}

TEST(FormCodec, MapsDeviceNumbersToWhatControlsShow)
{
    struct Case
    {
        Codec codec;
        double device;
        QVariant shown;
    };
    // Values are fitted to what a control can show: 128 of 255 is 50.2 percent and shows as 50,
    // 1500 minutes lie past the last minute of the day, 1439, and show as midnight, and a flag of
    // 2 counts as set.
    const std::vector<Case> cases = {
        {codec::IndexFrom(-12), -12, 0},
        {codec::IndexFrom(-12), 0, 12},
        {codec::Scaled(10), 525, 52.5},
        {codec::Scaled(10), -134, -13.4},
        {codec::PercentByte(), 51, 20},
        {codec::PercentByte(), 255, 100},
        {codec::PercentByte(), 128, 50},
        {codec::MinuteOfDay(), 1500, QTime(0, 0)},
        {codec::MinuteOfDay(), 1439, QTime(23, 59)},
        {codec::DeviceDay(), 0, QDate(2000, 1, 1)},
        {codec::Flag(), 2, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.codec.show(c.device), c.shown) << c.device;

    // The way back: 20 percent of 255 is 51. The result is dereferenced because take can also
    // yield nothing, as for the index -1 of a list without a selection.
    EXPECT_EQ(*codec::PercentByte().take(20), 51);
    EXPECT_EQ(*codec::PercentByte().take(100), 255);
    EXPECT_EQ(*codec::Scaled(10).take(52.5), 525);
    EXPECT_EQ(*codec::Scaled(10).take(-33.9), -339);
    EXPECT_EQ(*codec::IndexFrom(-12).take(0), -12);
    EXPECT_FALSE(codec::IndexFrom(-12).take(-1)) << "no selection writes nothing";
}

TEST(WindowDouble, ReadsTheNumberAtTheStartOfAControlsText)
{
    QLineEdit edit;
    // The decimal sign comes from the locale, so the test holds with a comma as well as a point.
    // Leading blanks are skipped and the number ends where the unit begins.
    edit.setText(QStringLiteral("  12") + QLocale().decimalPoint() + QStringLiteral("5 mL"));
    EXPECT_DOUBLE_EQ(GetWindowDouble(&edit), 12.5);
    QLabel label(QStringLiteral("kein Wert"));
    // Text without a number gives 0, and so does a missing control; a caller cannot tell either
    // from a real 0.
    EXPECT_DOUBLE_EQ(GetWindowDouble(&label), 0.0);
    EXPECT_DOUBLE_EQ(GetWindowDouble(nullptr), 0.0);
}
