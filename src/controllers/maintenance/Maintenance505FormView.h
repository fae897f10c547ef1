#pragma once

// "Wartung": one maintenance program of a controller - the sockets, 1-10 V
// interfaces and light-bar channels it holds at fixed states while the tank is
// serviced, its longest duration, its start on a power failure and what
// happens when the power returns. The program is started and stopped here at
// once; everything else waits for the save.

#include "shell/QorDeviceFormView.h"

#include <QByteArray>

#include <array>
#include <optional>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
namespace widgets {
class CGridListCtrlEx;
}

class CMaintenance505FormView : public CQorDeviceFormView
{
    Q_OBJECT
public:
    explicit CMaintenance505FormView(QWidget* parent = nullptr);

    void OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex, const QString& title) override;
    void ShowValues() override;
    bool OnViewDeactivated() override;
    CQorDeviceDoc* GetConnectedDoc() override;
    void EndModes() override;

    void SwitchProgram(bool on);
    void RefreshStatus();

    // For tests and the screenshot run.
    [[nodiscard]] widgets::CGridListCtrlEx* socketList() const { return m_sockets; }
    [[nodiscard]] widgets::CGridListCtrlEx* interfaceList() const { return m_interfaces; }
    [[nodiscard]] widgets::CGridListCtrlEx* lightBarList() const { return m_lightBars; }
    [[nodiscard]] QCheckBox* activeBox() const { return m_active; }
    [[nodiscard]] QLineEdit* remainingEdit() const { return m_remaining; }
    [[nodiscard]] QSpinBox* durationBox() const { return m_duration; }
    [[nodiscard]] QCheckBox* powerFailureBox() const { return m_powerFailure; }
    [[nodiscard]] QButtonGroup* powerReturnChoice() const { return m_powerReturn; }
    [[nodiscard]] QSpinBox* powerReturnMinutesBox() const { return m_minutes; }

private:
    enum class Family
    {
        Vantorix3,
        Vantorix4,
        Vazu,
        Other
    };
    struct Numbers; // the program's parameter numbers on this family

    void buildControls();
    [[nodiscard]] devlink::BusCode readAll();
    [[nodiscard]] devlink::BusCode writeSockets();
    [[nodiscard]] devlink::BusCode writeInterfaces();
    [[nodiscard]] devlink::BusCode writeLightBars();
    // The power-failure settings word, or with `minutes` the minutes after the power returns.
    [[nodiscard]] devlink::BusCode writePowerItem(bool minutes);
    [[nodiscard]] std::optional<int> setBase() const;
    [[nodiscard]] std::optional<int> statusBase() const;
    [[nodiscard]] int program() const { return subIndex(); }
    [[nodiscard]] int socketWords() const;
    [[nodiscard]] int interfaceCount() const;
    [[nodiscard]] int percentPairs() const;
    void fillGrids();
    void onPercentEdited(widgets::CGridListCtrlEx* grid, int row, int column);
    void flag(form::FlagId id);

    Family m_family = Family::Other;
    bool m_hasLightBars = false;
    bool m_busLightBars = false;
    bool m_powerFunctions = false;
    bool m_twentyChannels = false;
    bool m_startedHere = false;
    bool m_isActive = false;

    std::array<std::uint16_t, 4> m_affected{};
    std::array<std::uint16_t, 4> m_states{};
    std::array<std::uint16_t, 2> m_interfacesAffected{};
    std::array<std::uint8_t, 32> m_percent{};
    QByteArray m_bars;    // the controller's own light-bar ports, a byte a channel
    QByteArray m_busBars; // light bars on the accessory bus
    QString m_deviceHolds;

    widgets::CGridListCtrlEx* m_sockets = nullptr;
    widgets::CGridListCtrlEx* m_interfaces = nullptr;
    widgets::CGridListCtrlEx* m_lightBars = nullptr;
    QLineEdit* m_description = nullptr;
    QLineEdit* m_deviceDescription = nullptr;
    QLabel* m_deviceDescriptionLabel = nullptr;
    QSpinBox* m_duration = nullptr;
    QCheckBox* m_active = nullptr;
    QLineEdit* m_remaining = nullptr;
    QCheckBox* m_powerFailure = nullptr;
    QButtonGroup* m_powerReturn = nullptr;
    QSpinBox* m_minutes = nullptr;
    QRadioButton* m_powerOk = nullptr;
    QRadioButton* m_powerFailed = nullptr;
    QLabel* m_systemLink = nullptr;

    form::FlagId m_socketsChanged;
    form::FlagId m_interfacesChanged;
    form::FlagId m_lightBarsChanged;
    form::FlagId m_durationChanged;
    form::FlagId m_deviceDescriptionChanged;
    form::FlagId m_powerChanged;
    form::FlagId m_minutesChanged;
};
