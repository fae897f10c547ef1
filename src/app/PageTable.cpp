/*
 * Ties numeric page keys to the code that builds their pages, and controller families to the code
 * that builds their documents. A constexpr table holds one row per key with a plain function
 * pointer; RegisterPages walks it at start-up, wraps each pointer in a lambda and hands it to the
 * registry, putting CUnavailableFormView where the pointer is null. IsPageBuilt reads the same
 * table, so its answer follows the rows that were registered. RegisterPages builds no page or
 * document itself: it passes on factories, and each call of a factory gives a new object that this
 * code keeps no hold on.
 */
#include "app/PageTable.h"

#include "controllers/display/DisplayFormView.h"
#include "controllers/display/VantorixTouchFormView.h"
#include "controllers/documents/Vantorix4Doc.h"
#include "controllers/documents/VantorixDoc.h"
#include "controllers/documents/VantorixMiniDoc.h"
#include "controllers/feeding/FeedPauseFormView.h"
#include "controllers/filterpump/EheimFormView.h"
#include "controllers/level/Level513FormView.h"
#include "controllers/maintenance/Maintenance505FormView.h"
#include "controllers/pumps/Pump611FormView.h"
#include "controllers/pumps/VantorixMiniPumpFormView.h"
#include "controllers/reminders/ReminderFormView.h"
#include "controllers/remote/RemoteFormView.h"
#include "controllers/sensors/FlowSensorsFormView.h"
#include "controllers/sensors/SensorFormView.h"
#include "controllers/sensors/SensorOverviewFormView.h"
#include "controllers/sensors/Vantorix4SensorFormView.h"
#include "controllers/sensors/VantorixMiniSensorFormView.h"
#include "controllers/start/Vantorix4StartFormView.h"
#include "controllers/start/VantorixMiniStartFormView.h"
#include "controllers/start/VantorixStartFormView.h"
#include "controllers/stirrers/StirrersFormView.h"
#include "controllers/switching/DigitalInputFormView.h"
#include "controllers/switching/OneToTenInterfaceFormView.h"
#include "controllers/switching/ProgLogicFormView.h"
#include "controllers/switching/SwitchPlugFunctions300FormView.h"
#include "controllers/switching/Timers305FormView.h"
#include "controllers/switching/VantorixMiniOneToTenInterfaceFormView.h"
#include "controllers/switching/VantorixMiniSwitchPlugFunctionsFormView.h"
#include "controllers/system/SystemFormView.h"
#include "controllers/system/Vantorix4SystemFormView.h"
#include "dosing/documents/QorDoser2Doc.h"
#include "dosing/documents/QorDoser3Doc.h"
#include "dosing/start/QorDoser2StartFormView.h"
#include "dosing/system/QorDoser2SystemFormView.h"
#include "lighting/acclimation/AcclimationFormView.h"
#include "lighting/documents/KelvraKV6Doc.h"
#include "lighting/documents/KelvraKV7Doc.h"
#include "lighting/energy/KelvraKV6EnergyOptions.h"
#include "lighting/energy/KelvraKV7EnergyOptions.h"
#include "lighting/illumination/IlluminationFormView.h"
#include "lighting/illumination/MoltraneKLCIlluminationFormView.h"
#include "lighting/illumination/Vantorix4IlluminationFormView.h"
#include "lighting/illumination/VantorixIlluminationFormView.h"
#include "lighting/illumination/VantorixMiniIlluminationFormView.h"
#include "lighting/lightbars/KelvraLightbarFormView.h"
#include "lighting/maintenance/KelvraKVMaintenanceFormView.h"
#include "lighting/moon/MoltraneKLCSimulationFormView.h"
#include "lighting/moon/SimulationFormView.h"
#include "lighting/multichannel/MultichannelSetupFormView.h"
#include "lighting/overview/DimmCurvesFormView.h"
#include "lighting/reduction/TempDepLightRedFormView.h"
#include "lighting/reduction/Vantorix4TempDepLightRedFormView.h"
#include "lighting/reduction/VantorixMiniTempDepLightRedFormView.h"
#include "lighting/scenes/LightscenesFormView.h"
#include "lighting/seasonal/SeasonalLightingFormView.h"
#include "lighting/speciallamp/SpecialLampFormView.h"
#include "lighting/start/KelvraKV6xxxStartFormView.h"
#include "lighting/start/KelvraKV7xxxStartFormView.h"
#include "lighting/start/MoltraneKLCStartFormView.h"
#include "lighting/storm/ThunderstormFormView.h"
#include "lighting/variable/VariableIlluminationFormView.h"
#include "measurement/charts/MeasDataFormView.h"
#include "measurement/memory/MeasurementFormView.h"
#include "measurement/memory/MeasurementV2FormView.h"
#include "measurement/setpoints/DynamicNominalValue.h"
#include "settings/network/CommunicationFormView.h"
#include "settings/notifications/EmailFormView.h"
#include "settings/notifications/EmailVantorixFormView.h"
#include "settings/notifications/SMSModuleFormView.h"
#include "settings/notifications/Vantorix4EmailFormView.h"
#include "shell/PageRegistry.h"
#include "shell/QorAPIFormView.h"
#include "shell/SWMBusFormView.h"
#include "shell/UnavailableFormView.h"

