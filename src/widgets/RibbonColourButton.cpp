/*
 * Builds a tool button whose popup menu offers swatches and a colour dialog, and mirrors the text
 * and enabled state of one action. Swatch clicks and accepted dialog colours both go through
 * choose(), which redraws the icon and then fires the action. setColour() only redraws, so code
 * can show a value without a trigger.
 */
#include "widgets/RibbonColourButton.h"

#include "widgets/ColourDialog.h"

#include <QGridLayout>
#include <QMenu>
#include <QPainter>
#include <QWidgetAction>

namespace widgets {

namespace {

// Plain RGB values without alpha are enough: QColor built from a QRgb ignores the alpha and is
// opaque.
const QRgb kStandardColours[] = {
    0x000000, 0x404040, 0x808080, 0xc0c0c0, 0xffffff, 0x800000, 0xff0000, 0xff8000,
    0xffff00, 0x80ff00, 0x00ff00, 0x008000, 0x00ffff, 0x0080ff, 0x0000ff, 0x8000ff,
};

} // namespace

// The action is not owned but is used again by later clicks, so it must outlive the button.
RibbonColourButton::RibbonColourButton(QAction* action, QWidget* parent)
    : QToolButton(parent), m_action(action)
{
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setPopupMode(QToolButton::InstantPopup);
    setAutoRaise(true);
    setText(action->text());
    setToolTip(action->toolTip());
    setEnabled(action->isEnabled());
    connect(action, &QAction::changed, this, [this] {
        setText(m_action->text());
        setEnabled(m_action->isEnabled());
    });

    auto* menu = new QMenu(this);
    auto* grid = new QWidget(menu);
    auto* layout = new QGridLayout(grid);
    layout->setSpacing(2);
    layout->setContentsMargins(4, 4, 4, 4);
    int i = 0;
    for (QRgb rgb : kStandardColours) {
        const QColor colour(rgb);
        auto* swatch = new QToolButton(grid);
        swatch->setAutoRaise(true);
        swatch->setIconSize(QSize(14, 14));
        QPixmap pixmap(14, 14);
        pixmap.fill(colour);
        swatch->setIcon(QIcon(pixmap));
        swatch->setToolTip(colour.name());
        swatch->setObjectName(colour.name());
        connect(swatch, &QToolButton::clicked, this, [this, menu, colour] {
            // A click on a widget embedded in a menu does not close the menu by itself.
            menu->close();
            choose(colour);
        });
        // Eight to a row: the tenth swatch, i = 9, lands in row 1, column 1.
        layout->addWidget(swatch, i / 8, i % 8);
        ++i;
    }
    auto* gridAction = new QWidgetAction(menu);
    gridAction->setDefaultWidget(grid);
    menu->addAction(gridAction);
    menu->addSeparator();
    menu->addAction(tr("Weitere Farben..."), this, [this] {
        const QColor picked = ChooseColour(m_colour, this, m_action->text());
        // An invalid colour changes nothing and triggers nothing.
        if (picked.isValid())
            choose(picked);
    });
    setMenu(menu);
    updateIcon();
}

void RibbonColourButton::setColour(const QColor& colour)
{
    m_colour = colour;
    updateIcon();
}

void RibbonColourButton::choose(const QColor& colour)
{
    setColour(colour);
    // The data must be set before the trigger, since slots read the colour from there.
    m_action->setData(colour);
    m_action->trigger();
}

void RibbonColourButton::updateIcon()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QColor(0x60, 0x60, 0x60));
    painter.setBrush(m_colour);
    painter.drawRect(1, 1, 13, 13);
    painter.end();
    setIcon(QIcon(pixmap));
}

} // namespace widgets
