#pragma once

// "Sensorübersicht": one row per configured input with its name, its live
// reading and its set point, kept current while the page is visible. A click
// on a row opens that input's own page. The page reads and writes nothing
// itself; the device's poll refreshes the inputs it registers.

#include "shell/QorDeviceFormView.h"

#include <vector>

class CSensor;

namespace widgets {
class CGridListCtrlEx;
}

class CSensorOverviewFormView : public CQorDeviceFormView
{
    Q_OBJECT
public:
    explicit CSensorOverviewFormView(QWidget* parent = nullptr);

    void OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex, const QString& title) override;
    bool UpdateFromDevice(bool full) override;
    bool WriteToDevice() override { return true; }
    bool OnViewActivated() override;
    CQorDeviceDoc* GetConnectedDoc() override;
    bool QuerySaveChanges() override;
    // The page or its document closes: the inputs it holds are let go while the device is there.
    void EndModes() override { hold(false); }

    void FillRows();
    void ShowLiveValues();
    void OnListClick(int row);

    [[nodiscard]] widgets::CGridListCtrlEx* list() const { return m_list; }
    // The inputs this page holds registered for live values.
    [[nodiscard]] const std::vector<CSensor*>& registered() const { return m_registered; }

private:
    [[nodiscard]] std::vector<CSensor*> configured() const;
    void hold(bool on);

    widgets::CGridListCtrlEx* m_list = nullptr;
    std::vector<CSensor*> m_registered;
};
