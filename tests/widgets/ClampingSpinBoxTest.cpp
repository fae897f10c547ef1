// Spin boxes take every keystroke: a number is held within the range when
// the box is left, and text that is no number is refused with the usual
// message, the text kept for the user to mend and the focus in the box.
// In an editor, OK refuses it the same way and the editor stays open.

#include "widgets/ClampingSpinBox.h"
#include "platform/Prompt.h"
#include "widgets/ClampingDoubleSpinBox.h"
#include "widgets/EditorDialog.h"

#include "support/DialogDriver.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <functional>
#include <memory>

namespace {

struct Case
{
    const char* name;
    std::function<QAbstractSpinBox*()> make;
    const char* message;
    const char* mended; // typed after the refusal; the box then shows it
};

const Case kCases[] = {
    {"whole number",
     [] {
         auto* box = new CClampingSpinBox(1, 31);
         box->setValue(5);
         return box;
     },
     "Bitte geben Sie eine ganze Zahl ein.", "7"},
    {"whole number with a unit",
     [] {
         auto* box = new CClampingSpinBox(0, 240);
         box->setSuffix(QStringLiteral(" min"));
         box->setValue(5);
         return box;
     },
     "Bitte geben Sie eine ganze Zahl ein.", "7"},
    {"number with decimals",
     [] {
         auto* box = new CClampingDoubleSpinBox;
         box->setRange(0, 10);
         box->setDecimals(1);
         box->setValue(5);
         return box;
     },
     "Bitte geben Sie eine Zahl ein.", "7.5"},
};

QString cleanText(QAbstractSpinBox* box)
{
    if (auto* spin = qobject_cast<QSpinBox*>(box))
        return spin->cleanText();
    return qobject_cast<QDoubleSpinBox*>(box)->cleanText();
}

// A window with the box and a field after it, as on a page.
struct Page
{
    QWidget window;
    QAbstractSpinBox* box;
    QLineEdit* next;

    explicit Page(const Case& c) : box(c.make()), next(new QLineEdit)
    {
        auto* layout = new QHBoxLayout(&window);
        layout->addWidget(box);
        layout->addWidget(next);
        window.show();
        QApplication::setActiveWindow(&window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    void type(const QString& text)
    {
        box->setFocus(Qt::TabFocusReason);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, text);
    }
};

TEST(ClampingSpinBox, LettersAreTypedAndRefusedWhenTheBoxIsLeft)
{
    for (const Case& c : kCases) {
        for (const Qt::Key leave : {Qt::Key_Tab, Qt::Key_Return}) {
            SCOPED_TRACE(std::string(c.name) + (leave == Qt::Key_Tab ? " by Tab" : " by Enter"));
            platform::ScriptedPrompt prompt;
            platform::ScopedPrompt scope{prompt};
            Page page(c);
            page.type(QStringLiteral("abc"));
            EXPECT_TRUE(page.box->findChild<QLineEdit*>()->text().contains(QStringLiteral("abc")));
            QTest::keyClick(QApplication::focusWidget(), leave);
            ASSERT_EQ(prompt.messages().size(), 1U);
            EXPECT_EQ(prompt.messages().front().text, QString::fromLatin1(c.message));
            // The text stays, the value is the one before, the focus is back.
            EXPECT_TRUE(page.box->findChild<QLineEdit*>()->text().contains(QStringLiteral("abc")));
            if (auto* spin = qobject_cast<QSpinBox*>(page.box))
                EXPECT_EQ(spin->value(), 5);
            else
                EXPECT_EQ(qobject_cast<QDoubleSpinBox*>(page.box)->value(), 5.0);
            EXPECT_TRUE(page.box->hasFocus());
            // Mended, the box takes the number and lets the focus go.
            page.type(QString::fromLatin1(c.mended));
            QTest::keyClick(page.box, Qt::Key_Tab);
            EXPECT_EQ(prompt.messages().size(), 1U);
            EXPECT_EQ(cleanText(page.box), QLocale().toString(QString::fromLatin1(c.mended).toDouble()));
            EXPECT_TRUE(page.next->hasFocus());
        }
    }
}

TEST(ClampingSpinBox, ANumberOutOfRangeIsHeldWithoutAMessage)
{
    platform::ScriptedPrompt prompt;
    platform::ScopedPrompt scope{prompt};
    Page page(kCases[0]);
    page.type(QStringLiteral("99999999999999999999"));
    QTest::keyClick(page.box, Qt::Key_Tab);
    EXPECT_EQ(cleanText(page.box), "31");
    page.type(QStringLiteral("-4"));
    QTest::keyClick(page.box, Qt::Key_Return);
    EXPECT_EQ(cleanText(page.box), "1");
    EXPECT_TRUE(prompt.messages().empty());
}

TEST(ClampingSpinBox, ADigitTypedPastTheWidestValueStaysInSight)
{
    // One digit more than the widest value of each box: 999 in 1 to 31,
    // 9999 in 0 to 240 min, 99,9 in 0 to 10.
    const QString typed[] = {QStringLiteral("999"), QStringLiteral("9999"), QLocale().toString(99.9, 'f', 1)};
    for (std::size_t i = 0; i < std::size(kCases); ++i) {
        SCOPED_TRACE(kCases[i].name);
        Page page(kCases[i]);
        page.type(typed[i]);
        QLineEdit* line = page.box->findChild<QLineEdit*>();
        // The whole text fits the field: nothing is scrolled out of sight
        // (a line edit keeps two pixels clear on either side).
        EXPECT_LE(QFontMetrics(line->font()).horizontalAdvance(line->text()),
                  line->contentsRect().width() - 4)
            << line->text().toStdString();
    }
}

TEST(ClampingSpinBox, OkRefusesLettersOnceAndTheEditorStaysOpen)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        platform::ScriptedPrompt prompt;
        platform::ScopedPrompt scope{prompt};
        CEditorDialog dialog(nullptr, QStringLiteral("Bearbeiten"));
        QAbstractSpinBox* box = c.make();
        dialog.contentLayout()->addWidget(box);
        bool checked = false;
        test::onNextModal<CEditorDialog>([&](CEditorDialog* d) {
            box->setFocus(Qt::TabFocusReason);
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(box, QStringLiteral("abc"));
            QPushButton* ok = d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
            // The click leaves the box and presses OK: one message, no more.
            QTest::mouseClick(ok, Qt::LeftButton);
            EXPECT_TRUE(d->isVisible());
            EXPECT_EQ(prompt.messages().size(), 1U);
            EXPECT_TRUE(box->findChild<QLineEdit*>()->text().contains(QStringLiteral("abc")));
            // OK again (its shortcut leaves the focus in the box) tells again.
            d->accept();
            EXPECT_TRUE(d->isVisible());
            EXPECT_EQ(prompt.messages().size(), 2U);
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(box, QString::fromLatin1(c.mended));
            QTest::mouseClick(ok, Qt::LeftButton);
            checked = true;
            if (d->isVisible())
                d->reject();
        });
        EXPECT_EQ(dialog.exec(), QDialog::Accepted);
        EXPECT_TRUE(checked);
        ASSERT_GE(prompt.messages().size(), 1U);
        EXPECT_EQ(prompt.messages().front().text, QString::fromLatin1(c.message));
        EXPECT_EQ(cleanText(box), QLocale().toString(QString::fromLatin1(c.mended).toDouble()));
    }
}

} // namespace
