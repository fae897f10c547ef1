/*
 * Builds a ribbon from a description of its menu, categories and contexts, then works it by mouse,
 * keyboard and direct calls. The actions tie the parts together: each element is made from an
 * action, its widget is found again through that action, and what the user does comes back as the
 * action's triggered signal, with a chosen index or colour in its data. Further tests follow the
 * tabs as contexts come and go, compare the drawn colours of every look with a table, and map
 * stored numbers to looks.
 */
#include "widgets/Ribbon.h"
#include "widgets/ActionRules.h"
#include "widgets/ApplicationLook.h"
#include "widgets/RibbonTabBar.h"

#include "support/DialogDriver.h"

#include <gtest/gtest.h>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QIcon>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <cmath>
#include <functional>

using namespace widgets;

namespace {

// The main window's ribbon, as the shell will describe it.
struct RibbonTest : ::testing::Test
{
    // Fills a RibbonContent and hands it over in one go; the ribbon is made last, when all actions
    // have their texts, icons and check states.
    RibbonTest()
    {
        connectAction.setIcon(QIcon::fromTheme(QStringLiteral("network-connect")));
        expert.setCheckable(true);
        displayStyle.setText(QStringLiteral("Stil"));
        RibbonContent content;
        content.applicationMenu = {&connectAction, &disconnectAction, nullptr, &quit};
        for (ApplicationLook look : allLooks()) {
            // With the action group as parent, each action joins the group and is deleted with it.
            // The group is exclusive by default, so at most one look is checked.
            auto* action = new QAction(lookName(look), &looks);
            action->setCheckable(true);
            // The number stored here is the one that lookFromId() turns back into a look.
            action->setData(lookId(look));
            content.looks.push_back(action);
        }
        content.about = &about;
        // The order here is the order of the tabs: Geräte is tab 0 and Ansicht tab 1.
        content.categories = {
            {QStringLiteral("Geräte"),
             {{QStringLiteral("Verbindung"),
               {RibbonElement::largeButton(&connectAction), RibbonElement::largeButton(&disconnectAction),
                RibbonElement::largeButton(&manage)}},
              {QStringLiteral("Einstellungen"),
               {RibbonElement::largeButton(&updateView), RibbonElement::largeButton(&saveChanges)}}}},
            {QStringLiteral("Ansicht"),
             {{QStringLiteral("Modus"), {RibbonElement::checkBox(&expert)}},
              {QStringLiteral("Messwerte Displays"),
               {RibbonElement::comboBox(
                    &displayStyle,
                    {QStringLiteral("7-Segment"), QStringLiteral("Dot-Matrix"), QStringLiteral("Text")}, 108),
                RibbonElement::colourButton(&textColour)}}}},
        };
        // Used by both contexts below, so the title Extras occurs twice and a tab is identified by
        // title and context key together.
        RibbonCategory extras{QStringLiteral("Extras"),
                              {{QStringLiteral("Extras"), {RibbonElement::largeButton(&defaults)}}}};
        RibbonCategory backup{QStringLiteral("Sichern und Wiederherstellen"),
                              {{QStringLiteral("Datei"), {RibbonElement::largeButton(&settingsToFile)}}}};
        // Context tabs follow the main ones and keep their index while hidden: vantorix4 has tabs
        // 2 and 3, raror has tab 4.
        content.contexts = {
            {QStringLiteral("vantorix4"),
             QStringLiteral("Vantorix 4"),
             QColor(0x2e, 0x9b, 0x4f),
             {extras, backup}},
            {QStringLiteral("raror"), QStringLiteral("Qor Raror"), QColor(0xd0, 0x7a, 0x16), {extras}}};
        ribbon = std::make_unique<Ribbon>(content);
        // The width is fixed at 1280 and the height is the ribbon's own wish, so the layout does
        // not depend on a window around it.
        ribbon->resize(1280, ribbon->sizeHint().height());
        ribbon->show();
    }

    QAction connectAction{QStringLiteral("Verbinden")};
    QAction disconnectAction{QStringLiteral("Trennen")};
    QAction manage{QStringLiteral("Verwalten...")};
    QAction quit{QStringLiteral("Beenden")};
    QAction updateView{QStringLiteral("Anzeige aktualisieren")};
    QAction saveChanges{QStringLiteral("Änderungen speichern")};
    QAction expert{QStringLiteral("Expertenmodus")};
    QAction displayStyle;
    QAction textColour{QStringLiteral("Textfarbe")};
    QAction defaults{QStringLiteral("Werkseinstellungen...")};
    QAction settingsToFile{QStringLiteral("Einstellungen in Datei")};
    QAction about{QStringLiteral("Info")};
    // Has no parent and owns the look actions created in the constructor.
    QActionGroup looks{nullptr};
    // Declared after the actions, so it is destroyed before them and never outlives an action it
    // was built from.
    std::unique_ptr<Ribbon> ribbon;
};

} // namespace

