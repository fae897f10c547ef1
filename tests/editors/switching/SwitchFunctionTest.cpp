// The switch function codec, the names of the functions and the tables of
// the function chooser, without a device on the line.

#include "editors/lighting/EditSwitchingPoint.h"
#include "editors/switching/EditCycle.h"
#include "editors/switching/EditDigitalInput.h"
#include "editors/switching/EditOneToTenVInt.h"
#include "editors/switching/EditProgLogic.h"
#include "editors/switching/EditSPF.h"
#include "editors/switching/FunctionChooser.h"
#include "editors/switching/OutputFunctionNames.h"
#include "editors/switching/SwitchFunctionWord.h"
#include "model/QorDevice.h"
#include "platform/Prompt.h"
#include "support/DialogDriver.h"

#include <gtest/gtest.h>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

namespace {

// A device described by its fields alone. Type code, firmware and capacities decide which
// functions the lists offer; only sensors 1 and 4, at indices 0 and 3, have a kind, so the others
// count as not fitted. Tests change single capacities afterwards.
struct Device
{
    CQorDevice d;
    Device(int typeCode, int firmware)
    {
        d.typeCode = typeCode;
        d.firmware = firmware;
        d.capacity.illuminationChannels = 8;
        d.capacity.timers = 5;
        d.capacity.dosingPumps = 4;
        d.capacity.feedPauses = 4;
        d.sensors[0].sensorKind = 1;
        d.sensors[0].defaultName = QStringLiteral("Temperatur");
        d.sensors[3].sensorKind = 8;
        d.sensors[3].defaultName = QStringLiteral("Luft");
    }
};

QStringList texts(const std::vector<switching::FunctionEntry>& entries)
{
    QStringList out;
    for (const auto& e : entries)
        out << e.text;
    return out;
}

} // namespace

TEST(SwitchFunctionWord, ConvertsBetweenTheDevicesAndTheProgramsLayout)
{
    // The device puts the type into the top five bits, then five bits each for index and delay,
    // and the inversion into bit 0. The program keeps the same fields in reverse order, with the
    // type lowest and the inversion in bit 15. 0x2843 is type 5, index 1, delay 1, inverted: 5 |
    // (1 << 5) | (1 << 10) | 0x8000 = 0x8425.
    EXPECT_EQ(switching::socketWordFromDevice(0x2843), 0x8425);
    EXPECT_EQ(switching::socketWordToDevice(0x8425), 0x2843);
    // The second word is rotated by four bits: to the right on the way to the device, so 0x0001
    // becomes 0x1000, and to the left on the way back, so 0x1234 becomes 0x2341.
    EXPECT_EQ(switching::secondWordToDevice(0x0001), 0x1000);
    EXPECT_EQ(switching::secondWordFromDevice(0x1234), 0x2341);
    // An input word has no inversion bit. The low six bits of 0x0843 are one number, 3, and move
    // to bit 10 as a whole; read as a socket word they would split into delay 1 and inversion.
    EXPECT_EQ(switching::inputWordFromDevice(0x0843), (1 | (1 << 5) | (3 << 10)));
    EXPECT_EQ(switching::inputWordToDevice(switching::inputWordFromDevice(0x0843)), 0x0843);
}

TEST(OutputFunctionNames, NumberOnlyWhatHasSeveralInstances)
{
    Device v4(23, 743);
    // Indices count from 0 and names from 1, so index 2 is light 3. Index 9 lies beyond the eight
    // channels and is held to the last one. For types 2 and 3 the index picks the sensor whose
    // name leads the text. A type without a name gives an empty text, to which the inversion mark
    // is still added.
    const std::tuple<int, int, bool, const char*> cases[] = {
        {0, 2, false, "Beleuchtung 3"},
        {0, 9, false, "Beleuchtung 8"},
        {17, 0, true, "Dosierpumpe 1 [Invers]"},
        {22, 0, true, " [Invers]"},
        {26, 1, false, "Kalzium aufwärts regeln (heben)"},
        {27, 6, false, ""},
        {2, 0, false, "Temperatur Kühlung"},
        {3, 3, false, "Luft Heizung"},
        {29, 0, false, "Immer an"},
        {14, 1, false, "Filter 2"}};
    for (const auto& [type, index, inverted, text] : cases)
        EXPECT_EQ(switching::GetOutputFunctionText(type, index, inverted, v4.d), QString::fromUtf8(text))
            << type;
    // With a single timer the number is left out.
    v4.d.capacity.timers = 1;
    EXPECT_EQ(switching::GetOutputFunctionText(1, 0, false, v4.d), "Zeitschaltuhr");
    // The type sits in the low five bits and the index above them: 7 | (4 << 5) is type 7, index
    // 4, and is displayed as the number 5 alone.
    EXPECT_EQ(switching::GetOneToTenFunctionText(2 | (0 << 5), v4.d), "Temperatur Reglerausgang");
    EXPECT_EQ(switching::GetOneToTenFunctionText(7 | (4 << 5), v4.d), "5");
    EXPECT_EQ(switching::GetOneToTenFunctionText(31, v4.d), "Immer aus");
    EXPECT_EQ(switching::GetProgLogicFunctionText(13), "");
    EXPECT_EQ(switching::GetProgLogicFunctionText(63), "");
}

