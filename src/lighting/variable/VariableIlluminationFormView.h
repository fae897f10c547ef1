#pragma once

// "Variable Beleuchtung": for every variable illumination and every day of
// the week, the illumination channel (1 to 16) it follows.

#include "shell/QorDeviceFormView.h"

#include <array>

namespace widgets {
class CGridListCtrlEx;
}

class CVariableIlluminationFormView : public CQorDeviceFormView
{
    Q_OBJECT
public:
    explicit CVariableIlluminationFormView(QWidget* parent = nullptr);

    void OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex, const QString& title) override;
    bool UpdateFromDevice(bool full) override;
    bool WriteToDevice() override;

    [[nodiscard]] widgets::CGridListCtrlEx* grid() const { return m_grid; }
    // The word of one variable illumination: a channel index (0-15) in each
    // nibble, Monday in bits 0 to 3 up to Sunday in bits 24 to 27.
    [[nodiscard]] static std::uint32_t word(const std::array<int, 7>& channels);

private:
    [[nodiscard]] bool numbers(int v, std::uint16_t& low, std::uint16_t& high) const;

    widgets::CGridListCtrlEx* m_grid = nullptr;
};
