#pragma once

// "Akklimatisierung": a ramp of the light intensity over days, from a start
// date and percentage to an end date and percentage, drawn as a chart.
// Switching it off marks both days as not set.

#include "shell/QorDeviceFormView.h"

#include <QDate>

class QCheckBox;
class QDateEdit;
class QLabel;
class QSpinBox;
namespace widgets {
class CChartPrint;
}

struct AcclimationNumbers
{
    std::uint16_t word;  // bits 0-7 start percent, 8-15 end percent
    std::uint16_t start; // device day
    std::uint16_t end;
};

class CAcclimationFormView : public CQorDeviceFormView
{
    Q_OBJECT
public:
    static constexpr std::uint32_t kNotSet = 0xFFFFFFFF;

    explicit CAcclimationFormView(QWidget* parent = nullptr);

    void OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex, const QString& title) override;
    bool UpdateFromDevice(bool full) override;
    bool WriteToDevice() override;
    void SetModified(bool modified) override;
    void ShowValues() override;

    void BuildChart();
    [[nodiscard]] bool isActive() const { return m_active; }
    [[nodiscard]] widgets::CChartPrint* chart() const { return m_chart; }
    // The chart's x value of a device day: days since 30 December 1899, so that its date labels are true.
    [[nodiscard]] static double chartDay(int deviceDay);

private:
    enum Change : std::uint8_t
    {
        StartChanged = 1,
        EndChanged = 2,
        PercentsChanged = 4,
        ActiveChanged = 8,
    };
    void change(std::uint8_t what);
    void onActive();
    void showDefaults();
    void showRead();

    const AcclimationNumbers* m_numbers = nullptr;
    bool m_active = false;
    // Whether the device held a ramp when it was last read or written.
    bool m_activeRead = false;
    std::uint8_t m_changes = 0;
    QDate m_start;
    QDate m_end;
    int m_startPercent = 0;
    int m_endPercent = 0;

    QCheckBox* m_activeBox = nullptr;
    QDateEdit* m_startEdit = nullptr;
    QDateEdit* m_endEdit = nullptr;
    QSpinBox* m_startPercentEdit = nullptr;
    QSpinBox* m_endPercentEdit = nullptr;
    QLabel* m_startLabel = nullptr;
    QLabel* m_endLabel = nullptr;
    widgets::CChartPrint* m_chart = nullptr;
};
