#include "shell/QorDeviceFormView.h"

#include "shell/ChildFrame.h"
#include "shell/NavigationBarManager.h"
#include "shell/NavTreeCtrl.h"
#include "shell/NerevoApp.h"
#include "shell/QorDeviceDoc.h"
#include "shell/Update.h"

#include "shell/CommunicationMonitor.h"
#include "shell/DeviceAddressDlg.h"

#include "editors/ChangePW.h"
#include "editors/CTouchSetup.h"
#include "link/SWMBus.h"
#include "model/GenericParameterTable.h"
#include "model/QorDevice.h"
#include "platform/Clock.h"
#include "platform/Prompt.h"
#include "platform/Wait.h"
#include "widgets/chart/ChartScale.h"
#include "widgets/ColourRef.h"
#include "widgets/display/CIsiLcdDisplay.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMetaProperty>
#include <QPalette>
#include <QScrollBar>
#include <QTreeWidgetItemIterator>

#include <algorithm>
#include <cmath>
#include <random>

namespace {

// The page in front and the field the user is in, put back when a command or
// a device exchange has moved them: input waits while the device is busy, so
// such a move is never the user's. The page area's current page counts, not
// its active one, which is none while a menu or another window is in front.
class UserPlace
{
public:
    UserPlace()
    {
        m_area = CNerevoApp::exists() ? CNerevoApp::instance().pageArea() : nullptr;
        if (!m_area)
            return;
        m_front = m_area->currentSubWindow();
        // The window's own focus: while a menu is open it is where the focus
        // returns when the menu closes.
        m_focus = m_area->window()->focusWidget();
        // The navigation trees as the user folded and scrolled them: a page
        // that gets the focus selects its item, which opens its branch.
        for (CNavTreeCtrl* tree : m_area->window()->findChildren<CNavTreeCtrl*>()) {
            Tree t{tree, {}, tree->verticalScrollBar()->value()};
            for (QTreeWidgetItemIterator it(tree); *it != nullptr; ++it)
                t.open.insert(*it, (*it)->isExpanded());
            m_trees.push_back(std::move(t));
        }
    }
    ~UserPlace()
    {
        if (!m_area || !m_front || m_front->mdiArea() != m_area)
            return;
        if (m_area->currentSubWindow() != m_front)
            m_area->setActiveSubWindow(m_front);
        QWidget* now = m_area->window()->focusWidget();
        if (m_focus && m_focus->isEnabled() && m_focus->isVisible()) {
            if (now != m_focus)
                m_focus->setFocus();
        } else if (now != nullptr && m_area->isAncestorOf(now) && !m_front->isAncestorOf(now)) {
            // The field went while the page was read: the page keeps the focus.
            if (QWidget* page = m_front->widget())
                page->setFocus();
        }
        for (const Tree& t : m_trees) {
            if (!t.tree)
                continue;
            // Items made meanwhile (a tree filled again) keep their own state.
            for (QTreeWidgetItemIterator it(t.tree); *it != nullptr; ++it) {
                const auto was = t.open.constFind(*it);
                if (was != t.open.constEnd() && (*it)->isExpanded() != *was)
                    (*it)->setExpanded(*was);
            }
            t.tree->verticalScrollBar()->setValue(t.scrolled);
        }
    }
    UserPlace(const UserPlace&) = delete;
    UserPlace& operator=(const UserPlace&) = delete;

private:
    struct Tree
    {
        QPointer<CNavTreeCtrl> tree;
        QHash<const QTreeWidgetItem*, bool> open;
        int scrolled = 0;
    };
    QPointer<QMdiArea> m_area;
    QPointer<QMdiSubWindow> m_front;
    QPointer<QWidget> m_focus;
    std::vector<Tree> m_trees;
};

} // namespace

CQorDeviceFormView::CQorDeviceFormView(QWidget* parent) : QScrollArea(parent)
{
    // Pages scroll when the window is smaller than their form.
    m_formWidget = new QWidget;
    QPalette p = m_formWidget->palette();
    p.setColor(QPalette::Window, Qt::white);
    m_formWidget->setPalette(p);
    m_formWidget->setAutoFillBackground(true);
    setWidget(m_formWidget);
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    m_form.setPort(&m_port);
    // What the page puts into its controls is not the user's doing.
    m_form.setPageUpdating(&m_updating);
    m_form.setFailureHandler([this](const form::Field& field, devlink::BusCode code) {
        if (!m_quietRead)
            form::CFormBinding::tellFailure(field, code);
    });
    connect(&m_form, &form::CFormBinding::changed, this, &CQorDeviceFormView::onUserChange);
}

