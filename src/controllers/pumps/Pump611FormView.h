#pragma once

// "Pumpengruppe n" of a Vantorix 3 or 4: the night reduction of the flow, the
// group's descriptions, its programs as a list and as bars over the day, which
// pumps belong to the group with their settings, and a live display of each
// pump's output, its model and the program that runs now.
//
// The Vantorix 3 keeps one program per group. The Vantorix 4 adds, from
// firmware 730, descriptions of groups and pumps in the controller and the
// pump models, and from 732 up to twelve further programs with their own
// activation and descriptions, and the active program.

#include "controllers/pumps/CurrentPumpFormView.h"
#include "controllers/pumps/PumpPrograms.h"

#include <optional>

class QCheckBox;
class QLineEdit;
class QPushButton;
namespace widgets {
class CChartPrint;
class CGridListCtrlEx;
class MinuteOfDayEdit;
} // namespace widgets

class CPump611FormView : public CCurrentPumpFormView
{
    Q_OBJECT
public:
    explicit CPump611FormView(QWidget* parent = nullptr);

    void OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex, const QString& title) override;
    bool UpdateFromDevice(bool full) override;
    bool WriteToDevice() override;
    void ShowValues() override;
    void SetModified(bool modified) override;
    void OnChartChanged(widgets::CChartPrint* chart) override;

    // The program operations.
    void FillProgramList();
    void FillChart();
    void NewProgram(int startMinute, int intensity);
    void EditProgram(int row, bool asNew);
    void NormalisePrograms() { pumpprograms::normalise(m_programs); }
    bool SwapPrograms(int a, int b) { return pumpprograms::swap(m_programs, a, b); }
    void OnNewProgram();
    void OnEditProgram();
    void OnCopyProgram();
    void OnDeleteProgram();
    void OnRaisePriority();
    void OnLowerPriority();
    void OnChartDoubleClick();

    // For tests and the screenshot run.
    [[nodiscard]] const pumpprograms::Programs& programs() const { return m_programs; }
    [[nodiscard]] widgets::CGridListCtrlEx* programList() const { return m_programList; }
    [[nodiscard]] widgets::CGridListCtrlEx* groupPumpList() const { return m_groupPumps; }
    [[nodiscard]] widgets::CGridListCtrlEx* otherPumpList() const { return m_otherPumps; }
    [[nodiscard]] widgets::CChartPrint* chart() const { return m_chart; }
    [[nodiscard]] QCheckBox* nightActive() const { return m_nightActive; }
    [[nodiscard]] widgets::MinuteOfDayEdit* nightStart() const { return m_nightStart; }
    [[nodiscard]] widgets::MinuteOfDayEdit* nightEnd() const { return m_nightEnd; }
    [[nodiscard]] QLineEdit* descriptionEdit() const { return m_description; }
    [[nodiscard]] QLineEdit* deviceDescriptionEdit() const { return m_deviceDescription; }
    [[nodiscard]] QPushButton* button(const char* name) const;
    [[nodiscard]] int activeProgramRow() const { return m_activeRow; }

protected:
    [[nodiscard]] bool deviceNames() const override { return m_deviceNames; }
    void refillPumpLists() override;
    void RefreshLiveStatus() override;

private:
    enum class Family
    {
        Vantorix3,
        Vantorix4,
        Other
    };
    struct Read;

    void buildControls();
    [[nodiscard]] std::optional<std::uint16_t> groupOffset(int group) const;
    [[nodiscard]] devlink::BusCode readAll(Read& r);
    [[nodiscard]] devlink::BusCode writeNight(int which, const widgets::MinuteOfDayEdit* edit);
    [[nodiscard]] devlink::BusCode writePrograms();
    [[nodiscard]] devlink::BusCode writeProgramText(int row, const QString& text);
    [[nodiscard]] devlink::BusCode writeAssignments();
    [[nodiscard]] devlink::BusCode writeDeviceDescription();
    [[nodiscard]] devlink::BusCode writePumps();
    void markProgramsChanged();
    void flagPrograms();
    [[nodiscard]] int selectedProgram() const;
    [[nodiscard]] int pumpBase() const;
    int runEditor(CCurrentPumpGroupParaSet& record, bool showActivation, bool showDelete,
                  const QString& caption);

    Family m_family = Family::Other;
    bool m_newerFunctions = false;
    bool m_deviceNames = false;
    bool m_programDescriptions = false;

    QCheckBox* m_nightActive = nullptr;
    widgets::MinuteOfDayEdit* m_nightStart = nullptr;
    widgets::MinuteOfDayEdit* m_nightEnd = nullptr;
    QLineEdit* m_description = nullptr;
    QLineEdit* m_deviceDescription = nullptr;
    QPushButton* m_newProgram = nullptr;
    QPushButton* m_editProgram = nullptr;
    QPushButton* m_copyProgram = nullptr;
    QPushButton* m_deleteProgram = nullptr;
    QPushButton* m_raise = nullptr;
    QPushButton* m_lower = nullptr;
    widgets::CGridListCtrlEx* m_programList = nullptr;
    widgets::CChartPrint* m_chart = nullptr;
    QPushButton* m_assign = nullptr;
    QPushButton* m_editPump = nullptr;
    QPushButton* m_remove = nullptr;
    widgets::CGridListCtrlEx* m_groupPumps = nullptr;
    widgets::CGridListCtrlEx* m_otherPumps = nullptr;

    pumpprograms::Programs m_programs;
    // What the device holds: the programs and the night switch in the standard program's word.
    pumpprograms::Programs m_programsRead;
    bool m_nightRead = false;
    std::uint16_t m_nightStartValue = 0;
    std::uint16_t m_nightEndValue = 0;

    form::FlagId m_nightEndChanged;
    form::FlagId m_nightStartChanged;
    form::FlagId m_programsChanged;
    form::FlagId m_assignmentsChanged;
    form::FlagId m_deviceDescriptionChanged;
    form::FlagId m_pumpsChanged;

    int m_liveCounter = 0;
    int m_activeRow = -1;
};
