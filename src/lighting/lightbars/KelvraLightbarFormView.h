#pragma once

// "Kelvra Lightbar": the light bar interfaces of a controller, the one in the
// controller and, on newer firmware, the one that bus devices provide. For
// each: which light bar model hangs on it, which illumination channel drives
// each LED colour channel, the light bars' power factors and the maximum
// output power.

#include "lighting/lightbars/LightbarNumbers.h"
#include "shell/QorDeviceFormView.h"

#include <QByteArray>

#include <array>

class QButtonGroup;
class QLabel;
class QSpinBox;
class QToolButton;
namespace widgets {
class CGridListCtrlEx;
}

class CKelvraLightbarFormView : public CQorDeviceFormView
{
    Q_OBJECT
public:
    enum Usage
    {
        Inactive = 0,
        Lightbar12 = 1,
        Verdelle = 2,
        Lightbar3 = 3,
    };
    static constexpr int kSlots = 16;
    static constexpr int kExtensionSlots = 4;
    static constexpr int kMostFactor = 120;

    explicit CKelvraLightbarFormView(QWidget* parent = nullptr);

    void OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex, const QString& title) override;
    bool UpdateFromDevice(bool full) override;
    bool WriteToDevice() override;
    void SetModified(bool modified) override;
    void ShowValues() override;

    struct Interface
    {
        int usage = 0;
        QByteArray assignment;
        QByteArray factors;
        int maximum = 100;
    };
    [[nodiscard]] const Interface& interfaceAt(int i) const
    {
        return m_interfaces.at(static_cast<std::size_t>(i));
    }
    [[nodiscard]] widgets::CGridListCtrlEx* grid(int i) const
    {
        return m_grids.at(static_cast<std::size_t>(i));
    }
    // The slot a row of a usage shows.
    [[nodiscard]] static int slotOfRow(int usage, int row);

private:
    enum Change : std::uint16_t
    {
        UsageChanged = 1,
        AssignmentChanged = 2,
        FactorsChanged = 4,
        MaximumChanged = 8,
    };
    [[nodiscard]] const LightbarInterfaceNumbers& numbers(int i) const;
    [[nodiscard]] bool above(int gate) const;
    [[nodiscard]] bool factorColumn(int i) const;
    [[nodiscard]] QStringList rowCaptions(int usage) const;
    [[nodiscard]] bool readInterface(int i);
    [[nodiscard]] bool writeInterface(int i);
    void buildGrids();
    void buildGrid(int i);
    void onCellEdited(int i, int row, int column);
    void onUsage(int i, int usage);
    void showUsage(int i);
    [[nodiscard]] static bool knownUsage(int usage);
    // A control changed: modified while an interface differs from what was read.
    void controlChanged(bool evenWhileUpdating = false);

    const LightbarNumbers* m_numbers = nullptr;
    std::array<Interface, 2> m_interfaces{};
    std::array<Interface, 2> m_interfacesRead{}; // what the device holds
    form::FlagId m_changed;
    std::array<std::uint16_t, 2> m_changes{};
    devlink::BusCode m_writeCode = devlink::BusCode::Ok; // of the save's last write
    bool m_variable = false;
    bool m_factors = false;
    bool m_second = false;
    bool m_verdelle = false;
    bool m_lb3 = false;

    std::array<widgets::CGridListCtrlEx*, 2> m_grids{};
    std::array<QButtonGroup*, 2> m_usages{};
    std::array<QSpinBox*, 2> m_maximum{};
    QLabel* m_link = nullptr;
    QToolButton* m_systemPicture = nullptr;
    std::array<QLabel*, 2> m_unknownUsage{};
};
