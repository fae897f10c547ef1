#pragma once

// The view of the start document, which the program opens only for a ".nrv"
// file dropped on the main window: a placeholder text and the edit menu.

#include <QWidget>

class CNerevoView final : public QWidget
{
    Q_OBJECT
public:
    explicit CNerevoView(QWidget* parent = nullptr);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
};
