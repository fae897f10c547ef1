/*
 * Gives a single-line edit an undo history of its own in place of the built-in one. Typing, input
 * methods, drops and the menu's commands run through userChange, which records the state before
 * and the text after. Word deletion builds its own command, and undo and redo put back a stored
 * state through apply. While one of these runs, m_busy is above zero; a text change that arrives
 * with m_busy at zero counts as the program's and empties the history.
 */
#include "widgets/CEditEx.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>

namespace widgets {

CEditEx::CEditEx(QWidget* parent) : QLineEdit(parent)
{
    // Any change that did not come through the user's input is the program's.
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (m_busy == 0)
            m_history.clear();
    });
}

// Clears the history itself because textChanged is not sent when the new text equals the old. The
// base method is not virtual, so calls through a QLineEdit pointer bypass this one and rely on the
// handler in the constructor.
void CEditEx::setText(const QString& text)
{
    QLineEdit::setText(text);
    m_history.clear();
}

// Without a selection both ends hold the caret position, so callers can use the two ends in either
// case.
EditState CEditEx::state() const
{
    EditState s;
    s.text = text();
    if (hasSelectedText()) {
        s.selectionStart = selectionStart();
        s.selectionEnd = selectionEnd();
    } else {
        s.selectionStart = s.selectionEnd = cursorPosition();
    }
    return s;
}

// Puts a whole state into the edit. m_busy is raised around it because the text change would
// otherwise empty the history that the state came from.
void CEditEx::apply(const EditState& s)
{
    const bool changed = s.text != text();
    ++m_busy;
    QLineEdit::setText(s.text);
    if (s.hasSelection())
        setSelection(s.selectionStart, s.selectionEnd - s.selectionStart);
    else
        setCursorPosition(s.selectionStart);
    --m_busy;
    // Compared before the text was set; a state that moves only the caret or the selection is not
    // announced as an edit.
    if (!changed)
        return;
    // Undo, redo and word deletion are the user's changes: whoever listens for
    // those (a form that flags its fields) must hear of them too.
    setModified(true);
    Q_EMIT textEdited(text());
}

template <class Change>
void CEditEx::userChange(Change&& change)
{
    // The state must be taken before the change runs, since afterwards the old text and selection
    // are gone. Keys that only move the caret pass through here too, with the same text before and
    // after.
    const EditState before = state();
    ++m_busy;
    change();
    --m_busy;
    m_history.recordChange(before, text());
}

bool CEditEx::Undo()
{
    if (isReadOnly())
        return false;
    // The history works on a copy of the current state; the edit itself is touched only when there
    // was something to undo.
    EditState s = state();
    if (!m_history.undo(s))
        return false;
    apply(s);
    return true;
}

bool CEditEx::Redo()
{
    if (isReadOnly())
        return false;
    EditState s = state();
    if (!m_history.redo(s))
        return false;
    apply(s);
    return true;
}

// Deletes the characters from `start` up to but not including `end`, as one undo step. An empty
// range or a read-only edit leaves both text and history as they are.
void CEditEx::deleteRange(int start, int end, CaretAfterUndo caret)
{
    if (isReadOnly() || end <= start)
        return;
    auto command =
        std::make_unique<CDeleteSelectionCommand>(start, end, text().mid(start, end - start), caret);
    EditState s = state();
    command->Redo(s);
    // Recorded before apply, because apply sends textEdited and a listener should already find the
    // step in the history.
    m_history.record(std::move(command));
    apply(s);
}

