#pragma once

// The welcome panel in the empty main window while no device is open: how to
// connect a saved device, and one picture button per device kind that makes a
// new connection of that kind.
//
// The main frame places it in its client area and shows it while the start
// panel is switched on and no device document is open:
//
//   auto* start = new CNRVStartDialog(connections, services, clientArea);
//   connect(start, &CNRVStartDialog::connectionAdded, ... save the list, refill
//           the navigation pages, keep the default page active ...);
//   connect(start, &CNRVStartDialog::switchedOff, ... ShowNRVStartDialog = false ...);

#include "shell/ConnectionServices.h"

#include <QWidget>

class CNRVStartDialog final : public QWidget
{
    Q_OBJECT
public:
    CNRVStartDialog(devlink::CConnectionArray& list, ConnectionServices services, QWidget* parent = nullptr);

    // Makes, edits and adds a connection of that kind (the device buttons).
    void CreateConnection(std::uint8_t family, std::uint8_t typeCode);

Q_SIGNALS:
    // A new connection is in the list (at its end; the default is unchanged).
    void connectionAdded(devlink::CConnection* record);
    // The user hid the panel for good.
    void switchedOff();

public Q_SLOTS:
    void OnHideButton();

private:
    devlink::CConnectionArray& m_list;
    ConnectionServices m_services;
};
