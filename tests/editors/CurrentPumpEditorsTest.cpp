// The flow presets and their file, the current-pump group editor and the
// current-pump editor, worked through their controls.

#include "editors/water/EditCurrentPump.h"
#include "editors/water/EditCurrentPumpGroupParaSet.h"
#include "editors/water/PumpPresetList.h"
#include "model/QorDevice.h"
#include "platform/Prompt.h"
#include "support/DialogDriver.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeEdit>

#include "widgets/DurationEdit.h"

namespace {

// Goes through the real button instead of calling accept(), so whatever the dialog does on OK runs
// as it would for a user.
void ok(CEditorDialog& d)
{
    QTest::mouseClick(d.buttons()->button(QDialogButtonBox::Ok), Qt::LeftButton);
}

// Shows the dialog as the window that has the focus, so that leaving a field ends its edit.
void open(QDialog& d)
{
    d.show();
    QApplication::setActiveWindow(&d);
}

// Clicks a check box or radio button on its indicator.
void tick(QAbstractButton* b)
{
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
}

// Select-all makes the typed text replace the old one, and Tab takes the focus away, which ends
// the edit. Checks that depend on a finished edit, such as a maximum following its minimum, rely
// on that last key.
void type(QWidget* edit, const QString& text)
{
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Tab);
}

// Home makes the start independent of the current entry. Nothing checks the result: an index past
// the end simply stops at the last entry.
void pick(QComboBox* box, int index)
{
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(box, Qt::Key_Down);
}

// A file that can't be opened gives an empty array, the same as an empty file, so a comparison
// with expected bytes fails instead of crashing.
QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Creates the directory too, since the user's preset path need not exist yet. A failed ASSERT
// leaves only this helper, not the test that called it.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// One element of the file with every member.
nlohmann::json element(const std::string& name, int word = 3, int pattern = 0, int inverse = 0)
{
    // The defaults form an element that load() accepts, so a test spoils one member to see that
    // element refused. The flow mode sits in the low bits of Word: 3 is mode 3, and 0x3008 is mode
    // 8 with sensor 4.
    return {{"Fileversion", 1},
            {"Description", name},
            {"ImageIndex", 7},
            {"CanBeDeleted", true},
            {"Word", word},
            {"Start", 0},
            {"End", 0},
            {"WaveForm", 1},
            {"WavePattern", pattern},
            {"MinWaveDuration", 2.5},
            {"MaxWaveDuration", 8.0},
            {"MinDuration", 600},
            {"MaxDuration", 1200},
            {"RandomReduction", 10},
            {"WaveIntensityInverse", inverse},
            {"ActivationDetails", 0}};
}

// Without elements the root stays null and the text is "null", the same form an empty list is
// saved in.
QByteArray presetFile(const std::vector<nlohmann::json>& elements)
{
    nlohmann::json root;
    for (const auto& e : elements)
        root["CurrentPumpGroupParaSetTemplates"].push_back(e);
    return QByteArray::fromStdString(root.dump());
}

QStringList names(const CPumpPresetList& list)
{
    QStringList out;
    for (const auto& p : list.presets())
        out << p.Description;
    return out;
}

// One device shared by the tests. Each call sets these capacities again, but anything else a test
// changed would stay. A block starting 1, 2 gives two flow sensors; the one starting 2, 3 further
// down gives six.
CQorDevice& device()
{
    static CQorDevice d;
    d.capacity.timers = 12;
    d.capacity.switchOutputs = 16;
    d.capacity.feedPauses = 4;
    d.block(model::Block::FlowSensors) = BlockDescriptor{1, 2, 5, 795, true};
    return d;
}

// ---- the preset file ----------------------------------------------------------

