#pragma once

// A colour swatch, labelled with its colour temperature when it has one.

#include <QColor>
#include <QWidget>

#include <cstdint>

namespace widgets {

class CColorPad : public QWidget
{
    Q_OBJECT

public:
    explicit CColorPad(QWidget* parent = nullptr);

    void setColour(const QColor& colour);
    [[nodiscard]] QColor colour() const { return m_colour; }
    // Kelvin; 0 shows no label.
    void setColourTemperature(std::int16_t kelvin);
    [[nodiscard]] std::int16_t colourTemperature() const { return m_kelvin; }
    // The label drawn over the colour, empty without a temperature.
    [[nodiscard]] QString label() const;
    // The label's colour: the complement of the pad's, so it shows on any colour.
    [[nodiscard]] QColor labelColour() const;

    QSize sizeHint() const override { return {80, 40}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_colour = Qt::white;
    std::int16_t m_kelvin = 0;
};

} // namespace widgets
