#pragma once

// "1-10V-Schnittstelle": the controller's analogue outputs with the function
// each follows, its voltage range, its live output voltage and its
// description, and the buttons that program devices on these outputs.
//
// One page serves the Vantorix 3 and 4 and (as its thin subclass) the Vantorix
// Vazu; a row of `OneToTenPageTraits` holds what differs.

#include "controllers/switching/RecordListFormView.h"
#include "editors/switching/OneToTenVInterfacePara.h"

#include <array>

class QGroupBox;
class QPushButton;

namespace widgets {
class CGridListCtrlEx;
}

struct OneToTenPageTraits
{
    bool oneVoltageBlock; // one live-voltage parameter for all interfaces (the Vazu)
    bool expertButtons;   // programming buttons only in expert mode (else by firmware)
    int buttonsSince;     // firmware from which the Vazu shows them
    const char* rowLabel; // "L %1" or "L%1"
    bool pixelColumns;    // the Vazu's fixed column widths
};

class COneToTenInterfaceFormView : public CRecordListFormView
{
    Q_OBJECT
public:
    static constexpr int kMaxInterfaces = 32;

    explicit COneToTenInterfaceFormView(QWidget* parent = nullptr);

    void OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex, const QString& title) override;
    void ShowValues() override;
    CQorDeviceDoc* GetConnectedDoc() override;

    [[nodiscard]] widgets::CGridListCtrlEx* interfaceList() const { return recordList(); }
    [[nodiscard]] QGroupBox* programmingGroup() const { return m_programming; }
    [[nodiscard]] QPushButton* vtcButton() const { return m_vtc; }
    [[nodiscard]] const COneToTenVInterfacePara& record(int i) const
    {
        return m_records.at(static_cast<std::size_t>(i));
    }
    [[nodiscard]] double voltage(int i) const { return m_voltages.at(static_cast<std::size_t>(i)); }

private:
    devlink::BusCode readRecords() override;
    devlink::BusCode writeRecords() override;
    void FillList() override;
    void ShowVoltages();
    void OnEdit() override;
    [[nodiscard]] bool recordDiffers(int i) const override
    {
        const auto at = static_cast<std::size_t>(i);
        return at < m_records.size() && m_records[at] != m_recordsRead[at];
    }
    void rememberRecords() override { m_recordsRead = m_records; }
    void pollVoltages();
    [[nodiscard]] int interfaceCount() const;

    const OneToTenPageTraits* m_traits = nullptr;
    std::array<COneToTenVInterfacePara, kMaxInterfaces> m_records{};
    std::array<COneToTenVInterfacePara, kMaxInterfaces> m_recordsRead{}; // what the device holds
    std::array<double, kMaxInterfaces> m_voltages{};
    QGroupBox* m_programming = nullptr;
    QPushButton* m_vtc = nullptr;
};
