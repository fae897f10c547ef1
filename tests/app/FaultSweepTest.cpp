// Every page of every device against a device that fails at one request.
//
// For each tree item the page is first opened on a healthy device and its
// read recorded: the requests between the click and the page being loaded
// that belong to the page's own full read (live values that its ticks read
// once it is loaded are not part of it). Opening, saving without an edit and
// closing must write nothing. Then a picked request of that read is refused,
// and separately the link is cut at another: nothing crashes, the page is not
// loaded, it writes nothing even when it is told to save, and the user is
// told. Where a page can be edited through one of its own controls, or through
// a row of one of its lists (the editor that a double click or "Bearbeiten"
// opens, or the cell's own editor), a picked write of its save is refused, and
// separately the link is cut at another: the page stays modified and the user
// is told. The pages whose save is not swept are listed in the output, with
// the reason.
//
// A fresh simulator is started for each fault, the same steps lead to the
// page, and the fault is added to the running device as the item is clicked
// (or the save begins), so the n-th request of a parameter from there is the
// same request in both runs. The link tries each request once, so that a
// fault costs no retries.

#include "controllers/PageHarness.h"
#include "PageEdits.h"
#include "SimulatedDevices.h"

#include "app/PageTable.h"
#include "model/QorDevice.h"
#include "shell/ChildFrame.h"
#include "shell/NavTreeCtrl.h"
#include "shell/NerevoApp.h"
#include "shell/QorDeviceDoc.h"
#include "shell/QorDeviceFormView.h"
#include "shell/UnavailableFormView.h"
#include "widgets/CGridListCtrlEx.h"

#include <gtest/gtest.h>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidgetItemIterator>

#include <algorithm>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <ostream>
#include <set>

