#pragma once

// The list of notification entries on the e-mail and SMS pages: a grid with
// one row per entry and the buttons to add, edit, delete, duplicate and test
// one. The page owns the entries and fills the rows; the panel reports which
// button was used and keeps the buttons' enabling that the page gives it.

#include <QWidget>

class QPushButton;
namespace widgets {
class CGridListCtrlEx;
}

class CEmailEntryList : public QWidget
{
    Q_OBJECT
public:
    explicit CEmailEntryList(const QStringList& headers, QWidget* parent = nullptr);

    // Empties the grid and adds one row per line of cells; no row stays selected.
    void setRows(const std::vector<QStringList>& rows);
    // The selected row, -1 for none.
    [[nodiscard]] int selectedRow() const;
    // Line feeds, carriage returns and tabs shown as spaces.
    [[nodiscard]] static QString oneLine(QString text);

    [[nodiscard]] widgets::CGridListCtrlEx* grid() const { return m_grid; }
    [[nodiscard]] QPushButton* newButton() const { return m_new; }
    [[nodiscard]] QPushButton* editButton() const { return m_edit; }
    [[nodiscard]] QPushButton* deleteButton() const { return m_delete; }
    [[nodiscard]] QPushButton* duplicateButton() const { return m_duplicate; }
    [[nodiscard]] QPushButton* testButton() const { return m_test; }

Q_SIGNALS:
    void newClicked();
    void editClicked();
    void deleteClicked();
    void duplicateClicked();
    void testClicked();
    void selectionChanged();

private:
    widgets::CGridListCtrlEx* m_grid = nullptr;
    QPushButton* m_new = nullptr;
    QPushButton* m_edit = nullptr;
    QPushButton* m_delete = nullptr;
    QPushButton* m_duplicate = nullptr;
    QPushButton* m_test = nullptr;
};
