#pragma once

// The picture of a controller's front panel, drawn by the program: the case,
// the keys and the indicator lamp, with the live display drawn over it by the
// model's panel. The panel only draws; the remote-keypad page owns what it
// shows, copies the display content and the lamp state in, and handles the
// clicks on the keys (whose centres the panel is drawn around).

#include <QPoint>
#include <QRect>
#include <QWidget>

#include <array>

namespace widgets {

class CFrontPanel : public QWidget
{
    Q_OBJECT

public:
    // Centres of the pictured keys in the panel's pixels: five keys in a row
    // on the left, the four arrows with the key between them, and one on the right.
    static constexpr std::array<QPoint, 11> kKeyCentres{{{26, 56},
                                                         {70, 56},
                                                         {112, 56},
                                                         {156, 56},
                                                         {200, 56},
                                                         {422, 37},
                                                         {448, 11},
                                                         {476, 37},
                                                         {448, 63},
                                                         {448, 37},
                                                         {506, 55}}};
    static constexpr QSize kSize{530, 80};

    explicit CFrontPanel(QWidget* parent = nullptr);

    void setLampOn(bool on);
    [[nodiscard]] bool isLampOn() const { return m_lampOn; }

    QSize sizeHint() const override { return kSize; }

protected:
    // The case and the keys.
    void drawCase(QPainter& painter) const;
    void drawDisplayFrame(QPainter& painter, const QRect& display) const;

private:
    bool m_lampOn = false;
};

} // namespace widgets