namespace {

using Device = test::SimulatedDevice;

// A request the simulated device does not know goes unanswered and costs the
// connection's time-out; the sweep keeps it short.
constexpr int kTimeoutMs = 300;
constexpr int kFaultedSteps = 8;

// Pages whose save writes also without an edit, and what they write: each
// parameter ends with the value it had, so no value of the device changes.
struct WritesAnyway
{
    const char* device;
    int key;
    int address; // the bus address the parameters are read at
    std::vector<int> parameters;
    const char* reason;
};

const WritesAnyway kWritesAnyway[] = {
    {"vantorix3", 32, 1, {911, 912, 1911, 1912}, "every assignment word is written on each save"},
    {"vantorix4", 32, 1, {848, 849, 1848, 1849}, "every assignment word is written on each save"},
    {"vazu", 216, 1, {650, 651}, "every assignment word is written on each save"},
    {"vantorix3", 54, 34, {86}, "sending is switched off while the module changes, then set back"},
    {"vantorix4", 302, 34, {86}, "sending is switched off while the module changes, then set back"},
};

const WritesAnyway* writesAnyway(const char* device, int key)
{
    for (const WritesAnyway& w : kWritesAnyway) {
        if (qstrcmp(w.device, device) == 0 && w.key == key)
            return &w;
    }
    return nullptr;
}

struct Item
{
    int key = 0;
    int sub = 0;
    std::string caption;
};

// The tree items that lead to a page of the device, in tree order.
std::vector<Item> pageItems(CNavTreeCtrl& tree)
{
    std::vector<Item> items;
    for (QTreeWidgetItemIterator it(&tree); *it != nullptr; ++it) {
        const int key = CNavTreeCtrl::itemKey(*it);
        if (key != 0)
            items.push_back({key, CNavTreeCtrl::itemSubIndex(*it), (*it)->text(0).toStdString()});
    }
    return items;
}

std::string lines(const QStringList& trace)
{
    return trace.join(QLatin1String(", ")).toStdString();
}

int parameterOf(const QString& traceLine)
{
    return traceLine.section(QLatin1Char(' '), 1, 1).toInt();
}

bool isWrite(const QString& traceLine)
{
    return !traceLine.startsWith(QLatin1String("R "));
}

// The requests of a long sequence that the sweep faults: the first, the last
// and a spread between them (at most `count` in all), so that a page with a
// hundred requests costs no more than one with five.
std::vector<int> picked(int size, int count)
{
    std::set<int> at;
    if (size <= 0)
        return {};
    for (int n = 0; n < count; ++n)
        at.insert(count == 1 ? 0 : static_cast<int>(static_cast<long long>(n) * (size - 1) / (count - 1)));
    return {at.begin(), at.end()};
}

// The faults a page meets. To keep the sweep short: one where the device
// refuses and one where the link is cut, each at the first, the middle or the
// last request of the sequence, turning from page to page so that the sweep as
// a whole covers all three. With NEREVO_FAULT_SWEEP=all every request of the
// sequence is refused and, separately, cut (a run of about an hour).
std::vector<std::pair<int, bool>> faultsFor(int size, int page)
{
    if (qEnvironmentVariable("NEREVO_FAULT_SWEEP") == QLatin1String("all")) {
        std::vector<std::pair<int, bool>> all;
        for (int i = 0; i < size; ++i) {
            all.emplace_back(i, false);
            all.emplace_back(i, true);
        }
        return all;
    }
    const std::vector<int> at = picked(size, 3);
    if (at.empty())
        return {};
    const auto n = at.size();
    return {{at[static_cast<std::size_t>(page) % n], false},
            {at[static_cast<std::size_t>(page + 1) % n], true}};
}

// One session: a fresh simulator with the given faults, the device opened on its
// start page, which is read, and then the item clicked.
class Session
{
public:
    Session(const Device& device, const QStringList& faults)
    {
        RegisterPages(m_harness.app().pages());
        m_harness.showNavigation();
        m_harness.setTimeout(kTimeoutMs);
        // One try a request: a refused or cut request fails at once, as six would, only later.
        m_harness.setTries(1);
        // A page may open a dialog by itself when it is first shown; it is closed
        // unchanged. The editor of a row edit is worked instead, once.
        m_closer.setInterval(0);
        QObject::connect(&m_closer, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr)
                return;
            if (m_editor) {
                const auto edit = std::exchange(m_editor, nullptr);
                ++m_editorsSeen;
                edit(dialog);
                if (!dialog->isVisible())
                    return;
            }
            dialog->reject();
        });
        m_closer.start();
        QStringList args;
        for (const QString& f : faults)
            args << QStringLiteral("--fault") << f;
        m_opened = m_harness.open(QLatin1String(device.simulated), device.family, args);
        m_document = m_harness.document();
        // What follows is the start page's read.
        m_harness.simulator().mark();
        // A fault in the start page's read may keep it unloaded: the run goes on
        // to show what the page does then.
        if (m_opened)
            static_cast<void>(m_harness.runUntil([&] { return gone() || loaded(m_harness.page()); }));
    }

    [[nodiscard]] bool opened() const { return m_opened && m_document != nullptr; }
    [[nodiscard]] bool gone() const { return m_document == nullptr || m_document->isClosed(); }
    test::PageHarness& harness() { return m_harness; }
    // The length of the trace when the page was first seen loaded: what
    // follows are live values and polls.
    [[nodiscard]] int loadedAt() const { return m_loadedAt; }
    // Where the step that loaded the page began in the trace.
    [[nodiscard]] int readFrom() const { return m_readFrom; }
    CQorDeviceFormView* page() const { return m_page; }

    // Clicks the item (the start page's item only selects the open page) and
    // runs until the page is loaded, its document closed, or time is up:
    // whether one of the first two came.
    bool openItem(const Item& item, int steps = 200)
    {
        if (gone())
            return false;
        if (!m_harness.clickItem(item.key, item.sub))
            return false;
        const bool ended = m_harness.runUntil(
            [&] {
                if (gone())
                    return true;
                m_page = current(item);
                return loaded(m_page);
            },
            steps);
        if (!gone())
            m_page = current(item);
        return ended;
    }

    // "Änderungen speichern", and the ticks that write: whether the save ended
    // (or the document closed) in time.
    bool save()
    {
        if (gone())
            return true;
        m_document->OnSettingsSaveChanges();
        const bool ended =
            m_harness.runUntil([&] { return gone() || m_page == nullptr || !m_page->writePending(); }, 20);
        m_harness.idle(3);
        return ended;
    }

    // The next dialog that opens is handed to `edit` (which accepts or leaves
    // it; one left open is closed unchanged), the ones after it are closed.
    void editNextDialog(std::function<void(QDialog*)> edit) { m_editor = std::move(edit); }
    [[nodiscard]] int editorsSeen() const { return m_editorsSeen; }

    // Closes the page's tab as the user would.
    void close()
    {
        if (gone() || m_page == nullptr)
            return;
        if (CChildFrame* frame = m_page->frame())
            frame->close();
        m_harness.idle(3);
    }

