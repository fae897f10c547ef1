/*
 * Checks the packets of the lighting demonstration, from the framing functions up to the dialog
 * whose buttons produce them. A button press queues its command, and RunDemoStep() sends it to the
 * port, where a pseudo-terminal peer collects the bytes. Demo state, transmit ring and link are
 * shared by the whole process, so the Demo fixture resets them before it opens the dialog and
 * closes the link at its end. Time and the answers to questions come from a manual clock and a
 * scripted prompt, which makes the expected bytes exact.
 */
#include "Peers.h"

#include "lighting/demo/KelvraDemo.h"
#include "link/DemoLink.h"
#include "link/PacketLink.h"
#include "platform/Clock.h"
#include "platform/Prompt.h"
#include "support/DialogDriver.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QWidget>

namespace {

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// The demonstration on COM11, a pseudo-terminal, with a fixed local time.
struct Demo
{
    // The scopes are declared after the clock and the prompt they refer to. Members are destroyed
    // in reverse order, so each scope ends while its object still exists.
    platform::ManualClock clock{QDateTime(QDate(2025, 3, 3), QTime(14, 5, 9))};
    platform::ScopedClock clockScope{clock};
    platform::ScriptedPrompt prompt;
    platform::ScopedPrompt promptScope{prompt};
    test::PtyPeer light{11};
    QWidget owner;
    CKelvraDemo* dialog = nullptr;

    Demo()
    {
        // Link, demo state and ring outlive a single test. They are cleared before the dialog
        // opens, so that neither values nor queued bytes of an earlier test show up in this one.
        devlink::CloseDemoLink();
        devlink::Demo() = {};
        (void)devlink::TransmitRing().takeAll();
        dialog = CKelvraDemo::OnKelvraDemo(&owner);
    }
    ~Demo() { devlink::CloseDemoLink(); }

    // One step of the demonstration: what reached the lights.
    QByteArray step()
    {
        // Bytes that arrived earlier are collected first and left out by the count below. The
        // result is therefore only what this one step sent.
        light.pump();
        const int before = static_cast<int>(light.received().size());
        devlink::RunDemoStep();
        light.pump();
        return light.received().mid(before);
    }

    void press(const char* name)
    {
        auto* b = dialog->findChild<QPushButton*>(QLatin1String(name));
        ASSERT_NE(b, nullptr) << name;
        QTest::mouseClick(b, Qt::LeftButton);
    }

    void set(const char* name, int value)
    {
        auto* box = dialog->findChild<QSpinBox*>(QLatin1String(name));
        ASSERT_NE(box, nullptr) << name;
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, QString::number(value));
        QTest::keyClick(box, Qt::Key_Tab);
    }
};

} // namespace

TEST(PacketLink, FramesPacketsWithTheirCrcAndEscapes)
{
    const QByteArray flash = hex("02 02 14 00 FF 64 03");
    EXPECT_EQ(devlink::SlipFrame(devlink::BuildLinkPacket(0xFFFF, flash)),
              hex("C0 00 00 91 10 01 09 FF FF 02 02 14 00 FF 64 03 ED BE C0"));
    // 30 bytes of payload are the most a packet takes. With 8 bytes of header in front and 2 of
    // CRC behind, that makes 40.
    EXPECT_EQ(devlink::BuildLinkPacket(1, QByteArray(30, 'x')).size(), 40);
    (void)devlink::TransmitRing().takeAll();
    EXPECT_FALSE(devlink::SendLinkPacket(1, QByteArray(31, 'x')));
    EXPECT_TRUE(devlink::TransmitRing().isEmpty()) << "nothing of a refused packet is sent";
    const QByteArray framed = devlink::SlipFrame(hex("01 C0 DB 02"));
    // C0 marks the ends of a frame, so inside it C0 goes out as DB DC and DB, the escape itself,
    // as DB DD.
    EXPECT_EQ(framed, hex("C0 01 DB DC DB DD 02 C0"));

    // What comes back: a whole frame with its CRC, as the decoder rebuilds it.
    QList<QByteArray> frames;
    devlink::CSlipDecoder decoder([&frames](const QByteArray& f) { frames.append(f); });
    const QByteArray answer = devlink::BuildLinkPacket(0x0001, hex("02 00 17 00 2A"));
    for (char c : devlink::SlipFrame(answer))
        decoder.feed(c);
    // Exactly one frame: the leading C0 must not produce an empty one.
    ASSERT_EQ(frames.size(), 1);
    EXPECT_EQ(frames[0], answer);
    // A CRC-16/X.25 taken over a message together with its own CRC gives this constant, so a
    // receiver can check a frame without cutting the CRC off.
    EXPECT_EQ(devlink::Crc16X25Residue(frames[0]), 0xF0B8);
    QByteArray damaged = answer;
    // Index 9 is the second payload byte, after the 8 of the header. A single flipped bit there
    // has to be noticed.
    damaged[9] = static_cast<char>(damaged[9] ^ 1);
    EXPECT_FALSE(devlink::CheckLinkFrame(damaged));
}

