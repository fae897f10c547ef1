#pragma once

// The moon as the device reports it: one of 29 drawn frames through a lunar
// cycle, 0 the new moon, 14 the full moon, 28 the new moon again. Waxing
// frames are lit from the right, waning ones from the left.

#include <QWidget>

class CMoonPicture : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kFrames = 29;
    static constexpr int kFullMoon = 14;

    explicit CMoonPicture(QWidget* parent = nullptr);

    // 0 to 28; values outside are held at the ends.
    void setFrame(int frame);
    [[nodiscard]] int frame() const { return m_frame; }

    // The frame of a phase value 0 (new) to 100 (full).
    [[nodiscard]] static int frameOfPhase(int phase);
    // The frame of a position 0 to 100 through the whole cycle, 50 the full moon.
    [[nodiscard]] static int frameOfCyclePosition(int position);
    // The lit share of the disc in a frame, 0 to 1.
    [[nodiscard]] static double litShare(int frame);

    QSize sizeHint() const override { return {72, 72}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_frame = kFullMoon;
};