private:
    // Called before each idle step: the step that loads the page is the one
    // after the last call that found it unloaded.
    bool loaded(CQorDeviceFormView* page)
    {
        const int size = static_cast<int>(m_harness.simulator().trace().size());
        if (page == nullptr || !page->isLoaded()) {
            m_readFrom = size;
            return false;
        }
        m_loadedAt = size;
        return true;
    }

    CQorDeviceFormView* current(const Item& item)
    {
        QMdiSubWindow* frame = m_harness.app().pageArea()->currentSubWindow();
        auto* page = frame != nullptr ? frame->findChild<CQorDeviceFormView*>() : nullptr;
        return page != nullptr && page->pageKey() == item.key && page->subIndex() == item.sub ? page
                                                                                              : nullptr;
    }

    test::PageHarness m_harness;
    QTimer m_closer;
    std::function<void(QDialog*)> m_editor;
    int m_editorsSeen = 0;
    QPointer<CQorDeviceDoc> m_document;
    QPointer<CQorDeviceFormView> m_page;
    bool m_opened = false;
    int m_loadedAt = 0;
    int m_readFrom = 0;
};

// The fault that hits the request at `index` of the trace, counting the
// requests from `from` on: a refused read or write, or the link cut there.
QString faultAt(const QStringList& trace, int index, bool cut, int from)
{
    const int parameter = parameterOf(trace.at(index));
    const bool write = isWrite(trace.at(index));
    // A cut at a read counts every request of the parameter, a cut at a write
    // only its writes (a page may poll what it saves), a refused read only its reads.
    int nth = 0;
    for (int i = from; i <= index; ++i) {
        if (parameterOf(trace.at(i)) == parameter && ((cut && !write) || isWrite(trace.at(i)) == write))
            ++nth;
    }
    if (cut)
        return QString::fromLatin1(write ? "drop-at-write=%1@%2" : "drop-at=%1@%2").arg(parameter).arg(nth);
    // Opening writes nothing, so the save's first write of the parameter is
    // the first of the run.
    if (write)
        return QStringLiteral("refuse=%1").arg(parameter);
    return QStringLiteral("refuse-read=%1@%2").arg(parameter).arg(nth);
}

using test::editableControls;
using test::editButton;
using test::rowLists;
using test::work;

// A page is edited generically with the first of its controls (at most this
// many tried) whose edit marks the page modified.
constexpr int kTries = 12;

// One try at editing a page: one of its own controls, or the first row of one
// of its lists, by a double click on a cell or by "Bearbeiten", with one
// control of the editor that opens worked (-1: none) before OK.
struct Attempt
{
    int control = -1;
    int list = -1;
    int column = -1; // -1: the row is selected and "Bearbeiten" clicked; -2: its box ticked
    int editorControl = -1;
};

constexpr int kEditButton = -1;
constexpr int kRowBox = -2;

std::string describe(const Attempt& a)
{
    if (a.control >= 0)
        return "control " + std::to_string(a.control);
    return "list " + std::to_string(a.list) + ", " +
           (a.column >= 0             ? "cell " + std::to_string(a.column)
            : a.column == kEditButton ? std::string("Bearbeiten")
                                      : std::string("the row's box")) +
           ", editor control " + std::to_string(a.editorControl);
}

// The tries, in order: each list's cells and its "Bearbeiten", each with the
// editor's controls in turn and at last none; then the page's own controls
// (a list comes first: a control may switch the page into a mode, manual
// operation for one, in which its rows cannot be edited).
std::vector<Attempt> attemptsFor(CQorDeviceFormView& page)
{
    std::vector<Attempt> all;
    const QList<widgets::CGridListCtrlEx*> lists = rowLists(page);
    for (int l = 0; l < std::min<int>(2, static_cast<int>(lists.size())); ++l) {
        const QAbstractItemModel* model = lists.at(l)->model();
        if ((model->flags(model->index(0, 0)) & Qt::ItemIsUserCheckable) != 0)
            all.push_back({-1, l, kRowBox, -1});
        const int columns = std::min(4, model->columnCount());
        for (int c = kEditButton; c < columns; ++c) {
            for (int e = 0; e < 6; ++e)
                all.push_back({-1, l, c, e});
            all.push_back({-1, l, c, -1});
        }
    }
    const int controls = std::min<int>(kTries, static_cast<int>(editableControls(page.formWidget()).size()));
    for (int i = 0; i < controls; ++i)
        all.push_back({i, -1, -1, -1});
    return all;
}

