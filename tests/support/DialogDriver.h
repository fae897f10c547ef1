#pragma once

// Helpers for tests that work real dialogs: act on the next modal dialog of a
// class once its event loop runs, and save a picture of a window when
// NEREVO_SCREENSHOTS names a folder.

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

namespace test {

namespace detail {

// What the helpers below share: the handlers still waiting for a dialog of
// their class, how many helpers close every dialog they see, and the object
// that holds one test's handlers (they go as the test ends, so that a handler
// whose dialog never came cannot act in the next test).
void addPending(const QMetaObject* type);
void removePending(const QMetaObject* type);
// A dialog that a handler took: it is that handler's, whoever looks at it later.
void take(QDialog* dialog);
[[nodiscard]] bool handled(const QDialog* dialog);
void addCloser(int n);
QObject* testScope();
void failOnUnexpected(QDialog* dialog);

} // namespace detail

// Runs `action` once a modal dialog of class T is the active modal widget and
// the active window, so that what the action types reaches the dialog as the
// user's keys would: a control commits its text when the focus leaves it, and
// the focus moves only within the active window. A further dialog of the same
// class that then comes up, with no helper left to take it, fails the test
// and is closed, instead of waiting for ever for an answer.
template <typename T>
void onNextModal(std::function<void(T*)> action)
{
    auto* timer = new QTimer(detail::testScope());
    timer->setInterval(0);
    detail::addPending(&T::staticMetaObject);
    // The handler waits until its dialog comes, or until the test ends.
    auto waiting = std::make_shared<bool>(true);
    QObject::connect(timer, &QObject::destroyed, [waiting] {
        if (*waiting)
            detail::removePending(&T::staticMetaObject);
    });
    QObject::connect(timer, &QTimer::timeout, timer,
                     [action, waiting, type = static_cast<const QMetaObject*>(nullptr)]() mutable {
                         auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
                         if (dialog == nullptr || !dialog->isVisible() || !dialog->isActiveWindow())
                             return;
                         if (*waiting) {
                             *waiting = false;
                             type = dialog->metaObject();
                             detail::removePending(&T::staticMetaObject);
                             detail::take(dialog);
                             action(dialog);
                         } else if (dialog->metaObject() == type && !detail::handled(dialog)) {
                             detail::failOnUnexpected(dialog);
                         }
                     });
    timer->start();
}

// Acts on every modal dialog of class T that becomes the active window while
// it lives, and counts them. A dialog that opens more often than a test
// expects is still closed (by the action) and counted, so that the test fails
// on the count instead of waiting in the dialog for ever.
template <typename T>
class EveryModal
{
public:
    explicit EveryModal(std::function<void(T*)> action) : m_action(std::move(action))
    {
        detail::addPending(&T::staticMetaObject);
        m_timer.setInterval(0);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] {
            auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
            if (dialog == nullptr || !dialog->isVisible() || !dialog->isActiveWindow() || dialog == m_last)
                return;
            m_last = dialog;
            detail::take(dialog);
            ++m_count;
            m_action(dialog);
        });
        m_timer.start();
    }
    ~EveryModal() { detail::removePending(&T::staticMetaObject); }
    EveryModal(const EveryModal&) = delete;
    EveryModal& operator=(const EveryModal&) = delete;

    [[nodiscard]] int count() const { return m_count; }

private:
    std::function<void(T*)> m_action;
    QTimer m_timer;
    QPointer<T> m_last;
    int m_count = 0;
};

// While it lives, every modal dialog that comes up is closed unchanged as
// soon as the event loop turns, and with popups also every menu: for tests
// that go through pages, which may open a dialog by themselves.
class ModalCloser
{
public:
    enum class Popups
    {
        Stay,
        Close
    };
    explicit ModalCloser(Popups popups = Popups::Stay)
    {
        detail::addCloser(1);
        m_timer.setInterval(0);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [popups] {
            if (QWidget* popup = QApplication::activePopupWidget();
                popup != nullptr && popups == Popups::Close)
                popup->close();
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                dialog->reject();
        });
        m_timer.start();
    }
    ~ModalCloser() { detail::addCloser(-1); }
    ModalCloser(const ModalCloser&) = delete;
    ModalCloser& operator=(const ModalCloser&) = delete;

private:
    QTimer m_timer;
};

// Saves the widget as <NEREVO_SCREENSHOTS>/<name>.png; does nothing when unset.
void saveScreenshot(QWidget* widget, const QString& name);

} // namespace test
