#pragma once

// The "Messdaten" page of the devices whose measurement memory holds
// time-stamped datasets: the Vantorix 3 and 4 of the newer firmware, the
// Vantorix Vazu and the Raror dosers. The read-out adds the datasets to a
// measurement file, which it can also extend: datasets already in the file
// stay, and ones the device delivers again are not doubled.

#include "measurement/memory/MeasurementMemoryFormView.h"

#include <cstdint>

class CMeasurementV2FormView : public CMeasurementMemoryFormView
{
    Q_OBJECT
public:
    explicit CMeasurementV2FormView(QWidget* parent = nullptr);

    // The datasets the device can hold.
    [[nodiscard]] int capacity() const;
    [[nodiscard]] int storedCount() const { return m_stored; }

protected:
    bool HasStoredData() const override { return m_stored != 0; }
    void RefreshMemoryStatus() override;

    void ReadOutAndSave() override;

private:
    int m_stored = 0;
};