enum class Made
{
    Not,     // the page has no such control, list or button: nothing was done
    Clicked, // the try was made; no editor opened
    Editor,  // an editor opened and was worked
};

// Makes the try as a user would.
Made attempt(Session& run, const Attempt& a)
{
    CQorDeviceFormView* page = run.page();
    if (page == nullptr)
        return Made::Not;
    if (a.control >= 0) {
        const QList<QWidget*> controls = editableControls(page->formWidget());
        if (a.control >= controls.size())
            return Made::Not;
        work(controls.at(a.control));
        return Made::Clicked;
    }
    const QList<widgets::CGridListCtrlEx*> lists = rowLists(*page);
    if (a.list >= lists.size())
        return Made::Not;
    widgets::CGridListCtrlEx* list = lists.at(a.list);
    if (a.column == kRowBox) {
        // The user ticks (or clears) the first row's box with the space bar.
        list->setFocus();
        list->setCurrentIndex(list->model()->index(0, 0));
        QTest::keyClick(list, Qt::Key_Space);
        return Made::Clicked;
    }
    QAbstractButton* edit = editButton(*page);
    if (a.column == kEditButton && edit == nullptr)
        return Made::Not;
    const int before = run.editorsSeen();
    run.editNextDialog([a](QDialog* editor) {
        const QList<QWidget*> controls = editableControls(editor);
        if (a.editorControl >= controls.size())
            return;
        if (a.editorControl >= 0)
            work(controls.at(a.editorControl));
        editor->accept();
    });
    const QRect cell = list->visualRect(list->model()->index(0, std::max(a.column, 0)));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
    if (a.column >= 0)
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, cell.center());
    else if ((edit = editButton(*page)) != nullptr)
        QTest::mouseClick(edit, Qt::LeftButton);
    run.editNextDialog({});
    if (run.editorsSeen() > before)
        return Made::Editor;
    // No dialog: the cell's own editor, if it opened one, takes one edit and Enter.
    QWidget* inCell = QApplication::focusWidget();
    if (a.column >= 0 && a.editorControl == 0 && inCell != nullptr &&
        list->viewport()->isAncestorOf(inCell)) {
        const QPointer<QWidget> editor(inCell);
        work(inCell);
        if (editor)
            QTest::keyClick(editor, Qt::Key_Return);
        return Made::Editor;
    }
    return Made::Clicked;
}

// Whether the run met the fault: from `runFrom` on its trace has as many
// requests of the parameter as the healthy one from `from` up to the faulted request.
bool met(const QStringList& run, int runFrom, const QStringList& healthy, int from, int index, bool cut)
{
    const int parameter = parameterOf(healthy.at(index));
    const auto count = [&](const QStringList& trace, int begin, int upTo) {
        int n = 0;
        for (int i = begin; i <= upTo && i < trace.size(); ++i) {
            if (parameterOf(trace.at(i)) == parameter && (cut || !isWrite(trace.at(i))))
                ++n;
        }
        return n;
    };
    return count(run, runFrom, static_cast<int>(run.size()) - 1) >= count(healthy, from, index);
}

std::string describe(test::PageHarness& harness)
{
    std::string text;
    for (const platform::Message& m : harness.prompt().messages())
        text += " [" + m.text.toStdString() + "]";
    return text;
}

std::vector<Item> itemsOf(const Device& device)
{
    Session run(device, {});
    if (!run.opened() || run.harness().tree() == nullptr) {
        ADD_FAILURE() << "the device did not open: " << run.harness().simulator().error().toStdString();
        return {};
    }
    return pageItems(*run.harness().tree());
}

class FaultSweep : public testing::TestWithParam<test::PageShard>
{
protected:
    // The shard's items with their index among all of the device's items.
    std::vector<std::pair<int, Item>> items() const
    {
        const test::PageShard shard = GetParam();
        std::vector<std::pair<int, Item>> mine;
        const std::vector<Item> all = itemsOf(shard.device);
        for (int i = shard.shard; i < static_cast<int>(all.size()); i += shard.of)
            mine.emplace_back(i, all.at(static_cast<std::size_t>(i)));
        return mine;
    }
};

