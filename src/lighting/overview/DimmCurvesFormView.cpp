/*
 * Draws the light curves of the ticked channels from the device's own records and runs the light
 * test on the controller. UpdateFromDevice reads the channels, then fills the list and the chart,
 * and later changes of ticks, colours or test time rebuild the chart from those records. m_shown
 * mirrors the program-wide mask, which onTicked writes and OnViewActivated reads back. m_test
 * becomes true only once the device has accepted the test mode, and the box, the slider and the
 * red time line follow it.
 */
#include "lighting/overview/DimmCurvesFormView.h"

#include "lighting/LightCurves.h"
#include "model/ChannelColour.h"
#include "model/IlluminationPara.h"
#include "model/QorDevice.h"
#include "platform/Prompt.h"
#include "shell/NerevoApp.h"
#include "shell/QorDeviceDoc.h"
#include "shell/Update.h"
#include "widgets/CGridListCtrlEx.h"
#include "widgets/chart/CChartPrint.h"
#include "widgets/ColourDialog.h"
#include "widgets/TimeValues.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>

using devlink::BusCode;
using model::Family;
using model::Parameter;

namespace {

// The device parameter that takes the minute of day while the test runs; sendTestTime is its only
// writer here.
constexpr std::uint16_t kTestMinute = 10095;
constexpr int kNormalMode = 0;

} // namespace

// Returns a reference, so the assignment in onTicked lands directly in the program's settings.
// Without an application object a static value stands in; its 255 has bits 0 to 7 set, which shows
// channels 1 to 8.
int& CDimmCurvesFormView::shownChannelsMask()
{
    static int fallback = 255;
    return CNerevoApp::exists() ? CNerevoApp::instance().settings.dimmCurveViewState : fallback;
}

CDimmCurvesFormView::CDimmCurvesFormView(QWidget* parent) : CQorDeviceFormView(parent)
{
    auto* page = new QVBoxLayout(formWidget());
    m_chart = new widgets::CChartPrint;
    m_chart->setObjectName(QStringLiteral("chart"));
    m_chart->setMinimumHeight(280);
    page->addWidget(m_chart, 2);
    auto* test = new QHBoxLayout;
    m_testBox = new QCheckBox(tr("Lichtszenarien testen"));
    m_testBox->setObjectName(QStringLiteral("test"));
    m_slider = new QSlider(Qt::Horizontal);
    m_slider->setObjectName(QStringLiteral("testTime"));
    // Minutes of one day, 00:00 to 23:59; a page step moves one hour.
    m_slider->setRange(0, 1439);
    m_slider->setPageStep(60);
    m_time = new QLineEdit;
    m_time->setObjectName(QStringLiteral("testTimeText"));
    m_time->setReadOnly(true);
    m_time->setMaximumWidth(70);
    m_time->setText(QStringLiteral("00:00"));
    test->addWidget(m_testBox);
    test->addWidget(m_slider, 1);
    test->addWidget(m_time);
    page->addLayout(test);
    m_list = new widgets::CGridListCtrlEx;
    m_list->setObjectName(QStringLiteral("channels"));
    m_list->setGridLines(true);
    m_list->setCheckBoxes(true);
    m_list->setEmptyText(tr("In dieser Ansicht sind keine Einträge zu sehen."));
    m_list->addColumn({tr("Dimmkurve"), widgets::ColumnWidth::pixels(120)});
    m_list->addColumn({tr("Farbe"), widgets::ColumnWidth::pixels(100)});
    // 120 pixels, or as wide as the heading where the font needs more.
    const auto description = [this](const QString& heading) {
        return widgets::GridColumn{heading, widgets::ColumnWidth::pixels(std::max(
                                                120, m_list->fontMetrics().horizontalAdvance(heading) + 20))};
    };
    m_list->addColumn(description(tr("Beschreibung in Vantorix")));
    m_list->addColumn(description(tr("Beschreibung in NRV")));
    m_list->setMinimumHeight(200);
    page->addWidget(m_list, 1);

    // clicked comes only from the user. The setChecked calls in onTestClicked and leaveTest do not
    // emit it, so they cannot start or end the test a second time.
    connect(m_testBox, &QCheckBox::clicked, this, &CDimmCurvesFormView::onTestClicked);
    // A drag only changes the text until the handle is let go, so the device gets one write for
    // the whole drag.
    connect(m_slider, &QSlider::sliderReleased, this, &CDimmCurvesFormView::sendTestTime);
    connect(m_slider, &QSlider::valueChanged, this, [this](int v) {
        m_time->setText(widgets::timeFromMinuteOfDay(v).toString(QStringLiteral("HH:mm")));
        // Keys and clicks on the groove move the slider without a release.
        if (!m_slider->isSliderDown() && m_test && !isUpdating())
            sendTestTime();
    });
    connect(m_list, &widgets::CGridListCtrlEx::checkToggled, this, &CDimmCurvesFormView::onTicked);
    connect(m_list, &widgets::CGridListCtrlEx::cellClicked, this, &CDimmCurvesFormView::onCellClicked);
}

