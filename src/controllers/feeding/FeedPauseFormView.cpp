/*
 * Shows and edits the feed pauses of a controller and, where the device supports them, its
 * automatic feeders. Two record arrays are the working copy: reading fills them, FillLists paints
 * them into the two lists, and cell edits go back into them. After an edit the records are
 * compared with the copies from the last read or write to decide whether a list counts as changed,
 * and saving sends the changed lists. Manual starts, feeder numbering and refills bypass saving
 * and go to the device at once. Levels and running states arrive through a slow poll driven by
 * GetConnectedDoc.
 */
#include "controllers/feeding/FeedPauseFormView.h"

#include "dosing/refill/RefillContainer.h"
#include "editors/water/ConfigFeeder.h"
#include "link/util/MyString.h"
#include "model/QorDevice.h"
#include "shell/Update.h"
#include "widgets/CGridListCtrlEx.h"
#include "widgets/NumberText.h"
#include "widgets/Pictures.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

using devlink::BusCode;
using widgets::ColumnWidth;
using namespace std::chrono_literals;

namespace {

// Generic parameters of the feed pauses and feeders.
constexpr int kDuration = 279, kPauseWord = 280, kFeederWord = 281, kCapacity = 282, kThreshold = 283,
              kFillLevel = 270, kFeederFlags = 271, kRunning = 284, kCommand = 44;
// First device parameters of the description texts kept in the controller. The record index is
// added to the base, so the third pause, index 2, has its text at 18142 and the third feeder at
// 18346.
constexpr int kPauseTexts = 18140;
constexpr int kFeederTexts = 18344;
// How long a feeder's button stays disabled after a manual feeding, counted separately for each
// feeder.
constexpr auto kFeedBlock = 30000ms;

// Draws a red dot for an empty container and a green one otherwise. The list receives the green
// image first and the red one second, and showLevel picks them by that index.
QPixmap statusImage(bool empty)
{
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter painter(&p);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(empty ? QColor(210, 30, 30) : QColor(40, 170, 60));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(2, 2, 12, 12);
    return p;
}

// Choices for a link column. The value 0 stands for no link and the numbers from 1 up are what the
// user sees, while the device words store the index from 0, so the edit handlers subtract 1.
std::vector<widgets::ChoiceItem> numbers(int n)
{
    std::vector<widgets::ChoiceItem> items{{QStringLiteral("---"), 0}};
    for (int i = 1; i <= n; ++i)
        items.push_back({QString::number(i), i});
    return items;
}

// Callers work out the number even when the link bit is clear; the flag then keeps a meaningless
// index from being shown.
QString numberOr(bool set, int n)
{
    return set ? QString::number(n) : QStringLiteral("---");
}

// The whole number a cell starts with: the list takes a unit after it ("7 min").
int wholeNumber(const QVariant& v, int fallback)
{
    // Callers pass the record's present value as the fallback, so a cell without a leading number
    // leaves the setting as it was.
    return widgets::leadingWholeNumber(v.toString()).value_or(fallback);
}

} // namespace

CFeedPauseFormView::CFeedPauseFormView(QWidget* parent) : CQorDeviceFormView(parent)
{
    buildControls();
    // Separate flags let writeAll send an edited pause list without also rewriting the feeders,
    // and the other way round.
    m_pausesChanged = form().newFlag();
    m_feedersChanged = form().newFlag();
    // One step for both lists: it writes the list whose flag is set.
    form().step([this] { return readAll(); }, [this] { return writeAll(); }).always();
}