std::string where(const Item& item)
{
    return item.caption + " (" + std::to_string(item.key) + "/" + std::to_string(item.sub) + ")";
}

// Opening a page, saving without an edit and closing it writes nothing.
TEST_P(FaultSweep, SavingAnUneditedPageWritesNothing)
{
    const Device device = GetParam().device;
    const std::vector<std::pair<int, Item>> mine = items();
    ASSERT_FALSE(mine.empty());
    Session run(device, {});
    ASSERT_TRUE(run.opened()) << run.harness().simulator().error().toStdString();
    const int start = run.harness().page()->pageKey();
    for (const auto& [index, item] : mine) {
        SCOPED_TRACE(where(item));
        run.harness().simulator().mark();
        run.openItem(item);
        ASSERT_FALSE(run.gone()) << describe(run.harness());
        ASSERT_NE(run.page(), nullptr);
        EXPECT_TRUE(run.page()->isLoaded());
        // The values the device holds before the save, of the parameters the page writes anyway.
        const WritesAnyway* anyway = writesAnyway(device.simulated, item.key);
        std::map<int, qint64> held;
        if (anyway != nullptr) {
            for (const int n : anyway->parameters) {
                CQorDevice* d = run.page()->device();
                ASSERT_EQ(d->ReadParameter(static_cast<std::uint32_t>(n), true, anyway->address),
                          devlink::BusCode::Ok);
                held[n] = static_cast<qint64>(d->GetSignedValue());
            }
            run.harness().simulator().mark();
        }
        EXPECT_TRUE(run.save()) << "the save ends";
        if (item.key != start)
            run.close();
        const QStringList writes = run.harness().simulator().writesSinceMark();
        if (anyway == nullptr) {
            EXPECT_EQ(lines(writes), "");
        } else {
            std::map<int, qint64> last;
            for (const QString& w : writes)
                last[parameterOf(w)] = w.section(QLatin1Char(' '), 2, 2).toLongLong();
            EXPECT_EQ(last, held) << anyway->reason << ": " << lines(writes);
        }
        EXPECT_TRUE(run.harness().prompt().messages().empty()) << describe(run.harness());
        run.harness().prompt().clear();
    }
}

// Reads of a page's own read that may fail, as the page's behaviour has it:
// the page then shows the value as unknown and still counts as read.
struct OptionalRead
{
    const char* device;
    int key;
    std::vector<int> parameters;
};

const OptionalRead kOptionalReads[] = {
    // The MAC address (one byte each, failures ignored) and the IP address of the system page.
    {"vantorix3", 51, {1820, 1821, 1822, 1823, 1824, 1825, 10449}},
};

bool optionalRead(const char* device, int key, int parameter)
{
    for (const OptionalRead& o : kOptionalReads) {
        if (qstrcmp(o.device, device) == 0 && o.key == key &&
            std::find(o.parameters.begin(), o.parameters.end(), parameter) != o.parameters.end())
            return true;
    }
    return false;
}

// What the device's poll reads whenever its time has come: the keep-alive,
// the clock and the status.
constexpr int kPolled[] = {0, 905, 906, 10283, 10403};
// Steps after a page's read in which the polls show.
constexpr int kPollSteps = 3;

// What the healthy run of a page recorded.
struct Healthy
{
    bool startPage = false;
    QStringList trace; // everything the device was asked, up to the end of the save
    int clickAt = 0;   // where the click on the page's item came (the start page: 0)
    int readFrom = 0;  // the page's read: requests readFrom to loadedAt - 1
    int loadedAt = 0;
    std::set<int> polled;       // parameters that the clock and status polls read as well
    std::set<int> settings;     // parameters of the page's own full read
    std::vector<Attempt> tries; // the edits made, the last one marked the page modified
    bool edited = false;        // the save writes an edit
    std::string unswept;        // why the save is not swept
    int saveFrom = 0;           // the save: requests saveFrom to the end of the trace
};

