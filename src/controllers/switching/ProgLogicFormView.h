#pragma once

// "Programmierbare Logik": the controller's logic gates with their function,
// inputs, time and description; one gate at a time is edited.

#include "editors/switching/ProgLogicPara.h"
#include "shell/QorDeviceFormView.h"

#include <array>

class QPushButton;

namespace widgets {
class CGridListCtrlEx;
}

class CProgLogicFormView final : public CQorDeviceFormView
{
    Q_OBJECT
public:
    static constexpr int kMaxGates = 32;

    explicit CProgLogicFormView(QWidget* parent = nullptr);

    void OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex, const QString& title) override;
    void SetModified(bool modified) override;
    void ShowValues() override;

    [[nodiscard]] widgets::CGridListCtrlEx* gateList() const { return m_list; }
    [[nodiscard]] QPushButton* editButton() const { return m_edit; }
    [[nodiscard]] const CProgLogicPara& gate(int i) const { return m_gates.at(static_cast<std::size_t>(i)); }

private:
    // The page's records as one step of its form: read all or nothing, written when edited.
    devlink::BusCode readRecords();
    devlink::BusCode writeRecords();
    form::Field* m_recordsStep = nullptr;
    void FillList();
    void OnEdit();
    [[nodiscard]] int gateCount() const;

    std::array<CProgLogicPara, kMaxGates> m_gates{};
    std::array<bool, kMaxGates> m_changed{};
    QPushButton* m_edit = nullptr;
    widgets::CGridListCtrlEx* m_list = nullptr;
};
