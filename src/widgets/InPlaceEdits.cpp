#include "widgets/InPlaceEdits.h"

#include <QAbstractItemView>
#include <QTimer>

#include <algorithm>

namespace widgets {

namespace {

// Where a cell sits, as rows from the top and its column: a refill makes new
// indexes, but the same place is found again.
struct Place
{
    std::vector<int> rows;
    int column = -1;
};

Place placeOf(const QModelIndex& index)
{
    Place p;
    p.column = index.column();
    for (QModelIndex at = index; at.isValid(); at = at.parent())
        p.rows.insert(p.rows.begin(), at.row());
    return p;
}

QModelIndex indexAt(const QAbstractItemModel& model, const Place& p)
{
    QModelIndex at;
    for (std::size_t i = 0; i < p.rows.size(); ++i)
        at = model.index(p.rows[i], i + 1 == p.rows.size() ? p.column : 0, at);
    return at;
}

} // namespace

InPlaceEdits::InPlaceEdits(QAbstractItemView& view) : QObject(&view), m_view(view) {}

QWidget* InPlaceEdits::opened(QWidget* editor)
{
    if (editor == nullptr)
        return nullptr;
    m_open.push_back(editor);
    connect(editor, &QObject::destroyed, this, [this, editor] { released(editor); });
    return editor;
}

void InPlaceEdits::released(const QWidget* editor)
{
    m_open.erase(std::remove(m_open.begin(), m_open.end(), editor), m_open.end());
}

bool InPlaceEdits::isOpen(const QWidget* editor) const
{
    return editor != nullptr && std::find(m_open.begin(), m_open.end(), editor) != m_open.end();
}

void InPlaceEdits::notify(std::function<void()> notification)
{
    if (m_holding)
        m_held.push_back(std::move(notification));
    else
        notification();
}

void InPlaceEdits::commit(QWidget* editor, const std::function<void()>& viewCommit)
{
    if (!isOpen(editor))
        return;
    m_holding = true;
    viewCommit();
    // The delegate closes what it committed at once; should nothing close it,
    // the page still hears of the edit.
    QTimer::singleShot(0, this, [this] { deliver(); });
}

void InPlaceEdits::close(QWidget* editor, QAbstractItemDelegate::EndEditHint hint,
                         const std::function<void(QAbstractItemDelegate::EndEditHint)>& viewClose)
{
    if (!isOpen(editor)) {
        deliver();
        return;
    }
    viewClose(hint);
    const bool movedOn =
        (hint == QAbstractItemDelegate::EditNextItem || hint == QAbstractItemDelegate::EditPreviousItem) &&
        !m_open.empty();
    const Place next = placeOf(m_view.currentIndex());
    deliver();
    if (!movedOn || !m_open.empty() || m_view.model() == nullptr)
        return;
    // The page filled the grid anew and took the next cell's editor with it.
    const QModelIndex again = indexAt(*m_view.model(), next);
    if (again.isValid() && (again.flags() & Qt::ItemIsEditable)) {
        m_view.setCurrentIndex(again);
        m_view.edit(again);
    }
}

void InPlaceEdits::deliver()
{
    m_holding = false;
    std::vector<std::function<void()>> held;
    held.swap(m_held);
    for (const auto& notification : held)
        notification();
}

} // namespace widgets
