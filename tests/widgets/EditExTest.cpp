/*
 * Drives the edit field with real key events and checks its undo and redo lists: what counts as
 * one step, which text, caret and selection a step restores, and what empties the lists. Undo and
 * redo are sent as Ctrl+Z and Ctrl+Y, so the key handling is tested along with the lists. Each
 * test gets a fresh field that is already on screen.
 */
#include "widgets/CEditEx.h"

#include "support/DialogDriver.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QMenu>
#include <QTest>

using namespace widgets;

namespace {

struct EditExTest : ::testing::Test
{
    void SetUp() override
    {
        edit.resize(240, 28);
        edit.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));
    }
    void key(Qt::Key k, Qt::KeyboardModifiers mods = {}) { QTest::keyClick(&edit, k, mods); }
    void undo() { key(Qt::Key_Z, Qt::ControlModifier); }
    void redo() { key(Qt::Key_Y, Qt::ControlModifier); }

    CEditEx edit;
};

} // namespace

TEST_F(EditExTest, UndoesAndRedoesTypingOneStepAtATime)
{
    QTest::keyClicks(&edit, QStringLiteral("abc"));
    undo();
    EXPECT_EQ(edit.text(), QStringLiteral("ab"));
    undo();
    undo();
    EXPECT_EQ(edit.text(), QString());
    undo(); // nothing left: nothing happens
    EXPECT_EQ(edit.text(), QString());
    redo();
    redo();
    redo();
    EXPECT_EQ(edit.text(), QStringLiteral("abc"));
    // Redo restores the caret too: it stands behind the last letter put back.
    EXPECT_EQ(edit.cursorPosition(), 3);
    redo(); // empty redo list: consumed, no change
    EXPECT_EQ(edit.text(), QStringLiteral("abc"));
}

TEST_F(EditExTest, TypingOverASelectionUndoesToTheSelection)
{
    QTest::keyClicks(&edit, QStringLiteral("one two"));
    edit.setSelection(4, 3);
    // Replacing the selection is one step, though it removes three letters and adds one; a single
    // undo brings back both text and selection.
    QTest::keyClicks(&edit, QStringLiteral("X"));
    EXPECT_EQ(edit.text(), QStringLiteral("one X"));
    undo();
    EXPECT_EQ(edit.text(), QStringLiteral("one two"));
    EXPECT_EQ(edit.selectedText(), QStringLiteral("two"));
}

TEST_F(EditExTest, DeletesWordsByTheWordRules)
{
    // With Ctrl a key takes one word and the blanks beside it, or a run of punctuation with its
    // blank: ", " goes from "one, two". With Shift as well it takes everything up to that end of
    // the text.
    struct Case
    {
        const char* text{};
        int caret{};
        Qt::Key key{};
        Qt::KeyboardModifiers mods;
        const char* after{};
        int caretAfterUndo{};
    } cases[] = {
        {"one two", 7, Qt::Key_Backspace, Qt::ControlModifier, "one ", 7},
        {"one two  ", 9, Qt::Key_Backspace, Qt::ControlModifier, "one ", 9},
        {"one two", 0, Qt::Key_Delete, Qt::ControlModifier, "two", 0},
        {"one, two", 3, Qt::Key_Delete, Qt::ControlModifier, "onetwo", 3},
        {"one two", 4, Qt::Key_Backspace, Qt::ControlModifier | Qt::ShiftModifier, "two", 4},
        {"one two", 3, Qt::Key_Delete, Qt::ControlModifier | Qt::ShiftModifier, "one", 3},
    };
    for (const Case& c : cases) {
        // Setting the text clears the lists, so each case starts without steps from the one
        // before, and one undo must restore the whole word.
        edit.setText(QString::fromUtf8(c.text));
        edit.setCursorPosition(c.caret);
        key(c.key, c.mods);
        EXPECT_EQ(edit.text(), QString::fromUtf8(c.after)) << c.text << " " << c.caret;
        undo();
        EXPECT_EQ(edit.text(), QString::fromUtf8(c.text)) << c.text;
        EXPECT_EQ(edit.cursorPosition(), c.caretAfterUndo) << c.text;
    }
}

TEST_F(EditExTest, RecordsOnlyChangesThatHappened)
{
    // Backspace at the start and Delete at the end change nothing.
    key(Qt::Key_Backspace);
    edit.setText(QStringLiteral("ab"));
    edit.setCursorPosition(2);
    key(Qt::Key_Delete);
    EXPECT_FALSE(edit.canUndo());

    // A full field refuses the letter: nothing to undo.
    edit.setMaxLength(2);
    QTest::keyClicks(&edit, QStringLiteral("c"));
    EXPECT_EQ(edit.text(), QStringLiteral("ab"));
    EXPECT_FALSE(edit.canUndo());

    // Read-only: no typing, no word deletion, no undo of earlier edits.
    edit.setMaxLength(32767);
    // This letter is accepted and recorded. It is the step that undo must leave alone while the
    // field is read-only.
    QTest::keyClicks(&edit, QStringLiteral("c"));
    edit.setReadOnly(true);
    key(Qt::Key_Backspace, Qt::ControlModifier);
    QTest::keyClicks(&edit, QStringLiteral("d"));
    undo();
    EXPECT_EQ(edit.text(), QStringLiteral("abc"));
    // Read-only blocks the undo but keeps the list, so the earlier step can still be taken back
    // now.
    edit.setReadOnly(false);
    undo();
    EXPECT_EQ(edit.text(), QStringLiteral("ab"));
}

TEST_F(EditExTest, TextSetByTheProgramClearsTheLists)
{
    QTest::keyClicks(&edit, QStringLiteral("abc"));
    edit.setText(QStringLiteral("device text"));
    undo();
    EXPECT_EQ(edit.text(), QStringLiteral("device text"));
    // Through the base class too.
    QTest::keyClicks(&edit, QStringLiteral("!"));
    // QLineEdit::setText is not virtual, so this call does not reach a setText of the derived
    // class; the lists must be cleared all the same.
    static_cast<QLineEdit&>(edit).setText(QStringLiteral("again"));
    EXPECT_FALSE(edit.canUndo());
}

TEST_F(EditExTest, BackspaceAndDeleteUndoToTheirCaret)
{
    QTest::keyClicks(&edit, QStringLiteral("abcd"));
    edit.setCursorPosition(2);
    // Backspace takes "b" and moves the caret from 2 to 1; Delete then takes "c" and leaves it at
    // 1. Each undo must return to the caret before its own key.
    key(Qt::Key_Backspace);
    key(Qt::Key_Delete);
    EXPECT_EQ(edit.text(), QStringLiteral("ad"));
    undo();
    EXPECT_EQ(edit.text(), QStringLiteral("acd"));
    EXPECT_EQ(edit.cursorPosition(), 1);
    undo();
    EXPECT_EQ(edit.text(), QStringLiteral("abcd"));
    EXPECT_EQ(edit.cursorPosition(), 2);
}

TEST_F(EditExTest, ContextMenuUndoFollowsTheList)
{
    auto undoEntry = [&] {
        // A new menu is built for each question, so the entry shows the state of the list at that
        // moment. The entry is found by its object name "undo".
        const std::unique_ptr<QMenu> menu = edit.createContextMenu();
        return menu->findChild<QAction*>(QStringLiteral("undo"))->isEnabled();
    };
    EXPECT_FALSE(undoEntry());
    QTest::keyClicks(&edit, QStringLiteral("x"));
    EXPECT_TRUE(undoEntry());
    undo();
    EXPECT_FALSE(undoEntry());
    test::saveScreenshot(&edit, QStringLiteral("edit"));
}
