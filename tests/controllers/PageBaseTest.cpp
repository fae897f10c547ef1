// What every page inherits from its base: reads that stay pending until they
// succeed, and the keys that scroll the page.
#include "controllers/PageHarness.h"

#include "shell/ChildFrame.h"
#include "shell/QorDeviceDoc.h"
#include "shell/QorDeviceFormView.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <deque>
#include <vector>

namespace {

using devlink::BusCode;

// A tall page with one parameter and a step of its own whose reads fail as scripted.
class ScriptedPage final : public CQorDeviceFormView
{
public:
    // The step's read hands out one scripted code per call and answers Ok once the queue is empty,
    // so n scripted failures make read n + 1 the first to succeed. The spacing of 3000 keeps the
    // second field far below the first.
    ScriptedPage()
    {
        auto* layout = new QVBoxLayout(formWidget());
        autoTime = new QLineEdit;
        layout->addWidget(autoTime);
        layout->addSpacing(3000);
        layout->addWidget(new QLineEdit);
        form().bind(autoTime, form::device(907));
        form().step(
            [this] {
                // Counted before the queue is looked at, so failed reads and successful ones both
                // add to the number the tests compare.
                ++stepReads;
                if (answers.empty())
                    return BusCode::Ok;
                const BusCode code = answers.front();
                answers.pop_front();
                return code;
            },
            [] { return BusCode::Ok; });
    }
    std::deque<BusCode> answers;
    int stepReads = 0;
    QLineEdit* autoTime = nullptr;
};

// Joins a harness with the scripted page it opened. The page pointer is borrowed: it is null until
// open() succeeds and must not be used once the harness is gone.
struct Page
{
    test::PageHarness harness;
    ScriptedPage* page = nullptr;

