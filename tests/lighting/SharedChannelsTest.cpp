// A channel's light program page beside the pages that save the same channel
// records: the multichannel set-up and the illumination overview. What one of
// them saves reaches the others; what one has not saved stays its own.

#include "lighting/LightProgramPage.h"

#include "editors/lighting/EditDimmingPoint.h"
#include "editors/lighting/EditMultipleDimmingpoints.h"
#include "lighting/illumination/MoltraneKLCIlluminationFormView.h"
#include "lighting/multichannel/MultichannelSetupFormView.h"
#include "lighting/overview/DimmCurvesFormView.h"
#include "lighting/start/MoltraneKLCStartFormView.h"
#include "model/QorDevice.h"
#include "widgets/MinuteOfDayEdit.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

namespace {

using test::onNextModal;

constexpr int kChannelPage = 272;
constexpr int kOverview = 309;
constexpr int kMultichannel = 312;
// A Vantorix 4 channel c lies at 4000 + 54 c: options, burn-in, mode word,
// time shifts, colour, efficacy, then point i's time and level at 6 + 2i, 7 + 2i.
constexpr int kStride = 54;

int at(int channel, int slot)
{
    return 4000 + kStride * channel + slot;
}

// Channels 1 and 2 in the set-up: dimmable, four points, bit 9.
const QStringList kTwoMembers = {"--set", QStringLiteral("4002=%1").arg(0x200 | 8 | 4 << 4), "--set",
                                 QStringLiteral("4056=%1").arg(0x200 | 8 | 4 << 4)};

struct SharedChannels
{
    test::PageHarness harness;

    // Opens the device with the page of `firstKey`; the others open from the tree.
    bool open(int firstKey, const QStringList& args = {})
    {
        const std::pair<int, std::function<CQorDeviceFormView*()>> pages[] = {
            {kChannelPage, [] { return new CVantorix4IlluminationFormView; }},
            {kOverview, [] { return new CDimmCurvesFormView; }},
            {kMultichannel, [] { return new CMultichannelSetupFormView; }},
        };
        // The last page registered is the one the document opens with.
        for (const auto& [key, make] : pages) {
            if (key != firstKey)
                harness.registerPage(model::Family::Vantorix4, key, make);
        }
        for (const auto& [key, make] : pages) {
            if (key == firstKey)
                harness.registerPage(model::Family::Vantorix4, key, make);
        }
        if (!harness.open("vantorix4", model::Family::Vantorix4, args))
            return false;
        return harness.runUntil([this] { return harness.page() && harness.page()->isLoaded(); });
    }

    template <class Page>
    Page* openPage(int key, int sub)
    {
        auto* view = qobject_cast<Page*>(harness.document()->OpenPage(key, sub, QStringLiteral("Seite")));
        if (!harness.runUntil([view] { return view && view->isLoaded(); }))
            ADD_FAILURE() << "the page did not load";
        if (view)
            view->resize(1000, 760);
        QApplication::processEvents();
        return view;
    }

    CMultichannelSetupFormView* multichannel() const
    {
        return qobject_cast<CMultichannelSetupFormView*>(harness.page());
    }

    QStringList saveAll()
    {
        harness.simulator().mark();
        harness.document()->OnSettingsSaveChanges();
        harness.idle(4);
        return harness.simulator().writesSinceMark();
    }

    [[nodiscard]] CQorDevice& device() const { return *harness.document()->device(); }
};

template <class T>
T* child(QWidget* page, const char* name)
{
    T* found = page->findChild<T*>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

void answerDimmingPoint(int minute, double level)
{
    onNextModal<CEditDimmingPoint>([minute, level](CEditDimmingPoint* d) {
        d->timeEdit()->setMinuteOfDay(minute);
        d->valueEdit()->setValue(level);
        d->accept();
    });
}

// Brings the page's window to the front, as a click on it would.
void activate(QWidget* page)
{
    for (QWidget* w = page; w; w = w->parentWidget()) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w)) {
            sub->mdiArea()->setActiveSubWindow(sub);
            break;
        }
    }
    QApplication::processEvents();
}

void clickRow(widgets::CGridListCtrlEx* list, int row, int column)
{
    activate(list);
    const QRect cell = list->visualRect(list->model()->index(row, column));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
}

void tick(QCheckBox* box)
{
    activate(box);
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box->height() / 2));
}

void typeInto(QSpinBox* box, const QString& text)
{
    activate(box);
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Tab);
}

int indexOf(const QStringList& writes, const QString& prefix)
{
    for (int i = 0; i < writes.size(); ++i) {
        if (writes[i].startsWith(prefix))
            return i;
    }
    return -1;
}

int writtenValue(const QStringList& writes, int number)
{
    const int i = indexOf(writes, QStringLiteral("W %1 ").arg(number));
    return i < 0 ? -1 : writes[i].section(QLatin1Char(' '), 2).toInt();
}

} // namespace

