/*
 * Plays the user of a controller's system page with simulated clicks and keystrokes, then checks
 * the cell texts, the recorded prompts and the simulator's trace of register traffic. A trace line
 * is "R register" for a read, "W register value" for a write and "B register hex" for a block
 * write. SystemPage opens the page and offers the gestures and readers the tests share; each test
 * or table row builds its own, so a changed register does not reach the next case. Prompt answers
 * and dialog handlers have to be set before the click that needs them. The simulator is marked
 * just before the action, so that the traffic of loading stays out of the comparison.
 */
#include "controllers/PageHarness.h"

#include "accessories/VWCConfig.h"
#include "controllers/system/SystemFormView.h"
#include "controllers/system/Vantorix4SystemFormView.h"
#include "model/SensorKind.h"
#include "settings/network/InvalidMACAddress.h"
#include "settings/network/LANProperties.h"
#include "settings/network/LantronixConfig.h"
#include "settings/network/WebserverFiles.h"
#include "settings/network/WebserverProperties.h"
#include "shell/ChildFrame.h"
#include "shell/NerevoApp.h"
#include "shell/QorDeviceDoc.h"
#include "support/DialogDriver.h"
#include "widgets/CGridListCtrlEx.h"

#include <gtest/gtest.h>
#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <string_view>

namespace {

using widgets::CGridListCtrlEx;

// Test fixture around one open system page. It keeps a plain pointer to a page it does not delete:
// the pointer is null until open() has got that far, and must not be used once closes() has
// returned true. The ASSERT macros in its methods leave only the method itself, so the calling
// test runs on after such a failure.
struct SystemPage
{
    test::PageHarness harness;
    CSystemFormView* page = nullptr;

    bool open(const QString& device, model::Family family, const QStringList& args = {}, bool expert = false)
    {
        // The start page has a different key in each family, and the factory has to be registered
        // under that key before the device is opened, because harness.page() is expected to
        // deliver this page right afterwards. A family other than Vantorix3 gets the Vantorix4
        // form.
        const int startKey = family == model::Family::Vantorix3 ? 20 : 270;
        harness.registerPage(family, startKey, [family]() -> CQorDeviceFormView* {
            if (family == model::Family::Vantorix3)
                return new CSystemFormView;
            return new CVantorix4SystemFormView;
        });
        // Set before the device is opened, so that the page already finds the mode when it is
        // created. The group field and the report button are tested with expert on.
        harness.app().settings.expertMode = expert;
        if (!harness.open(device, family, args))
            return false;
        // The cast to the base class serves both forms, so the tests reach either one through the
        // same pointer.
        page = qobject_cast<CSystemFormView*>(harness.page());
        // The null check has to come first, since the wait dereferences the page. If loading
        // fails, the recorded prompts are added to the test output, as they usually tell what the
        // page could not read.
        if (page == nullptr || !harness.runUntil([this] { return page->isLoaded(); })) {
            for (const auto& m : harness.prompt().messages())
                ADD_FAILURE() << "asked: " << m.text.toStdString();
            return false;
        }
        return true;
    }

    // The tree's items as "text" lines, children indented.
    QStringList treeTexts() const
    {
        QStringList out;
        QTreeWidget* t = page->tree();
        for (int i = 0; i < t->topLevelItemCount(); ++i) {
            QTreeWidgetItem* top = t->topLevelItem(i);
            out << top->text(0);
            for (int c = 0; c < top->childCount(); ++c)
                out << QStringLiteral("  ") + top->child(c)->text(0);
        }
        return out;
    }

    // Selects a tree item by a real click. The text must match exactly one item on any level, so a
    // name that occurs twice fails here instead of picking the first.
    void select(const QString& text)
    {
        const auto items = page->tree()->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(items.size(), 1) << text.toStdString();
        QTreeWidget* t = page->tree();
        // The item's rectangle is relative to the viewport; without scrolling, the click on its
        // centre could land outside the visible part.
        t->scrollToItem(items.first());
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualItemRect(items.first()).center());
        ASSERT_EQ(t->currentItem(), items.first());
    }

    // "Name = value" for every row of the property list.
    QStringList properties() const
    {
        QStringList out;
        CGridListCtrlEx* g = page->properties();
        for (int r = 0; r < g->rowCount(); ++r)
            out << g->cellText(r, 0) + QStringLiteral(" = ") + g->cellText(r, 1);
        return out;
    }

