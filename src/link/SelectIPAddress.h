#pragma once

// The choice of one found network module. It is asked through the prompt
// interface; with a single address there is nothing to ask.

#include "platform/Prompt.h"

#include <QString>
#include <QStringList>

namespace devlink {

class CSelectIPAddress
{
public:
    // `result` receives the chosen address; it keeps its value when the user cancels.
    CSelectIPAddress(const QStringList& addresses, QString& result) : m_addresses(addresses), m_result(result)
    {}

    // Ok when an address was chosen (or the only one taken), else Cancel.
    platform::Answer DoModal();

private:
    const QStringList& m_addresses;
    QString& m_result;
};

} // namespace devlink