// Opens the page, lets it idle, edits it through its controls until it is
// modified and saves. A faulted run takes the same steps up to its fault.
std::optional<Healthy> healthyRun(const Device& device, const Item& item)
{
    Healthy h;
    Session run(device, {});
    if (!run.opened()) {
        ADD_FAILURE() << "the device did not open";
        return std::nullopt;
    }
    h.startPage = item.key == run.harness().page()->pageKey();
    if (!h.startPage) {
        run.harness().simulator().mark();
        h.clickAt = static_cast<int>(run.harness().simulator().trace().size());
    }
    run.openItem(item);
    if (run.page() == nullptr) {
        ADD_FAILURE() << "the page did not open";
        return std::nullopt;
    }
    if (qobject_cast<CUnavailableFormView*>(run.page()) != nullptr) {
        std::cout << "[ unswept  ] " << device.simulated << " " << where(item)
                  << ": a stand-in for a page this version lacks, with nothing to read or save" << std::endl;
        return std::nullopt;
    }
    test::Simulator& simulator = run.harness().simulator();
    // The page reads in the step that loads it; the steps before and after it
    // poll the device's clock and status.
    const int polledFrom = static_cast<int>(simulator.trace().size() - simulator.traceSinceMark().size());
    run.harness().idle(kPollSteps);
    h.readFrom = run.readFrom();
    h.loadedAt = run.loadedAt();
    const QStringList opened = simulator.trace();
    for (int i = polledFrom; i < opened.size(); ++i) {
        if (i < h.readFrom || i >= h.loadedAt)
            h.polled.insert(parameterOf(opened.at(i)));
    }
    // What the page reads of its own when asked for a full read: its settings,
    // without the live values that its ticks read once it is loaded.
    simulator.mark();
    run.page()->UpdateFromDevice(true);
    for (const QString& line : simulator.traceSinceMark()) {
        if (!isWrite(line))
            h.settings.insert(parameterOf(line));
    }
    h.trace = simulator.trace();
    // The tries, until one marks the page modified. A try that writes at once
    // (a test or manual mode) is no edit to save; it is made again in the
    // faulted runs all the same.
    bool writesAtOnce = false;
    bool editor = false;
    std::set<std::pair<int, int>> noEditor; // list and column whose click opens no editor
    for (const Attempt& a : attemptsFor(*run.page())) {
        if (a.control < 0 && noEditor.contains({a.list, a.column}))
            continue;
        simulator.mark();
        const Made made = attempt(run, a);
        if (made == Made::Not)
            continue;
        h.tries.push_back(a);
        if (made == Made::Editor)
            editor = true;
        else if (a.control < 0)
            noEditor.insert({a.list, a.column});
        run.harness().idle(2);
        if (run.gone() || run.page() == nullptr)
            break;
        if (!simulator.writesSinceMark().isEmpty()) {
            writesAtOnce = true;
            continue;
        }
        if (run.page()->isModified()) {
            h.edited = true;
            break;
        }
    }
    if (!h.edited) {
        h.unswept = writesAtOnce      ? "what its controls change is written at once"
                    : h.tries.empty() ? "it has no control, list row or editor that a user edits"
                    : editor          ? "no control of the editors its rows open marks it modified"
                                      : "no control marks it modified";
        h.unswept += " (" + std::to_string(h.tries.size()) + " tries)";
        return h;
    }
    simulator.mark();
    EXPECT_TRUE(run.save()) << "a healthy save ends";
    if (run.page() == nullptr) {
        ADD_FAILURE() << "the page went away while it saved";
        return std::nullopt;
    }
    EXPECT_FALSE(run.page()->isModified()) << "a healthy save" << describe(run.harness());
    h.trace = simulator.trace();
    h.saveFrom = static_cast<int>(h.trace.size() - simulator.traceSinceMark().size());
    return h;
}