#include <memory>

namespace {

using Make = CQorDeviceFormView* (*)();

// Covers any page that derives from CQorDeviceFormView and needs no constructor arguments. Each
// instance, such as makePage<CIlluminationFormView> for keys 2 and 12, is an ordinary function
// whose address fits Make and is a constant expression, as the constexpr table requires. A page
// that takes arguments needs a maker of its own, as the display and measurement pages have.
template <class Page>
CQorDeviceFormView* makePage()
{
    // No parent is passed and the pointer is not kept here, so whoever calls the maker has to take
    // ownership of the page.
    return new Page;
}

// Row 20 uses this maker, and RegisterPages names key 20 again for CVantorixDoc, so the row and
// that registration must change together.
CQorDeviceFormView* makeVantorixStart()
{
    return new CVantorixStartFormView;
}

// Serves key 270, the key given with CVantorix4Doc in RegisterPages.
CQorDeviceFormView* makeVantorix4Start()
{
    return new CVantorix4StartFormView;
}

// The sensor page differs by controller: key 28 gets CSensorFormView, key 281
// CVantorix4SensorFormView and key 212 CVantorixMiniSensorFormView. All makers share one
// signature, so a row that points at the wrong one still compiles.
CQorDeviceFormView* makeVantorixSensor()
{
    return new CSensorFormView;
}

CQorDeviceFormView* makeVantorix4Sensor()
{
    return new CVantorix4SensorFormView;
}

CQorDeviceFormView* makeVazuSensor()
{
    return new CVantorixMiniSensorFormView;
}

// Keys 29 and 282 share this class, unlike the sensor pages above, which are separate for the two
// controllers.
CQorDeviceFormView* makeSensorOverview()
{
    return new CSensorOverviewFormView;
}

CQorDeviceFormView* makeFlowSensors()
{
    return new CFlowSensorsFormView;
}

CQorDeviceFormView* makeKelvraKV6Start()
{
    return new CKelvraKV6xxxStartFormView;
}

CQorDeviceFormView* makeKelvraKV7Start()
{
    return new CKelvraKV7xxxStartFormView;
}

// Keys 4 and 14 sit at matching places but need different classes. From key 2 to key 9 the KV6
// rows have their KV7 counterpart ten higher, and the energy page is the one pair there that does
// not share a class.
CQorDeviceFormView* makeKelvraKV6Energy()
{
    return new CKelvraKV6EnergyOptions;
}

CQorDeviceFormView* makeKelvraKV7Energy()
{
    return new CKelvraKV7EnergyOptions;
}

// One thunderstorm page serves four rows, keys 6, 16, 27 and 274, so a change to its constructor
// reaches lights and controllers alike.
CQorDeviceFormView* makeThunderstorm()
{
    return new CThunderstormFormView;
}

// Five rows use this maker: 5, 15, 26, 215 and 275. Key 250 is a simulation page too, but takes
// the separate class below.
CQorDeviceFormView* makeSimulation()
{
    return new CSimulationFormView;
}

// The maker says Halvaro where the class says MoltraneKLC. Key 250 is its one row, next to the
// start and illumination pages 251 and 252 with the same class prefix.
CQorDeviceFormView* makeHalvaroSimulation()
{
    return new CMoltraneKLCSimulationFormView;
}

// Keys 58 and 306 lead here. Key 39, the row for the flow pumps of older firmware, has no maker
// and so opens the unavailable page.
CQorDeviceFormView* makePump611()
{
    return new CPump611FormView;
}

// Vazu in a maker's name goes with VantorixMini in the class, just as Family::Vazu gets a
// CVantorixMiniDoc in RegisterPages. Row 217 uses this one.
CQorDeviceFormView* makeVazuPump()
{
    return new CVantorixMiniPumpFormView;
}

// Used by keys 33, 225 and 284. The dosing documents' level keys 204 and 355 name another page and
// have no maker.
CQorDeviceFormView* makeLevel()
{
    return new CLevel513FormView;
}

CQorDeviceFormView* makeFeedPause()
{
    return new CFeedPauseFormView;
}

CQorDeviceFormView* makeMaintenance()
{
    return new CMaintenance505FormView;
}

// Keys 60 and 307 belong to Vantorix documents, 206 and 357 to dosing documents, so a change to
// this page has to suit both kinds.
CQorDeviceFormView* makeStirrers()
{
    return new CStirrersFormView;
}

CQorDeviceFormView* makeEheim()
{
    return new CEheimFormView;
}

// CDisplayFormView takes a set of numbers, so one class serves two controllers: the Vantorix 3 set
// here for key 43, the Vantorix 4 set below for key 294. A Make takes no arguments, so the choice
// of set has to be fixed inside a maker for each controller.
CQorDeviceFormView* makeVantorixDisplay()
{
    return new CDisplayFormView(kVantorix3DisplayNumbers);
}

// Nothing but the argument tells this maker from the one above; with the sets swapped the code
// would still compile, and each page would work with the other controller's numbers.
CQorDeviceFormView* makeVantorix4Display()
{
    return new CDisplayFormView(kVantorix4DisplayNumbers);
}

CQorDeviceFormView* makeReminders()
{
    return new CReminderFormView;
}

CQorDeviceFormView* makeRemote()
{
    return new CRemoteFormView;
}

CQorDeviceFormView* makeVantorixSystem()
{
    return new CSystemFormView;
}

CQorDeviceFormView* makeVantorix4System()
{
    return new CVantorix4SystemFormView;
}

// Both dosing documents share this page, key 200 in CQorDoser2Doc and key 351 in CQorDoser3Doc,
// despite the 2 in the class name.
CQorDeviceFormView* makeDoserStart()
{
    return new CQorDoser2StartFormView;
}

CQorDeviceFormView* makeDoserSystem()
{
    return new CQorDoser2SystemFormView;
}

// Split like the display page: key 35 gets the Vantorix 3 numbers and key 286 the Vantorix 4
// numbers, with the same class behind both.
CQorDeviceFormView* makeVantorixMeasurement()
{
    return new CMeasurementFormView(kVantorix3MeasurementNumbers);
}

CQorDeviceFormView* makeVantorix4Measurement()
{
    return new CMeasurementFormView(kVantorix4MeasurementNumbers);
}

CQorDeviceFormView* makeDynamicNominalValue()
{
    return new CDynamicNominalValue;
}

// A class apart from CMeasurementFormView that takes no set of numbers, so one maker is enough for
// keys 65, 208, 224, 310 and 359. The two larger Vantorix documents have rows for both classes: 35
// and 65, or 286 and 310.
CQorDeviceFormView* makeMeasurementV2()
{
    return new CMeasurementV2FormView;
}

CQorDeviceFormView* makeMeasurementData()
{
    return new CMeasDataFormView;
}

// Shared by keys 11, 209, 223, 271 and 360. The CKelvraKV6Doc and CVantorixDoc blocks have no row
// for it.
CQorDeviceFormView* makeCommunication()
{
    return new CCommunicationFormView;
}

// Key 80 stands under CQorDeviceDoc, for which RegisterPages adds no family; the page is
// registered by its key like the others.
CQorDeviceFormView* makeBusTest()
{
    return new CSWMBusFormView;
}

CQorDeviceFormView* makeTextApiTester()
{
    return new CQorAPIFormView;
}

// An aggregate of literal types, which lets kPages be constexpr and ready before any code runs. A
// new page takes one row and, if it needs constructor arguments, a maker; RegisterPages and
// IsPageBuilt pick the row up unchanged.
struct PageRow
{
    // Unique over the whole table, not just within one document's block. IsPageBuilt stops at the
    // first match, while RegisterPages hands over every row, so with a repeated key the two could
    // disagree.
    int key;
    const char* view; // the page that belongs here
    Make make;        // nullptr: this version does not have the page yet
};

// Every page key of every document, by document. A key whose page is not
// built opens the one page that says this version lacks the function.
constexpr PageRow kPages[] = {
    // CQorDeviceDoc
    {80, "CSWMBusFormView", makeBusTest},
    // CKelvraKV6Doc
    {1, "CKelvraKV6xxxStartFormView", makeKelvraKV6Start},
    {2, "CIlluminationFormView", makePage<CIlluminationFormView>},
    {3, "CLumenweaveFormView", nullptr},
    {4, "CKelvraKV6EnergyOptions", makeKelvraKV6Energy},
    {5, "CSimulationFormView", makeSimulation},
    {6, "CThunderstormFormView", makeThunderstorm},
    {7, "CKelvraKVMaintenanceFormView", makePage<CKelvraKVMaintenanceFormView>},
    {8, "CAcclimationFormView", makePage<CAcclimationFormView>},
    {9, "CSeasonalLightingFormView", makePage<CSeasonalLightingFormView>},
    // CKelvraKV7Doc
    {10, "CKelvraKV7xxxStartFormView", makeKelvraKV7Start},
    {11, "CCommunicationFormView", makeCommunication},
    {12, "CIlluminationFormView", makePage<CIlluminationFormView>},
    {13, "CLumenweaveFormView", nullptr},
    {14, "CKelvraKV7EnergyOptions", makeKelvraKV7Energy},
    {15, "CSimulationFormView", makeSimulation},
    {16, "CThunderstormFormView", makeThunderstorm},
    {17, "CKelvraKVMaintenanceFormView", makePage<CKelvraKVMaintenanceFormView>},
    {18, "CAcclimationFormView", makePage<CAcclimationFormView>},
    {19, "CSeasonalLightingFormView", makePage<CSeasonalLightingFormView>},
    {70, "CLightscenesFormView", makePage<CLightscenesFormView>},
    {71, "CMultichannelSetupFormView", makePage<CMultichannelSetupFormView>},
    {72, "CQorAPIFormView", makeTextApiTester},
    // CVantorixDoc
    {20, "CVantorixStartFormView", makeVantorixStart},
    {21, "CLightscenesFormView", makePage<CLightscenesFormView>},
    {22, "CDimmCurvesFormView", makePage<CDimmCurvesFormView>},
    {23, "CVantorixIlluminationFormView", makePage<CVantorixIlluminationFormView>},
    {24, "CTempDepLightRedFormView", makePage<CTempDepLightRedFormView>},
    {25, "CLumenweaveFormView", nullptr},
    {26, "CSimulationFormView", makeSimulation},
    {27, "CThunderstormFormView", makeThunderstorm},
    {28, "CSensorFormView", makeVantorixSensor},
    {29, "CSensorOverviewFormView", makeSensorOverview},
    {30, "CKelvraLightbarFormView", makePage<CKelvraLightbarFormView>},
    {31, "CSpecialLampFormView", makePage<CSpecialLampFormView>},
    {32, "CVariableIlluminationFormView", makePage<CVariableIlluminationFormView>},
    {33, "CLevel513FormView", makeLevel},
    {34, "CFlowSensorsFormView", makeFlowSensors},
    {35, "CMeasurementFormView", makeVantorixMeasurement},
    {36, "CDynamicNominalValue", makeDynamicNominalValue},
    {37, "CTimers305FormView", makePage<CTimers305FormView>},
    {38, "CReminderFormView", makeReminders},
    // The flow pumps of firmware 6.10 and older: no page describes them.
    {39, "", nullptr},
    {40, "CFeedPauseFormView", makeFeedPause},
    {41, "CEheimFormView", makeEheim},
    {42, "CMaintenance505FormView", makeMaintenance},
    {43, "CDisplayFormView", makeVantorixDisplay},
    {44, "CRemoteFormView", makeRemote},
    {45, "CProgLogicFormView", makePage<CProgLogicFormView>},
    {46, "CDigitalInputFormView", makePage<CDigitalInputFormView>},
    {47, "CSwitchPlugFunctions300FormView", makePage<CSwitchPlugFunctions300FormView>},
    {48, "COneToTenInterfaceFormView", makePage<COneToTenInterfaceFormView>},
    {49, "CEmailVantorixFormView", makePage<CEmailVantorixFormView>},
    {50, "CEmailFormView", makePage<CEmailFormView>},
    {51, "CSystemFormView", makeVantorixSystem},
    {52, "CVortechOverViewFormView", nullptr},
    {53, "CVortechFormView", nullptr},
    {54, "CSMSModuleFormView", makePage<CSMSModuleFormView>},
    {55, "CVantorixTouchFormView", makePage<CVantorixTouchFormView>},
    {56, "CDosingOverviewFormView", nullptr},
    {57, "CDosingPumpFormView", nullptr},
    {58, "CPump611FormView", makePump611},
    {59, "CAcclimationFormView", makePage<CAcclimationFormView>},
    {60, "CStirrersFormView", makeStirrers},
    {61, "CSeasonalLightingFormView", makePage<CSeasonalLightingFormView>},
    {63, "CKHMeterixFormView", nullptr},
    {64, "CMultichannelSetupFormView", makePage<CMultichannelSetupFormView>},
    {65, "CMeasurementV2FormView", makeMeasurementV2},
    {66, "CIONMeterixFormView", nullptr},
    // CMeasDataDoc
    {100, "CMeasDataFormView", makeMeasurementData},
    // CQorDoser2Doc
    {199, "CIONMeterixFormView", nullptr},
    {200, "CQorDoser2StartFormView", makeDoserStart},
    {201, "CDosingOverviewFormView", nullptr},
    {202, "CQorDoser2DosingPumpFormView", nullptr},
    {203, "CQorDoser2SystemFormView", makeDoserSystem},
    {204, "CQorDoser2LevelFormView", nullptr},
    {205, "CQorDoser2TimersFormView", nullptr},
    {206, "CStirrersFormView", makeStirrers},
    {207, "CKHMeterixFormView", nullptr},
    {208, "CMeasurementV2FormView", makeMeasurementV2},
    {209, "CCommunicationFormView", makeCommunication},
    // CVantorixMiniDoc
    {210, "CVantorixMiniStartFormView", makePage<CVantorixMiniStartFormView>},
    {211, "CVantorixMiniIlluminationFormView", makePage<CVantorixMiniIlluminationFormView>},
    {212, "CVantorixMiniSensorFormView", makeVazuSensor},
    {213, "CVantorixMiniSwitchPlugFunctionsFormView", makePage<CVantorixMiniSwitchPlugFunctionsFormView>},
    {214, "CVantorixMiniOneToTenInterfaceFormView", makePage<CVantorixMiniOneToTenInterfaceFormView>},
    {215, "CSimulationFormView", makeSimulation},
    {216, "CVariableIlluminationFormView", makePage<CVariableIlluminationFormView>},
    {217, "CVantorixMiniPumpFormView", makeVazuPump},
    {218, "CTimers305FormView", makePage<CTimers305FormView>},
    {219, "CReminderFormView", makeReminders},
    {220, "CVantorixMiniTempDepLightRedFormView", makePage<CVantorixMiniTempDepLightRedFormView>},
    {221, "CLumenweaveFormView", nullptr},
    {222, "CMultichannelSetupFormView", makePage<CMultichannelSetupFormView>},
    {223, "CCommunicationFormView", makeCommunication},
    {224, "CMeasurementV2FormView", makeMeasurementV2},
    {225, "CLevel513FormView", makeLevel},
    {226, "CFeedPauseFormView", makeFeedPause},
    {250, "CMoltraneKLCSimulationFormView", makeHalvaroSimulation},
    {251, "CMoltraneKLCStartFormView", makePage<CMoltraneKLCStartFormView>},
    {252, "CMoltraneKLCIlluminationFormView", makePage<CMoltraneKLCIlluminationFormView>},
    // CVantorix4Doc
    {270, "CVantorix4StartFormView", makeVantorix4Start},
    {271, "CCommunicationFormView", makeCommunication},
    {272, "CVantorix4IlluminationFormView", makePage<CVantorix4IlluminationFormView>},
    {273, "CLumenweaveFormView", nullptr},
    {274, "CThunderstormFormView", makeThunderstorm},
    {275, "CSimulationFormView", makeSimulation},
    {276, "CVantorix4TempDepLightRedFormView", makePage<CVantorix4TempDepLightRedFormView>},
    {277, "CKelvraLightbarFormView", makePage<CKelvraLightbarFormView>},
    {278, "CSeasonalLightingFormView", makePage<CSeasonalLightingFormView>},
    {279, "CAcclimationFormView", makePage<CAcclimationFormView>},
    {280, "CVantorix4SystemFormView", makeVantorix4System},
    {281, "CVantorix4SensorFormView", makeVantorix4Sensor},
    {282, "CSensorOverviewFormView", makeSensorOverview},
    {283, "CVariableIlluminationFormView", makePage<CVariableIlluminationFormView>},
    {284, "CLevel513FormView", makeLevel},
    {285, "CFlowSensorsFormView", makeFlowSensors},
    {286, "CMeasurementFormView", makeVantorix4Measurement},
    {288, "CTimers305FormView", makePage<CTimers305FormView>},
    {289, "CReminderFormView", makeReminders},
    {291, "CFeedPauseFormView", makeFeedPause},
    {293, "CMaintenance505FormView", makeMaintenance},
    {294, "CDisplayFormView", makeVantorix4Display},
    {295, "CProgLogicFormView", makePage<CProgLogicFormView>},
    {296, "CDigitalInputFormView", makePage<CDigitalInputFormView>},
    {297, "CSwitchPlugFunctions300FormView", makePage<CSwitchPlugFunctions300FormView>},
    {298, "COneToTenInterfaceFormView", makePage<COneToTenInterfaceFormView>},
    {299, "CVantorix4EmailFormView", makePage<CVantorix4EmailFormView>},
    {300, "CVortechOverViewFormView", nullptr},
    {301, "CVortechFormView", nullptr},
    {302, "CSMSModuleFormView", makePage<CSMSModuleFormView>},
    {303, "CVantorixTouchFormView", makePage<CVantorixTouchFormView>},
    {304, "CDosingOverviewFormView", nullptr},
    {305, "CDosingPumpFormView", nullptr},
    {306, "CPump611FormView", makePump611},
    {307, "CStirrersFormView", makeStirrers},
    {309, "CDimmCurvesFormView", makePage<CDimmCurvesFormView>},
    {310, "CMeasurementV2FormView", makeMeasurementV2},
    {311, "CKHMeterixFormView", nullptr},
    {312, "CMultichannelSetupFormView", makePage<CMultichannelSetupFormView>},
    {313, "CIONMeterixFormView", nullptr},
    {314, "CQorAPIFormView", makeTextApiTester},
    // CQorDoser3Doc
    {350, "CIONMeterixFormView", nullptr},
    {351, "CQorDoser2StartFormView", makeDoserStart},
    {352, "CDosingOverviewFormView", nullptr},
    {353, "CQorDoser2DosingPumpFormView", nullptr},
    {354, "CQorDoser2SystemFormView", makeDoserSystem},
    {355, "CQorDoser2LevelFormView", nullptr},
    {356, "CQorDoser2TimersFormView", nullptr},
    {357, "CStirrersFormView", makeStirrers},
    {358, "CKHMeterixFormView", nullptr},
    {359, "CMeasurementV2FormView", makeMeasurementV2},
    {360, "CCommunicationFormView", makeCommunication},
};

// For documents that need no constructor arguments. Doc cannot be deduced, so the caller names it,
// and its unique_ptr must convert to the return type of DocumentFactory.
template <typename Doc>
CPageRegistry::DocumentFactory document()
{
    // Captures nothing and builds a fresh document on each call, so two documents of one family
    // are separate objects.
    return [] { return std::make_unique<Doc>(); };
}

// CVantorixMiniDoc serves two families and must be told which one it is, so document() with its
// argument-free construction does not fit.
CPageRegistry::DocumentFactory miniDocument(model::Family family)
{
    // The family is captured by value because the factory outlives this call; a reference to the
    // parameter would dangle by the time a document is built.
    return [family] { return std::make_unique<CVantorixMiniDoc>(family); };
}

} // namespace

