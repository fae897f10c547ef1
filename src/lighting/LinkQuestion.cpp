#include "lighting/LinkQuestion.h"

#include "platform/Prompt.h"
#include "shell/NerevoApp.h"
#include "shell/QorDeviceFormView.h"

#include <QCoreApplication>

bool AskToDropLink(CQorDeviceFormView& page)
{
    const auto answer = platform::ask(
        619,
        QCoreApplication::translate("CQorDeviceFormView",
                                    "Es kam zu Kommunikationsproblemen. Verbindung jetzt trennen?"),
        platform::Buttons::YesNo, platform::Icon::Error, platform::Answer::No);
    if (answer != platform::Answer::Yes)
        return false;
    page.SetOrphaned();
    if (CNerevoApp::exists() && page.document() != nullptr)
        CNerevoApp::instance().queueDocumentClose(page.document());
    return true;
}
