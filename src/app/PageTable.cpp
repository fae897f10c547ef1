#include "app/PageTable.h"

#include "controllers/documents/Vantorix4Doc.h"
#include "controllers/documents/VantorixDoc.h"
#include "controllers/documents/VantorixMiniDoc.h"
#include "controllers/sensors/FlowSensorsFormView.h"
#include "controllers/sensors/SensorFormView.h"
#include "controllers/sensors/SensorOverviewFormView.h"
#include "controllers/sensors/Vantorix4SensorFormView.h"
#include "controllers/sensors/VantorixMiniSensorFormView.h"
#include "controllers/start/Vantorix4StartFormView.h"
#include "controllers/start/VantorixStartFormView.h"
#include "controllers/switching/DigitalInputFormView.h"
#include "controllers/switching/OneToTenInterfaceFormView.h"
#include "controllers/switching/ProgLogicFormView.h"
#include "controllers/switching/SwitchPlugFunctions300FormView.h"
#include "controllers/switching/Timers305FormView.h"
#include "controllers/switching/VantorixMiniOneToTenInterfaceFormView.h"
#include "controllers/switching/VantorixMiniSwitchPlugFunctionsFormView.h"
#include "dosing/documents/QorDoser2Doc.h"
#include "dosing/documents/QorDoser3Doc.h"
#include "dosing/start/QorDoser2StartFormView.h"
#include "dosing/system/QorDoser2SystemFormView.h"
#include "lighting/documents/KelvraKV6Doc.h"
#include "lighting/documents/KelvraKV7Doc.h"
#include "measurement/charts/MeasDataFormView.h"
#include "settings/network/CommunicationFormView.h"
#include "settings/notifications/EmailFormView.h"
#include "settings/notifications/EmailVantorixFormView.h"
#include "settings/notifications/Vantorix4EmailFormView.h"
#include "shell/PageRegistry.h"
#include "shell/QorAPIFormView.h"
#include "shell/SWMBusFormView.h"
#include "shell/UnavailableFormView.h"

#include <algorithm>
#include <iterator>

