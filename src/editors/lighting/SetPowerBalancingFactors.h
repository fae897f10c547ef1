#pragma once

// "Ambrivell": the power balancing factors of a light's channels, one
// vertical slider per channel (at most ten). The light shares its power among
// the channels; 100 % per channel is the default, and a channel above 100 %
// is drawn in amber above the mark. Works on a copy; "Übernehmen" hands the
// factors back.

#include "widgets/EditorDialog.h"

#include <array>
#include <vector>

class QLabel;
namespace widgets {
class CMySliderCtrl;
}

struct PowerFactorEntry
{
    int factor = 100; // percent
    int minimum = 5;
    int maximum = 150;
    QString colourName;
};

class CSetPowerBalancingFactors : public CEditorDialog
{
    Q_OBJECT
public:
    static constexpr int kSliders = 10;

    // `entries` are the caller's; the first `active` of them are edited.
    CSetPowerBalancingFactors(std::vector<PowerFactorEntry>& entries, int active, QWidget* parent = nullptr);

    [[nodiscard]] widgets::CMySliderCtrl* slider(int i) const { return m_sliders.at(i); }
    [[nodiscard]] QLabel* percentLabel(int i) const { return m_percent.at(i); }

protected:
    void store() override;

private:
    void setDefaults();

    std::vector<PowerFactorEntry>& m_entries;
    int m_active;
    std::array<widgets::CMySliderCtrl*, kSliders> m_sliders{};
    std::array<QLabel*, kSliders> m_percent{};
};
