#pragma once

// A row of check boxes bound to a bit mask: box i is bit i.
//
// The mask keeps bits that have no box (or whose box is hidden) as they were,
// so that a page writes back what it did not show unchanged. maskChanged is
// sent for the user's clicks only; setMask is silent.

#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <vector>

class QCheckBox;

namespace widgets {

class BitMaskCheckRow : public QWidget
{
    Q_OBJECT

public:
    // One box per label, bit 0 first; at most 32.
    explicit BitMaskCheckRow(const QStringList& labels, QWidget* parent = nullptr);
    // `count` boxes labelled "1" to "count".
    explicit BitMaskCheckRow(int count, QWidget* parent = nullptr);

    [[nodiscard]] std::uint32_t mask() const { return m_mask; }
    void setMask(std::uint32_t mask);
    // Shows the first `count` boxes and hides the others (a device with fewer
    // feed pauses); hidden bits are kept.
    void setVisibleCount(int visible);
    [[nodiscard]] int count() const { return static_cast<int>(m_boxes.size()); }
    [[nodiscard]] QCheckBox* box(int bit) const;

Q_SIGNALS:
    void maskChanged(std::uint32_t mask);

private:
    std::vector<QCheckBox*> m_boxes;
    std::uint32_t m_mask = 0;
};

} // namespace widgets