    // The user picks entry `index` of the function cell of port row `row`.
    void choosePortFunction(int row, int index)
    {
        // Column 2 holds the function. The click makes the cell current and the double click opens
        // its editor, a drop-down placed directly in the list's viewport.
        CGridListCtrlEx* g = page->ports();
        const QPoint at = g->visualRect(g->model()->index(row, 2)).center();
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, at);
        QComboBox* combo = nullptr;
        // The open editor is looked up among the viewport's direct children. Hidden ones are
        // passed over, so an editor left from an earlier choice is not taken for the open one.
        for (QWidget* child : g->viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child->isVisible())
                combo = qobject_cast<QComboBox*>(child);
        }
        ASSERT_NE(combo, nullptr) << "row " << row << " opens no choice";
        QApplication::processEvents();
        // Home first makes the choice independent of the current entry: index 0 needs no further
        // key, index 1 one step down. Return then confirms, even if the entry is the one that was
        // already set.
        QTest::keyClick(combo->view(), Qt::Key_Home);
        for (int i = 0; i < index; ++i)
            QTest::keyClick(combo->view(), Qt::Key_Down);
        QTest::keyClick(combo->view(), Qt::Key_Return);
        QApplication::processEvents();
    }

    // Saves through the document and returns what was written since then, in the order of writing.
    // The result includes writes made during the idle turn, and an empty list means that saving
    // sent nothing.
    QStringList save()
    {
        harness.simulator().mark();
        harness.document()->OnSettingsSaveChanges();
        harness.idle();
        return harness.simulator().writesSinceMark();
    }

    // The page's frame has closed (its document closes with it).
    bool closes()
    {
        // The guarded pointer turns null when the page is deleted, so the wait can go on testing
        // it. Deferred deletions are sent by hand because processing events alone does not
        // necessarily carry them out.
        QPointer<CQorDeviceFormView> p = page;
        return harness.runUntil([&p] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return p.isNull() || p->frame() == nullptr || !p->frame()->isVisible();
        });
    }

    // A real click on a control of the page, scrolled into view first.
    void click(QWidget* control)
    {
        // Mouse events go to the control's own coordinates, but a control scrolled out of the page
        // would not be clicked as a user could do it.
        page->ensureWidgetVisible(control);
        // A radio button takes clicks on its circle and its text only.
        const QPoint at = qobject_cast<QRadioButton*>(control) != nullptr ? QPoint(8, control->height() / 2)
                                                                          : control->rect().center();
        QTest::mouseClick(control, Qt::LeftButton, {}, at);
    }

    // Replaces the whole text: Ctrl+A selects it, so that the first key overwrites it. The Tab at
    // the end matters, since limits are applied when the field is left and not while typing.
    static void type(QLineEdit* edit, const QString& text)
    {
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Tab);
    }
};

} // namespace

// The sensor names are fetched with GetSensorKindName, so the test pins which kind stands at which
// input and not the wording of the kind.
TEST(Vantorix4SystemPage, ListsControllerCardsAndBusDevicesWithTheirProperties)
{
    SystemPage s;
    ASSERT_TRUE(s.open("vantorix4", model::Family::Vantorix4));
    EXPECT_EQ(s.treeTexts(), (QStringList{"Vantorix 4", "  LAN", "  PH & TEMP", "QSB", "  Plugrail 6E",
                                          "  KH Meterix", "  Qor Raror 2.2 EXT"}));
    // Nothing has been selected yet, so these rows are what the page shows after loading: the
    // controller's own properties.
    EXPECT_EQ(s.properties(),
              (QStringList{"Name = Vantorix 4", "Klasse = Vantorix 4", "Version = 7.43", "Adresse = 1",
                           "QSB-Adresse = 1", "Seriennummer = 7119042", "Erweiterungsslots = 2",
                           "Niveau-Eingänge = 4", "Sensor1 = " + GetSensorKindName(2),
                           "Sensor2 = " + GetSensorKindName(1), "Sensor3 = " + GetSensorKindName(5),
                           "Sensor4 = " + GetSensorKindName(3), "1-10V-Schnittstellen = 6",
                           "Schaltsteckdosenausgänge = 8"}));
    s.select("PH & TEMP");
    EXPECT_EQ(s.properties(),
              (QStringList{"Name = PH & TEMP", "Klasse = Analoge Karte", "Version = 1.05",
                           "Sensor 1 = " + GetSensorKindName(2), "Sensor 2 = " + GetSensorKindName(1)}));
    EXPECT_TRUE(s.page->configureButton()->isEnabled());
    s.select("KH Meterix");
    EXPECT_EQ(s.properties(), (QStringList{"Name = KH Meterix", "Klasse = QSB-Gerät", "Version = 1.31",
                                           "QSB-Adresse = 3", "Seriennummer = 88417"}));
    EXPECT_FALSE(s.page->reportButton()->isVisible()) << "the report is for experts";
    EXPECT_TRUE(s.harness.prompt().asked().empty());
}

