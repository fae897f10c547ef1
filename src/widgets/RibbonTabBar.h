#pragma once

// The ribbon's row of category tabs. Tabs of a context category carry their
// context's colour and, above them, the context's caption.

#include "widgets/ApplicationLook.h"

#include <QTabBar>

namespace widgets {

class RibbonTabBar final : public QTabBar
{
    Q_OBJECT

public:
    explicit RibbonTabBar(QWidget* parent = nullptr);

    // Marks a tab as belonging to a context; an empty caption for main tabs.
    void setTabContext(int index, const QString& caption, const QColor& colour);
    void setColours(const LookColours& colours);

protected:
    QSize tabSizeHint(int index) const override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct Context
    {
        QString caption;
        QColor colour;
    };
    [[nodiscard]] Context context(int index) const;
    [[nodiscard]] int captionHeight() const;

    std::vector<Context> m_contexts;
    LookColours m_colours;
};

} // namespace widgets
