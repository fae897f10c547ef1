#pragma once

// The communication monitor: a small window that shows how the device links
// perform. Every bus engine of every connected device reports each try here,
// so the figures cover the program's whole run until the user resets them.
//
// The application makes one, hidden, at start-up and hands it to each device
// as the engine's monitor; the device pages' monitor command shows and hides
// it. "Schließen" only hides the window; hidden, it gives the keyboard back
// to the window it stands over.

#include "link/SWMBus.h"
#include "shell/ResponseTimeLog.h"

#include <QDialog>

class QLabel;

class CCommunicationMonitor final : public QDialog, public devlink::IResponseTimeMonitor
{
    Q_OBJECT
public:
    explicit CCommunicationMonitor(QWidget* parent = nullptr);

    // Called by the bus engine after every try, inside the exchange: the
    // figures and the chart are brought up to date at once.
    void RecordResponseTime(std::uint16_t milliseconds) override;

    [[nodiscard]] const CResponseTimeLog& log() const { return m_log; }

public Q_SLOTS:
    void OnReset();
    void OnCloseButton();
    // Hidden, it gives the keyboard back to its owner's window.
    void setVisible(bool visible) override;

private:
    void showFigures();

    CResponseTimeLog m_log;
    QWidget* m_chart = nullptr;
    QLabel* m_average = nullptr;
    QLabel* m_failed = nullptr;
    QLabel* m_total = nullptr;
};
