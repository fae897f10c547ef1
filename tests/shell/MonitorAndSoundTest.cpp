// The communication monitor's figures and window, and the WAVE images of the
// sounds.

#include "shell/CommunicationMonitor.h"
#include "shell/DirectSound.h"
#include "shell/ThunderSounds.h"
#include "support/DialogDriver.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// The name must be the object name of an existing label, since findChild gives null for any other.
QString shown(CCommunicationMonitor& m, const char* name)
{
    return m.findChild<QLabel*>(QString::fromLatin1(name))->text();
}

TEST(ResponseTimeLog, KeepsTheLastTwentySixAndAveragesTheGoodOnes)
{
    CResponseTimeLog log;
    for (int i = 1; i <= 30; ++i)
        log.record(static_cast<std::uint16_t>(i * 10));
    // Of the values 10 to 300 the four oldest, 10 to 40, have dropped out, so the front is 50,
    // while the total still counts all 30. The kept values rise evenly, so their average is (50 +
    // 300) / 2 = 175.
    ASSERT_EQ(log.times().size(), 26U);
    EXPECT_EQ(log.times().front(), 50);
    EXPECT_EQ(log.total(), 30U);
    EXPECT_EQ(log.average(), (50U + 300U) / 2U);

    CResponseTimeLog failures;
    // A time of 0 stands for a failed request. It stays out of the average, which must come out as
    // 0 when there is no good time to divide by.
    for (int i = 0; i < 10; ++i)
        failures.record(0);
    EXPECT_EQ(failures.average(), 0U);
    EXPECT_EQ(failures.failed(), 10U);

    CResponseTimeLog slow;
    // The sum is 26 * 3000 = 78000, more than 16 bits hold, so the average is right only with a
    // wider sum.
    for (int i = 0; i < 26; ++i)
        slow.record(3000);
    EXPECT_EQ(slow.average(), 3000U);
}

TEST(ResponseTimeLog, BarsFollowSpeed)
{
    struct Case
    {
        std::uint16_t ms{};
        QColor colour;
        double share{};
    };
    // The cases sit on both sides of the limits: green up to 179, yellow from 180, red from 350.
    // The share is the time over 500, as in 179 / 500 = 0.358, and is held at 1.0 above that. A
    // failure gets a full black bar.
    for (const Case& c : {Case{0, Qt::black, 1.0}, Case{5, QColor(0, 200, 50), 0.01},
                          Case{179, QColor(0, 200, 50), 0.358}, Case{180, QColor(225, 225, 0), 0.36},
                          Case{349, QColor(225, 225, 0), 0.698}, Case{350, QColor(255, 0, 0), 0.7},
                          Case{500, QColor(255, 0, 0), 1.0}, Case{3000, QColor(255, 0, 0), 1.0}}) {
        EXPECT_EQ(CResponseTimeLog::barColour(c.ms), c.colour) << c.ms;
        EXPECT_DOUBLE_EQ(CResponseTimeLog::barShare(c.ms), c.share) << c.ms;
    }
}

TEST(CommunicationMonitor, ShowsTheFiguresResetsAndHidesOnClose)
{
    CCommunicationMonitor monitor;
    monitor.show();
    // The seven good times add up to 1660, and 1660 / 7 = 237.1 is shown as 237. The two zeros
    // count as failed and in the total of 9.
    for (std::uint16_t t : {40, 120, 0, 260, 420, 90, 700, 0, 30})
        monitor.RecordResponseTime(t);
    EXPECT_EQ(shown(monitor, "average"), QStringLiteral("237"));
    EXPECT_EQ(shown(monitor, "failed"), QStringLiteral("2"));
    EXPECT_EQ(shown(monitor, "total"), QStringLiteral("9"));
    test::saveScreenshot(&monitor, QStringLiteral("communication-monitor"));

    QPushButton* reset = nullptr;
    QPushButton* close = nullptr;
    for (auto* b : monitor.findChildren<QPushButton*>()) {
        if (b->text() == QStringLiteral("&Rücksetzen"))
            reset = b;
        if (b->text() == QStringLiteral("&Schließen"))
            close = b;
    }
    QTest::mouseClick(reset, Qt::LeftButton);
    EXPECT_EQ(shown(monitor, "total"), QStringLiteral("0"));
    EXPECT_TRUE(monitor.log().times().empty());
    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_FALSE(monitor.isVisible());
}

