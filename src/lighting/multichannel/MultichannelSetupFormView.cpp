/*
 * Edits one set of light points shared by the channels ticked in the list. The edits go to
 * m_channels, the page's own copy of the device's channel records, mostly through m_group, which
 * works on that copy. UpdateFromDevice fills the copy and sets m_loaded, without which editing and
 * saving are refused. Each edit ends in pointsChanged, which compares the copy with the snapshot
 * in m_channelsRead and redraws table and chart from it. WriteToDevice merges the copy into the
 * device's current records and tells the other pages which channels were touched.
 */
#include "lighting/multichannel/MultichannelSetupFormView.h"

#include "editors/lighting/EditMultipleDimmingpoints.h"
#include "editors/lighting/ShiftIlluminationRun.h"
#include "lighting/LightCurves.h"
#include "model/QorDevice.h"
#include "platform/Prompt.h"
#include "shell/QorDeviceDoc.h"
#include "shell/Update.h"
#include "widgets/CGridListCtrlEx.h"
#include "widgets/chart/CChartPrint.h"
#include "widgets/TimeValues.h"
#include "widgets/WaitCursor.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The button is created without a parent and gets one when the layout holding it belongs to a
// widget, which then owns it.
QToolButton* pictureButton(const QString& themeIcon, const QString& text, const QString& tip,
                           const char* name)
{
    auto* b = new QToolButton;
    b->setIcon(QIcon::fromTheme(themeIcon));
    b->setText(text);
    b->setToolTip(tip);
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setObjectName(QLatin1String(name));
    return b;
}

} // namespace

