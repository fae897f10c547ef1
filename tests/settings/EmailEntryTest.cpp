// E-mail entries: recipients, the schedule test and the settings file with
// its password kept apart.
#include "support/TestEnvironment.h"

#include "settings/MemoryPasswordStore.h"
#include "settings/notifications/EmailSettings.h"
#include "settings/notifications/PasswordStore.h"

#include "platform/Archive.h"
#include "platform/Prompt.h"
#include "platform/SafeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <map>

namespace {

using notifications::SendCondition;

// Builds an entry without recipients or texts. The time has two readings: for AtTime it is the
// time of day, for Repeating the interval, so entry(Repeating, 0, 30) comes due every thirty
// minutes.
CEmail entry(SendCondition c, int hours, int minutes)
{
    CEmail e;
    e.condition = static_cast<std::int32_t>(c);
    e.setTime(hours, minutes);
    return e;
}

} // namespace

TEST(EmailEntry, RecipientsParseAndJoin)
{
    struct Case
    {
        const char* typed{};
        QStringList expected;
    };
    // Semicolon and comma both separate, and empty pieces are dropped, so an empty text or ";;,"
    // gives no recipient at all. Only blanks are trimmed: the tab in the third row stays part of
    // the address.
    const Case cases[] = {
        {"a@x.de ; b@y.de ; ", {"a@x.de", "b@y.de"}},
        {"a@x.de; b@y.de,,c@z.de", {"a@x.de", "b@y.de", "c@z.de"}},
        {"a@x.de\t;b", {"a@x.de\t", "b"}},
        {"", {}},
        {";;,", {}},
    };
    for (const Case& c : cases) {
        CEmail e;
        e.ParseRecipients(QString::fromUtf8(c.typed));
        EXPECT_EQ(e.recipients, c.expected) << c.typed;
    }
    // Typed semicolons come back as commas without blanks, the one form JoinRecipients produces.
    CEmail e;
    e.ParseRecipients(QStringLiteral(" a@x.de ; b@y.de ; "));
    EXPECT_EQ(e.JoinRecipients(), QStringLiteral("a@x.de,b@y.de"));
}

TEST(EmailEntry, ScheduleTests)
{
    CEmail daily = entry(SendCondition::AtTime, 7, 30);
    // The first test of a fresh entry only notes the minute. From 449 to 450 the set time 7:30 is
    // reached, and the entry is due.
    EXPECT_FALSE(daily.IsDue(7 * 60 + 29)); // arms only
    EXPECT_TRUE(daily.IsDue(7 * 60 + 30));
    EXPECT_FALSE(daily.IsDue(7 * 60 + 30)); // the same minute counts once
    EXPECT_FALSE(daily.IsDue(7 * 60 + 31));

    // Minute 1430 arms, and 1435 adds 5. Minute 10 lies past midnight, so the step is 1440 - 1435
    // + 10 = 15, which makes 20. Minute 20 adds 10 more: the interval of 30 is full, the entry is
    // due and the sum starts again at 0.
    CEmail repeating = entry(SendCondition::Repeating, 0, 30);
    EXPECT_FALSE(repeating.IsDue(23 * 60 + 50));
    EXPECT_FALSE(repeating.IsDue(23 * 60 + 55));
    EXPECT_EQ(repeating.accumulatedMinutes, 5);
    EXPECT_FALSE(repeating.IsDue(10)); // across midnight
    EXPECT_EQ(repeating.accumulatedMinutes, 20);
    EXPECT_TRUE(repeating.IsDue(20));
    EXPECT_EQ(repeating.accumulatedMinutes, 0);

    // Alarm entries are not due by the clock. CheckEmailNotifications fires them when the alarm
    // comes on.
    for (const SendCondition c : {SendCondition::OnAlarmOnce, SendCondition::Never}) {
        CEmail never = entry(c, 0, 0);
        for (int m = 0; m < 10; ++m)
            EXPECT_FALSE(never.IsDue(m));
    }

    // An invalid time status outweighs the condition: the entry is still AtTime, yet no tested
    // minute from 0 to 1435 makes it due.
    CEmail invalid = entry(SendCondition::AtTime, 0, 0);
    invalid.timeStatus = notifications::TimeStatus::Invalid;
    for (int m = 0; m < 1440; m += 7)
        EXPECT_FALSE(invalid.IsDue(m));

    // An edit starts the entry afresh: the next test only arms again.
    daily.Rearm();
    // Minute 450 matches the set time, but after Rearm it is a first test again and only arms. A
    // further Rearm changes the run id, which tells the edited entry from its earlier self.
    const std::uint64_t before = daily.runId();
    EXPECT_FALSE(daily.IsDue(7 * 60 + 30));
    daily.Rearm();
    EXPECT_NE(daily.runId(), before);
}