// A read that fails at one of its requests leaves the page unread, and an
// unread page writes nothing, also when it is told to save. A save that fails
// at one of its writes leaves the page modified and tells the user. The save
// is swept on pages that one of their own controls edits.
TEST_P(FaultSweep, AFailedReadOrSaveIsToldAndLeavesThePageUnreadOrModified)
{
    const Device device = GetParam().device;
    for (const auto& [pageIndex, item] : items()) {
        SCOPED_TRACE(where(item));
        const std::optional<Healthy> healthy = healthyRun(device, item);
        if (!healthy)
            continue;
        const QStringList& trace = healthy->trace;
        // A request of a parameter that the polls read as well is not faulted:
        // how often they read it depends on time.
        std::set<int> before = healthy->polled;
        before.insert(std::begin(kPolled), std::end(kPolled));
        // Nor is a live value that the page reads once it is loaded: only its
        // settings make it loaded.
        std::vector<int> own;
        for (int i = healthy->readFrom; i < healthy->loadedAt; ++i) {
            const int parameter = parameterOf(trace.at(i));
            if (!before.contains(parameter) && healthy->settings.contains(parameter) &&
                !optionalRead(device.simulated, item.key, parameter))
                own.push_back(i);
        }
        for (const auto& [pick, cut] : faultsFor(static_cast<int>(own.size()), pageIndex)) {
            const int at = own.at(static_cast<std::size_t>(pick));
            // The start page reads as the device opens; any other page's fault
            // is added as its item is clicked and counts from there.
            const QString fault = faultAt(trace, at, cut, healthy->clickAt);
            SCOPED_TRACE("read, " + fault.toStdString() + " at " + trace.at(at).toStdString());
            Session run(device, healthy->startPage ? QStringList{fault} : QStringList{});
            ASSERT_TRUE(run.opened());
            int runFrom = 0;
            if (!healthy->startPage) {
                run.harness().simulator().mark();
                runFrom = static_cast<int>(run.harness().simulator().trace().size());
                ASSERT_TRUE(run.harness().simulator().addFault(fault))
                    << run.harness().simulator().error().toStdString();
            }
            // A page that keeps retrying its read meets the fault on every
            // step; a few steps show what it does.
            run.openItem(item, kFaultedSteps);
            EXPECT_TRUE(met(run.harness().simulator().trace(), runFrom, trace, healthy->clickAt, at, cut))
                << "healthy: " << lines(trace.mid(healthy->readFrom, healthy->loadedAt - healthy->readFrom))
                << "\nfaulted: " << lines(run.harness().simulator().traceSinceMark());
            if (!run.gone() && run.page() != nullptr) {
                EXPECT_FALSE(run.page()->isLoaded());
                run.save();
            }
            EXPECT_EQ(lines(run.harness().simulator().writesSinceMark()), "");
            EXPECT_FALSE(run.harness().prompt().messages().empty()) << "the failure is told";
        }
        if (!healthy->edited) {
            std::cout << "[ unswept  ] save of " << device.simulated << " " << where(item) << ": "
                      << healthy->unswept << std::endl;
            continue;
        }
        std::vector<int> writes;
        for (int i = healthy->saveFrom; i < trace.size(); ++i) {
            if (isWrite(trace.at(i)))
                writes.push_back(i);
        }
        EXPECT_FALSE(writes.empty()) << "the edit is written";
        for (const auto& [pick, cut] : faultsFor(static_cast<int>(writes.size()), pageIndex)) {
            const int at = writes.at(static_cast<std::size_t>(pick));
            const QString fault = faultAt(trace, at, cut, healthy->saveFrom);
            SCOPED_TRACE("save, " + fault.toStdString() + " at " + trace.at(at).toStdString());
            Session run(device, {});
            ASSERT_TRUE(run.opened());
            ASSERT_TRUE(run.openItem(item)) << "it opened in the healthy run";
            ASSERT_NE(run.page(), nullptr);
            run.harness().idle(kPollSteps);
            run.page()->UpdateFromDevice(true);
            for (const Attempt& a : healthy->tries) {
                ASSERT_NE(attempt(run, a), Made::Not) << describe(a);
                run.harness().idle(2);
                ASSERT_FALSE(run.gone());
            }
            ASSERT_TRUE(run.page()->isModified())
                << "edited as in the healthy run: " << describe(healthy->tries.back());
            run.harness().prompt().clear();
            // The fault counts from the save on.
            ASSERT_TRUE(run.harness().simulator().addFault(fault))
                << run.harness().simulator().error().toStdString();
            run.save();
            if (!run.gone() && run.page() != nullptr) {
                EXPECT_TRUE(run.page()->isModified()) << "no false save";
            }
            EXPECT_FALSE(run.harness().prompt().messages().empty()) << "the failure is told";
        }
    }
}

// Cases per device: the controllers have over a hundred items.
INSTANTIATE_TEST_SUITE_P(AllPages, FaultSweep, testing::ValuesIn(test::pageShards({8, 8, 4, 1, 2, 2, 1, 1})),
                         test::pageShardName);

} // namespace