TEST_F(RibbonTest, ContextCategoriesAppearOnlyWithTheirContext)
{
    EXPECT_EQ(ribbon->visibleCategoryTitles(),
              (QStringList{QStringLiteral("Geräte"), QStringLiteral("Ansicht")}));
    // Shows both categories of the context at once, in the order in which they were described.
    ribbon->setContextVisible(QStringLiteral("vantorix4"), true);
    EXPECT_EQ(ribbon->visibleCategoryTitles(),
              (QStringList{QStringLiteral("Geräte"), QStringLiteral("Ansicht"), QStringLiteral("Extras"),
                           QStringLiteral("Sichern und Wiederherstellen")}));
    EXPECT_TRUE(ribbon->isContextVisible(QStringLiteral("vantorix4")));
    EXPECT_FALSE(ribbon->isContextVisible(QStringLiteral("raror")));

    // The user opens the context's tab; hiding the context falls back to a main tab.
    QTest::mouseClick(ribbon->tabBar(), Qt::LeftButton, {}, ribbon->tabBar()->tabRect(3).center());
    // Tab 3 is the second vantorix4 category, so the tab that gets hidden below is the current
    // one.
    EXPECT_EQ(ribbon->currentCategoryTitle(), QStringLiteral("Sichern und Wiederherstellen"));
    QApplication::processEvents();
    test::saveScreenshot(&*ribbon, QStringLiteral("ribbon-context"));
    ribbon->setContextVisible(QStringLiteral("vantorix4"), false);
    ribbon->setContextVisible(QStringLiteral("raror"), true);
    // Either main tab will do; the test does not fix which one the ribbon falls back to.
    EXPECT_TRUE((QStringList{QStringLiteral("Geräte"), QStringLiteral("Ansicht")})
                    .contains(ribbon->currentCategoryTitle()));
    // Showing one context and hiding the others after it, as the main window
    // does on every page change, leaves the shown one its place.
    ribbon->setContextVisible(QStringLiteral("raror"), false);
    ribbon->setContextVisible(QStringLiteral("vantorix4"), true);
    // raror is already hidden here, so this repeated call must change nothing for the vantorix4
    // tabs.
    ribbon->setContextVisible(QStringLiteral("raror"), false);
    QApplication::processEvents();
    // A width above 0 shows that tab 2, the first of vantorix4, was really laid out and not merely
    // marked as visible.
    EXPECT_GT(ribbon->tabBar()->tabRect(2).width(), 0);
    ribbon->setContextVisible(QStringLiteral("raror"), true);
    ribbon->setContextVisible(QStringLiteral("raror"), false);
    QApplication::processEvents();
    EXPECT_GT(ribbon->tabBar()->tabRect(2).width(), 0);
    ribbon->setContextVisible(QStringLiteral("vantorix4"), false);
    ribbon->setContextVisible(QStringLiteral("raror"), true);
    // A context after hidden ones gets its place on the bar.
    QApplication::processEvents();
    // Tab 4 belongs to raror; the hidden tabs 2 and 3 still count in the index.
    EXPECT_GT(ribbon->tabBar()->tabRect(4).width(), 0);
    // Its left edge must lie beyond the right edge of tab 1, the last visible tab before it, so
    // the two do not overlap.
    EXPECT_GT(ribbon->tabBar()->tabRect(4).left(), ribbon->tabBar()->tabRect(1).right());
    // Both contexts have a category called Extras, so the key says which one is meant.
    EXPECT_TRUE(ribbon->setCurrentCategory(QStringLiteral("Extras"), QStringLiteral("raror")));
    // The keys are listed in the order of the description, whether or not the context is shown;
    // vantorix4 is hidden at this point.
    EXPECT_EQ(ribbon->contextKeys(), (QStringList{QStringLiteral("vantorix4"), QStringLiteral("raror")}));
}

