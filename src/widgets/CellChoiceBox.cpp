#include "widgets/CellChoiceBox.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QTimer>

namespace widgets {

CellChoiceBox::CellChoiceBox(const QAbstractItemDelegate& delegate, QWidget* parent) : QComboBox(parent)
{
    // Asking for the list's view makes the box's own handling of the list first,
    // so this box sees the list's keys before it does.
    view()->installEventFilter(this);
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-const-cast): delegates make editors in a const function
    auto* owner = const_cast<QAbstractItemDelegate*>(&delegate);
    connect(this, &QComboBox::activated, owner, [this, owner] {
        // A step is no choice; nor is a late answer of an editor the view has let go of.
        if (m_stepping || !isVisible())
            return;
        Q_EMIT owner->commitData(this);
        Q_EMIT owner->closeEditor(this);
    });
    QTimer::singleShot(0, this, [this] {
        if (isVisible())
            showPopup();
    });
}

bool CellChoiceBox::eventFilter(QObject* watched, QEvent* event)
{
    const bool press = event->type() == QEvent::KeyPress;
    if (watched != view() || !view()->isVisible() || (!press && event->type() != QEvent::ShortcutOverride))
        return QComboBox::eventFilter(watched, event);
    auto& key = static_cast<QKeyEvent&>(*event);
    const bool moveOn = key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab;
    const bool cancel = key.matches(QKeySequence::Cancel);
    if (!moveOn && !cancel)
        return QComboBox::eventFilter(watched, event);
    if (!press) {
        // The key comes as a press, to this filter, and not to the list's own handling.
        key.accept();
        return true;
    }
    if (moveOn) {
        if (const QModelIndex at = view()->currentIndex(); at.isValid())
            setCurrentIndex(at.row());
    }
    hidePopup();
    passToDelegate(key);
    return true;
}

void CellChoiceBox::passToDelegate(const QKeyEvent& key)
{
    QKeyEvent copy(QEvent::KeyPress, key.key(), key.modifiers(), key.text());
    QCoreApplication::sendEvent(this, &copy);
}

void CellChoiceBox::keyPressEvent(QKeyEvent* event)
{
    const QScopedValueRollback stepping(m_stepping, true);
    QComboBox::keyPressEvent(event);
}

void CellChoiceBox::wheelEvent(QWheelEvent* event)
{
    const QScopedValueRollback stepping(m_stepping, true);
    QComboBox::wheelEvent(event);
}

void CellChoiceBox::inputMethodEvent(QInputMethodEvent* event)
{
    const QScopedValueRollback stepping(m_stepping, true);
    QComboBox::inputMethodEvent(event);
}

void CellChoiceBox::hideEvent(QHideEvent* event)
{
    // The view hides an editor it lets go of; its list goes with it.
    hidePopup();
    QComboBox::hideEvent(event);
}

} // namespace widgets
