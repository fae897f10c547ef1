// The level-control editor and the entry's bit orders.

#include "editors/water/EditLevelControl513.h"
#include "model/QorDevice.h"
#include "support/DialogDriver.h"
#include "widgets/DurationEdit.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

namespace {

// The two capacities are the limits these tests expect the dialog to hold its numbers to: a timer
// typed as 20 ends at 12, and a sensor read as 9 ends at 4.
std::unique_ptr<CQorDevice> device(int typeCode)
{
    auto d = std::make_unique<CQorDevice>();
    d->typeCode = typeCode;
    d->capacity.timers = 12;
    d->capacity.levelInputs = 4;
    return d;
}

// A Vantorix 4 and a Raror 2, by their type codes.
int typeOf(model::Family family)
{
    // Walks the codes upwards and takes the first one whose family matches, so the tests name a
    // family and no number; 255 comes back when none matches.
    for (int code = 0; code < 256; ++code) {
        if (model::familyFromType(code) == family)
            return code;
    }
    return 255;
}

void open(QDialog& d)
{
    // A control inside a dialog that is not shown reports itself as not visible, so each check for
    // isVisible() being true depends on this call. The active window is what lets setFocus() take
    // effect.
    d.show();
    QApplication::setActiveWindow(&d);
}

void ok(CEditorDialog& d)
{
    QTest::mouseClick(d.buttons()->button(QDialogButtonBox::Ok), Qt::LeftButton);
}

TEST(LevelControlEntry, ConvertsBetweenTheDevicesBitOrderAndItsOwn)
{
    CLevelControlEntry e;
    // The device's word has two bits set; in the entry's own order they read as mode 1 and the top
    // bit.
    e.SetPackedFlags(0x2001);
    EXPECT_EQ(e.mode(), 1);
    EXPECT_EQ(e.flags & 0x8000, 0x8000);
    EXPECT_EQ(e.packedFlags(), 0x2001);
    // Each word must survive the way in and out. 0xFFFF would show a bit lost on the way, 0x0000
    // one added.
    for (std::uint32_t word : {0x0000U, 0xFFFFU, 0x1234U, 0xA010U, 0x4002U}) {
        e.SetPackedFlags(static_cast<std::uint16_t>(word));
        EXPECT_EQ(e.packedFlags(), word) << word;
    }
    EXPECT_EQ(CLevelControlEntry::GetActionText(1 << 1), "Wasser ablassen");
    EXPECT_EQ(CLevelControlEntry::GetActionText(9 << 1), QString());
}

TEST(EditLevelControl, OpensOnTheEntryAndWritesItBackUnchanged)
{
    auto d = device(typeOf(model::Family::Vantorix4));
    CLevelControlEntry e;
    // Timers are stored from 0 and shown from 1: the 1 at bit 4 of 0x0219 appears as top-up timer
    // 2. The 5400 seconds appear as 1:30:00.
    e.flags = 0x0219;
    e.maxDuration = 5400;
    CEditLevelControl513 dlg(nullptr, e, *d);
    open(dlg);
    test::saveScreenshot(&dlg, QStringLiteral("edit-level-control"));
    EXPECT_EQ(dlg.modeBox()->count(), 8);
    EXPECT_EQ(dlg.modeBox()->currentText(), "Füllstandsregelung");
    EXPECT_FALSE(dlg.alwaysActive()->isChecked());
    EXPECT_TRUE(dlg.topUpTimer()->isVisible());
    EXPECT_EQ(dlg.topUpTimer()->value(), 2);
    EXPECT_EQ(dlg.durationEdit()->time(), QTime(1, 30, 0));
    EXPECT_FALSE(dlg.waterChangeGroup()->isVisible());
    EXPECT_FALSE(dlg.sensor2()->isVisible());
    ok(dlg);
    EXPECT_EQ(e.flags, 0x0219);
    EXPECT_EQ(e.maxDuration, 5400);
}

TEST(EditLevelControl, WaterChangeShowsItsGroupAndTimersAreLimited)
{
    auto d = device(typeOf(model::Family::Vantorix4));
    CLevelControlEntry e;
    CEditLevelControl513 dlg(nullptr, e, *d);
    open(dlg);
    dlg.modeBox()->setCurrentIndex(dlg.modeBox()->findText("Wasserwechsel"));
    EXPECT_TRUE(dlg.waterChangeGroup()->isVisible());
    EXPECT_TRUE(dlg.sensor2()->isVisible());
    EXPECT_FALSE(dlg.topUpGroup()->isVisible());
    dlg.durationEdit()->setSeconds(45);
    QSpinBox* timer = dlg.waterChangeTimer();
    timer->setFocus();
    timer->selectAll();
    QTest::keyClicks(timer, "20");
    // The limit applies when the field is left, so the Tab has to come before the value is read.
    QTest::keyClick(timer, Qt::Key_Tab);
    EXPECT_EQ(timer->value(), 12);
    ok(dlg);
    EXPECT_EQ(e.mode(), 3);
    EXPECT_EQ(e.maxDuration, 45);
    EXPECT_EQ(e.waterChangeTimer(), 12);
}

TEST(EditLevelControl, WhatTheModeDoesNotShowAndALongerTimeComeBackAsRead)
{
    // Mode 1, "Immer aktiv": the top-up timer, the water-change timer and
    // sensor 2 are hidden and hold numbers beyond the device's 12 timers and
    // 4 inputs; the device's duration is beyond what the picker offers.
    auto d = device(typeOf(model::Family::Vantorix4));
    CLevelControlEntry e;
    e.flags = static_cast<std::uint16_t>(0x0001 | (19 << 4) | (24 << 9));
    e.inputs = 0x81; // sensor 1 = 2, sensor 2 = 9
    e.maxDuration = 30000;
    // The dialog writes into e itself, so the comparison needs a copy taken before it opens.
    const CLevelControlEntry read = e;
    {
        // The block ends the first dialog before a second one opens on the same entry.
        CEditLevelControl513 dlg(nullptr, e, *d);
        open(dlg);
        ASSERT_TRUE(dlg.alwaysActive()->isChecked());
        EXPECT_FALSE(dlg.topUpTimer()->isVisible());
        ok(dlg);
    }
    EXPECT_EQ(e.flags, read.flags);
    EXPECT_EQ(e.inputs, read.inputs);
    EXPECT_EQ(e.maxDuration, 30000);

    // A time the user sets is taken; a shown group takes its numbers.
    CEditLevelControl513 dlg(nullptr, e, *d);
    open(dlg);
    // 30000 came back above because nobody touched the time; setting it makes the dialog store the
    // new one.
    dlg.durationEdit()->setSeconds(3600);
    dlg.modeBox()->setCurrentIndex(dlg.modeBox()->findText("Min-Max-Regelung"));
    ASSERT_TRUE(dlg.sensor2()->isVisible());
    ok(dlg);
    EXPECT_EQ(e.maxDuration, 3600);
    // Sensor 2 was read as 9, the 8 in the high half of 0x81 plus one. This mode shows it, so OK
    // stores 4. The water-change timer stays hidden and keeps its 24, which reads as 25.
    EXPECT_EQ(e.input2(), 4) << "held within the device's inputs";
    EXPECT_EQ(e.waterChangeTimer(), 25) << "still hidden";
}

TEST(EditLevelControl, TheRaror2OffersSixModes)
{
    auto d = device(typeOf(model::Family::Raror2));
    CLevelControlEntry e;
    CEditLevelControl513 dlg(nullptr, e, *d);
    // The list is filled by the constructor, so the dialog need not be shown; findText() gives -1
    // for a text it lacks.
    EXPECT_EQ(dlg.modeBox()->count(), 6);
    EXPECT_EQ(dlg.modeBox()->findText("Leckageerkennung"), -1);
    EXPECT_EQ(dlg.modeBox()->findText("Rücklaufpumpe"), -1);
}

} // namespace