void CFeedPauseFormView::buildControls()
{
    auto* page = new QVBoxLayout(formWidget());
    auto* pauses = new QGroupBox(tr("Futterpausen"));
    auto* pauseLayout = new QVBoxLayout(pauses);
    m_pauses = new widgets::CGridListCtrlEx;
    m_pauses->setObjectName(QStringLiteral("feedPauses"));
    m_pauses->setCheckBoxes(true);
    m_pauses->setMinimumHeight(130);
    pauseLayout->addWidget(m_pauses);
    auto* manual = new QHBoxLayout;
    manual->addWidget(new QLabel(tr("Manuell starten oder stoppen")));
    // Buttons are made up to kMax because no device is known yet during construction; ShowValues
    // later hides those beyond the device's count.
    for (int i = 0; i < kMax; ++i) {
        auto* b = new QPushButton(QString::number(i + 1));
        b->setCheckable(true);
        b->setObjectName(QStringLiteral("startPause%1").arg(i + 1));
        m_start[static_cast<std::size_t>(i)] = b;
        manual->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, i, b] {
            // The device says whether the pause runs; the poll sets the button.
            b->setChecked(!b->isChecked());
            // The same command goes out whether the pause is to start or to stop; only the last
            // byte, the pause index, differs between the buttons.
            sendCommand(2, 255, static_cast<std::uint8_t>(i));
        });
    }
    manual->addStretch();
    pauseLayout->addLayout(manual);
    auto* linking = new QHBoxLayout;
    m_linkText = new QLabel(tr("Wählen Sie eine Futterpause und einen Futterautomat aus und klicken Sie "
                               "'Verknüpfen', falls ein Futterautomat eine Futterpause starten soll."));
    m_linkText->setWordWrap(true);
    const auto imageButton = [](const QString& picture, const QString& tip) {
        auto* b = new QPushButton(Pictures::icon(picture), QString());
        b->setIconSize({26, 26});
        b->setToolTip(tip);
        b->setAccessibleName(tip);
        return b;
    };
    m_link = imageButton(QStringLiteral("pictures/link.svg"), tr("Verknüpfen"));
    m_unlink = imageButton(QStringLiteral("pictures/unlink.svg"), tr("Verknüpfung aufheben"));
    linking->addWidget(m_linkText, 1);
    linking->addWidget(m_link);
    linking->addWidget(m_unlink);
    pauseLayout->addLayout(linking);
    page->addWidget(pauses);

    auto* feeders = new QGroupBox(tr("Futterautomaten"));
    m_feederGroup = feeders;
    auto* feederLayout = new QVBoxLayout(feeders);
    auto* feedRow = new QHBoxLayout;
    feedRow->addWidget(new QLabel(tr("Manuelle Fütterung jetzt starten")));
    for (int i = 0; i < kMax; ++i) {
        auto* b = new QPushButton(QString::number(i + 1));
        b->setObjectName(QStringLiteral("feed%1").arg(i + 1));
        m_feed[static_cast<std::size_t>(i)] = b;
        feedRow->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, i, b] {
            sendCommand(11, 0, static_cast<std::uint8_t>(i));
            // The time stamp is needed besides disabling the button: ShowValues sets the enabled
            // state from blockedUntil and would otherwise release the button at the next change of
            // selection.
            m_feederRecords[static_cast<std::size_t>(i)].blockedUntil = platform::clock().now() + kFeedBlock;
            b->setEnabled(false);
        });
    }
    feedRow->addStretch();
    feederLayout->addLayout(feedRow);
    m_feederList = new widgets::CGridListCtrlEx;
    m_feederList->setObjectName(QStringLiteral("feeders"));
    m_feederList->setMinimumHeight(130);
    feederLayout->addWidget(m_feederList);
    feederLayout->addWidget(
        new QLabel(tr("Kapazität und Füllstand werden als Anzahl Futterportionen angegeben.")));
    m_iconNote =
        new QLabel(tr("Das Status-Symbol zeigt an, ob die Lichtschranke einen leeren Behälter erkennt."));
    feederLayout->addWidget(m_iconNote);
    auto* feederButtons = new QHBoxLayout;
    feederButtons->addStretch();
    m_refill = new QPushButton(tr("Nachfüllen ..."));
    m_numbering = new QPushButton(tr("Nummerierung ..."));
    feederButtons->addWidget(m_refill);
    feederButtons->addWidget(m_numbering);
    feederLayout->addLayout(feederButtons);
    page->addWidget(feeders);
    page->addStretch();

    connect(m_pauses, &widgets::CGridListCtrlEx::cellEdited, this, &CFeedPauseFormView::onPauseEdited);
    connect(m_pauses, &widgets::CGridListCtrlEx::checkToggled, this, [this](int row, bool on) {
        if (row < 0 || row >= count())
            return;
        auto& w = m_pauseRecords[static_cast<std::size_t>(row)].word;
        // Bit 0 of the word is the tick for switching the filters off. The other bits hold the
        // links and must survive: 0x0302 becomes 0x0303 when ticked.
        w = static_cast<std::uint16_t>((w & ~1) | (on ? 1 : 0));
        markPauses();
    });
    connect(m_feederList, &widgets::CGridListCtrlEx::cellEdited, this, &CFeedPauseFormView::onFeederEdited);
    connect(m_feederList, &widgets::CGridListCtrlEx::cellDoubleClicked, this, [this](int row, int column) {
        // The fill level column has no editor, since the level is live; a double click there opens
        // the refill dialog instead.
        if (column == 3)
            OpenRefillDialog(row);
    });
    // A change of selection in either list can alter which of link, unlink and refill make sense,
    // so both lists trigger the same refresh.
    for (widgets::CGridListCtrlEx* g : {m_pauses, m_feederList})
        connect(g->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { ShowValues(); });
    connect(m_link, &QPushButton::clicked, this, [this] { link(true); });
    connect(m_unlink, &QPushButton::clicked, this, [this] { link(false); });
    connect(m_refill, &QPushButton::clicked, this, [this] { OpenRefillDialog(m_feederList->selectedRow()); });
    connect(m_numbering, &QPushButton::clicked, this, &CFeedPauseFormView::numberFeeders);
}