CQorDeviceFormView::~CQorDeviceFormView() = default;

void CQorDeviceFormView::OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex,
                                         const QString& title)
{
    m_document = document;
    m_pageKey = pageKey;
    m_subIndex = subIndex & 0xFF;
    m_port.setDevice(device());
    if (CChildFrame* f = frame())
        f->setWindowTitle(title);
    setWindowTitle(title);
    m_fullRefreshPending = true;
    // Nothing is shown that the device has not said (pages of stored data
    // have nothing to wait for).
    if (!m_noDevice && document != nullptr && !document->hasNoDevice())
        showReading(true);
}

void CQorDeviceFormView::showReading(bool reading)
{
    m_showsValues = !reading;
    m_formWidget->setEnabled(!reading);
    form::showUnread(m_formWidget, reading);
    if (!reading) {
        if (m_readingNote != nullptr)
            m_readingNote->hide();
        return;
    }
    if (m_readingNote == nullptr) {
        m_readingNote = new QLabel(tr("Die Werte werden vom Gerät gelesen ..."), viewport());
        m_readingNote->setObjectName(QStringLiteral("readingNote"));
        m_readingNote->setFrameShape(QFrame::StyledPanel);
        m_readingNote->setMargin(8);
        m_readingNote->setAutoFillBackground(true);
        m_readingNote->setBackgroundRole(QPalette::ToolTipBase);
        m_readingNote->setForegroundRole(QPalette::ToolTipText);
        viewport()->installEventFilter(this);
    }
    placeReadingNote();
    m_readingNote->show();
    m_readingNote->raise();
}

void CQorDeviceFormView::placeReadingNote()
{
    if (m_readingNote == nullptr)
        return;
    m_readingNote->adjustSize();
    const QSize room = viewport()->size();
    m_readingNote->move(std::max(0, (room.width() - m_readingNote->width()) / 2),
                        std::max(0, std::min(room.height() / 3, room.height() - m_readingNote->height())));
}

bool CQorDeviceFormView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == viewport() && event->type() == QEvent::Resize)
        placeReadingNote();
    return QScrollArea::eventFilter(watched, event);
}

CQorDevice* CQorDeviceFormView::device() const
{
    return m_document ? m_document->device() : nullptr;
}

devlink::CConnection* CQorDeviceFormView::connection() const
{
    return m_document ? m_document->connection() : nullptr;
}

CChildFrame* CQorDeviceFormView::frame() const
{
    for (QWidget* w = parentWidget(); w != nullptr; w = w->parentWidget()) {
        if (auto* f = qobject_cast<CChildFrame*>(w))
            return f;
    }
    return nullptr;
}

bool CQorDeviceFormView::serviceMode()
{
    return CNerevoApp::exists() && CNerevoApp::instance().serviceMode;
}

bool CQorDeviceFormView::expertMode()
{
    return CNerevoApp::exists() && CNerevoApp::instance().settings.expertMode;
}

void CQorDeviceFormView::onUserChange()
{
    updateModified();
}

void CQorDeviceFormView::updateModified()
{
    if (m_updating)
        return;
    // The binding's flags say what differs from the device: the page is
    // modified while one is set or a watched control differs, or while it
    // marked a change of its own.
    if (m_form.isModified() || ownControlsDiffer()) {
        if (!m_modified) {
            m_markingForm = true;
            SetModified(true);
            m_markingForm = false;
        }
    } else if (m_modified && !m_ownChange) {
        SetModified(false);
    }
}

namespace {

// What a control the page handles itself shows, to compare with what it
// showed after the device was read: the checked button of a group, every
// cell of a list, else the control's user property (an edit's text, a box's
// check, a spin box's or a picker's value).
QVariant shownValue(const QObject* control)
{
    if (const auto* group = qobject_cast<const QButtonGroup*>(control))
        return group->checkedId();
    if (const auto* view = qobject_cast<const QAbstractItemView*>(control)) {
        QVariantList cells;
        const QAbstractItemModel* model = view->model();
        if (model == nullptr)
            return cells;
        for (int row = 0; row < model->rowCount(); ++row) {
            for (int column = 0; column < model->columnCount(); ++column) {
                const QModelIndex index = model->index(row, column);
                cells << model->data(index, Qt::DisplayRole) << model->data(index, Qt::CheckStateRole);
            }
        }
        return cells;
    }
    const QMetaProperty user = control->metaObject()->userProperty();
    return user.isValid() ? user.read(control) : QVariant();
}

bool comparable(const QObject* control)
{
    return qobject_cast<const QButtonGroup*>(control) != nullptr ||
           qobject_cast<const QAbstractItemView*>(control) != nullptr ||
           control->metaObject()->userProperty().isValid();
}

} // namespace