TEST(SharedChannels, AMultichannelSaveLeavesTheUnsavedEditsOfOtherChannels)
{
    SharedChannels s;
    ASSERT_TRUE(s.open(kMultichannel, kTwoMembers));
    CMultichannelSetupFormView* setup = s.multichannel();
    auto* third = s.openPage<CVantorix4IlluminationFormView>(kChannelPage, 2);
    auto* second = s.openPage<CVantorix4IlluminationFormView>(kChannelPage, 1);
    ASSERT_NE(third, nullptr);
    ASSERT_NE(second, nullptr);

    // Channel 3, no member: a new point at 12:00 with 33 %, not saved yet.
    answerDimmingPoint(12 * 60, 33);
    QTest::mouseClick(child<QToolButton>(third, "add"), Qt::LeftButton);
    ASSERT_EQ(third->channel().pointCount, 5);
    // Channel 2, a member: clouds switched and a burn-in of 7 h, not saved yet.
    const bool clouds = !child<QCheckBox>(second, "clouds")->isChecked();
    tick(child<QCheckBox>(second, "clouds"));
    typeInto(child<QSpinBox>(second, "burnIn"), "7");
    ASSERT_TRUE(second->isModified());

    // The set-up drops the members' first point and is closed with Yes to saving it.
    activate(setup);
    clickRow(setup->pointList(), 0, 1);
    QTest::mouseClick(child<QToolButton>(setup, "delete"), Qt::LeftButton);
    ASSERT_TRUE(setup->isModified());
    s.harness.prompt().answer(platform::Answer::Yes);
    s.harness.simulator().mark();
    EXPECT_TRUE(setup->QuerySaveChanges());
    EXPECT_EQ(writtenValue(s.harness.simulator().writesSinceMark(), at(1, 2)), 0x200 | 8 | 3 << 4);
    EXPECT_EQ(writtenValue(s.harness.simulator().writesSinceMark(), at(2, 2)), 8 | 4 << 4)
        << "the device's record of another channel, not its page's unsaved points";

    // Channel 3 keeps its edit, channel 2 its options beside the set-up's three points.
    EXPECT_EQ(third->channel().pointCount, 5);
    EXPECT_TRUE(third->isModified());
    EXPECT_EQ(second->channel().pointCount, 3);
    EXPECT_EQ(child<QCheckBox>(second, "clouds")->isChecked(), clouds);
    EXPECT_EQ(child<QSpinBox>(second, "burnIn")->value(), 7);

    const QStringList writes = s.saveAll();
    // Channel 3 writes its own five points.
    const auto& times = third->channel().times;
    const int noon = static_cast<int>(std::find(times.begin(), times.end(), 720) - times.begin());
    ASSERT_LT(noon, 5);
    EXPECT_EQ(writtenValue(writes, at(2, 6 + 2 * noon)), 720) << writes.join(", ").toStdString();
    EXPECT_EQ(writtenValue(writes, at(2, 7 + 2 * noon)), 33);
    EXPECT_EQ(writtenValue(writes, at(2, 2)), 8 | 5 << 4);
    EXPECT_EQ(s.device().channels[2].pointCount, 5);

    // Channel 2 writes its options with the set-up's points.
    EXPECT_EQ(writtenValue(writes, at(1, 0)) & 0x02, clouds ? 0x02 : 0);
    EXPECT_EQ(writtenValue(writes, at(1, 1)), 7);
    EXPECT_EQ(writtenValue(writes, at(1, 2)), 0x200 | 8 | 3 << 4) << "still a member, three points";
    EXPECT_FALSE(second->isModified());
    EXPECT_FALSE(third->isModified());
}