CMultichannelSetupFormView::CMultichannelSetupFormView(QWidget* parent) : CQorDeviceFormView(parent)
{
    // The points sit in no single input control, so their changed state has a form flag of its
    // own, which pointsChanged sets and clears.
    m_pointsFlag = form().newFlag();
    auto* page = new QHBoxLayout(formWidget());
    auto* left = new QVBoxLayout;
    auto* caption =
        new QLabel(tr("Wählen Sie hier, welche Kanäle dem Multichannel Setup angehören sollen (max. 16):"));
    caption->setWordWrap(true);
    left->addWidget(caption);
    m_channelList = new widgets::CGridListCtrlEx;
    m_channelList->setObjectName(QStringLiteral("channels"));
    m_channelList->setCheckBoxes(true);
    m_channelList->addColumn({tr("Kanal"), widgets::ColumnWidth::percent(100)});
    m_channelList->setMinimumWidth(230);
    left->addWidget(m_channelList, 1);
    page->addLayout(left);

    auto* right = new QVBoxLayout;
    auto* buttons = new QHBoxLayout;
    m_add = pictureButton(QStringLiteral("list-add"), tr("&Neu..."), tr("Neu"), "add");
    m_edit = pictureButton(QStringLiteral("document-edit"), tr("&Bearbeiten..."), tr("Bearbeiten"), "edit");
    m_delete = pictureButton(QStringLiteral("list-remove"), tr("&Löschen"), tr("Löschen"), "delete");
    m_shift =
        pictureButton(QStringLiteral("go-next"), tr("Verschieben..."), tr("Verlauf verschieben"), "shift");
    for (QToolButton* b : {m_add, m_edit, m_delete, m_shift})
        buttons->addWidget(b);
    buttons->addStretch();
    right->addLayout(buttons);
    m_points = new widgets::CGridListCtrlEx;
    m_points->setObjectName(QStringLiteral("points"));
    m_points->setGridLines(true);
    m_points->setEmptyText(tr("In dieser Ansicht sind keine Einträge zu sehen."));
    m_points->setMinimumHeight(150);
    right->addWidget(m_points, 1);
    m_chart = new widgets::CChartPrint;
    m_chart->setObjectName(QStringLiteral("chart"));
    m_chart->setMinimumHeight(240);
    m_chart->referenceSize = 1100;
    right->addWidget(m_chart, 2);
    auto* modeBox = new QGroupBox(tr("Modus"));
    auto* modes = new QVBoxLayout(modeBox);
    m_modes = new QButtonGroup(this);
    auto* basic = new QRadioButton(tr("Basis: Eine Kurve mit durchschnittlichen Helligkeitswerten "
                                      "(Punkte nur horizontal verschiebbar)"));
    auto* individual =
        new QRadioButton(tr("Erweitert: Individuelle Kurven für alle Kanäle (Punkte frei verschiebbar)"));
    basic->setObjectName(QStringLiteral("basic"));
    individual->setObjectName(QStringLiteral("individual"));
    // The ids become m_mode: 0 draws one averaged curve whose points move in time only, 1 draws a
    // curve per member whose points also move in level. buildChart and OnChartChanged both branch
    // on these values.
    m_modes->addButton(basic, 0);
    m_modes->addButton(individual, 1);
    basic->setChecked(true);
    modes->addWidget(basic);
    modes->addWidget(individual);
    right->addWidget(modeBox);
    auto* hint =
        new QLabel(tr("Punkte können im Diagramm mit der Maus verschoben werden, die Zeit ändert sich für "
                      "alle Punkte gemeinsam. Auf Diagramm doppelklicken, um Punkte zu bearbeiten, löschen "
                      "oder hinzuzufügen."));
    hint->setWordWrap(true);
    right->addWidget(hint);
    page->addLayout(right, 1);

    // A point added by the button starts at minute 0 and level 0; a double click on an empty spot
    // of the chart passes the clicked time and level instead.
    connect(m_add, &QToolButton::clicked, this, [this] { addPoint(0, 0.0); });
    connect(m_edit, &QToolButton::clicked, this, [this] { editPoint(m_points->selectedRow()); });
    connect(m_delete, &QToolButton::clicked, this, &CMultichannelSetupFormView::onDelete);
    connect(m_shift, &QToolButton::clicked, this, &CMultichannelSetupFormView::onShift);
    connect(m_points, &widgets::CGridListCtrlEx::rowSelected, this, [this] { ShowValues(); });
    connect(m_points, &widgets::CGridListCtrlEx::cellDoubleClicked, this,
            [this](int row, int) { editPoint(row); });
    connect(m_channelList, &widgets::CGridListCtrlEx::checkToggled, this,
            &CMultichannelSetupFormView::onTicked);
    connect(m_chart, &widgets::CChartPrint::doubleClicked, this,
            &CMultichannelSetupFormView::onChartDoubleClicked);
    // A drag is only noted here. OnChartChanged applies the last noted position to the channels
    // and clears the three members again.
    connect(m_chart, &widgets::CChartPrint::pointDragged, this, [this](int run, int point) {
        m_dragMoved = true;
        m_dragRun = run;
        m_dragPoint = point;
    });
    connect(m_modes, &QButtonGroup::idClicked, this, [this](int mode) {
        m_mode = mode;
        buildChart();
    });
}

void CMultichannelSetupFormView::OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex,
                                                 const QString& title)
{
    CQorDeviceFormView::OnInitialUpdate(document, pageKey, subIndex, title);
    // The records are shown as they stand, before anything is read for this page. ShowValues keeps
    // the controls off until UpdateFromDevice has succeeded.
    if (CQorDevice* d = device())
        m_channels = d->channels;
    m_group = CIlluminationGroup(device(), &m_channels);
    fillChannelList();
    ShowValues();
}

// Counts ticked channels among those the device can have, so records beyond the capacity are left
// out: with 12 records and a capacity of 8, the first 8 are looked at. Without a device the answer
// is 0.
int CMultichannelSetupFormView::memberCount() const
{
    return static_cast<int>(std::count_if(
        m_channels.begin(),
        m_channels.begin() + std::min<int>(static_cast<int>(m_channels.size()),
                                           device() ? device()->capacity.illuminationChannels : 0),
        [](const CIlluminationPara& c) { return c.multichannel; }));
}

int CMultichannelSetupFormView::maxPoints() const
{
    const CQorDevice* d = device();
    return d ? d->capacity.maxLightPoints : 0;
}

// The count is held to the number of stored times, so that an index below it is valid in times: a
// pointCount of 12 with 10 times gives 10. Without a member it is 0.
int CMultichannelSetupFormView::firstMemberPoints() const
{
    const CIlluminationPara* first = m_group.GetFirstSelected();
    return first ? std::min<int>(first->pointCount, static_cast<int>(first->times.size())) : 0;
}

