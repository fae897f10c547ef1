#pragma once

// "VorTech-Modus": one program entry of a VorTech pump - its mode and the
// values that mode needs (maximum speed, pulse period, master pump, the
// controller's pump channel) and, when the caller has them, its start and
// end time of day.

#include "widgets/EditorDialog.h"

#include <array>
#include <cstdint>

class QComboBox;
class QLabel;
class QLineEdit;
class QTimeEdit;
class QWidget;

class CEditVorTechMode final : public CEditorDialog
{
    Q_OBJECT
public:
    // `times` (start and end, minutes of the day) may be null; with
    // `withoutController` the controller-driven mode is not offered.
    CEditVorTechMode(QWidget* parent, std::array<std::uint8_t, 4>& record,
                     std::array<std::uint16_t, 2>* times, bool withoutController);

    [[nodiscard]] QComboBox* modeBox() const { return m_mode; }
    [[nodiscard]] QLineEdit* speedEdit() const { return m_speed; }
    [[nodiscard]] QLineEdit* channelEdit() const { return m_channel; }
    [[nodiscard]] QLineEdit* masterEdit() const { return m_master; }
    [[nodiscard]] QLineEdit* pulseEdit() const { return m_pulse; }
    [[nodiscard]] QTimeEdit* startEdit() const { return m_start; }
    [[nodiscard]] QTimeEdit* endEdit() const { return m_end; }

protected:
    void store() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Validate();
    void ShowControls();
    [[nodiscard]] int selectedMode() const;

    std::array<std::uint8_t, 4>& m_record;
    std::array<std::uint16_t, 2>* m_times;
    int m_selected;
    int m_speedValue = 0;
    int m_masterValue = 1;
    int m_channelValue = 1;
    double m_pulseValue = 0.0;
    QComboBox* m_mode = nullptr;
    QLineEdit* m_speed = nullptr;
    QLineEdit* m_channel = nullptr;
    QLineEdit* m_master = nullptr;
    QLineEdit* m_pulse = nullptr;
    QWidget* m_speedRow = nullptr;
    QWidget* m_channelRow = nullptr;
    QWidget* m_masterRow = nullptr;
    QWidget* m_pulseRow = nullptr;
    QWidget* m_timesRow = nullptr;
    QTimeEdit* m_start = nullptr;
    QTimeEdit* m_end = nullptr;
};
