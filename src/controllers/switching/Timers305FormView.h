#pragma once

// The page of one switching timer of a controller: its switching mode, its
// switching times as a list and a day chart, the days it runs on, the pump
// settings of the dosing modes and its two descriptions. The page's
// sub-index is the timer.

#include "editors/switching/TimerPara.h"
#include "shell/QorDeviceFormView.h"

#include <array>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace widgets {
class CChartPrint;
class CGridListCtrlEx;
} // namespace widgets

// What a timer's mode word and switching times hold, as one value that the
// page compares with what was read.
class CTimerRecordsValue final : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariant value READ value NOTIFY valueChanged USER true)
public:
    CTimerRecordsValue(const CTimerPara& timer, QObject* parent) : QObject(parent), m_timer(timer) {}
    [[nodiscard]] QVariant value() const;

Q_SIGNALS:
    void valueChanged();

private:
    const CTimerPara& m_timer;
};

class CTimers305FormView final : public CQorDeviceFormView
{
    Q_OBJECT
public:
    explicit CTimers305FormView(QWidget* parent = nullptr);

    void OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex, const QString& title) override;
    void SetModified(bool modified) override;
    bool WriteToDevice() override;
    void ShowValues() override;
    bool OnViewDeactivated() override;

    // For tests and the screenshot run.
    [[nodiscard]] QPushButton* addButton() const { return m_add; }
    [[nodiscard]] QPushButton* editButton() const { return m_edit; }
    [[nodiscard]] QPushButton* deleteButton() const { return m_delete; }
    [[nodiscard]] widgets::CGridListCtrlEx* timesList() const { return m_list; }
    [[nodiscard]] widgets::CChartPrint* chart() const { return m_chart; }
    [[nodiscard]] QRadioButton* modeButton(int mode) const
    {
        return m_modeButtons.at(static_cast<std::size_t>(mode));
    }
    [[nodiscard]] QRadioButton* dayModeButton(int mode) const
    {
        return m_dayModeButtons.at(static_cast<std::size_t>(mode));
    }
    [[nodiscard]] QCheckBox* weekdayBox(int day) const
    {
        return m_weekdays.at(static_cast<std::size_t>(day));
    }
    [[nodiscard]] QSpinBox* intervalEdit() const { return m_interval; }
    [[nodiscard]] QSpinBox* startOffsetEdit() const { return m_startOffset; }
    [[nodiscard]] QLineEdit* flowEdit() const { return m_flow; }
    [[nodiscard]] QLineEdit* amountEdit() const { return m_amount; }
    [[nodiscard]] QSpinBox* dosingsEdit() const { return m_dosings; }
    [[nodiscard]] QLineEdit* programDescriptionEdit() const { return m_programText; }
    [[nodiscard]] QLineEdit* deviceDescriptionEdit() const { return m_deviceText; }
    [[nodiscard]] const CTimerPara& timer() const { return m_timer; }

private:
    // The timer as one step of the page's form: read all or nothing, written when edited.
    devlink::BusCode readRecords();
    devlink::BusCode writeRecords();
    form::Field* m_recordsStep = nullptr;
    form::FlagId m_recordsChanged;
    enum Flag
    {
        TimesChanged,
        DaysChanged,
        AmountChanged,
        FlowChanged,
        ModeWordChanged,
        DeviceTextChanged,
        FlagCount
    };

    void buildControls();
    void connectControls();
    void FillList();
    void DrawChart();
    void onAdd();
    void onEdit();
    void onDelete();
    void onModeClicked(int mode);
    void onDayModeClicked(int mode);
    void mark(Flag flag);
    void recordsEdited();
    void holdLimits();
    [[nodiscard]] int maxTimes() const;
    [[nodiscard]] int timerIndex() const { return subIndex(); }
    [[nodiscard]] std::optional<std::uint16_t> offset() const;
    [[nodiscard]] bool warnIfInvalid();
    [[nodiscard]] std::pair<double, double> flowLimits() const;
    [[nodiscard]] std::pair<double, double> amountLimits() const;
    void removeTime(int k);

    CTimerPara m_timer;
    // The timer as the device holds it, as last read or written.
    CTimerPara m_timerRead;
    CTimerRecordsValue* m_recordsValue = nullptr;
    double m_flowRate = 0;
    double m_amountValue = 0;
    int m_dosingsPerDay = 0;
    int m_deviceDate = 0;
    bool m_feeding = false;
    bool m_dosing = false;
    bool m_deviceTextOffered = false;
    std::array<bool, FlagCount> m_flags{};

    QPushButton* m_add = nullptr;
    QPushButton* m_edit = nullptr;
    QPushButton* m_delete = nullptr;
    widgets::CGridListCtrlEx* m_list = nullptr;
    widgets::CChartPrint* m_chart = nullptr;
    QButtonGroup* m_modes = nullptr;
    std::array<QRadioButton*, 7> m_modeButtons{};
    QButtonGroup* m_dayModes = nullptr;
    std::array<QRadioButton*, 2> m_dayModeButtons{};
    std::array<QCheckBox*, 7> m_weekdays{};
    QSpinBox* m_interval = nullptr;
    QSpinBox* m_startOffset = nullptr;
    QGroupBox* m_dosingGroup = nullptr;
    QLineEdit* m_flow = nullptr;
    QLineEdit* m_amount = nullptr;
    QSpinBox* m_dosings = nullptr;
    QLabel* m_amountLabel = nullptr;
    QLabel* m_amountUnit = nullptr;
    QLabel* m_dosingsLabel = nullptr;
    QLineEdit* m_programText = nullptr;
    QLineEdit* m_deviceText = nullptr;
    QLabel* m_deviceTextLabel = nullptr;
};
