/*
 * Keeps the input records twice, as edited and as last known from the device, and tells the base
 * class through recordDiffers whether an input has changed. The live states are kept apart from
 * both, so they never count as a change.
 */
#pragma once

// "Digitaler Eingang": what each digital input of a controller starts, its
// description, and its present state as the row's check box.

#include "controllers/switching/RecordListFormView.h"
#include "editors/switching/DigitalInputEntry.h"

#include <array>

class QPushButton;

namespace widgets {
class CGridListCtrlEx;
}

class CDigitalInputFormView final : public CRecordListFormView
{
    Q_OBJECT
public:
    static constexpr int kMaxInputs = 16;

    explicit CDigitalInputFormView(QWidget* parent = nullptr);

    void OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex, const QString& title) override;
    CQorDeviceDoc* GetConnectedDoc() override;

    [[nodiscard]] widgets::CGridListCtrlEx* inputList() const { return recordList(); }
    // An index outside the array throws std::out_of_range.
    [[nodiscard]] const DigitalInputEntry& entry(int i) const
    {
        return m_entries.at(static_cast<std::size_t>(i));
    }

private:
    devlink::BusCode readRecords() override;
    devlink::BusCode writeRecords() override;
    void FillList() override;
    void OnEdit() override;
    [[nodiscard]] bool recordDiffers(int i) const override
    {
        const auto at = static_cast<std::size_t>(i);
        // An index beyond the array counts as unchanged. A negative one also ends here, as it
        // becomes a very large size_t.
        return at < m_entries.size() && m_entries[at] != m_entriesRead[at];
    }
    // Makes both copies equal, so recordDiffers finds nothing until the next edit.
    void rememberRecords() override { m_entriesRead = m_entries; }
    void showStates();
    [[nodiscard]] int inputCount() const;

    std::array<DigitalInputEntry, kMaxInputs> m_entries{};
    std::array<DigitalInputEntry, kMaxInputs> m_entriesRead{}; // what the device holds
    std::uint16_t m_states = 0;
};