// The smallest of what the device reports, the records that exist and 32, so an index below it is
// valid for d->channels, for m_shown and for a bit of the mask. Zero without a device.
int CDimmCurvesFormView::channelCount() const
{
    const CQorDevice* d = device();
    return d ? std::min({d->capacity.illuminationChannels, static_cast<int>(d->channels.size()), 32}) : 0;
}

void CDimmCurvesFormView::OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex,
                                          const QString& title)
{
    CQorDeviceFormView::OnInitialUpdate(document, pageKey, subIndex, title);
    const int mask = shownChannelsMask();
    for (int i = 0; i < 32; ++i)
        m_shown[static_cast<std::size_t>(i)] = (mask >> i) & 1;
    ShowValues();
}

bool CDimmCurvesFormView::UpdateFromDevice(bool full)
{
    // A partial update has nothing to do once the curves are loaded; after a failed read m_loaded
    // is false, so even a partial one reads again.
    if (!full && m_loaded)
        return true;
    CQorDevice* d = device();
    if (!d)
        return false;
    CUpdate guard(m_updating);
    // Stays false until every channel has been read. An early return below therefore leaves the
    // colour cells and the test box out of use.
    m_loaded = false;
    // The curves are the device's records as saved; the read fills what is missing.
    for (int i = 0; i < channelCount(); ++i) {
        CIlluminationPara& channel = d->channels[static_cast<std::size_t>(i)];
        // A channel whose place the device did not report is not asked for; the user learns why, once.
        if (!channel.IsAddressable()) {
            return TellUnreadable(tr("Die Beleuchtungskanäle sind nicht lesbar: die Steuerung hat ihre Lage "
                                     "nicht gemeldet."));
        }
        if (!channel.Read(full, CIlluminationPara::All))
            return false;
    }
    m_loaded = true;
    fillList();
    BuildChart();
    ShowValues();
    SetModified(false);
    return true;
}

// Each row carries its channel index as row data, which the click and tick handlers use to find
// the channel. The guard keeps onTicked from taking the setChecked calls for the user's ticks.
// Column 2 is filled only for the two families named here, column 3 from the document-side
// descriptions, empty where the list is shorter than the channel count.
void CDimmCurvesFormView::fillList()
{
    CUpdate guard(m_updating);
    m_list->removeAllRows();
    CQorDevice* d = device();
    if (!d)
        return;
    const bool controllerTexts = d->family() == Family::Vantorix3 || d->family() == Family::Vantorix4;
    const QStringList& ours = d->descriptions(model::DescriptionKind::Illumination);
    for (int i = 0; i < channelCount(); ++i) {
        const int row = m_list->appendRow(QString::number(i + 1), i);
        m_list->setChecked(row, m_shown[static_cast<std::size_t>(i)]);
        if (controllerTexts)
            m_list->setCell(row, 2, d->channels[static_cast<std::size_t>(i)].description);
        m_list->setCell(row, 3, i < ours.size() ? ours.at(i) : QString());
    }
    showSwatches();
}

// Devices with colours of their own use the one in the channel's record; the others take a fixed
// colour by channel index. The index has to be below channelCount(), since only the limit of 32 is
// checked here and not the number of records.
QColor CDimmCurvesFormView::curveColour(int channel) const
{
    const CQorDevice* d = device();
    if (!d || channel < 0 || channel >= 32)
        return Qt::black;
    const bool own =
        (d->family() == Family::Vantorix3 && d->firmware >= 608) || d->family() == Family::Vantorix4;
    const model::Colorref c = own ? d->channels[static_cast<std::size_t>(channel)].colour
                                  : model::ChannelColourTable()[static_cast<std::size_t>(channel)];
    return lighting::toColor(c);
}

void CDimmCurvesFormView::showSwatches()
{
    for (int row = 0; row < m_list->rowCount(); ++row)
        m_list->setCellColours(row, 1, QColor(), curveColour(m_list->rowData(row).toInt()));
}

