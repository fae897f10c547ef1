// Opens every item of every device's navigation tree against the simulator,
// in the normal, expert and service modes, by clicking it as a user would.
// With NEREVO_PAGE_SHOTS naming a folder, a picture of each page is saved there.

#include "controllers/PageHarness.h"
#include "DemonstrationPages.h"
#include "OpeningSize.h"
#include "SimulatedDevices.h"
#include "support/DialogDriver.h"

#include "app/PageTable.h"
#include "model/QorDevice.h"
#include "shell/ChildFrame.h"
#include "shell/LanguageCatalogue.h"
#include "shell/NavTreeCtrl.h"
#include "shell/NerevoApp.h"
#include "shell/PageRegistry.h"
#include "shell/QorDeviceDoc.h"
#include "shell/QorDeviceFormView.h"
#include "shell/UnavailableFormView.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QTreeWidgetItemIterator>

namespace {

enum class Mode
{
    Normal,
    Expert,
    Service
};

using Device = test::SimulatedDevice;
constexpr const auto& kDevices = test::kSimulatedDevices;

const char* modeName(Mode m)
{
    switch (m) {
    case Mode::Normal:
        return "normal";
    case Mode::Expert:
        return "expert";
    case Mode::Service:
        return "service";
    }
    return "";
}

// The service mode is a switch of the program and of the device model.
struct ScopedModes
{
    ScopedModes(CNerevoApp& app, Mode mode)
    {
        app.settings.expertMode = mode == Mode::Expert;
        app.serviceMode = mode == Mode::Service;
        model::setServiceMode(mode == Mode::Service);
    }
    ~ScopedModes() { model::setServiceMode(false); }
};

QString shotFolder()
{
    return qEnvironmentVariable("NEREVO_PAGE_SHOTS");
}

// NEREVO_PAGE_SIMULATOR adds options to the simulator (for the pictures of
// the accessory pages: "--sms-module").
QStringList simulatorOptions()
{
    return qEnvironmentVariable("NEREVO_PAGE_SIMULATOR").split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

void clickItem(CNavTreeCtrl& tree, QTreeWidgetItem* item)
{
    for (QTreeWidgetItem* p = item->parent(); p != nullptr; p = p->parent())
        p->setExpanded(true);
    tree.scrollToItem(item);
    const QRect r = tree.visualItemRect(item);
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, r.center());
}

// The language is 0 (German) or 1 (English).
class EveryPage : public testing::TestWithParam<std::tuple<Device, Mode, int>>
{};

TEST_P(EveryPage, OpensEachTreeItemAndWritesNothing)
{
    const auto [device, mode, english] = GetParam();
    const test::ScopedPageLanguage language(english);
    // The pages are seen at the size the program gives them when it opens.
    const QSize opening = test::openingPageAreaSize();
    test::PageHarness harness;
    RegisterPages(harness.app().pages());
    ScopedModes modes(harness.app(), mode);
    harness.showNavigation(opening);
    ASSERT_TRUE(harness.open(device.simulated, device.family, simulatorOptions()))
        << harness.simulator().error().toStdString();
    ASSERT_EQ(harness.page()->pageKey(), device.startPage);
    CNavTreeCtrl* tree = harness.tree();
    ASSERT_NE(tree, nullptr);
    ASSERT_GT(tree->topLevelItemCount(), 0);
    harness.simulator().mark();
    // A page may open a dialog by itself when it is first shown (the network
    // settings of a doser of early firmware); it is closed unchanged.
    const test::ModalCloser closer;

    const QString folder = shotFolder();
    if (!folder.isEmpty())
        QDir().mkpath(folder);

    QList<QTreeWidgetItem*> items;
    for (QTreeWidgetItemIterator it(tree); *it != nullptr; ++it)
        items.append(*it);
    int pages = 0;
    for (QTreeWidgetItem* item : items) {
        const int key = CNavTreeCtrl::itemKey(item);
        const int sub = CNavTreeCtrl::itemSubIndex(item);
        if (key == 0) {
            EXPECT_GT(item->childCount(), 0) << "group without items: " << item->text(0).toStdString();
            continue;
        }
        SCOPED_TRACE(item->text(0).toStdString() + " (" + std::to_string(key) + ")");
        EXPECT_TRUE(harness.app().pages().hasPage(key));
        clickItem(*tree, item);
        CQorDeviceFormView* page = nullptr;
        const bool loaded = harness.runUntil([&] {
            auto* frame = harness.app().pageArea()->currentSubWindow();
            page = frame != nullptr ? frame->findChild<CQorDeviceFormView*>() : nullptr;
            return page != nullptr && page->pageKey() == key && page->subIndex() == sub && page->isLoaded();
        });
        ASSERT_NE(page, nullptr);
        ASSERT_EQ(page->pageKey(), key);
        EXPECT_EQ(page->subIndex(), sub);
        EXPECT_TRUE(loaded) << "the page reads the device";
        EXPECT_TRUE(page->windowTitle().endsWith(item->text(0))) << page->windowTitle().toStdString();
        EXPECT_EQ(tree->currentItem(), item) << "the page's item stays selected";
        if (auto* stand_in = qobject_cast<CUnavailableFormView*>(page)) {
            EXPECT_FALSE(IsPageBuilt(key));
            EXPECT_EQ(stand_in->caption(), item->text(0));
        }
        ++pages;
        test::expectPageFits(*page);
        if (!folder.isEmpty()) {
            const QString name = QStringLiteral("%1-%2-%3-%4.png")
                                     .arg(QLatin1String(device.simulated), QLatin1String(modeName(mode)))
                                     .arg(key, 3, 10, QLatin1Char('0'))
                                     .arg(sub, 2, 10, QLatin1Char('0'));
            QApplication::processEvents(); // layouts that wait for the event loop
            harness.window()->grab().save(folder + QLatin1Char('/') + name);
            // A page taller than its place is also saved whole.
            if (QWidget* content = page->widget();
                content != nullptr && content->height() > page->viewport()->height())
                content->grab().save(
                    folder + QLatin1Char('/') +
                    QString(name).replace(QStringLiteral(".png"), QStringLiteral("-whole.png")));
        }
    }
    EXPECT_EQ(harness.document()->views().size(), pages) << "one page for each item";
    // Going back to the first tab selects its item again, found by key and sub-index.
    ASSERT_FALSE(harness.app().pageArea()->subWindowList().empty());
    harness.app().pageArea()->setActiveSubWindow(harness.app().pageArea()->subWindowList().first());
    harness.idle(2);
    EXPECT_EQ(CNavTreeCtrl::itemKey(tree->currentItem()), device.startPage);
    EXPECT_TRUE(harness.simulator().writesSinceMark().isEmpty()) << "opening pages writes nothing";
    EXPECT_TRUE(harness.prompt().messages().empty())
        << (harness.prompt().messages().empty() ? std::string()
                                                : harness.prompt().messages().front().text.toStdString());
}

// A light's tree has one light program item for each channel that carries an
// LED colour, named by number and colour, with the channel as its sub-index.
TEST(PageTable, KelvraTreesListTheColouredChannels)
{
    for (const Device& d : {kDevices[4], kDevices[5]}) {
        test::PageHarness harness;
        RegisterPages(harness.app().pages());
        harness.showNavigation();
        ASSERT_TRUE(harness.open(QLatin1String(d.simulated), d.family)) << d.simulated;
        const CQorDevice* device = harness.document()->device();
        ASSERT_NE(device, nullptr);
        CNavTreeCtrl* tree = harness.tree();
        const int key = d.family == model::Family::KelvraKV6 ? 2 : 12;
        const int channels = std::min<int>(device->capacity.illuminationChannels, device->channels.size());
        int listed = 0;
        for (int n = 0; n < channels; ++n) {
            unsigned colour = 0;
            QTreeWidgetItem* item = tree->FindItemByKey(key, n);
            if (!device->GetChannelColourType(n, colour)) {
                EXPECT_EQ(item, nullptr) << d.simulated << " channel " << n;
                continue;
            }
            ASSERT_NE(item, nullptr) << d.simulated << " channel " << n;
            ++listed;
            EXPECT_EQ(item->text(0),
                      QStringLiteral("Beleuchtung %1 (%2)").arg(n + 1).arg(device->GetChannelColourName(n)));
            ASSERT_NE(item->parent(), nullptr);
            EXPECT_EQ(item->parent()->text(0), "Beleuchtung");
        }
        EXPECT_GT(listed, 0) << d.simulated;
    }
}

TEST(PageTable, ExpertModeRefillsTheTreeAndKeepsThePageSelected)
{
    test::PageHarness harness;
    RegisterPages(harness.app().pages());
    harness.showNavigation();
    ASSERT_TRUE(harness.open("vantorix4", model::Family::Vantorix4));
    CNavTreeCtrl* tree = harness.tree();
    harness.idle(2);
    ASSERT_EQ(CNavTreeCtrl::itemKey(tree->currentItem()), 270);
    EXPECT_EQ(tree->FindItemByKey(36, 0), nullptr);

    harness.app().settings.expertMode = true;
    harness.document()->FillNavigationTree();
    EXPECT_NE(tree->FindItemByKey(36, 0), nullptr) << "the dynamic set-points appear";
    EXPECT_EQ(CNavTreeCtrl::itemKey(tree->currentItem()), 270);
    harness.app().settings.expertMode = false;
    harness.document()->FillNavigationTree();
    EXPECT_EQ(tree->FindItemByKey(36, 0), nullptr);
}

TEST(PageTable, EveryDocumentHasItsStartPageAndTheChartsOfAFileTheirs)
{
    CPageRegistry registry;
    RegisterPages(registry);
    const std::pair<model::Family, int> starts[] = {
        {model::Family::KelvraKV6, 1},   {model::Family::KelvraKV7, 10}, {model::Family::Vantorix3, 20},
        {model::Family::Raror2, 200},    {model::Family::Vazu, 210},     {model::Family::Halvaro, 251},
        {model::Family::Vantorix4, 270}, {model::Family::Raror3, 351}};
    for (const auto& [family, key] : starts) {
        EXPECT_EQ(registry.startPage(family), key);
        EXPECT_TRUE(registry.hasPage(key));
        EXPECT_NE(registry.makeDocument(family), nullptr);
    }
    EXPECT_EQ(registry.startPage(model::Family::Station), 0);
    // The charts of a measurement file open in a document of their own.
    EXPECT_TRUE(registry.hasPage(100));
    EXPECT_FALSE(registry.hasPage(62));
}

// The first field of a page that the user can type or click into.
QWidget* firstField(CQorDeviceFormView& page)
{
    const auto children = page.formWidget()->findChildren<QWidget*>();
    for (QWidget* w : children) {
        if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::ClickFocus) != 0 &&
            w->focusProxy() == nullptr)
            return w;
    }
    return &page;
}