// Gives each test its own root, password store and recorded prompt. Members are initialised in the
// order they stand: env comes first because folder is built from its root, and prompt precedes
// scope, which refers to it. Several CEmailSettings made in turn on the same folder and store play
// successive starts of the program.
class EmailSettingsFile : public ::testing::Test
{
protected:
    test::TestEnvironment env;
    platform::ScriptedPrompt prompt;
    platform::ScopedPrompt scope{prompt};
    QString folder = QDir(test::TestEnvironment::root()).filePath(QStringLiteral("data"));
    QString file = QDir(folder).filePath(QStringLiteral("EmailSettings.dat"));
    test::MemoryPasswordStore store;

    void SetUp() override { QDir().mkpath(folder); }

    // Yields no bytes if the file cannot be opened. A check that something is absent would then
    // pass as well, so the round trip first asserts that there are bytes.
    QByteArray fileBytes() const
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(EmailSettingsFile, RoundTripKeepsThePasswordOutOfTheFile)
{
    {
        // Nothing in this block asks for a save. The file is looked at only after the block's end
        // has destroyed the settings.
        CEmailSettings s(folder, &store);
        CEmail e = entry(SendCondition::OnAlarmOnce, 1, 15);
        e.ParseRecipients(QStringLiteral("owner@tank.de, shop@tank.de"));
        e.subject = QStringLiteral("Becken Süd");
        e.text = QStringLiteral("[ALARM]\n[SENSOR1]");
        s.entries.push_back(e);
        s.entries.push_back(entry(SendCondition::Repeating, 2, 0));
        s.server = QStringLiteral("mail.example.org");
        s.senderAddress = QStringLiteral("tank@example.org");
        s.senderName = QStringLiteral("Aquarium");
        s.userName = QStringLiteral("tank");
        s.authentication = true;
        s.port = 587;
        s.SetPassword(QStringLiteral("Geheim-123"));
    }
    const QByteArray bytes = fileBytes();
    ASSERT_FALSE(bytes.isEmpty());
    EXPECT_FALSE(bytes.contains("Geheim")) << "the password must not be in the file";
    EXPECT_FALSE(bytes.contains(QStringLiteral("Geheim").toUtf8()));
    // Masks the bits of group and others; the empty set means that only the owner may read or
    // write the file.
    EXPECT_EQ(QFileInfo(file).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther |
                                               QFileDevice::WriteGroup | QFileDevice::WriteOther),
              QFileDevice::Permissions());

    CEmailSettings back(folder, &store);
    ASSERT_EQ(back.entries.size(), 2u);
    EXPECT_EQ(back.entries[0].recipients, (QStringList{"owner@tank.de", "shop@tank.de"}));
    EXPECT_EQ(back.entries[0].subject, QStringLiteral("Becken Süd"));
    EXPECT_EQ(back.entries[0].text, QStringLiteral("[ALARM]\n[SENSOR1]"));
    // The stored number of OnAlarmOnce is pinned as a literal, so renumbering the enum, which
    // would change the meaning of existing files, fails here. The time 1:15 reads back as 75
    // minutes.
    EXPECT_EQ(back.entries[0].condition, 2);
    EXPECT_EQ(back.entries[0].timeMinutes(), 75);
    EXPECT_TRUE(back.entries[0].armed);
    EXPECT_EQ(back.server, QStringLiteral("mail.example.org"));
    EXPECT_EQ(back.senderName, QStringLiteral("Aquarium"));
    EXPECT_EQ(back.userName, QStringLiteral("tank"));
    EXPECT_TRUE(back.authentication);
    EXPECT_EQ(back.port, 587);
    EXPECT_EQ(back.password(), QStringLiteral("Geheim-123"));
    EXPECT_TRUE(prompt.messages().empty());
}

