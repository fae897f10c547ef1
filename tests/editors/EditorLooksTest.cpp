// Every editor dialog, in German and in English and in each of its main
// variants, built from the least input it needs, shown and closed. No label
// or button may be narrower than its text, and no dialog larger than a
// 1280 x 800 screen. With NEREVO_SCREENSHOTS=<folder> each is saved as a
// picture.

#include "controllers/PageHarness.h"
#include "support/DialogDriver.h"
#include "support/DialogFit.h"
#include "support/TabWalk.h"

#include "editors/ChangeNumberOfDosingUnitInfo.h"
#include "editors/ChangePW.h"
#include "editors/ChangeVXMpHRedoxCond.h"
#include "editors/CTouchSetup.h"
#include "editors/EditAlarm.h"
#include "editors/lighting/EditDimmingPoint.h"
#include "editors/lighting/EditMultipleDimmingpoints.h"
#include "editors/lighting/EditSeasonalLightingPoint.h"
#include "editors/lighting/EditSwitchingPoint.h"
#include "editors/lighting/SetPowerBalancingFactors.h"
#include "editors/lighting/ShiftIlluminationRun.h"
#include "editors/reminders/EditReminder.h"
#include "editors/sensors/AdjustTempDlg.h"
#include "editors/sensors/CalcFlowCal.h"
#include "editors/sensors/CalcTubeVolume.h"
#include "editors/sensors/CalibrationWizard.h"
#include "editors/sensors/ChangeMeasurementRange.h"
#include "editors/sensors/EditTempCal.h"
#include "editors/sensors/SetOHM.h"
#include "editors/switching/EditCycle.h"
#include "editors/switching/EditDigitalInput.h"
#include "editors/switching/EditOneToTenVInt.h"
#include "editors/switching/EditProgLogic.h"
#include "editors/switching/EditSPF.h"
#include "editors/water/ConfigFeeder.h"
#include "editors/water/EditCurrentPump.h"
#include "editors/water/EditCurrentPumpGroupParaSet.h"
#include "editors/water/EditLevelControl513.h"
#include "editors/water/EditVorTechMode.h"
#include "model/CalibrationRecord.h"
#include "model/Family.h"
#include "model/IlluminationPara.h"
#include "model/QorDevice.h"
#include "model/ReminderPara.h"
#include "shell/LanguageCatalogue.h"
#include "shell/QorDeviceDoc.h"
#include "shell/QorDeviceFormView.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Tries the codes 0 to 255 in rising order and returns the first one that model::familyFromType
// maps to the family, so the tests need no table of their own. Where several codes share a family,
// the lowest wins. A family that no code maps to gives 255, which looks the same as a real match
// on 255.
int typeOf(model::Family family)
{
    for (int code = 0; code < 256; ++code) {
        if (model::familyFromType(code) == family)
            return code;
    }
    return 255;
}

// A device object that was never connected, with the capacities that the
// dialogs list.
std::unique_ptr<CQorDevice> bare(model::Family family, int firmware = 743)
{
    // The object is filled in memory and no simulator is started, which keeps the rows that use it
    // quick. Rows whose dialog has to read from a device go through Built::simulated instead.
    auto d = std::make_unique<CQorDevice>();
    d->typeCode = typeOf(family);
    d->firmware = firmware;
    d->capacity.illuminationChannels = 8;
    d->capacity.timers = 12;
    d->capacity.switchOutputs = 16;
    d->capacity.dosingPumps = 4;
    d->capacity.feedPauses = 4;
    d->capacity.levelInputs = 4;
    // Two sensors of different kinds, each with a default name, give the dialogs something to
    // list. The remaining sensor slots keep what the CQorDevice constructor gave them.
    d->sensors[0].sensorKind = 1;
    d->sensors[0].defaultName = QStringLiteral("Temperatur");
    d->sensors[1].sensorKind = 2;
    d->sensors[1].defaultName = QStringLiteral("pH-Wert");
    d->block(model::Block::FlowSensors) = BlockDescriptor{1, 2, 5, 795, true};
    return d;
}

