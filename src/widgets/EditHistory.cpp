/*
 * Keeps the user's changes as commands that store positions and the affected characters, not
 * copies of the whole text. recordChange compares the text before and after a change and picks the
 * command that explains it; undo and redo move that command from one list to the other and apply
 * it to the caller's EditState. The positions fit only the text the command was recorded on, so
 * commands must be applied strictly in list order to the same state. The word functions at the end
 * are independent of the lists.
 */
#include "widgets/EditHistory.h"

#include <algorithm>

namespace widgets {

namespace {

void placeCaret(EditState& state, int position)
{
    position = std::clamp(position, 0, static_cast<int>(state.text.size()));
    state.selectionStart = state.selectionEnd = position;
}

// Clamping matters because QString::insert past the end would fill the gap with blanks.
void insertAt(EditState& state, int position, const QString& text)
{
    position = std::clamp(position, 0, static_cast<int>(state.text.size()));
    state.text.insert(position, text);
}

// QString::remove counts a negative position from the end, so the position is clamped first; a
// count that runs past the end is cut off there.
void removeAt(EditState& state, int position, int count)
{
    position = std::clamp(position, 0, static_cast<int>(state.text.size()));
    state.text.remove(position, count);
}

int characterClass(QChar c)
{
    if (c.isSpace())
        return 0;
    // The underscore is punctuation to Qt, so "foo_bar" consists of three runs.
    if (c.isPunct() || c.isSymbol())
        return 1;
    return 2;
}

} // namespace

void CInsertTextCommand::Undo(EditState& state) const
{
    removeAt(state, m_position, static_cast<int>(m_text.size()));
    placeCaret(state, m_position);
}

void CInsertTextCommand::Redo(EditState& state) const
{
    insertAt(state, m_position, m_text);
    placeCaret(state, m_position + static_cast<int>(m_text.size()));
}

// Undo puts back m_text while Redo removes m_end - m_start characters, so the text must be exactly
// as long as the range.
void CDeleteSelectionCommand::Undo(EditState& state) const
{
    insertAt(state, m_start, m_text);
    switch (m_caret) {
    case CaretAfterUndo::AtStart:
        placeCaret(state, m_start);
        break;
    case CaretAfterUndo::AtEnd:
        placeCaret(state, m_end);
        break;
    case CaretAfterUndo::SelectRange:
        state.selectionStart = m_start;
        state.selectionEnd = m_end;
        break;
    }
}

void CDeleteSelectionCommand::Redo(EditState& state) const
{
    removeAt(state, m_start, m_end - m_start);
    placeCaret(state, m_start);
}

void CDeleteCharacterCommand::Undo(EditState& state) const
{
    insertAt(state, m_position, QString(m_character));
    // m_position is the index of the character, not of the caret: Backspace with the caret at 5
    // removes index 4, and undo returns the caret to 5. Delete at 5 removes index 5 and the caret
    // stays there.
    placeCaret(state, m_backspace ? m_position + 1 : m_position);
}

void CDeleteCharacterCommand::Redo(EditState& state) const
{
    removeAt(state, m_position, 1);
    placeCaret(state, m_position);
}

void CReplaceSelectionCommand::Undo(EditState& state) const
{
    // Reverse order of Redo: the deletion's range is valid only once the inserted text is gone,
    // and it runs last so that its caret or selection is the one that stays.
    m_insertion.Undo(state);
    m_deletion.Undo(state);
}

void CReplaceSelectionCommand::Redo(EditState& state) const
{
    m_deletion.Redo(state);
    m_insertion.Redo(state);
}

void EditHistory::record(std::unique_ptr<CEditExCommand> command)
{
    m_undo.push_back(std::move(command));
    // The undone commands hold positions in a text that this change has replaced, so they can no
    // longer be redone.
    m_redo.clear();
}

void EditHistory::recordChange(const EditState& before, const QString& after)
{
    const QString& old = before.text;
    if (old == after)
        return;
    // The changed range: what is left between the common start and end.
    const int oldSize = static_cast<int>(old.size());
    const int newSize = static_cast<int>(after.size());
    int prefix = 0;
    while (prefix < oldSize && prefix < newSize && old.at(prefix) == after.at(prefix))
        ++prefix;
    int suffix = 0;
    // The suffix may not reach into the prefix. From "aa" to "aaa" the prefix is 2, which leaves
    // no old characters for the suffix; otherwise the removed range would end before it starts.
    while (suffix < oldSize - prefix && suffix < newSize - prefix &&
           old.at(oldSize - 1 - suffix) == after.at(newSize - 1 - suffix))
        ++suffix;
    int removedStart = prefix;
    int removedEnd = oldSize - suffix;
    // The user's change happens at the selection (or the caret): prefer that
    // reading where it explains the new text, because in runs of one letter
    // the common start and end are ambiguous.
    const int caret = before.selectionStart;
    // With "aaa" and the caret at 2, Backspace leaves "aa". The common prefix of 2 would blame
    // index 2, but taking out the character before the caret explains the text too, so index 1 is
    // recorded and undo returns the caret to 2.
    if (!before.hasSelection() && newSize == oldSize - 1) {
        if (caret > 0 && after == old.left(caret - 1) + old.mid(caret)) {
            record(std::make_unique<CDeleteCharacterCommand>(old.at(caret - 1), caret - 1, true));
            return;
        }
        if (caret < oldSize && after == old.left(caret) + old.mid(caret + 1)) {
            record(std::make_unique<CDeleteCharacterCommand>(old.at(caret), caret, false));
            return;
        }
    }
    const int tail = oldSize - before.selectionEnd;
    // The selection reading holds when everything outside the selection is unchanged; the size
    // test keeps the two outer parts from overlapping in a shorter text. Typing "a" over 1 to 3 of
    // "aaaa" gives "aaa": the comparison alone sees index 3 deleted, this sees two characters
    // replaced by one.
    if (newSize >= before.selectionStart + tail &&
        after.left(before.selectionStart) == old.left(before.selectionStart) &&
        after.right(tail) == old.right(tail)) {
        removedStart = before.selectionStart;
        removedEnd = before.selectionEnd;
    }
    // What the new text has beyond the kept characters: in that example 3 - (4 - 2) = 1.
    const int insertedSize = newSize - (oldSize - (removedEnd - removedStart));
    const QString removed = old.mid(removedStart, removedEnd - removedStart);
    const QString inserted = after.mid(removedStart, insertedSize);
    if (removed.isEmpty()) {
        record(std::make_unique<CInsertTextCommand>(inserted, removedStart));
        return;
    }
    CDeleteSelectionCommand deletion(removedStart, removedEnd, removed, CaretAfterUndo::SelectRange);
    if (inserted.isEmpty()) {
        if (!before.hasSelection() && removed.size() == 1) {
            const bool backspace = before.selectionStart == removedStart + 1;
            record(std::make_unique<CDeleteCharacterCommand>(removed.at(0), removedStart, backspace));
        } else {
            record(std::make_unique<CDeleteSelectionCommand>(deletion));
        }
        return;
    }
    record(std::make_unique<CReplaceSelectionCommand>(deletion, CInsertTextCommand(inserted, removedStart)));
}

bool EditHistory::undo(EditState& state)
{
    if (m_undo.empty())
        return false;
    std::unique_ptr<CEditExCommand> command = std::move(m_undo.back());
    m_undo.pop_back();
    command->Undo(state);
    m_redo.push_back(std::move(command));
    return true;
}

bool EditHistory::redo(EditState& state)
{
    if (m_redo.empty())
        return false;
    std::unique_ptr<CEditExCommand> command = std::move(m_redo.back());
    m_redo.pop_back();
    command->Redo(state);
    m_undo.push_back(std::move(command));
    return true;
}

void EditHistory::clear()
{
    m_undo.clear();
    m_redo.clear();
}

int wordStartBefore(const QString& text, int position)
{
    position = std::clamp(position, 0, static_cast<int>(text.size()));
    if (position == 0)
        return 0;
    // In "foo bar" with two blanks after it, position 9 first steps back over the blanks to the
    // "r" at 6, then to the start of the run, and gives 4.
    int i = position - 1;
    while (i > 0 && text.at(i).isSpace())
        --i;
    while (i > 0 && characterClass(text.at(i - 1)) == characterClass(text.at(i)))
        --i;
    return i;
}

int wordEndAt(const QString& text, int position)
{
    const int size = static_cast<int>(text.size());
    position = std::clamp(position, 0, size);
    if (position == size)
        return size;
    const int kind = characterClass(text.at(position));
    int i = position;
    // A position inside a word gives the same end as its start. On a blank this loop takes the
    // whole run of blanks, and the word after it stays.
    while (i < size && characterClass(text.at(i)) == kind)
        ++i;
    if (i < size) {
        while (i < size && text.at(i).isSpace())
            ++i;
    }
    return i;
}

} // namespace widgets
