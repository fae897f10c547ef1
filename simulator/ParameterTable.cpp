#include "ParameterTable.h"

void CParameterTable::define(int number, const Parameter& parameter)
{
    if (m_parameters.contains(number)) {
        m_clashes.append(QString::number(number));
        return;
    }
    m_parameters.insert(number, parameter);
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
