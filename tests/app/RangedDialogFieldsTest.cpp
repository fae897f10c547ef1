// The number fields of the dialogs that the system pages and the set-point
// page open, typed into with real keys in German and in English: every
// keystroke is taken, the nearest limit is shown when the field is left by
// Tab and is what Enter or OK keep - on the device where the dialog writes
// to it, in the caller's value where it hands it back - and text that is no
// number is refused with the usual message and keeps nothing.

#include "controllers/PageHarness.h"
#include "SimulatedDevices.h"
#include "support/ScopedLocale.h"

#include "measurement/setpoints/EditFileDynamicNominalValue.h"
#include "model/QorDevice.h"
#include "settings/network/LANProperties.h"
#include "settings/network/WebserverProperties.h"
#include "settings/notifications/ConfigPushNotifications.h"
#include "shell/QorDeviceDoc.h"
#include "shell/QorDeviceFormView.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace {

// A dialog opened on one of its number fields, and what it kept after OK:
// the write the simulator received for the field, or the value handed back.
struct Opened
{
    std::unique_ptr<CEditorDialog> dialog;
    QWidget* field = nullptr;
    std::function<QString()> kept;
};

struct Field
{
    const char* name;
    double low;
    double high;
    int decimals;
    std::function<Opened(test::PageHarness&)> open;
    // What the dialog must keep for a number within the limits.
    std::function<QString(double)> keeps;
};

// The write of parameter `number` since the dialog opened.
std::function<QString()> written(test::PageHarness& h, int number)
{
    return [&h, number] {
        const QString head = QStringLiteral("W %1 ").arg(number);
        for (const QString& w : h.simulator().writesSinceMark())
            if (w.startsWith(head))
                return w;
        return QString();
    };
}

std::function<QString(double)> writes(int number)
{
    return [number](double v) { return QStringLiteral("W %1 %2").arg(number).arg(v); };
}

QString handedBack(double v)
{
    return QString::number(v, 'f', 2);
}

// What an accepted dialog handed back; nothing otherwise.
std::function<QString()> handedBackBy(const QDialog* dialog, std::function<double()> value)
{
    return [dialog, value = std::move(value)] {
        return dialog->result() == QDialog::Accepted ? handedBack(value()) : QString();
    };
}

Opened lanField(test::PageHarness& h, QSpinBox* (CLANProperties::*field)() const, int number)
{
    auto dialog = std::make_unique<CLANProperties>(nullptr, *h.document()->device());
    if (!dialog->load())
        return {};
    h.simulator().mark();
    QWidget* f = (dialog.get()->*field)();
    return {std::move(dialog), f, written(h, number)};
}

Opened webserverPort(test::PageHarness& h)
{
    auto dialog = std::make_unique<CWebserverProperties>(nullptr, *h.document()->device());
    if (!dialog->load())
        return {};
    h.simulator().mark();
    QWidget* f = dialog->port();
    return {std::move(dialog), f, written(h, 1830)};
}

Opened pushRepeat(test::PageHarness& h)
{
    auto values = std::make_shared<std::array<std::uint32_t, 3>>();
    auto repeat = std::make_shared<std::int32_t>(10);
    auto dialog = std::make_unique<CConfigPushNotifications>(nullptr, h.document()->device(), (*values)[0],
                                                             (*values)[1], (*values)[2], *repeat);
    QWidget* f = dialog->repeatEdit();
    auto kept = handedBackBy(dialog.get(), [values, repeat] { return double(*repeat); });
    return {std::move(dialog), f, kept};
}

// A set-point row of a pH file (4.5 to 9.5 with two decimals).
Opened setPointRow(test::PageHarness&)
{
    constexpr int kPh = 2;
    auto dialog = std::make_unique<CEditDNVFileRow>(nullptr, kPh, QDate(2026, 3, 1), QTime(6, 30), 7.0);
    CEditDNVFileRow* row = dialog.get();
    return {std::move(dialog), row->valueEdit(), handedBackBy(row, [row] { return row->value(); })};
}