TEST_F(RibbonTest, ButtonsTriggerTheirActionsAndFollowTheRules)
{
    bool connected = false;
    ActionRules rules;
    // The conditions capture the local flag by reference, so each update() reads its current
    // value.
    rules.enableWhen(&connectAction, [&] { return !connected; });
    rules.enableWhen(&disconnectAction, [&] { return connected; });
    rules.update();
    QSignalSpy connects(&connectAction, &QAction::triggered);
    QSignalSpy disconnects(&disconnectAction, &QAction::triggered);

    auto* connectButton = qobject_cast<QToolButton*>(ribbon->elementWidget(&connectAction));
    auto* disconnectButton = qobject_cast<QToolButton*>(ribbon->elementWidget(&disconnectAction));
    ASSERT_NE(connectButton, nullptr);
    // The rule has disabled this action, so the click must have no effect.
    QTest::mouseClick(disconnectButton, Qt::LeftButton);
    EXPECT_EQ(disconnects.count(), 0);
    QTest::mouseClick(connectButton, Qt::LeftButton);
    EXPECT_EQ(connects.count(), 1);

    connected = true;
    // The flag is a plain variable that tells nobody of its change; update() applies the rules
    // again and the buttons follow their actions.
    rules.update();
    EXPECT_FALSE(connectButton->isEnabled());
    EXPECT_TRUE(disconnectButton->isEnabled());
    test::saveScreenshot(&*ribbon, QStringLiteral("ribbon"));
}

TEST_F(RibbonTest, CheckBoxesListsAndColoursReportThroughTheirActions)
{
    // The check box, the list and the colour button are all on this category, which has to be
    // current for them to be clicked.
    ribbon->setCurrentCategory(QStringLiteral("Ansicht"));
    bool expertMode = false;
    ActionRules rules;
    rules.checkWhen(&expert, [&] { return expertMode; });
    // The handler changes the program's own state, and the rule then sets the action's check mark
    // from it. The box is thus checked because expertMode is true, not merely because it was
    // clicked.
    QObject::connect(&expert, &QAction::triggered, [&] {
        expertMode = !expertMode;
        rules.update();
    });
    auto* check = qobject_cast<QCheckBox*>(ribbon->elementWidget(&expert));
    ASSERT_NE(check, nullptr);
    QTest::mouseClick(check, Qt::LeftButton);
    EXPECT_TRUE(expertMode);
    EXPECT_TRUE(check->isChecked());

    QSignalSpy styles(&displayStyle, &QAction::triggered);
    // Setting the index from the program must not trigger the action. It also fixes the start at
    // 0, so that Down leads to 1.
    ribbon->setComboIndex(&displayStyle, 0);
    EXPECT_EQ(styles.count(), 0);
    auto* combo = qobject_cast<QComboBox*>(ribbon->elementWidget(&displayStyle));
    ASSERT_NE(combo, nullptr);
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Down);
    ASSERT_EQ(styles.count(), 1);
    // The chosen index travels in the action's data, where a handler of triggered can read it.
    EXPECT_EQ(displayStyle.data().toInt(), 1);
    EXPECT_EQ(ribbon->comboIndex(&displayStyle), 1);

    QSignalSpy colours(&textColour, &QAction::triggered);
    // As with the list, a colour set by the program is not reported.
    ribbon->setColour(&textColour, Qt::green);
    EXPECT_EQ(colours.count(), 0);
    auto* colourButton = qobject_cast<QToolButton*>(ribbon->elementWidget(&textColour));
    ASSERT_NE(colourButton, nullptr);
    // The colour fields in the button's menu carry their colour as object name, in lower-case hex.
    auto* red = colourButton->menu()->findChild<QToolButton*>(QStringLiteral("#ff0000"));
    ASSERT_NE(red, nullptr);
    QTest::mouseClick(red, Qt::LeftButton);
    ASSERT_EQ(colours.count(), 1);
    EXPECT_EQ(textColour.data().value<QColor>(), QColor(Qt::red));
    EXPECT_EQ(ribbon->colour(&textColour), QColor(Qt::red));
    QApplication::processEvents();
    test::saveScreenshot(&*ribbon, QStringLiteral("ribbon-view"));
}