// What a row builds: the dialog and the records it edits, which live as
// long as it does.
struct Built
{
    // The order of these three members matters. They are destroyed in reverse, so the dialog goes
    // first, then the harness with its simulated device, and last the kept records. A dialog that
    // holds a reference into either therefore never outlives it.
    std::vector<std::shared_ptr<void>> kept;
    std::unique_ptr<test::PageHarness> harness;
    std::unique_ptr<QDialog> dialog;

    // Moves the value to the heap and returns a reference to it there. The vector holds shared
    // pointers, so later calls may reallocate it without moving the record, and earlier references
    // stay valid. Turning the pointer into shared_ptr<void> keeps the deleter of T, so the right
    // destructor still runs. T follows the argument: keep(2) yields an int&, keep(0.0) a double&,
    // and narrower types must be named, as in keep<std::uint8_t>(22).
    template <class T>
    T& keep(T value)
    {
        auto p = std::make_shared<T>(std::move(value));
        kept.push_back(p);
        return *p;
    }
    // What is kept here is the unique_ptr that bare returns, and the reference is to the device
    // behind it. The device lives until the Built is destroyed.
    CQorDevice& device(model::Family family, int firmware = 743) { return *keep(bare(family, firmware)); }
    // The service mode shows the technicians' controls until the row is done.
    void service()
    {
        // Call this before the dialog is constructed, as the service rows do, so that the mode is
        // already on when the constructor decides what to show.
        model::setServiceMode(true);
        // A shared_ptr runs its custom deleter even when the pointer it holds is null, so this
        // entry is a scope guard. It switches the mode off when kept is destroyed, after the
        // dialog and the harness are gone. That also happens when an assertion ends the test
        // early, so the mode does not leak into the next row.
        kept.push_back(std::shared_ptr<void>(nullptr, [](void*) { model::setServiceMode(false); }));
    }
    // A device opened over the simulator, for dialogs that read it.
    CQorDevice* simulated(const QString& name, model::Family family, int key, const QStringList& args = {})
    {
        // The harness owns the simulator and the document, so the returned pointer is valid as
        // long as this member is. A second call in the same row would replace the harness and
        // leave the first pointer dangling.
        harness = std::make_unique<test::PageHarness>();
        // The page has to be registered under the family and key before open is called.
        harness->registerPage(family, key, [] { return new CQorDeviceFormView; });
        // A failed start is recorded with the simulator's own error text and gives null. The rows
        // then build no dialog, and showBuilt returns false, so the test stops instead of using a
        // missing device.
        if (!harness->open(name, family, args)) {
            ADD_FAILURE() << harness->simulator().error().toStdString();
            return nullptr;
        }
        return harness->document()->device();
    }
};

struct Row
{
    // Becomes part of the test name and of the screenshot's file name. It must be unique and hold
    // just ASCII letters, digits and hyphens, because the hyphens are turned into underscores and
    // GoogleTest accepts no other punctuation there.
    const char* name;
    // Runs once per test on a fresh Built and leaves its result in Built::dialog. Leaving that
    // empty means failure.
    std::function<void(Built&)> build;
};

using F = model::Family;

// The list has eight entries whatever the argument, and the first ones, as many as members says,
// join the multichannel group. channels(2) fills entries 0 and 1 and leaves 2 to 7 at their
// defaults. members must not exceed 8, since the loop writes by index.
std::vector<CIlluminationPara> channels(int members)
{
    std::vector<CIlluminationPara> list(8);
    for (int i = 0; i < members; ++i) {
        list[i].index = static_cast<std::uint8_t>(i);
        list[i].multichannel = true;
        list[i].pointCount = 2;
        // Each member gets the same two points, 480 with 0 and 1200 with 85.5. The dimming-points
        // rows pass one of these pairs to the dialog, so a change here must be made there too.
        list[i].times = {480, 1200};
        list[i].values = {0, 85.5};
        list[i].description = QStringLiteral("Kanal %1").arg(i + 1);
    }
    return list;
}

