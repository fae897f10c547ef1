#pragma once

// What the ribbon shows, as data given by its owner.
//
// Every element works through a QAction that the owner made: its text, icon,
// tooltip, enabled and checked state are the element's. A drop-down list puts
// the chosen index into the action's data and triggers it; a colour button
// does the same with the chosen colour.
//
// Context categories belong to a context (a device family, a page kind) and
// are shown only while the owner shows that context.

#include <QAction>
#include <QColor>
#include <QString>
#include <QStringList>

#include <vector>

namespace widgets {

struct RibbonElement
{
    enum class Kind
    {
        LargeButton, // icon above the text, a column of its own
        SmallButton, // icon beside the text, three to a column
        CheckBox,    // a checkable action
        ComboBox,    // a drop-down list
        ColourButton,
    };

    static RibbonElement largeButton(QAction* action) { return {Kind::LargeButton, action, {}, 0}; }
    static RibbonElement smallButton(QAction* action) { return {Kind::SmallButton, action, {}, 0}; }
    static RibbonElement checkBox(QAction* action) { return {Kind::CheckBox, action, {}, 0}; }
    static RibbonElement comboBox(QAction* action, QStringList items, int width = 0)
    {
        return {Kind::ComboBox, action, std::move(items), width};
    }
    static RibbonElement colourButton(QAction* action) { return {Kind::ColourButton, action, {}, 0}; }

    Kind kind = Kind::LargeButton;
    QAction* action = nullptr;
    QStringList items; // the list's entries
    int width = 0;     // the list's width in pixels; 0 fits its entries
};

struct RibbonPanel
{
    QString title;
    std::vector<RibbonElement> elements;
};

struct RibbonCategory
{
    QString title;
    std::vector<RibbonPanel> panels;
};

struct RibbonContext
{
    QString key;     // the owner's name for it
    QString caption; // shown above its tabs
    QColor colour;
    std::vector<RibbonCategory> categories;
};

struct RibbonContent
{
    QString applicationButtonText;
    std::vector<QAction*> applicationMenu; // a null entry is a separator
    std::vector<QAction*> looks;           // the "Stil" menu
    QAction* about = nullptr;
    std::vector<RibbonCategory> categories;
    std::vector<RibbonContext> contexts;
};

} // namespace widgets