// Sets one bit per member at its channel index: members with index 0 and 3 give 9. An index of 32
// or more has no bit in the mask and is skipped, since such a shift would be undefined.
std::uint32_t CMultichannelSetupFormView::memberMask() const
{
    std::uint32_t mask = 0;
    for (int k = 0; CIlluminationPara* m = m_group.GetSelectedChannel(k); ++k) {
        if (m->index < 32)
            mask |= 1u << m->index;
    }
    return mask;
}

// Passes hint 1 together with the mask. OnUpdate in this class ignores that combination, because
// it asks for the bit of value 2 when a mask is given.
void CMultichannelSetupFormView::sendHint(std::uint32_t mask)
{
    if (CQorDeviceDoc* doc = document())
        doc->UpdateAllViews(this, 1, mask);
}

// --- reading ---------------------------------------------------------------------------

bool CMultichannelSetupFormView::UpdateFromDevice(bool full)
{
    // After a successful read a partial refresh leaves the page alone, so unsaved edits survive
    // it. A full refresh reads again and replaces them.
    if (!full && m_loaded)
        return true;
    CQorDevice* d = device();
    if (!d)
        return false;
    widgets::WaitCursor wait;
    CUpdate guard(m_updating);
    // Cleared before the first exchange, so that a read failing halfway leaves the page locked and
    // WriteToDevice asks for a new read instead of saving half-read channels.
    m_loaded = false;
    const int n = std::min<int>(d->capacity.illuminationChannels, static_cast<int>(d->channels.size()));
    // The device's records are read; the page takes a copy once all of them are.
    for (int i = 0; i < n; ++i) {
        CIlluminationPara& channel = d->channels[static_cast<std::size_t>(i)];
        // A channel whose place the device did not report is not asked for; the user learns why, once.
        if (!channel.IsAddressable()) {
            return TellUnreadable(tr("Die Beleuchtungskanäle sind nicht lesbar: die Steuerung hat ihre Lage "
                                     "nicht gemeldet."));
        }
        if (!channel.Read(full, CIlluminationPara::Settings))
            return false;
    }
    // Curves are fetched only for members, and only after the settings of all channels have
    // arrived. A failure here still leaves m_channels untouched.
    for (int i = 0; i < n; ++i) {
        CIlluminationPara& c = d->channels[static_cast<std::size_t>(i)];
        if (c.multichannel && !c.Read(full, CIlluminationPara::Points))
            return false;
    }
    m_channels = d->channels;
    m_group = CIlluminationGroup(d, &m_channels);
    // The members are brought onto the first one's points before SetModified(false) takes its
    // snapshot further down. The alignment therefore belongs to the state that was read and does
    // not mark the page as changed.
    m_group.CopyPointsFromFirst();
    m_loaded = true;
    fillChannelList();
    redraw();
    SetModified(false);
    ShowValues();
    return true;
}

// --- the lists and the chart ----------------------------------------------------------------

void CMultichannelSetupFormView::fillChannelList()
{
    // Setting the ticks below must not count as the user's doing; onTicked returns while the page
    // is updating.
    CUpdate guard(m_updating);
    m_channelList->removeAllRows();
    const CQorDevice* d = device();
    const int n =
        d ? std::min<int>(d->capacity.illuminationChannels, static_cast<int>(m_channels.size())) : 0;
    for (int i = 0; i < n; ++i) {
        // The channel's position in m_channels travels as row data, and onTicked takes it from
        // there to find the record.
        const int row = m_channelList->appendRow(
            m_channels[static_cast<std::size_t>(i)].GetDisplayName(CIlluminationPara::All), i);
        m_channelList->setChecked(row, m_channels[static_cast<std::size_t>(i)].multichannel);
    }
}

