// The VorTech mode editor, worked through its controls.

#include "editors/water/EditVorTechMode.h"
#include "editors/water/VorTechMode.h"
#include "support/DialogDriver.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimeEdit>

namespace {

using Record = std::array<std::uint8_t, 4>;

// Keyboard focus takes effect only in the active window, and type() depends on it when it moves
// from edit to edit.
void open(QDialog& d)
{
    d.show();
    QApplication::setActiveWindow(&d);
}

void ok(CEditorDialog& d)
{
    QTest::mouseClick(d.buttons()->button(QDialogButtonBox::Ok), Qt::LeftButton);
}

// Selecting everything first makes the keys replace the old value. The Tab takes the focus away,
// which finishes the entry, so a caller can read the value already held within its range right
// after this returns.
void type(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Tab);
}

TEST(EditVorTechMode, OkUnchangedWritesTheSameRecord)
{
    // Both pulse modes: a period shown from the device's value gives it back,
    // also where the period back in the value's unit lies just below a whole
    // number: 32 shows 0,282 s, (0.282 - 0.25) x 1000 = 31.999999999999986;
    // 13 shows 2,260 s, (2.26 - 2) x 50 = 12.999999999999989.
    for (Record record : {Record{3, 200, 0x03, 0xE8}, Record{4, 100, 0x00, 0x32}, Record{3, 10, 0x12, 0x7B},
                          Record{3, 10, 0x00, 0x20}, Record{4, 100, 0x00, 0x0D}}) {
        // The dialog gets the record itself and writes into it, so the comparison needs a copy
        // taken beforehand.
        const Record before = record;
        // Minutes since midnight: 480 is 08:00, and 1500 is 25:00, which a QTime cannot hold.
        std::array<std::uint16_t, 2> times{480, 1500};
        CEditVorTechMode dlg(nullptr, record, &times, false);
        open(dlg);
        test::saveScreenshot(&dlg, QStringLiteral("edit-vortech-mode"));
        EXPECT_TRUE(dlg.pulseEdit()->isVisible());
        EXPECT_FALSE(dlg.masterEdit()->isVisible());
        EXPECT_EQ(dlg.endEdit()->time(), QTime(0, 0)) << "an hour of 25 shows 00:00";
        ok(dlg);
        // Cut off instead of rounded, 31.999999999999986 would be stored as 31, and the last byte
        // would come back as 0x1F instead of 0x20.
        EXPECT_EQ(record, before) << int(before[2]) << " " << int(before[3]);
        EXPECT_EQ(times[0], 480);
    }
    // The way from value to seconds: 1000 / 1000 + 0.25 = 1.25 in mode 3, and 50 / 50 + 2 = 3 in
    // mode 4.
    EXPECT_DOUBLE_EQ(pulsePeriod(3, 1000), 1.25);
    EXPECT_DOUBLE_EQ(pulsePeriod(4, 50), 3.0);
}

TEST(EditVorTechMode, LimitsAndTheBytesOfEachMode)
{
    // Without a pair of times the dialog hides the start edit, as checked below.
    Record record{4, 100, 0x00, 0x32};
    CEditVorTechMode dlg(nullptr, record, nullptr, false);
    open(dlg);
    EXPECT_EQ(dlg.modeBox()->currentText(), "Lang-Puls");
    // 0.5 s lies below the 2 s at which mode 4 begins and is raised to it. Text and expectation
    // both come from QLocale, so the decimal mark suits the system the test runs on.
    type(dlg.pulseEdit(), QLocale().toString(0.5));
    EXPECT_EQ(dlg.pulseEdit()->text(), QLocale().toString(2.0, 'f', 3));
    type(dlg.speedEdit(), "300");
    EXPECT_EQ(dlg.speedEdit()->text(), "255");
    EXPECT_FALSE(dlg.startEdit()->isVisible());
    // The entries carry the mode code as their data. It is looked up because the position in the
    // list is not the code.
    dlg.modeBox()->setCurrentIndex(dlg.modeBox()->findData(10));
    EXPECT_TRUE(dlg.masterEdit()->isVisible());
    type(dlg.masterEdit(), "3");
    ok(dlg);
    // Speed 300 was held to 255 and master pump 3 is stored as 4. The last byte keeps the 0x32 it
    // came with: the pulse period typed earlier is not written in mode 10.
    EXPECT_EQ(record, (Record{10, 255, 4, 0x32}));

    Record driven{255, 0, 0, 0};
    CEditVorTechMode channel(nullptr, driven, nullptr, false);
    open(channel);
    type(channel.channelEdit(), "5");
    ok(channel);
    EXPECT_EQ(driven[2], 4);

    Record cancelled{0, 50, 0, 0};
    CEditVorTechMode cancel(nullptr, cancelled, nullptr, false);
    open(cancel);
    // Changes the mode inside the dialog only; Cancel must leave all four bytes as they were.
    cancel.modeBox()->setCurrentIndex(3);
    QTest::mouseClick(cancel.buttons()->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    EXPECT_EQ(cancelled, (Record{0, 50, 0, 0}));

    Record controller{255, 0, 7, 0};
    // With the last argument true none of the 12 entries stands for mode 255, so a record of that
    // mode opens with nothing selected.
    CEditVorTechMode without(nullptr, controller, nullptr, true);
    EXPECT_EQ(without.modeBox()->count(), 12);
    EXPECT_EQ(without.modeBox()->currentIndex(), -1);
    EXPECT_EQ(GetVortechModeText(6), QString());
}

} // namespace