void CQorDeviceFormView::watchOwnControl(QObject* control, form::FlagId flag)
{
    // A control whose value cannot be told stays a change once changed.
    Q_ASSERT(comparable(control));
    m_ownControls.push_back({control, flag, shownValue(control), comparable(control)});
    // What the page itself puts into the control while nothing is changed
    // (another item chosen, a value shown again) is what the device holds.
    const std::size_t index = m_ownControls.size() - 1;
    const auto filled = [this, index] {
        OwnControl& c = m_ownControls[index];
        if (isUpdating() && !m_modified && c.control)
            c.read = shownValue(c.control);
    };
    if (auto* group = qobject_cast<QButtonGroup*>(control)) {
        connect(group, &QButtonGroup::idToggled, this, filled);
    } else if (auto* view = qobject_cast<QAbstractItemView*>(control)) {
        if (QAbstractItemModel* model = view->model()) {
            connect(model, &QAbstractItemModel::dataChanged, this, filled);
            connect(model, &QAbstractItemModel::modelReset, this, filled);
            connect(model, &QAbstractItemModel::rowsInserted, this, filled);
            connect(model, &QAbstractItemModel::rowsRemoved, this, filled);
        }
    } else if (const QMetaProperty user = control->metaObject()->userProperty(); user.hasNotifySignal()) {
        const int slot = metaObject()->indexOfSlot("ownControlFilled()");
        Q_ASSERT(slot >= 0);
        m_ownFilled[control] = filled;
        QMetaObject::connect(control, user.notifySignalIndex(), this, slot);
    }
}

void CQorDeviceFormView::ownControlFilled()
{
    if (const auto it = m_ownFilled.find(sender()); it != m_ownFilled.end())
        it->second();
}

void CQorDeviceFormView::ownControlChanged()
{
    if (isUpdating())
        return;
    // A control's flag follows its controls: set while one differs. While
    // the page's own records changed too, a flag stays set (it may be theirs).
    for (const OwnControl& c : m_ownControls) {
        if (c.flag.index < 0)
            continue;
        const bool differs =
            std::any_of(m_ownControls.begin(), m_ownControls.end(),
                        [&](const OwnControl& o) { return o.flag.index == c.flag.index && o.differs(); });
        if (differs || !m_ownChange)
            m_form.setFlag(c.flag, differs);
    }
    updateModified();
}

bool CQorDeviceFormView::ownControlsDiffer() const
{
    return std::any_of(m_ownControls.begin(), m_ownControls.end(),
                       [](const OwnControl& c) { return c.differs(); });
}

bool CQorDeviceFormView::OwnControl::differs() const
{
    return control && (!comparable || shownValue(control) != read);
}

void CQorDeviceFormView::rememberOwnControls()
{
    for (OwnControl& c : m_ownControls) {
        if (c.control)
            c.read = shownValue(c.control);
    }
}

void CQorDeviceFormView::SetModified(bool modified)
{
    m_modified = modified;
    if (!modified) {
        m_ownChange = false;
        m_form.clearFlags();
    } else if (!m_markingForm) {
        m_ownChange = true;
    }
}

bool CQorDeviceFormView::UpdateFromDevice(bool full)
{
    if (!full && m_loaded)
        return true;
    CUpdate guard(m_updating);
    m_port.setDevice(device());
    m_loaded = false;
    if (m_form.readAll() != devlink::BusCode::Ok)
        return false;
    m_loaded = true;
    SetModified(false);
    ShowValues();
    return true;
}

bool CQorDeviceFormView::WriteToDevice()
{
    // A page that was not completely read writes nothing: what it would send
    // is not what the device holds.
    if (!m_loaded) {
        m_fullRefreshPending = true;
        return false;
    }
    m_port.setDevice(device());
    if (m_form.writeChanged() != devlink::BusCode::Ok)
        return false;
    SetModified(false);
    ShowValues();
    return true;
}

