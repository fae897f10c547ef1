#pragma once

// "Spezielle Leuchte": the lamp model connected to a Vantorix 3's RS232 port
// and, for each of its LED groups, the illumination channel that drives it.

#include "shell/QorDeviceFormView.h"

#include <array>

class QComboBox;
class QSpinBox;

class CSpecialLampFormView : public CQorDeviceFormView
{
    Q_OBJECT
public:
    explicit CSpecialLampFormView(QWidget* parent = nullptr);

    void OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex, const QString& title) override;
    bool UpdateFromDevice(bool full) override;
    bool WriteToDevice() override;
    void SetModified(bool modified) override;
    void ShowValues() override;

    // The LED groups of a lamp type; 0 for a code not in the list.
    [[nodiscard]] static int groupsOf(int lampType);
    [[nodiscard]] QComboBox* lampBox() const { return m_lamp; }
    [[nodiscard]] QSpinBox* groupEdit(int g) const { return m_groups.at(static_cast<std::size_t>(g)); }

private:
    enum Change : std::uint8_t
    {
        LampChanged = 1,
        Group1Changed = 2,
        Group2Changed = 4,
        Group3Changed = 8,
    };
    void holdGroup(int g);

    int m_lampType = 0;
    std::uint8_t m_changes = 0;
    QComboBox* m_lamp = nullptr;
    std::array<QSpinBox*, 3> m_groups{};
};
