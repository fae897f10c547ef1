/*
 * Drives the light-scenes page against the simulator as a user would, by mouse and keys, and
 * checks both what the page shows and which registers it writes. ScenesPage inherits opening,
 * finding controls and saving, and adds picking an entry in the grid, where a row is a channel and
 * a column past the first is a scene. Edits of levels, names and the time-out reach the device
 * with the save, while the scene buttons send their command word at once. The simulator's mark has
 * to be set before the action whose writes are counted.
 */
#include "lighting/OnePage.h"

#include "lighting/scenes/LightscenesFormView.h"
#include "shell/QorDeviceDoc.h"
#include "widgets/CGridListCtrlEx.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

namespace {

struct ScenesPage : test::OnePage<CLightscenesFormView>
{
    // The user opens a cell's list and picks an entry.
    void pick(int row, int column, const QString& entry)
    {
        widgets::CGridListCtrlEx* grid = page->grid();
        const QRect cell = grid->visualRect(grid->model()->index(row, column));
        // The single click selects the cell and the double click opens its editor; both go to the
        // viewport, since the cell's rectangle is in viewport coordinates.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        QComboBox* box = nullptr;
        for (auto* child : grid->viewport()->findChildren<QComboBox*>()) {
            if (child->isVisible())
                box = child;
        }
        // A fatal assertion leaves this helper only, so the calling test runs on and its own
        // checks have to notice that nothing was picked.
        ASSERT_NE(box, nullptr);
        box->setCurrentIndex(box->findText(entry));
        // Return commits the editor's choice, and the events are processed so that the model has
        // it before the caller reads the page.
        QTest::keyClick(box, Qt::Key_Return);
        QApplication::processEvents();
    }
};

// Clicks a radio button on its indicator.
void clickRadio(QRadioButton* radio)
{
    // Qt takes a click on a radio button only within its indicator and label, so the centre of a
    // stretched button could miss.
    QTest::mouseClick(radio, Qt::LeftButton, Qt::NoModifier, QPoint(6, radio->height() / 2));
}

QString hex(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toHex());
}

} // namespace

TEST(LightscenesPage, ShowsTheScenesAndWritesOnlyWhatChanged)
{
    ScenesPage s;
    ASSERT_TRUE(s.open("vantorix4", model::Family::Vantorix4, 70));
    ASSERT_EQ(s.page->sceneCount(), 8);
    widgets::CGridListCtrlEx* grid = s.page->grid();
    ASSERT_EQ(grid->rowCount(), 16) << "at most 16 channels";
    EXPECT_EQ(grid->cellText(0, 1), "100%");
    EXPECT_EQ(grid->cellText(0, 2), "Nicht beteiligt");
    EXPECT_EQ(grid->cellText(6, 2), "5%");
    EXPECT_EQ(grid->model()->headerData(1, Qt::Horizontal).toString(), "Fotolicht");
    EXPECT_EQ(grid->model()->headerData(4, Qt::Horizontal).toString(), "Licht-Szenarien 4");
    EXPECT_TRUE(s.control<QSpinBox>("fade")->isEnabled());
    // The device runs no scene: its status selects "-".
    s.harness.idle(3);
    EXPECT_TRUE(s.control<QRadioButton>("sceneOff")->isChecked());
    EXPECT_FALSE(s.control<QRadioButton>("scene1")->isChecked());

    s.pick(1, 2, "40%");
    s.pick(0, 1, "Nicht beteiligt");
    ASSERT_TRUE(s.page->isModified());
    // Row 1, column 2 is byte 1 of the scene at index 1, and row 0, column 1 is byte 0 of the
    // first scene. 40 % is held as 40, "Nicht beteiligt" as 255.
    QByteArray second = s.page->scenes().at(1).channels;
    QByteArray first = s.page->scenes().at(0).channels;
    EXPECT_EQ(static_cast<std::uint8_t>(second.at(1)), 40);
    EXPECT_EQ(static_cast<std::uint8_t>(first.at(0)), 255);

    const QStringList writes = s.save();
    // Every scene's bytes, and nothing else: names and time-out are unchanged.
    ASSERT_EQ(writes.size(), 8) << writes.join(", ").toStdString();
    EXPECT_EQ(writes.at(0), "B 4858 " + hex(first));
    EXPECT_EQ(writes.at(1), "B 4893 " + hex(second));
    EXPECT_FALSE(s.page->isModified());
}