// Pins how the port word 2917 is shown and written back: one bit for each port, which counts only
// while that port is serial.
TEST(Vantorix4SystemPage, PortFunctionsOfSerialPortsAndTheMultifunctionPort)
{
    SystemPage s;
    // Port 1 is serial, the others are not; 2917 has bits 0 and 1 set.
    ASSERT_TRUE(s.open("vantorix4", model::Family::Vantorix4, {"--set", "10602=0"}));
    CGridListCtrlEx* ports = s.page->ports();
    ASSERT_EQ(ports->rowCount(), 4);
    EXPECT_EQ(ports->cellText(0, 0), "COM 1");
    EXPECT_EQ(ports->cellText(0, 1), "Serial");
    EXPECT_EQ(ports->cellText(0, 2), "Kelvra Lightbar");
    EXPECT_EQ(ports->cellText(1, 2), "Standard") << "the bit of a port that is not serial is dropped";
    EXPECT_EQ(ports->cellText(3, 0), "DCF");
    EXPECT_EQ(ports->cellText(3, 1), "Multifunktion");
    EXPECT_EQ(ports->cellText(3, 2), "Futterautomat");

    s.choosePortFunction(0, 0);
    s.choosePortFunction(3, 1);
    EXPECT_EQ(ports->cellText(0, 2), "Standard");
    EXPECT_EQ(ports->cellText(3, 2), "Funkuhr");
    // The word was read as 3. Port row 0 set to entry 0 clears bit 0, and bit 1 belongs to a port
    // that is not serial and is dropped, which leaves 0. Register 9 takes the entry number of the
    // multifunction port, here 1.
    EXPECT_EQ(s.save(), (QStringList{"W 2917 0", "W 9 1"}));
    EXPECT_FALSE(s.page->isModified());
}

// A port function chosen and chosen back, or a drop-down confirmed as it
// was, is no change: nothing is asked or written.
TEST(Vantorix4SystemPage, AChoiceMadeAndTakenBackLeavesThePageUnmodified)
{
    SystemPage s;
    ASSERT_TRUE(s.open("vantorix4", model::Family::Vantorix4, {"--set", "10602=0"}));
    CGridListCtrlEx* ports = s.page->ports();
    ASSERT_EQ(ports->cellText(0, 2), "Kelvra Lightbar");
    // Entry 1 is the light bar that the cell shows already, so this opens the drop-down and
    // confirms it unchanged.
    s.choosePortFunction(0, 1);
    EXPECT_FALSE(s.page->isModified()) << "the drop-down confirmed as it was";
    s.choosePortFunction(0, 0);
    EXPECT_TRUE(s.page->isModified());
    s.choosePortFunction(0, 1);
    EXPECT_FALSE(s.page->isModified()) << "the function chosen back";
    // Row 3 is kept in another register than the serial ports, so its way back to the value read
    // is checked separately.
    s.choosePortFunction(3, 1);
    s.choosePortFunction(3, 0);
    EXPECT_FALSE(s.page->isModified()) << "the multifunction port chosen back";
    EXPECT_TRUE(s.save().isEmpty());

    // The port word goes with the multifunction port, as it was read.
    s.choosePortFunction(3, 1);
    // Only the multifunction port was changed, yet both registers are written. 2917 was read as 3;
    // bit 0 stays and bit 1 of the port that is not serial is dropped, giving 1. Dropping that bit
    // did not by itself mark the page as modified.
    EXPECT_EQ(s.save(), (QStringList{"W 2917 1", "W 9 1"}));
    EXPECT_FALSE(s.page->isModified());
}

// The button number is not the register value throughout: buttons 0 and 1 write 0 and 1 to
// register 5000, but button 2 stands for the value 3. A test that expects the button number would
// fail for the last one.
TEST(VantorixSystemPage, TheCloudAccessChosenBackLeavesThePageUnmodified)
{
    SystemPage s;
    ASSERT_TRUE(s.open("vantorix3", model::Family::Vantorix3, {"--set", "10602=0"}));
    QButtonGroup* cloud = s.page->cloudModes();
    ASSERT_EQ(cloud->checkedId(), 2);
    s.click(cloud->button(0));
    EXPECT_TRUE(s.page->isModified());
    s.click(cloud->button(2));
    EXPECT_FALSE(s.page->isModified()) << "the cloud access chosen back";
    EXPECT_TRUE(s.save().isEmpty());
    s.click(cloud->button(1));
    EXPECT_EQ(s.save(), QStringList{"W 5000 1"});
}

