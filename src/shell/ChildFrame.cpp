#include "shell/ChildFrame.h"

#include "shell/NerevoApp.h"
#include "shell/QorDeviceDoc.h"
#include "shell/QorDeviceFormView.h"

#include <QCloseEvent>

CChildFrame::CChildFrame(CQorDeviceFormView* view, QWidget* parent) : QMdiSubWindow(parent), m_view(view)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWidget(view);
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