// Rebuilds columns as well as rows, because there is one column per member after number and time.
// The width is a whole-number share of 100: three members make five columns of 20 percent, sixteen
// make eighteen of 5 percent.
void CMultichannelSetupFormView::fillPointList()
{
    const int selected = m_points->selectedRow();
    m_points->removeAllRows();
    m_points->removeAllColumns();
    const int members = memberCount();
    const int width = 100 / (2 + members);
    m_points->addColumn({tr("Nummer"), widgets::ColumnWidth::percent(width)});
    m_points->addColumn({tr("Zeit"), widgets::ColumnWidth::percent(width)});
    std::vector<CIlluminationPara*> list;
    for (int k = 0; CIlluminationPara* m = m_group.GetSelectedChannel(k); ++k) {
        list.push_back(m);
        m_points->addColumn({QString::number(m->index + 1), widgets::ColumnWidth::percent(width)});
    }
    const CIlluminationPara* first = m_group.GetFirstSelected();
    const int rows = first ? std::min(firstMemberPoints(), maxPoints()) : 0;
    for (int p = 0; p < rows; ++p) {
        const int r = m_points->appendRow(QString::number(p + 1), p);
        m_points->setCell(r, 1,
                          widgets::timeFromMinuteOfDay(first->times[static_cast<std::size_t>(p)])
                              .toString(QStringLiteral("HH:mm")));
        for (std::size_t k = 0; k < list.size(); ++k) {
            const auto& values = list[k]->values;
            // A member with fewer values than the first member has points shows 0% in the
            // remaining rows. The cell drops decimals, so 49.6 appears as 49%; the stored value
            // keeps them.
            const double v = p < static_cast<int>(values.size()) ? values[static_cast<std::size_t>(p)] : 0.0;
            m_points->setCell(r, static_cast<int>(k) + 2,
                              QString::number(static_cast<long long>(v)) + QLatin1Char('%'));
        }
    }
    // The selection returns by row number. After a deletion it lands on the point that moved up,
    // and after deleting the last row nothing is selected again.
    if (selected >= 0 && selected < m_points->rowCount())
        m_points->selectRow(selected);
}

// Draws the curves from m_channels, with minutes on the x axis and levels as fractions, so 60
// percent is drawn at 0.6. Without a member the point count is 0 and first is never dereferenced.
void CMultichannelSetupFormView::buildChart()
{
    widgets::CChartPrint& c = *m_chart;
    c.runs.clear();
    lighting::setDayAxes(c);
    c.flags |= widgets::chartflag::Closed | widgets::chartflag::FixedLayout;
    c.baseFontHeight = 13;
    if (m_mode == 0)
        c.flags |= widgets::chartflag::Fill;
    const CIlluminationPara* first = m_group.GetFirstSelected();
    const int L = first ? std::min(firstMemberPoints(), maxPoints()) : 0;
    std::vector<CIlluminationPara*> list;
    for (int k = 0; CIlluminationPara* m = m_group.GetSelectedChannel(k); ++k)
        list.push_back(m);
    if (m_mode == 0) {
        widgets::CChartPrintDataRun run;
        run.colour = QColor(252, 134, 50);
        run.penWidth = 2;
        run.flags = widgets::runflag::Markers | widgets::runflag::DragX;
        // Averages each point over the members that have a value for it: 40, 60 and 80 percent
        // give 0.6. A member lacking the value is left out of the divisor and does not pull the
        // mean down.
        for (int p = 0; p < L; ++p) {
            double sum = 0;
            int held = 0;
            for (const CIlluminationPara* m : list) {
                if (p < static_cast<int>(m->values.size())) {
                    sum += m->values[static_cast<std::size_t>(p)] / 100.0;
                    ++held;
                }
            }
            run.add(first->times[static_cast<std::size_t>(p)], held ? sum / held : 0.0);
        }
        c.runs.push_back(run);
    } else {
        // Runs are added in the order of GetSelectedChannel, the same order as the table's
        // columns. OnChartChanged uses the run number as the member's place in a point's values,
        // so the order must stay the same.
        for (const CIlluminationPara* m : list) {
            widgets::CChartPrintDataRun run;
            run.colour = lighting::curveColour(lighting::toColor(m->colour));
            run.penWidth = 2;
            run.flags = widgets::runflag::Markers | widgets::runflag::DragX | widgets::runflag::DragY;
            for (int p = 0; p < L; ++p) {
                const double v =
                    p < static_cast<int>(m->values.size()) ? m->values[static_cast<std::size_t>(p)] : 0.0;
                run.add(first->times[static_cast<std::size_t>(p)], v / 100.0);
            }
            c.runs.push_back(run);
        }
    }
    c.update();
}

