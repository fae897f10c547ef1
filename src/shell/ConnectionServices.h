#pragma once

// What the connection dialogs need to know about devices, supplied by the
// application: the model name of a family and type code (for new names), and
// whether a record is in use by an open document or its device, so that it
// may be neither edited, deleted nor connected again.

#include "link/ConnectionArray.h"

#include <functional>

class QWidget;

struct ConnectionServices
{
    devlink::CConnectionArray::ModelNameFunction modelName;
    std::function<bool(const devlink::CConnection&)> isInUse;

    [[nodiscard]] bool inUse(const devlink::CConnection& record) const { return isInUse && isInUse(record); }
};

// The services of the running program: the device model's model names, and a
// record is in use while a document has a device object on it.
[[nodiscard]] ConnectionServices DefaultConnectionServices();

// Makes a new connection of that family and type code under the list's next
// free name, lets the user edit it with the family's editor and adds it to the
// list. The added record, or null when the user cancelled or the family has no
// editor. A name that is taken keeps the editor open; a full list is reported.
devlink::CConnection* CreateConnection(QWidget* parent, devlink::CConnectionArray& list,
                                       const ConnectionServices& services, std::uint8_t family,
                                       std::uint8_t typeCode);

// The editor's check for a name that another record of the list already has.
[[nodiscard]] std::function<bool(const QString&)> NameTakenIn(const devlink::CConnectionArray& list,
                                                              const devlink::CConnection* self);