// Without register 10602 set to 0 the first port is a WLAN port here, so its function cell must
// stay closed to the double click that opens the choice on a serial port.
TEST(Vantorix4SystemPage, ANonSerialPortCannotDriveALightBar)
{
    SystemPage s;
    ASSERT_TRUE(s.open("vantorix4", model::Family::Vantorix4, {"--firmware", "738"}));
    CGridListCtrlEx* ports = s.page->ports();
    ASSERT_EQ(ports->rowCount(), 3) << "no multifunction row at firmware 738";
    const QPoint at = ports->visualRect(ports->model()->index(0, 2)).center();
    QTest::mouseDClick(ports->viewport(), Qt::LeftButton, {}, at);
    for (QWidget* child : ports->viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        EXPECT_FALSE(child->isVisible()) << "a WLAN port offers no choice";
    EXPECT_TRUE(s.save().isEmpty());
}

TEST(Vantorix4SystemPage, AGroupChangeIsWrittenOnlyWhenConfirmedAndClosesTheDocument)
{
    // What is typed is taken whole and held to 1 to 3 below firmware 739,
    // to 1 to 15 from it; text that is no number is refused.
    struct Case
    {
        // Register 960 holds the address in its lowest bits and the group from bit 4 on, so 17 is
        // address 1 in group 1 and group 3 gives 3 << 4 | 1 = 49. The two upper bits of a group
        // above 3 go to bit 8: for group 15 that is 3 << 8 | 3 << 4 | 1 = 817.
        const char* firmware;
        const char* typed;
        platform::Answer answer;
        QString shows;
        bool asked;
        // Empty when the group ends up as it was read. The same list also decides whether the page
        // must count as modified and whether the document must close.
        QStringList writes;
    } cases[] = {
        {"738", "7", platform::Answer::Yes, "3", true, {"W 960 49"}},
        {"738", "7", platform::Answer::No, "1", true, {}},
        {"738", "1", platform::Answer::Yes, "1", false, {}}, // a keystroke that keeps the group changes
                                                             // nothing
        {"738", "0", platform::Answer::Yes, "1", false, {}}, // the lowest group is 1, the one read
        {"738", "39", platform::Answer::Yes, "3", true, {"W 960 49"}}, // one digit more than fits
        {"739", "15", platform::Answer::Yes, "15", true, {"W 960 817"}},
        {"739", "16", platform::Answer::Yes, "15", true, {"W 960 817"}},
        {"739", "159", platform::Answer::Yes, "15", true, {"W 960 817"}},
        {"739", "x", platform::Answer::Yes, "1", false, {}},
    };
    // Every row needs a fresh page, because a confirmed change closes the document and leaves
    // another value in the simulator.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.firmware) + " typed " + c.typed);
        SystemPage s;
        // Address 1, group 1.
        ASSERT_TRUE(s.open("vantorix4", model::Family::Vantorix4,
                           {"--firmware", c.firmware, "--set", "960=17"}, true));
        QLineEdit* group = s.page->groupEdit();
        ASSERT_TRUE(group->isVisible());
        ASSERT_EQ(group->text(), "1");
        // The question comes when the field is left, before anything is saved, so the answer has
        // to be ready before the typing starts. With No, the field goes back to the group that was
        // read.
        s.harness.prompt().answer(c.answer);
        group->setFocus();
        QTest::keyClick(group, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(group, QString::fromLatin1(c.typed));
        EXPECT_EQ(group->text(), QString::fromLatin1(c.typed)) << "no keystroke is refused";
        QTest::keyClick(group, Qt::Key_Tab);
        QApplication::processEvents(); // the refusal of text that is no number
        EXPECT_EQ(group->text(), c.shows);
        const bool refused = std::string_view(c.typed) == "x";
        // The recorder lists the refusal of "x" as well, with id 0, as it is a plain text message;
        // 914 is the question about the group change. Rows that keep the group expect neither.
        EXPECT_EQ(s.harness.prompt().askedIds(), c.asked   ? std::vector<int>{914}
                                                 : refused ? std::vector<int>{0}
                                                           : std::vector<int>{});
        const auto messages = s.harness.prompt().messages();
        EXPECT_EQ(messages.size(), c.asked || refused ? 1u : 0u);
        if (refused && !messages.empty()) {
            EXPECT_EQ(messages.back().text, "Bitte geben Sie eine ganze Zahl ein.");
        }
        // Modified only while the group differs from what was read.
        EXPECT_EQ(s.page->isModified(), !c.writes.isEmpty());
        EXPECT_EQ(s.save(), c.writes);
        if (!c.writes.isEmpty()) {
            EXPECT_TRUE(s.closes()) << "the document closes";
        }
    }
}

// The reset is written at once on the click, not on saving. Only a reset that the device accepts
// may close the document.
TEST(Vantorix4SystemPage, BusResetAsksThenWritesAndCloses)
{
    struct Case
    {
        const char* device;
        model::Family family;
        platform::Answer answer;
        // When set, the simulator turns down the write to 10802.
        bool refused;
        platform::Icon icon; // the Vantorix 4 asks on the error icon
    } cases[] = {
        {"vantorix4", model::Family::Vantorix4, platform::Answer::No, false, platform::Icon::Error},
        {"vantorix4", model::Family::Vantorix4, platform::Answer::Yes, false, platform::Icon::Error},
        {"vantorix4", model::Family::Vantorix4, platform::Answer::Yes, true, platform::Icon::Error},
        {"vantorix3", model::Family::Vantorix3, platform::Answer::Yes, false, platform::Icon::Warning},
    };
    for (const Case& c : cases) {
        SystemPage s;
        ASSERT_TRUE(
            s.open(c.device, c.family, c.refused ? QStringList{"--fault", "refuse=10802"} : QStringList{}));
        s.harness.prompt().answer(c.answer);
        s.harness.simulator().mark();
        s.click(s.page->resetButton());
        // Taken once after the click, as a copy: the first entry is the question, and a second one
        // can only be the refusal.
        const auto messages = s.harness.prompt().messages();
        ASSERT_FALSE(messages.empty()) << c.device;
        EXPECT_EQ(messages.front().id, 740) << c.device;
        EXPECT_EQ(messages.front().icon, c.icon) << c.device;
        if (c.answer == platform::Answer::No) {
            EXPECT_EQ(messages.size(), 1u);
            EXPECT_TRUE(s.harness.simulator().writesSinceMark().isEmpty());
            continue;
        }
        // The trace records the request, so the line is expected even when the device refuses it.
        EXPECT_EQ(s.harness.simulator().writesSinceMark(), QStringList{"W 10802 0"}) << c.device;
        if (c.refused) {
            ASSERT_EQ(messages.size(), 2u) << "the refusal is told once";
            EXPECT_EQ(messages.back().text, "Das Gerät hat die Änderung abgelehnt.");
            // Gives the page time to close, so that the checks below would notice a document that
            // closes late.
            s.harness.idle();
            EXPECT_NE(s.page->frame(), nullptr);
            EXPECT_TRUE(s.page->frame()->isVisible()) << "the document stays open";
            continue;
        }
        EXPECT_EQ(messages.size(), 1u) << c.device;
        EXPECT_TRUE(s.closes()) << c.device;
    }
}

// The change takes effect on the click alone, without saving: question 544, the block write of the
// card's record, then message 546 for success.
TEST(Vantorix4SystemPage, ACardInputIsSwitchedFromPhToRedox)
{
    SystemPage s;
    ASSERT_TRUE(s.open("vantorix4", model::Family::Vantorix4));
    s.select("PH & TEMP");
    s.harness.prompt().answer(platform::Answer::Yes);
    s.harness.simulator().mark();
    s.click(s.page->configureButton());
    EXPECT_EQ(s.harness.prompt().askedIds(), (std::vector<int>{544, 546}));
    EXPECT_EQ(s.harness.simulator().writesSinceMark(), QStringList{"B 10342 012b1c"});
}

TEST(Vantorix4SystemPage, AFailedCardChangeIsReported)
{
    SystemPage s;
    ASSERT_TRUE(s.open("vantorix4", model::Family::Vantorix4, {"--fault", "refuse=10342"}));
    s.select("PH & TEMP");
    s.harness.prompt().answer(platform::Answer::Yes);
    s.click(s.page->configureButton());
    // Only the first id is compared exactly, as the refusal itself may add entries after the
    // question. What counts is that 546 is not among them.
    const std::vector<int> ids = s.harness.prompt().askedIds();
    ASSERT_FALSE(ids.empty());
    EXPECT_EQ(ids.front(), 544);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 546), 0) << "no success message after a refusal";
}

