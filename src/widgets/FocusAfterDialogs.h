#pragma once

// Gives the keyboard back when a dialog closes.
//
// A dialog that closes leaves the window it was opened over inactive unless
// a window manager activates it again; the keys the user types next then
// reach no window, and the window's shortcuts do nothing, until the user
// clicks it. Watching the whole application, this makes the window that was
// active when a modal dialog opened the active one again once the dialog has
// gone, with the focus where it was in it; when that widget has gone, the
// fallback names the widget that takes the focus instead. A dialog opened
// right after another closed (a message, then a file dialog) gives the keys
// to the window the first one was opened over; one opened over no window,
// to its parent's window or the fallback's. A dialog that is not modal (a
// progress window) gives them back when it closes while it has them.

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>

namespace widgets {

class FocusAfterDialogs final : public QObject
{
    Q_OBJECT
public:
    // Watches every dialog of the application while it lives.
    explicit FocusAfterDialogs(std::function<QWidget*()> fallback, QObject* parent = nullptr);
    ~FocusAfterDialogs() override;
    FocusAfterDialogs(const FocusAfterDialogs&) = delete;
    FocusAfterDialogs& operator=(const FocusAfterDialogs&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void giveBack(const QPointer<QWidget>& opener);
    // The window that takes the keys after `dialog`, as it opens over `active`.
    [[nodiscard]] QWidget* openerOf(const QWidget* dialog, QWidget* active) const;

    std::function<QWidget*()> m_fallback;
    // The window each open dialog was opened over.
    std::map<const QObject*, QPointer<QWidget>> m_openers;
    // The dialog that closed last and the window it gave the keys back to.
    QPointer<QWidget> m_closed;
    QPointer<QWidget> m_closedOpener;
};

} // namespace widgets