TEST(KelvraDemo, ASingleFlashWithTheDefaultsReachesThePort)
{
    Demo d;
    ASSERT_NE(d.dialog, nullptr) << "COM11 opens";
    test::saveScreenshot(d.dialog, QStringLiteral("kelvra-demo"));
    d.press("flashStart");
    // With the defaults the packet goes to address FFFF and the last payload byte asks for 3
    // flashes.
    EXPECT_EQ(d.step(), hex("C0 00 00 91 10 01 09 FF FF 02 02 14 00 FF 64 03 ED BE C0"));
    EXPECT_EQ(CKelvraDemo::OnKelvraDemo(&d.owner), d.dialog) << "one dialog";
}

TEST(KelvraDemo, ClampsAndCommandsCarryTheirBytes)
{
    Demo d;
    ASSERT_NE(d.dialog, nullptr);
    // Cuts away the C0 and the 8 header bytes in front, 9 in all, and the 2 CRC bytes and the C0
    // behind, hence 12 off the size. This counts the bytes as sent, so it fits frames in which
    // nothing had to be escaped.
    const auto payload = [](const QByteArray& frame) { return frame.mid(9, frame.size() - 12); };

    d.set("flashCount", 20);
    d.press("flashStart");
    // The count of 20 is held to 10, the 0A at the end.
    EXPECT_EQ(payload(d.step()), hex("02 02 14 00 FF 64 0A"));

    d.set("cloudDuration", 0);
    d.set("cloudDarkening", 150);
    // The start time goes out low byte first in four bytes: 50719 is 0xC61F, sent as 1F C6 00 00.
    // The duration of 0 is raised to 1 and the darkening of 150 cut to 100, which is 64 in hex.
    d.press("cloudStart");
    // 14:05:09 is 50709 s into the day, + 10; 1 s, 100 %.
    EXPECT_EQ(payload(d.step()), hex("02 02 15 00 1F C6 00 00 01 00 64"));

    d.press("setClock");
    // The last four bytes are 25, 14, 5 and 9: the year without its century, then the time of the
    // fixed clock.
    EXPECT_EQ(payload(d.step()), hex("02 02 07 00 03 03 19 0E 05 09"));

    // The answer is queued before the press, because the question is asked while the click is
    // being handled.
    d.prompt.answer(platform::Answer::No);
    d.press("radioSave");
    EXPECT_TRUE(d.step().isEmpty()) << "No sends nothing";
    d.set("radioChannel", 30);
    d.prompt.answer(platform::Answer::Yes);
    d.press("radioSave");
    // Channel 30 is held to 15, the 0F.
    EXPECT_EQ(payload(d.step()), hex("02 02 20 00 0F"));

    d.set("newAddress", 7);
    d.prompt.answer(platform::Answer::Yes);
    d.press("addressSave");
    const QByteArray address = d.step();
    // The address stands in bytes 7 and 8 of the frame, low byte first, so 01 00 is address 1 and
    // not the FFFF of the flash.
    EXPECT_EQ(address.mid(7, 2), hex("01 00")) << "to the first address";
    EXPECT_EQ(payload(address), hex("02 02 03 00 07"));
}