void CFeedPauseFormView::OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex,
                                         const QString& title)
{
    CQorDeviceFormView::OnInitialUpdate(document, pageKey, subIndex, title);
    CUpdate guard(m_updating);
    CQorDevice* d = device();
    const model::Family family = d != nullptr ? d->family() : model::Family::None;
    const int firmware = d != nullptr ? d->firmware : 0;
    // Feeders are offered on a Vantorix 4 from firmware 740, with status icons, and on a Vazu from
    // 119 if it has a network interface, without icons. These flags decide the columns built below
    // and what is read and written, so they have to be set first.
    m_statusIcons = family == model::Family::Vantorix4 && firmware >= 740;
    m_feeders = m_statusIcons || (family == model::Family::Vazu && firmware >= 119 && d != nullptr &&
                                  d->HasNetworkInterface());
    m_deviceDescriptions = family == model::Family::Vantorix3 || family == model::Family::Vantorix4;

    const int timers = d != nullptr ? std::max(0, d->capacity.timers) : 0;
    const int n = count();
    // Four columns are common to every device: filter, duration, timer and the program's
    // description. A Vantorix 4 with feeders has six, each 100 / 6 = 16 percent wide, and the last
    // gets 100 - 16 * 5 = 20. The feeder column is inserted before the description, which
    // therefore sits at index 4 with feeders and 3 without; columnOfDescription has to agree with
    // this.
    const int pauseColumns = 4 + (m_feeders ? 1 : 0) + (m_deviceDescriptions ? 1 : 0);
    const ColumnWidth pauseWidth = ColumnWidth::percent(100 / pauseColumns);
    m_pauses->removeAllColumns();
    m_pauses->addColumn({tr("Filter aus"), pauseWidth});
    m_pauses->addColumn({tr("Dauer Futterpause [Min]"), pauseWidth, widgets::TextEditor{3, true}});
    m_pauses->addColumn(
        {tr("Von Zeitschaltuhr aktiviert"), pauseWidth, widgets::ChoiceEditor{numbers(timers)}});
    if (m_feeders)
        m_pauses->addColumn(
            {tr("Von Futterautomat aktiviert"), pauseWidth, widgets::ChoiceEditor{numbers(n)}});
    m_pauses->addColumn({tr("Beschreibung in NRV"), pauseWidth, widgets::TextEditor{}});
    if (m_deviceDescriptions)
        m_pauses->addColumn({tr("Beschreibung in Vantorix"), pauseWidth, widgets::TextEditor{16}});
    // The last column takes what the equal shares leave, so the list is filled.
    m_pauses->setColumnWidth(pauseColumns - 1,
                             ColumnWidth::percent(100 - 100 / pauseColumns * (pauseColumns - 1)));

    if (m_feeders) {
        // Here the optional column comes last, so the indices of the others are fixed and the
        // feeder code can use plain numbers from 0 to 6.
        const int feederColumns = m_deviceDescriptions ? 7 : 6;
        const ColumnWidth w = ColumnWidth::percent(100 / feederColumns);
        m_feederList->removeAllColumns();
        m_feederList->addColumn({m_statusIcons ? tr("Status") : tr("Nummer"), w});
        m_feederList->addColumn({tr("Kapazität"), w, widgets::TextEditor{5, true}});
        m_feederList->addColumn({tr("Alarmschwelle"), w, widgets::TextEditor{5, true}});
        m_feederList->addColumn({tr("Füllstand"), w});
        m_feederList->addColumn(
            {tr("Von Zeitschaltuhr aktiviert"), w, widgets::ChoiceEditor{numbers(timers)}});
        m_feederList->addColumn({tr("Beschreibung in NRV"), w, widgets::TextEditor{}});
        if (m_deviceDescriptions)
            m_feederList->addColumn({tr("Beschreibung in Vantorix"), w, widgets::TextEditor{16}});
        m_feederList->setColumnWidth(feederColumns - 1,
                                     ColumnWidth::percent(100 - 100 / feederColumns * (feederColumns - 1)));
        if (m_statusIcons)
            m_feederList->setStateImages({statusImage(false), statusImage(true)});
    }
    // The rows are filled by column index, so this has to follow the building of the columns.
    FillLists();
    ShowValues();
}

// The common limit for list rows and record indices. It never exceeds kMax, and it is 0 without a
// device, so the range checks in the edit handlers then refuse any row.
int CFeedPauseFormView::count() const
{
    CQorDevice* d = device();
    return d != nullptr ? std::clamp(d->capacity.feedPauses, 0, kMax) : 0;
}

// Needs a device. An element without an offset falls back to 0, which would address a different
// place than intended, so callers limit the index by elementCount or ask elementOffset beforehand.
model::Parameter CFeedPauseFormView::at(int generic, model::Block block, int index) const
{
    const auto off = device()->elementOffset(block, index);
    return model::Parameter::genericId(static_cast<std::uint16_t>(generic), off ? *off : 0);
}