    bool open(const std::deque<BusCode>& answers)
    {
        // The maker is stored and runs when the document builds its page, so it holds its own copy
        // of the answers. They are put in place before the page is handed over, because its first
        // read must already meet them.
        harness.registerPage(model::Family::Vantorix4, 270, [answers] {
            auto* p = new ScriptedPage;
            p->answers = answers;
            return p;
        });
        if (!harness.open(QStringLiteral("vantorix4"), model::Family::Vantorix4))
            return false;
        page = dynamic_cast<ScriptedPage*>(harness.page());
        return page != nullptr;
    }
    // Counts over the prompt's whole list of messages, so the number adds up during a test: the
    // second report gives 2, not 1.
    [[nodiscard]] int told()
    {
        int n = 0;
        for (const platform::Message& m : harness.prompt().messages())
            n += m.text.contains(QStringLiteral("Einstellung")) ? 1 : 0;
        return n;
    }
};

TEST(PageBase, AFailedReadStaysPendingAndIsToldOnce)
{
    // Both codes must lead to the same behaviour: the read stays pending and one message is shown
    // however often it fails.
    for (const BusCode code : {BusCode::NotAvailable, BusCode::Refused}) {
        SCOPED_TRACE(static_cast<int>(code));
        Page p;
        ASSERT_TRUE(p.open({code, code, code}));
        // The page retries on its own until its read succeeds.
        ASSERT_TRUE(p.harness.runUntil([&] { return p.page->isLoaded(); }, 50));
        // Three scripted failures and the Ok that follows the emptied queue make 4 reads.
        EXPECT_EQ(p.page->stepReads, 4);
        EXPECT_EQ(p.told(), 1);
        EXPECT_FALSE(p.page->fullRefreshPending());

        // A later failure is told again.
        p.page->answers = {code};
        p.page->OnSettingsUpdateView();
        // The page is already loaded here, so isLoaded() cannot tell when the new read is done.
        // The count can: 4 reads so far, one scripted failure and one success give 6.
        ASSERT_TRUE(p.harness.runUntil([&] { return p.page->stepReads == 6; }, 50));
        EXPECT_EQ(p.told(), 2);
        EXPECT_TRUE(p.page->isLoaded());
    }
}

TEST(PageBase, ShowsNoValueBeforeItsFirstReadAndSaysItIsReading)
{
    Page p;
    // One scripted failure covers the single idle step further down, after which the page must
    // still be reading.
    ASSERT_TRUE(p.open({BusCode::NotAvailable}));
    auto* note = p.page->findChild<QLabel*>(QStringLiteral("readingNote"));
    ASSERT_NE(note, nullptr);
    EXPECT_FALSE(p.page->showsValues());
    EXPECT_FALSE(p.page->autoTime->isEnabled()) << "nothing can be edited that was not read";
    EXPECT_FALSE(note->isHidden());
    // Whatever the field holds is not drawn.
    p.page->autoTime->setText(QStringLiteral("12"));
    // The check works on pictures, since text() would return the contents whether they are painted
    // or not. Two different texts must give the same image; the same image later serves to show
    // that a loaded field looks different.
    const QImage twelve = p.page->autoTime->grab().toImage();
    p.page->autoTime->setText(QStringLiteral("0"));
    EXPECT_EQ(p.page->autoTime->grab().toImage(), twelve);

    // A failed first read keeps the page reading.
    p.harness.idle();
    EXPECT_FALSE(p.page->isLoaded());
    EXPECT_FALSE(p.page->showsValues());
    ASSERT_TRUE(p.harness.runUntil([&] { return p.page->isLoaded(); }, 50));
    EXPECT_TRUE(p.page->showsValues());
    EXPECT_TRUE(p.page->autoTime->isEnabled());
    EXPECT_TRUE(note->isHidden());
    EXPECT_NE(p.page->autoTime->grab().toImage(), twelve) << "the value read is drawn";
}

// "Anzeige aktualisieren" reads over the user's changes only after the save question.
TEST(PageBase, RefreshingAModifiedPageAsksTheSaveQuestionFirst)
{
    // One answer to the save question and its outcome. An empty shown stands for the value first
    // read from the device, which is not known when the table is written.
    struct Case
    {
        platform::Answer answer;
        QString writes; // what reaches the device
        QString shown;  // what the field shows afterwards
        bool modified;
    };
    // Yes writes the typed 0 and reads it back, No writes nothing and brings the old value back,
    // Cancel leaves the typed 0 in the field and the page modified.
    const Case cases[] = {
        {platform::Answer::Yes, QStringLiteral("W 907 0"), QStringLiteral("0"), false},
        {platform::Answer::No, QString(), QString(), false},
        {platform::Answer::Cancel, QString(), QStringLiteral("0"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        Page p;
        ASSERT_TRUE(p.open({}));
        ASSERT_TRUE(p.harness.runUntil([&] { return p.page->isLoaded(); }, 50));
        const QString read = p.page->autoTime->text();
        // The device's value must differ from the 0 typed below, or the page would not become
        // modified and the three outcomes would look alike.
        ASSERT_NE(read, QStringLiteral("0"));
        p.page->autoTime->setFocus();
        p.page->autoTime->selectAll();
        QTest::keyClicks(p.page->autoTime, QStringLiteral("0"));
        ASSERT_TRUE(p.page->isModified());
        // Writes are collected from this mark on, so what opening the page may have sent does not
        // count.
        p.harness.simulator().mark();
        // The answer has to be scripted before the refresh is asked for, because the question is
        // put during that call: its message is checked right after it, without an idle step.
        p.harness.prompt().answer(c.answer);
        const int reads = p.page->stepReads;
        p.page->OnSettingsUpdateView();
        ASSERT_EQ(p.harness.prompt().messages().size(), 1u)
            << p.harness.prompt().messages().front().text.toStdString();
        EXPECT_EQ(p.harness.prompt().messages().front().id, 670);
        p.harness.idle(2);
        EXPECT_EQ(p.harness.simulator().writesSinceMark().join(QStringLiteral(", ")), c.writes);
        EXPECT_EQ(p.page->autoTime->text(), c.shown.isEmpty() ? read : c.shown);
        EXPECT_EQ(p.page->isModified(), c.modified);
        // Compares two truths: the read count has grown exactly when the answer was not Cancel.
        // Yes and No both read again, Cancel must leave the count as it was.
        EXPECT_EQ(p.page->stepReads > reads, c.answer != platform::Answer::Cancel) << "read again";
    }
}

// A page with one setting that counts its ticks and reads a live value on
// each of them, as the start page reads the device's clock.
class CountingPage final : public CQorDeviceFormView
{
public:
    CountingPage()
    {
        auto* layout = new QVBoxLayout(formWidget());
        autoTime = new QLineEdit;
        layout->addWidget(autoTime);
        form().bind(autoTime, form::device(907));
        auto* minute = new QLineEdit;
        layout->addWidget(minute);
        form().bind(minute, form::device(905)).live();
    }
    // Counts the call and passes it on, so the base class still does its own work on each tick.
    CQorDeviceDoc* TrackActivation() override
    {
        ++ticks;
        return CQorDeviceFormView::TrackActivation();
    }
    // Live values are read once the page is loaded and not earlier. The result of that read is
    // dropped; the caller gets the base class's document.
    CQorDeviceDoc* GetConnectedDoc() override
    {
        if (isLoaded())
            (void)RefreshLiveValues(nullptr);
        return CQorDeviceFormView::GetConnectedDoc();
    }
    int ticks = 0;
    QLineEdit* autoTime = nullptr;
};

// Opens several pages of one document and keeps borrowed pointers to them, in the order of the
// document's views.
struct CountingPages
{
    test::PageHarness harness;
    std::vector<CountingPage*> pages;

    bool open(int count)
    {
        harness.registerPage(model::Family::Vantorix4, 270, [] { return new CountingPage; });
        if (!harness.open(QStringLiteral("vantorix4"), model::Family::Vantorix4))
            return false;
        // The harness has opened the first page, so the loop starts at 1 and opens the same key
        // under further sub-indexes: a count of 3 adds 1 and 2, titled "Seite 2" and "Seite 3".
        for (int i = 1; i < count; ++i)
            harness.document()->OpenPage(270, i, QStringLiteral("Seite %1").arg(i + 1));
        for (CQorDeviceFormView* v : harness.document()->views())
            pages.push_back(dynamic_cast<CountingPage*>(v));
        // The number of views is compared first, so a page that failed to open ends the wait at
        // once.
        return static_cast<int>(pages.size()) == count && harness.runUntil([this] {
            return std::all_of(pages.begin(), pages.end(), [](CountingPage* p) { return p->isLoaded(); });
        });
    }
    // Loading takes idle steps that tick the pages too, so a test sets the counters to zero before
    // it counts.
    void resetTicks()
    {
        for (CountingPage* p : pages)
            p->ticks = 0;
    }
    [[nodiscard]] std::vector<int> ticks() const
    {
        std::vector<int> t;
        for (const CountingPage* p : pages)
            t.push_back(p->ticks);
        return t;
    }
};

TEST(RefreshPass, EachOpenPageGetsOneTickAnIdleStepAndAChangeIsWrittenOnTheNextStep)
{
    for (const int count : {1, 2, 5}) {
        SCOPED_TRACE(count);
        CountingPages p;
        ASSERT_TRUE(p.open(count));
        p.resetTicks();
        p.harness.idle();
        EXPECT_EQ(p.ticks(), std::vector<int>(count, 1));
        // The counters are not reset in between: 1 tick from the step before and 3 from these give
        // 4 on each page.
        p.harness.idle(3);
        EXPECT_EQ(p.ticks(), std::vector<int>(count, 4));

        // The change is made on the last page, so with five pages one idle step must still reach
        // the end of the row.
        CountingPage* last = p.pages.back();
        last->autoTime->setFocus();
        // Selecting the whole text makes the typed 0 replace the old value; without it the 0 would
        // be added to that value and another number written.
        QTest::keyClick(last->autoTime, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(last->autoTime, QStringLiteral("0"));
        p.harness.simulator().mark();
        p.harness.document()->OnSettingsSaveChanges();
        p.harness.idle();
        EXPECT_EQ(p.harness.simulator().writesSinceMark(), QStringList{QStringLiteral("W 907 0")});
        EXPECT_FALSE(last->isModified());
    }
}

TEST(RefreshPass, SavingEveryPageLeavesTheUserOnThePageAndFieldTheyWereOn)
{
    CountingPages p;
    p.harness.showNavigation();
    ASSERT_TRUE(p.open(3));
    QWidget* window = p.harness.window();
    QApplication::setActiveWindow(window);
    // Keyboard focus belongs to the active window, so the focus checks below mean something only
    // after the window system has activated this one.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QMdiArea* area = p.pages.front()->frame()->mdiArea();
    ASSERT_NE(area, nullptr);
    // The user works on the second of three pages and is still typing.
    CountingPage* front = p.pages[1];
    area->setActiveSubWindow(front->frame());
    front->autoTime->setFocus();
    QTest::keyClick(front->autoTime, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(front->autoTime, QStringLiteral("0"));
    ASSERT_EQ(area->activeSubWindow(), front->frame());

    p.harness.simulator().mark();
    p.harness.document()->OnSettingsSaveChanges();
    // Checked before an idle step and again after it: neither the call that requests the saving
    // nor the pass that carries it out may leave another page or field in front.
    EXPECT_EQ(area->activeSubWindow(), front->frame());
    EXPECT_EQ(QApplication::focusWidget(), front->autoTime);
    p.harness.idle();
    EXPECT_EQ(area->activeSubWindow(), front->frame());
    EXPECT_TRUE(p.harness.simulator().writesSinceMark().contains(QStringLiteral("W 907 0")))
        << p.harness.simulator().writesSinceMark().join(QStringLiteral(", ")).toStdString();

    // The same while another window is in front (a menu, a dialog), when the
    // area has no active page: the focus comes back to the field once the
    // program's window is active again, and every page reads anew.
    for (const auto request :
         {CQorDeviceFormView::Request::Write, CQorDeviceFormView::Request::FullRefresh}) {
        SCOPED_TRACE(static_cast<int>(request));
        QWidget other;
        other.show();
        QApplication::setActiveWindow(&other);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        // Requested while the other window is active, so the pages are gone through at a moment
        // when the field cannot hold the focus.
        CQorDeviceFormView::RequestEveryPage(*p.harness.document(), request);
        other.close();
        QApplication::setActiveWindow(window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        // currentSubWindow() still names the page in front when the area itself is not active,
        // where activeSubWindow() would give null.
        EXPECT_EQ(area->currentSubWindow(), front->frame());
        EXPECT_EQ(QApplication::focusWidget(), front->autoTime);
        p.harness.idle(2);
        EXPECT_EQ(area->currentSubWindow(), front->frame());
        EXPECT_EQ(QApplication::focusWidget(), front->autoTime);
        // Two idle steps must have worked off the request on all three pages, not just on the one
        // in front.
        for (CountingPage* page : p.pages)
            EXPECT_FALSE(page->writePending() || page->fullRefreshPending());
    }
}

} // namespace
