#pragma once

// A line edit with undo and redo lists of any depth.
//
// Every change the user makes (typing, deleting, cutting, pasting, dropping)
// is recorded once it has really happened, so that a refused character, a full
// field or a read-only field leaves nothing to undo. Ctrl+Z undoes and Ctrl+Y
// redoes one change at a time. Ctrl+Backspace and Ctrl+Delete delete a word,
// Ctrl+Shift+Backspace and Ctrl+Shift+Delete everything before or after the
// caret. Text that the program sets (setText) empties both lists: changes
// recorded before it no longer fit the text.

#include "widgets/EditHistory.h"

#include <QLineEdit>

#include <memory>

class QMenu;

namespace widgets {

class CEditEx : public QLineEdit
{
    Q_OBJECT

public:
    using CEditExCommand = widgets::CEditExCommand;
    using CInsertTextCommand = widgets::CInsertTextCommand;
    using CDeleteSelectionCommand = widgets::CDeleteSelectionCommand;
    using CDeleteCharacterCommand = widgets::CDeleteCharacterCommand;
    using CReplaceSelectionCommand = widgets::CReplaceSelectionCommand;

    explicit CEditEx(QWidget* parent = nullptr);

    // Sets the text as the program's own and empties the undo and redo lists.
    void setText(const QString& text);

    bool Undo();
    bool Redo();
    [[nodiscard]] bool canUndo() const { return m_history.canUndo(); }
    [[nodiscard]] bool canRedo() const { return m_history.canRedo(); }

    // The context menu; its undo entry (object name "undo") is enabled exactly
    // while there is something to undo.
    [[nodiscard]] std::unique_ptr<QMenu> createContextMenu();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool event(QEvent* event) override;

private:
    [[nodiscard]] EditState state() const;
    void apply(const EditState& state);
    // Runs a change of the line edit and records it when the text changed.
    template <class Change>
    void userChange(Change&& change);
    void deleteRange(int start, int end, CaretAfterUndo caret);
    bool handleShortcut(QKeyEvent* event);

    EditHistory m_history;
    int m_busy = 0; // changes of our own, which textChanged must not take for the program's
};

} // namespace widgets