// The address is the low byte of the parameter and the channel number the high byte. Entry 5 of
// the channel box is channel 16, so with address 7 the value is 16 << 8 | 7 = 4103.
TEST(Vantorix4SystemPage, TheWirelessCardGetsChannelAndAddress)
{
    SystemPage s;
    // Slot 1 holds a wireless control card; parameter 4 holds address 5 on channel 15.
    ASSERT_TRUE(s.open("vantorix4", model::Family::Vantorix4, {"--set", "10158=48"}));
    s.select("VWC");
    // The handler has to be in place before the click that opens the dialog.
    test::onNextModal<CVWCConfig>([](CVWCConfig* dialog) {
        EXPECT_EQ(dialog->channelBox()->currentText(), "15 (2425 MHz)");
        EXPECT_EQ(dialog->addressBox()->value(), 5);
        dialog->channelBox()->setCurrentIndex(5);
        dialog->addressBox()->setValue(7);
        dialog->accept();
    });
    s.harness.simulator().mark();
    s.click(s.page->configureButton());
    // The whole trace is compared, not just the writes: the parameter is read once for the dialog
    // and written once after it.
    EXPECT_EQ(s.harness.simulator().traceSinceMark(),
              (QStringList{"R 4", QStringLiteral("W 4 %1").arg(7 | (16 << 8))}));
    EXPECT_TRUE(s.harness.prompt().messages().empty());
}

