#include "controllers/PageHarness.h"

#include "controllers/start/Vantorix4StartFormView.h"
#include "controllers/start/VantorixStartFormView.h"
#include "shell/QorDeviceDoc.h"

#include <gtest/gtest.h>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// 1 June 2026, 12:00 on the devices' calendar: 26 years of which 7 leap
// years, then January to May.
constexpr int kDay = 26 * 365 + 7 + 31 + 28 + 31 + 30 + 31;
constexpr int kMinute = 12 * 60;

struct StartPage
{
    test::PageHarness harness;
    CVantorix4StartFormView* page = nullptr;

    bool open(const QString& device, model::Family family, int key, const QStringList& args = {})
    {
        harness.registerPage(family, key, [family]() -> CQorDeviceFormView* {
            if (family == model::Family::Vantorix3)
                return new CVantorixStartFormView;
            return new CVantorix4StartFormView;
        });
        if (!harness.open(device, family, args)) {
            for (const auto& m : harness.prompt().messages())
                ADD_FAILURE() << "asked: " << m.text.toStdString();
            ADD_FAILURE() << "trace: "
                          << harness.simulator().trace().join(QStringLiteral(", ")).toStdString();
            return false;
        }
        page = qobject_cast<CVantorix4StartFormView*>(harness.page());
        if (page == nullptr)
            return false;
        const bool ok = harness.runUntil([this] { return page->isLoaded(); });
        if (!ok) {
            for (const auto& m : harness.prompt().messages())
                ADD_FAILURE() << "asked: " << m.text.toStdString();
            ADD_FAILURE() << "trace: "
                          << harness.simulator()
                                 .trace()
                                 .mid(std::max<qsizetype>(0, harness.simulator().trace().size() - 30))
                                 .join(QStringLiteral(", "))
                                 .toStdString();
        }
        return ok;
    }

    // The user types 33.9, picks "S" and presses "PC- Zeit".
    void editLatitudeAndTakePcTime()
    {
        QLineEdit* latitude = page->latitudeEdit();
        latitude->setFocus();
        latitude->selectAll();
        QTest::keyClicks(latitude, QLocale().toString(33.9));
        QComboBox* side = page->northSouthBox();
        side->setFocus();
        QTest::keyClick(side, Qt::Key_Down);
        ASSERT_EQ(side->currentText(), "S");
        QTest::mouseClick(page->pcTimeButton(), Qt::LeftButton);
    }
};

} // namespace

TEST(Vantorix4StartPage, WritesNothingUntilSavedThenDateTimeAndLatitudeInOrder)
{
    StartPage s;
    ASSERT_TRUE(s.open("vantorix4", model::Family::Vantorix4, 270))
        << s.harness.simulator().error().toStdString();
    s.editLatitudeAndTakePcTime();

    s.harness.simulator().mark();
    s.harness.idle(20);
    EXPECT_TRUE(s.harness.simulator().writesSinceMark().isEmpty()) << "nothing is written before the save";
    EXPECT_TRUE(s.page->isModified());

    s.harness.document()->OnSettingsSaveChanges();
    s.harness.idle();
    EXPECT_EQ(s.harness.simulator().writesSinceMark(),
              (QStringList{QStringLiteral("W 906 %1").arg(kDay), QStringLiteral("W 905 %1").arg(kMinute),
                           QStringLiteral("W 913 -339")}));
    EXPECT_FALSE(s.page->isModified());
    EXPECT_TRUE(s.harness.prompt().asked().empty());
}

TEST(Vantorix4StartPage, ARefusedWriteIsToldAndThePageStaysModified)
{
    StartPage s;
    ASSERT_TRUE(s.open("vantorix4", model::Family::Vantorix4, 270, {"--fault", "refuse=905"}));
    s.editLatitudeAndTakePcTime();
    s.harness.simulator().mark();
    s.harness.document()->OnSettingsSaveChanges();
    s.harness.idle();

    EXPECT_EQ(s.harness.simulator().writesSinceMark(),
              (QStringList{QStringLiteral("W 906 %1").arg(kDay), QStringLiteral("W 905 %1").arg(kMinute)}))
        << "the write stops at the refusal";
    EXPECT_EQ(s.harness.prompt().messages().size(), 1u);
    EXPECT_TRUE(s.page->isModified());

    // The next save sends every flagged setting again.
    s.harness.simulator().mark();
    s.harness.document()->OnSettingsSaveChanges();
    s.harness.idle();
    EXPECT_EQ(s.harness.simulator().writesSinceMark().value(0), QStringLiteral("W 906 %1").arg(kDay));
}

TEST(Vantorix3StartPage, UsesItsOwnNumbers)
{
    StartPage s;
    ASSERT_TRUE(s.open("vantorix3", model::Family::Vantorix3, 20));
    s.editLatitudeAndTakePcTime();
    s.harness.simulator().mark();
    s.harness.document()->OnSettingsSaveChanges();
    s.harness.idle();
    EXPECT_EQ(s.harness.simulator().writesSinceMark(),
              (QStringList{QStringLiteral("W 822 %1").arg(kDay), QStringLiteral("W 821 %1").arg(kMinute),
                           QStringLiteral("W 829 -339")}));
}
