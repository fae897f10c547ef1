/*
 * Checks the reading of the start arguments: whether the service token is among them, and the
 * index of the connection they name, with -1 for none. The table's cases share one list, so the
 * order in which it is filled decides the indexes expected. Later calls swap the token to show
 * that it comes from the caller.
 */
#include "shell/CommandLine.h"

#include "link/ConnectionArray.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

namespace {

struct Case
{
    QStringList arguments;
    bool service{};
    int connection{};
};

TEST(StartupCommandLine, FindsTheTokenAsAnArgumentAndTheNamedConnection)
{
    QTemporaryDir folder;
    devlink::CConnectionArray list(folder.path());
    // They get the indexes 0 to 3. Two of the names are contained in a longer one, so a plain
    // search for the text would find both.
    for (const char* name : {"X Verbindung1", "X Verbindung10", "Riff", "Becken Riff"}) {
        auto c = std::make_unique<devlink::CConnection>();
        c->name = QString::fromUtf8(name);
        ASSERT_TRUE(list.Add(std::move(c)));
    }
    // One leading - or / is accepted before the token; two dashes or capitals are not. A name may
    // be spread over two arguments, as "X" and "Verbindung10" are.
    const Case cases[] = {
        {{QStringLiteral("wkx")}, true, -1},
        {{QStringLiteral("-wkx")}, true, -1},
        {{QStringLiteral("/wkx")}, true, -1},
        {{QStringLiteral("--wkx")}, false, -1},
        {{QStringLiteral("WKX")}, false, -1},
        {{QStringLiteral("/home/wkx/file")}, false, -1},
        {{QStringLiteral("X"), QStringLiteral("Verbindung10")}, false, 1},
        {{QStringLiteral("X Verbindung1")}, false, 0},
        {{QStringLiteral("wkx"), QStringLiteral("X Verbindung1")}, true, 0},
        // A name inside a longer word or path still counts, unless another
        // connection's longer name covers it.
        {{QStringLiteral("/data/RiffAquarium")}, false, 2},
        {{QStringLiteral("Becken Riff")}, false, 3},
        {{QStringLiteral("Becken Riff"), QStringLiteral("Riff")}, false, 2},
        {{}, false, -1},
    };
    for (const Case& c : cases) {
        const auto line = CStartupCommandLine::Parse(c.arguments, QStringLiteral("wkx"), list);
        EXPECT_EQ(line.serviceMode, c.service) << c.arguments.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(line.connectionIndex, c.connection) << c.arguments.join(QLatin1Char('|')).toStdString();
    }
    // The token is a setting: another value replaces it.
    EXPECT_FALSE(
        CStartupCommandLine::Parse({QStringLiteral("wkx")}, QStringLiteral("svc"), list).serviceMode);
    EXPECT_TRUE(
        CStartupCommandLine::Parse({QStringLiteral("-svc")}, QStringLiteral("svc"), list).serviceMode);
}

} // namespace
