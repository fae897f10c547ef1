/*
 * Paints the whole tab row itself, with a caption strip above the titles for context tabs.
 * setTabContext() files a caption and colour under a tab's index, and tabSizeHint() and
 * paintEvent() look them up by that index. Both also take the strip's height from captionHeight(),
 * so the space reserved and the space painted agree. Tabs belong together when their captions are
 * equal; the colour plays no part in the grouping.
 */
#include "widgets/RibbonTabBar.h"

#include <QPainter>

#include <algorithm>

namespace widgets {

RibbonTabBar::RibbonTabBar(QWidget* parent) : QTabBar(parent), m_colours(lookColours(kDefaultLook))
{
    setDrawBase(false);
    setExpanding(false);
    setUsesScrollButtons(true);
    setElideMode(Qt::ElideNone);
    setFocusPolicy(Qt::TabFocus);
}

void RibbonTabBar::setTabContext(int index, const QString& caption, const QColor& colour)
{
    if (index < 0)
        return;
    // Grows on demand; skipped indexes get empty captions and so count as main tabs.
    if (index >= static_cast<int>(m_contexts.size()))
        m_contexts.resize(index + 1);
    m_contexts[index] = {caption, colour};
    update();
}

void RibbonTabBar::setColours(const LookColours& colours)
{
    m_colours = colours;
    update();
}

RibbonTabBar::Context RibbonTabBar::context(int index) const
{
    // A tab that was never given a context reads as one with an empty caption.
    return index >= 0 && index < static_cast<int>(m_contexts.size()) ? m_contexts[index] : Context{};
}

int RibbonTabBar::captionHeight() const
{
    return fontMetrics().height() + 2;
}

QSize RibbonTabBar::tabSizeHint(int index) const
{
    const QFontMetrics metrics = fontMetrics();
    int width = metrics.horizontalAdvance(tabText(index)) + 28;
    const Context c = context(index);
    if (!c.caption.isEmpty()) {
        // The caption must fit over the context's tabs together.
        const auto shared = std::count_if(m_contexts.begin(), m_contexts.end(),
                                          [&](const Context& other) { return other.caption == c.caption; });
        // A caption 120 pixels wide over three tabs asks 120 / 3 + 16 = 56 of each. The count is
        // at least 1, because this tab's own entry matches.
        width = std::max(width, metrics.horizontalAdvance(c.caption) / static_cast<int>(shared) + 16);
    }
    // Main tabs reserve the caption strip too, which keeps the row at one height.
    return {width, captionHeight() + metrics.height() + 10};
}

void RibbonTabBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_colours.ribbon);
    const int caption = captionHeight();

    // Context captions span all visible tabs of their context.
    for (int i = 0; i < count(); ++i) {
        const Context c = context(i);
        if (c.caption.isEmpty() || !isTabVisible(i))
            continue;
        // The visible neighbour on the left already belongs to a painted span that includes this
        // tab; painting again would darken the translucent tint.
        if (i > 0 && context(i - 1).caption == c.caption && isTabVisible(i - 1))
            continue;
        QRect span = tabRect(i);
        for (int j = i + 1; j < count() && context(j).caption == c.caption; ++j) {
            if (isTabVisible(j))
                span = span.united(tabRect(j));
        }
        QColor tint = c.colour;
        tint.setAlpha(110);
        painter.fillRect(QRect(span.left(), 0, span.width(), span.height()), tint);
        painter.fillRect(QRect(span.left(), 0, span.width(), 3), c.colour);
        painter.setPen(m_colours.ribbonText);
        painter.drawText(QRect(span.left(), 2, span.width(), caption), Qt::AlignCenter, c.caption);
    }

    // Titles come after the tints, so the current tab's panel background covers its context's
    // colour.
    for (int i = 0; i < count(); ++i) {
        if (!isTabVisible(i))
            continue;
        const QRect r = tabRect(i);
        const QRect tab(r.left() + 1, caption, r.width() - 2, r.height() - caption);
        const bool current = i == currentIndex();
        if (current) {
            painter.setPen(m_colours.border);
            painter.setBrush(m_colours.panel);
            // The bottom reaches 4 pixels further, past the 3 pixel corner radius, so the lower
            // corners fall outside the tab and it looks open towards the panel.
            painter.drawRoundedRect(tab.adjusted(0, 0, -1, 4), 3, 3);
        }
        painter.setPen(current ? m_colours.panelTitle : m_colours.ribbonText);
        // Comes last so that grey wins even for a current tab.
        if (!isTabEnabled(i))
            painter.setPen(QColor(0x90, 0x90, 0x90));
        painter.drawText(tab, Qt::AlignCenter, tabText(i));
    }
}

} // namespace widgets