// n must not exceed the ten colour names below. The first number falls by 5 per entry, so
// factors(4) gives 100, 95, 90 and 85, and factors(10) ends at 55.
std::vector<PowerFactorEntry> factors(int n)
{
    static const char* const colours[] = {"Kaltweiß", "Warmweiß", "Blau", "Royalblau", "Rot",
                                          "Grün",     "Cyan",     "UV",   "Violett",   "Amber"};
    std::vector<PowerFactorEntry> list;
    list.reserve(static_cast<std::size_t>(n));
    // The names hold umlauts and a sharp s as UTF-8 bytes, hence the explicit fromUtf8.
    for (int i = 0; i < n; ++i)
        list.push_back({100 - i * 5, 5, 150, QString::fromUtf8(colours[i])});
    return list;
}

// A complete parameter set in which just the flow mode varies. Rows that need something else
// change their copy afterwards, as pump-program-off does.
CCurrentPumpGroupParaSet pumpSet(int flowMode)
{
    CCurrentPumpGroupParaSet r;
    r.setFlowMode(flowMode);
    r.Start = 480;
    r.End = 1260;
    r.WaveForm = 1;
    r.MinWaveDuration = 2.5;
    r.MaxWaveDuration = 8;
    r.Description = QStringLiteral("Tagesströmung");
    return r;
}

// Kind 2 gets the reference values 7 and 4, every other kind 0 and 100. The rows use it with kinds
// 2, 4 and 9, so the last two share the second pair.
CCalibrationRecord calibration(std::uint8_t kind)
{
    CCalibrationRecord r;
    r.sensorKind = kind;
    r.sensorIndex = 1;
    r.reference1 = kind == 2 ? 7 : 0;
    r.reference2 = kind == 2 ? 4 : 100;
    return r;
}

