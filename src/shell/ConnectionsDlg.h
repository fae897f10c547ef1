#pragma once

// Where the user manages the saved connections: lists every record, makes new
// ones after asking for the device kind, edits and deletes them, marks the
// default connection and whether it is connected at program start, and can
// end with a connection to connect.
//
// Changes act on the list at once; listChanged() tells the application to save
// it. The default mark stays with its record when others are deleted.
//
//   CConnectionsDlg dlg(mainWindow, connections, services, autoConnect);
//   connect(&dlg, &CConnectionsDlg::listChanged, ... save ...);
//   dlg.exec();
//   autoConnect = dlg.AutoConnect();
//   if (auto* c = dlg.ChosenConnection()) connect c;

#include "shell/ConnectionServices.h"

#include <QDialog>

class QCheckBox;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class CConnectionsDlg final : public QDialog
{
    Q_OBJECT
public:
    enum Column
    {
        DefaultColumn,
        NameColumn,
        InterfaceColumn,
        BaudColumn,
        TypeColumn,
        AddressColumn,
        TimeoutColumn,
        ColumnCount
    };

    CConnectionsDlg(QWidget* parent, devlink::CConnectionArray& list, ConnectionServices services,
                    bool autoConnect);

    // The auto-connect choice: the check box's state after "&Schließen" or
    // "&Verbinden", the value given before when the dialog was closed otherwise.
    [[nodiscard]] bool AutoConnect() const { return m_autoConnect; }
    // The record to connect, set only by "&Verbinden".
    [[nodiscard]] devlink::CConnection* ChosenConnection() const { return m_chosen; }

    // The texts of one row, as the list shows them.
    [[nodiscard]] static QStringList RowTexts(const devlink::CConnection& record);

Q_SIGNALS:
    void listChanged();

public Q_SLOTS:
    void OnNew();
    void OnEdit();
    void OnDelete();
    void OnConnect();
    void accept() override;

private:
    void fill();
    void updateButtons();
    [[nodiscard]] int selectedRow() const;
    void onItemChanged(QTreeWidgetItem* item, int column);
    void onDoubleClick(QTreeWidgetItem* item, int column);

    devlink::CConnectionArray& m_list;
    ConnectionServices m_services;
    bool m_autoConnect;
    devlink::CConnection* m_chosen = nullptr;
    bool m_filling = false;

    QTreeWidget* m_rows = nullptr;
    QCheckBox* m_autoConnectBox = nullptr;
    QPushButton* m_new = nullptr;
    QPushButton* m_edit = nullptr;
    QPushButton* m_delete = nullptr;
    QPushButton* m_connect = nullptr;
    QPushButton* m_close = nullptr;
    QPushButton* m_deviceManager = nullptr;
};