TEST_F(EmailSettingsFile, WithoutSecretServiceThePasswordLastsOneRunAndTheUserIsTold)
{
    store.available = false;
    {
        CEmailSettings s(folder, &store);
        s.SetPassword(QStringLiteral("Geheim-123"));
        EXPECT_TRUE(s.passwordKeptForRunOnly());
        EXPECT_EQ(s.password(), QStringLiteral("Geheim-123"));
        ASSERT_EQ(prompt.messages().size(), 1u);
    }
    EXPECT_FALSE(fileBytes().contains("Geheim"));
    EXPECT_EQ(prompt.messages().size(), 1u) << "told once, not again at exit";
    CEmailSettings back(folder, &store);
    EXPECT_TRUE(back.password().isEmpty());
}

// A keyring that cannot be read at one start (locked, not yet up) must not
// cost the stored password at the next.
TEST_F(EmailSettingsFile, AnUnreadableKeyringKeepsTheStoredPassword)
{
    {
        CEmailSettings s(folder, &store);
        s.SetPassword(QStringLiteral("Geheim-123"));
    }
    store.readable = false;
    {
        CEmailSettings s(folder, &store);
        EXPECT_TRUE(s.password().isEmpty());
        ASSERT_EQ(prompt.messages().size(), 1u);
        EXPECT_TRUE(prompt.messages()[0].text.contains(QStringLiteral("bleibt dort gespeichert")));
        // With a password that was read, an empty one deletes the secret, as
        // EmptyingThePasswordRemovesTheSecret shows. Here the password is empty only because
        // reading failed, so the same call must leave the stored one alone.
        s.SetPassword(QString()); // the page leaves the empty field as it was
    }
    store.readable = true;
    // Drops the notice of the failed read, so that the next start is judged by its own messages.
    prompt.clear();
    {
        CEmailSettings s(folder, &store);
        EXPECT_EQ(s.password(), QStringLiteral("Geheim-123"));
        EXPECT_TRUE(prompt.messages().empty());
    }

    // A new password entered meanwhile replaces it.
    store.readable = false;
    {
        CEmailSettings s(folder, &store);
        s.SetPassword(QStringLiteral("Neu-456"));
    }
    store.readable = true;
    EXPECT_EQ(CEmailSettings(folder, &store).password(), QStringLiteral("Neu-456"));
}

TEST_F(EmailSettingsFile, EmptyingThePasswordRemovesTheSecret)
{
    {
        CEmailSettings s(folder, &store);
        s.SetPassword(QStringLiteral("Geheim-123"));
        ASSERT_EQ(store.secrets.size(), 1u);
        s.SetPassword(QString());
        EXPECT_TRUE(store.secrets.empty());
    }
    EXPECT_TRUE(CEmailSettings(folder, &store).password().isEmpty());
    EXPECT_TRUE(prompt.messages().empty());
}

