// The module search over loopback, with in-test modules answering.
#include "Peers.h"

#include "link/MyAsyncSocket.h"
#include "link/NetworkModuleSearch.h"
#include "platform/Clock.h"
#include "platform/Progress.h"
#include "platform/Prompt.h"

#include <gtest/gtest.h>
#include <QNetworkDatagram>
#include <QUdpSocket>

using namespace devlink;

namespace {

// Listens where the search goes and answers from each of `from`.
class Modules
{
public:
    explicit Modules(const QStringList& from)
    {
        m_listener.bind(QHostAddress::LocalHost, 0);
        for (const QString& a : from) {
            auto s = std::make_unique<QUdpSocket>();
            s->bind(QHostAddress(a), 0);
            m_answerers.push_back(std::move(s));
        }
        // One request brings one reply from each answering socket, sent back to the address and
        // port the request came from.
        QObject::connect(&m_listener, &QUdpSocket::readyRead, &m_listener, [this] {
            while (m_listener.hasPendingDatagrams()) {
                const QNetworkDatagram d = m_listener.receiveDatagram();
                requests.append(d.data());
                for (auto& s : m_answerers)
                    s->writeDatagram(QByteArray("module"), d.senderAddress(), d.senderPort());
            }
        });
        SetModuleSearchTarget(QHostAddress::LocalHost, m_listener.localPort());
    }
    // The target is global state; putting it back keeps later searches from going to a closed
    // port.
    ~Modules() { SetModuleSearchTarget(QHostAddress(), 0); }
    QList<QByteArray> requests;

private:
    QUdpSocket m_listener;
    std::vector<std::unique_ptr<QUdpSocket>> m_answerers;
};

// Turns the calls into one list of texts, so a test can compare their order and values in a single
// string.
class RecordingProgress : public platform::IProgress
{
public:
    void begin(int id, const QString&, int maximum) override
    {
        shown.append(QStringLiteral("begin %1 %2").arg(id).arg(maximum));
    }
    void setPosition(int p) override { shown.append(QString::number(p)); }
    void end() override { shown.append(QStringLiteral("end")); }
    QStringList shown;
};

} // namespace

TEST(ModuleSearch, OneModuleIsTakenAtOnce)
{
    platform::ManualClock clock;
    platform::ScopedClock scopedClock(clock);
    platform::ScriptedPrompt prompt;
    platform::ScopedPrompt scopedPrompt(prompt);
    RecordingProgress progress;
    platform::ScopedProgress scopedProgress(progress);
    Modules modules({QStringLiteral("127.0.0.1")});

    EXPECT_EQ(SearchNetworkModules(), QStringLiteral("127.0.0.1"));
    ASSERT_EQ(modules.requests.size(), 1);
    EXPECT_EQ(modules.requests.front(), QByteArray::fromHex("000000F800000000000000000000000000 00"));
    EXPECT_TRUE(prompt.asked().empty());
    // The maximum is 5 and the positions run from 0 to 4. The single answer does not cut the steps
    // short; "at once" means that no prompt is shown.
    EXPECT_EQ(progress.shown.join(QLatin1Char(',')), QStringLiteral("begin 440 5,0,1,2,3,4,end"));
}

TEST(ModuleSearch, TwoModulesAreOfferedAndNoneIsReported)
{
    platform::ManualClock clock;
    platform::ScopedClock scopedClock(clock);
    platform::ScriptedPrompt prompt;
    platform::ScopedPrompt scopedPrompt(prompt);
    {
        // The block ends the life of these modules before the next ones are made. Otherwise this
        // destructor would run last and reset the target that the later object had set.
        Modules modules({QStringLiteral("127.0.0.1"), QStringLiteral("127.0.0.2")});
        // The answer must be queued before the search, which asks while it runs. Items count from
        // 0, so 1 picks the second module.
        prompt.chooseItem(1);
        EXPECT_EQ(SearchNetworkModules(), QStringLiteral("127.0.0.2"));
        ASSERT_EQ(prompt.asked().size(), 1u);
        const auto& choice = std::get<platform::Choice>(prompt.asked().front());
        EXPECT_EQ(choice.id, 235);
        EXPECT_EQ(choice.items.size(), 2);
    }
    prompt.clear();
    Modules none({});
    EXPECT_EQ(SearchNetworkModules(), QStringLiteral("0.0.0.0"));
    EXPECT_EQ(prompt.askedIds(), std::vector<int>{439});
}

TEST(ModuleSearch, ASocketToTheSearchAddressConnectsToTheFoundModule)
{
    platform::ManualClock clock;
    platform::ScopedClock scopedClock(clock);
    test::TcpPeer device;
    Modules modules({QStringLiteral("127.0.0.1")});
    CMyAsyncSocket socket;
    ASSERT_TRUE(socket.Connect(QStringLiteral("0.0.0.0"), device.port()));
    EXPECT_EQ(socket.Address(), QStringLiteral("0.0.0.0"));
    EXPECT_TRUE(socket.IsConnected());
}