// Returns true when the key is dealt with, even if there was nothing to undo or delete, so that
// the base class does not act on it as well.
bool CEditEx::handleShortcut(QKeyEvent* event)
{
    const Qt::KeyboardModifiers mods =
        event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    const bool ctrl = mods.testFlag(Qt::ControlModifier);
    const bool shift = mods.testFlag(Qt::ShiftModifier);
    const EditState s = state();
    const int size = static_cast<int>(s.text.size());

    if (event->matches(QKeySequence::Undo)) {
        Undo();
        return true;
    }
    // Ctrl+Y is tested separately, as the platform's standard redo key may be another one.
    if (event->matches(QKeySequence::Redo) || (ctrl && !shift && event->key() == Qt::Key_Y)) {
        Redo();
        return true;
    }
    if (event->key() == Qt::Key_Backspace && mods == Qt::AltModifier)
        return true; // undo in a multi-line edit only
    if (event->key() == Qt::Key_Backspace && ctrl) {
        if (shift) {
            // Deletes from the start of the text through the selection or up to the caret: with
            // the caret at 3 in "one two", " two" remains.
            if (s.selectionEnd > 0)
                deleteRange(0, s.selectionEnd, CaretAfterUndo::AtEnd);
        } else if (s.selectionStart > 0) {
            deleteRange(wordStartBefore(s.text, s.selectionStart), s.selectionEnd, CaretAfterUndo::AtEnd);
        }
        return true;
    }
    // The mirror image of the backspace case: with Shift and the caret at 3 in "one two",
    // everything from 3 to 7 goes and "one" remains.
    if (event->key() == Qt::Key_Delete && ctrl) {
        if (shift) {
            if (s.selectionStart < size)
                deleteRange(s.selectionStart, size, CaretAfterUndo::AtStart);
        } else if (s.selectionEnd < size) {
            deleteRange(s.selectionStart, wordEndAt(s.text, s.selectionEnd), CaretAfterUndo::AtStart);
        }
        return true;
    }
    return false;
}

void CEditEx::keyPressEvent(QKeyEvent* event)
{
    if (handleShortcut(event)) {
        event->accept();
        return;
    }
    // Handled shortcuts do not get here; they have already updated the history, and recording them
    // again would add a second step for the same change.
    userChange([&] { QLineEdit::keyPressEvent(event); });
}

bool CEditEx::event(QEvent* e)
{
    // Keep the line edit's own one-step undo from taking these keys as shortcuts.
    if (e->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(e);
        if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo) ||
            ((key->modifiers() & Qt::ControlModifier) &&
             (key->key() == Qt::Key_Y || key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete))) {
            e->accept();
            return true;
        }
    }
    return QLineEdit::event(e);
}

void CEditEx::inputMethodEvent(QInputMethodEvent* event)
{
    // Composed characters and dropped text do not arrive as key presses, so they need their own
    // way into the history.
    userChange([&] { QLineEdit::inputMethodEvent(event); });
}

void CEditEx::dropEvent(QDropEvent* event)
{
    userChange([&] { QLineEdit::dropEvent(event); });
}

void CEditEx::contextMenuEvent(QContextMenuEvent* event)
{
    const std::unique_ptr<QMenu> menu = createContextMenu();
    menu->exec(event->globalPos());
}

// The entries are enabled for the state at the time of the call, so a menu is good for one
// showing. The caller owns it.
std::unique_ptr<QMenu> CEditEx::createContextMenu()
{
    // The standard menu's undo would use the line edit's own list.
    auto menu = std::make_unique<QMenu>(this);
    const bool editable = !isReadOnly();
    QAction* undo = menu->addAction(tr("&Rückgängig"), this, [this] { Undo(); });
    undo->setEnabled(editable && canUndo());
    QAction* redo = menu->addAction(tr("&Wiederholen"), this, [this] { Redo(); });
    redo->setEnabled(editable && canRedo());
    menu->addSeparator();
    // Cut, paste and delete are wrapped in userChange; called directly, their text change would
    // look like the program's and empty the history.
    QAction* cutAction =
        menu->addAction(tr("&Ausschneiden"), this, [this] { userChange([this] { cut(); }); });
    // Cut and copy need the normal echo mode, so the text of a password field cannot reach the
    // clipboard from this menu.
    cutAction->setEnabled(editable && hasSelectedText() && echoMode() == Normal);
    QAction* copyAction = menu->addAction(tr("&Kopieren"), this, [this] { copy(); });
    copyAction->setEnabled(hasSelectedText() && echoMode() == Normal);
    QAction* pasteAction =
        menu->addAction(tr("&Einfügen"), this, [this] { userChange([this] { paste(); }); });
    pasteAction->setEnabled(editable);
    QAction* deleteAction = menu->addAction(tr("&Löschen"), this, [this] { userChange([this] { del(); }); });
    deleteAction->setEnabled(editable && hasSelectedText());
    menu->addSeparator();
    QAction* all = menu->addAction(tr("Alles &markieren"), this, [this] { selectAll(); });
    all->setEnabled(!text().isEmpty());
    undo->setObjectName(QStringLiteral("undo"));
    return menu;
}

} // namespace widgets
