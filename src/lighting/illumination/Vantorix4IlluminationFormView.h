#pragma once

// The page of one illumination channel: its day program (dimming points, or
// switching pairs of a channel that is not dimmable) in a list and a chart
// whose points can be dragged, and, as far as the device has them, colour,
// descriptions, simulation effects, temperature light reduction, burn-in,
// the lamp's operating hours, time shifts, copying another channel's
// program and the light source.
//
// The page edits a copy of the device's channel record; the record takes the
// copy only once the device has it, so no other page reads or sends edits
// that were not saved. The operating-hours counter is written at once.
// The pages of the other devices are this page with a table of differences.

#include "lighting/illumination/LightProgramFeatures.h"
#include "model/IlluminationPara.h"
#include "shell/QorDeviceFormView.h"
#include "widgets/HeldSpinBox.h"

#include <optional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTimeEdit;
class QToolButton;
namespace widgets {
class CChartPrint;
class CGridListCtrlEx;
class CEditEx;
} // namespace widgets

class CVantorix4IlluminationFormView : public CQorDeviceFormView
{
    Q_OBJECT
public:
    explicit CVantorix4IlluminationFormView(QWidget* parent = nullptr);

    void OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex, const QString& title) override;
    bool UpdateFromDevice(bool full) override;
    bool WriteToDevice() override;
    void SetModified(bool modified) override;
    void ShowValues() override;
    void OnChartChanged(widgets::CChartPrint* chart) override;
    void OnUpdate(CQorDeviceFormView* sender, std::uint32_t hint,
                  std::optional<std::uint32_t> channelMask) override;
    void DiscardChanges() override;

    // Overlays a seasonally scaled copy of the channel's curve, dotted; it
    // is neither saved nor marks the page modified.
    void ShowIlluminationPara(const CScaledIlluminationPara& scaled);

    void FillPointList();
    void BuildChart();
    void EditPoint(int n);
    void NewPoint(std::uint16_t minute, double level);

    // The record the page edits, and the one of the device.
    [[nodiscard]] const CIlluminationPara& channel() const { return m_channel; }
    [[nodiscard]] int channelIndex() const { return m_c; }
    [[nodiscard]] widgets::CChartPrint* chart() const { return m_chart; }
    [[nodiscard]] widgets::CGridListCtrlEx* pointList() const { return m_list; }
    [[nodiscard]] double operatingHours() const { return m_hours; }

protected:
    CVantorix4IlluminationFormView(const LightProgramFeatures& features, QWidget* parent);

private:
    enum Change : std::uint8_t
    {
        SettingsChanged = 1,
        BurnInChanged = 2,
        TimeShiftChanged = 4,
        LightSourceChanged = 8,
        PointsChanged = 16,
        FlagsChanged = 32,
        ColourChanged = 64,
    };

    void buildControls();
    QWidget* buildProgramBox();
    QWidget* buildSideBox();
    QWidget* buildLampBox();
    QWidget* buildLightSourceBox();
    void connectControls();
    void change(std::uint8_t what);
    // A watched control changed: modified while a control differs from what was read.
    void controlChanged(std::uint8_t what);
    void programChanged();
    void afterEdit();
    void showRecord();
    void showProgram();
    void showLightSource();
    void takeControls();
    [[nodiscard]] bool writeRecord();
    bool linkTrouble();
    [[nodiscard]] bool blocked() const;
    [[nodiscard]] bool pairMode() const;
    [[nodiscard]] int maxPoints() const;
    [[nodiscard]] int pairCount() const;
    [[nodiscard]] int decimals() const;
    [[nodiscard]] bool lightSourceOpen() const;
    [[nodiscard]] bool seasonalOpen() const;
    [[nodiscard]] std::optional<std::uint32_t> counterParameter() const;
    [[nodiscard]] CIlluminationPara* record() const;
    // Tells the user once why the page stays unread; false.
    void onDimmableClicked();
    void onCopyClicked();
    void onShift();
    void onDelete();
    void onChartDoubleClicked();
    void onColour();
    void onUnitClicked(int unit);
    void onResetHours();
    void onSetHours();
    void holdBurnIn();
    void holdCloudShift();
    void holdSource();
    void holdEfficacy();
    [[nodiscard]] QString levelText(double level) const;

    const LightProgramFeatures& m_features;
    int m_c = 0;
    CIlluminationPara m_channel;
    CScaledIlluminationPara m_overlay;
    std::uint8_t m_changes = 0;
    form::FlagId m_recordFlag; // set while the program, colour or dimmable switch differ
    [[nodiscard]] bool recordDiffers() const;
    double m_hours = 0;
    int m_unit = 0;
    bool m_lightSource = false;
    bool m_spectrumPicked = false;
    bool m_colourChosen = false; // the colour was chosen here and is not saved yet
    bool m_dragMoved = false;
    int m_dragPoint = -1;

    widgets::CChartPrint* m_chart = nullptr;
    QToolButton* m_add = nullptr;
    QToolButton* m_edit = nullptr;
    QToolButton* m_delete = nullptr;
    QToolButton* m_shift = nullptr;
    widgets::CGridListCtrlEx* m_list = nullptr;
    QLabel* m_notice = nullptr;
    QLabel* m_hint = nullptr;
    QCheckBox* m_rain = nullptr;
    QCheckBox* m_clouds = nullptr;
    QCheckBox* m_thunder = nullptr;
    QCheckBox* m_moon = nullptr;
    QCheckBox* m_seasonal = nullptr;
    QCheckBox* m_dimmable = nullptr;
    QCheckBox* m_temperature = nullptr;
    QCheckBox* m_copy = nullptr;
    widgets::HeldSpinBox* m_source = nullptr;
    QPushButton* m_colour = nullptr;
    widgets::CEditEx* m_pcDescription = nullptr;
    QLineEdit* m_controllerDescription = nullptr;
    QLineEdit* m_hoursEdit = nullptr;
    QPushButton* m_resetHours = nullptr;
    QPushButton* m_setHours = nullptr;
    widgets::HeldSpinBox* m_burnIn = nullptr;
    widgets::HeldDoubleSpinBox* m_cloudShift = nullptr;
    QTimeEdit* m_curveShift = nullptr;
    QComboBox* m_spectrum = nullptr;
    widgets::HeldDoubleSpinBox* m_efficacy = nullptr;
    QButtonGroup* m_units = nullptr;
    widgets::CChartPrint* m_spectrumChart = nullptr;
    QGroupBox* m_lampBox = nullptr;
    QGroupBox* m_shiftBox = nullptr;
    QGroupBox* m_sourceBox = nullptr;
    QGroupBox* m_descriptionBox = nullptr;
    QWidget* m_copyRow = nullptr;
};
