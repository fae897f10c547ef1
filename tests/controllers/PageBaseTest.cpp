// What every page inherits from its base: reads that stay pending until they
// succeed, and the keys that scroll the page.
#include "controllers/PageHarness.h"

#include "shell/QorDeviceDoc.h"
#include "shell/QorDeviceFormView.h"

#include <gtest/gtest.h>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <deque>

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

} // namespace
