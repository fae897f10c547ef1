// The bus address fields of the connection editors and of the device address
// dialog, and the editors' port and time-out, typed into with real keys: every keystroke is taken, the
// nearest limit is shown on leaving the field (Tab, Enter or OK) and handed back by OK, and text that is no
// number is refused with the usual message.

#include "link/Connection.h"
#include "platform/Prompt.h"
#include "shell/ConnectionEditor.h"
#include "shell/DeviceAddressDlg.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <functional>
#include <memory>

namespace {

using devlink::CConnection;

// One dialog with an address field: what it opens with, and what OK handed back.
struct Opened
{
    std::unique_ptr<QDialog> dialog;
    std::function<int()> handedBack;
};

struct Dialog
{
    const char* name;
    int highest;
    std::function<Opened()> open;
};

// A connection editor over TCP/IP, handing back the field `kept` of the record.
template <class Value>
Opened connectionEditor(int family, Value CConnection::*kept)
{
    auto record = std::make_shared<CConnection>();
    record->name = QStringLiteral("Tank");
    record->comPort = 3;
    record->busAddress = 5;
    record->interfaceKind = static_cast<int>(devlink::Interface::Tcp);
    record->ipAddress = QStringLiteral("192.168.1.5");
    record->deviceFamily = static_cast<std::uint8_t>(family);
    auto editor = MakeConnectionEditor(EditorForFamily(family), nullptr, *record, {});
    return {std::move(editor), [record, kept] { return int((*record).*kept); }};
}

Opened connectionEditor(int family)
{
    return connectionEditor(family, &CConnection::busAddress);
}

Opened deviceAddress()
{
    auto target = std::make_shared<std::uint16_t>(7);
    auto dialog = std::make_unique<CDeviceAddressDlg>(nullptr, *target, 5);
    return {std::move(dialog), [target] { return int(*target); }};
}

// The editors' TCP port and answer time-out in milliseconds are held within
// limits of their own: a port of 1 to 65535, at most 999999 ms.
const Dialog kDialogs[] = {
    {"device address", 30, deviceAddress},
    {"serial connection", 30, [] { return connectionEditor(1); }},
    {"full connection", 31, [] { return connectionEditor(2); }},
    {"full connection's port", 65535, [] { return connectionEditor(2, &CConnection::tcpPort); }},
    {"full connection's time-out", 999999, [] { return connectionEditor(2, &CConnection::timeoutMs); }},
    {"network connection's port", 65535, [] { return connectionEditor(4, &CConnection::tcpPort); }},
    {"network connection's time-out", 999999, [] { return connectionEditor(4, &CConnection::timeoutMs); }},
};

enum class Leave
{
    Tab,
    Enter,
    Ok
};

QSpinBox* addressField(QDialog& d, int highest)
{
    for (QSpinBox* s : d.findChildren<QSpinBox*>()) {
        if (s->minimum() == 1 && s->maximum() == highest)
            return s;
    }
    return nullptr;
}

void show(QDialog& d)
{
    d.show();
    QApplication::setActiveWindow(&d);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
}

void typeInto(QSpinBox* field, const QString& text)
{
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
}

void ok(QDialog& d)
{
    auto* box = d.findChild<QDialogButtonBox*>();
    QTest::mouseClick(box->button(QDialogButtonBox::Ok), Qt::LeftButton);
}

TEST(AddressFields, TakeWhatIsTypedAndShowTheNearestLimit)
{
    platform::ScriptedPrompt prompt;
    platform::ScopedPrompt scoped{prompt};
    for (const Dialog& dialog : kDialogs) {
        const QString high = QString::number(dialog.highest);
        struct Case
        {
            QString typed;
            int shown;
        };
        // Below the lowest, one past the highest, one digit more than fits, and a
        // number within the limits.
        const Case cases[] = {{QStringLiteral("0"), 1},
                              {QString::number(dialog.highest + 1), dialog.highest},
                              {high + QStringLiteral("0"), dialog.highest},
                              {QStringLiteral("12"), 12}};
        for (const Case& c : cases) {
            for (const Leave leave : {Leave::Tab, Leave::Enter, Leave::Ok}) {
                SCOPED_TRACE(testing::Message() << dialog.name << ", typed " << c.typed.toStdString()
                                                << ", left by " << int(leave));
                Opened opened = dialog.open();
                show(*opened.dialog);
                QSpinBox* field = addressField(*opened.dialog, dialog.highest);
                ASSERT_NE(field, nullptr);
                typeInto(field, c.typed);
                EXPECT_EQ(field->text(), c.typed) << "a keystroke was refused";
                if (leave == Leave::Tab)
                    QTest::keyClick(field, Qt::Key_Tab);
                else if (leave == Leave::Enter)
                    QTest::keyClick(field, Qt::Key_Return);
                if (leave == Leave::Tab) {
                    EXPECT_EQ(field->text(), QString::number(c.shown));
                }
                if (opened.dialog->isVisible())
                    ok(*opened.dialog);
                EXPECT_FALSE(opened.dialog->isVisible());
                EXPECT_EQ(opened.dialog->result(), QDialog::Accepted);
                EXPECT_EQ(opened.handedBack(), c.shown);
            }
        }
        EXPECT_TRUE(prompt.messages().empty()) << "a number in or out of the limits is told nothing";
    }
}

TEST(AddressFields, RefuseTextThatIsNoNumberAndHandBackNothing)
{
    for (const Dialog& dialog : kDialogs) {
        for (const Leave leave : {Leave::Tab, Leave::Enter, Leave::Ok}) {
            SCOPED_TRACE(testing::Message() << dialog.name << ", left by " << int(leave));
            platform::ScriptedPrompt prompt;
            platform::ScopedPrompt scoped{prompt};
            Opened opened = dialog.open();
            const int before = opened.handedBack();
            show(*opened.dialog);
            QSpinBox* field = addressField(*opened.dialog, dialog.highest);
            ASSERT_NE(field, nullptr);
            typeInto(field, QStringLiteral("x"));
            if (leave == Leave::Tab)
                QTest::keyClick(field, Qt::Key_Tab);
            else if (leave == Leave::Enter)
                QTest::keyClick(field, Qt::Key_Return);
            else
                ok(*opened.dialog);
            QApplication::processEvents();
            ASSERT_EQ(prompt.messages().size(), 1U);
            EXPECT_EQ(prompt.messages().back().text, QStringLiteral("Bitte geben Sie eine ganze Zahl ein."));
            EXPECT_TRUE(opened.dialog->isVisible()) << "the dialog stays open for the user to mend";
            EXPECT_EQ(field->text(), QStringLiteral("x"));
            // OK again, still on the letters: refused again, nothing handed back.
            ok(*opened.dialog);
            EXPECT_TRUE(opened.dialog->isVisible());
            EXPECT_EQ(opened.handedBack(), before);
            // Mended, it is taken.
            typeInto(field, QStringLiteral("9"));
            ok(*opened.dialog);
            EXPECT_FALSE(opened.dialog->isVisible());
            EXPECT_EQ(opened.handedBack(), 9);
        }
    }
}

} // namespace
