#pragma once

// "Multichannel Setup": up to 16 illumination channels share their point
// times, each with its own brightness at every point. The points are listed
// and drawn; in the chart they move in time only with one average curve
// (basic mode) or freely with one curve per member (individual mode).
//
// The page edits a copy of the device's channels and hands them to the
// device's records once they are written; then the channels' pages hear of it.

#include "model/IlluminationPara.h"
#include "shell/QorDeviceFormView.h"

#include <vector>

class QButtonGroup;
class QToolButton;
namespace widgets {
class CChartPrint;
class CGridListCtrlEx;
} // namespace widgets

class CMultichannelSetupFormView : public CQorDeviceFormView
{
    Q_OBJECT
public:
    static constexpr int kMostMembers = 16;

    explicit CMultichannelSetupFormView(QWidget* parent = nullptr);

    void OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex, const QString& title) override;
    bool UpdateFromDevice(bool full) override;
    bool WriteToDevice() override;
    void SetModified(bool modified) override;
    void ShowValues() override;
    void OnChartChanged(widgets::CChartPrint* chart) override;
    void OnUpdate(CQorDeviceFormView* sender, std::uint32_t hint,
                  std::optional<std::uint32_t> channelMask) override;
    void DiscardChanges() override;

    [[nodiscard]] const std::vector<CIlluminationPara>& channels() const { return m_channels; }
    [[nodiscard]] int memberCount() const;
    [[nodiscard]] widgets::CGridListCtrlEx* channelList() const { return m_channelList; }
    [[nodiscard]] widgets::CGridListCtrlEx* pointList() const { return m_points; }
    [[nodiscard]] widgets::CChartPrint* chart() const { return m_chart; }

private:
    void fillChannelList();
    void fillPointList();
    void buildChart();
    void redraw();
    void pointsChanged();
    [[nodiscard]] bool differsFromRead() const;
    void sendHint(std::uint32_t mask);
    [[nodiscard]] std::uint32_t memberMask() const;
    void editPoint(int column);
    void addPoint(std::uint16_t minute, double level);
    void onDelete();
    void onShift();
    void onChartDoubleClicked();
    void onTicked(int row, bool checked);
    [[nodiscard]] int firstMemberPoints() const;
    [[nodiscard]] int maxPoints() const;

    std::vector<CIlluminationPara> m_channels;
    CIlluminationGroup m_group{nullptr, &m_channels};
    bool m_pointsChanged = false;
    std::vector<CIlluminationPara> m_channelsRead; // what the device holds
    form::FlagId m_pointsFlag;
    int m_mode = 0;
    bool m_dragMoved = false;
    int m_dragRun = -1;
    int m_dragPoint = -1;

    widgets::CGridListCtrlEx* m_channelList = nullptr;
    widgets::CGridListCtrlEx* m_points = nullptr;
    widgets::CChartPrint* m_chart = nullptr;
    QToolButton* m_add = nullptr;
    QToolButton* m_edit = nullptr;
    QToolButton* m_delete = nullptr;
    QToolButton* m_shift = nullptr;
    QButtonGroup* m_modes = nullptr;
};