const std::vector<Row>& rows()
{
    // Built on the first call and shared by both suites, which use the index into it as their test
    // parameter. A row added here is picked up by both without further changes. The lambdas run
    // inside the tests, so filling the table creates no widget and needs no QApplication.
    static const std::vector<Row> table{
        {"touch-setup-vantorix4",
         [](Built& b) {
             // The dialog is built just when the simulated device opened. Otherwise it stays null
             // and the test fails in showBuilt.
             if (CQorDevice* d = b.simulated("vantorix4", F::Vantorix4, 270))
                 b.dialog = std::make_unique<CCTouchSetup>(*d);
         }},
        {"touch-setup-kv6",
         [](Built& b) {
             if (CQorDevice* d = b.simulated("kv6", F::KelvraKV6, 1, {"--firmware", "110"}))
                 b.dialog = std::make_unique<CCTouchSetup>(*d);
         }},
        {"dosing-unit-info", [](Built& b) { b.dialog = std::make_unique<CChangeNumberOfDosingUnitInfo>(); }},
        {"change-pin-new",
         [](Built& b) { b.dialog = std::make_unique<CChangePW>(nullptr, b.keep<std::int16_t>(0), 0); }},
        {"change-pin-old",
         [](Built& b) { b.dialog = std::make_unique<CChangePW>(nullptr, b.keep<std::int16_t>(0), 4321); }},
        {"card-choice",
         [](Built& b) {
             // The type is spelled out because the dialog edits the value through a reference, and
             // a plain 22 would be kept as an int.
             b.dialog = std::make_unique<CChangeVXMpHRedoxCond>(nullptr, b.keep<std::uint8_t>(22));
         }},
        {"alarm",
         [](Built& b) { b.dialog = std::make_unique<CEditAlarm>(nullptr, b.keep<std::uint8_t>(0x35)); }},
        {"dimming-point",
         [](Built& b) {
             b.dialog = std::make_unique<CEditDimmingPoint>(nullptr, &b.keep<std::uint16_t>(495),
                                                            &b.keep<double>(80), true);
         }},
        {"dimming-point-tenths",
         [](Built& b) {
             // A value with a fraction, together with a fifth argument that the row above leaves
             // at its default.
             b.dialog = std::make_unique<CEditDimmingPoint>(nullptr, &b.keep<std::uint16_t>(1395),
                                                            &b.keep<double>(12.5), false, 1);
         }},
        {"dimming-points-2",
         [](Built& b) {
             CQorDevice& d = b.device(F::KelvraKV7);
             // The group is built from pointers to the device and to the channel list, so both are
             // kept as well. A temporary list would be gone before the dialog is shown.
             auto& group = b.keep(CIlluminationGroup(&d, &b.keep(channels(2))));
             // Index 1 with 1200 and 85.5 is the second point that channels wrote. The
             // eight-channel row starts from the first one, index 0 with 480 and 0.
             b.dialog = std::make_unique<CEditMultipleDimmingpoints>(nullptr, &group, 1, true, 1200, 85.5);
         }},
        {"dimming-points-8",
         [](Built& b) {
             CQorDevice& d = b.device(F::KelvraKV7);
             auto& group = b.keep(CIlluminationGroup(&d, &b.keep(channels(8))));
             b.dialog = std::make_unique<CEditMultipleDimmingpoints>(nullptr, &group, 0, false, 480, 0);
         }},
        {"seasonal-point",
         [](Built& b) {
             b.dialog = std::make_unique<CEditSeasonalLightingPoint>(
                 nullptr, &b.keep<std::uint16_t>(172), &b.keep<std::uint8_t>(90), &b.keep<std::uint8_t>(140));
         }},
        {"switching-point-0",
         [](Built& b) {
             // The number in the name of each switching-point row is the third argument, so the
             // rows step the same dialog through its different modes.
             b.dialog =
                 std::make_unique<CEditSwitchingPoint>(nullptr, &b.keep(CSwitchtime{1320, 120}), 0, true);
         }},
        {"switching-point-1",
         [](Built& b) {
             b.dialog =
                 std::make_unique<CEditSwitchingPoint>(nullptr, &b.keep(CSwitchtime{480, 5}), 1, false);
         }},
        {"switching-point-2",
         [](Built& b) {
             b.dialog =
                 std::make_unique<CEditSwitchingPoint>(nullptr, &b.keep(CSwitchtime{480, 5}), 2, false);
         }},
        {"switching-point-3",
         [](Built& b) {
             b.dialog =
                 std::make_unique<CEditSwitchingPoint>(nullptr, &b.keep(CSwitchtime{480, 250}), 3, true);
         }},
        {"switching-point-4",
         [](Built& b) {
             b.dialog =
                 std::make_unique<CEditSwitchingPoint>(nullptr, &b.keep(CSwitchtime{480, 0}), 4, false);
         }},
        {"switching-point-6",
         [](Built& b) {
             b.dialog =
                 std::make_unique<CEditSwitchingPoint>(nullptr, &b.keep(CSwitchtime{480, 3}), 6, false);
         }},
        {"power-factors-4",
         [](Built& b) {
             // The entries are kept before the dialog is made, and their count is passed
             // separately. It has to match the argument of factors.
             auto& entries = b.keep(factors(4));
             b.dialog = std::make_unique<CSetPowerBalancingFactors>(entries, 4);
         }},
        {"power-factors-10",
         [](Built& b) {
             auto& entries = b.keep(factors(10));
             b.dialog = std::make_unique<CSetPowerBalancingFactors>(entries, 10);
         }},
        {"shift-run",
         [](Built& b) { b.dialog = std::make_unique<CShiftIlluminationRun>(nullptr, &b.keep(-90)); }},
        {"reminder",
         [](Built& b) {
             CReminderPara r;
             r.repeat = true;
             r.intervalDays = 14;
             r.text = QStringLiteral("Filter reinigen");
             // The due day lies 10 above the 9000 handed to the dialog as its last argument. The
             // inactive row passes the same 9000 with a default record.
             r.dueDay = 9010;
             b.dialog = std::make_unique<CEditReminder>(nullptr, b.keep(r), 9000);
         }},
        {"reminder-inactive",
         [](Built& b) {
             b.dialog = std::make_unique<CEditReminder>(nullptr, b.keep(CReminderPara{}), 9000);
         }},
        {"adjust-temperature-vantorix4",
         [](Built& b) {
             if (CQorDevice* d = b.simulated("vantorix4", F::Vantorix4, 270))
                 b.dialog = std::make_unique<CAdjustTempDlg>(*d, 0);
         }},
        {"adjust-temperature-vantorix3",
         [](Built& b) { b.dialog = std::make_unique<CAdjustTempDlg>(b.device(F::Vantorix3, 560), 0); }},
        {"flow-calibration",
         [](Built& b) { b.dialog = std::make_unique<CCalcFlowCal>(nullptr, b.keep(0.0)); }},
        {"flow-calibration-bypass",
         [](Built& b) { b.dialog = std::make_unique<CCalcFlowCal>(nullptr, b.keep(0.0), 2, 35, true); }},
        {"tube-volume",
         [](Built& b) { b.dialog = std::make_unique<CCalcTubeVolume>(100, 4, nullptr, b.keep(0.0)); }},
        {"calibration-ph",
         [](Built& b) {
             if (CQorDevice* d = b.simulated("vantorix4", F::Vantorix4, 270))
                 b.dialog = std::make_unique<CCalibrationWizard>(nullptr, *d, calibration(2));
         }},
        {"calibration-ph-service",
         [](Built& b) {
             // Comes first, so that the service mode is on before the page is opened and the
             // wizard is constructed.
             b.service();
             if (CQorDevice* d = b.simulated("vantorix4", F::Vantorix4, 270))
                 b.dialog = std::make_unique<CCalibrationWizard>(nullptr, *d, calibration(2));
         }},
        {"calibration-conductivity",
         [](Built& b) {
             if (CQorDevice* d = b.simulated("vantorix4", F::Vantorix4, 270))
                 b.dialog = std::make_unique<CCalibrationWizard>(nullptr, *d, calibration(4));
         }},
        {"calibration-oxygen",
         [](Built& b) {
             if (CQorDevice* d = b.simulated("vantorix4", F::Vantorix4, 270))
                 b.dialog = std::make_unique<CCalibrationWizard>(nullptr, *d, calibration(9));
         }},
        {"measurement-range",
         [](Built& b) { b.dialog = std::make_unique<CChangeMeasurementRange>(nullptr, 12, b.keep(2)); }},
        {"temperature-counts",
         [](Built& b) { b.dialog = std::make_unique<CEditTempCal>(nullptr, b.keep(31250), b.keep(48123)); }},
        {"operating-hours", [](Built& b) { b.dialog = std::make_unique<CSetOHM>(nullptr, b.keep(1234.5)); }},
        {"cycle",
         [](Built& b) {
             // The order in which the four keep calls run is unspecified, but each returns a
             // reference to its own value, so the arguments cannot be mixed up.
             b.dialog =
                 std::make_unique<CEditCycle>(nullptr, b.keep(60), b.keep(120), b.keep(30), b.keep(90), true);
         }},
        {"digital-input",
         [](Built& b) {
             b.dialog = std::make_unique<CEditDigitalInput>(nullptr, b.device(F::Vantorix4),
                                                            b.keep(DigitalInputEntry{0x21, "Taster"}));
         }},
        {"one-to-ten-volt",
         [](Built& b) {
             b.dialog = std::make_unique<CEditOneToTenVInt>(
                 nullptr, b.keep(COneToTenVInterfacePara{2, 9, 1 | (1 << 5), "Pumpe"}), 0,
                 b.device(F::Vantorix4));
         }},
        {"logic-timed",
         [](Built& b) {
             // This gate carries a time and a description, while the plain one below sets just its
             // function, so the dialog is shown in two different states.
             CProgLogicPara gate;
             gate.function = 8;
             gate.time = 120;
             gate.description = QStringLiteral("Nachlauf");
             b.dialog = std::make_unique<CEditProgLogic>(nullptr, b.keep(gate), b.device(F::Vantorix4));
         }},
        {"logic-plain",
         [](Built& b) {
             CProgLogicPara gate;
             gate.function = 1;
             b.dialog = std::make_unique<CEditProgLogic>(nullptr, b.keep(gate), b.device(F::Vantorix4));
         }},
        {"socket-vantorix4",
         [](Built& b) {
             // The parts combine to 1 + 32 + 5120 + 32768 = 37921, or 0x9421. That fits an
             // unsigned 16-bit field but not a signed one, and the cast turns the int result into
             // the field's type.
             CSPFPara socket{static_cast<std::uint16_t>(1 | (1 << 5) | (5 << 10) | 0x8000), 1, "Heizer",
                             "Heizer"};
             b.dialog = std::make_unique<CEditSPF>(nullptr, b.keep(socket), 0, b.device(F::Vantorix4));
         }},
        {"socket-logic-input",
         [](Built& b) {
             // The same dialog as for the sockets, but kLogicInput takes the place of the socket
             // index and the last text is empty.
             CSPFPara input{2, 0, "Kühlung", ""};
             b.dialog = std::make_unique<CEditSPF>(nullptr, b.keep(input), CEditSPF::kLogicInput,
                                                   b.device(F::Vantorix4));
         }},
        {"socket-vazu",
         [](Built& b) {
             CSPFPara socket{3, 0, "Licht", "Licht"};
             b.dialog = std::make_unique<CEditSPF>(nullptr, b.keep(socket), 2, b.device(F::Vazu));
         }},
        {"feeder", [](Built& b) { b.dialog = std::make_unique<CConfigFeeder>(nullptr, b.keep(2)); }},
        {"current-pump",
         [](Built& b) {
             CCurrentPumpPara pump{20, 40, 0x43, 30, 100, "Strömung links", "Links"};
             b.dialog =
                 std::make_unique<CEditCurrentPump>(nullptr, b.keep(pump), 2, b.device(F::Vantorix4), true);
         }},
        {"current-pump-no-device-text",
         [](Built& b) {
             // The counterpart to the row above: zeros nearly throughout, an empty second text, an
             // older firmware and false as the last argument.
             CCurrentPumpPara pump{0, 0, 0, 0, 100, "Strömung", ""};
             b.dialog = std::make_unique<CEditCurrentPump>(nullptr, b.keep(pump), 0,
                                                           b.device(F::Vantorix3, 560), false);
         }},
        {"pump-program",
         [](Built& b) {
             b.dialog = std::make_unique<CEditCurrentPumpGroupParaSet>(nullptr, b.keep(pumpSet(3)), true,
                                                                       true, b.device(F::Vantorix4), true,
                                                                       QStringLiteral("Programm bearbeiten"));
         }},
        {"pump-program-plain",
         [](Built& b) {
             b.dialog = std::make_unique<CEditCurrentPumpGroupParaSet>(
                 nullptr, b.keep(pumpSet(1)), false, false, b.device(F::Vantorix3, 560), false,
                 QStringLiteral("Neues Programm bearbeiten"));
         }},
        {"pump-program-flow-sensor-service",
         [](Built& b) {
             // The mode must be on before the dialog is constructed. The guard in service switches
             // it off again when the row's Built is destroyed.
             b.service();
             b.dialog = std::make_unique<CEditCurrentPumpGroupParaSet>(nullptr, b.keep(pumpSet(8)), true,
                                                                       true, b.device(F::Vantorix4), true,
                                                                       QStringLiteral("Programm bearbeiten"));
         }},
        {"pump-program-off",
         [](Built& b) {
             // Starts from the common set and then overrides it. pumpSet has already written
             // WaveForm 1, so the 0 has to be assigned after the call.
             CCurrentPumpGroupParaSet r = pumpSet(0);
             r.WaveForm = 0;
             r.setActivationKind(3);
             b.dialog = std::make_unique<CEditCurrentPumpGroupParaSet>(nullptr, b.keep(r), true, true,
                                                                       b.device(F::Vantorix4), false,
                                                                       QStringLiteral("Programm bearbeiten"));
         }},
        {"level-control-vantorix4",
         [](Built& b) {
             CLevelControlEntry e;
             e.flags = 0x0219;
             e.maxDuration = 5400;
             // The flag and the text are set together here. The other level-control rows set
             // neither.
             e.hasDeviceDescription = true;
             e.deviceDescription = QStringLiteral("Nachfüllen");
             b.dialog = std::make_unique<CEditLevelControl513>(nullptr, b.keep(e), b.device(F::Vantorix4));
         }},
        {"level-control-water-change",
         [](Built& b) {
             CLevelControlEntry e;
             e.flags = 0x0405;
             e.maxDuration = 900;
             b.dialog = std::make_unique<CEditLevelControl513>(nullptr, b.keep(e), b.device(F::Vantorix4));
         }},
        {"level-control-off",
         [](Built& b) {
             // An entry left entirely at its defaults, for the state in which nothing has been
             // configured.
             CLevelControlEntry e;
             b.dialog = std::make_unique<CEditLevelControl513>(nullptr, b.keep(e), b.device(F::Vantorix4));
         }},
        {"level-control-raror2",
         [](Built& b) {
             CLevelControlEntry e;
             e.flags = 0x0002;
             e.maxDuration = 600;
             b.dialog = std::make_unique<CEditLevelControl513>(nullptr, b.keep(e), b.device(F::Raror2));
         }},
        {"vortech-pulse",
         [](Built& b) {
             using Record = std::array<std::uint8_t, 4>;
             using Times = std::array<std::uint16_t, 2>;
             // The Record alias is needed because keep deduces its type from the argument, which a
             // bare brace list does not allow. This row also hands over a pair of times, where the
             // two below pass null.
             b.dialog = std::make_unique<CEditVorTechMode>(nullptr, b.keep(Record{3, 200, 0x03, 0xE8}),
                                                           &b.keep(Times{480, 1500}), false);
         }},
        {"vortech-master",
         [](Built& b) {
             using Record = std::array<std::uint8_t, 4>;
             b.dialog =
                 std::make_unique<CEditVorTechMode>(nullptr, b.keep(Record{10, 80, 2, 0}), nullptr, false);
         }},
        {"vortech-channel",
         [](Built& b) {
             using Record = std::array<std::uint8_t, 4>;
             b.dialog =
                 std::make_unique<CEditVorTechMode>(nullptr, b.keep(Record{255, 0, 0, 0}), nullptr, false);
         }},
    };
    return table;
}