TEST(LightscenesPage, NamesAndTheTimeOutAreHeldAndWritten)
{
    ScenesPage s;
    ASSERT_TRUE(s.open("vantorix4", model::Family::Vantorix4, 70));
    auto* name = s.control<QLineEdit>("name4");
    name->setFocus();
    QTest::keyClicks(name, "Abendrot mit viel Rot");
    QTest::keyClick(name, Qt::Key_Tab);
    EXPECT_EQ(name->text(), "Abendrot mit vie") << "16 characters";
    EXPECT_EQ(s.page->grid()->model()->headerData(4, Qt::Horizontal).toString(), "Abendrot mit vie");
    auto* duration = s.control<QSpinBox>("duration");
    duration->setFocus();
    duration->selectAll();
    QTest::keyClicks(duration, "800");
    QTest::keyClick(duration, Qt::Key_Tab);
    EXPECT_EQ(duration->value(), 720);

    const QStringList writes = s.save();
    EXPECT_TRUE(writes.contains("B 18259 " + hex("Abendrot mit vie"))) << writes.join(", ").toStdString();
    ASSERT_FALSE(writes.empty());
    EXPECT_EQ(writes.last(), "W 4922 720");
    EXPECT_FALSE(writes.join(' ').contains("B 4858")) << "the scenes' bytes did not change";
}

// The Kelvra KV 7 keeps a name for each of its eight scenes: the save writes
// them all and a new read of the page finds them there.
TEST(LightscenesPage, KelvraKeepsTheNamesOfAllItsScenes)
{
    ScenesPage s;
    ASSERT_TRUE(s.open("kv7", model::Family::KelvraKV7, 70));
    ASSERT_EQ(s.page->sceneCount(), 8);
    for (int scene = 4; scene <= 8; ++scene) {
        auto* name = s.control<QLineEdit>(QStringLiteral("name%1").arg(scene));
        name->setFocus();
        QTest::keyClicks(name, QStringLiteral("Szene %1").arg(scene));
        QTest::keyClick(name, Qt::Key_Tab);
    }
    const QStringList writes = s.save();
    // Scene n's name lies at 1208 + its element's offset (four scenes a bank, stride 10).
    for (const int number : {1238, 2208, 2218, 2228, 2238})
        EXPECT_TRUE(writes.join(' ').contains(QStringLiteral("B %1 ").arg(number))) << number;
    // The streamed text is evaluated only when the check fails, so front() is not reached on an
    // empty list.
    EXPECT_TRUE(s.harness.prompt().messages().empty())
        << s.harness.prompt().messages().front().text.toStdString();
    EXPECT_FALSE(s.page->isModified());
    // The edits are emptied first so that names found after the new read were not simply left
    // standing.
    for (int scene = 4; scene <= 8; ++scene)
        s.control<QLineEdit>(QStringLiteral("name%1").arg(scene))->clear();
    ASSERT_TRUE(s.page->UpdateFromDevice(true));
    for (int scene = 4; scene <= 8; ++scene)
        EXPECT_EQ(s.control<QLineEdit>(QStringLiteral("name%1").arg(scene))->text(),
                  QStringLiteral("Szene %1").arg(scene));
}

TEST(LightscenesPage, SwitchingAScenesActsAtOnceAndTheStatusSelectsIt)
{
    ScenesPage s;
    // The status word holds the scene's index from 0 in its upper half and the remaining time in
    // the lower: 2 << 16 | 5 selects scene 3 with 5 left.
    ASSERT_TRUE(s.open("vantorix4", model::Family::Vantorix4, 70,
                       {"--set", QStringLiteral("10279=%1").arg(2 << 16 | 5)}));
    s.harness.idle(3);
    EXPECT_EQ(s.control<QLineEdit>("remaining")->text(), "5");
    EXPECT_TRUE(s.control<QRadioButton>("scene3")->isChecked());

    s.harness.simulator().mark();
    clickRadio(s.control<QRadioButton>("scene2"));
    clickRadio(s.control<QRadioButton>("sceneOff"));
    // Command 6, on, scene index 1, fade 10 s; then off.
    EXPECT_EQ(s.harness.simulator().writesSinceMark(),
              (QStringList{QStringLiteral("W 10406 %1").arg(6 | 1 << 8 | 1 << 16 | 10 << 24), "W 10406 6"}));
    EXPECT_FALSE(s.page->isModified());
    // The fade fills the top byte, then the scene index, then the on flag, then the command: 10,
    // 2, 1 and 6 give 0x0A020106.
    EXPECT_EQ(CLightscenesFormView::ActivationWord(true, 2, 10), 0x0A020106u);
}

TEST(LightscenesPage, KelvraBeforeFadingSendsNoFadeTime)
{
    ScenesPage s;
    ASSERT_TRUE(s.open("kv7", model::Family::KelvraKV7, 70, {"--firmware", "111"}));
    ASSERT_EQ(s.page->sceneCount(), 8);
    EXPECT_EQ(s.page->grid()->rowCount(), 9);
    EXPECT_EQ(s.page->grid()->model()->headerData(3, Qt::Horizontal).toString(), "Wartung");
    EXPECT_FALSE(s.control<QSpinBox>("fade")->isEnabled());
    s.harness.simulator().mark();
    clickRadio(s.control<QRadioButton>("scene1"));
    // Scene 1 has index 0 and the fade byte stays 0, which leaves 6 + 256 = 262.
    EXPECT_EQ(s.harness.simulator().writesSinceMark(),
              QStringList{QStringLiteral("W 10406 %1").arg(6 | 1 << 8)});
}