bool CQorDeviceFormView::OnViewActivated()
{
    m_viewActive = true;
    devlink::CConnection* c = connection();
    if (c == nullptr || !CNerevoApp::exists() || CNerevoApp::instance().host() == nullptr)
        return true;
    CNavigationBarManager* bar = CNerevoApp::instance().host()->navigationBar();
    if (bar == nullptr)
        return true;
    // The page's item is the one with its key and sub-index: texts repeat
    // (channels without a description) and change (a renamed sensor).
    // Quitting brings every page to the front in turn, which is not the user
    // going there: the tree stays as the user folded and scrolled it.
    if (CNavTreeCtrl* tree = bar->ActivateConnectionPage(c->name))
        tree->SelectItemByKey(m_pageKey, m_subIndex, !CNerevoApp::instance().quitRequested);
    return true;
}

bool CQorDeviceFormView::OnViewDeactivated()
{
    m_viewActive = false;
    return true;
}

CQorDeviceDoc* CQorDeviceFormView::GetConnectedDoc()
{
    if (m_orphaned)
        return m_document;
    CQorDevice* d = device();
    return d != nullptr && d->isConnected() && d->bus() != nullptr ? m_document.data() : nullptr;
}

CQorDeviceDoc* CQorDeviceFormView::TrackActivation()
{
    QMdiArea* area = CNerevoApp::exists() ? CNerevoApp::instance().pageArea() : nullptr;
    const bool active = area != nullptr && frame() != nullptr && area->currentSubWindow() == frame();
    if (active != m_frameActive) {
        m_frameActive = active;
        if (active) {
            OnViewActivated();
            if (CNerevoApp::exists() && CNerevoApp::instance().host() != nullptr)
                CNerevoApp::instance().host()->updateRibbonContexts(this);
        } else {
            OnViewDeactivated();
        }
    }
    if (!m_noDevice && (connection() == nullptr || connection()->device == nullptr))
        m_orphaned = true;
    return m_orphaned ? m_document.data() : nullptr;
}

platform::Message CQorDeviceFormView::saveQuestion() const
{
    const QString name = connection() != nullptr ? connection()->name : QString();
    platform::Message m;
    m.id = 670;
    m.text = tr("Änderungen in %1 speichern?").arg(name);
    m.icon = platform::Icon::Question;
    m.buttons = platform::Buttons::YesNoCancel;
    m.defaultAnswer = platform::Answer::Yes;
    m.title = frame() != nullptr ? frame()->windowTitle() : windowTitle();
    return m;
}

bool CQorDeviceFormView::QuerySaveChanges()
{
    FinishEditing();
    if (isModified()) {
        const platform::Message m = saveQuestion();
        switch (platform::prompt().ask(m)) {
        case platform::Answer::Yes:
            // A write that failed keeps the page open and modified, and a
            // pending quit is given up: closing would lose the user's changes.
            if (!WriteToDevice()) {
                if (CNerevoApp::exists())
                    CNerevoApp::instance().quitRequested = false;
                return false;
            }
            break;
        case platform::Answer::No:
            DiscardChanges();
            SetModified(false);
            break;
        default:
            if (CNerevoApp::exists())
                CNerevoApp::instance().quitRequested = false;
            return false;
        }
    }
    m_closing = true;
    OnViewDeactivated();
    return true;
}

void CQorDeviceFormView::OnPollTick()
{
    if (m_closing)
        return;
    // Guards: a tick may close the document, which deletes this page later.
    QPointer<CQorDeviceFormView> self(this);
    TrackActivation();
    if (CNerevoApp::exists()) {
        const auto visible = CNerevoApp::instance().GetVisibleDeviceViews();
        m_visible = visible.contains(this);
    }

    // While the link carries raw bytes (a terminal or a boot loader holds it),
    // no page reads, writes or polls: the bus engine would refuse them anyway.
    if (const CQorDevice* held = device();
        held != nullptr && held->bus() != nullptr && held->bus()->RawTraffic())
        return;

    // After a reported failure the document closes; another exchange would
    // only fail and be reported again.
    if (!LinkFailed()) {
        if (m_writePending) {
            const UserPlace place;
            m_writePending = m_refreshPending = m_fullRefreshPending = false;
            WriteToDevice();
            if (self && !m_modified)
                rememberOwnControls();
            return;
        }
        if (m_fullRefreshPending || m_refreshPending) {
            const UserPlace place;
            const bool full = m_fullRefreshPending;
            m_refreshPending = m_fullRefreshPending = false;
            // A page that was not completely read keeps its read pending; a
            // retry does not tell the same failure again.
            m_quietRead = m_readFailed;
            const bool read = UpdateFromDevice(full);
            if (!self)
                return;
            m_quietRead = false;
            m_readFailed = !read;
            if (read && !m_showsValues)
                showReading(false);
            if (read && !m_modified)
                rememberOwnControls();
            if (!read && !LinkFailed())
                m_fullRefreshPending = true;
            return;
        }
    }

    CQorDeviceDoc* doc = m_document;
    CQorDevice* d = device();
    if (doc != nullptr && d != nullptr && !doc->views().isEmpty() && doc->views().first() == this) {
        if (d->communicationError) {
            // The device has told the user; the document closes once this
            // handler has returned.
            if (CNerevoApp::exists())
                CNerevoApp::instance().queueDocumentClose(doc);
            return;
        }
        d->Poll();
        if (!self)
            return;
        playLightning();
    }
    if (self && !LinkFailed())
        GetConnectedDoc();
}

