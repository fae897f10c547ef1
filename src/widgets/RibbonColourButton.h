#pragma once

// A ribbon button that shows a colour and offers others: a grid of standard
// colours and "Weitere Farben..." for any colour. The chosen colour goes into
// the action's data before the action is triggered.

#include <QToolButton>

namespace widgets {

class RibbonColourButton final : public QToolButton
{
    Q_OBJECT

public:
    explicit RibbonColourButton(QAction* action, QWidget* parent = nullptr);

    [[nodiscard]] QColor colour() const { return m_colour; }
    // Shows a colour without triggering the action.
    void setColour(const QColor& colour);
    // The user's choice: shows it and triggers the action.
    void choose(const QColor& colour);

private:
    void updateIcon();

    QAction* m_action;
    QColor m_colour = Qt::black;
};

} // namespace widgets
