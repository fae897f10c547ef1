#pragma once

// A progress bar that draws its own text over the bar: its text, or the
// percentage, in one colour over the empty part and in another over the filled
// part. Horizontal or vertical; in marquee mode a block runs back and forth.
//
// Setters that change the look repaint at once and return the previous value,
// so that code written for a plain progress bar drives it unchanged. Colours
// left invalid take the palette's: highlight for the bar, button for the
// background, window text for the text and window for the text over the bar.

#include "widgets/ProgressRange.h"

#include <QColor>
#include <QTimer>
#include <QWidget>

namespace widgets {

class CTextProgressCtrl : public QWidget
{
    Q_OBJECT

public:
    explicit CTextProgressCtrl(QWidget* parent = nullptr);

    void setRange(int minimum, int maximum);
    [[nodiscard]] int minimum() const { return m_range.minimum(); }
    [[nodiscard]] int maximum() const { return m_range.maximum(); }
    int setPos(int position);
    int deltaPos(int delta);
    int setStep(int step);
    int stepIt();
    [[nodiscard]] int pos() const { return m_range.position(); }

    QColor setBarColour(const QColor& colour);
    QColor setBackgroundColour(const QColor& colour);
    QColor setTextColour(const QColor& colour);
    QColor setBarTextColour(const QColor& colour);
    [[nodiscard]] QColor barColour() const;
    [[nodiscard]] QColor backgroundColour() const;
    [[nodiscard]] QColor textColour() const;
    [[nodiscard]] QColor barTextColour() const;

    // The percentage replaces the text while this is on (the default).
    bool setShowPercent(bool on);
    // Qt::AlignLeft, Qt::AlignRight or Qt::AlignHCenter (the default).
    Qt::Alignment setTextAlignment(Qt::Alignment alignment);
    void setText(const QString& text);
    [[nodiscard]] QString text() const { return m_text; }
    // The text that is drawn now: the percentage or the text.
    [[nodiscard]] QString shownText() const;

    void setOrientation(Qt::Orientation orientation);
    [[nodiscard]] Qt::Orientation orientation() const { return m_orientation; }

    // Marquee mode: the percentage goes off and the block steps every `interval` ms.
    void setMarquee(bool on, int intervalMs = 30);
    [[nodiscard]] bool isMarquee() const { return m_range.isMarquee(); }
    // The block's length in percent of the bar.
    void setMarqueeWidth(int percent);
    // One step of the block, as the timer does it.
    void marqueeStep();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();
    QColor swapColour(QColor& member, const QColor& colour);

    ProgressRange m_range;
    QColor m_barColour;
    QColor m_backgroundColour;
    QColor m_textColour;
    QColor m_barTextColour;
    bool m_showPercent = true;
    Qt::Alignment m_alignment = Qt::AlignHCenter;
    QString m_text;
    Qt::Orientation m_orientation = Qt::Horizontal;
    QTimer m_marqueeTimer;
};

} // namespace widgets