// A button whose numbers show text that is no number refuses it with the
// usual message and sends nothing: no earlier number goes to the lights.
TEST(KelvraDemo, AButtonRefusesTextThatIsNoNumberAndSendsNothing)
{
    struct Case
    {
        const char* field;
        const char* button;
    };
    const Case cases[] = {{"cloudDarkening", "cloudStart"}, {"flashCount", "flashStart"},
                          {"stormDuration", "stormStart"},  {"newAddress", "addressSave"},
                          {"radioChannel", "radioSave"},    {"colourDuration", "colourChange"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        Demo d;
        ASSERT_NE(d.dialog, nullptr);
        d.dialog->show();
        auto* box = d.dialog->findChild<QSpinBox*>(QLatin1String(c.field));
        ASSERT_NE(box, nullptr);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        // No Tab follows, so the text still stands in the box as typed when the button is pressed.
        QTest::keyClicks(box, QStringLiteral("x"));
        // With a Yes waiting, a confirmation question could not be the reason why nothing is sent.
        d.prompt.answer(platform::Answer::Yes);
        if (auto* check = d.dialog->findChild<QCheckBox*>(QLatin1String(c.button))) {
            // A check box reacts only to clicks on its box and label. The point 8 pixels from the
            // left edge hits the box however wide the widget is.
            QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(8, check->height() / 2));
            EXPECT_FALSE(check->isChecked()) << "the change is not taken";
        } else {
            d.press(c.button);
        }
        EXPECT_TRUE(d.step().isEmpty()) << "an earlier number was sent";
        ASSERT_EQ(d.prompt.messages().size(), 1U);
        EXPECT_EQ(d.prompt.messages().front().text, QStringLiteral("Bitte geben Sie eine ganze Zahl ein."));
        EXPECT_EQ(box->text(), QStringLiteral("x"));
    }
}

TEST(KelvraDemo, AStormRisesHoldsAndFalls)
{
    Demo d;
    ASSERT_NE(d.dialog, nullptr);
    d.set("stormDuration", 60);
    d.set("stormDarkening", 90);
    d.press("stormStart");
    // Moves the clock on, runs one step and returns the level it sent, or -1 if there was none.
    // The packet is searched for because a step may send others as well.
    const auto levelAt = [&d](int seconds) {
        d.clock.advance(std::chrono::seconds(seconds));
        const QByteArray frame = d.step();
        // The level packet: 02 02 16 00 and the level in tenths.
        const int at = frame.indexOf(hex("02 02 16 00"));
        return at < 0 ? -1
                      : (static_cast<std::uint8_t>(frame[at + 4]) | static_cast<std::uint8_t>(frame[at + 5])
                                                                        << 8);
    };
    // The level follows the storm's time before each step adds its own. Each
    // step also waits 5 ms for an answer of the lights, which the clock counts,
    // and the tenths are cut: a level may come out a few tenths low.
    EXPECT_EQ(levelAt(0), 0);
    // The calls see the storm at 0, 0, 10, 20, 40, 50 and 55 s, and the last one finds it past 60.
    // Each third lasts 20 s and the peak is 900 tenths, so 10 s give 450, and 5 s before the end
    // leave 900 * 5 / 20 = 225.
    EXPECT_EQ(levelAt(10), 0) << "the first step has no time before it";
    EXPECT_NEAR(levelAt(10), 450, 3) << "10 s into 20 s of rising";
    EXPECT_NEAR(levelAt(20), 900, 3);
    EXPECT_NEAR(levelAt(10), 900, 3) << "held over the second third";
    EXPECT_NEAR(levelAt(5), 450, 3) << "falling over the last third";
    EXPECT_NEAR(levelAt(10), 225, 3);
    EXPECT_EQ(levelAt(10), -1) << "the storm is over";
}

TEST(KelvraDemo, AutomaticCloudsAreHeldLikeAStartedOne)
{
    Demo d;
    ASSERT_NE(d.dialog, nullptr);
    d.set("lights", 0);
    d.set("cloudDuration", 0);
    d.set("cloudDarkening", 150);
    auto* autoClouds = d.dialog->findChild<QCheckBox*>("autoClouds");
    autoClouds->setFocus();
    QTest::keyClick(autoClouds, Qt::Key_Space);
    // The tick puts the values into the shared demo state at once, already held: lights 0 becomes
    // 1, duration 0 becomes 1 and darkening 150 becomes 100.
    EXPECT_TRUE(devlink::Demo().autoClouds);
    EXPECT_EQ(devlink::Demo().lights, 1);
    EXPECT_EQ(devlink::Demo().cloudMaxDuration, 1.0);
    EXPECT_EQ(devlink::Demo().cloudMaxDarkening, 100.0);
    // Closed, the dialog comes back with the command.
    d.dialog->close();
    // The same pointer comes back, so closing must only hide the dialog and not delete it.
    EXPECT_EQ(CKelvraDemo::OnKelvraDemo(&d.owner), d.dialog);
    EXPECT_TRUE(d.dialog->isVisible());
}
