#pragma once

// "Messbereich für Sensoreingang einstellen": the measuring range of an
// input among fresh-water and sea-water conductivity, pH and redox. Ranges
// the input does not support are greyed.

#include "widgets/EditorDialog.h"

#include <array>
#include <cstdint>

class QRadioButton;

class CChangeMeasurementRange final : public CEditorDialog
{
    Q_OBJECT
public:
    // `mask`: bit 0 fresh water, 1 sea water, 2 pH, 3 redox. `kind` selects
    // the entry shown first and receives the chosen kind on OK.
    CChangeMeasurementRange(QWidget* parent, std::uint8_t mask, int& kind);

    [[nodiscard]] QRadioButton* Entry(int i) const { return m_entries.at(static_cast<std::size_t>(i)); }

protected:
    void store() override;

private:
    int& m_kind;
    std::array<QRadioButton*, 4> m_entries{};
};
