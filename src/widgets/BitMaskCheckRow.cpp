/*
 * Keeps the mask as the one true value and the check boxes as a view of it: a click changes a
 * single bit, while setMask replaces the whole mask and redraws the boxes.
 */
#include "widgets/BitMaskCheckRow.h"

#include <QCheckBox>
#include <QHBoxLayout>

namespace widgets {

namespace {

QStringList numbered(int count)
{
    QStringList labels;
    for (int i = 1; i <= count; ++i)
        labels << QString::number(i);
    return labels;
}

} // namespace

BitMaskCheckRow::BitMaskCheckRow(const QStringList& labels, QWidget* parent) : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Labels beyond the 32nd get no box; shifting a 32-bit value by 32 or more is undefined.
    const int count = std::min(static_cast<int>(labels.size()), 32);
    for (int bit = 0; bit < count; ++bit) {
        auto* check = new QCheckBox(labels.at(bit), this);
        layout->addWidget(check);
        m_boxes.push_back(check);
        // `clicked` is not sent by setChecked, which keeps setMask silent. With four boxes and
        // mask 0xF1, ticking box 1 gives 0xF3; the upper bits survive.
        connect(check, &QCheckBox::clicked, this, [this, bit](bool on) {
            const std::uint32_t flag = std::uint32_t{1} << bit;
            m_mask = on ? (m_mask | flag) : (m_mask & ~flag);
            Q_EMIT maskChanged(m_mask);
        });
    }
    layout->addStretch(1);
}

BitMaskCheckRow::BitMaskCheckRow(int count, QWidget* parent) : BitMaskCheckRow(numbered(count), parent) {}

void BitMaskCheckRow::setMask(std::uint32_t mask)
{
    m_mask = mask;
    for (int bit = 0; bit < count(); ++bit)
        m_boxes[bit]->setChecked((mask >> bit) & 1U);
}

void BitMaskCheckRow::setVisibleCount(int visible)
{
    for (int bit = 0; bit < count(); ++bit)
        m_boxes[bit]->setVisible(bit < visible);
}

QCheckBox* BitMaskCheckRow::box(int bit) const
{
    return bit >= 0 && bit < count() ? m_boxes[bit] : nullptr;
}

} // namespace widgets