void CFeedPauseFormView::SetModified(bool modified)
{
    CQorDeviceFormView::SetModified(modified);
    // Unmodified after a read or a write: the lists hold what the device holds.
    if (!modified) {
        // These copies are the baseline for pausesDiffer and feedersDiffer. Because edits are
        // compared with them, typing 5 over a duration of 7 marks the page as changed, and typing
        // 7 again takes the mark away.
        m_pausesRead = m_pauseRecords;
        m_feedersRead = m_feederRecords;
    }
}

bool CFeedPauseFormView::pausesDiffer() const
{
    // Compares the complete arrays, including slots beyond count(). Those can't cause a difference
    // by editing, since the handlers refuse such rows.
    return !std::equal(m_pauseRecords.begin(), m_pauseRecords.end(), m_pausesRead.begin(), m_pausesRead.end(),
                       [](const Pause& a, const Pause& b) {
                           return a.duration == b.duration && a.word == b.word &&
                                  a.description == b.description &&
                                  a.deviceDescription == b.deviceDescription;
                       });
}

bool CFeedPauseFormView::feedersDiffer() const
{
    // The level and the blocking are live, not settings.
    return !std::equal(m_feederRecords.begin(), m_feederRecords.end(), m_feedersRead.begin(),
                       m_feedersRead.end(), [](const Feeder& a, const Feeder& b) {
                           return a.word == b.word && a.capacity == b.capacity &&
                                  a.threshold == b.threshold && a.description == b.description &&
                                  a.deviceDescription == b.deviceDescription;
                       });
}

BusCode CFeedPauseFormView::readAll()
{
    CQorDevice* d = device();
    if (d == nullptr)
        return BusCode::NoLink;
    // Reading goes into copies that replace the records only at the end. If the bus fails halfway,
    // the page keeps its former values instead of a mixture. Starting from the present records
    // also carries over what isn't read here, such as a feeder's blocking time.
    auto pauses = m_pauseRecords;
    auto feeders = m_feederRecords;
    const bool v4 = d->family() == model::Family::Vantorix4;
    // The device's block may hold fewer elements than the stated capacity, so the smaller number
    // limits the loop.
    const int pauseItems = std::min(count(), d->block(model::Block::FeedPauses).elementCount());
    const QStringList& pauseNames = d->descriptions(model::DescriptionKind::FeedPauses);
    for (int i = 0; i < pauseItems; ++i) {
        Pause& p = pauses[static_cast<std::size_t>(i)];
        const auto duration = d->readValue(at(kDuration, model::Block::FeedPauses, i));
        if (!duration)
            return duration.code;
        p.duration = static_cast<std::uint8_t>(static_cast<std::int64_t>(duration.value));
        const auto word = d->readValue(at(kPauseWord, model::Block::FeedPauses, i));
        if (!word)
            return word.code;
        p.word = static_cast<std::uint16_t>(static_cast<std::int64_t>(word.value));
        if (m_deviceDescriptions) {
            const auto text =
                d->readText(model::Parameter::device(static_cast<std::uint16_t>(kPauseTexts + i)));
            if (!text)
                return text.code;
            p.deviceDescription = text.value;
            // The text of feeder i is fetched together with that of pause i, as both use the same
            // index.
            if (v4 && m_feeders) {
                const auto feederText =
                    d->readText(model::Parameter::device(static_cast<std::uint16_t>(kFeederTexts + i)));
                if (!feederText)
                    return feederText.code;
                Feeder& f = feeders[static_cast<std::size_t>(i)];
                f.deviceDescription = feederText.value;
            }
        }
        // The list of names can be shorter than the number of pauses; the record then keeps the
        // description it had.
        if (i < pauseNames.size())
            p.description = pauseNames.at(i);
    }
    if (m_feeders) {
        const int feederItems = std::min(count(), d->block(model::Block::Feeders).elementCount());
        const QStringList& feederNames = d->descriptions(model::DescriptionKind::Feeders);
        for (int i = 0; i < feederItems; ++i) {
            Feeder& f = feeders[static_cast<std::size_t>(i)];
            std::uint16_t v[3] = {};
            // The order must match the assignments after the loop: word, capacity, threshold.
            const int generics[] = {kFeederWord, kCapacity, kThreshold};
            for (int k = 0; k < 3; ++k) {
                const auto r = d->readValue(at(generics[k], model::Block::Feeders, i));
                if (!r)
                    return r.code;
                v[k] = static_cast<std::uint16_t>(static_cast<std::int64_t>(r.value));
            }
            f.word = v[0];
            f.capacity = v[1];
            f.threshold = v[2];
            if (i < feederNames.size())
                f.description = feederNames.at(i);
        }
    }
    // From here on nothing can fail. The baseline copies are not touched; they follow when
    // SetModified is called with false.
    m_pauseRecords = pauses;
    m_feederRecords = feeders;
    CUpdate guard(m_updating);
    FillLists();
    return BusCode::Ok;
}

