#include "shell/ChildFrame.h"

#include "shell/NerevoApp.h"
#include "shell/QorDeviceDoc.h"
#include "shell/QorDeviceFormView.h"

#include <QCloseEvent>
#include <QMenu>

CChildFrame::CChildFrame(CQorDeviceFormView* view, QWidget* parent) : QMdiSubWindow(parent), m_view(view)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWidget(view);
    // The main window's command closes the page in front from anywhere in
    // the window; the frame's own shortcut would make those keys ambiguous.
    if (QMenu* menu = systemMenu()) {
        for (QAction* a : menu->actions())
            a->setShortcuts({});
    }
}

void CChildFrame::closeNow()
{
    m_closingNow = true;
    close();
}

void CChildFrame::closeEvent(QCloseEvent* event)
{
    QPointer<CQorDeviceDoc> doc = m_view ? m_view->document() : nullptr;
    if (m_closingNow || doc == nullptr || doc->CanCloseFrame(this)) {
        if (m_view)
            m_view->EndModes();
        QMdiSubWindow::closeEvent(event);
        if (event->isAccepted() && doc != nullptr)
            doc->FrameClosed(this);
        return;
    }
    event->ignore();
}
