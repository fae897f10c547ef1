#pragma once

// "Licht-Szenarien": the device's stored light scenes, a brightness for every
// channel and a name each, the time after which an active scene ends, and
// switching a scene on or off with a fade time. The switch acts at once; the
// scenes, names and time-out are written when the changes are saved.

#include "platform/Clock.h"
#include "shell/QorDeviceFormView.h"

#include <QByteArray>

#include <optional>
#include <vector>

class QButtonGroup;
class QLineEdit;
class QRadioButton;
class QSpinBox;
namespace widgets {
class CGridListCtrlEx;
}

struct CLightscene
{
    QByteArray channels; // as the device sent it; above 100 = not in the scene
    QString name;
};

class CLightscenesFormView : public CQorDeviceFormView
{
    Q_OBJECT
public:
    static constexpr int kNameLength = 16;
    static constexpr int kSlots = 8;

    explicit CLightscenesFormView(QWidget* parent = nullptr);

    void OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex, const QString& title) override;
    bool UpdateFromDevice(bool full) override;
    bool WriteToDevice() override;
    void SetModified(bool modified) override;
    void ShowValues() override;
    CQorDeviceDoc* GetConnectedDoc() override;

    [[nodiscard]] const std::vector<CLightscene>& scenes() const { return m_scenes; }
    [[nodiscard]] int sceneCount() const { return m_n; }
    [[nodiscard]] widgets::CGridListCtrlEx* grid() const { return m_grid; }

    // The activation word: command 6, on, scene, fade time.
    [[nodiscard]] static std::uint32_t ActivationWord(bool on, int scene, int fadeSeconds);

private:
    enum Change : std::uint8_t
    {
        ValuesChanged = 1,
        NamesChanged = 2,
        DurationChanged = 4,
    };

    [[nodiscard]] bool kelvra() const;
    [[nodiscard]] std::optional<model::Parameter> nameParameter(int j) const;
    [[nodiscard]] int offset(int j) const;
    void fillGrid();
    void buildColumns();
    void refreshHeadings();
    void takeNames();
    void onCellEdited(int row, int column);
    void onActivate(int choice);
    // A watched control changed: modified while a control differs from what was read.
    void controlChanged(std::uint8_t what);
    bool linkTrouble();

    std::vector<CLightscene> m_scenes;
    int m_n = 0;
    int m_rows = 0;
    bool m_fading = false;
    std::uint8_t m_changes = 0;
    int m_lastStatusScene = -1;
    std::optional<platform::TimePoint> m_lastStatus;

    widgets::CGridListCtrlEx* m_grid = nullptr;
    QSpinBox* m_duration = nullptr;
    QLineEdit* m_remaining = nullptr;
    QSpinBox* m_fade = nullptr;
    QButtonGroup* m_activation = nullptr;
    std::vector<QRadioButton*> m_radios;
    std::vector<QLineEdit*> m_names;
};
