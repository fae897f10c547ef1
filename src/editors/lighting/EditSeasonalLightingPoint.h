#pragma once

// "Saisonale Beleuchtung": one point of the seasonal light curve - a day of
// the year (365 days, February always 28) and, for that day, the length of
// the lit day and its brightness in percent of the longest day.

#include "widgets/EditorDialog.h"

#include <cstdint>

class QComboBox;
class QSpinBox;

class CEditSeasonalLightingPoint : public CEditorDialog
{
    Q_OBJECT
public:
    CEditSeasonalLightingPoint(QWidget* parent, std::uint16_t* dayOfYear, std::uint8_t* brightness,
                               std::uint8_t* duration);

    // Day (1-based) and month index of a day of the year; a day past the
    // year's end is 31 December.
    [[nodiscard]] static std::pair<int, int> DayAndMonth(int dayOfYear);
    [[nodiscard]] static int MonthLength(int monthIndex);

protected:
    void store() override;

private:
    void holdDay();

    std::uint16_t* m_dayOfYear;
    std::uint8_t* m_brightness;
    std::uint8_t* m_duration;
    QSpinBox* m_day = nullptr;
    QComboBox* m_month = nullptr;
    QSpinBox* m_durationBox = nullptr;
    QSpinBox* m_brightnessBox = nullptr;
    bool m_durationEdited = false;
    bool m_brightnessEdited = false;
};
