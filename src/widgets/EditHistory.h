#pragma once

// The undo and redo lists of the edit control, without a window.
//
// An EditState is the text with its selection. Every change the user makes is
// recorded as a command before or after it happens; undoing a command turns
// the state back and puts the caret or the selection where the user expects
// it, redoing it makes the change again. Both lists grow without limit; a new
// recording empties the redo list.

#include <QString>

#include <deque>
#include <memory>

namespace widgets {

struct EditState
{
    QString text;
    int selectionStart = 0; // the caret when nothing is selected
    int selectionEnd = 0;

    [[nodiscard]] bool hasSelection() const { return selectionEnd > selectionStart; }
};

class CEditExCommand
{
public:
    virtual ~CEditExCommand() = default;
    virtual void Undo(EditState& state) const = 0;
    virtual void Redo(EditState& state) const = 0;
};

// Text put in at a position.
class CInsertTextCommand final : public CEditExCommand
{
public:
    CInsertTextCommand(QString text, int position) : m_text(std::move(text)), m_position(position) {}
    void Undo(EditState& state) const override;
    void Redo(EditState& state) const override;

private:
    QString m_text;
    int m_position;
};

// A range taken out. Where the caret goes on undo:
enum class CaretAfterUndo
{
    AtStart,     // deleted forwards (Ctrl+Delete)
    AtEnd,       // deleted backwards (Ctrl+Backspace)
    SelectRange, // the range was a selection: select it again
};

class CDeleteSelectionCommand final : public CEditExCommand
{
public:
    CDeleteSelectionCommand(int start, int end, QString text, CaretAfterUndo caret)
        : m_start(start), m_end(end), m_text(std::move(text)), m_caret(caret)
    {}
    void Undo(EditState& state) const override;
    void Redo(EditState& state) const override;

private:
    int m_start;
    int m_end;
    QString m_text;
    CaretAfterUndo m_caret;
};

// One character taken out with Backspace (the caret was after it) or Delete.
class CDeleteCharacterCommand final : public CEditExCommand
{
public:
    CDeleteCharacterCommand(QChar character, int position, bool backspace)
        : m_character(character), m_position(position), m_backspace(backspace)
    {}
    void Undo(EditState& state) const override;
    void Redo(EditState& state) const override;

private:
    QChar m_character;
    int m_position;
    bool m_backspace;
};

// A selection typed or pasted over.
class CReplaceSelectionCommand final : public CEditExCommand
{
public:
    CReplaceSelectionCommand(CDeleteSelectionCommand deletion, CInsertTextCommand insertion)
        : m_deletion(std::move(deletion)), m_insertion(std::move(insertion))
    {}
    void Undo(EditState& state) const override;
    void Redo(EditState& state) const override;

private:
    CDeleteSelectionCommand m_deletion;
    CInsertTextCommand m_insertion;
};

class EditHistory
{
public:
    void record(std::unique_ptr<CEditExCommand> command);
    // Records the change from `before` to the text `after` as the command that
    // describes it; nothing when the text did not change.
    void recordChange(const EditState& before, const QString& after);

    bool undo(EditState& state);
    bool redo(EditState& state);
    void clear();

    [[nodiscard]] bool canUndo() const { return !m_undo.empty(); }
    [[nodiscard]] bool canRedo() const { return !m_redo.empty(); }
    [[nodiscard]] std::size_t undoCount() const { return m_undo.size(); }

private:
    std::deque<std::unique_ptr<CEditExCommand>> m_undo;
    std::deque<std::unique_ptr<CEditExCommand>> m_redo;
};

// Word rules of Ctrl+Backspace and Ctrl+Delete: blanks, punctuation and all
// other characters are three classes, and a word is a run of one class.
// The start of the word before `position` (blanks before the position count with it).
[[nodiscard]] int wordStartBefore(const QString& text, int position);
// The end of the word at `position`, with the blanks that follow it.
[[nodiscard]] int wordEndAt(const QString& text, int position);

} // namespace widgets
