/*
 * Builds the grid and button column and passes user actions on as signals, without touching any
 * entry itself. The owner calls setRows after each change of its data and then uses selectedRow as
 * an index into that data, so the rows must be given in the order of the entries. Every refill
 * ends with no selection and a selectionChanged signal.
 */
#include "settings/notifications/EmailEntryList.h"

#include "widgets/CGridListCtrlEx.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QVBoxLayout>

CEmailEntryList::CEmailEntryList(const QStringList& headers, QWidget* parent) : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_grid = new widgets::CGridListCtrlEx;
    m_grid->setObjectName(QStringLiteral("entries"));
    m_grid->setGridLines(true);
    // Four headers get 130 pixels each, three or fewer get 170.
    for (const QString& header : headers)
        m_grid->addColumn({header, widgets::ColumnWidth::pixels(headers.size() > 3 ? 130 : 170)});
    m_grid->setMinimumSize(540, 180);
    layout->addWidget(m_grid, 1);

    auto* buttons = new QVBoxLayout;
    m_new = new QPushButton(tr("&Neu..."));
    m_edit = new QPushButton(tr("&Bearbeiten..."));
    m_delete = new QPushButton(tr("&Löschen"));
    m_duplicate = new QPushButton(tr("&Duplizieren..."));
    m_test = new QPushButton(tr("&Testen"));
    for (QPushButton* b : {m_new, m_edit, m_delete, m_duplicate, m_test})
        buttons->addWidget(b);
    buttons->addStretch();
    layout->addLayout(buttons);

    connect(m_new, &QPushButton::clicked, this, &CEmailEntryList::newClicked);
    connect(m_edit, &QPushButton::clicked, this, &CEmailEntryList::editClicked);
    connect(m_delete, &QPushButton::clicked, this, &CEmailEntryList::deleteClicked);
    connect(m_duplicate, &QPushButton::clicked, this, &CEmailEntryList::duplicateClicked);
    connect(m_test, &QPushButton::clicked, this, &CEmailEntryList::testClicked);
    // A double click on a cell acts like the edit button.
    connect(m_grid, &widgets::CGridListCtrlEx::cellDoubleClicked, this, &CEmailEntryList::editClicked);
    connect(m_grid->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CEmailEntryList::selectionChanged);
}

void CEmailEntryList::setRows(const std::vector<QStringList>& rows)
{
    m_grid->removeAllRows();
    for (const QStringList& cells : rows) {
        // value(0) gives an empty string for an empty line, so that line still takes up a row and
        // the later row numbers stay right.
        const int row = m_grid->appendRow(cells.value(0));
        for (int column = 1; column < cells.size(); ++column)
            m_grid->setCell(row, column, cells.at(column));
    }
    m_grid->clearSelectedRow();
    // Clearing a selection that is already empty need not raise the grid's own signal, so it is
    // sent here for the owner to refresh its buttons. Receivers may therefore get it twice.
    Q_EMIT selectionChanged();
}

int CEmailEntryList::selectedRow() const
{
    return m_grid->selectedRow();
}

QString CEmailEntryList::oneLine(QString text)
{
    // Each character is replaced on its own, so a carriage return with line feed becomes two
    // spaces.
    for (QChar c : {QChar(u'\n'), QChar(u'\r'), QChar(u'\t')})
        text.replace(c, QLatin1Char(' '));
    return text;
}