// Saving, refreshing the page and reading every page again (which gives each
// page the focus in turn) leave the user on the page and in the field they
// were on, on every page of both controllers, with the other pages open behind.
class UserPlace : public testing::TestWithParam<test::PageShard>
{};

TEST_P(UserPlace, SaveAndRefreshLeaveTheUserOnTheirPageAndField)
{
    const test::PageShard shard = GetParam();
    const QSize opening = test::openingPageAreaSize();
    test::PageHarness harness;
    ASSERT_TRUE(test::openDemonstration(harness, shard.device, opening));
    const test::ModalCloser closer;
    CNavTreeCtrl* tree = harness.tree();
    QMdiArea* area = harness.app().pageArea();
    const QList<QTreeWidgetItem*> items = test::pageItems(*tree);
    CQorDeviceDoc* doc = harness.document();
    const auto settled = [doc] { return test::pagesSettled(*doc); };
    QWidget other;
    other.setWindowTitle(QStringLiteral("another window"));
    for (int i = shard.shard; i < items.size(); i += shard.of) {
        QTreeWidgetItem* item = items[i];
        SCOPED_TRACE(item->text(0).toStdString());
        CQorDeviceFormView* page =
            harness.openItem(CNavTreeCtrl::itemKey(item), CNavTreeCtrl::itemSubIndex(item));
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(harness.runUntil(settled));
        QWidget* field = firstField(*page);
        field->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), field);
        // The user folded every other branch of the tree: it stays as they left it.
        QTreeWidgetItem* branch = item;
        while (branch->parent() != nullptr)
            branch = branch->parent();
        for (int t = 0; t < tree->topLevelItemCount(); ++t) {
            if (tree->topLevelItem(t) != branch)
                tree->collapseItem(tree->topLevelItem(t));
        }
        const auto folds = [tree] {
            QList<bool> open;
            for (QTreeWidgetItemIterator it(tree); *it != nullptr; ++it)
                open << (*it)->isExpanded();
            return std::make_pair(open, tree->verticalScrollBar()->value());
        };
        const auto folded = folds();
        const auto stays = [&](const char* after) {
            EXPECT_EQ(area->currentSubWindow(), static_cast<QMdiSubWindow*>(page->frame())) << after;
            EXPECT_EQ(QApplication::focusWidget(), field) << after;
            EXPECT_TRUE(folds() == folded) << after << ": the tree's branches or its scrolling moved";
        };
        doc->OnSettingsSaveChanges();
        stays("saving");
        ASSERT_TRUE(harness.runUntil(settled));
        stays("writing");
        page->OnSettingsUpdateView();
        ASSERT_TRUE(harness.runUntil(settled));
        stays("refreshing");
        CQorDeviceFormView::RequestEveryPage(*doc, CQorDeviceFormView::Request::FullRefresh);
        stays("asking every page to read");
        ASSERT_TRUE(harness.runUntil(settled));
        stays("reading every page");

        // The same while another window is active (a progress window, a
        // dialog that has just closed): no focus change tells the pages of
        // the walk, and the window's focus decides the page in front once it
        // is active again.
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        doc->OnSettingsSaveChanges();
        ASSERT_TRUE(harness.runUntil(settled));
        CQorDeviceFormView::RequestEveryPage(*doc, CQorDeviceFormView::Request::FullRefresh);
        ASSERT_TRUE(harness.runUntil(settled));
        harness.window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(harness.window()));
        stays("saving and reading every page while another window was active");
    }
}

INSTANTIATE_TEST_SUITE_P(Controllers, UserPlace,
                         testing::ValuesIn(std::vector<test::PageShard>{{kDevices[0], 0, 2},
                                                                        {kDevices[0], 1, 2},
                                                                        {kDevices[1], 0, 2},
                                                                        {kDevices[1], 1, 2}}),
                         test::pageShardName);

std::string testName(const testing::TestParamInfo<std::tuple<Device, Mode, int>>& info)
{
    return std::string(std::get<0>(info.param).simulated) + "_" + modeName(std::get<1>(info.param)) +
           (std::get<2>(info.param) != 0 ? "_english" : "");
}

INSTANTIATE_TEST_SUITE_P(AllDevices, EveryPage,
                         testing::Combine(testing::ValuesIn(kDevices),
                                          testing::Values(Mode::Normal, Mode::Expert, Mode::Service),
                                          testing::Values(0)),
                         testName);
// English texts are longer: every page once more in English.
INSTANTIATE_TEST_SUITE_P(InEnglish, EveryPage,
                         testing::Combine(testing::ValuesIn(kDevices), testing::Values(Mode::Normal),
                                          testing::Values(1)),
                         testName);

} // namespace
