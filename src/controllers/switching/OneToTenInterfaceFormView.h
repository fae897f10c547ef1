#pragma once

// "1-10V-Schnittstelle": the controller's analogue outputs with the function
// each follows, its voltage range, its live output voltage and its
// description, and the buttons that program devices on these outputs.
//
// One page serves the Vantorix 3 and 4 and (as its thin subclass) the Vantorix
// Vazu; a row of `OneToTenPageTraits` holds what differs.

#include "editors/switching/OneToTenVInterfacePara.h"
#include "shell/QorDeviceFormView.h"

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

class COneToTenInterfaceFormView : public CQorDeviceFormView
{
    Q_OBJECT
public:
    static constexpr int kMaxInterfaces = 32;

    explicit COneToTenInterfaceFormView(QWidget* parent = nullptr);

    void OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex, const QString& title) override;
    void SetModified(bool modified) override;
    void ShowValues() override;
    CQorDeviceDoc* GetConnectedDoc() override;

    [[nodiscard]] widgets::CGridListCtrlEx* interfaceList() const { return m_list; }
    [[nodiscard]] QPushButton* editButton() const { return m_edit; }
    [[nodiscard]] QGroupBox* programmingGroup() const { return m_programming; }
    [[nodiscard]] QPushButton* vtcButton() const { return m_vtc; }
    [[nodiscard]] const COneToTenVInterfacePara& record(int i) const
    {
        return m_records.at(static_cast<std::size_t>(i));
    }
    [[nodiscard]] double voltage(int i) const { return m_voltages.at(static_cast<std::size_t>(i)); }

private:
    // The page's records as one step of its form: read all or nothing, written when edited.
    devlink::BusCode readRecords();
    devlink::BusCode writeRecords();
    form::Field* m_recordsStep = nullptr;
    void FillList();
    void ShowVoltages();
    void OnEdit();
    void pollVoltages();
    [[nodiscard]] int interfaceCount() const;

    const OneToTenPageTraits* m_traits = nullptr;
    std::array<COneToTenVInterfacePara, kMaxInterfaces> m_records{};
    std::array<bool, kMaxInterfaces> m_changed{};
    std::array<double, kMaxInterfaces> m_voltages{};
    QPushButton* m_edit = nullptr;
    widgets::CGridListCtrlEx* m_list = nullptr;
    QGroupBox* m_programming = nullptr;
    QPushButton* m_vtc = nullptr;
};
