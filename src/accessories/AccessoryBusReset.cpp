#include "accessories/AccessoryBusReset.h"

#include "model/QorDevice.h"
#include "platform/Prompt.h"
#include "shell/QorDeviceDoc.h"
#include "shell/QorDeviceFormView.h"

#include <QCoreApplication>

namespace accessories {

namespace {

constexpr int kBusReset = 10802;

} // namespace

void CloseDocumentOf(CQorDeviceFormView& page)
{
    if (CQorDeviceDoc* doc = page.document())
        doc->CloseFrames();
}

bool ResetAccessoryBus(CQorDeviceFormView& page, platform::Icon icon)
{
    CQorDevice* d = page.device();
    if (d == nullptr || d->bus() == nullptr)
        return false;
    const QString text =
        QCoreApplication::translate("accessories", "Hiermit wird das QSB System zurückgesetzt. Alle "
                                                   "Gerätezuordnungen werden gelöscht und die Verbindung "
                                                   "zum Gerät wird geschlossen. Möchten Sie fortfahren?");
    if (platform::ask(740, text, platform::Buttons::YesNo, icon, platform::Answer::No) !=
        platform::Answer::Yes)
        return false;
    if (const auto code = d->write(model::Parameter::device(kBusReset), 0); code != devlink::BusCode::Ok) {
        CQorDeviceFormView::TellRefused(code);
        return false;
    }
    CloseDocumentOf(page);
    return true;
}

} // namespace accessories