TEST(Vantorix4SystemPage, TheWirelessCardKeepsWhatWasNotEditedAndARefusalIsTold)
{
    // A fresh card holds 0: no channel of the band and no address. Only the
    // address is typed; the channel byte goes back as it was.
    for (const bool refused : {false, true}) {
        SystemPage s;
        QStringList args{"--set", "10158=48", "--set", "4=0"};
        if (refused)
            args << "--fault"
                 << "refuse=4";
        ASSERT_TRUE(s.open("vantorix4", model::Family::Vantorix4, args));
        s.select("VWC");
        test::onNextModal<CVWCConfig>([](CVWCConfig* dialog) {
            EXPECT_EQ(dialog->channelBox()->currentIndex(), -1) << "no channel of the band is shown";
            QSpinBox* address = dialog->addressBox();
            address->setFocus();
            // The old value is selected so that the 7 replaces it; otherwise the digit would be
            // added to what stands there.
            address->selectAll();
            QTest::keyClicks(address, "7");
            QTest::keyClick(address, Qt::Key_Tab);
            QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                              Qt::LeftButton);
        });
        s.harness.simulator().mark();
        s.click(s.page->configureButton());
        // The channel byte stays 0 although the box shows no entry, so the value is 0 << 8 | 7 =
        // 7. An index of -1 must not find its way into the high byte.
        EXPECT_EQ(s.harness.simulator().traceSinceMark(), (QStringList{"R 4", "W 4 7"}));
        const auto messages = s.harness.prompt().messages();
        ASSERT_EQ(messages.size(), refused ? 1u : 0u);
        if (refused) {
            EXPECT_EQ(messages.front().text, "Das Gerät hat die Änderung abgelehnt.");
        }
    }
    // Untouched, both bytes go back as read, even outside the band.
    SystemPage s;
    // 0x0240 is channel 2 with address 64. Confirming the dialog writes the parameter even though
    // nothing was edited, so a value cut to what the controls can show would damage the card's
    // settings.
    ASSERT_TRUE(s.open("vantorix4", model::Family::Vantorix4, {"--set", "10158=48", "--set", "4=0x0240"}));
    s.select("VWC");
    test::onNextModal<CVWCConfig>([](CVWCConfig* dialog) { dialog->accept(); });
    s.harness.simulator().mark();
    s.click(s.page->configureButton());
    EXPECT_EQ(s.harness.simulator().traceSinceMark(),
              (QStringList{"R 4", QStringLiteral("W 4 %1").arg(0x0240)}));
}

// Inputs are counted from 1 on the page and from 0 in register 978: the typed 0 is raised to 1
// when the field is left, and 1 is written as 0. The mode in register 977 is written as the button
// number.
TEST(Vantorix4SystemPage, PowerMonitoringInputIsHeldWithinTheDigitalInputs)
{
    SystemPage s;
    ASSERT_TRUE(s.open("vantorix4", model::Family::Vantorix4));
    QLineEdit* input = s.page->powerInputEdit();
    EXPECT_EQ(input->text(), "2");
    EXPECT_EQ(s.page->powerModes()->checkedId(), 1);
    SystemPage::type(input, "0");
    EXPECT_EQ(input->text(), "1");
    s.click(s.page->powerModes()->button(2));
    EXPECT_EQ(s.save(), (QStringList{"W 977 2", "W 978 0"}));
}

TEST(VantorixSystemPage, ReadsCloudAccessAndWritesTheReport)
{
    SystemPage s;
    ASSERT_TRUE(s.open("vantorix3", model::Family::Vantorix3, {"--set", "10602=0"}, true));
    EXPECT_EQ(s.treeTexts(), (QStringList{"Vantorix 3 Plenor", "  WLAN", "QSB", "  Plugrail 6E",
                                          "  KH Meterix", "  Qor Raror 2.2 EXT"}));
    EXPECT_EQ(s.page->cloudModes()->checkedId(), 2) << "3 is read and write";
    // The network module's address and MAC address are the web server's (see the simulator).
    EXPECT_EQ(s.page->findChild<QLineEdit*>("ipAddress")->text(), "192.168.1.11");
    EXPECT_EQ(s.page->findChild<QLineEdit*>("cloudId")->text(), "48213");
    EXPECT_EQ(s.page->ports()->cellText(0, 2), "Kelvra Lightbar");
    // The key is read on the page's ticks and not as part of loading, so the test has to wait for
    // it. It must be there before the report is made, or its absence from the report would prove
    // nothing.
    ASSERT_TRUE(s.harness.runUntil([&s] { return s.page->securityKeyEdit()->text() == "73920411"; }));

    QTemporaryDir dir;
    const QString path = dir.filePath("Systemreport.txt");
    // The file name is handed to the prompt in advance, as the report button asks for it during
    // the click.
    s.harness.prompt().pickFile(path);
    s.harness.simulator().mark();
    ASSERT_TRUE(s.page->reportButton()->isVisible());
    s.click(s.page->reportButton());
    EXPECT_TRUE(s.harness.simulator().writesSinceMark().isEmpty());
    QFile f(path);
    // Opened without text mode, so the line ends reach the comparison unchanged. The searched
    // strings begin and end with them and therefore match whole lines only.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.contains("\r\nFirmwareversion: 6.50\r\n"));
    EXPECT_TRUE(bytes.contains(
        "\r\nSlot number 0\r\nName: WLAN\r\nClass: Kommunikationskarte\r\nFirmwareversion: 1.20\r\n"));
    EXPECT_TRUE(bytes.contains("\r\nQSB devices\r\n\r\nName: Plugrail 6E\r\n"));
    EXPECT_FALSE(bytes.contains("73920411")) << "the cloud key stays out of the report";

    s.click(s.page->cloudModes()->button(0));
    EXPECT_EQ(s.save(), QStringList{"W 5000 0"});
}