// Starts from an empty set of runs, so unticked channels and an ended test leave nothing behind.
// The time line is added after the curves.
void CDimmCurvesFormView::BuildChart()
{
    widgets::CChartPrint& c = *m_chart;
    c.runs.clear();
    lighting::setDayAxes(c);
    const CQorDevice* d = device();
    for (int i = 0; d && i < channelCount(); ++i) {
        if (!m_shown[static_cast<std::size_t>(i)])
            continue;
        const CIlluminationPara& ch = d->channels[static_cast<std::size_t>(i)];
        widgets::CChartPrintDataRun run;
        const QColor colour = curveColour(i);
        run.colour = lighting::curveColour(colour);
        // The stored count may differ from the lengths of the two arrays; the smallest of the
        // three keeps every index below in range.
        const int n = std::min({static_cast<int>(ch.pointCount), static_cast<int>(ch.times.size()),
                                static_cast<int>(ch.values.size())});
        // Dimmable channels are drawn as a curve, with percent scaled to the chart's 0 to 1: a
        // value of 80 becomes 0.8. The others are drawn as blocks of full height, and their values
        // are not used.
        if (n >= 2 && ch.dimmable) {
            for (int j = 0; j < n; ++j)
                run.add(ch.times[static_cast<std::size_t>(j)],
                        ch.values[static_cast<std::size_t>(j)] / 100.0);
            // The first point is added again at its own time, so points at 360, 720 and 1200 give
            // a run of 360, 720, 1200, 360.
            run.add(ch.times[0], ch.values[0] / 100.0);
        } else if (n >= 2) {
            // Switched channels store their points in pairs, on then off. With an odd count the
            // last point has no partner and is left out: five points give two blocks.
            for (int j = 0; j + 1 < n; j += 2) {
                const double s = ch.times[static_cast<std::size_t>(j)];
                const double e = ch.times[static_cast<std::size_t>(j + 1)];
                // An on-period over midnight is two blocks: to the end of the day and from its start.
                if (e < s) {
                    // On at 1320 and off at 360 gives the blocks 1320 to 1440 and 0 to 360.
                    widgets::CChartPrint::AddBar(run, s, 0, 1440, 1, QString());
                    widgets::CChartPrint::AddBar(run, 0, 0, e, 1, QString());
                } else {
                    widgets::CChartPrint::AddBar(run, s, 0, e, 1, QString());
                }
            }
        }
        c.runs.push_back(run);
    }
    if (m_test) {
        widgets::CChartPrintDataRun line;
        line.colour = QColor(255, 0, 0);
        line.add(m_minute, 1);
        line.add(m_minute, 0);
        c.runs.push_back(line);
    }
    c.update();
}

// The test can be started only after a complete read, and the slider works only while the test
// runs.
void CDimmCurvesFormView::ShowValues()
{
    m_testBox->setEnabled(m_loaded);
    m_slider->setEnabled(m_test);
}

bool CDimmCurvesFormView::OnViewActivated()
{
    ShowValues();
    // The ticks follow the program-wide mask, which follows every tick.
    const int mask = shownChannelsMask();
    // Without the guard a setChecked below could reach onTicked, which would write the mask back
    // while m_shown is only partly updated.
    CUpdate guard(m_updating);
    for (int i = 0; i < 32; ++i) {
        m_shown[static_cast<std::size_t>(i)] = (mask >> i) & 1;
        // Row i is channel i, because fillList appends the rows in channel order.
        if (i < m_list->rowCount())
            m_list->setChecked(i, m_shown[static_cast<std::size_t>(i)]);
    }
    BuildChart();
    return CQorDeviceFormView::OnViewActivated();
}

void CDimmCurvesFormView::onTicked(int row, bool checked)
{
    if (isUpdating())
        return;
    const int i = m_list->rowData(row).toInt();
    if (i < 0 || i >= 32)
        return;
    m_shown[static_cast<std::size_t>(i)] = checked;
    // Built from all 32 entries, not just the listed rows, so the ticks of channels this device
    // lacks survive. Channels 1 and 3 alone give 1 + 4 = 5.
    int mask = 0;
    for (int k = 0; k < 32; ++k)
        mask |= m_shown[static_cast<std::size_t>(k)] ? 1 << k : 0;
    shownChannelsMask() = mask;
    BuildChart();
}

