#pragma once

// A window that paints in two layers: a background that is rendered only when
// something structural changed and is then kept as a picture, and a
// foreground drawn over it on every paint. It keeps its text itself, so that
// a display whose text changes often repaints only its foreground.

#include <QPixmap>
#include <QString>
#include <QWidget>

class QPainter;

namespace widgets {

class CGdiPlusWnd : public QWidget
{
    Q_OBJECT

public:
    explicit CGdiPlusWnd(QWidget* parent = nullptr);

    // An equal text changes nothing; another is kept and shown.
    void setText(const QString& text);
    [[nodiscard]] QString text() const { return m_text; }

    // The background is rendered again at the next paint.
    void markBackgroundDirty();
    [[nodiscard]] bool isBackgroundDirty() const { return m_backgroundDirty; }

protected:
    // Renders the background; narrows `layout` to where the foreground goes.
    virtual bool DrawBackground(QPainter& painter, QRect& layout);
    virtual void DrawForeground(QPainter& painter, const QRect& layout) = 0;

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

    // A text change rebuilds the background too.
    bool m_textInBackground = false;

private:
    bool m_backgroundDirty = true;
    QPixmap m_background;
    QRect m_layout;
    QString m_text;
};

} // namespace widgets