// With registers 1820 to 1822 at 0 the page does not even read the cloud register 5000 and shows
// the access as off.
TEST(VantorixSystemPage, CloudAccessStaysOffWithThePlaceholderMacAddress)
{
    SystemPage s;
    ASSERT_TRUE(s.open("vantorix3", model::Family::Vantorix3,
                       {"--set", "1822=0", "--set", "1821=0", "--set", "1820=0"}));
    EXPECT_FALSE(s.harness.simulator().trace().contains("R 5000"));
    EXPECT_EQ(s.page->cloudModes()->checkedId(), 0);
    int notices = 0;
    test::onNextModal<CInvalidMACAddress>([&notices](CInvalidMACAddress* notice) {
        ++notices;
        notice->accept();
    });
    s.click(s.page->cloudModes()->button(2));
    EXPECT_EQ(notices, 1);
    // The notice puts the choice back to off, yet saving still writes 0. This differs from a
    // choice taken back after a normal read, which writes nothing.
    EXPECT_EQ(s.page->cloudModes()->checkedId(), 0);
    EXPECT_EQ(s.save(), QStringList{"W 5000 0"});
}

namespace {

// Clicks `button` and closes the dialog of class T that it opens; true when one opened.
template <typename T>
bool opensDialog(SystemPage& s, QPushButton* button)
{
    // Stays false if no dialog of this type appears. The dialog is rejected, so it is closed
    // without saving its settings.
    bool opened = false;
    test::onNextModal<T>([&opened](T* dialog) {
        opened = true;
        dialog->reject();
    });
    s.click(button);
    QApplication::processEvents();
    return opened;
}

} // namespace

TEST(VantorixSystemPage, TheNetworkButtonsOpenTheirDialogsForTheController)
{
    SystemPage s;
    ASSERT_TRUE(s.open("vantorix3", model::Family::Vantorix3, {}, true));
    // The controller is shown after loading without any selection, which is the state in which
    // these buttons are usable.
    for (QPushButton* b : {s.page->lanButton(), s.page->webServerButton(), s.page->fileSystemButton()})
        EXPECT_TRUE(b->isEnabled()) << b->text().toStdString();
    s.harness.simulator().mark();
    EXPECT_TRUE(opensDialog<CLANProperties>(s, s.page->lanButton()));
    EXPECT_TRUE(s.harness.simulator().traceSinceMark().contains("R 1827")) << "the dialog read its settings";
    EXPECT_TRUE(opensDialog<CWebserverProperties>(s, s.page->webServerButton()));
    EXPECT_TRUE(opensDialog<CWebserverFiles>(s, s.page->fileSystemButton()));
    EXPECT_FALSE(s.page->assignButton()->isEnabled());
    EXPECT_FALSE(s.page->assignButton()->toolTip().isEmpty()) << "says why";

    // A card is not the controller: the network buttons are off.
    s.select("WLAN");
    EXPECT_FALSE(s.page->lanButton()->isEnabled());
}

