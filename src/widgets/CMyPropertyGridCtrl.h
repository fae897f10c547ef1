#pragma once

// The settings grid of the sensor pages: named rows with a value text, in
// groups or at the top level.
//
// A row is free text, a list of options (which cannot be typed into), or text
// under an edit mask ("dd:dd:dd" with the template "__:__:__" for a time). A
// row whose editing is switched off only shows its value. Each row carries a
// data number that the page dispatches on. The page rebuilds the grid from its
// settings whenever they change (removeAll, then add); propertyChanged reports
// the user's changes only, after the row shows the new text and its editor
// has closed:
//
//   const auto control = grid.addGroup(tr("Regelung"));
//   const auto setPoint = grid.addProperty(tr("Sollwert"), "25,0 °C", 15, control);
//   const auto active = grid.addProperty(tr("Aktiv"), tr("Ja"), 17, night);
//   grid.setOptions(active, {tr("Ja"), tr("Nein")});
//   connect(&grid, &CMyPropertyGridCtrl::propertyChanged, this, [&](PropertyId id) {
//       switch (grid.data(id)) { ... grid.setValue(id, shownText); }
//   });

#include <QStringList>
#include <QTreeWidget>

namespace widgets {

class InPlaceEdits;

using PropertyId = int;
inline constexpr PropertyId kTopLevel = -1;

class CMyPropertyGridCtrl : public QTreeWidget
{
    Q_OBJECT

public:
    explicit CMyPropertyGridCtrl(QWidget* parent = nullptr);

    void removeAll();
    PropertyId addGroup(const QString& name, int data = 0, PropertyId parent = kTopLevel);
    PropertyId addProperty(const QString& name, const QString& value, int data,
                           PropertyId parent = kTopLevel);

    // Turns the row into a list of these texts; the user picks one.
    void setOptions(PropertyId id, const QStringList& options);
    // Mask letters: 'd' a digit, 'a' a letter or digit, 'l' a letter, 'c' any
    // character; other characters stand as they are. The template's blanks show
    // where the user types ("__:__:__").
    void setEditMask(PropertyId id, const QString& mask, const QString& blanks);
    void setAllowEdit(PropertyId id, bool allow);

    [[nodiscard]] QString name(PropertyId id) const;
    [[nodiscard]] QString value(PropertyId id) const;
    // Shows a text; sends no notification.
    void setValue(PropertyId id, const QString& text);
    [[nodiscard]] int data(PropertyId id) const;
    [[nodiscard]] QStringList options(PropertyId id) const;
    // The position of the row's text among its options, or -1.
    [[nodiscard]] int optionIndex(PropertyId id) const;
    [[nodiscard]] bool isGroup(PropertyId id) const;
    [[nodiscard]] bool allowsEdit(PropertyId id) const;
    [[nodiscard]] QString editMask(PropertyId id) const;

    // The rows at the top level, in order, and the rows of a group.
    [[nodiscard]] QList<PropertyId> topLevel() const;
    [[nodiscard]] QList<PropertyId> children(PropertyId group) const;
    // The first row with this data number, or -1.
    [[nodiscard]] PropertyId find(int data) const;

    void setLeftColumnWidth(int pixels);

    // Starts editing a row as a double click would.
    void editProperty(PropertyId id);

Q_SIGNALS:
    void propertyChanged(widgets::PropertyId id);

protected:
    void commitData(QWidget* editor) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    // The rows' colours follow the grid's palette (the page's unread look among them).
    void changeEvent(QEvent* event) override;

private:
    friend class PropertyGridDelegate;
    struct Row;
    [[nodiscard]] QTreeWidgetItem* item(PropertyId id) const;
    [[nodiscard]] PropertyId idOf(const QTreeWidgetItem* item) const;
    [[nodiscard]] const Row* row(PropertyId id) const;
    // The user committed `text` in a row's editor.
    void commit(PropertyId id, const QString& text);
    // A group's background and a read-only row's grey value, in the grid's palette as it is now.
    void applyColours(const Row& r);

    struct Row
    {
        QTreeWidgetItem* item = nullptr;
        int data = 0;
        bool group = false;
        bool allowEdit = true;
        QStringList options;
        QString inputMask; // Qt's form of the edit mask
    };
    std::vector<Row> m_rows;
    InPlaceEdits* m_edits;
};

} // namespace widgets