TEST(FunctionChooser, TheListFollowsFamilyFirmwareAndModel)
{
    // Builds a new device for each question, so that nothing carries over from one firmware to the
    // next.
    const auto has = [](int typeCode, int firmware, const char* text) {
        Device dev(typeCode, firmware);
        return texts(switching::switchFunctionEntries(dev.d)).contains(QString::fromUtf8(text));
    };
    // Firmware numbers such as 739 and 740, or 117 and 118, lie on either side of the version from
    // which a function is offered. Moving such a limit in the chooser has to move both lines of
    // the pair.
    EXPECT_TRUE(has(23, 724, "KH-Wert abwärts regeln (senken)"));
    EXPECT_FALSE(has(23, 724, "Kalzium abwärts regeln (senken)"));
    EXPECT_TRUE(has(23, 725, "Kalzium aufwärts regeln (heben)"));
    EXPECT_FALSE(has(23, 719, "KH-Wert aufwärts regeln (heben)"));
    EXPECT_FALSE(has(23, 739, "Durchfluss-Sensor Alarm"));
    EXPECT_TRUE(has(23, 740, "Durchfluss-Sensor Alarm"));
    EXPECT_FALSE(has(20, 118, "Wasser füllen"));
    EXPECT_FALSE(has(20, 118, "Automatischer Wasserwechsel"));
    EXPECT_TRUE(has(24, 115, "Automatischer Wasserwechsel"));
    EXPECT_FALSE(has(24, 117, "Strömungspumpe"));
    EXPECT_TRUE(has(24, 118, "Strömungspumpe"));
    EXPECT_TRUE(has(23, 743, "Luft"));
    EXPECT_FALSE(has(24, 120, "Luft")) << "the Vazu lists sensors 1 and 2 only";

    Device bare(23, 743);
    // Without any capacities the lights, timers and pumps drop out. What remains is the fixed
    // "off" entry and the sensors that have a kind.
    bare.d.capacity = {};
    EXPECT_EQ(texts(switching::oneToTenEntries(bare.d)), (QStringList{"Immer aus", "Temperatur", "Luft"}));
}

TEST(FunctionChooser, SwitchChannelEditorChoosesInstancesAndSensorFunctions)
{
    Device v4(23, 743);
    // Calcium raised (type 26, index 1), 45 minutes typed as delay.
    CSPFPara record{static_cast<std::uint16_t>(26 | (1 << 5)), 0x00F0, {}, {}};
    CEditSPF editor(nullptr, record, 0, v4.d);
    editor.show();
    editor.activateWindow();
    // The focus changes and the Tab below work only once the window is active, which the window
    // system may report with a delay.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
    EXPECT_EQ(editor.functionList()->currentText(), "Kalzium aufwärts regeln (heben)");
    editor.delayEdit()->setFocus();
    editor.delayEdit()->selectAll();
    QTest::keyClicks(editor.delayEdit(), "45");
    QTest::keyClick(editor.delayEdit(), Qt::Key_Tab);
    // The delay has five bits, from bit 10 up to bit 14. An unlimited 45 << 10 would reach into
    // bit 15, the inversion, so the edit stops at 30.
    EXPECT_EQ(editor.delayEdit()->value(), 30);
    editor.accept();
    EXPECT_EQ(record.function, 26 | (1 << 5) | (30 << 10));
    EXPECT_EQ(record.second, 0x00F0) << "the device's other bits pass through";

    // A cooling function on an air sensor opens on "Kühlung"; a timer with five instances lists 1 to 5.
    CSPFPara cooling{static_cast<std::uint16_t>(2 | (3 << 5)), 0, {}, {}};
    // For a sensor function the first list names the sensor and the second what is done with it:
    // type 2 with index 3 is sensor 4, "Luft", with cooling. For a timer the second list holds the
    // instances instead.
    CEditSPF second(nullptr, cooling, CEditSPF::kLogicInput, v4.d);
    EXPECT_EQ(second.functionList()->currentText(), "Luft");
    EXPECT_EQ(second.secondList()->currentText(), "Kühlung");
    second.functionList()->setCurrentIndex(second.functionList()->findText("Zeitschaltuhr"));
    EXPECT_EQ(second.secondList()->count(), 5);
}

