#pragma once

// "Alarm": during which maintenance functions and feed pauses a flow sensor's
// alarm monitoring is off. The byte holds maintenance 1 to 4 in bits 0 to 3
// and feed pause 1 to 4 in bits 4 to 7.

#include "widgets/EditorDialog.h"

#include <array>
#include <cstdint>

class QCheckBox;

class CEditAlarm final : public CEditorDialog
{
    Q_OBJECT
public:
    CEditAlarm(QWidget* parent, std::uint8_t& alarm);

    // Box i (0 to 7): maintenance 1 to 4, then feed pause 1 to 4.
    [[nodiscard]] QCheckBox* Box(int i) const { return m_boxes.at(static_cast<std::size_t>(i)); }

protected:
    void store() override;

private:
    std::uint8_t& m_alarm;
    std::array<QCheckBox*, 8> m_boxes{};
};
