#pragma once

// Entry i of one of the device's description lists, which the device object
// saves with its description files.

#include <QString>
#include <QStringList>

namespace switching {

[[nodiscard]] inline QString descriptionAt(const QStringList& list, int i)
{
    return i >= 0 && i < list.size() ? list.at(i) : QString();
}

inline void setDescriptionAt(QStringList& list, int i, const QString& text)
{
    while (list.size() <= i)
        list.append(QString());
    list[i] = text;
}

} // namespace switching