const Field kFields[] = {
    {"LAN time zone", -13, 13, 0, [](auto& h) { return lanField(h, &CLANProperties::timeZone, 1840); },
     writes(1840)},
    {"LAN update interval", 0, 30000, 0, [](auto& h) { return lanField(h, &CLANProperties::interval, 4003); },
     writes(4003)},
    {"web server port", 0, 65535, 0, webserverPort, writes(1830)},
    {"push repeat time", 2, 60, 0, pushRepeat, handedBack},
    {"set-point", 4.5, 9.5, 2, setPointRow, handedBack},
};

enum class Leave
{
    Tab,
    Enter,
    Ok
};

// A number as the user writes it.
QString typed(double v, int decimals)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(v, 'f', decimals);
}

void show(QDialog& d)
{
    d.show();
    QApplication::setActiveWindow(&d);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
}

void typeInto(QWidget* field, const QString& text)
{
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
}

QString textOf(QWidget* field)
{
    if (auto* spin = qobject_cast<QSpinBox*>(field))
        return spin->cleanText();
    auto* edit = qobject_cast<QLineEdit*>(field);
    return edit != nullptr ? edit->text() : field->findChild<QLineEdit*>()->text();
}

void leave(CEditorDialog& d, QWidget* field, Leave how)
{
    if (how == Leave::Tab)
        QTest::keyClick(field, Qt::Key_Tab);
    else if (how == Leave::Enter)
        QTest::keyClick(field, Qt::Key_Return);
    if (how != Leave::Enter && d.isVisible())
        QTest::mouseClick(d.buttons()->button(QDialogButtonBox::Ok), Qt::LeftButton);
}

class RangedDialogFields : public testing::TestWithParam<int>
{
protected:
    RangedDialogFields()
        : m_language(GetParam()),
          m_locale(GetParam() != 0 ? test::ScopedLocale::english() : test::ScopedLocale::german())
    {}

    test::PageHarness harness;

    bool connect()
    {
        harness.registerPage(model::Family::Vantorix3, 100, [] { return new CQorDeviceFormView; });
        return harness.open(QStringLiteral("vantorix3"), model::Family::Vantorix3);
    }

private:
    test::ScopedPageLanguage m_language;
    test::ScopedLocale m_locale;
};

TEST_P(RangedDialogFields, TakeWhatIsTypedAndKeepTheNearestLimit)
{
    ASSERT_TRUE(connect());
    for (const Field& field : kFields) {
        const double step = field.decimals == 0 ? 1 : 0.1;
        const double more = field.high * 10 + (field.decimals == 0 ? 9 : 0);
        const double within = field.decimals == 0 ? std::floor((field.low + field.high) / 2) : 6.25;
        // One past each limit, one digit more than fits, and a number within.
        std::vector<std::pair<QString, double>> cases;
        for (const double v : {field.low - step, field.high + step, more, within})
            cases.emplace_back(typed(v, field.decimals == 0 || v == std::floor(v) ? 0 : 2), v);
        // A point is taken as the decimal sign whatever the user's is.
        if (field.decimals > 0)
            cases.emplace_back(QStringLiteral("6.25"), 6.25);
        for (const auto& [text, v] : cases) {
            const double held = std::clamp(v, field.low, field.high);
            for (const Leave how : {Leave::Tab, Leave::Enter, Leave::Ok}) {
                SCOPED_TRACE(testing::Message()
                             << field.name << ", typed " << text.toStdString() << ", left by " << int(how));
                Opened opened = field.open(harness);
                ASSERT_NE(opened.field, nullptr);
                show(*opened.dialog);
                typeInto(opened.field, text);
                EXPECT_EQ(textOf(opened.field), text) << "a keystroke was refused";
                if (how == Leave::Tab) {
                    QTest::keyClick(opened.field, Qt::Key_Tab);
                    EXPECT_EQ(textOf(opened.field), typed(held, field.decimals));
                }
                leave(*opened.dialog, opened.field, how == Leave::Tab ? Leave::Ok : how);
                EXPECT_FALSE(opened.dialog->isVisible());
                EXPECT_EQ(opened.kept(), field.keeps(held));
            }
        }
    }
    for (const auto& m : harness.prompt().messages())
        ADD_FAILURE() << "told: " << m.text.toStdString()
                      << " (a number in or out of the limits is told nothing)";
}