// The looks are named after their colours: blue, black, silver and aqua, and
// the colours of the two desktop themes. Each ribbon is drawn in its look's
// colour (pinned here, so that a change is seen), its hue and lightness are
// what the name says, and the tab texts stand out from it.
TEST_F(RibbonTest, EveryLookHasItsColours)
{
    struct Case
    {
        ApplicationLook look;
        QColor ribbon;
        QColor text;
        std::function<bool(const QColor&)> named; // what the look's name promises
    };
    // A tint: some colour (not a grey) of a hue in [low, high).
    const auto hueWithin = [](int low, int high) {
        // The bounds are captured by value because the returned function outlives this call. For
        // the blue look's bf db ff the hue is 60 * (4 - 28/64), about 213, and the saturation
        // 64/255, about 0.25, so it passes 205 to 250.
        return [low, high](const QColor& c) {
            return c.hsvSaturationF() > 0.05 && c.hsvHue() >= low && c.hsvHue() < high;
        };
    };
    const Case cases[] = {
        {ApplicationLook::Blue, QColor(0xbf, 0xdb, 0xff), QColor(0x15, 0x42, 0x8b), hueWithin(205, 250)},
        {ApplicationLook::Black, QColor(0x3b, 0x3b, 0x3b), QColor(0xf0, 0xf0, 0xf0),
         [](const QColor& c) { return c.valueF() < 0.3; }},
        {ApplicationLook::Silver, QColor(0xd8, 0xdb, 0xe0), QColor(0x30, 0x30, 0x30),
         [](const QColor& c) { return c.hsvSaturationF() < 0.1 && c.valueF() > 0.8; }},
        {ApplicationLook::Aqua, QColor(0xc4, 0xd9, 0xe6), QColor(0x1f, 0x40, 0x58), hueWithin(170, 205)},
        // The desktop themes: a sand grey and a pale sky blue.
        {ApplicationLook::WindowsXP, QColor(0xec, 0xe9, 0xd8), QColor(0x00, 0x00, 0x00), hueWithin(30, 70)},
        {ApplicationLook::Windows7, QColor(0xdf, 0xe9, 0xf5), QColor(0x1e, 0x39, 0x5b), hueWithin(200, 240)},
    };
    // The contrast ratio of two colours by their relative luminance.
    const auto luminance = [](const QColor& c) {
        // Turns a gamma-coded sRGB channel from 0 to 1 into linear light, with a straight piece
        // near black.
        const auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        // The weights add up to 1, so white has luminance 1 and black 0.
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const auto contrast = [&](const QColor& a, const QColor& b) {
        const double la = luminance(a), lb = luminance(b);
        // The lighter colour goes on top, so the order of the arguments does not matter and the
        // result is at least 1. The 0.05 keeps the divisor above 0: black against white gives 1.05
        // / 0.05 = 21.
        return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
    };

    // A look added without a row in the table fails here instead of going untested.
    ASSERT_EQ(ribbon->lookButton()->menu()->actions().size(), std::size(cases));
    ASSERT_EQ(allLooks().size(), std::size(cases));
    for (const Case& c : cases) {
        // Adds the look's name to every failure in this round of the loop.
        SCOPED_TRACE(lookName(c.look).toStdString());
        ribbon->setLook(c.look);
        QApplication::processEvents();
        // This check and the next test the table itself; the ribbon is then compared with the
        // table.
        EXPECT_TRUE(c.named(c.ribbon)) << c.ribbon.name().toStdString();
        EXPECT_GE(contrast(c.ribbon, c.text), 4.5);
        EXPECT_EQ(ribbon->palette().color(QPalette::Window), c.ribbon);
        EXPECT_EQ(ribbon->palette().color(QPalette::WindowText), c.text);
        // Drawn: the strip above and beside the tabs shows the look's colour.
        const QImage shown = ribbon->grab().toImage();
        QTabBar* tabs = ribbon->tabBar();
        // A point 20 pixels right of the last tab and 2 below the top, converted from the tab
        // bar's coordinates to the ribbon's.
        const QPoint beside(tabs->mapTo(&*ribbon, tabs->tabRect(tabs->count() - 1).topRight()).x() + 20, 2);
        // The grabbed image is in device pixels, so the point is scaled: at a ratio of 2, (600, 2)
        // becomes (1200, 4).
        EXPECT_EQ(shown.pixelColor(beside * shown.devicePixelRatio()).name(), c.ribbon.name());
        test::saveScreenshot(&*ribbon, QStringLiteral("ribbon-look-%1").arg(lookId(c.look)));
    }
}

TEST(ApplicationLook, StoredNumbersMapToLooks)
{
    // Two numbers, 207 and 208, lead to the same look, and the unknown 9999 gives the fallback
    // passed to lookFromId().
    struct Case
    {
        int id;
        ApplicationLook look;
    } cases[] = {
        {215, ApplicationLook::Blue},      {216, ApplicationLook::Black},
        {217, ApplicationLook::Silver},    {218, ApplicationLook::Aqua},
        {207, ApplicationLook::WindowsXP}, {219, ApplicationLook::Windows7},
        {208, ApplicationLook::WindowsXP}, {9999, ApplicationLook::Aqua},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lookFromId(c.id, ApplicationLook::Aqua), c.look) << c.id;
    EXPECT_EQ(lookName(ApplicationLook::Black), QStringLiteral("Schwarz"));
}
