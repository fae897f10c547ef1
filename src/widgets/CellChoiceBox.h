#pragma once

// The drop-down list that edits a cell of the grids in place.
//
// Its list opens with the edit. In the open list the arrow keys move through
// the entries; Enter or a click takes the entry and ends the edit, Tab takes
// it and moves on to the next cell, Escape ends the edit without a change.
// Once the list is closed (F4, Alt+Up or a click on the box) the arrow keys,
// the wheel and typed letters step through the entries without ending the
// edit; Enter, Tab or leaving the box ends it with the entry shown, Escape
// without a change. Those last keys are the delegate's own handling of every
// editor; this box only keeps a step from ending the edit and ends it itself
// for an entry taken from the list.

#include <QComboBox>

class QAbstractItemDelegate;

namespace widgets {

class CellChoiceBox final : public QComboBox
{
public:
    // `delegate` is told to commit and close this editor when an entry is taken from the list.
    CellChoiceBox(const QAbstractItemDelegate& delegate, QWidget* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // Hands a key of the open list to the box, where the delegate ends the edit.
    void passToDelegate(const QKeyEvent& key);

    bool m_stepping = false;
};

} // namespace widgets
