/*
 * Measures the headings of a horizontal header whose text may wrap. oneLineSize asks the style for
 * the size on one line; headingWidth corrects that width for a broken heading, and
 * sectionSizeFromContents adds height for the lines given to setLines. The width comes from a
 * binary search over trial layouts and is cached until the font or style changes. Row height and
 * heading width are separate: headingWidth uses the line count passed to it, not the one stored by
 * setLines.
 */
#include "widgets/WrappingHeader.h"

#include <QAbstractItemModel>
#include <QEvent>
#include <QFontMetrics>
#include <QIcon>
#include <QPixmap>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <utility>

namespace widgets {

namespace {

// The widest line of `text` broken as a painter breaks it at `width`, and
// the number of lines; a word wider than `width` stands on a line of its own.
std::pair<int, int> brokenAt(const QString& text, const QFont& font, int width)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    int lines = 0;
    qreal widest = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width decides how much text this line takes, so it must be set before the next
        // createLine, which starts where this line ends.
        line.setLineWidth(width);
        widest = std::max(widest, line.naturalTextWidth());
        ++lines;
    }
    layout.endLayout();
    // Rounded up, so that a fraction of a pixel does not make the width too small for its own
    // text.
    return {static_cast<int>(std::ceil(widest)), lines};
}

} // namespace

WrappingHeader::WrappingHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
{
    setDefaultAlignment(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap));
    setTextElideMode(Qt::ElideNone);
}

QFont WrappingHeader::fontOf(int section) const
{
    const QVariant font =
        model() != nullptr ? model()->headerData(section, orientation(), Qt::FontRole) : QVariant();
    QFont shown = font.canConvert<QFont>() ? font.value<QFont>() : this->font();
    // Only a highlighted heading is drawn bold.
    if (highlightSections())
        shown.setBold(true);
    return shown;
}

QFontMetrics WrappingHeader::metricsOf(int section) const
{
    return QFontMetrics(fontOf(section));
}

QSize WrappingHeader::oneLineSize(int section) const
{
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.section = section;
    option.fontMetrics = metricsOf(section);
    if (model() != nullptr) {
        option.text = model()->headerData(section, orientation()).toString();
        const QVariant icon = model()->headerData(section, orientation(), Qt::DecorationRole);
        option.icon = icon.value<QIcon>();
        // A model may hand out a pixmap instead of an icon; the second try picks it up, so that
        // its space is counted.
        if (option.icon.isNull())
            option.icon = icon.value<QPixmap>();
    }
    return style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), this);
}

int WrappingHeader::headingWidth(int section, int lines) const
{
    const int oneLine = oneLineSize(section).width();
    if (model() == nullptr || lines <= 1)
        return oneLine;
    const QString text = model()->headerData(section, orientation()).toString();
    const QPair<QString, int> key(text, lines);
    if (const auto known = m_brokenWidths.constFind(key); known != m_brokenWidths.cend())
        return oneLine + *known;
    const QFontMetrics metrics = metricsOf(section);
    const QFont font = fontOf(section);
    const int full = metrics.horizontalAdvance(text);
    // The narrowest width at which the heading takes no more than `lines`
    // lines, none of them wider than that width.
    const auto fits = [&](int width) {
        const auto [widest, used] = brokenAt(text, font, width);
        return used <= lines && widest <= width;
    };
    // Halves the range until one width is left. If 60 is the least that fits and full is 100, it
    // tries 50, 75, 63, 57, 60 and 59, and ends at 60.
    int low = 1;
    int high = std::max(1, full);
    while (low < high) {
        const int middle = (low + high) / 2;
        if (fits(middle))
            high = middle;
        else
            low = middle + 1;
    }
    // Zero or negative: full 100 and high 60 give -40. For an empty heading full is 0 but high is
    // 1, and min keeps that pixel out.
    const int saved = std::min(full, high) - full;
    // Only the difference is cached, so the icon and margins within oneLine are measured afresh on
    // each call.
    m_brokenWidths.insert(key, saved);
    return oneLine + saved;
}

void WrappingHeader::setLines(int lines)
{
    lines = std::max(1, lines);
    if (lines == m_lines)
        return;
    m_lines = lines;
    // The row's height is cached with the headings; telling of new headings
    // has it worked out again.
    if (model() != nullptr && count() > 0)
        headerDataChanged(orientation(), 0, count() - 1);
    updateGeometry();
}

void WrappingHeader::changeEvent(QEvent* event)
{
    // Cleared before the base class handles the event, so that a width asked for from there is not
    // an old one.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        m_brokenWidths.clear();
    QHeaderView::changeEvent(event);
}

QSize WrappingHeader::sectionSizeFromContents(int logicalIndex) const
{
    QSize size = oneLineSize(logicalIndex);
    // The one-line size already holds the first line: with 3 lines and a spacing of 15 pixels, 30
    // are added.
    size.rheight() += (m_lines - 1) * metricsOf(logicalIndex).lineSpacing();
    return size;
}

} // namespace widgets
