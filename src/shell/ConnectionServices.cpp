/*
 * Supplies the device knowledge the connection dialogs work with and runs the creation of a new
 * connection from start to finish. CreateConnection chooses an editor by family, prepares a record
 * outside the list, lets the user edit it and hands it to the list only after the editor was
 * accepted, so cancelling leaves the list as it was.
 */
#include "shell/ConnectionServices.h"

#include "model/Family.h"
#include "platform/Prompt.h"
#include "shell/ConnectionEditor.h"

#include <QCoreApplication>

ConnectionServices DefaultConnectionServices()
{
    return {[](std::uint8_t family, std::uint8_t typeCode) {
                return model::modelName(static_cast<model::Family>(family), typeCode);
            },
            [](const devlink::CConnection& record) { return record.device != nullptr; }};
}

// The returned function holds a reference to the list and the bare self pointer, so it must not
// outlive either. A record that finds itself under its own name does not count as taken; with self
// null every match counts.
std::function<bool(const QString&)> NameTakenIn(const devlink::CConnectionArray& list,
                                                const devlink::CConnection* self)
{
    return [&list, self](const QString& name) {
        const devlink::CConnection* found = list.FindByName(name);
        return found != nullptr && found != self;
    };
}

devlink::CConnection* CreateConnection(QWidget* parent, devlink::CConnectionArray& list,
                                       const ConnectionServices& services, std::uint8_t family,
                                       std::uint8_t typeCode)
{
    const ConnectionEditorKind kind = EditorForFamily(family);
    if (kind == ConnectionEditorKind::None)
        return nullptr;
    if (list.GetCount() >= devlink::CConnectionArray::kMaxConnections) {
        platform::tell(0,
                       QCoreApplication::translate("CConnectionsDlg",
                                                   "Es können höchstens %1 Verbindungen gespeichert werden.")
                           .arg(devlink::CConnectionArray::kMaxConnections),
                       platform::Icon::Error);
        return nullptr;
    }
    // The record is owned here until Add receives it, so returning after a cancelled editor
    // destroys it.
    auto record = std::make_unique<devlink::CConnection>();
    record->deviceFamily = family;
    record->deviceTypeCode = typeCode;
    record->name = list.MakeUniqueName(family, typeCode, services.modelName);
    PrepareNewConnection(*record, kind);

    const auto editor = MakeConnectionEditor(kind, parent, *record, NameTakenIn(list, nullptr));
    if (editor->exec() != QDialog::Accepted)
        return nullptr;
    // The address is taken before the move, because record is null afterwards.
    devlink::CConnection* added = record.get();
    if (!list.Add(std::move(record)))
        return nullptr; // the editor has refused a taken name, and the size was checked above
    return added;
}