TEST(PumpPresetList, ReadsWritesAndRefusesWhatItCannotTake)
{
    QTemporaryDir dir;
    const QString shipped = dir.filePath("shipped.json");
    const QString user = dir.filePath("user.json");
    nlohmann::json broken = element("Halb");
    // The number 1 is not taken for true; the type has to match.
    broken["CanBeDeleted"] = 1;                         // not a boolean
    nlohmann::json outOfRange = element("Zu weit", 12); // flow mode 12
    nlohmann::json slow = element("Langsam");
    slow["MinWaveDuration"] = 75.0; // beyond what the editor offers
    writeFile(shipped, presetFile({element("Gyre"), element("Süßwasser-Welle")}));
    writeFile(user, presetFile({element("Gyre", 5), element("Eigen"), element("Eigen", 4), broken, outOfRange,
                                slow}));

    CPumpPresetList list;
    // The order of loading decides who wins a name: the shipped file comes first, so its presets
    // are already there when the user's file is read.
    ASSERT_TRUE(list.load(shipped, true));
    ASSERT_TRUE(list.load(user, false));
    // The shipped "Gyre" wins over the user's, and of two "Eigen" the first stays.
    EXPECT_EQ(names(list), (QStringList{"Gyre", "Süßwasser-Welle", "Eigen"}));
    // Mode 3 tells the kept entries from the rejected ones of the same name, which carry 5 for
    // "Gyre" and 4 for "Eigen".
    EXPECT_EQ(list.presets()[0].flowMode(), 3);
    EXPECT_EQ(list.presets()[2].flowMode(), 3);

    ASSERT_TRUE(list.save(user));
    const QByteArray text = fileBytes(user);
    EXPECT_FALSE(text.contains('\n'));
    CPumpPresetList again;
    ASSERT_TRUE(again.load(user, true));
    EXPECT_EQ(names(again), names(list)); // non-ASCII letters survive
    EXPECT_EQ(again.presets()[1].MinWaveDuration, 2.5);

    // Neither a missing file nor one that is no JSON changes the list.
    writeFile(user, "{not json");
    // A failed load returns false and leaves the three presets read before.
    EXPECT_FALSE(again.load(user, true));
    EXPECT_FALSE(again.load(dir.filePath("missing.json"), true));
    EXPECT_EQ(again.presets().size(), 3U);

    // An empty list is null, and null reads as an empty list.
    CPumpPresetList empty;
    ASSERT_TRUE(empty.save(user));
    EXPECT_EQ(fileBytes(user), "null");
    EXPECT_TRUE(empty.load(user, true));
    EXPECT_TRUE(empty.presets().empty());
}

TEST(PumpPresetList, KeepsPresetsTheDeviceCannotRunForTheNextSave)
{
    QTemporaryDir dir;
    const QString user = dir.filePath("user.json");
    writeFile(user, presetFile({element("Muster", 3, 2), element("Sensor", 8), element("Einfach")}));
    // The flag false stands for a device without the newer functions: wave pattern 2 and flow mode
    // 8 are left out of the visible list, yet the list holds on to them.
    CPumpPresetList older(false);
    ASSERT_TRUE(older.load(user, false));
    EXPECT_EQ(names(older), QStringList{"Einfach"});
    ASSERT_TRUE(older.save(user));
    CPumpPresetList newer(true);
    ASSERT_TRUE(newer.load(user, false));
    // The two held-back presets come back after "Einfach", although the first file had them before
    // it: save() writes the usable ones first.
    EXPECT_EQ(names(newer), (QStringList{"Einfach", "Muster", "Sensor"}));
}

TEST(PumpPresetList, ADamagedUserFileIsSetAsideBeforeItIsReplaced)
{
    test::TestEnvironment env;
    const QString user = CPumpPresetList::userPath();
    writeFile(user, "{\"CurrentPumpGroupParaSetTemplates\": [");
    {
        // loadBoth() meets the cut-off JSON, and saveUser() then writes to the same path. The old
        // bytes must be moved aside before that, or the user's presets would be lost for good.
        CPumpPresetList list;
        list.loadBoth();
        list.saveUser();
    }
    EXPECT_EQ(fileBytes(user + ".damaged"), "{\"CurrentPumpGroupParaSetTemplates\": [");
    CPumpPresetList list;
    EXPECT_TRUE(list.load(user, true));
}

TEST(CurrentPumpGroupParaSet, DescribesItsActivation)
{
    CCurrentPumpGroupParaSet timer;
    timer.setActivationKind(1);
    // The stored number counts from 0 and the text from 1, so 2 reads as timer 3. The channel
    // below does the same with 0.
    timer.ActivationDetails = 2;
    EXPECT_EQ(timer.GetDescriptionText(), "Zeitschaltuhr 3");
    CCurrentPumpGroupParaSet window;
    window.Start = 480;
    window.End = 1200;
    // Times as the program's language writes them.
    EXPECT_EQ(window.GetDescriptionText(), "08:00 - 20:00");
    // 1500 lies past the 1440 minutes of a day. It is shown as 00:00 and not carried over to
    // 01:00.
    window.End = 1500;
    EXPECT_TRUE(window.GetDescriptionText().endsWith("00:00"));
    CCurrentPumpGroupParaSet channel;
    channel.setActivationKind(2);
    EXPECT_EQ(channel.GetDescriptionText(), "Schaltkanal 1");
    // With this bit added the record matches no activation that has a text, and the description is
    // empty.
    channel.Word |= 0x40;
    EXPECT_EQ(channel.GetDescriptionText(), QString());
}