namespace {

using Make = CQorDeviceFormView* (*)();

template <class Page>
CQorDeviceFormView* makePage()
{
    return new Page;
}

CQorDeviceFormView* makeVantorixStart()
{
    return new CVantorixStartFormView;
}

CQorDeviceFormView* makeVantorix4Start()
{
    return new CVantorix4StartFormView;
}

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

CQorDeviceFormView* makeSensorOverview()
{
    return new CSensorOverviewFormView;
}

CQorDeviceFormView* makeFlowSensors()
{
    return new CFlowSensorsFormView;
}

CQorDeviceFormView* makeDoserStart()
{
    return new CQorDoser2StartFormView;
}

CQorDeviceFormView* makeDoserSystem()
{
    return new CQorDoser2SystemFormView;
}

CQorDeviceFormView* makeMeasurementData()
{
    return new CMeasDataFormView;
}

CQorDeviceFormView* makeCommunication()
{
    return new CCommunicationFormView;
}

CQorDeviceFormView* makeBusTest()
{
    return new CSWMBusFormView;
}

CQorDeviceFormView* makeTextApiTester()
{
    return new CQorAPIFormView;
}

struct PageRow
{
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
    {1, "CKelvraKV6xxxStartFormView", nullptr},
    {2, "CIlluminationFormView", nullptr},
    {3, "CLumenweaveFormView", nullptr},
    {4, "CKelvraKV6EnergyOptions", nullptr},
    {5, "CSimulationFormView", nullptr},
    {6, "CThunderstormFormView", nullptr},
    {7, "CKelvraKVMaintenanceFormView", nullptr},
    {8, "CAcclimationFormView", nullptr},
    {9, "CSeasonalLightingFormView", nullptr},
    // CKelvraKV7Doc
    {10, "CKelvraKV7xxxStartFormView", nullptr},
    {11, "CCommunicationFormView", nullptr},
    {12, "CIlluminationFormView", nullptr},
    {13, "CLumenweaveFormView", nullptr},
    {14, "CKelvraKV7EnergyOptions", nullptr},
    {15, "CSimulationFormView", nullptr},
    {16, "CThunderstormFormView", nullptr},
    {17, "CKelvraKVMaintenanceFormView", nullptr},
    {18, "CAcclimationFormView", nullptr},
    {19, "CSeasonalLightingFormView", nullptr},
    {70, "CLightscenesFormView", nullptr},
    {71, "CMultichannelSetupFormView", nullptr},
    {72, "CQorAPIFormView", makeTextApiTester},
    // CVantorixDoc
    {20, "CVantorixStartFormView", makeVantorixStart},
    {21, "CLightscenesFormView", nullptr},
    {22, "CDimmCurvesFormView", nullptr},
    {23, "CVantorixIlluminationFormView", nullptr},
    {24, "CTempDepLightRedFormView", nullptr},
    {25, "CLumenweaveFormView", nullptr},
    {26, "CSimulationFormView", nullptr},
    {27, "CThunderstormFormView", nullptr},
    {28, "CSensorFormView", makeVantorixSensor},
    {29, "CSensorOverviewFormView", makeSensorOverview},
    {30, "CKelvraLightbarFormView", nullptr},
    {31, "CSpecialLampFormView", nullptr},
    {32, "CVariableIlluminationFormView", nullptr},
    {33, "CLevel513FormView", nullptr},
    {34, "CFlowSensorsFormView", makeFlowSensors},
    {35, "CMeasurementFormView", nullptr},
    {36, "CDynamicNominalValue", nullptr},
    {37, "CTimers305FormView", makePage<CTimers305FormView>},
    {38, "CReminderFormView", nullptr},
    // The flow pumps of firmware 6.10 and older: no page describes them.
    {39, "", nullptr},
    {40, "CFeedPauseFormView", nullptr},
    {41, "CEheimFormView", nullptr},
    {42, "CMaintenance505FormView", nullptr},
    {43, "CDisplayFormView", nullptr},
    {44, "CRemoteFormView", nullptr},
    {45, "CProgLogicFormView", makePage<CProgLogicFormView>},
    {46, "CDigitalInputFormView", makePage<CDigitalInputFormView>},
    {47, "CSwitchPlugFunctions300FormView", makePage<CSwitchPlugFunctions300FormView>},
    {48, "COneToTenInterfaceFormView", makePage<COneToTenInterfaceFormView>},
    {49, "CEmailVantorixFormView", makePage<CEmailVantorixFormView>},
    {50, "CEmailFormView", makePage<CEmailFormView>},
    {51, "CSystemFormView", nullptr},
    {52, "CVortechOverViewFormView", nullptr},
    {53, "CVortechFormView", nullptr},
    {54, "CSMSModuleFormView", nullptr},
    {55, "CVantorixTouchFormView", nullptr},
    {56, "CDosingOverviewFormView", nullptr},
    {57, "CDosingPumpFormView", nullptr},
    {58, "CPump611FormView", nullptr},
    {59, "CAcclimationFormView", nullptr},
    {60, "CStirrersFormView", nullptr},
    {61, "CSeasonalLightingFormView", nullptr},
    {63, "CKHMeterixFormView", nullptr},
    {64, "CMultichannelSetupFormView", nullptr},
    {65, "CMeasurementV2FormView", nullptr},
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
    {206, "CStirrersFormView", nullptr},
    {207, "CKHMeterixFormView", nullptr},
    {208, "CMeasurementV2FormView", nullptr},
    {209, "CCommunicationFormView", makeCommunication},
    // CVantorixMiniDoc
    {210, "CVantorixMiniStartFormView", nullptr},
    {211, "CVantorixMiniIlluminationFormView", nullptr},
    {212, "CVantorixMiniSensorFormView", makeVazuSensor},
    {213, "CVantorixMiniSwitchPlugFunctionsFormView", makePage<CVantorixMiniSwitchPlugFunctionsFormView>},
    {214, "CVantorixMiniOneToTenInterfaceFormView", makePage<CVantorixMiniOneToTenInterfaceFormView>},
    {215, "CSimulationFormView", nullptr},
    {216, "CVariableIlluminationFormView", nullptr},
    {217, "CVantorixMiniPumpFormView", nullptr},
    {218, "CTimers305FormView", makePage<CTimers305FormView>},
    {219, "CReminderFormView", nullptr},
    {220, "CVantorixMiniTempDepLightRedFormView", nullptr},
    {221, "CLumenweaveFormView", nullptr},
    {222, "CMultichannelSetupFormView", nullptr},
    {223, "CCommunicationFormView", makeCommunication},
    {224, "CMeasurementV2FormView", nullptr},
    {225, "CLevel513FormView", nullptr},
    {226, "CFeedPauseFormView", nullptr},
    {250, "CMoltraneKLCSimulationFormView", nullptr},
    {251, "CMoltraneKLCStartFormView", nullptr},
    {252, "CMoltraneKLCIlluminationFormView", nullptr},
    // CVantorix4Doc
    {270, "CVantorix4StartFormView", makeVantorix4Start},
    {271, "CCommunicationFormView", makeCommunication},
    {272, "CVantorix4IlluminationFormView", nullptr},
    {273, "CLumenweaveFormView", nullptr},
    {274, "CThunderstormFormView", nullptr},
    {275, "CSimulationFormView", nullptr},
    {276, "CVantorix4TempDepLightRedFormView", nullptr},
    {277, "CKelvraLightbarFormView", nullptr},
    {278, "CSeasonalLightingFormView", nullptr},
    {279, "CAcclimationFormView", nullptr},
    {280, "CVantorix4SystemFormView", nullptr},
    {281, "CVantorix4SensorFormView", makeVantorix4Sensor},
    {282, "CSensorOverviewFormView", makeSensorOverview},
    {283, "CVariableIlluminationFormView", nullptr},
    {284, "CLevel513FormView", nullptr},
    {285, "CFlowSensorsFormView", makeFlowSensors},
    {286, "CMeasurementFormView", nullptr},
    {288, "CTimers305FormView", makePage<CTimers305FormView>},
    {289, "CReminderFormView", nullptr},
    {291, "CFeedPauseFormView", nullptr},
    {293, "CMaintenance505FormView", nullptr},
    {294, "CDisplayFormView", nullptr},
    {295, "CProgLogicFormView", makePage<CProgLogicFormView>},
    {296, "CDigitalInputFormView", makePage<CDigitalInputFormView>},
    {297, "CSwitchPlugFunctions300FormView", makePage<CSwitchPlugFunctions300FormView>},
    {298, "COneToTenInterfaceFormView", makePage<COneToTenInterfaceFormView>},
    {299, "CVantorix4EmailFormView", makePage<CVantorix4EmailFormView>},
    {300, "CVortechOverViewFormView", nullptr},
    {301, "CVortechFormView", nullptr},
    {302, "CSMSModuleFormView", nullptr},
    {303, "CVantorixTouchFormView", nullptr},
    {304, "CDosingOverviewFormView", nullptr},
    {305, "CDosingPumpFormView", nullptr},
    {306, "CPump611FormView", nullptr},
    {307, "CStirrersFormView", nullptr},
    {309, "CDimmCurvesFormView", nullptr},
    {310, "CMeasurementV2FormView", nullptr},
    {311, "CKHMeterixFormView", nullptr},
    {312, "CMultichannelSetupFormView", nullptr},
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
    {357, "CStirrersFormView", nullptr},
    {358, "CKHMeterixFormView", nullptr},
    {359, "CMeasurementV2FormView", nullptr},
    {360, "CCommunicationFormView", makeCommunication},
};

// Pages that open in a document of their own, which this version does not
// have: they stay unregistered, so that their commands stay disabled.
constexpr int kPagesWithoutDocument[] = {100};

bool hasDocument(int key)
{
    return std::find(std::begin(kPagesWithoutDocument), std::end(kPagesWithoutDocument), key) ==
           std::end(kPagesWithoutDocument);
}

template <typename Doc>
CPageRegistry::DocumentFactory document()
{
    return [] { return std::make_unique<Doc>(); };
}

CPageRegistry::DocumentFactory miniDocument(model::Family family)
{
    return [family] { return std::make_unique<CVantorixMiniDoc>(family); };
}

} // namespace

void RegisterPages(CPageRegistry& registry)
{
    for (const PageRow& row : kPages) {
        if (!hasDocument(row.key))
            continue;
        const Make make = row.make;
        if (make != nullptr)
            registry.addPage(row.key, [make] { return make(); });
        else
            registry.addPage(row.key, [] { return new CUnavailableFormView; });
    }
    using model::Family;
    registry.addDocument(Family::KelvraKV6, 1, document<CKelvraKV6Doc>());
    registry.addDocument(Family::KelvraKV7, 10, document<CKelvraKV7Doc>());
    registry.addDocument(Family::Vantorix3, 20, document<CVantorixDoc>());
    registry.addDocument(Family::Raror2, 200, document<CQorDoser2Doc>());
    registry.addDocument(Family::Vazu, 210, miniDocument(Family::Vazu));
    registry.addDocument(Family::Halvaro, 251, miniDocument(Family::Halvaro));
    registry.addDocument(Family::Vantorix4, 270, document<CVantorix4Doc>());
    registry.addDocument(Family::Raror3, 351, document<CQorDoser3Doc>());
}

bool IsPageBuilt(int pageKey)
{
    for (const PageRow& row : kPages) {
        if (row.key == pageKey)
            return row.make != nullptr;
    }
    return false;
}
