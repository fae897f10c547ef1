// Light pages that cannot be read: each reads every channel the device holds,
// and one whose items the device did not place says why, once.

#include "controllers/PageHarness.h"

#include "lighting/illumination/Vantorix4IlluminationFormView.h"
#include "lighting/illumination/VantorixMiniIlluminationFormView.h"
#include "lighting/multichannel/MultichannelSetupFormView.h"
#include "lighting/overview/DimmCurvesFormView.h"
#include "lighting/variable/VariableIlluminationFormView.h"
#include "model/QorDevice.h"
#include "shell/QorDeviceDoc.h"

#include <gtest/gtest.h>
#include <QRegularExpression>

#include <functional>

namespace {

template <class Page>
std::function<CQorDeviceFormView*()> make()
{
    return [] { return new Page; };
}

} // namespace

// The Vazu lists every channel it holds, also beyond the count it reports
// (10510): such a channel's page reads the channel and its lamp counter.
TEST(UnreadPages, AVazuChannelBeyondTheReportedCountIsRead)
{
    test::PageHarness harness;
    harness.registerPage(model::Family::Vazu, 211, make<CVantorixMiniIlluminationFormView>());
    ASSERT_TRUE(harness.open("vazu", model::Family::Vazu, {"--set", "10510=2"}));
    CQorDevice* d = harness.document()->device();
    ASSERT_EQ(d->capacity.illuminationChannels, 2);
    ASSERT_GT(d->channels.size(), 3u);
    harness.simulator().mark();
    auto* page = qobject_cast<CVantorix4IlluminationFormView*>(
        harness.document()->OpenPage(211, 3, QStringLiteral("Beleuchtungskanal 4")));
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(harness.runUntil([page] { return page->isLoaded(); }, 20));
    // The fourth lamp's counter: 10311 + (3 mod 10) x 4.
    EXPECT_TRUE(harness.simulator().traceSinceMark().contains("R 10323"));
    EXPECT_TRUE(harness.prompt().messages().empty());
}

// Where a block's layout gives the page's items no place (a descriptor of no
// elements), nothing is asked for them and the user is told why, once.
TEST(UnreadPages, APageWhoseItemsTheDeviceDidNotPlaceSaysWhyOnce)
{
    struct Case
    {
        const char* name;
        int key;
        std::function<CQorDeviceFormView*()> make;
        QString descriptor; // the block's descriptor, answered with no elements
        QString told;
        QString notAsked; // the requests of the block's items
    };
    const QString channels =
        QStringLiteral("Die Beleuchtungskanäle sind nicht lesbar: die Steuerung hat ihre "
                       "Lage nicht gemeldet.");
    const Case cases[] = {
        {"channel", 272, make<CVantorix4IlluminationFormView>(), "24000=0",
         "Dieser Beleuchtungskanal ist nicht lesbar: die Steuerung hat seine Lage nicht gemeldet.",
         "^R 4\\d\\d\\d$"},
        {"overview", 309, make<CDimmCurvesFormView>(), "24000=0", channels, "^R 4\\d\\d\\d$"},
        {"multichannel", 312, make<CMultichannelSetupFormView>(), "24000=0", channels, "^R 4\\d\\d\\d$"},
        {"variable", 283, make<CVariableIlluminationFormView>(), "20849=0",
         "Die variable Beleuchtung ist nicht lesbar: die Steuerung hat ihre Lage nicht gemeldet.",
         "^R 8[4-9]\\d$"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::PageHarness harness;
        harness.registerPage(model::Family::Vantorix4, c.key, c.make);
        ASSERT_TRUE(harness.open("vantorix4", model::Family::Vantorix4, {"--set", c.descriptor}));
        harness.simulator().mark();
        CQorDeviceFormView* page = harness.document()->OpenPage(c.key, 0, QString::fromLatin1(c.name));
        ASSERT_NE(page, nullptr);
        harness.idle(6);
        EXPECT_FALSE(page->isLoaded());
        const auto messages = harness.prompt().messages();
        ASSERT_EQ(messages.size(), 1u) << "told once, however often the page tries";
        EXPECT_EQ(messages[0].text, c.told);
        const QRegularExpression item(c.notAsked);
        for (const QString& line : harness.simulator().traceSinceMark())
            EXPECT_FALSE(item.match(line).hasMatch()) << line.toStdString();
    }
}
