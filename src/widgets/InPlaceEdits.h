#pragma once

// What the grids do around their in-place editors, so that a page may answer
// an edit by filling its grid anew.
//
// A view hears from its delegate that an editor's value is to be stored
// (commit) and that the editor is done (close). Pages learn of the edit only
// once the editor is closed: a page that refills its grid then no longer
// takes the editor away between the two. A commit or close of an editor that
// the view has already let go of (a refill, or a late answer of a drop-down)
// is dropped. When Tab moved on to the next cell and the page's refill took
// that cell's new editor away, the cell is edited again.
//
// The view owns one of these, overrides commitData and closeEditor to go
// through commit() and close(), and sends its edit notifications through
// notify(). Its delegate reports the editors it makes and destroys.

#include <QAbstractItemDelegate>
#include <QObject>

#include <functional>
#include <vector>

class QAbstractItemView;

namespace widgets {

class InPlaceEdits final : public QObject
{
public:
    explicit InPlaceEdits(QAbstractItemView& view);

    // The delegate made this editor (returned as it came); the view let it go.
    QWidget* opened(QWidget* editor);
    void released(const QWidget* editor);
    [[nodiscard]] bool isOpen(const QWidget* editor) const;

    // Runs the notification now, or once the editor being committed is closed.
    void notify(std::function<void()> notification);

    void commit(QWidget* editor, const std::function<void()>& viewCommit);
    void close(QWidget* editor, QAbstractItemDelegate::EndEditHint hint,
               const std::function<void(QAbstractItemDelegate::EndEditHint)>& viewClose);

private:
    void deliver();

    QAbstractItemView& m_view;
    std::vector<const QWidget*> m_open;
    std::vector<std::function<void()>> m_held;
    bool m_holding = false;
};

} // namespace widgets
