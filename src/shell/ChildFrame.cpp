#include "shell/ChildFrame.h"

#include "shell/NerevoApp.h"
#include "shell/QorDeviceDoc.h"
#include "shell/QorDeviceFormView.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMenu>

namespace {

// The page that comes to the front when `closing` goes: its right neighbour
// among the tabs, else its left one, passing over pages that are closing too
// (a document that closes takes all its pages).
QMdiSubWindow* neighbourOf(const QMdiArea& area, const QMdiSubWindow* closing)
{
    // The creation order is the order of the tabs: the area moves a page in
    // it when the user drags its tab.
    const QList<QMdiSubWindow*> tabs = area.subWindowList(QMdiArea::CreationOrder);
    const auto at = tabs.indexOf(closing);
    if (at < 0)
        return nullptr;
    const auto staying = [](const QMdiSubWindow* w) {
        const auto* frame = qobject_cast<const CChildFrame*>(w);
        return frame == nullptr || frame->view() == nullptr || !frame->view()->isClosing();
    };
    QMdiSubWindow* fallback = nullptr;
    for (qsizetype step = 1; step < tabs.size(); ++step) {
        for (const qsizetype i : {at + step, at - step}) {
            if (i < 0 || i >= tabs.size())
                continue;
            if (staying(tabs.at(i)))
                return tabs.at(i);
            if (fallback == nullptr)
                fallback = tabs.at(i);
        }
    }
    return fallback;
}

} // namespace

CChildFrame::CChildFrame(CQorDeviceFormView* view, QWidget* parent) : QMdiSubWindow(parent), m_view(view)
{
    setAttribute(Qt::WA_DeleteOnClose);
    // A page lives in its tab. It has no title bar of its own: the area keeps
    // only the page in front maximized, and a page behind it that were
    // raised would otherwise stand over it as a window of its own.
    setWindowFlags(Qt::SubWindow | Qt::FramelessWindowHint);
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
        // The neighbouring tab comes to the front before this one goes, so
        // that the area does not bring the page it activated last instead.
        if (QMdiArea* area = mdiArea(); area != nullptr && area->currentSubWindow() == this)
            if (QMdiSubWindow* next = neighbourOf(*area, this))
                area->setActiveSubWindow(next);
        QMdiSubWindow::closeEvent(event);
        if (event->isAccepted() && doc != nullptr)
            doc->FrameClosed(this);
        return;
    }
    event->ignore();
}
