#pragma once

// The touch display module on a controller's accessory bus: its design theme
// or a plain background colour, its text and chart colours, the beeper, the
// backlight with its dimmed period, the measurement memory, the chart range
// of each sensor and the upload of background pictures. The module's
// settings are reached after it has been selected on the bus; every read,
// write and poll of the page selects it first.

#include "shell/QorDeviceFormView.h"

#include <array>
#include <cstdint>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTimeEdit;
namespace widgets {
class CGridListCtrlEx;
}

namespace touch {

// Percent of a kind's range and back, in whole percents.
[[nodiscard]] int ValueToRangePercent(double min, double max, double v);
[[nodiscard]] double RangePercentToValue(double min, double max, int percent);
// The module's 16-bit colours and the screen's.
[[nodiscard]] QColor rgb565ToScreen(std::uint16_t colour);

} // namespace touch

class CVantorixTouchFormView : public CQorDeviceFormView
{
    Q_OBJECT
public:
    // The swatches, in the order of their device numbers' list.
    static constexpr int kColours = 9;

    explicit CVantorixTouchFormView(QWidget* parent = nullptr);

    void OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex, const QString& title) override;
    bool UpdateFromDevice(bool full) override;
    void SetModified(bool modified) override;
    void ShowValues() override;
    CQorDeviceDoc* GetConnectedDoc() override;

    // For tests and the screenshot run.
    [[nodiscard]] QPushButton* swatch(int i) const { return m_swatches[static_cast<std::size_t>(i)]; }
    [[nodiscard]] widgets::CGridListCtrlEx* rangeList() const { return m_ranges; }
    [[nodiscard]] QLineEdit* storedEdit() const { return m_stored; }
    [[nodiscard]] QPushButton* deleteButton() const { return m_delete; }
    [[nodiscard]] QPushButton* uploadButton() const { return m_upload; }
    [[nodiscard]] QGroupBox* backlightGroup() const { return m_backlight; }

private:
    struct ChartRange
    {
        double lower = 0;
        double upper = 0;
    };

    void buildControls();
    void bindControls();
    devlink::BusCode selectModule();
    devlink::BusCode readRanges();
    devlink::BusCode writeRanges();
    void fillRangeList();
    [[nodiscard]] QString sensorName(int s) const;
    void onRangeEdited();
    void pickColour(int i);
    void paintSwatch(int i);
    void onDeleteStoredData();
    void onUploadPictures();
    [[nodiscard]] int moduleIndex() const;
    [[nodiscard]] int moduleFirmware() const;
    [[nodiscard]] bool plainBackgroundOffered() const;
    [[nodiscard]] bool rangesOffered() const;

    QComboBox* m_theme = nullptr;
    QCheckBox* m_plain = nullptr;
    QCheckBox* m_beepTouch = nullptr;
    QCheckBox* m_beepAlarm = nullptr;
    QCheckBox* m_ownColours = nullptr;
    std::array<QPushButton*, kColours> m_swatches{};
    std::array<std::uint16_t, kColours> m_colours{};
    std::array<form::Field*, kColours> m_colourFields{};
    std::array<std::uint16_t, kColours> m_coloursRead{}; // what the module holds
    std::array<form::FlagId, kColours> m_colourChanged{};
    form::FlagId m_rangesChanged;
    QLineEdit* m_stored = nullptr;
    QPushButton* m_delete = nullptr;
    QSpinBox* m_interval = nullptr;
    QPushButton* m_upload = nullptr;
    QLineEdit* m_serial = nullptr;
    QLineEdit* m_firmware = nullptr;
    QGroupBox* m_backlight = nullptr;
    QSpinBox* m_bright = nullptr;
    QSpinBox* m_dark = nullptr;
    QTimeEdit* m_darkFrom = nullptr;
    QTimeEdit* m_darkTo = nullptr;
    widgets::CGridListCtrlEx* m_ranges = nullptr;
    QLabel* m_rangeLabel = nullptr;
    form::Field* m_rangeStep = nullptr;
    std::array<ChartRange, 32> m_chart{};     // what the page shows and writes
    std::array<ChartRange, 32> m_staging{};   // the read in progress
    std::array<ChartRange, 32> m_chartRead{}; // what the module holds
};