devlink::BusCode CQorDeviceFormView::RefreshLiveValues(const form::Field** failed)
{
    m_port.setDevice(device());
    m_port.setQuiet(true);
    const devlink::BusCode code = m_form.refreshLive(failed);
    m_port.setQuiet(false);
    return code;
}

bool CQorDeviceFormView::PreTranslateKey(const QKeyEvent& key)
{
    if (key.key() != Qt::Key_PageDown && key.key() != Qt::Key_PageUp)
        return false;
    QScrollBar* bar = verticalScrollBar();
    bar->setValue(key.key() == Qt::Key_PageDown ? bar->maximum() : bar->minimum());
    horizontalScrollBar()->setValue(horizontalScrollBar()->minimum());
    return true;
}

bool CQorDeviceFormView::LinkFailed() const
{
    const CQorDevice* d = device();
    return d != nullptr && d->communicationError;
}

bool CQorDeviceFormView::AskToDropLink()
{
    if (m_askingAboutLink)
        return false;
    QPointer<CQorDeviceFormView> self(this);
    m_askingAboutLink = true;
    const platform::Answer answer =
        platform::ask(619, tr("Es kam zu Kommunikationsproblemen. Verbindung jetzt trennen?"),
                      platform::Buttons::YesNo, platform::Icon::Error, platform::Answer::No);
    if (!self)
        return answer == platform::Answer::Yes;
    m_askingAboutLink = false;
    if (answer != platform::Answer::Yes)
        return false;
    SetOrphaned();
    if (CNerevoApp::exists() && document() != nullptr)
        CNerevoApp::instance().queueDocumentClose(document());
    return true;
}

void CQorDeviceFormView::playLightning()
{
    if (!CNerevoApp::exists())
        return;
    CNerevoApp& app = CNerevoApp::instance();
    CQorDevice* d = device();
    if (d == nullptr || !app.settings.playFlashSound)
        return;
    // One count per device: the device counts its flashes in the status
    // word's high half; each tick plays one sound until the count is caught up.
    std::uint32_t& last = app.lightningCount(d);
    const std::uint32_t count = d->statusWord >> 16;
    const bool flashing = (d->statusWord & 2u) != 0;
    if (flashing && last != 0 && count > last) {
        ++last;
        static std::mt19937 random(static_cast<unsigned>(platform::clock().localNow().toSecsSinceEpoch()));
        if (app.playLightning)
            app.playLightning(static_cast<int>(random() % 8));
    } else if (!flashing || last == 0 || count < last) {
        last = count;
    }
}

double CQorDeviceFormView::RoundToDecimals(double value, int digits)
{
    return widgets::RoundToDecimals(value, digits);
}

void CQorDeviceFormView::ApplyDisplaySettings(widgets::CIsiLcdDisplay& display)
{
    const CAppSettings& settings = CNerevoApp::instance().settings;
    display.setStyle(widgets::CIsiLcdDisplay::styleFromSetting(settings.measurementDisplayStyle));
    // The setting holds the colour as a COLORREF, red in the low byte.
    display.setOnColour(widgets::fromColorRef(settings.measurementDisplayColor));
    display.setOffColour(QColor());
    display.setGlowColour(QColor());
}

// --- the shared device commands ---------------------------------------------------

