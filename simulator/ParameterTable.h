#pragma once
#include "Parameter.h"

#include <QMap>
#include <QString>
#include <QStringList>

// Every parameter the simulated device knows, by number. A number that is not
// here is unknown to the device: reads of it stay unanswered, writes are refused.
class CParameterTable
{
public:
    // Adds a parameter on behalf of `owner` (a single, a text, or an element
    // of a block: "sensors 3"). A number that is already taken is a layout
    // fault: the first definition stays and the clash is noted with both owners.
    void define(int number, const Parameter& parameter, const QString& owner = {});
    // Replaces or adds (the --set option and the builder's own overrides).
    void put(int number, const Parameter& parameter) { m_parameters.insert(number, parameter); }

    Parameter* find(int number);
    const Parameter* find(int number) const;
    bool contains(int number) const { return m_parameters.contains(number); }
    int size() const { return static_cast<int>(m_parameters.size()); }
    const QMap<int, Parameter>& all() const { return m_parameters; }

    const QStringList& clashes() const { return m_clashes; }
    // Who defined the number; empty for the --set values.
    QString ownerOf(int number) const { return m_owners.value(number); }

private:
    QMap<int, Parameter> m_parameters;
    QMap<int, QString> m_owners;
    QStringList m_clashes;
};