BusCode CFeedPauseFormView::writeAll()
{
    CQorDevice* d = device();
    const int n = count();
    // The program's descriptions go to the device's lists.
    QStringList& pauseNames = d->descriptions(model::DescriptionKind::FeedPauses);
    QStringList& feederNames = d->descriptions(model::DescriptionKind::Feeders);
    // The program's own descriptions are stored before any bus traffic and regardless of the
    // flags, so they are kept even if a later write fails. The lists are padded with empty strings
    // until index i exists.
    for (int i = 0; i < n; ++i) {
        while (pauseNames.size() <= i)
            pauseNames.append(QString());
        pauseNames[i] = m_pauseRecords[static_cast<std::size_t>(i)].description;
        if (m_feeders) {
            while (feederNames.size() <= i)
                feederNames.append(QString());
            feederNames[i] = m_feederRecords[static_cast<std::size_t>(i)].description;
        }
    }
    if (form().isFlagged(m_pausesChanged)) {
        const int items = std::min(n, d->block(model::Block::FeedPauses).elementCount());
        for (int i = 0; i < items; ++i) {
            Pause& p = m_pauseRecords[static_cast<std::size_t>(i)];
            for (const auto& [generic, value] :
                 {std::pair{kDuration, int{p.duration}}, std::pair{kPauseWord, int{p.word}}}) {
                // The first error ends the save. Elements before it have already reached the
                // device, so a failed save can leave it partly updated.
                const BusCode code = d->write(at(generic, model::Block::FeedPauses, i), value);
                if (code != BusCode::Ok)
                    return code;
            }
            // With every record, without the device's own message: its failure is
            // told here, and ends the save.
            if (m_deviceDescriptions) {
                if (const BusCode code =
                        WriteDescription(static_cast<std::uint16_t>(kPauseTexts + i), p.deviceDescription);
                    code != BusCode::Ok)
                    return code;
            }
        }
    }
    // Both conditions count: without feeders on this device there is no block to write, and
    // without the flag the feeders are left alone.
    if (m_feeders && form().isFlagged(m_feedersChanged)) {
        const int items = std::min(n, d->block(model::Block::Feeders).elementCount());
        for (int i = 0; i < items; ++i) {
            Feeder& f = m_feederRecords[static_cast<std::size_t>(i)];
            for (const auto& [generic, value] :
                 {std::pair{kFeederWord, int{f.word}}, std::pair{kCapacity, int{f.capacity}},
                  std::pair{kThreshold, int{f.threshold}}}) {
                const BusCode code = d->write(at(generic, model::Block::Feeders, i), value);
                if (code != BusCode::Ok)
                    return code;
            }
            if (m_deviceDescriptions) {
                if (const BusCode code =
                        WriteDescription(static_cast<std::uint16_t>(kFeederTexts + i), f.deviceDescription);
                    code != BusCode::Ok)
                    return code;
            }
        }
    }
    return BusCode::Ok;
}

// Rebuilds both lists from the records. In a pause word bit 0 is the filter tick, bit 1 says that
// a timer starts the pause, bit 2 that a feeder does; bits 4 to 7 hold the feeder index and bits 8
// to 12 the timer index. For example 0x0537 is ticked, with feeder 4 and timer 6.
void CFeedPauseFormView::FillLists()
{
    CUpdate guard(m_updating);
    const int n = count();
    const int description = columnOfDescription();
    m_pauses->removeAllRows();
    for (int i = 0; i < n; ++i) {
        const Pause& p = m_pauseRecords[static_cast<std::size_t>(i)];
        const int row = m_pauses->appendRow(QString::number(i + 1), i);
        m_pauses->setChecked(row, (p.word & 1) != 0);
        m_pauses->setCell(row, 1, QString::number(p.duration), QString::number(p.duration));
        const bool byTimer = (p.word & 2) != 0;
        // The cell gets a text to show and a value for the choice editor. A clear link bit gives
        // dashes and 0, matching the first entry made by numbers().
        m_pauses->setCell(row, 2, numberOr(byTimer, ((p.word >> 8) & 31) + 1),
                          byTimer ? ((p.word >> 8) & 31) + 1 : 0);
        if (m_feeders) {
            const bool byFeeder = (p.word & 4) != 0;
            m_pauses->setCell(row, 3, numberOr(byFeeder, ((p.word >> 4) & 15) + 1),
                              byFeeder ? ((p.word >> 4) & 15) + 1 : 0);
        }
        m_pauses->setCell(row, description, p.description, p.description);
        if (m_deviceDescriptions)
            m_pauses->setCell(row, description + 1, p.deviceDescription, p.deviceDescription);
    }
    if (m_feeders) {
        m_feederList->removeAllRows();
        for (int i = 0; i < n; ++i) {
            const Feeder& f = m_feederRecords[static_cast<std::size_t>(i)];
            const int row = m_feederList->appendRow(QString::number(i + 1), i);
            m_feederList->setCell(row, 1, QString::number(f.capacity), QString::number(f.capacity));
            m_feederList->setCell(row, 2, QString::number(f.threshold), QString::number(f.threshold));
            const bool byTimer = (f.word & 2) != 0;
            m_feederList->setCell(row, 4, numberOr(byTimer, ((f.word >> 8) & 31) + 1),
                                  byTimer ? ((f.word >> 8) & 31) + 1 : 0);
            m_feederList->setCell(row, 5, f.description, f.description);
            if (m_deviceDescriptions)
                m_feederList->setCell(row, 6, f.deviceDescription, f.deviceDescription);
        }
    }
    // Removing the rows also emptied the level cells, and the poll paints a level only when it
    // differs from the last one. Setting -1 makes the next reading count as new, so the cells are
    // filled again.
    for (Feeder& f : m_feederRecords) {
        f.lastLevel = -1;
        f.lastFlags = 0;
    }
}

