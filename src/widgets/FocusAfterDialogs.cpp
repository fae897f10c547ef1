#include "widgets/FocusAfterDialogs.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QTimer>
#include <QWindow>

#include <utility>

namespace widgets {

namespace {

QDialog* dialogWindow(QObject* watched)
{
    auto* dialog = qobject_cast<QDialog*>(watched);
    return dialog != nullptr && dialog->isWindow() ? dialog : nullptr;
}

bool usable(const QWidget* window)
{
    return window != nullptr && window->isVisible() && !window->isMinimized();
}

// Whether the keyboard is in `window`.
bool hasKeys(const QWidget* window)
{
    const QWindow* handle = window->windowHandle();
    return QApplication::activeWindow() == window ||
           (handle != nullptr && QGuiApplication::focusWindow() == handle);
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
    QDialog* dialog = dialogWindow(watched);
    if (dialog == nullptr)
        return false;
    if (type == QEvent::Show) {
        // The dialog becomes active only after it is shown: the active window
        // is still the one it was opened from.
        m_openers[dialog] = openerOf(dialog, QApplication::activeWindow());
        return false;
    }
    const auto it = m_openers.find(dialog);
    if (it == m_openers.end())
        return false;
    const QPointer<QWidget> opener = it->second;
    m_openers.erase(it);
    // A window that is not modal gives the keys back only when it has them:
    // a progress window closing behind the user's work takes nothing.
    if (!dialog->isModal() && !hasKeys(dialog))
        return false;
    m_closed = dialog;
    m_closedOpener = opener;
    // Once the dialog's caller has gone on: it may close a page or open the
    // next dialog first.
    QTimer::singleShot(0, this, [this, opener] { giveBack(opener); });
    return false;
}

QWidget* FocusAfterDialogs::openerOf(const QWidget* dialog, QWidget* active) const
{
    if (active == dialog)
        active = nullptr;
    // Opened as the one before closed: where that one gave the keys back.
    if (active != nullptr && active == m_closed && !active->isVisible())
        active = m_closedOpener;
    if (active == nullptr && m_closed != nullptr && !m_closed->isVisible())
        active = m_closedOpener;
    if (usable(active))
        return active;
    if (QWidget* parent = dialog->parentWidget(); parent != nullptr && usable(parent->window()))
        return parent->window();
    if (QWidget* instead = m_fallback ? m_fallback() : nullptr;
        instead != nullptr && usable(instead->window()))
        return instead->window();
    return nullptr;
}

void FocusAfterDialogs::giveBack(const QPointer<QWidget>& opener)
{
    // A dialog that is open now (a further one, or the one this one was
    // opened from) has the keyboard.
    QWidget* target = QApplication::activeModalWidget();
    if (target == nullptr)
        target = opener;
    if (!usable(target)) {
        // The window it was opened over has gone since: the page area's.
        QWidget* instead = m_fallback ? m_fallback() : nullptr;
        target = instead != nullptr ? instead->window() : nullptr;
        if (!usable(target))
            return;
    }
    // The window system may still count the window active while a dialog
    // that stood over it had the keyboard: ask for the keyboard itself.
    if (QWindow* handle = target->windowHandle();
        handle != nullptr && QGuiApplication::focusWindow() != handle)
        handle->requestActivate();
    else if (QApplication::activeWindow() != target)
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
