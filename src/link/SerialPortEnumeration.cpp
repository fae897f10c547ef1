/*
 * Copies the platform's port entries into two parallel lists and checks whether a text consists of
 * decimal digits.
 */
#include "link/SerialPortEnumeration.h"

#include "platform/PortDirectory.h"

namespace devlink {

bool EnumerateSerialPorts(std::vector<std::uint32_t>& numbers, QStringList& descriptions)
{
    numbers.clear();
    descriptions.clear();
    for (const platform::PortEntry& e : platform::listComPorts()) {
        numbers.push_back(static_cast<std::uint32_t>(e.number));
        descriptions.append(e.description);
    }
    return true;
}

bool IsAllDigits(const QString& text)
{
    if (text.isEmpty())
        return false;
    // The explicit range admits only ASCII digits; QChar::isDigit would also accept those of other
    // scripts.
    return std::all_of(text.begin(), text.end(),
                       [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

} // namespace devlink
