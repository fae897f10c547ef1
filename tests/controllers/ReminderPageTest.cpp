/*
 * Checks the reminder editor alone and then the reminder page on a simulated device whose current
 * day is preset. ReminderPage opens the page and waits for its first read; the tests then click
 * rows, fill in the modal editor and compare the writes of a save with the expected registers. A
 * modal editor blocks the click that opens it, so its handler has to be registered before that
 * click. Days are counted from 1 January 2000, and a reminder is written as four consecutive
 * registers ending with its text.
 */
#include "controllers/PageHarness.h"

#include "controllers/reminders/ReminderFormView.h"
#include "editors/reminders/EditReminder.h"
#include "support/DialogDriver.h"
#include "widgets/CGridListCtrlEx.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

namespace {

struct ReminderPage
{
    test::PageHarness harness;
    // Null until open() has succeeded; the harness supplies the object.
    CReminderFormView* page = nullptr;

    bool open(const QStringList& args)
    {
        harness.registerPage(model::Family::Vantorix4, 270, [] { return new CReminderFormView; });
        if (!harness.open("vantorix4", model::Family::Vantorix4, args))
            return false;
        page = qobject_cast<CReminderFormView*>(harness.page());
        return page != nullptr && harness.runUntil([this] { return page->isLoaded(); });
    }

    // A real click on the check box of a row.
    void clickBox(int row)
    {
        widgets::CGridListCtrlEx* list = page->list();
        const QRect cell = list->visualRect(list->model()->index(row, 0));
        // Ten pixels from the cell's left edge lies on the check box; the cell's centre could miss
        // it. The events go to the viewport, which is where an item view receives its mouse input.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(cell.left() + 10, cell.center().y()));
    }

    // Returns the writes of this save alone. The idle() lets pending work finish before the trace
    // is read.
    QStringList save()
    {
        harness.simulator().mark();
        harness.document()->OnSettingsSaveChanges();
        harness.idle();
        return harness.simulator().writesSinceMark();
    }
};

// Types text with letters beyond ASCII as a keyboard layout would send them.
void typeText(QWidget* w, const QString& text)
{
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Press, w, Qt::Key_unknown, QString(c), {});
        QTest::sendKeyEvent(QTest::Release, w, Qt::Key_unknown, QString(c), {});
    }
}

// The form in which the simulator's trace shows a block write, for comparing texts.
QString hex(const QByteArray& text)
{
    return QString::fromLatin1(text.toHex());
}

} // namespace

TEST(ReminderEditor, PlainLettersAndLimits)
{
    EXPECT_EQ(CEditReminder::deviceText(QStringLiteral("Öl prüfen")), "Oel pruefen");
    EXPECT_EQ(CEditReminder::deviceText(QStringLiteral("Wasserwechsel gr")), "Wasserwechsel gr");
    // The cut comes after the replacement: "Wasserwechsel " takes 14 characters, "ae" fills 15 and
    // 16, and the b falls off.
    EXPECT_EQ(CEditReminder::deviceText(QStringLiteral("Wasserwechsel äb")), "Wasserwechsel ae")
        << "cut to 16";
    EXPECT_EQ(CEditReminder::deviceText(QStringLiteral("Gießen")), "Giessen");

    CReminderPara r;
    r.text = QStringLiteral("  Filter   ");
    r.intervalDays = 10;
    CEditReminder editor(nullptr, r, 9000);
    EXPECT_EQ(editor.textEdit()->text(), "  Filter") << "only trailing blanks are dropped";
    EXPECT_FALSE(editor.activeBox()->isChecked());
    // Device day 9000 plus the interval of 10 days.
    EXPECT_EQ(editor.dueDate()->date(), QDate(2000, 1, 1).addDays(9010));
    // The interval is held between 1 and 800 while typing, so 0 becomes 1 and 1000 becomes 800.
    // The 800 of the last pass is what accept() stores below.
    for (const auto& [typed, held] : {std::pair{"0", 1}, std::pair{"1000", 800}}) {
        editor.daysBox()->setFocus();
        editor.daysBox()->selectAll();
        QTest::keyClicks(editor.daysBox(), QLatin1String(typed));
        EXPECT_EQ(editor.daysBox()->value(), held) << typed;
    }
    // Writes the entries back into the reminder handed to the constructor, which is why r can be
    // checked afterwards.
    editor.accept();
    EXPECT_EQ(r.dueDay, CReminderPara::kInactive) << "an inactive reminder stays unscheduled";
    EXPECT_EQ(r.intervalDays, 800);
}

