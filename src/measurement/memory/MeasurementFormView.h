#pragma once

// The "Messdaten" page of the Vantorix 3 and 4 of the older firmware, whose
// measurement memory holds rows of values without time stamps: one row per
// recording period, one value per recorded sensor. The read-out writes the
// rows not yet fetched into a measurement table file; a row is marked
// fetched only once it is in the file.

#include "measurement/memory/MeasurementMemoryFormView.h"

#include <QDateTime>

#include <cstdint>

class QDateEdit;
class QTimeEdit;

// The parameters that differ between the two controllers.
struct MeasurementTableNumbers
{
    std::uint16_t period;
    std::uint16_t maximumSize;
};
inline constexpr MeasurementTableNumbers kVantorix3MeasurementNumbers{857, 859};
inline constexpr MeasurementTableNumbers kVantorix4MeasurementNumbers{3900, 3902};

class CMeasurementFormView : public CMeasurementMemoryFormView
{
    Q_OBJECT
public:
    static constexpr int kUpperSizeLimit = 8192;

    explicit CMeasurementFormView(const MeasurementTableNumbers& numbers, QWidget* parent = nullptr);

    bool UpdateFromDevice(bool full) override;
    bool WriteToDevice() override;

    [[nodiscard]] QLineEdit* maximumSizeEdit() const { return m_maximumSize; }
    [[nodiscard]] QDateEdit* lastDateEdit() const { return m_lastDate; }
    [[nodiscard]] QTimeEdit* lastTimeEdit() const { return m_lastTime; }
    [[nodiscard]] QLineEdit* fillEdit() const { return m_fillText; }
    [[nodiscard]] QLineEdit* newCountEdit() const { return m_newText; }
    [[nodiscard]] int newCount() const { return m_newCount; }

protected:
    bool HasStoredData() const override { return m_newCount != 0; }
    bool AllowSettingChange() override;
    void RefreshMemoryStatus() override;

    void ReadOutAndSave() override;

private:
    void notePeriod();

    QLineEdit* m_maximumSize = nullptr;
    QDateEdit* m_lastDate = nullptr;
    QTimeEdit* m_lastTime = nullptr;
    QLineEdit* m_fillText = nullptr;
    QLineEdit* m_newText = nullptr;
    int m_newCount = 0;
    int m_devicePeriod = 0; // the period the device records with
    QDateTime m_lastMeasurement;
};