// The size field leaves out the pad byte: "abc" is stored with size 3 but takes 12 bytes in all.
// The id needs four characters, hence the blank in "fmt ".
QByteArray chunk(const char* id, const QByteArray& data)
{
    QByteArray c(id, 4);
    const auto size = static_cast<quint32>(data.size());
    for (int i = 0; i < 4; ++i)
        c.append(static_cast<char>((size >> (8 * i)) & 0xFF));
    c.append(data);
    if (data.size() % 2 != 0)
        c.append('\0');
    return c;
}

// The header's size counts "WAVE" and the chunks. sizeAdjust falsifies only that number, not the
// bytes that follow.
QByteArray riff(const QByteArray& chunks, int sizeAdjust = 0)
{
    QByteArray image("RIFF");
    const auto size = static_cast<quint32>(chunks.size() + 4 + sizeAdjust);
    for (int i = 0; i < 4; ++i)
        image.append(static_cast<char>((size >> (8 * i)) & 0xFF));
    return image + QByteArray("WAVE") + chunks;
}

QByteArray format(int length)
{
    // PCM, mono, 22050 Hz, 44100 bytes/s, align 2, 16 bit.
    QByteArray f = QByteArray::fromHex("01000100225600004458010002001000");
    return f.left(length).leftJustified(length, '\0');
}

TEST(WaveImage, TakesTheFormatAndTheSamples)
{
    // The odd-sized LIST chunk comes first, so the reader must step over an unknown chunk and its
    // pad byte to reach the format.
    const auto wave =
        ParseWave(riff(chunk("LIST", "abc") + chunk("fmt ", format(16)) + chunk("data", "0123")));
    ASSERT_TRUE(wave);
    EXPECT_EQ(wave->channels, 1);
    EXPECT_EQ(wave->sampleRate, 22050U);
    EXPECT_EQ(wave->bitsPerSample, 16);
    EXPECT_EQ(wave->dataSize, 4);

    // Samples before the format are taken too.
    EXPECT_TRUE(ParseWave(riff(chunk("data", "0123") + chunk("fmt ", format(16)))));
}

TEST(WaveImage, RefusesWhatIsNoUsableImage)
{
    const QByteArray good = chunk("fmt ", format(16)) + chunk("data", "0123");
    // The good chunks take 36 bytes, which makes the right size 40. With -2 the data chunk ends
    // two bytes past the declared end, and with 10 the header promises ten bytes that are not
    // there.
    const std::pair<const char*, QByteArray> cases[] = {
        {"short format", riff(chunk("fmt ", format(12)) + chunk("data", "0123"))},
        {"no samples", riff(chunk("fmt ", format(16)))},
        {"no format", riff(chunk("data", "0123"))},
        {"chunk past the RIFF size", riff(good, -2)},
        {"RIFF size past the image", riff(good, 10)},
        {"not RIFF", QByteArray("RIFX") + riff(good).mid(4)},
        {"empty", QByteArray()},
    };
    for (const auto& [what, image] : cases)
        EXPECT_FALSE(ParseWave(image)) << what;
}

TEST(ThunderSounds, AllEightAreCompiledInAndPlayable)
{
    for (int i = 0; i < CThunderSounds::kCount; ++i) {
        const auto wave = ParseWave(CThunderSounds::Image(i));
        ASSERT_TRUE(wave) << i;
        EXPECT_EQ(wave->formatTag, 1);
        EXPECT_EQ(wave->sampleRate, 22050U);
        EXPECT_GT(wave->dataSize, 22050 * 2) << "at least a second";
    }
    EXPECT_TRUE(CThunderSounds::Image(8).isEmpty());
    // Loading depends on the machine's audio output; playing never fails loudly.
    CThunderSounds sounds;
    sounds.Load();
    // No expectation follows the calls to Play: the check is that an index past the end and a
    // sound that was not loaded pass without a crash.
    sounds.Play(0);
    sounds.Play(8);
    CDirectSound unloaded;
    unloaded.Play();
    EXPECT_FALSE(unloaded.IsLoaded());
}

} // namespace