// The table comes first because ShowValues enables the buttons by its selected row, which
// refilling may have changed.
void CMultichannelSetupFormView::redraw()
{
    fillPointList();
    ShowValues();
    buildChart();
}

// Compares only what a save takes from this page. Colour and the curves of channels outside the
// set are ignored, so OnUpdate can refresh them in m_channels without making the page look edited.
// A different number of channels counts as a change.
bool CMultichannelSetupFormView::differsFromRead() const
{
    if (m_channels.size() != m_channelsRead.size())
        return true;
    // What the save writes of a channel: whether it belongs to the set, and a
    // member's curve.
    for (std::size_t i = 0; i < m_channels.size(); ++i) {
        const CIlluminationPara& c = m_channels[i];
        const CIlluminationPara& r = m_channelsRead[i];
        if (c.multichannel != r.multichannel)
            return true;
        if (c.multichannel && (c.dimmable != r.dimmable || c.copyCurve != r.copyCurve ||
                               c.pointCount != r.pointCount || c.times != r.times || c.values != r.values))
            return true;
    }
    return false;
}

// The common end of every edit, called after m_channels has been altered, since both the
// comparison and the redraw work from it.
void CMultichannelSetupFormView::pointsChanged()
{
    // Modified while the set or its points differ from what was read: a
    // point edited back, a channel ticked and unticked leave nothing to write.
    m_pointsChanged = differsFromRead();
    form().setFlag(m_pointsFlag, m_pointsChanged);
    ownControlChanged();
    redraw();
}

void CMultichannelSetupFormView::ShowValues()
{
    const bool row = m_points->selectedRow() >= 0;
    m_edit->setEnabled(m_loaded && row);
    m_delete->setEnabled(m_loaded && row);
    // Every member holds the first member's points, so its count decides.
    const bool members = m_group.GetFirstSelected() != nullptr;
    m_add->setEnabled(m_loaded && members && firstMemberPoints() < maxPoints());
    m_shift->setEnabled(m_loaded && members && firstMemberPoints() > 0);
    // Stays enabled without any member, because ticking a channel is how the first one joins.
    m_channelList->setEnabled(m_loaded);
}

// Clearing the state also takes the snapshot that differsFromRead compares with. m_channels must
// therefore hold its final content before this is called with false, or later edits are measured
// against the wrong curves.
void CMultichannelSetupFormView::SetModified(bool modified)
{
    CQorDeviceFormView::SetModified(modified);
    if (!modified) {
        m_pointsChanged = false;
        // Unmodified after a read or a write: the channels hold what the device holds.
        m_channelsRead = m_channels;
    }
}

// --- editing --------------------------------------------------------------------------------

void CMultichannelSetupFormView::editPoint(int column)
{
    if (!m_loaded || column < 0 || column >= firstMemberPoints())
        return;
    CEditMultipleDimmingpoints editor(this, &m_group, column, true, 0, 0.0);
    const EditResult r = editor.run();
    if (r == EditResult::Ok || r == EditResult::Delete)
        pointsChanged();
}

// Column -1 tells the editor that there is no existing point, and minute and level are its
// starting values. The count is checked here as well as in ShowValues, because a double click on
// the chart does not pass through the button.
void CMultichannelSetupFormView::addPoint(std::uint16_t minute, double level)
{
    if (!m_loaded || !m_group.GetFirstSelected() || firstMemberPoints() >= maxPoints())
        return;
    CEditMultipleDimmingpoints editor(this, &m_group, -1, false, minute, level);
    if (editor.run() == EditResult::Ok)
        pointsChanged();
}

void CMultichannelSetupFormView::onDelete()
{
    const int row = m_points->selectedRow();
    if (row < 0 || !m_group.RemoveColumn(row))
        return;
    pointsChanged();
}

void CMultichannelSetupFormView::onShift()
{
    if (!m_loaded)
        return;
    int minutes = 0;
    CShiftIlluminationRun dialog(this, &minutes);
    if (dialog.exec() != QDialog::Accepted || minutes == 0)
        return;
    // Each member is moved by the same number of minutes, which keeps the times common to the
    // whole set.
    for (int k = 0; CIlluminationPara* m = m_group.GetSelectedChannel(k); ++k)
        m->ShiftPoints(minutes);
    pointsChanged();
}

