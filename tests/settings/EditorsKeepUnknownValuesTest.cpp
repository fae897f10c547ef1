// An entry read from a file or a device may hold values that its editor does
// not offer. Editing another field and pressing OK writes them back unchanged.

#include "settings/notifications/EditEmail.h"
#include "settings/notifications/EditEmailVantorix.h"
#include "settings/notifications/EditSMS.h"

#include <gtest/gtest.h>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTest>
#include <QTimeEdit>

namespace {

void typeInto(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

TEST(EditorsKeepUnknownValues, PcMailEntry)
{
    CEmail entry;
    entry.condition = 9;
    entry.timeStatus = notifications::TimeStatus::Invalid;
    CEditEmail editor(nullptr, &entry, nullptr);
    editor.show();
    EXPECT_EQ(editor.findChild<QComboBox*>(QStringLiteral("condition"))->currentIndex(), -1);
    typeInto(editor.findChild<QLineEdit*>(QStringLiteral("subject")), QStringLiteral("Abend"));
    editor.accept();
    EXPECT_EQ(entry.subject, QStringLiteral("Abend"));
    EXPECT_EQ(entry.condition, 9);
    EXPECT_EQ(entry.timeStatus, notifications::TimeStatus::Invalid);
}

TEST(EditorsKeepUnknownValues, DeviceMailEntry)
{
    struct Case
    {
        int condition, timing, minutes;
    };
    // An unknown condition; a known one with an unknown timing; a time past midnight.
    for (const Case c : {Case{7, 200, 1500}, Case{1, 9, 90}, Case{1, 1, 1500}}) {
        CEmailVantorix entry;
        entry.condition = static_cast<std::uint8_t>(c.condition);
        entry.timing = static_cast<std::uint8_t>(c.timing);
        entry.minutes = static_cast<std::uint16_t>(c.minutes);
        CEditEmailVantorix editor(nullptr, &entry);
        editor.show();
        typeInto(editor.subjectEdit(), QStringLiteral("Abend"));
        editor.accept();
        EXPECT_EQ(entry.subject, QStringLiteral("Abend"));
        EXPECT_EQ(entry.condition, c.condition);
        EXPECT_EQ(entry.timing, c.timing);
        EXPECT_EQ(entry.minutes, c.minutes);
    }
}

TEST(EditorsKeepUnknownValues, SmsEntry)
{
    CSMS entry;
    entry.condition = 4;
    entry.address = 0;
    entry.responseTime = 0;
    CEditSMS editor(nullptr, 3.01, &entry, 0);
    editor.show();
    typeInto(editor.phoneEdit(), QStringLiteral("0171 555"));
    editor.accept();
    EXPECT_EQ(entry.phone, QStringLiteral("+0171555"));
    EXPECT_EQ(entry.address, 0);
    EXPECT_EQ(entry.responseTime, 0);

    // The call password is a secret.
    EXPECT_EQ(editor.passwordEdit()->echoMode(), QLineEdit::Password);
}

} // namespace