// Follows the address from the dialog back to the page: after the dialog has saved, the page must
// go by the new address and no longer by the zeros it found on loading.
TEST(VantorixSystemPage, AMacAddressProgrammedInTheLanDialogAllowsTheCloud)
{
    SystemPage s;
    ASSERT_TRUE(s.open("vantorix3", model::Family::Vantorix3,
                       {"--set", "1822=0", "--set", "1821=0", "--set", "1820=0"}));
    test::onNextModal<CLANProperties>([](CLANProperties* lan) {
        ASSERT_TRUE(lan->macEditable());
        QLineEdit* byte = lan->macByte(3);
        byte->setFocus();
        QTest::keyClick(byte, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(byte, "1a");
        QTest::keyClick(byte, Qt::Key_Tab);
        QPushButton* save = lan->buttons()->button(QDialogButtonBox::Ok);
        QTest::mouseClick(save, Qt::LeftButton, {}, save->rect().center());
    });
    s.harness.simulator().mark();
    s.click(s.page->lanButton());
    const QStringList trace = s.harness.simulator().traceSinceMark();
    // Checked first, since the comparison needs the last six lines. What precedes them is the
    // dialog's own traffic, which this test leaves open.
    ASSERT_GE(trace.size(), 6);
    // The click ends with a fresh read of these registers, among them the three that were set to 0
    // above. Without it, the choice below would still bring up the notice.
    EXPECT_EQ(trace.mid(trace.size() - 6),
              (QStringList{"R 1825", "R 1824", "R 1823", "R 1822", "R 1821", "R 1820"}));
    int notices = 0;
    test::onNextModal<CInvalidMACAddress>([&notices](CInvalidMACAddress* notice) {
        ++notices;
        notice->accept();
    });
    s.click(s.page->cloudModes()->button(2));
    QApplication::processEvents();
    EXPECT_EQ(notices, 0);
    EXPECT_EQ(s.page->cloudModes()->checkedId(), 2);
    EXPECT_EQ(s.save(), QStringList{"W 5000 3"});
}

TEST(Vantorix4SystemPage, TheLanCardIsConfiguredInItsOwnDialog)
{
    SystemPage s;
    ASSERT_TRUE(s.open("vantorix4", model::Family::Vantorix4));
    s.select("LAN");
    ASSERT_TRUE(s.page->configureButton()->isEnabled());
    // Starts as true so that the test fails if the dialog does not open at all, as only the
    // handler can set it to false.
    bool wlanControls = true;
    test::onNextModal<CLantronixConfig>([&wlanControls](CLantronixConfig* dialog) {
        // A LAN card has no network name to set.
        wlanControls = dialog->networkName()->isVisible() && dialog->networkName()->isEnabled();
        dialog->reject();
    });
    s.harness.simulator().mark();
    s.click(s.page->configureButton());
    EXPECT_FALSE(wlanControls);
    EXPECT_TRUE(s.harness.simulator().writesSinceMark().isEmpty()) << "cancel writes nothing";
}

// The hooks stand in for the warnings and the update runs, so the test sees which of the two ways
// a click takes without starting an update. The queue entry is the page itself, for the controller
// and for a bus device alike.
TEST(Vantorix4SystemPage, TheFirmwareButtonQueuesTheControllerOrTheBusDevice)
{
    SystemPage s;
    int deviceWarnings = 0;
    int busWarnings = 0;
    s.harness.app().confirmFirmwareUpdate = [&deviceWarnings](CQorDeviceFormView&) {
        ++deviceWarnings;
        return true;
    };
    s.harness.app().confirmQsbFirmwareUpdate = [&busWarnings](CQorDeviceFormView&) {
        ++busWarnings;
        return true;
    };
    s.harness.app().runFirmwareUpdate = [](CQorDeviceFormView&) { return true; };
    s.harness.app().runQsbFirmwareUpdate = [](CQorDeviceFormView&) { return true; };
    // The firmware button of the controller needs a serial link.
    s.harness.useSerialPort(45);
    ASSERT_TRUE(s.open("vantorix4", model::Family::Vantorix4));
    s.page->ShowValues();
    ASSERT_TRUE(s.page->firmwareButton()->isEnabled());
    s.click(s.page->firmwareButton());
    EXPECT_EQ(deviceWarnings, 1);
    EXPECT_EQ(s.harness.app().pendingFirmwareUpdate(), s.page);
    // Emptied so that the last check can show that the bus device does not enter the controller's
    // queue as well.
    s.harness.app().setPendingFirmwareUpdate(nullptr);

    s.select("Plugrail 6E");
    ASSERT_TRUE(s.page->firmwareButton()->isEnabled());
    s.click(s.page->firmwareButton());
    EXPECT_EQ(busWarnings, 1);
    EXPECT_EQ(s.harness.app().pendingQsbFirmwareUpdate(), s.page);
    EXPECT_EQ(s.harness.app().pendingFirmwareUpdate(), nullptr);
}

TEST(VantorixSystemPage, TheSecurityKeyIsReadBeforeThePowerState)
{
    // Each tick reads the key first, so a power state that is not answered
    // cannot keep the key from being refreshed.
    SystemPage s;
    ASSERT_TRUE(s.open("vantorix3", model::Family::Vantorix3));
    // Anchored at both ends, so that only reads of the key (5001) and the power state (10621)
    // count and a longer register number that contains one of them does not.
    const QRegularExpression live("^R (5001|10621)$");
    s.harness.simulator().mark();
    ASSERT_TRUE(
        s.harness.runUntil([&] { return s.harness.simulator().traceSinceMark().filter(live).size() >= 4; }));
    // Four lines cover two ticks. More may have arrived by the time the wait ends, so only the
    // first four are compared.
    EXPECT_EQ(s.harness.simulator().traceSinceMark().filter(live).mid(0, 4),
              (QStringList{"R 5001", "R 10621", "R 5001", "R 10621"}));
    EXPECT_EQ(s.page->securityKeyEdit()->text(), "73920411");
}

// The limits apply to typed text only: 960 = 1 has no group bits, and raising the group to 1
// unasked would change the device's place on the bus.
TEST(Vantorix4SystemPage, AGroupThatWasNotTypedInIsLeftAsRead)
{
    // Address 1 in group 0: outside the range, but nobody typed there.
    SystemPage s;
    ASSERT_TRUE(s.open("vantorix4", model::Family::Vantorix4, {"--set", "960=1"}, true));
    QLineEdit* group = s.page->groupEdit();
    ASSERT_EQ(group->text(), "0");
    // A change elsewhere makes the save write something, so that the missing write to 960 is a
    // real finding.
    s.click(s.page->powerModes()->button(2));
    group->setFocus();
    // Moves the cursor only. The field has the focus during the save but its text has not been
    // touched.
    QTest::keyClick(group, Qt::Key_End);
    EXPECT_EQ(s.save(), QStringList{"W 977 2"});
    EXPECT_TRUE(s.harness.prompt().askedIds().empty());
    EXPECT_EQ(group->text(), "0");
    // Moves the focus out of the group field, the moment at which a typed group would be checked
    // and asked about.
    s.page->powerInputEdit()->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(s.harness.prompt().askedIds().empty()) << "leaving the field asks nothing either";
    EXPECT_EQ(group->text(), "0");
}