void CMultichannelSetupFormView::onChartDoubleClicked()
{
    if (!m_loaded)
        return;
    if (m_chart->doubleClickedPoint() >= 0) {
        editPoint(m_chart->doubleClickedPoint());
        return;
    }
    const widgets::ChartGeometry geo = m_chart->geometry();
    const QPoint mouse = m_chart->lastMousePosition();
    // The position is limited to the day and to 0 to 100 percent, because a click may land outside
    // the axes. Right of the axis gives 1439, which is 23:59; a minute of 615.8 is cut to 615, or
    // 10:15; a height of 0.42 becomes 42 percent.
    const double minute = std::clamp(geo.valueX(mouse.x()), 0.0, 1439.0);
    const double level = std::clamp(geo.valueY(mouse.y()) * 100.0, 0.0, 100.0);
    addPoint(static_cast<std::uint16_t>(minute), level);
}

void CMultichannelSetupFormView::OnChartChanged(widgets::CChartPrint* chart)
{
    if (chart != m_chart)
        return;
    const bool moved = m_dragMoved;
    const int r = m_dragRun;
    const int p = m_dragPoint;
    // The noted drag is cleared before the checks, so one that is turned down cannot be applied by
    // a later chart change.
    m_dragMoved = false;
    m_dragRun = m_dragPoint = -1;
    if (!moved || r < 0 || p < 0 || !m_group.GetFirstSelected() || p >= firstMemberPoints() ||
        r >= static_cast<int>(m_chart->runs.size()))
        return;
    const auto& point = m_chart->runs[static_cast<std::size_t>(r)].points.at(static_cast<std::size_t>(p));
    std::uint16_t time = 0;
    std::vector<double> values;
    // Fetches the point's present time and the levels of all members, so that SetColumn below gets
    // a complete column in which only the dragged parts differ.
    if (m_group.GetColumn(p, time, values) == 0)
        return;
    time = static_cast<std::uint16_t>(std::clamp(point.x, 0.0, 1439.0));
    // With individual curves the run number picks the member whose level changes, rounded to whole
    // percent: 0.537 becomes 54. The new time applies to the whole column. With the averaged curve
    // only run 0 exists and the levels stay as fetched.
    if (m_mode == 1) {
        if (r >= static_cast<int>(values.size()))
            return;
        values[static_cast<std::size_t>(r)] = RoundToDecimals(point.y * 100.0, 0);
    } else if (r != 0) {
        return;
    }
    if (!m_group.SetColumn(p, time, values))
        return;
    pointsChanged();
}

void CMultichannelSetupFormView::onTicked(int row, bool checked)
{
    if (isUpdating() || !m_loaded)
        return;
    const int i = m_channelList->rowData(row).toInt();
    if (i < 0 || i >= static_cast<int>(m_channels.size()))
        return;
    CIlluminationPara& c = m_channels[static_cast<std::size_t>(i)];
    // Turns the tick back to what it was. The guard keeps that from running onTicked a second
    // time.
    const auto putBack = [&] {
        CUpdate guard(m_updating);
        m_channelList->setChecked(row, !checked);
    };
    // The channel being ticked is not in the count yet, as its flag is set further down, so
    // reaching the limit exactly is allowed and only the next one is refused.
    if (checked && memberCount() >= kMostMembers) {
        putBack();
        platform::tell(0, tr("Es können höchstens 16 Kanäle dem Multichannel Setup angehören."),
                       platform::Icon::Information);
        return;
    }
    CQorDevice* d = device();
    if (checked && d && i < static_cast<int>(d->channels.size())) {
        CIlluminationPara& held = d->channels[static_cast<std::size_t>(i)];
        // A channel that joins starts from what the device holds now: its own
        // page may have saved new levels since this page read.
        if (!held.multichannel) {
            if (!held.Read(false, CIlluminationPara::Points)) {
                putBack();
                return;
            }
            c = held;
        } else if (!c.Read(false, CIlluminationPara::Points)) {
            putBack();
            return;
        }
    }
    // Unticking changes the flag alone. The curve stays in the copy but is no longer compared or
    // written.
    c.multichannel = checked;
    m_group.CopyPointsFromFirst();
    pointsChanged();
}