void CFeedPauseFormView::markPauses()
{
    // Filling the lists from code must not count as an edit by the user.
    if (isUpdating())
        return;
    // Modified while a pause differs from what was read.
    form().setFlag(m_pausesChanged, pausesDiffer());
    // The flag is brought up to date before the form is told, and ShowValues comes last because an
    // edited link can swap the link and unlink buttons.
    ownControlChanged();
    ShowValues();
}

void CFeedPauseFormView::onPauseEdited(int row, int column)
{
    if (row < 0 || row >= count() || isUpdating())
        return;
    Pause& p = m_pauseRecords[static_cast<std::size_t>(row)];
    const int description = columnOfDescription();
    if (column == 1) {
        // Limits the duration to 0 to 120, which also fits the 8-bit field: "7 min" gives 7 and
        // 500 gives 120. The cell is then rewritten, so the list shows the accepted number and not
        // the typed text.
        p.duration = static_cast<std::uint8_t>(
            std::clamp(wholeNumber(m_pauses->cellValue(row, 1), p.duration), 0, 120));
        CUpdate guard(m_updating);
        m_pauses->setCell(row, 1, QString::number(p.duration), QString::number(p.duration));
    } else if (column == 2) {
        const int t = m_pauses->cellValue(row, 2).toInt();
        // Clears the old timer index and its bit before setting the new ones, so nothing of an
        // earlier link remains. Choosing timer 4 for a word of 0x0001 gives 0x0303; choosing the
        // dashes gives 0x0001 again.
        p.word = static_cast<std::uint16_t>((p.word & ~(0x1F << 8) & ~2) |
                                            (t >= 1 ? (((t - 1) & 31) << 8) | 2 : 0));
    } else if (m_feeders && column == 3) {
        const int f = m_pauses->cellValue(row, 3).toInt();
        // The same scheme for the feeder: choice 3 stores index 2 in bits 4 to 7 and sets bit 2,
        // which adds 0x24. The filter tick and the timer link are preserved.
        p.word = static_cast<std::uint16_t>((p.word & ~(0x0F << 4) & ~4) |
                                            (f >= 1 ? (((f - 1) & 15) << 4) | 4 : 0));
    } else if (column == description) {
        p.description = m_pauses->cellValue(row, column).toString();
    } else if (m_deviceDescriptions && column == description + 1) {
        // Cut to 16 characters, the length that the column's editor is set up with.
        p.deviceDescription = m_pauses->cellValue(row, column).toString().left(16);
    }
    markPauses();
}

void CFeedPauseFormView::onFeederEdited(int row, int column)
{
    if (row < 0 || row >= count() || isUpdating())
        return;
    Feeder& f = m_feederRecords[static_cast<std::size_t>(row)];
    // A column without a setting changes nothing, so the comparison and the refresh are skipped.
    if (!takeFeederCell(f, row, column))
        return;
    // Modified while a feeder differs from what was read.
    form().setFlag(m_feedersChanged, feedersDiffer());
    ownControlChanged();
    ShowValues();
}

