/*
 * Holds parameters by number in one map and their owners in a second; a number's first definition
 * wins and a later one leaves just a clash note.
 */
#include "ParameterTable.h"

void CParameterTable::define(int number, const Parameter& parameter, const QString& owner)
{
    if (m_parameters.contains(number)) {
        m_clashes.append(QStringLiteral("%1 (%2 / %3)").arg(number).arg(m_owners.value(number), owner));
        return;
    }
    m_parameters.insert(number, parameter);
    m_owners.insert(number, owner);
}

Parameter* CParameterTable::find(int number)
{
    auto it = m_parameters.find(number);
    return it == m_parameters.end() ? nullptr : &it.value();
}

const Parameter* CParameterTable::find(int number) const
{
    auto it = m_parameters.constFind(number);
    return it == m_parameters.constEnd() ? nullptr : &it.value();
}