// Each value at both edges of its range and one beyond, as typed and confirmed.
TEST(EditVorTechMode, EveryValueIsHeldWithinItsRangeAtBothEdges)
{
    // The order must match the edits array in the loop below, which is indexed with these values.
    enum Field
    {
        Speed,
        Master,
        Channel,
        Pulse
    };
    // One entry typed into one field, with the whole record expected after OK, so a change to a
    // neighbouring byte is noticed too.
    struct Case
    {
        std::uint8_t mode;
        Field field;
        double typed;
        Record stored;
    };
    // Master pump m is stored as m + 1, pump channel c as c - 1; a pulse
    // period as its value, big-endian (mode 3: (s - 0.25) x 1000, mode 4: (s - 2) x 50).
    const Case cases[] = {
        {10, Speed, -1, {10, 0, 2, 0}},           {10, Speed, 255, {10, 255, 2, 0}},
        {10, Speed, 256, {10, 255, 2, 0}},        {10, Master, 0, {10, 100, 2, 0}},
        {10, Master, 11, {10, 100, 12, 0}},       {10, Master, 12, {10, 100, 12, 0}},
        {255, Channel, 0, {255, 0, 0, 0}},        {255, Channel, 16, {255, 0, 15, 0}},
        {255, Channel, 17, {255, 0, 15, 0}},      {3, Pulse, 0.249, {3, 100, 0x00, 0x00}},
        {3, Pulse, 65.785, {3, 100, 0xFF, 0xFF}}, {3, Pulse, 65.786, {3, 100, 0xFF, 0xFF}},
        {4, Pulse, 1.99, {4, 100, 0x00, 0x00}},   {4, Pulse, 1312.7, {4, 100, 0xFF, 0xFF}},
        {4, Pulse, 1312.8, {4, 100, 0xFF, 0xFF}},
    };
    // The upper pulse limits come from the two bytes: (65.785 - 0.25) x 1000 and (1312.7 - 2) x 50
    // both give 65535, or 0xFF 0xFF. The next step up, 65.786 or 1312.8, must stay there and not
    // wrap round to 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + " " + std::to_string(c.field) + " " + std::to_string(c.typed));
        // In mode 10 the third byte 1 would mean master pump 0, which is below the range. The
        // dialog raises it to pump 1, stored as 2, and that is why the speed cases expect 2 there.
        Record record{c.mode, static_cast<std::uint8_t>(c.mode == 255 ? 0 : 100),
                      static_cast<std::uint8_t>(c.mode == 255 ? 0 : 1), 0};
        CEditVorTechMode dlg(nullptr, record, nullptr, false);
        open(dlg);
        QLineEdit* const edits[] = {dlg.speedEdit(), dlg.masterEdit(), dlg.channelEdit(), dlg.pulseEdit()};
        // Sets the speed to the 100 expected in the second byte; the records of mode 255 expect 0
        // there and are left alone.
        if (c.field != Speed && c.mode != 255)
            type(dlg.speedEdit(), QStringLiteral("100"));
        // Pulse periods need three decimals, since mode 3 counts in steps of 0.001 s. The other
        // fields take whole numbers.
        type(edits[c.field], QLocale().toString(c.typed, 'f', c.field == Pulse ? 3 : 0));
        ok(dlg);
        EXPECT_EQ(record, c.stored);
    }
}