// Holds a language for one test and returns to language 0 at the end, also when an assertion
// leaves the test early. Copying is forbidden because the destructor of a copy would switch the
// language back too soon.
struct Language
{
    // Language 0 is the state each test is left in, so nothing is installed for it and it counts
    // as successful. For any other language the result of Install decides.
    explicit Language(int language) : installed(language == 0 || LanguageCatalogue::Install(language)) {}
    ~Language() { LanguageCatalogue::Install(0); }
    Language(const Language&) = delete;
    Language& operator=(const Language&) = delete;
    bool installed;
};

// The parameter is the row's index in rows() and the language, 0 for German and 1 for English.
class EditorLooks : public testing::TestWithParam<std::tuple<std::size_t, int>>
{};

// Builds the row's editor and shows it, laid out; false when it could not.
bool showBuilt(const Row& row, Built& built)
{
    // An empty dialog after this call means that the row could not get its device.
    row.build(built);
    if (built.dialog == nullptr)
        return false;
    built.dialog->show();
    // Sizes are dependable once the window system has really shown the window, so a window that
    // never appears counts as failure.
    if (!QTest::qWaitForWindowExposed(built.dialog.get()))
        return false;
    // Carries out any layout work still pending, so that the callers measure final geometry. Every
    // dialog in the table must have a layout, since the pointer is used unchecked.
    built.dialog->layout()->activate();
    return true;
}

