// What every page inherits from its base: reads that stay pending until they
// succeed, and the keys that scroll the page.
#include "controllers/PageHarness.h"

#include "shell/ChildFrame.h"
#include "shell/QorDeviceDoc.h"
#include "shell/QorDeviceFormView.h"

#include <gtest/gtest.h>
#include <QApplication>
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

struct Page
{
    test::PageHarness harness;
    ScriptedPage* page = nullptr;

    bool open(const std::deque<BusCode>& answers)
    {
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
    for (const BusCode code : {BusCode::NotAvailable, BusCode::Refused}) {
        SCOPED_TRACE(static_cast<int>(code));
        Page p;
        ASSERT_TRUE(p.open({code, code, code}));
        // The page retries on its own until its read succeeds.
        ASSERT_TRUE(p.harness.runUntil([&] { return p.page->isLoaded(); }, 50));
        EXPECT_EQ(p.page->stepReads, 4);
        EXPECT_EQ(p.told(), 1);
        EXPECT_FALSE(p.page->fullRefreshPending());

        // A later failure is told again.
        p.page->answers = {code};
        p.page->OnSettingsUpdateView();
        ASSERT_TRUE(p.harness.runUntil([&] { return p.page->stepReads == 6; }, 50));
        EXPECT_EQ(p.told(), 2);
        EXPECT_TRUE(p.page->isLoaded());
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
    CQorDeviceDoc* TrackActivation() override
    {
        ++ticks;
        return CQorDeviceFormView::TrackActivation();
    }
    CQorDeviceDoc* GetConnectedDoc() override
    {
        if (isLoaded())
            (void)RefreshLiveValues(nullptr);
        return CQorDeviceFormView::GetConnectedDoc();
    }
    int ticks = 0;
    QLineEdit* autoTime = nullptr;
};

struct CountingPages
{
    test::PageHarness harness;
    std::vector<CountingPage*> pages;

    bool open(int count)
    {
        harness.registerPage(model::Family::Vantorix4, 270, [] { return new CountingPage; });
        if (!harness.open(QStringLiteral("vantorix4"), model::Family::Vantorix4))
            return false;
        for (int i = 1; i < count; ++i)
            harness.document()->OpenPage(270, i, QStringLiteral("Seite %1").arg(i + 1));
        for (CQorDeviceFormView* v : harness.document()->views())
            pages.push_back(dynamic_cast<CountingPage*>(v));
        return static_cast<int>(pages.size()) == count && harness.runUntil([this] {
            return std::all_of(pages.begin(), pages.end(), [](CountingPage* p) { return p->isLoaded(); });
        });
    }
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
        p.harness.idle(3);
        EXPECT_EQ(p.ticks(), std::vector<int>(count, 4));

        CountingPage* last = p.pages.back();
        last->autoTime->setFocus();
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
    EXPECT_EQ(area->activeSubWindow(), front->frame());
    EXPECT_EQ(QApplication::focusWidget(), front->autoTime);
    p.harness.idle();
    EXPECT_EQ(area->activeSubWindow(), front->frame());
    EXPECT_TRUE(p.harness.simulator().writesSinceMark().contains(QStringLiteral("W 907 0")))
        << p.harness.simulator().writesSinceMark().join(QStringLiteral(", ")).toStdString();
}

} // namespace