// RunNerevoLoop calls this right after creating the app and before the main window, so the window
// finds pages and documents already registered. The order of the rows does not matter here, as
// each goes in under its own key.
void RegisterPages(CPageRegistry& registry)
{
    for (const PageRow& row : kPages) {
        // A local copy gives the lambda something it can capture by name, so the stored factory
        // holds one function pointer and nothing of the loop.
        const Make make = row.make;
        // Both branches register the key, so keys without a page are known to the registry too.
        // Row 5 yields a factory that calls makeSimulation, while row 3 has a null maker and
        // yields one that builds CUnavailableFormView.
        if (make != nullptr)
            registry.addPage(row.key, [make] { return make(); });
        else
            registry.addPage(row.key, [] { return new CUnavailableFormView; });
    }
    using model::Family;
    // The number is the key of the family's start page in kPages, here 1 for
    // CKelvraKV6xxxStartFormView. Renumbering a start row means changing it here as well.
    registry.addDocument(Family::KelvraKV6, 1, document<CKelvraKV6Doc>());
    registry.addDocument(Family::KelvraKV7, 10, document<CKelvraKV7Doc>());
    registry.addDocument(Family::Vantorix3, 20, document<CVantorixDoc>());
    // Not simply the first key of the block: the dosing rows begin at 199 with another page, and
    // the start page is 200. In the same way CQorDoser3Doc begins at 350 but is registered with
    // 351.
    registry.addDocument(Family::Raror2, 200, document<CQorDoser2Doc>());
    // Vazu and Halvaro share the document class and one block of keys, but start on different
    // pages: 210 opens CVantorixMiniStartFormView, 251 CMoltraneKLCStartFormView. The family is
    // passed twice, once as the registry's key and once for the document itself, and the two must
    // agree.
    registry.addDocument(Family::Vazu, 210, miniDocument(Family::Vazu));
    registry.addDocument(Family::Halvaro, 251, miniDocument(Family::Halvaro));
    registry.addDocument(Family::Vantorix4, 270, document<CVantorix4Doc>());
    registry.addDocument(Family::Raror3, 351, document<CQorDoser3Doc>());
}

// Searches the table from the top, which needs no sorted keys; the blocks are in fact out of
// numeric order, with 80 first and 70 to 72 before 20.
bool IsPageBuilt(int pageKey)
{
    for (const PageRow& row : kPages) {
        // A row alone is not enough: key 2 has a maker and gives true, while key 3 has a row with
        // a null maker and gives false.
        if (row.key == pageKey)
            return row.make != nullptr;
    }
    // Keys without a row, such as 62 or 287, get the same answer as rows without a maker, so false
    // does not tell the two cases apart.
    return false;
}