TEST_P(EditorLooks, ShowsEveryTextWholeOnAScreen)
{
    const auto [index, language] = GetParam();
    const Row& row = rows()[index];
    // Must come before the dialog is built, so that its texts are created in this language. Being
    // declared before built, it is also destroyed after it, and the language changes back when the
    // dialog no longer exists.
    const Language installed(language);
    ASSERT_TRUE(installed.installed) << "the English catalogue is built beside the tests";

    Built built;
    ASSERT_TRUE(showBuilt(row, built));
    QDialog& dialog = *built.dialog;

    test::expectTextsFit(&dialog);
    // A dialog narrower than its own minimum would squeeze its contents, even if each text passed
    // on its own.
    EXPECT_GE(dialog.width(), dialog.minimumSizeHint().width());
    // Wrapped texts are measured at the width they are shown in: no gaps below them.
    if (dialog.layout()->hasHeightForWidth()) {
        // For a layout with wrapped texts the needed height depends on the width, so the limit is
        // worked out for the actual width. A dialog sized for a narrower text column would come
        // out taller than this and fail.
        EXPECT_LE(dialog.height(), dialog.layout()->totalHeightForWidth(dialog.width()));
    }
    // Taken while the dialog is still visible, under a name such as alarm-de or alarm-en.
    test::saveScreenshot(&dialog, QStringLiteral("%1-%2").arg(row.name, language == 0 ? "de" : "en"));
    // Closes the way Cancel does, and the check below makes sure that the dialog really goes away.
    dialog.reject();
    EXPECT_FALSE(dialog.isVisible());
}

