#pragma once

// An IPv4 address as four dotted numbers of 0 to 255, held as one 32-bit
// number with the first number in the most significant byte, which is how
// the devices keep their addresses.

#include <QLineEdit>

#include <cstdint>
#include <optional>

namespace widgets {

class CIpAddressEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit CIpAddressEdit(QWidget* parent = nullptr);

    void setAddress(std::uint32_t address);
    // Nothing while the text is no complete address.
    [[nodiscard]] std::optional<std::uint32_t> address() const;

    [[nodiscard]] static QString format(std::uint32_t address);
    [[nodiscard]] static std::optional<std::uint32_t> parse(const QString& text);
    // An address as a device keeps it in text: the first four numbers between
    // dots (dots in a row count as one), the low byte of each, a missing
    // number as 0.
    [[nodiscard]] static std::uint32_t parseStored(const QString& text);
};

} // namespace widgets