bool CFeedPauseFormView::takeFeederCell(Feeder& f, int row, int column)
{
    // Covers the whole switch, because several cases write the corrected value back into the list
    // and that must not be taken for another edit.
    CUpdate guard(m_updating);
    switch (column) {
    case 1:
        // Limits the capacity to 10 to 10000; an entry of 5 becomes 10. A text without a number
        // keeps the present capacity, though it too passes through the limits.
        f.capacity = static_cast<std::uint16_t>(
            std::clamp(wholeNumber(m_feederList->cellValue(row, 1), f.capacity), 10, 10000));
        m_feederList->setCell(row, 1, QString::number(f.capacity), QString::number(f.capacity));
        f.lastLevel = -1; // the percentage follows the new capacity
        break;
    case 2:
        f.threshold = static_cast<std::uint16_t>(
            std::clamp(wholeNumber(m_feederList->cellValue(row, 2), f.threshold), 0, 10000));
        m_feederList->setCell(row, 2, QString::number(f.threshold), QString::number(f.threshold));
        break;
    case 4: {
        const int t = m_feederList->cellValue(row, 4).toInt();
        // Unlike a pause word, the feeder word is built from the choice alone: timer 4 gives
        // 0x0302 and the dashes give 0.
        f.word = static_cast<std::uint16_t>(t >= 1 ? (((t - 1) & 31) << 8) | 2 : 0);
        break;
    }
    case 5:
        f.description = m_feederList->cellValue(row, 5).toString();
        break;
    case 6:
        f.deviceDescription = m_feederList->cellValue(row, 6).toString().left(16);
        break;
    // The status and level columns have no editor and end up here.
    default:
        return false;
    }
    return true;
}

void CFeedPauseFormView::link(bool on)
{
    const int pause = m_pauses->selectedRow();
    const int feeder = m_feederList->selectedRow();
    if (!m_feeders || pause < 0 || feeder < 0 || pause >= count())
        return;
    Pause& p = m_pauseRecords[static_cast<std::size_t>(pause)];
    // A pause holds a single feeder, so linking replaces an earlier link. Feeder row 2 stores 0x24
    // in these bits; unlinking clears both the index and the bit, whichever feeder is selected.
    p.word = static_cast<std::uint16_t>((p.word & ~(0x0F << 4) & ~4) | (on ? ((feeder & 15) << 4) | 4 : 0));
    {
        CUpdate guard(m_updating);
        m_pauses->setCell(pause, 3, numberOr(on, feeder + 1), on ? feeder + 1 : 0);
    }
    // Has to stay outside the block above: while the guard lives, markPauses returns at once and
    // the new link would not be flagged as a change.
    markPauses();
}

void CFeedPauseFormView::ShowValues()
{
    const int n = count();
    m_feederGroup->setVisible(m_feeders);
    m_link->setVisible(m_feeders);
    m_unlink->setVisible(m_feeders);
    m_linkText->setVisible(m_feeders);
    m_numbering->setVisible(m_feeders && n >= 2);
    m_iconNote->setVisible(m_statusIcons);
    const int pause = m_pauses->selectedRow();
    const int feeder = m_feederList->selectedRow();
    if (m_feeders && pause >= 0 && feeder >= 0 && pause < n) {
        const std::uint16_t w = m_pauseRecords[static_cast<std::size_t>(pause)].word;
        // The link bit has to be tested as well as the index, since a pause without a link has
        // index 0 and would otherwise seem linked to the first feeder.
        const bool linked = (w & 4) != 0 && ((w >> 4) & 15) == feeder;
        m_unlink->setEnabled(linked);
        m_link->setEnabled(!linked);
    } else {
        m_link->setEnabled(false);
        m_unlink->setEnabled(false);
    }
    m_refill->setEnabled(feeder >= 0);
    for (int i = 0; i < kMax; ++i) {
        m_feed[static_cast<std::size_t>(i)]->setVisible(m_feeders && i < n);
        // The button follows the blocking time alone; it is released once GetConnectedDoc has
        // cleared an expired one.
        m_feed[static_cast<std::size_t>(i)]->setEnabled(
            !m_feederRecords[static_cast<std::size_t>(i)].blockedUntil);
        m_start[static_cast<std::size_t>(i)]->setVisible(i < n);
    }
}

void CFeedPauseFormView::sendCommand(std::uint8_t a, std::uint8_t b, std::uint8_t c)
{
    if (device() == nullptr)
        return;
    // Packs three bytes with the first one lowest. Feeding with the third feeder, bytes 11, 0 and
    // 2, gives 0x0002000B; the button of the second pause gives 0x0001FF02.
    const std::uint32_t word =
        a | (static_cast<std::uint32_t>(b) << 8) | (static_cast<std::uint32_t>(c) << 16);
    (void)device()->write(model::Parameter::genericId(kCommand), word);
}

void CFeedPauseFormView::numberFeeders()
{
    int number = -1;
    CConfigFeeder dialog(this, number);
    // The number stays at -1 until the dialog supplies one. It is checked before the cast, which
    // would turn -1 into 255.
    if (dialog.exec() == QDialog::Accepted && number >= 0 && number < kMax)
        sendCommand(12, 0, static_cast<std::uint8_t>(number));
}