class EditorTabOrder : public testing::TestWithParam<std::size_t>
{};

// Runs once per row and installs no language, so it relies on the other suite having returned to
// German. The order of the controls is compared with the layout, not with their texts.
TEST_P(EditorTabOrder, TabGoesRoundTheControlsInLayoutOrder)
{
    const Row& row = rows()[GetParam()];
    Built built;
    ASSERT_TRUE(showBuilt(row, built));
    QDialog& dialog = *built.dialog;
    test::expectTabOrderFollowsLayout(&dialog);
    dialog.reject();
}

INSTANTIATE_TEST_SUITE_P(EveryEditor, EditorTabOrder, testing::Range<std::size_t>(0, rows().size()),
                         [](const testing::TestParamInfo<std::size_t>& info) {
                             // GoogleTest allows just letters, digits and underscores in parameter
                             // names, so touch-setup-kv6 becomes touch_setup_kv6. Two rows that
                             // end up with the same name would be rejected.
                             std::string name = rows()[info.param].name;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

// Combines every row index with both languages, which gives two tests per row. The upper end of
// Range is exclusive, so rows().size() itself is never used as an index.
INSTANTIATE_TEST_SUITE_P(EveryEditor, EditorLooks,
                         testing::Combine(testing::Range<std::size_t>(0, rows().size()),
                                          testing::Values(0, 1)),
                         [](const testing::TestParamInfo<EditorLooks::ParamType>& info) {
                             std::string name = rows()[std::get<0>(info.param)].name;
                             for (char& c : name) {
                                 if (c == '-')
                                     c = '_';
                             }
                             // The suffix keeps the two tests of a row apart: alarm gives alarm_de
                             // and alarm_en.
                             return name + (std::get<1>(info.param) == 0 ? "_de" : "_en");
                         });

} // namespace
