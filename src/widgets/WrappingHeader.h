#pragma once

// The heading row of the pages' lists: a heading that is wider than its
// column breaks onto further lines, and the row grows to the
// number of lines the list asks for. A heading is never elided. Its width is
// measured in the font it is drawn in: bold only where sections are
// highlighted.

#include <QFontMetrics>
#include <QHash>
#include <QHeaderView>
#include <QPair>

namespace widgets {

class WrappingHeader : public QHeaderView
{
    Q_OBJECT

public:
    explicit WrappingHeader(QWidget* parent = nullptr);

    // The width the section's heading needs when it may take up to `lines`
    // lines: its widest line when broken where text may break (at spaces and
    // after hyphens) as evenly as that allows.
    [[nodiscard]] int headingWidth(int section, int lines) const;
    // The headings' row holds this many lines of text (1 or more).
    void setLines(int lines);
    [[nodiscard]] int lines() const { return m_lines; }

protected:
    [[nodiscard]] QSize sectionSizeFromContents(int logicalIndex) const override;
    void changeEvent(QEvent* event) override;

private:
    // The heading's font as it is drawn, and the section's size with its heading on one line.
    [[nodiscard]] QFont fontOf(int section) const;
    [[nodiscard]] QFontMetrics metricsOf(int section) const;
    [[nodiscard]] QSize oneLineSize(int section) const;

    int m_lines = 1;
    // Widths of broken headings by text and lines; the list asks for them
    // whenever its cells change.
    mutable QHash<QPair<QString, int>, int> m_brokenWidths;
};

} // namespace widgets
