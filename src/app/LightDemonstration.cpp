/*
 * Gives the app a callback that runs the light demonstration and ignores its result.
 */
#include "app/LightDemonstration.h"

#include "lighting/demo/KelvraDemo.h"
#include "shell/NerevoApp.h"
#include "shell/QorDeviceFormView.h"

void InstallLightDemonstration(CNerevoApp& app)
{
    app.openLightDemonstration = [](QWidget* owner) { (void)CKelvraDemo::OnKelvraDemo(owner); };
}