// ---- the group editor ------------------------------------------------------------

class GroupEditor : public ::testing::Test
{
protected:
    // Built anew for each test and before its body, so it is in place when a dialog first looks
    // for its preset files.
    test::TestEnvironment env;
};

TEST_F(GroupEditor, OkBuildsTheRecordFromTheControls)
{
    CCurrentPumpGroupParaSet r;
    // Bits 12 and 13 hold the sensor less one: 0x3000 is 3, hence sensor 4. The device has two, so
    // OK stores sensor 2, while 0x8000 must come through untouched.
    r.Word = 0x8000 | 0x3000 | 0x0003; // flow sensor 4 of two; a device bit above the fields survives
    r.Start = 1410;
    r.End = 1410;
    CEditCurrentPumpGroupParaSet dlg(nullptr, r, true, true, device(), false, "Neues Programm bearbeiten");
    open(dlg);
    test::saveScreenshot(&dlg, QStringLiteral("edit-current-pump-group"));
    EXPECT_EQ(dlg.windowTitle(), "Neues Programm bearbeiten");
    EXPECT_EQ(dlg.flowModeBox()->count(), 9);
    // The longest duration is set below the shortest on purpose; after OK both are 7200, so the
    // shortest wins as it does for the waves.
    dlg.minDurationEdit()->setSeconds(7200);
    dlg.maxDurationEdit()->setSeconds(3600);
    type(dlg.minWaveEdit(), "12");
    type(dlg.maxWaveEdit(), "5"); // below the shortest: becomes the shortest
    EXPECT_EQ(dlg.maxWaveEdit()->text(), QLocale().toString(12.0, 'f', 1));
    ok(dlg);
    EXPECT_EQ(r.MinDuration, 7200);
    EXPECT_EQ(r.MaxDuration, 7200);
    EXPECT_EQ(r.End, 1411); // an empty window gets one minute
    EXPECT_EQ(r.MinWaveDuration, 12.0);
    EXPECT_EQ(r.MaxWaveDuration, 12.0);
    EXPECT_EQ(r.flowSensor(), 2);
    EXPECT_EQ(r.Word & 0x8000, 0x8000);

    CCurrentPumpGroupParaSet last;
    // The added minute wraps at midnight: 1439 + 1 = 1440 becomes 0.
    last.Start = last.End = 1439;
    CEditCurrentPumpGroupParaSet late(nullptr, last, true, true, device(), false, "x");
    open(late);
    ok(late);
    EXPECT_EQ(last.End, 0);
}

TEST_F(GroupEditor, FlowSensorModeRunsAtFullIntensityAndActivitiesBecomeAMask)
{
    CCurrentPumpGroupParaSet r;
    r.WaveIntensityInverse = 40;
    CEditCurrentPumpGroupParaSet dlg(nullptr, r, true, true, device(), true, "Programm bearbeiten");
    open(dlg);
    EXPECT_TRUE(dlg.deleteButton()->isVisible());
    // The index in the list is the flow mode itself, so entry 8 is stored as mode 8.
    pick(dlg.flowModeBox(), 8);
    EXPECT_TRUE(dlg.flowSensorBox()->isVisible());
    EXPECT_FALSE(dlg.minDurationEdit()->isVisible());
    EXPECT_FALSE(dlg.waveFormBox()->isVisible());
    tick(dlg.findChild<QAbstractButton*>("activation3"));
    EXPECT_FALSE(dlg.timerBox()->isEnabled());
    // The index of an activity box is its bit in ActivationDetails: 5 and 13 give 32 + 8192 =
    // 8224.
    tick(dlg.activityBox(5));  // feed pause 2
    tick(dlg.activityBox(13)); // power failure
    ok(dlg);
    // The field holds the reduction, not the intensity, so full intensity is 0 and the 40 from
    // before must not survive.
    EXPECT_EQ(r.WaveIntensityInverse, 0);
    EXPECT_EQ(r.activationKind(), 3);
    EXPECT_EQ(r.ActivationDetails, (1 << 5) | (1 << 13));
    EXPECT_EQ(r.flowMode(), 8);
}

