#pragma once

// The base of the switching pages that list records of the device (outputs,
// gates, inputs, interfaces) and edit one at a time: an "&Bearbeiten..."
// button above the list, a change flag per record, and the records read
// and written as one step of the page's form, so that the form's rules hold
// for them (all or nothing on reading, stop at the first failed write, a
// refusal told once).

#include "shell/QorDeviceFormView.h"

#include <array>

class QHBoxLayout;
class QPushButton;
class QVBoxLayout;

namespace widgets {
class CGridListCtrlEx;
}

class CRecordListFormView : public CQorDeviceFormView
{
    Q_OBJECT
public:
    static constexpr int kMaxRecords = 64;

    explicit CRecordListFormView(QWidget* parent = nullptr);

    void SetModified(bool modified) override;
    // The edit button is enabled while a row is selected.
    void ShowValues() override;

    [[nodiscard]] widgets::CGridListCtrlEx* recordList() const { return m_list; }
    [[nodiscard]] QPushButton* editButton() const { return m_edit; }

protected:
    // Reads every record; commits them only when all were read.
    virtual devlink::BusCode readRecords() = 0;
    // Writes the changed records.
    virtual devlink::BusCode writeRecords() = 0;
    virtual void FillList() = 0;
    virtual void OnEdit() = 0;
    // Record i holds something else than the device (as last read or written).
    [[nodiscard]] virtual bool recordDiffers(int i) const = 0;
    // The records hold what the device holds (after a read or a write).
    virtual void rememberRecords() = 0;

    [[nodiscard]] QVBoxLayout* pageLayout() const { return m_page; }
    // The row of the edit button, for the page's own buttons.
    [[nodiscard]] QHBoxLayout* buttonRow() const { return m_buttons; }
    // The record of the selected row; -1 without a selection or outside 0 to count - 1.
    [[nodiscard]] int selectedRecord(int count) const;
    // An accepted edit of record i: i is flagged while it differs from the
    // device, the page modified while one is, and the list filled again.
    void recordEdited(int i);
    // A change that is written with the records but belongs to no single one;
    // `changed` while it differs from what was read.
    void pageEdited(bool changed);
    [[nodiscard]] bool isChanged(int i) const
    {
        return i >= 0 && i < kMaxRecords && m_changed[std::size_t(i)];
    }

private:
    QVBoxLayout* m_page = nullptr;
    QHBoxLayout* m_buttons = nullptr;
    QPushButton* m_edit = nullptr;
    widgets::CGridListCtrlEx* m_list = nullptr;
    std::array<bool, kMaxRecords> m_changed{};
    bool m_pageChanged = false; // a change of the page's own, written with the records
    form::FlagId m_recordsChanged;
    form::Field* m_recordsStep = nullptr;
};
