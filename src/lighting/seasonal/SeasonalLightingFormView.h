#pragma once

// "Saisonale Beleuchtung": how the day's light changes over the year. The
// device keeps up to 24 days of the year, each with the day's brightness and
// length in percent of the longest and brightest day, and the time of noon,
// towards which a day program is pushed together when days get shorter.
//
// The page shows the table as a list and as two charts over the year whose
// points can be dragged, edits points in the point editor, fills the table
// from a cosine-shaped year, and previews any day in the light program pages
// of the same document that are open; the preview changes and writes nothing.
// The table lives in the page until it is saved.

#include "lighting/seasonal/SeasonalTable.h"
#include "shell/QorDeviceFormView.h"

#include <optional>
#include <vector>

class CClampingSpinBox;
struct SeasonalNumbers;
class QComboBox;
class QCommandLinkButton;
class QTimeEdit;
class QToolButton;
namespace widgets {
class CChartPrint;
class CGridListCtrlEx;
} // namespace widgets

class CSeasonalLightingFormView : public CQorDeviceFormView
{
    Q_OBJECT
public:
    explicit CSeasonalLightingFormView(QWidget* parent = nullptr);

    void OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex, const QString& title) override;
    bool UpdateFromDevice(bool full) override;
    bool WriteToDevice() override;
    void ShowValues() override;
    void OnChartChanged(widgets::CChartPrint* chart) override;
    void OnUpdate(CQorDeviceFormView* sender, std::uint32_t hint,
                  std::optional<std::uint32_t> channelMask) override;

    void OnAddPoint();
    void OnEditPoint();
    void OnDeletePoint();
    void OnFillTable();
    void OnSimulate();

    [[nodiscard]] const std::vector<lighting::SeasonalPoint>& points() const { return m_points; }
    [[nodiscard]] widgets::CGridListCtrlEx* pointList() const { return m_list; }
    [[nodiscard]] widgets::CChartPrint* brightnessChart() const { return m_brightnessChart; }
    [[nodiscard]] widgets::CChartPrint* durationChart() const { return m_durationChart; }

private:
    [[nodiscard]] const SeasonalNumbers* numbers() const;
    void buildControls();
    devlink::BusCode readPoints();
    devlink::BusCode writePoints();
    void pointsChanged();
    void editPoint(int index);
    void redraw();
    void fillList();
    void buildChart(widgets::CChartPrint& chart, bool brightness);
    void holdDay(CClampingSpinBox* day, const QComboBox* month);

    std::vector<lighting::SeasonalPoint> m_points;
    std::vector<lighting::SeasonalPoint> m_staging;    // the read, until it is complete
    std::vector<lighting::SeasonalPoint> m_pointsRead; // what the device holds
    form::Field* m_pointStep = nullptr;
    form::FlagId m_pointsChanged;
    bool m_chartDragged = false;

    widgets::CGridListCtrlEx* m_list = nullptr;
    QToolButton* m_add = nullptr;
    QToolButton* m_edit = nullptr;
    QToolButton* m_delete = nullptr;
    QTimeEdit* m_noon = nullptr;
    widgets::CChartPrint* m_brightnessChart = nullptr;
    widgets::CChartPrint* m_durationChart = nullptr;
    CClampingSpinBox* m_longestDay = nullptr;
    QComboBox* m_longestMonth = nullptr;
    CClampingSpinBox* m_shortestBrightness = nullptr;
    CClampingSpinBox* m_shortestDuration = nullptr;
    QCommandLinkButton* m_fill = nullptr;
    CClampingSpinBox* m_simulationDay = nullptr;
    QComboBox* m_simulationMonth = nullptr;
    QCommandLinkButton* m_simulate = nullptr;
};
