#pragma once

// "VXM-pH/Redox-Cond: Karteneingänge einstellen": which pair of measuring
// inputs a VXM pH/redox/conductivity card provides. The caller's byte is the
// device's card code (21, 22, 24 or 25); the caller writes it to the device.

#include "widgets/EditorDialog.h"

#include <cstdint>

class QButtonGroup;

class CChangeVXMpHRedoxCond final : public CEditorDialog
{
    Q_OBJECT
public:
    // The card code of entries 0 to 3.
    static constexpr std::uint8_t kCardCodes[4] = {21, 22, 24, 25};

    // `entry` is where the choice opens when the card code is none of the four.
    CChangeVXMpHRedoxCond(QWidget* parent, std::uint8_t& cardCode, int entry = 0);

    [[nodiscard]] int ChosenEntry() const;

protected:
    void store() override;

private:
    std::uint8_t& m_cardCode;
    QButtonGroup* m_choice = nullptr;
};