// Files of the older form: 8-bit strings, the password in the clear.
TEST_F(EmailSettingsFile, OldFileIsReadAndRewrittenWithoutItsPassword)
{
    platform::ArchiveWriter w;
    // The old string form is one length byte followed by the characters, so a text must fit that
    // byte; the longest here has 11.
    auto narrow = [&w](const QByteArray& s) {
        w.writeU8(static_cast<std::uint8_t>(s.size()));
        for (const char c : s)
            w.writeU8(static_cast<std::uint8_t>(c));
    };
    // The order of writes is the file's layout: a 16-bit entry count, here zero, then the account,
    // beginning with server and password.
    w.writeU16(0);
    narrow("smtp.alt.de");
    narrow("klartext");
    narrow("alt@alt.de");
    narrow("Alt");
    narrow("alt");
    w.writeU8(0);
    w.writeU16(25);
    ASSERT_TRUE(platform::replaceFile(file, w.data()));
    {
        CEmailSettings s(folder, &store);
        EXPECT_TRUE(s.entries.empty());
        EXPECT_EQ(s.server, QStringLiteral("smtp.alt.de"));
        EXPECT_EQ(s.password(), QStringLiteral("klartext"));
    }
    const QByteArray bytes = fileBytes();
    EXPECT_FALSE(bytes.contains("klartext"));
    EXPECT_TRUE(bytes.contains(QByteArray("\xFF\xFE\xFF", 3))) << "16-bit strings now";
    // The file no longer holds the password, so this second start can only get it from the store,
    // where the first one moved it.
    CEmailSettings back(folder, &store);
    EXPECT_EQ(back.password(), QStringLiteral("klartext"));
}

TEST_F(EmailSettingsFile, DamagedFileKeepsWhatWasReadAndIsSetAside)
{
    {
        CEmailSettings s(folder, &store);
        for (int i = 0; i < 3; ++i)
            s.entries.push_back(entry(SendCondition::AtTime, i, 0));
        s.server = QStringLiteral("mail.example.org");
        s.port = 465;
    }
    QByteArray bytes = fileBytes();
    // Cut inside the third entry: its subject starts after the text.
    platform::ArchiveWriter one;
    // The three entries differ only in their hour, so one serialised entry serves as the measure
    // for all. The cut keeps the 2-byte count, two whole entries and 5 bytes of the third.
    entry(SendCondition::AtTime, 0, 0).Serialize(one);
    bytes.truncate(2 + 2 * one.data().size() + 5);
    ASSERT_TRUE(platform::replaceFile(file, bytes));

    {
        CEmailSettings s(folder, &store);
        // The half-read third entry is dropped. The account follows the entries in the file, so it
        // was not reached and keeps its defaults: no server, port 25.
        EXPECT_EQ(s.entries.size(), 2u);
        EXPECT_EQ(s.server, QString());
        EXPECT_EQ(s.port, 25);
    }
    EXPECT_TRUE(QFileInfo::exists(file + QStringLiteral(".damaged")));
    // The first start left a readable file in place of the damaged one, and the two rescued
    // entries are in it.
    CEmailSettings back(folder, &store);
    EXPECT_EQ(back.entries.size(), 2u);
}

TEST_F(EmailSettingsFile, ACutInsideTheAccountKeepsTheFieldsBeforeIt)
{
    {
        CEmailSettings s(folder, &store);
        s.server = QStringLiteral("mail.example.org");
        s.senderAddress = QStringLiteral("tank@example.org");
        s.senderName = QStringLiteral("Aquarium");
        s.port = 465;
    }
    QByteArray bytes = fileBytes();
    // Cut inside the sender's name: the server and the address were read.
    const QByteArray name = QStringLiteral("Aquarium").toUtf8();
    // Strings are stored as 16-bit units, low byte first, so zero bytes lie between the letters
    // and the length must be given explicitly. Cutting at + 4 leaves two of the eight letters.
    const qsizetype at = bytes.indexOf(QByteArray("A\0q\0u", 5));
    ASSERT_GT(at, 0) << name.toStdString();
    bytes.truncate(at + 4);
    ASSERT_TRUE(platform::replaceFile(file, bytes));

    CEmailSettings s(folder, &store);
    EXPECT_EQ(s.server, QStringLiteral("mail.example.org"));
    EXPECT_EQ(s.senderAddress, QStringLiteral("tank@example.org"));
    // A string cut short is dropped whole, not kept as "Aq". The port comes after the name and
    // stays at its default.
    EXPECT_EQ(s.senderName, QString());
    EXPECT_EQ(s.port, 25);
}
