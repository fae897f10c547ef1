#pragma once
#include <QByteArray>
#include <QStringList>

// The picture of a controller's 128 x 32 graphic display: 32 rows of 16
// bytes, byte b of a row holding pixels 8b to 8b + 7, bit 0 the leftmost.
// Up to three lines of text in a 5 x 7 font, six pixels a character.
namespace panelpicture {

QByteArray draw(const QStringList& lines);

} // namespace panelpicture
