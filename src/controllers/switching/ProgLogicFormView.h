#pragma once

// "Programmierbare Logik": the controller's logic gates with their function,
// inputs, time and description; one gate at a time is edited.

#include "controllers/switching/RecordListFormView.h"
#include "editors/switching/ProgLogicPara.h"

#include <array>

class CProgLogicFormView final : public CRecordListFormView
{
    Q_OBJECT
public:
    static constexpr int kMaxGates = 32;

    explicit CProgLogicFormView(QWidget* parent = nullptr);

    void OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex, const QString& title) override;

    [[nodiscard]] widgets::CGridListCtrlEx* gateList() const { return recordList(); }
    [[nodiscard]] const CProgLogicPara& gate(int i) const { return m_gates.at(static_cast<std::size_t>(i)); }

private:
    devlink::BusCode readRecords() override;
    devlink::BusCode writeRecords() override;
    void FillList() override;
    void OnEdit() override;
    [[nodiscard]] bool recordDiffers(int i) const override
    {
        const auto at = static_cast<std::size_t>(i);
        return at < m_gates.size() && m_gates[at] != m_gatesRead[at];
    }
    void rememberRecords() override { m_gatesRead = m_gates; }
    [[nodiscard]] int gateCount() const;

    std::array<CProgLogicPara, kMaxGates> m_gates{};
    std::array<CProgLogicPara, kMaxGates> m_gatesRead{}; // what the device holds
};
