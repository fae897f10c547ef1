/*
 * Converts between a 32-bit address and dotted text, and limits typing with a validator. The field
 * keeps no number of its own: setAddress() replaces the text and address() parses it anew on each
 * call. parse() is the strict reader and may give nothing; parseStored() is the lenient one and
 * gives a number for whatever text it gets.
 */
#include "widgets/IpAddressEdit.h"

#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QStringList>

namespace widgets {

CIpAddressEdit::CIpAddressEdit(QWidget* parent) : QLineEdit(parent)
{
    // Up to four numbers of at most three digits, each 0 to 255, while typing.
    static const QString octet = QStringLiteral("(25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])?");
    // Each number may be empty, so the validator accepts "192.168." as it stands; whether the
    // address is complete is decided in parse().
    setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("^%1(\\.%1){0,3}$").arg(octet)), this));
    setMaxLength(15);
    setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("255.255.255.255")) + 16);
    setText(format(0));
}

void CIpAddressEdit::setAddress(std::uint32_t address)
{
    setText(format(address));
}

std::optional<std::uint32_t> CIpAddressEdit::address() const
{
    return parse(text());
}

QString CIpAddressEdit::format(std::uint32_t address)
{
    return QStringLiteral("%1.%2.%3.%4")
        .arg(address >> 24)
        .arg((address >> 16) & 0xFF)
        .arg((address >> 8) & 0xFF)
        .arg(address & 0xFF);
}

std::optional<std::uint32_t> CIpAddressEdit::parse(const QString& text)
{
    const QStringList parts = text.trimmed().split(QLatin1Char('.'));
    if (parts.size() != 4)
        return std::nullopt;
    std::uint32_t address = 0;
    for (const QString& part : parts) {
        bool ok = false;
        const uint n = part.toUInt(&ok);
        if (!ok || part.isEmpty() || part.size() > 3 || n > 255)
            return std::nullopt;
        address = (address << 8) | n;
    }
    return address;
}

std::uint32_t CIpAddressEdit::parseStored(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('.'), Qt::SkipEmptyParts);
    std::uint32_t address = 0;
    for (int i = 0; i < 4; ++i)
        address = (address << 8) | (i < parts.size() ? (parts.at(i).trimmed().toUInt() & 0xFF) : 0);
    return address;
}

} // namespace widgets