void CFeedPauseFormView::OpenRefillDialog(int row)
{
    if (row < 0 || row >= count() || !m_feeders || device() == nullptr)
        return;
    const Feeder& f = m_feederRecords[static_cast<std::size_t>(row)];
    CRefillContainer dialog(this);
    dialog.unit = tr("Futterportionen");
    dialog.lowerBound = 10;
    // A feeder larger than 1000 portions can be filled to its capacity.
    dialog.upperBound = std::max(1000.0, static_cast<double>(f.capacity));
    // Proposes a full container. The upper bound is 1000 for a capacity of 400 and 2500 for one of
    // 2500, so the proposal never lies above it.
    dialog.startAmount = f.capacity;
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The offset is looked up here and not through at(), whose fallback of 0 could send the amount
    // to the wrong element. Without a status element nothing is written. The amount is a live
    // level, so it goes out directly and doesn't mark the page as changed.
    const auto off = device()->elementOffset(model::Block::FeederStatus, row);
    if (!off)
        return;
    (void)device()->write(model::Parameter::genericId(kFillLevel, *off), dialog.amount());
}

void CFeedPauseFormView::showLevel(int i)
{
    const Feeder& f = m_feederRecords[static_cast<std::size_t>(i)];
    QString text = QString::number(f.lastLevel);
    // Without a capacity there is no share to show.
    if (f.capacity > 0) {
        // The share is held between 0 and 100 while the plain count is shown as read: 45 of 60
        // gives 75 percent, and 70 of 60 still gives 100.
        const double percent = std::clamp(f.lastLevel * 100.0 / f.capacity, 0.0, 100.0);
        text += QStringLiteral(" (") + devlink::FormatNumber(percent, 1, false) + QStringLiteral("%)");
    }
    m_feederList->setCell(i, 3, text, f.lastLevel);
    // Bit 0 outranks bit 1, so flags of 3 give red and not yellow; with neither bit set the cell
    // is green.
    const QColor colour = (f.lastFlags & 1) != 0   ? QColor(211, 5, 71)
                          : (f.lastFlags & 2) != 0 ? QColor(211, 211, 71)
                                                   : QColor(84, 216, 160);
    m_feederList->setCellColours(i, 3, QColor(), colour);
    // Bit 2 selects the second state image, the red dot for an empty container.
    if (m_statusIcons)
        m_feederList->setStateImage(i, (f.lastFlags & 4) != 0 ? 1 : 0);
}

void CFeedPauseFormView::PollStatus()
{
    CQorDevice* d = device();
    // Counts the calls from 0 to 9. The running pauses are read at 0 and the feeders at 1, and the
    // other eight calls cause no bus traffic. A failed read just ends the turn, and the same
    // values are tried again ten calls later. The device must exist, which GetConnectedDoc checks
    // before calling.
    m_statusCounter = (m_statusCounter + 1) % 10;
    if (m_statusCounter == 0) {
        const auto running = d->readValue(model::Parameter::genericId(kRunning));
        if (!running)
            return;
        // One bit for each pause, the lowest for the first: a value of 5 checks buttons 1 and 3.
        const auto bits = static_cast<std::uint32_t>(static_cast<std::int64_t>(running.value));
        for (int i = 0; i < count(); ++i)
            m_start[static_cast<std::size_t>(i)]->setChecked(((bits >> i) & 1U) != 0);
    } else if (m_statusCounter == 1 && m_feeders) {
        for (int i = 0; i < count() && i < m_feederList->rowCount(); ++i) {
            // Checked because at() would quietly use offset 0 for a feeder without a status
            // element.
            if (!d->elementOffset(model::Block::FeederStatus, i))
                return;
            const auto level = d->readValue(at(kFillLevel, model::Block::FeederStatus, i));
            if (!level)
                return;
            const auto flags = d->readValue(at(kFeederFlags, model::Block::FeederStatus, i));
            if (!flags)
                return;
            Feeder& f = m_feederRecords[static_cast<std::size_t>(i)];
            const int l = static_cast<int>(level.value);
            const int fl = static_cast<int>(flags.value);
            // Repaints only on a change. The new values are stored first, since showLevel takes
            // them from the record.
            if (l != f.lastLevel || fl != f.lastFlags) {
                f.lastLevel = l;
                f.lastFlags = fl;
                showLevel(i);
            }
        }
    }
}

CQorDeviceDoc* CFeedPauseFormView::GetConnectedDoc()
{
    CQorDevice* d = device();
    // The page polls only while its tab is visible, its values are loaded and the device has a
    // bus, so hidden pages put no load on the connection.
    if (isVisibleTab() && m_loaded && d != nullptr && d->bus() != nullptr) {
        const auto now = platform::clock().now();
        for (int i = 0; i < kMax; ++i) {
            auto& until = m_feederRecords[static_cast<std::size_t>(i)].blockedUntil;
            // An expired time is cleared as well as the button enabled, since ShowValues would
            // otherwise disable the button again. If the time runs out while the tab is hidden,
            // the release happens at the first call after it is shown.
            if (until && *until < now) {
                until.reset();
                m_feed[static_cast<std::size_t>(i)]->setEnabled(true);
            }
        }
        PollStatus();
    }
    return CQorDeviceFormView::GetConnectedDoc();
}
