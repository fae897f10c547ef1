#pragma once

// "Kelvra Demo": drives a group of Kelvra lights over the demonstration link
// on its own port - a passing cloud, a single flash, a thunderstorm,
// automatic clouds and colour change - and sets their clocks, an address and
// the radio channel. Modeless; closing only hides it, the effects run on.

#include <QDialog>

class QCheckBox;
class QDoubleSpinBox;
class QSpinBox;
class QTimer;

class CKelvraDemo : public QDialog
{
    Q_OBJECT
public:
    explicit CKelvraDemo(QWidget* owner = nullptr);

    // The demonstration command: opens the link and shows the one dialog of
    // `owner`; nothing when the link cannot be opened.
    static CKelvraDemo* OnKelvraDemo(QWidget* owner);

    void startCloud();
    void startFlash();
    void startStorm();
    void toggleAutoClouds();
    void toggleColourChange();
    void askTemperature();
    void saveAddress();
    void setClock();
    void saveRadioChannel();

private:
    QSpinBox* number(const char* name, int value, int maximum = 999);

    QSpinBox* m_cloudDuration = nullptr;
    QSpinBox* m_cloudDarkening = nullptr;
    QCheckBox* m_autoClouds = nullptr;
    QSpinBox* m_flashCount = nullptr;
    QSpinBox* m_flashBrightness = nullptr;
    QCheckBox* m_colourChange = nullptr;
    QSpinBox* m_colourDuration = nullptr;
    QSpinBox* m_stormDuration = nullptr;
    QSpinBox* m_stormDarkening = nullptr;
    QSpinBox* m_stormFlashBrightness = nullptr;
    QCheckBox* m_sound = nullptr;
    QSpinBox* m_lights = nullptr;
    QSpinBox* m_firstAddress = nullptr;
    QSpinBox* m_newAddress = nullptr;
    QSpinBox* m_radioChannel = nullptr;
    QDoubleSpinBox* m_temperature = nullptr;
    QTimer* m_timer = nullptr;
};