// --- other pages, discarding, writing ----------------------------------------------------------

void CMultichannelSetupFormView::OnUpdate(CQorDeviceFormView* sender, std::uint32_t hint,
                                          std::optional<std::uint32_t> channelMask)
{
    // A hint that names channels is followed only if it carries the bit of value 2: with a mask, 1
    // is ignored and 3 is taken. A hint without a mask is always followed once the page is loaded.
    Q_UNUSED(sender)
    if ((channelMask && !(hint & 2)) || !m_loaded)
        return;
    // Channels this page leaves alone follow the device's records, and every
    // channel shows the colour the device holds.
    if (const CQorDevice* d = device()) {
        const std::size_t n = std::min(m_channels.size(), d->channels.size());
        for (std::size_t i = 0; i < n; ++i) {
            const CIlluminationPara& held = d->channels[i];
            CIlluminationPara& mine = m_channels[i];
            // Both flags are asked, so a channel ticked or unticked here but not yet saved keeps
            // its pending state and takes over just the colour.
            if (!mine.multichannel && !held.multichannel)
                mine = held;
            else
                mine.colour = held.colour;
        }
    }
    redraw();
}

// Goes back to the device's records as held in memory, without a new exchange. The points are
// aligned and drawn only if the page had been read.
void CMultichannelSetupFormView::DiscardChanges()
{
    if (CQorDevice* d = device())
        m_channels = d->channels;
    m_group = CIlluminationGroup(device(), &m_channels);
    if (m_loaded) {
        m_group.CopyPointsFromFirst();
        fillChannelList();
        redraw();
    }
}

bool CMultichannelSetupFormView::WriteToDevice()
{
    // Without a complete read the copy may hold anything but the device's state, so nothing is
    // written and a full read is requested.
    if (!m_loaded) {
        RequestFullRefresh();
        return false;
    }
    CQorDevice* d = device();
    if (!d)
        return false;
    if (m_pointsChanged) {
        const int n = std::min<int>(d->capacity.illuminationChannels, static_cast<int>(m_channels.size()));
        // The channels' pages hear of the members and of the channels that
        // left the set; every other channel's record is written as it was.
        std::uint32_t mask = 0;
        // The mask is built before the first write, because the loop below overwrites the device
        // records whose old flags show which channels left. With members 0 and 1 and channel 2
        // just unticked, it is 7.
        for (int i = 0; i < n; ++i) {
            const CIlluminationPara& mine = m_channels[static_cast<std::size_t>(i)];
            if (i < 32 && (mine.multichannel || d->channels[static_cast<std::size_t>(i)].multichannel))
                mask |= 1u << i;
        }
        for (int i = 0; i < n; ++i) {
            const CIlluminationPara& mine = m_channels[static_cast<std::size_t>(i)];
            // The rest of the channel is what the device holds now, not the
            // copy this page took when it read: other pages may have saved since.
            CIlluminationPara c = d->channels[static_cast<std::size_t>(i)];
            c.multichannel = mine.multichannel;
            if (mine.multichannel) {
                c.dimmable = mine.dimmable;
                c.copyCurve = mine.copyCurve;
                c.pointCount = mine.pointCount;
                c.times = mine.times;
                c.values = mine.values;
            }
            // Settings go out for each channel, since they carry the membership; the curve follows
            // for members only.
            if (!c.Write(CIlluminationPara::Settings) ||
                (c.multichannel && !c.Write(CIlluminationPara::Points))) {
                // A failed exchange the device has told; a write it did not take is
                // told here. The page keeps its changes to save again.
                TellRefused(c.lastWriteCode);
                return false;
            }
            // Both copies are updated channel by channel. If a later write fails, the earlier
            // channels already match the device, while m_pointsChanged stays set and the next save
            // goes through the whole list again.
            d->channels[static_cast<std::size_t>(i)].Assign(c);
            m_channels[static_cast<std::size_t>(i)] = c;
        }
        // The page settles its own state before the other views are told, so they are notified
        // after the new snapshot exists.
        SetModified(false);
        sendHint(mask);
    }
    // Also reached when no points had changed, so a save with nothing to write still ends
    // unmodified.
    SetModified(false);
    ShowValues();
    return true;
}