TEST_F(GroupEditor, TheFlowSensorIsOneOfTheFourTheWordCanHold)
{
    // Six sensors on the device, but the word holds four: sensor 5 is not
    // offered (it would be stored as sensor 1), sensor 4 is the last.
    CQorDevice six;
    six.capacity.timers = 12;
    six.capacity.switchOutputs = 16;
    six.block(model::Block::FlowSensors) = BlockDescriptor{2, 3, 5, 795, true};
    CCurrentPumpGroupParaSet r;
    r.setFlowMode(8);
    CEditCurrentPumpGroupParaSet dlg(nullptr, r, true, true, six, false, "x");
    open(dlg);
    EXPECT_EQ(dlg.flowSensorBox()->maximum(), 4);
    type(dlg.flowSensorBox(), "4");
    ok(dlg);
    EXPECT_EQ(r.flowSensor(), 4);
    // Sensor 4 is stored as 3, which fills both bits of the field.
    EXPECT_EQ(r.Word & 0x3000, 0x3000);

    // A preset of sensor 4 on a device of two takes the last one there is.
    writeFile(CPumpPresetList::userPath(), presetFile({element("Sensor vier", 0x3008)}));
    CCurrentPumpGroupParaSet two;
    // The preset file has to be written before this dialog is built, because the constructor reads
    // the presets.
    CEditCurrentPumpGroupParaSet small(nullptr, two, true, true, device(), false, "x");
    open(small);
    const int at = small.presetList().indexOf("Sensor vier");
    ASSERT_GE(at, 0);
    // Rows of the view and positions in the preset list are the same, so the index found by name
    // can select the row.
    small.presetView()->setCurrentRow(at);
    // Applying brings the preset into the controls, where sensor 4 already shows as 2; the record
    // gets its values with OK.
    QTest::mouseClick(small.applyButton(), Qt::LeftButton);
    EXPECT_EQ(small.flowSensorBox()->value(), 2);
    ok(small);
    EXPECT_EQ(two.flowMode(), 8);
    EXPECT_EQ(two.flowSensor(), 2);
}

TEST_F(GroupEditor, WithoutTheNewerFunctionsThereAreEightModesAndNoIntensity)
{
    CCurrentPumpGroupParaSet r;
    r.setFlowMode(5);
    // With the newer functions off, mode 8 is missing and the count falls from nine to eight. Mode
    // 5 is still among those offered.
    CEditCurrentPumpGroupParaSet dlg(nullptr, r, false, false, device(), false,
                                     "Standardprogramm bearbeiten");
    open(dlg);
    EXPECT_EQ(dlg.flowModeBox()->count(), 8);
    EXPECT_FALSE(dlg.intensityBox()->isVisible());
    EXPECT_FALSE(dlg.wavePatternBox()->isEnabled());
    EXPECT_FALSE(dlg.activationGroup()->isVisible());
    EXPECT_FALSE(dlg.deleteButton()->isVisible());
    // A new wave form starts from waves of ten seconds.
    pick(dlg.waveFormBox(), 2);
    EXPECT_EQ(dlg.minWaveEdit()->text(), QLocale().toString(10.0, 'f', 1));
    EXPECT_EQ(dlg.maxWaveEdit()->text(), QLocale().toString(10.0, 'f', 1));
    // The offered presets are filtered the same way as the modes: none may use a wave pattern or
    // flow mode 8, or applying it would set what this device can't run.
    for (int i = 0; i < dlg.presetView()->count(); ++i) {
        const auto& preset = dlg.presetList().presets()[static_cast<std::size_t>(i)];
        EXPECT_TRUE(preset.WavePattern == 0 && preset.flowMode() != 8) << preset.Description.toStdString();
    }
}

