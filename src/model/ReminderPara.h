#pragma once

#include "model/Resource.h"

#include <QString>

#include <cstdint>

// One reminder of a controller.
class CReminderPara : public CResource
{
public:
    // "---" when not active, else the due day as a date in the user's format.
    [[nodiscard]] QString FormatDueDate() const;
    [[nodiscard]] Kind kind() const override { return Kind::Reminder; }

    static constexpr std::uint16_t kInactive = 0xFFFF;

    bool repeat = false;
    std::uint16_t intervalDays = 0;
    QString text;
    std::uint16_t dueDay = kInactive;
    QString description;
};
