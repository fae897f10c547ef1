// Elements of a block that lie in a later bank. A block holds `perBank`
// elements a bank, `stride` numbers apart, and each further bank begins 1000
// numbers on: element i is at base + (i mod perBank) x stride + (i div
// perBank) x 1000. Each page opened on such an element reads it there, and
// its save writes there - not where the element's number over all banks, or
// its number within its bank without the bank, would put it.

#include "PageEdits.h"
#include "PageRows.h"

#include "shell/QorDeviceFormView.h"
#include "support/DialogDriver.h"

#include <gtest/gtest.h>
#include <QSet>

#include <optional>
#include <ostream>
#include <string>

namespace {

struct LaterElement
{
    const char* what;
    const char* device;
    model::Family family;
    int key;
    int sub; // the navigation item's sub-index
    int element;
    int base, perBank, stride;
    QStringList simulator; // what makes the element present
    bool list = false;     // the page shows every element of the block, the element among them
    // The page reads the other elements too (and numbers beside the block), but saves only its own.
    bool readsOthers = false;
};

void PrintTo(const LaterElement& e, std::ostream* out)
{
    *out << e.device << ' ' << e.what;
}

int at(const LaterElement& e, int element)
{
    return e.base + (element % e.perBank) * e.stride + (element / e.perBank) * 1000;
}

// The parameter number of each read or write in these trace lines.
QSet<int> numbers(const QStringList& lines, QChar kind)
{
    QSet<int> found;
    for (const QString& line : lines) {
        if (line.startsWith(kind) && line.at(1) == QLatin1Char(' '))
            found.insert(line.section(QLatin1Char(' '), 1, 1).toInt());
    }
    return found;
}

bool within(const QSet<int>& found, int first, int count)
{
    for (int n : found) {
        if (n >= first && n < first + count)
            return true;
    }
    return false;
}

class LaterBank : public testing::TestWithParam<LaterElement>
{
protected:
    test::PageHarness harness;
};

TEST_P(LaterBank, ThePageReadsAndWritesTheElementInItsBank)
{
    const LaterElement& e = GetParam();
    const test::ModalCloser closer;
    std::string why;
    CQorDeviceFormView* page = test::openRowPage(harness, e.device, e.family, e.simulator, e.key, e.sub, why);
    ASSERT_NE(page, nullptr) << why;
    harness.idle(8);
    const int right = at(e, e.element);
    // The element's number over all banks, and its number within its bank, as if it were in bank 0.
    const int overall = e.base + e.element * e.stride;
    const int inBankZero = e.base + (e.element % e.perBank) * e.stride;
    const QSet<int> read = numbers(harness.simulator().traceSinceMark(), QLatin1Char('R'));
    EXPECT_TRUE(within(read, right, e.stride)) << "nothing read from " << right;
    if (!e.readsOthers) {
        EXPECT_FALSE(within(read, overall, e.stride)) << "read from " << overall;
    }
    // A list reads the other elements too, and the page saves the one its first control belongs to.
    if (e.list)
        return;
    if (!e.readsOthers) {
        EXPECT_FALSE(within(read, inBankZero, e.stride)) << "read from " << inBankZero;
    }

    // The first control that marks the page modified, worked once and saved.
    const QList<QWidget*> controls = test::editableControls(*page);
    for (QWidget* control : controls) {
        test::work(control);
        harness.idle(2);
        if (page->isModified())
            break;
    }
    ASSERT_TRUE(page->isModified()) << "no control takes an edit";
    ASSERT_TRUE(test::saveRowPage(harness, *page));
    const QSet<int> written = numbers(harness.simulator().writesSinceMark(), QLatin1Char('W')) +
                              numbers(harness.simulator().writesSinceMark(), QLatin1Char('B'));
    EXPECT_TRUE(within(written, right, e.stride))
        << harness.simulator().writesSinceMark().join(QLatin1String(", ")).toStdString();
    EXPECT_FALSE(within(written, overall, e.stride));
    EXPECT_FALSE(within(written, inBankZero, e.stride));
}

using model::Family;
using test::presets;

// A sensor's numbers begin ten below its kind, which makes it present.
INSTANTIATE_TEST_SUITE_P(
    Blocks, LaterBank,
    testing::Values(
        LaterElement{"sensor 10", "vantorix4", Family::Vantorix4, 281, 9, 9, 15, 8, 26, presets({"1051=1"})},
        LaterElement{"illumination channel 10", "vantorix4", Family::Vantorix4, 272, 9, 9, 4000, 8, 54, {}},
        LaterElement{"timer 10", "vantorix4", Family::Vantorix4, 288, 9, 9, 304, 8, 22, {}},
        LaterElement{"sensor 10", "vantorix3", Family::Vantorix3, 28, 9, 9, 15, 8, 24, presets({"1049=1"})},
        LaterElement{"illumination channel 10", "vantorix3", Family::Vantorix3, 23, 9, 9, 202, 8, 28, {}},
        LaterElement{"timer 8", "vantorix3", Family::Vantorix3, 37, 7, 7, 474, 6, 28, {}},
        LaterElement{"level control 3", "vantorix3", Family::Vantorix3, 33, 0, 2, 927, 2, 4, {}, true},
        // The overview shows the sensors' live values.
        LaterElement{"sensor overview", "vantorix4", Family::Vantorix4, 282, 0, 9, 10000, 8, 8,
                     presets({"1051=1"}), true},
        LaterElement{"switch output 6", "vantorix4", Family::Vantorix4, 297, 0, 5, 779, 4, 4, {}, true},
        LaterElement{"1-10 V interface 4", "vantorix4", Family::Vantorix4, 298, 0, 3, 757, 2, 11, {}, true},
        LaterElement{"logic function 5", "vantorix4", Family::Vantorix4, 295, 0, 4, 816, 3, 11, {}, true},
        LaterElement{"reminder 6", "vantorix4", Family::Vantorix4, 289, 0, 5, 256, 4, 12, {}, true},
        LaterElement{"light scene 3", "vantorix4", Family::Vantorix4, 70, 0, 2, 4858, 2, 35, {}, true},
        LaterElement{"stirrer 3", "vantorix4", Family::Vantorix4, 307, 0, 2, 863, 2, 13, {}, true},
        LaterElement{
            "current pump group 3", "vantorix4", Family::Vantorix4, 306, 2, 2, 584, 1, 143, {}, false, true},
        LaterElement{"switch output 10", "vantorix3", Family::Vantorix3, 47, 0, 9, 756, 8, 3, {}, true},
        LaterElement{"1-10 V interface 3", "vantorix3", Family::Vantorix3, 48, 0, 2, 728, 2, 14, {}, true},
        LaterElement{"logic function 4", "vantorix3", Family::Vantorix3, 45, 0, 3, 950, 3, 12, {}, true},
        LaterElement{"stirrer 3", "vantorix3", Family::Vantorix3, 60, 0, 2, 6000, 2, 10, {}, true},
        LaterElement{
            "current pump group 3", "vantorix3", Family::Vantorix3, 58, 2, 2, 865, 2, 10, {}, false, true},
        LaterElement{"switch output 5", "vazu", Family::Vazu, 213, 0, 4, 760, 4, 5, {}, true},
        LaterElement{"timer 5", "vazu", Family::Vazu, 218, 4, 4, 554, 4, 21, {}},
        LaterElement{"light scene 5", "kv7", Family::KelvraKV7, 70, 0, 4, 1200, 4, 10, {}, true},
        LaterElement{"maintenance program 3", "vantorix4", Family::Vantorix4, 293, 2, 2, 218, 1, 29, {}},
        // Each variable illumination's low word lies 848 on from its offset.
        LaterElement{
            "variable illumination 2", "vantorix4", Family::Vantorix4, 32, 0, 1, 848, 1, 7, {}, true},
        LaterElement{"feed pause 4", "vantorix4", Family::Vantorix4, 291, 0, 3, 861, 1, 2, {}, true}),
    test::RowName{});

} // namespace
