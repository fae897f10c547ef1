#include "controllers/start/StartFormView.h"

#include "model/QorDevice.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QPointer>

void CStartFormView::setClock(QWidget* focusHolder, const form::Field* time, const form::Field* date)
{
    m_focusHolder = focusHolder;
    m_timeField = time;
    m_dateField = date;
}

bool CStartFormView::userHoldsAField() const
{
    const QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr || focus == this || !isAncestorOf(focus))
        return false;
    for (const QWidget* w = focus; w != nullptr && w != this; w = w->parentWidget()) {
        if (qobject_cast<const QDateTimeEdit*>(w) != nullptr)
            return false;
    }
    return true;
}

CQorDeviceDoc* CStartFormView::GetConnectedDoc()
{
    if (!isVisibleTab()) {
        m_refocus = true;
        return CQorDeviceFormView::GetConnectedDoc();
    }
    if (m_refocus) {
        // Back in front, the page takes the focus from the clock pickers, so
        // that the clock runs; a field the user clicked meanwhile keeps it.
        if (m_focusHolder != nullptr && !userHoldsAField())
            m_focusHolder->setFocus();
        m_refocus = false;
    }
    CQorDevice* d = device();
    if (d != nullptr && d->bus() != nullptr && !isAskingAboutLink() && m_loaded) {
        const form::Field* failed = nullptr;
        // The clock reads quietly: the user decides whether its failure drops the link.
        if (RefreshLiveValues(&failed) != devlink::BusCode::Ok &&
            (failed == m_timeField || failed == m_dateField) && !LinkFailed()) {
            QPointer<CStartFormView> self(this);
            AskToDropLink();
            if (!self)
                return nullptr;
        }
    }
    return CQorDeviceFormView::GetConnectedDoc();
}