TEST_P(RangedDialogFields, RefuseTextThatIsNoNumberAndKeepNothing)
{
    ASSERT_TRUE(connect());
    const bool english = GetParam() != 0;
    for (const Field& field : kFields) {
        QStringList noNumbers = {QStringLiteral("ab")};
        // A field of whole numbers takes no decimals; the other language's
        // decimal sign is none where the point is the user's.
        if (field.decimals == 0)
            noNumbers << typed(12.5, 1);
        else if (english)
            noNumbers << QStringLiteral("6,25");
        for (const QString& text : noNumbers) {
            for (const Leave how : {Leave::Tab, Leave::Enter, Leave::Ok}) {
                SCOPED_TRACE(testing::Message()
                             << field.name << ", typed " << text.toStdString() << ", left by " << int(how));
                const std::size_t told = harness.prompt().messages().size();
                Opened opened = field.open(harness);
                ASSERT_NE(opened.field, nullptr);
                show(*opened.dialog);
                typeInto(opened.field, text);
                leave(*opened.dialog, opened.field, how);
                QApplication::processEvents();
                // Each time the text would be taken, leaving the field or OK,
                // it is refused with the usual message.
                const auto messages = harness.prompt().messages();
                const QString usual = field.decimals == 0
                                          ? (english ? QStringLiteral("Please enter a whole number.")
                                                     : QStringLiteral("Bitte geben Sie eine ganze Zahl ein."))
                                          : (english ? QStringLiteral("Please enter a number.")
                                                     : QStringLiteral("Bitte geben Sie eine Zahl ein."));
                ASSERT_GT(messages.size(), told);
                for (std::size_t i = told; i < messages.size(); ++i)
                    EXPECT_EQ(messages[i].text, usual);
                EXPECT_TRUE(opened.dialog->isVisible()) << "the dialog stays open for the user to mend";
                EXPECT_TRUE(textOf(opened.field).contains(text));
                EXPECT_EQ(opened.kept(), QString()) << "nothing is kept";
                opened.dialog->reject();
            }
        }
    }
}

// A time zone the device holds outside the dialog's limits (+14, set on the
// start page) is shown as it is and written back unchanged by a save that
// leaves it alone; left by the user, it is held within them.
TEST_P(RangedDialogFields, ATimeZoneReadOutsideTheLimitsIsKeptUntilTheUserLeavesIt)
{
    ASSERT_TRUE(connect());
    ASSERT_EQ(harness.document()->device()->WriteParameter(1840, false, -1, 14), devlink::BusCode::Ok);
    for (const bool left : {false, true}) {
        SCOPED_TRACE(left ? "left by Tab" : "left alone");
        Opened opened = lanField(harness, &CLANProperties::timeZone, 1840);
        ASSERT_NE(opened.field, nullptr);
        show(*opened.dialog);
        EXPECT_EQ(textOf(opened.field), QStringLiteral("14"));
        if (left) {
            opened.field->setFocus();
            QTest::keyClick(opened.field, Qt::Key_Tab);
            EXPECT_EQ(textOf(opened.field), QStringLiteral("13"));
        }
        QTest::mouseClick(opened.dialog->buttons()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        EXPECT_FALSE(opened.dialog->isVisible());
        EXPECT_EQ(opened.kept(), left ? QStringLiteral("W 1840 13") : QStringLiteral("W 1840 14"));
        ASSERT_EQ(harness.document()->device()->WriteParameter(1840, false, -1, 14), devlink::BusCode::Ok);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, RangedDialogFields, testing::Values(0, 1),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::string(info.param != 0 ? "english" : "german");
                         });

} // namespace