TEST(ReminderPage, ANewReminderIsScheduledFromTheDeviceDay)
{
    ReminderPage s;
    // Register 906 presets the device's current day, from which due dates are reckoned.
    ASSERT_TRUE(s.open({"--firmware", "737", "--set", "906=9000"}));
    widgets::CGridListCtrlEx* list = s.page->list();
    ASSERT_EQ(list->rowCount(), 8);
    EXPECT_EQ(list->cellText(0, 1), "---");
    EXPECT_FALSE(list->isChecked(0));
    EXPECT_TRUE(list->isChecked(1)) << "day 8990 is past";

    // Clicks the text column, which selects the row without touching the check box in column 0.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(0, 2)).center());
    ASSERT_TRUE(s.page->editButton()->isEnabled());
    test::onNextModal<CEditReminder>([](CEditReminder* editor) {
        QTest::mouseClick(editor->activeBox(), Qt::LeftButton, {},
                          QPoint(6, editor->activeBox()->height() / 2));
        editor->daysBox()->setFocus();
        editor->daysBox()->selectAll();
        QTest::keyClicks(editor->daysBox(), "14");
        editor->textEdit()->setFocus();
        typeText(editor->textEdit(), QStringLiteral("Öl prüfen"));
        EXPECT_EQ(editor->textEdit()->text(), "Oel pruefen");
        QTest::mouseClick(editor->buttons()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    QTest::mouseClick(s.page->editButton(), Qt::LeftButton);
    const QStringList saved = s.save();
    // Due on 9000 + 14 = 9014. Row 0 occupies registers 256 to 259, and the text goes out with its
    // umlauts already replaced.
    EXPECT_EQ(saved, (QStringList{"W 256 9014", "W 257 0", "W 258 14", "B 259 " + hex("Oel pruefen")}))
        << saved.join(QLatin1Char(' ')).toStdString();
    EXPECT_FALSE(s.page->isModified());
}

// A reminder confirmed in its editor as it was, or changed and changed back,
// is no change: nothing is asked or written.
TEST(ReminderPage, AReminderConfirmedUnchangedOrChangedBackLeavesThePageUnmodified)
{
    ReminderPage s;
    ASSERT_TRUE(s.open({"--firmware", "737", "--set", "906=9000"}));
    widgets::CGridListCtrlEx* list = s.page->list();
    // A null text leaves the field alone and just confirms the editor. Otherwise the old text is
    // deleted first, so an empty but non-null text would clear the field.
    const auto editText = [&](int row, const QString& text) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->model()->index(row, 2)).center());
        test::onNextModal<CEditReminder>([text](CEditReminder* editor) {
            if (!text.isNull()) {
                editor->textEdit()->setFocus();
                editor->textEdit()->selectAll();
                QTest::keyClick(editor->textEdit(), Qt::Key_Backspace);
                QTest::keyClicks(editor->textEdit(), text);
            }
            QTest::mouseClick(editor->buttons()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
        QTest::mouseClick(s.page->editButton(), Qt::LeftButton);
    };
    // Row 0 is not active: OK schedules nothing (an active one is scheduled
    // afresh from the device's day, which is a change).
    editText(0, QString());
    EXPECT_FALSE(s.page->isModified()) << "confirmed as it was";
    // Taken from the list before the change, so the second edit restores what the device
    // delivered.
    const QString text = list->cellText(0, 2);
    editText(0, QStringLiteral("Filter"));
    EXPECT_TRUE(s.page->isModified());
    editText(0, text);
    EXPECT_FALSE(s.page->isModified()) << "changed back";
    EXPECT_TRUE(s.save().isEmpty());

    editText(0, QStringLiteral("Filter"));
    // The reminder goes whole, as it was read but for its text.
    EXPECT_EQ(s.save(), (QStringList{"W 256 65535", "W 257 0", "W 258 30", "B 259 " + hex("Filter")}));
}

TEST(ReminderPage, ADueRepeatingReminderMarkedDoneMovesOn)
{
    // Both answers start from a fresh page: No must leave the tick and write nothing, Yes moves
    // the reminder on.
    for (const platform::Answer answer : {platform::Answer::No, platform::Answer::Yes}) {
        ReminderPage s;
        ASSERT_TRUE(s.open({"--firmware", "737", "--set", "906=9000"}));
        s.harness.prompt().answer(answer);
        s.clickBox(1);
        EXPECT_EQ(s.harness.prompt().askedIds(), std::vector<int>{210});
        if (answer == platform::Answer::No) {
            EXPECT_TRUE(s.page->list()->isChecked(1));
            EXPECT_TRUE(s.save().isEmpty());
            continue;
        }
        EXPECT_FALSE(s.page->list()->isChecked(1));
        // Counted from the device's day, 9000 + 7, and not from the old due day: 8990 + 7 = 8997
        // would be past again.
        EXPECT_EQ(s.page->reminder(1).dueDay, 9007);
        const QStringList saved = s.save();
        ASSERT_EQ(saved.size(), 4);
        // Each row's registers lie 12 above those of the row before, so row 1 begins at 256 + 12 =
        // 268.
        EXPECT_EQ(saved.mid(0, 3), (QStringList{"W 268 9007", "W 269 1", "W 270 7"}));
        EXPECT_TRUE(saved.back().startsWith("B 271 ")) << "the text goes out with the rest";
        EXPECT_FALSE(s.page->isModified());
    }
}

TEST(ReminderPage, ANewerDeviceReportsItsDueReminders)
{
    ReminderPage s;
    ASSERT_TRUE(s.open({"--set", "906=9000"}));
    // Opened without the older firmware number, the page asks the device for register 10705. The
    // ticks are checked after that read and one more idle(), so that the answer has reached the
    // list.
    ASSERT_TRUE(s.harness.runUntil([&s] { return s.harness.simulator().trace().contains("R 10705"); }));
    s.harness.idle();
    EXPECT_FALSE(s.page->list()->isChecked(0));
    EXPECT_TRUE(s.page->list()->isChecked(1));
}