void CDimmCurvesFormView::onCellClicked(int row, int column)
{
    CQorDevice* d = device();
    if (column != 1 || !d || !m_loaded)
        return;
    const int i = m_list->rowData(row).toInt();
    if (i < 0 || i >= channelCount())
        return;
    CIlluminationPara& ch = d->channels[static_cast<std::size_t>(i)];
    const QColor chosen = widgets::ChooseColour(lighting::toColor(ch.colour), this, tr("Farbe"));
    if (!chosen.isValid())
        return;
    // The device's record holds only what was saved, so this write sends nothing unsaved.
    const model::Colorref before = ch.colour;
    ch.colour = lighting::fromColor(chosen);
    if (!ch.Write(CIlluminationPara::Settings)) {
        // The record must keep matching the device, as the curves and later writes are taken from
        // it; a refused write puts the old colour back.
        ch.colour = before;
        return;
    }
    showSwatches();
    BuildChart();
    if (CQorDeviceDoc* doc = document())
        doc->UpdateAllViews(this, 0);
}

// The box has already changed when this runs, so its state is the wish and m_test the present
// state. The test time goes out as soon as the mode is accepted, so the controller starts at the
// slider's time.
void CDimmCurvesFormView::onTestClicked()
{
    CQorDevice* d = device();
    if (!d || m_testBox->isChecked() == m_test)
        return;
    if (m_testBox->isChecked()) {
        m_test = d->SetOperatingMode(kTestMode) == static_cast<int>(BusCode::Ok);
        if (m_test)
            sendTestTime();
    } else {
        leaveTest(true);
    }
    // Puts the box back if the device refused: it is cleared when the test could not start and
    // ticked again when it could not end.
    m_testBox->setChecked(m_test);
    ShowValues();
    BuildChart();
}

// With write set, the device is first put into normal mode, and a refusal leaves the test running.
// Without it only the page's state changes, for a device that has already left the mode. Redrawing
// is up to the caller.
void CDimmCurvesFormView::leaveTest(bool write)
{
    CQorDevice* d = device();
    if (write && d && d->SetOperatingMode(kNormalMode) != static_cast<int>(BusCode::Ok))
        return;
    m_test = false;
    CUpdate guard(m_updating);
    m_testBox->setChecked(false);
}

// m_minute places the red line and is updated even outside the test; the device is written to only
// while the test runs.
void CDimmCurvesFormView::sendTestTime()
{
    m_minute = m_slider->value();
    m_time->setText(widgets::timeFromMinuteOfDay(m_minute).toString(QStringLiteral("HH:mm")));
    if (CQorDevice* d = device(); d && m_test)
        (void)d->write(Parameter::device(kTestMinute), m_minute);
    BuildChart();
}

// During the test each call also renews the test mode on the device. If that fails the user may
// disconnect; otherwise the test stays on and the next call tries again. If the record shows
// another mode, the test ends here without a write.
CQorDeviceDoc* CDimmCurvesFormView::GetConnectedDoc()
{
    CQorDevice* d = device();
    if (m_test && d && d->bus()) {
        if (d->operatingMode == kTestMode) {
            if (d->SetOperatingMode(kTestMode) != static_cast<int>(BusCode::Ok)) {
                const auto answer =
                    platform::ask(619, tr("Es kam zu Kommunikationsproblemen. Verbindung jetzt trennen?"),
                                  platform::Buttons::YesNo, platform::Icon::Error, platform::Answer::No);
                if (answer == platform::Answer::Yes) {
                    SetOrphaned();
                    // Queued rather than closed on the spot, because this method still uses the
                    // page afterwards.
                    if (CNerevoApp::exists() && document() != nullptr)
                        CNerevoApp::instance().queueDocumentClose(document());
                }
            }
        } else {
            leaveTest(false);
            ShowValues();
            BuildChart();
        }
    }
    return CQorDeviceFormView::GetConnectedDoc();
}

// The page holds no unsaved values, so there is nothing to ask; closing only has to end the test.
bool CDimmCurvesFormView::QuerySaveChanges()
{
    EndModes();
    return true;
}

void CDimmCurvesFormView::EndModes()
{
    if (m_test)
        leaveTest(true);
}

// Another view may have changed the shared records, so colours and curves are drawn afresh
// whatever the hint or channel mask says. Before the first complete read there is nothing to draw.
void CDimmCurvesFormView::OnUpdate(CQorDeviceFormView*, std::uint32_t, std::optional<std::uint32_t>)
{
    if (m_loaded) {
        showSwatches();
        BuildChart();
    }
}
