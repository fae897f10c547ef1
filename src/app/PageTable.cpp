#include "app/PageTable.h"

#include "controllers/start/Vantorix4StartFormView.h"
#include "controllers/start/VantorixStartFormView.h"
#include "shell/PageRegistry.h"
#include "shell/QorDeviceDoc.h"

void RegisterPages(CPageRegistry& registry)
{
    registry.addPage(20, [] { return new CVantorixStartFormView; });
    registry.addPage(270, [] { return new CVantorix4StartFormView; });
    registry.addDocument(model::Family::Vantorix3, 20,
                         [] { return std::make_unique<CQorDeviceDoc>(model::Family::Vantorix3); });
    registry.addDocument(model::Family::Vantorix4, 270,
                         [] { return std::make_unique<CQorDeviceDoc>(model::Family::Vantorix4); });
}
