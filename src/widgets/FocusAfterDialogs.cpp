#include "widgets/FocusAfterDialogs.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QTimer>

#include <utility>

namespace widgets {

namespace {

QDialog* modalDialog(QObject* watched)
{
    auto* dialog = qobject_cast<QDialog*>(watched);
    return dialog != nullptr && dialog->isWindow() && dialog->isModal() ? dialog : nullptr;
}

} // namespace

FocusAfterDialogs::FocusAfterDialogs(std::function<QWidget*()> fallback, QObject* parent)
    : QObject(parent), m_fallback(std::move(fallback))
{
    qApp->installEventFilter(this);
}

FocusAfterDialogs::~FocusAfterDialogs()
{
    qApp->removeEventFilter(this);
}

bool FocusAfterDialogs::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::Show && type != QEvent::Hide)
        return false;
    QDialog* dialog = modalDialog(watched);
    if (dialog == nullptr)
        return false;
    if (type == QEvent::Show) {
        // The dialog becomes active only after it is shown: the active window
        // is still the one it was opened from.
        QWidget* opener = QApplication::activeWindow();
        // A dialog that opens while no window of the program is active (one
        // that follows another at once, as at start) goes back to the window
        // it was opened over.
        if (opener == nullptr && dialog->parentWidget() != nullptr)
            opener = dialog->parentWidget()->window();
        m_openers[dialog] = opener != dialog ? opener : nullptr;
        return false;
    }
    const auto it = m_openers.find(dialog);
    if (it == m_openers.end())
        return false;
    const QPointer<QWidget> opener = it->second;
    m_openers.erase(it);
    // Once the dialog's caller has gone on: it may close a page or open the
    // next dialog first.
    QTimer::singleShot(0, this, [this, opener] { giveBack(opener); });
    return false;
}

void FocusAfterDialogs::giveBack(const QPointer<QWidget>& opener)
{
    // A dialog that is open now (a further one, or the one this one was
    // opened from) has the keyboard.
    QWidget* target = QApplication::activeModalWidget();
    if (target == nullptr)
        target = opener;
    if (target == nullptr || !target->isVisible() || target->isMinimized())
        return;
    if (QApplication::activeWindow() != target)
        target->activateWindow();
    // The window keeps the widget that had its focus; when that one has gone
    // (its page closed), the fallback takes it.
    QWidget* focus = target->focusWidget();
    if (focus == nullptr || !focus->isVisible() || !focus->isEnabled()) {
        if (QWidget* instead = m_fallback ? m_fallback() : nullptr;
            instead != nullptr && instead->window() == target && instead->isVisible())
            instead->setFocus(Qt::OtherFocusReason);
    } else if (QApplication::focusWidget() != focus) {
        focus->setFocus(Qt::OtherFocusReason);
    }
}

} // namespace widgets
