#pragma once

// "Schaltkanäle und Steckdosen": what drives each switch output of a
// controller, its blackout delay and descriptions, live states and currents,
// and - in manual operation - switching the outputs by hand.
//
// One page serves the Vantorix 3 and 4 and (as its thin subclass) the
// Vantorix Vazu; a row of `SocketPageTraits` holds what differs between them.
// Edited functions are written on "Änderungen speichern" or Yes to the save
// question; manual switching acts at once. Manual operation ends when the
// page or its document closes, and the save question is asked after it.

#include "controllers/switching/RecordListFormView.h"
#include "editors/switching/SPFPara.h"

#include <array>
#include <cstdint>
#include <optional>

class QCheckBox;
class QLabel;
class QPushButton;

namespace widgets {
class CGridListCtrlEx;
}

struct SocketPageTraits
{
    bool oneMask;             // one 32-bit state mask over all channels (the Vazu)
    bool deviceTexts;         // each output's description in the device
    bool currents;            // the outputs' currents
    bool operatingHours;      // the outputs' operating-hours counters
    int secondWordSince;      // firmware from which the second word exists (0: never)
    std::uint16_t powerStrip; // the power-strip setting (0: none)
    const char* rowLabel;     // "S%1" or "S %1"
};

class CSwitchPlugFunctions300FormView : public CRecordListFormView
{
    Q_OBJECT
public:
    static constexpr int kMaxOutputs = 64;

    explicit CSwitchPlugFunctions300FormView(QWidget* parent = nullptr);

    void OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex, const QString& title) override;
    void SetModified(bool modified) override;
    void ShowValues() override;
    bool OnViewActivated() override;
    CQorDeviceDoc* GetConnectedDoc() override;
    bool QuerySaveChanges() override;
    void EndModes() override;

    // For tests and the screenshot run.
    [[nodiscard]] widgets::CGridListCtrlEx* channelList() const { return recordList(); }
    [[nodiscard]] QCheckBox* manualBox() const { return m_manual; }
    [[nodiscard]] QCheckBox* powerStripBox(int group) const { return group == 0 ? m_stripA : m_stripB; }
    [[nodiscard]] QPushButton* programButton() const { return m_program; }
    [[nodiscard]] QPushButton* hoursResetButton() const { return m_hoursReset; }
    [[nodiscard]] QPushButton* hoursSetButton() const { return m_hoursSet; }
    [[nodiscard]] bool inManualOperation() const { return m_manualOn; }
    [[nodiscard]] const CSPFPara& record(int n) const { return m_records.at(static_cast<std::size_t>(n)); }
    [[nodiscard]] int outputCount() const { return m_count; }

private:
    devlink::BusCode readRecords() override;
    devlink::BusCode writeRecords() override;
    struct Bank
    {
        std::uint32_t mask = 0;     // the states as last read or switched by hand
        std::uint32_t lastSeen = 0; // the mask last shown or sent
        bool read = false;          // the states were read: until then none is shown
    };

    void buildControls();
    void FillList() override;
    void ShowOutputStates();
    void enableHoursSet();
    void OnEdit() override;
    [[nodiscard]] bool recordDiffers(int i) const override
    {
        const auto at = static_cast<std::size_t>(i);
        return at < m_records.size() && m_records[at] != m_recordsRead[at];
    }
    void rememberRecords() override { m_recordsRead = m_records; }
    void OnManualOperation();
    void OnClickChannelList(int row, int column);
    void onPowerStripClicked(QCheckBox* box, bool s1to4);
    void resetHours();
    void setHours();
    bool readMasks();
    void leaveManual(bool writeMode);
    void livePoll();
    [[nodiscard]] int banks() const;
    [[nodiscard]] int perBank() const;
    // The bank and bit of output n.
    [[nodiscard]] std::pair<int, int> bitOf(int n) const;
    [[nodiscard]] bool isOn(int n) const;
    [[nodiscard]] std::optional<std::uint16_t> offsetOf(int n) const;

    const SocketPageTraits* m_traits = nullptr;
    int m_count = 0;
    std::array<CSPFPara, kMaxOutputs> m_records{};
    std::array<CSPFPara, kMaxOutputs> m_recordsRead{};          // what the device holds
    std::array<std::optional<double>, kMaxOutputs> m_current{}; // amperes; none until read
    std::array<std::optional<double>, kMaxOutputs> m_hours{};   // minutes; none until read
    std::array<Bank, 4> m_banks{};
    bool m_powerStripChanged = false;
    bool m_stripS1to4 = false;
    bool m_stripS1to4Read = false; // what the controller holds
    bool m_stripS5to8Read = false;
    bool m_stripS5to8 = false;
    bool m_manualOn = false;
    bool m_hasSecondWord = false;
    int m_step = 0;        // the live poll's ten steps
    int m_hoursOutput = 0; // the output whose hours the next step reads

    QCheckBox* m_manual = nullptr;
    QCheckBox* m_stripA = nullptr;
    QCheckBox* m_stripB = nullptr;
    QPushButton* m_program = nullptr;
    QPushButton* m_hoursReset = nullptr;
    QPushButton* m_hoursSet = nullptr;
    QLabel* m_hoursLabel = nullptr;
    QLabel* m_currentNote = nullptr;
};