TEST(SharedChannels, AChannelThatJoinsTheSetBringsTheLevelsItsPageSaved)
{
    SharedChannels s;
    ASSERT_TRUE(s.open(kMultichannel, kTwoMembers));
    CMultichannelSetupFormView* setup = s.multichannel();
    auto* third = s.openPage<CVantorix4IlluminationFormView>(kChannelPage, 2);
    ASSERT_NE(third, nullptr);

    // Channel 3's page saves 77 % for its first point after the set-up read.
    const int minute = third->channel().times.at(0);
    answerDimmingPoint(minute, 77);
    clickRow(third->pointList(), 0, 1);
    QTest::mouseClick(child<QToolButton>(third, "edit"), Qt::LeftButton);
    ASSERT_TRUE(s.saveAll().contains(QStringLiteral("W %1 77").arg(at(2, 7))));

    // Ticked in the set-up, it joins with that level and the members' times.
    activate(setup);
    widgets::CGridListCtrlEx* list = setup->channelList();
    const QRect box = list->visualRect(list->model()->index(2, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(box.left() + 10, box.center().y()));
    ASSERT_EQ(setup->memberCount(), 3);
    EXPECT_EQ(setup->channels().at(2).values.at(0), 77);

    const QStringList writes = s.saveAll();
    EXPECT_EQ(writtenValue(writes, at(2, 7)), 77) << writes.join(", ").toStdString();
    EXPECT_EQ(writtenValue(writes, at(2, 6)), setup->channels().at(0).times.at(0));
    EXPECT_EQ(third->channel().values.at(0), 77) << "the channel's page shows what was saved";
    EXPECT_TRUE(third->channel().multichannel);
}

TEST(SharedChannels, AColourChosenInTheOverviewIsKeptByTheChannelsPage)
{
    SharedChannels s;
    ASSERT_TRUE(s.open(kChannelPage));
    auto* page = qobject_cast<CVantorix4IlluminationFormView*>(s.harness.page());
    ASSERT_NE(page, nullptr);
    // The third channel's page: clouds switched and a burn-in of 12 h, not saved yet.
    auto* third = s.openPage<CVantorix4IlluminationFormView>(kChannelPage, 2);
    ASSERT_NE(third, nullptr);
    const bool clouds = !child<QCheckBox>(third, "clouds")->isChecked();
    tick(child<QCheckBox>(third, "clouds"));
    ASSERT_EQ(child<QCheckBox>(third, "clouds")->isChecked(), clouds);
    typeInto(child<QSpinBox>(third, "burnIn"), "12");

    // The overview gives channels 1 and 3 a pure blue (RGB565 31); it writes at once.
    auto* overview = s.openPage<CDimmCurvesFormView>(kOverview, 0);
    ASSERT_NE(overview, nullptr);
    for (int row : {0, 2}) {
        onNextModal<QColorDialog>([](QColorDialog* d) {
            d->setCurrentColor(QColor(0, 0, 255));
            d->accept();
        });
        s.harness.simulator().mark();
        clickRow(overview->channelList(), row, 1);
        ASSERT_TRUE(
            s.harness.simulator().writesSinceMark().contains(QStringLiteral("W %1 31").arg(at(row, 4))));
    }

    // Both pages show the new colour; the third keeps its unsaved edits.
    for (auto* p : {page, third})
        EXPECT_EQ(child<QPushButton>(p, "colour")->property("colour").value<QColor>(), QColor(0, 0, 255));
    EXPECT_TRUE(third->isModified());
    EXPECT_EQ(child<QCheckBox>(third, "clouds")->isChecked(), clouds);
    EXPECT_EQ(child<QSpinBox>(third, "burnIn")->value(), 12);

    // Channel 1 is edited after the notice. Saving writes the overview's colour, not the old one.
    tick(child<QCheckBox>(page, "moon"));
    const QStringList writes = s.saveAll();
    EXPECT_EQ(writtenValue(writes, at(0, 4)), 31) << writes.join(", ").toStdString();
    EXPECT_EQ(writtenValue(writes, at(2, 4)), 31);
    EXPECT_EQ(writtenValue(writes, at(2, 0)) & 0x02, clouds ? 0x02 : 0);
    EXPECT_EQ(writtenValue(writes, at(2, 1)), 12);
}

TEST(SharedChannels, AChannelsPageKeepsTheDisplayBitTheStartPageSaved)
{
    test::LightProgramPage s;
    s.harness.registerPage(model::Family::Halvaro, 251, [] { return new CMoltraneKLCStartFormView; });
    ASSERT_TRUE(
        s.open("halvaro", model::Family::Halvaro, 252, [] { return new CMoltraneKLCIlluminationFormView; }));
    auto* start = qobject_cast<CMoltraneKLCStartFormView*>(
        s.harness.document()->OpenPage(251, 0, QStringLiteral("Allgemein")));
    ASSERT_NE(start, nullptr);
    ASSERT_TRUE(s.harness.runUntil([start] { return start->isLoaded(); }));

    // Channel 1 goes on the display; the channel's page read it before.
    widgets::CGridListCtrlEx* list = start->displayList();
    list->setFocus();
    list->setCurrentIndex(list->model()->index(0, 0));
    QTest::keyClick(list, Qt::Key_Space);
    const QStringList shown = s.save();
    ASSERT_EQ(shown.size(), 1);
    ASSERT_TRUE(shown.front().startsWith("W 60 "));
    const int word = shown.front().mid(5).toInt();
    ASSERT_EQ(word & 2, 2);

    // Then a point of the channel is moved and saved there.
    const QPoint from = s.pixelOf(0, 1);
    s.drag(from, from + QPoint(12, 30));
    ASSERT_TRUE(s.page->isModified());
    const QStringList writes = s.save().filter(QRegularExpression("^W 60 "));
    ASSERT_FALSE(writes.isEmpty());
    EXPECT_EQ(writes.last(), QStringLiteral("W 60 %1").arg(word)) << "the display bit stays";
}
