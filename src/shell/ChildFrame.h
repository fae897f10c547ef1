#pragma once

// The frame around one device page: a tab of the main window's page area.
//
// Closing is deferred: a close request asks the page whether to save (through
// its document); when the page agrees, the frame goes into the application's
// close queue and the idle work closes it on a later tick, never inside the
// handler that asked.

#include <QMdiSubWindow>
#include <QPointer>

class CQorDeviceFormView;

class CChildFrame : public QMdiSubWindow
{
    Q_OBJECT
public:
    explicit CChildFrame(CQorDeviceFormView* view, QWidget* parent = nullptr);

    [[nodiscard]] CQorDeviceFormView* view() const { return m_view; }
    // Closes the frame now, bypassing the save question (the idle work, for a
    // frame that agreed to close, or a document whose device is gone).
    void closeNow();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QPointer<CQorDeviceFormView> m_view;
    bool m_closingNow = false;
};
