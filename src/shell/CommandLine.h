#pragma once

// What Nerevo takes from its command line: the service mode and the saved
// connection to connect at start.
//
// The service token counts only as an argument of its own, written bare or
// with a leading "-" or "/". A connection is named when its name occurs in
// the arguments; the first such connection of the list wins. An occurrence
// that lies inside an occurrence of a longer name of another connection does
// not count, so "X Verbindung10" names "X Verbindung10", not "X Verbindung1".

#include <QString>
#include <QStringList>

namespace devlink {
class CConnectionArray;
}

struct CStartupCommandLine
{
    bool serviceMode = false;
    int connectionIndex = -1; // the named connection's place in the list; -1 none

    // `arguments` are those after the program's own name.
    [[nodiscard]] static CStartupCommandLine Parse(const QStringList& arguments, const QString& serviceToken,
                                                   const devlink::CConnectionArray& connections);
    [[nodiscard]] static bool IsServiceToken(const QString& argument, const QString& serviceToken);
};
