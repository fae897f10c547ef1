#pragma once

// "Kapazitive Tasten": diagnosis and calibration of the six touch keys of a
// Kelvra light or a Vantorix 4. While open it reads the keys' raw values
// every 500 ms and shows each one absolute, relative to the first reading,
// and the lowest and highest relative value seen; it starts the device's
// calibration, shows the stored calibration and switches between the
// device's standard calibration and its own.

#include <QDialog>

#include <array>

class CQorDevice;
class QPushButton;
class QRadioButton;
class QTimer;
namespace widgets {
class CGridListCtrlEx;
}

class CCTouchSetup : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kKeys = 6;
    // exec() ends with this when a device access failed.
    static constexpr int kFailed = 2;

    CCTouchSetup(CQorDevice& device, QWidget* parent = nullptr);

    // Only these families have the keys.
    [[nodiscard]] static bool Supports(const CQorDevice& device);

    void OnTimer();
    void OnResetView();
    void OnCalibrateKeys();
    void OnUseOwnCalibration();
    void OnUseStandardCalibration();

    [[nodiscard]] widgets::CGridListCtrlEx* list() const { return m_list; }

private:
    struct Numbers
    {
        int live;
        int relative; // 0: the page computes it
        int startCalibration;
        int calibrationInUse;
        int calibration;
    };
    [[nodiscard]] Numbers numbers() const;
    [[nodiscard]] bool hasCalibration() const;
    [[nodiscard]] bool hasCalColumn() const;
    bool ReadCalibration();
    void fail();

    CQorDevice& m_device;
    std::array<int, kKeys> m_lowest{};
    std::array<int, kKeys> m_highest{};
    std::array<int, kKeys> m_first{};
    bool m_firstTaken = false;
    widgets::CGridListCtrlEx* m_list = nullptr;
    QPushButton* m_calibrate = nullptr;
    QRadioButton* m_own = nullptr;
    QRadioButton* m_standard = nullptr;
    QTimer* m_timer = nullptr;
};
