/*
 * Turns the start arguments into a service flag and the index of one saved connection. Parse()
 * tests the arguments one by one for the service token, then joins them into a single text and
 * searches it for the connection names. The hits are kept as spans per connection, and the list is
 * walked in order until a hit turns up that no longer name contains.
 */
#include "shell/CommandLine.h"

#include "link/ConnectionArray.h"

#include <vector>

namespace {

struct Span
{
    qsizetype from;
    qsizetype to; // one past the end
};

std::vector<Span> occurrences(const QString& text, const QString& name)
{
    std::vector<Span> found;
    // An empty name would be found at position 0 of any text and select its connection.
    if (name.isEmpty())
        return found;
    // Advancing by one character also finds overlapping hits: "aa" in "aaa" gives 0 to 2 and 1 to
    // 3.
    for (qsizetype at = text.indexOf(name); at >= 0; at = text.indexOf(name, at + 1))
        found.push_back({at, at + name.size()});
    return found;
}

} // namespace

bool CStartupCommandLine::IsServiceToken(const QString& argument, const QString& serviceToken)
{
    // Without this test a lone "-" or "/" would pass as the token.
    if (serviceToken.isEmpty())
        return false;
    if (argument == serviceToken)
        return true;
    return argument.size() == serviceToken.size() + 1 &&
           (argument.startsWith(QLatin1Char('-')) || argument.startsWith(QLatin1Char('/'))) &&
           argument.mid(1) == serviceToken;
}

CStartupCommandLine CStartupCommandLine::Parse(const QStringList& arguments, const QString& serviceToken,
                                               const devlink::CConnectionArray& connections)
{
    CStartupCommandLine result;
    for (const QString& a : arguments) {
        if (IsServiceToken(a, serviceToken))
            result.serviceMode = true;
    }
    // Joined, a name with spaces is found even when it arrived as several arguments.
    const QString text = arguments.join(QLatin1Char(' '));
    // Where every connection's name occurs; a longer name covers the shorter
    // names found inside it.
    std::vector<std::vector<Span>> spans;
    spans.reserve(connections.GetCount());
    for (int i = 0; i < connections.GetCount(); ++i)
        spans.push_back(occurrences(text, connections.GetAt(i)->name));
    auto covered = [&](int index, const Span& s) {
        const qsizetype length = s.to - s.from;
        for (int j = 0; j < static_cast<int>(spans.size()); ++j) {
            if (j == index || connections.GetAt(j)->name.size() <= length)
                continue;
            for (const Span& other : spans[j]) {
                if (other.from <= s.from && s.to <= other.to)
                    return true;
            }
        }
        return false;
    };
    for (int i = 0; i < static_cast<int>(spans.size()); ++i) {
        for (const Span& s : spans[i]) {
            if (!covered(i, s)) {
                result.connectionIndex = i;
                return result;
            }
        }
    }
    return result;
}