TEST(FunctionChooser, AFunctionTheListLacksIsKeptOnOk)
{
    // Digital input 2 on a device without digital inputs in its list (the Vazu).
    Device vazu(24, 120);
    vazu.d.capacity.digitalInputs = 3;
    CSPFPara record{static_cast<std::uint16_t>(12 | (1 << 5) | 0x8000), 0, QStringLiteral("alt"), {}};
    CEditSPF editor(nullptr, record, 2, vazu.d);
    // The changed description proves that OK really wrote the record, so the function word was
    // kept on purpose and not because nothing was stored.
    editor.programDescriptionEdit()->setText(QStringLiteral("neu"));
    editor.accept();
    EXPECT_EQ(record.function, 12 | (1 << 5) | 0x8000);
    EXPECT_EQ(record.programDescription, "neu");

    // A 1-10 V output on sensor 6, which has no kind on this device.
    Device v4(23, 743);
    COneToTenVInterfacePara out{1, 9, static_cast<std::uint16_t>(2 | (5 << 5) | (0x15 << 10)), {}};
    // The sensor has no name to show, so its number stands in for it. The bits from 10 up, 0x15
    // here, must come through along with the function.
    CEditOneToTenVInt oneToTen(nullptr, out, 0, v4.d);
    EXPECT_EQ(oneToTen.functionList()->currentText(), "Sensor 6 Reglerausgang");
    oneToTen.accept();
    EXPECT_EQ(out.function, 2 | (5 << 5) | (0x15 << 10));
}

TEST(CycleEditor, RefusesTimesOutOfRangeAndRaisesAMaximumBelowItsMinimum)
{
    int onMin = 60, onMax = 60, offMin = 60, offMax = 60;
    {
        platform::ScriptedPrompt prompt;
        platform::ScopedPrompt scope(prompt);
        CEditCycle editor(nullptr, onMin, onMax, offMin, offMax, false);
        editor.offMaximumEdit()->setText("70000");
        editor.accept();
        EXPECT_EQ(prompt.messages().size(), 1u);
        // A QDialog reports Rejected until it is accepted. This one is never shown, so its
        // visibility could not tell whether it is still open.
        EXPECT_EQ(editor.result(), QDialog::Rejected) << "the dialog stays open";
        EXPECT_EQ(offMax, 60);
        // The same dialog goes on with a valid value, as it would for a user who corrects the
        // entry.
        editor.offMaximumEdit()->setText("90");
        editor.onMinimumEdit()->setText("100");
        editor.onMaximumEdit()->setText("50");
        editor.accept();
        EXPECT_EQ(editor.result(), QDialog::Accepted);
    }
    // The maximum of 50 lay below the minimum of 100 and was raised to it. The untouched off
    // minimum stays at 60.
    EXPECT_EQ(std::tuple(onMin, onMax, offMin, offMax), std::tuple(100, 100, 60, 90));
}

TEST(SwitchingPointEditor, OpensWithinTheModesLimitsAndEventStartsWriteZero)
{
    // The third argument is the mode, and it sets the limits: mode 1 raises 0 to 1, mode 3 lowers
    // 2500 to 1000. Both show as soon as the editor opens.
    CSwitchtime shortTime{480, 0};
    CEditSwitchingPoint a(nullptr, &shortTime, 1, true);
    EXPECT_EQ(a.valueEdit()->text(), "1");
    CSwitchtime dosing{480, 2500};
    CEditSwitchingPoint b(nullptr, &dosing, 3, false);
    EXPECT_EQ(b.valueEdit()->text(), "1000");
    EXPECT_FALSE(b.deleteButton()->isVisible());
    CSwitchtime event{480, 77};
    // In mode 4 the value has no meaning: OK replaces 77 with 0 and keeps the time.
    CEditSwitchingPoint c(nullptr, &event, 4, false);
    c.accept();
    EXPECT_EQ(event, (CSwitchtime{480, 0}));
}