TEST_F(GroupEditor, StoredPresetsGetFreeNamesAndOnlyTheUsersCanBeDeleted)
{
    CCurrentPumpGroupParaSet r;
    {
        CEditCurrentPumpGroupParaSet dlg(nullptr, r, true, true, device(), false, "x");
        open(dlg);
        QListWidget* view = dlg.presetView();
        // "Gyre" comes with the program, so it can be applied but not deleted.
        const int gyre = dlg.presetList().indexOf("Gyre");
        ASSERT_GE(gyre, 0);
        view->setCurrentRow(gyre);
        EXPECT_FALSE(dlg.deletePresetButton()->isEnabled());
        EXPECT_TRUE(dlg.applyButton()->isEnabled());
        QTest::mouseClick(dlg.applyButton(), Qt::LeftButton);
        EXPECT_EQ(dlg.descriptionEdit()->text(), "Gyre");
        // The name is taken, so a number is added. Storing again starts from "Gyre 1" and gives
        // "Gyre 2", not "Gyre 1 1".
        QTest::mouseClick(dlg.storeButton(), Qt::LeftButton);
        EXPECT_EQ(dlg.descriptionEdit()->text(), "Gyre 1");
        QTest::mouseClick(dlg.storeButton(), Qt::LeftButton);
        EXPECT_EQ(dlg.descriptionEdit()->text(), "Gyre 2");
        // A stored preset goes to the end of the list and is selected, so the delete button below
        // acts on "Gyre 2".
        EXPECT_EQ(view->currentRow(), view->count() - 1);
        EXPECT_TRUE(dlg.deletePresetButton()->isEnabled());
        QTest::mouseClick(dlg.deletePresetButton(), Qt::LeftButton);
        EXPECT_EQ(dlg.presetList().indexOf("Gyre 2"), -1);
        QTest::mouseClick(dlg.buttons()->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    }
    // Cancel still kept the list in the user's file.
    CEditCurrentPumpGroupParaSet again(nullptr, r, true, true, device(), false, "x");
    // This dialog is never shown: its list is already filled by the constructor, from the file the
    // cancelled dialog left.
    EXPECT_GE(again.presetList().indexOf("Gyre 1"), 0);
    EXPECT_EQ(again.presetList().indexOf("Gyre 2"), -1);
}

// ---- the pump editor ---------------------------------------------------------------

TEST(EditCurrentPump, FeedingBehaviourAndLimits)
{
    struct Case
    {
        std::uint8_t flags;
        int behaviour;
        std::uint8_t afterOk;
    };
    // Bit 6 without a feed pause is "unbeteiligt" and is dropped; the off bit stays.
    const Case cases[] = {{0x40, 0, 0x00}, {0x83, 1, 0x83}, {0x45, 2, 0x45}};
    // The low bits are the feed pauses. 0x40 has none and ends as 0x00; 0x83 has pauses 1 and 2
    // without bit 6, so the pump runs at minimum; 0x45 has pauses 1 and 3 with bit 6, so it stops.
    for (const Case& c : cases) {
        CCurrentPumpPara pump;
        pump.flags = c.flags;
        CEditCurrentPump dlg(nullptr, pump, 2, device(), true);
        open(dlg);
        // The pump's index counts from 0, its title from 1.
        EXPECT_EQ(dlg.windowTitle(), "Pumpe 3");
        EXPECT_EQ(dlg.behaviour()->currentIndex(), c.behaviour);
        EXPECT_EQ(dlg.feedPause(0)->isEnabled(), c.behaviour != 0);
        ok(dlg);
        EXPECT_EQ(pump.flags, c.afterOk) << int(c.flags);
        EXPECT_EQ(GetPumpStateText(pump),
                  c.behaviour == 0 ? "unbeteiligt" : (c.behaviour == 1 ? "auf Minimum" : "aus"));
    }

    CCurrentPumpPara pump;
    pump.maximum = 60;
    pump.deviceDescription = "alt";
    CEditCurrentPump dlg(nullptr, pump, 0, device(), false);
    open(dlg);
    test::saveScreenshot(&dlg, QStringLiteral("edit-current-pump"));
    // The maximum stands at 60; a minimum of 80 pushes it up to 80 instead of being cut down
    // itself.
    type(dlg.minimumBox(), "80");
    EXPECT_EQ(dlg.maximumBox()->value(), 80);
    EXPECT_FALSE(dlg.deviceDescriptionEdit()->isEnabled());
    pick(dlg.behaviour(), 1); // "auf Minimum" without a box: nothing to react to
    ok(dlg);
    EXPECT_EQ(pump.minimum, 80);
    EXPECT_EQ(pump.maximum, 80);
    // Without a feed pause the chosen behaviour leaves no bit behind, so the pump reads as not
    // taking part again.
    EXPECT_EQ(pump.flags, 0);
    EXPECT_EQ(GetPumpStateText(pump), "unbeteiligt");
    EXPECT_EQ(pump.deviceDescription, "alt");
}

TEST(EditCurrentPump, BoxesBeyondTheDevicesFeedPausesAreNotStored)
{
    for (int pauses : {2, 9}) {
        // A device of its own is needed, because device() puts the feed pauses back to 4 on every
        // call.
        CQorDevice d;
        d.capacity.feedPauses = pauses;
        CCurrentPumpPara pump;
        // Pause 1 is set from the start, so the pump already reacts and its pause boxes are not
        // switched off by the behaviour.
        pump.flags = 0x01;
        CEditCurrentPump dlg(nullptr, pump, 0, d, false);
        open(dlg);
        tick(dlg.feedPause(2));
        tick(dlg.feedPause(3));
        ok(dlg);
        // Boxes 2 and 3 stand for bits 2 and 3. With nine pauses they are added, 1 + 4 + 8 = 0x0D;
        // with two they lie beyond the last pause and only bit 0 remains.
        EXPECT_EQ(pump.flags, pauses == 2 ? 0x01 : 0x0D) << pauses;
    }
}

} // namespace
