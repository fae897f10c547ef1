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

namespace test {

// Runs `action` once a modal dialog of class T is the active modal widget.
template <typename T>
void onNextModal(std::function<void(T*)> action)
{
    auto* timer = new QTimer(qApp);
    timer->setInterval(0);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, action] {
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        action(dialog);
    });
    timer->start();
}

// Saves the widget as <NEREVO_SCREENSHOTS>/<name>.png; does nothing when unset.
void saveScreenshot(QWidget* widget, const QString& name);

} // namespace test
