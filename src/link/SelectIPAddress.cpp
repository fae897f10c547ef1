#include "link/SelectIPAddress.h"

#include <QCoreApplication>

namespace devlink {

platform::Answer CSelectIPAddress::DoModal()
{
    if (m_addresses.isEmpty())
        return platform::Answer::Cancel;
    if (m_addresses.size() == 1) {
        m_result = m_addresses.front();
        return platform::Answer::Ok;
    }
    platform::Choice c;
    c.id = 235;
    c.title = QCoreApplication::translate("CSelectIPAddress", "IP-Adresse auswählen");
    c.text = QCoreApplication::translate(
        "CSelectIPAddress",
        "Es wurden ein oder mehrere Vantorix mit (W)LAN-Karte gefunden. Bitte wählen Sie einen aus.");
    c.items = m_addresses;
    const auto chosen = platform::prompt().choose(c);
    if (!chosen || *chosen < 0 || *chosen >= m_addresses.size())
        return platform::Answer::Cancel;
    m_result = m_addresses.at(*chosen);
    return platform::Answer::Ok;
}

} // namespace devlink