namespace {

using namespace std::chrono_literals;

// The device takes its factory settings in this time; it answers nothing meanwhile.
constexpr auto kFactoryResetTime = 10s;
// Bus address of the SMS module of a controller.
constexpr int kSmsModuleAddress = 34;
// Parameter numbers the commands write directly.
constexpr std::uint16_t kResetParameter = 3;
constexpr std::uint16_t kBusAddressParameter = 5;
constexpr std::uint16_t kTypeCodeParameter = 2;
// Accessory type of an expansion box on the accessory bus.
constexpr int kExpansionBoxType = 3;

bool isController(model::Family f)
{
    return f == model::Family::Vantorix3 || f == model::Family::Vantorix4;
}

bool resetsToDefaults(model::Family f)
{
    switch (f) {
    case model::Family::KelvraKV6:
    case model::Family::Vantorix3:
    case model::Family::Raror2:
    case model::Family::Vazu:
    case model::Family::KelvraKV7:
    case model::Family::Vantorix4:
    case model::Family::Halvaro:
    case model::Family::Raror3:
        return true;
    default:
        return false;
    }
}

bool isDoser(model::Family f)
{
    return f == model::Family::Raror2 || f == model::Family::Raror3;
}

// A write the device did not acknowledge has told the user nothing yet.
void tellRefused(devlink::BusCode code)
{
    if (code == devlink::BusCode::Refused)
        platform::tell(
            0, QCoreApplication::translate("CQorDeviceFormView", "Das Gerät hat die Änderung abgelehnt."),
            platform::Icon::Warning);
}

QWidget* mainWindow()
{
    return QApplication::activeWindow();
}

class WaitCursor
{
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace

void CQorDeviceFormView::TellRefused(devlink::BusCode code)
{
    tellRefused(code);
}

void CQorDeviceFormView::TellQuietFailure(devlink::BusCode code)
{
    if (code == devlink::BusCode::Refused)
        TellRefused(code);
    else if (code != devlink::BusCode::Ok && !LinkFailed())
        AskToDropLink();
}

devlink::BusCode CQorDeviceFormView::WriteDescription(std::uint16_t number, const QString& text)
{
    CQorDevice* d = device();
    if (d == nullptr)
        return devlink::BusCode::NoLink;
    const devlink::BusCode code = d->writeText(model::Parameter::device(number), text, {.silent = true});
    TellQuietFailure(code);
    return code;
}

bool CQorDeviceFormView::TellUnreadable(const QString& why)
{
    if (!m_toldUnreadable) {
        m_toldUnreadable = true;
        platform::tell(0, why, platform::Icon::Warning);
    }
    return false;
}

bool CQorDeviceFormView::HasConnectedDevice() const
{
    CQorDevice* d = device();
    return d != nullptr && d->isConnected() && !d->communicationError;
}

bool CQorDeviceFormView::HasBus() const
{
    return HasConnectedDevice() && device()->bus() != nullptr;
}

bool CQorDeviceFormView::CanResetToDefaults() const
{
    return HasBus() && resetsToDefaults(device()->family());
}

bool CQorDeviceFormView::CanCalibrateExpansionBox() const
{
    // Dosers have no calibration parameters for an expansion box.
    return serviceMode() && HasBus() && !isDoser(device()->family()) &&
           device()->FindQSBDevice(kExpansionBoxType) >= 0 && CNerevoApp::exists() &&
           CNerevoApp::instance().editTemperatureCalibration;
}

QString CQorDeviceFormView::DefaultsLabel() const
{
    return IsSmsModulePage() ? tr("SMS-Modul Werkseinstellungen...") : tr("Werkseinstellungen...");
}

void CQorDeviceFormView::DropEdits()
{
    DiscardChanges();
    SetModified(false);
    m_writePending = false;
    m_refreshPending = false;
    m_fullRefreshPending = true;
}

void CQorDeviceFormView::FinishEditing()
{
    const QPointer<QWidget> field = QApplication::focusWidget();
    if (!field || field == this || !isAncestorOf(field))
        return;
    // The page takes the focus for a moment: the field is left, and a cell's
    // editor hands its text to its list and closes.
    setFocus();
    if (field && field->isVisible() && field->isEnabled())
        field->setFocus();
}

void CQorDeviceFormView::OnSettingsUpdateView()
{
    FinishEditing();
    // Reading again replaces what the user changed: they are asked first,
    // as when the page closes.
    if (isModified()) {
        const platform::Message m = saveQuestion();
        QPointer<CQorDeviceFormView> self(this);
        const platform::Answer answer = platform::prompt().ask(m);
        if (!self)
            return;
        switch (answer) {
        case platform::Answer::Yes: {
            const UserPlace place;
            // A failed write keeps the changes; they are not read over.
            if (!WriteToDevice())
                return;
            break;
        }
        case platform::Answer::No:
            DiscardChanges();
            SetModified(false);
            m_writePending = false;
            break;
        default:
            return;
        }
    }
    m_fullRefreshPending = true;
}

void CQorDeviceFormView::RequestEveryPage(CQorDeviceDoc& document, Request request)
{
    const UserPlace place;
    for (CQorDeviceFormView* v : document.views()) {
        const QWidget* field = QApplication::focusWidget();
        const bool editing = field != nullptr && field != v && v->isAncestorOf(field);
        // Focusing the page ends the edit that is open on it, so that its
        // value is taken before the page writes or is read over.
        v->setFocus();
        if (request == Request::Write) {
            // A field that refused what was typed (no number) keeps the
            // focus: the page writes nothing until the user mends it.
            if (editing && QApplication::focusWidget() == field)
                continue;
            v->RequestWrite();
        } else {
            v->RequestFullRefresh();
        }
    }
}

void CQorDeviceFormView::OnExtrasDefaults()
{
    if (!CanResetToDefaults())
        return;
    CQorDevice* d = device();
    const model::Family family = d->family();
    if (platform::ask(163,
                      tr("Sie sind dabei die Werkseinstellungen wieder herzustellen. \nAlle von Ihnen "
                         "vorgenommenen Änderungen werden dabei gelöscht!\nJetzt ausführen?"),
                      platform::Buttons::OkCancel, platform::Icon::Error,
                      platform::Answer::Cancel) != platform::Answer::Ok)
        return;
    QPointer<CQorDeviceFormView> self(this);
    QPointer<CQorDeviceDoc> doc(m_document);
    WaitCursor cursor;
    devlink::CSWMBus* bus = d->bus();
    bus->SetAcknowledgementWait(false);
    if (isController(family) && IsSmsModulePage()) {
        const devlink::BusCode code = d->WriteParameter(kResetParameter, false, kSmsModuleAddress, 0);
        platform::pause(kFactoryResetTime);
        if (doc && doc->device() == d && d->bus() != nullptr)
            d->bus()->SetAcknowledgementWait(true);
        tellRefused(code);
        return;
    }
    const bool sent = d->ResetDeviceSettings();
    platform::pause(kFactoryResetTime);
    if (!doc || doc->device() != d || d->bus() == nullptr)
        return; // the link went while the device reset
    d->bus()->SetAcknowledgementWait(true);
    if (!sent) {
        platform::tell(0, tr("Die Werkseinstellungen konnten nicht wiederhergestellt werden."),
                       platform::Icon::Error);
        return;
    }
    // The pages' edits describe settings the device no longer has.
    for (CQorDeviceFormView* v : doc->views())
        v->DropEdits();
    doc->CloseFrames();
}

bool CQorDeviceFormView::CanSetUpCapacitiveKeys() const
{
    // The families with touch keys, and the firmware from which they report their values.
    struct TouchKeys
    {
        model::Family family;
        int since;
    };
    static constexpr TouchKeys kTouchKeys[] = {
        {model::Family::KelvraKV6, 106}, {model::Family::KelvraKV7, 0}, {model::Family::Vantorix4, 707}};
    if (!HasBus() || !device()->HasCapacitiveKeys())
        return false;
    const CQorDevice& d = *device();
    return std::any_of(std::begin(kTouchKeys), std::end(kTouchKeys),
                       [&d](const TouchKeys& k) { return k.family == d.family() && d.firmware >= k.since; });
}

void CQorDeviceFormView::OnExtrasCapTouch()
{
    if (!CanSetUpCapacitiveKeys())
        return;
    CCTouchSetup dialog(*device(), this);
    // The stored calibration is read as the dialog is made; a failed read ends it there.
    if (dialog.result() == CCTouchSetup::kFailed)
        return;
    dialog.OnResetView();
    dialog.exec();
}

bool CQorDeviceFormView::CanUpdateFirmware() const
{
    return HasBus() && CNerevoApp::exists() && CNerevoApp::instance().runFirmwareUpdate;
}

void CQorDeviceFormView::OnExtrasFirmwareUpdate()
{
    if (!CanUpdateFirmware())
        return;
    if (m_document->IsModified()) {
        platform::tell(773, tr("Speichern Sie zuerst die Änderungen bevor Sie fortfahren."),
                       platform::Icon::Error);
        return;
    }
    CNerevoApp& app = CNerevoApp::instance();
    // The warning that the settings are saved belongs to the firmware service;
    // without one there is nothing to queue.
    if (app.confirmFirmwareUpdate && !app.confirmFirmwareUpdate(*this))
        return;
    app.setPendingFirmwareUpdate(this);
}

bool CQorDeviceFormView::CanUpdateQsbFirmware() const
{
    if (!HasConnectedDevice() || !CNerevoApp::exists() || !CNerevoApp::instance().runQsbFirmwareUpdate)
        return false;
    // Controllers and dosers that relay their link to the accessory bus.
    constexpr int kVantorix4RelaysAbove = 703;
    const CQorDevice* d = device();
    switch (d->family()) {
    case model::Family::Vantorix3:
    case model::Family::Raror2:
    case model::Family::Raror3:
        return d->bus() != nullptr;
    case model::Family::Vantorix4:
        return d->firmware > kVantorix4RelaysAbove;
    default:
        return false;
    }
}

void CQorDeviceFormView::OnExtrasQsbFirmwareUpdate()
{
    if (!CanUpdateQsbFirmware())
        return;
    CNerevoApp& app = CNerevoApp::instance();
    if (app.confirmQsbFirmwareUpdate && !app.confirmQsbFirmwareUpdate(*this))
        return;
    app.setPendingQsbFirmwareUpdate(this);
}

void CQorDeviceFormView::OnExtrasPin()
{
    if (!HasBus())
        return;
    CQorDevice* d = device();
    std::int16_t newPin = 0;
    const auto current = static_cast<std::int16_t>(serviceMode() ? 0 : d->pin);
    CChangePW dialog(mainWindow(), newPin, current);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (device() != d || !HasBus())
        return;
    const devlink::BusCode code =
        d->write(model::Parameter::genericId(model::generic::pin), static_cast<std::uint16_t>(newPin));
    // The device keeps its old PIN unless it took the new one.
    if (code == devlink::BusCode::Ok)
        d->pin = newPin;
    else
        tellRefused(code);
}

void CQorDeviceFormView::OnExtrasExpBoxCalibration()
{
    if (!CanCalibrateExpansionBox() || !CNerevoApp::exists())
        return;
    if (platform::ask(
            805,
            tr("Sie sind im Begriff, die Temperaturkalibrierung in einer EXB1 zu überschreiben. Es "
               "darf während des Vorgangs nur die betroffene EXB1 an QSB angeschlossen sein. Möchten "
               "Sie wirklich fortfahren?"),
            platform::Buttons::YesNo, platform::Icon::Error, platform::Answer::No) != platform::Answer::Yes)
        return;
    CNerevoApp& app = CNerevoApp::instance();
    std::uint32_t adc1 = 0;
    std::uint32_t adc2 = 0;
    if (!app.editTemperatureCalibration || !app.editTemperatureCalibration(mainWindow(), adc1, adc2))
        return;
    CQorDevice* d = device();
    if (d == nullptr || !HasBus())
        return;
    devlink::BusCode code =
        d->write(model::Parameter::genericId(model::generic::expansionBoxCalibration1), adc1);
    if (code == devlink::BusCode::Ok)
        code = d->write(model::Parameter::genericId(model::generic::expansionBoxCalibration2), adc2);
    tellRefused(code);
}

void CQorDeviceFormView::OnCommMonitor()
{
    if (!CNerevoApp::exists())
        return;
    if (auto* monitor = dynamic_cast<QWidget*>(CNerevoApp::instance().monitor()))
        monitor->setVisible(!monitor->isVisible());
}

void CQorDeviceFormView::OnCommAdjustAddress()
{
    if (!HasBus())
        return;
    devlink::CConnection* c = connection();
    CQorDevice* d = device();
    const auto current = static_cast<std::uint16_t>(c->busAddress);
    std::uint16_t target = current;
    CDeviceAddressDlg dialog(mainWindow(), target, current);
    if (dialog.exec() != QDialog::Accepted || target == current)
        return;
    if (device() != d || !HasBus())
        return;
    devlink::BusCode code = d->WriteParameter(kBusAddressParameter, false, current, target);
    bool moved = code == devlink::BusCode::Ok;
    if (!moved && code != devlink::BusCode::Refused) {
        // The device may have moved before its answer was lost: it counts when it answers there.
        moved = static_cast<bool>(
            d->readValue(model::Parameter::device(kTypeCodeParameter), {.silent = true, .address = target}));
    }
    if (!moved)
        tellRefused(code);
    if (moved) {
        c->busAddress = target;
        if (CNerevoApp::exists())
            CNerevoApp::instance().saveConnections();
    }
}
