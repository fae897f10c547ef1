#pragma once

// "Beleuchtungsübersicht": the light curves of the channels the user ticks,
// their colours and descriptions, and the light test, in which the controller
// runs its light program at a time of day set with a slider. The test ends
// when the box is cleared, when the page or its document closes, or when the
// device leaves the test mode.

#include "shell/QorDeviceFormView.h"

#include <array>

class QCheckBox;
class QLineEdit;
class QSlider;
namespace widgets {
class CChartPrint;
class CGridListCtrlEx;
} // namespace widgets

class CDimmCurvesFormView : public CQorDeviceFormView
{
    Q_OBJECT
public:
    static constexpr int kTestMode = 3;

    explicit CDimmCurvesFormView(QWidget* parent = nullptr);

    void OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex, const QString& title) override;
    bool UpdateFromDevice(bool full) override;
    bool WriteToDevice() override { return true; }
    void ShowValues() override;
    bool OnViewActivated() override;
    CQorDeviceDoc* GetConnectedDoc() override;
    bool QuerySaveChanges() override;
    void EndModes() override;
    void OnUpdate(CQorDeviceFormView* sender, std::uint32_t hint,
                  std::optional<std::uint32_t> channelMask) override;

    void BuildChart();

    [[nodiscard]] bool inTest() const { return m_test; }
    [[nodiscard]] widgets::CChartPrint* chart() const { return m_chart; }
    [[nodiscard]] widgets::CGridListCtrlEx* channelList() const { return m_list; }
    [[nodiscard]] QSlider* slider() const { return m_slider; }
    [[nodiscard]] QCheckBox* testBox() const { return m_testBox; }
    // The program-wide mask of the channels shown (bit i: channel i + 1).
    [[nodiscard]] static int& shownChannelsMask();

private:
    void fillList();
    void showSwatches();
    void onTestClicked();
    void sendTestTime();
    void onTicked(int row, bool checked);
    void onCellClicked(int row, int column);
    void leaveTest(bool write);
    [[nodiscard]] QColor curveColour(int channel) const;
    [[nodiscard]] int channelCount() const;

    std::array<bool, 32> m_shown{};
    bool m_test = false;
    int m_minute = 0;

    widgets::CChartPrint* m_chart = nullptr;
    QSlider* m_slider = nullptr;
    QCheckBox* m_testBox = nullptr;
    QLineEdit* m_time = nullptr;
    widgets::CGridListCtrlEx* m_list = nullptr;
};
