/*
 * Shows the device's configured inputs as a table and opens an input's own page on a click. The
 * rows are rebuilt from the device model at every read and activation, while GetConnectedDoc()
 * refreshes only the live column in between. configured() sets the row order for filling,
 * refreshing and clicking alike, so a row number leads back to its input as long as no kind has
 * changed since the last fill. Becoming visible registers the inputs for polling; becoming hidden
 * or closing lets them go.
 */
#include "controllers/sensors/SensorOverviewFormView.h"

#include "model/QorDevice.h"
#include "model/SensorText.h"
#include "shell/QorDeviceDoc.h"
#include "widgets/CGridListCtrlEx.h"

#include <QVBoxLayout>

#include <algorithm>

namespace {

// The sensor page of each controller.
struct SensorPageKey
{
    model::Family family;
    int key;
};
// The key is what OpenPage() gets for a click on a row; a family without an entry opens nothing.
constexpr SensorPageKey kSensorPages[] = {
    {model::Family::Vantorix3, 28}, {model::Family::Vantorix4, 281}, {model::Family::Vazu, 212}};

} // namespace

CSensorOverviewFormView::CSensorOverviewFormView(QWidget* parent) : CQorDeviceFormView(parent)
{
    auto* page = new QVBoxLayout(formWidget());
    m_list = new widgets::CGridListCtrlEx;
    m_list->setObjectName(QStringLiteral("sensors"));
    m_list->addColumn({tr("Name"), widgets::ColumnWidth::percent(33)});
    m_list->addColumn({tr("Aktueller Wert"), widgets::ColumnWidth::percent(33)});
    m_list->addColumn({tr("Sollwert"), widgets::ColumnWidth::percent(33)});
    m_list->setGridLines(true);
    m_list->setStripes(true);
    m_list->setEmptyText(tr("In dieser Ansicht sind keine Einträge zu sehen."));
    m_list->setMinimumHeight(360);
    page->addWidget(m_list);
    connect(m_list, &widgets::CGridListCtrlEx::cellClicked, this, [this](int row, int) { OnListClick(row); });
}

void CSensorOverviewFormView::OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex,
                                              const QString& title)
{
    CQorDeviceFormView::OnInitialUpdate(document, pageKey, subIndex, title);
    m_wasVisible = false;
    FillRows();
}

bool CSensorOverviewFormView::UpdateFromDevice(bool full)
{
    Q_UNUSED(full)
    // Nothing of its own to read: the inputs were read with the configuration.
    m_loaded = true;
    m_updating = false;
    FillRows();
    return true;
}

// The pointers lead into the device's own sensors and last no longer than the device does. Kind 0
// is skipped, so rows and input indices can differ: with inputs 0 and 2 configured, row 1 is input
// 2.
std::vector<CSensor*> CSensorOverviewFormView::configured() const
{
    std::vector<CSensor*> result;
    CQorDevice* d = device();
    if (d == nullptr)
        return result;
    for (CSensor& s : d->sensors) {
        if (s.sensorKind != 0)
            result.push_back(&s);
    }
    return result;
}

void CSensorOverviewFormView::FillRows()
{
    m_list->removeAllRows();
    for (const CSensor* s : configured()) {
        const int row = m_list->appendRow(s->defaultName);
        m_list->setCell(row, 2, FormatSensorLevel(s->sensorKind, SensorShownUnit(*s), s->nominalValue));
    }
    ShowLiveValues();
}

bool CSensorOverviewFormView::OnViewActivated()
{
    FillRows();
    return CQorDeviceFormView::OnViewActivated();
}

void CSensorOverviewFormView::ShowLiveValues()
{
    int row = 0;
    for (const CSensor* s : configured()) {
        if (row >= m_list->rowCount())
            break;
        // A reading the device has not given yet shows nothing.
        m_list->setCell(row, 1, s->liveRead ? FormatSensorReading(*s) : QString());
        ++row;
    }
}

void CSensorOverviewFormView::hold(bool on)
{
    CQorDevice* d = device();
    if (on) {
        // A second registration would overwrite m_registered and count each input twice while
        // releasing it once.
        if (d == nullptr || !m_registered.empty())
            return;
        m_registered = configured();
        for (CSensor* s : m_registered) {
            ++s->useCount;
            d->addLiveRefresh(s);
        }
        return;
    }
    // Only what this page holds is let go.
    for (CSensor* s : m_registered) {
        // The count is shared with the input's own page, so the refresh ends only when the last
        // user has let go.
        s->useCount = std::max(0, s->useCount - 1);
        if (s->useCount == 0 && d != nullptr)
            d->removeLiveRefresh(s);
    }
    m_registered.clear();
}

CQorDeviceDoc* CSensorOverviewFormView::GetConnectedDoc()
{
    CQorDeviceDoc* doc = CQorDeviceFormView::GetConnectedDoc();
    if (device() == nullptr || isClosing())
        return doc;
    // Only a change of visibility registers or releases. OnInitialUpdate() sets the remembered
    // state to false, so a page that is visible from the start registers on its first call.
    if (isVisibleTab() != m_wasVisible) {
        m_wasVisible = isVisibleTab();
        hold(m_wasVisible);
    }
    if (isVisibleTab())
        ShowLiveValues();
    return doc;
}

bool CSensorOverviewFormView::QuerySaveChanges()
{
    if (!CQorDeviceFormView::QuerySaveChanges())
        return false;
    // Comes after the base has agreed, so a cancelled close keeps the inputs registered.
    hold(false);
    return true;
}

void CSensorOverviewFormView::OnListClick(int row)
{
    CQorDevice* d = device();
    CQorDeviceDoc* doc = document();
    if (d == nullptr || doc == nullptr || row < 0)
        return;
    const std::vector<CSensor*> sensors = configured();
    if (row >= static_cast<int>(sensors.size()))
        return;
    const auto page = std::find_if(std::begin(kSensorPages), std::end(kSensorPages),
                                   [&](const SensorPageKey& p) { return p.family == d->family(); });
    if (page == std::end(kSensorPages))
        return;
    const CSensor* s = sensors[static_cast<std::size_t>(row)];
    doc->OpenPage(page->key, s->index,
                  tr("%1 (Sensorindex = %2)").arg(s->defaultName).arg(static_cast<int>(s->index) + 1));
}
