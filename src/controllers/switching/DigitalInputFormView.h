#pragma once

// "Digitaler Eingang": what each digital input of a controller starts, its
// description, and its present state as the row's check box.

#include "editors/switching/DigitalInputEntry.h"
#include "shell/QorDeviceFormView.h"

#include <array>

class QPushButton;

namespace widgets {
class CGridListCtrlEx;
}

class CDigitalInputFormView final : public CQorDeviceFormView
{
    Q_OBJECT
public:
    static constexpr int kMaxInputs = 16;

    explicit CDigitalInputFormView(QWidget* parent = nullptr);

    void OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex, const QString& title) override;
    void SetModified(bool modified) override;
    void ShowValues() override;
    CQorDeviceDoc* GetConnectedDoc() override;

    [[nodiscard]] widgets::CGridListCtrlEx* inputList() const { return m_list; }
    [[nodiscard]] QPushButton* editButton() const { return m_edit; }
    [[nodiscard]] const DigitalInputEntry& entry(int i) const
    {
        return m_entries.at(static_cast<std::size_t>(i));
    }

private:
    // The page's records as one step of its form: read all or nothing, written when edited.
    devlink::BusCode readRecords();
    devlink::BusCode writeRecords();
    form::Field* m_recordsStep = nullptr;
    void FillList();
    void OnEdit();
    void showStates();
    [[nodiscard]] int inputCount() const;

    std::array<DigitalInputEntry, kMaxInputs> m_entries{};
    std::array<bool, kMaxInputs> m_changed{};
    std::uint16_t m_states = 0;
    QPushButton* m_edit = nullptr;
    widgets::CGridListCtrlEx* m_list = nullptr;
};
