/*
 * Renders SVG resources into pixmaps at the screen's pixel density and collects several heights
 * into one icon.
 */
#include "widgets/Pictures.h"

#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

namespace Pictures {

QPixmap picture(const QString& path, int height)
{
    QSvgRenderer renderer(QStringLiteral(":/") + path);
    if (!renderer.isValid() || height <= 0)
        return {};
    const QSizeF natural = renderer.defaultSize();
    const double ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    // A 200 x 100 drawing at height 32 becomes 64 x 32; at a ratio of 2 the pixmap holds 128 x 64
    // pixels and is still laid out as 64 x 32.
    const QSize size(qRound(natural.width() * height / natural.height()), height);
    QPixmap pixmap(size * ratio);
    pixmap.fill(Qt::transparent);
    {
        // The block ends the painter before the pixmap is changed and returned.
        QPainter painter(&pixmap);
        renderer.render(&painter);
    }
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

QIcon icon(const QString& path)
{
    QIcon result;
    for (int h : {16, 24, 32, 48, 64, 96})
        result.addPixmap(picture(path, h));
    return result;
}

} // namespace Pictures
