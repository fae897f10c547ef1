/*
 * A document of family None; opening it hands the path on and reports success.
 */
#include "shell/MeasDataDoc.h"

CMeasDataDoc::CMeasDataDoc(QObject* parent) : CQorDeviceDoc(model::Family::None, parent) {}

bool CMeasDataDoc::OnOpenDocument(const QString& path)
{
    OpenWithoutDevice(path);
    return true;
}
