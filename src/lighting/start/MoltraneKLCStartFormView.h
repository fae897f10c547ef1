#pragma once

// The general page of the Halvaro edition: identity, language, the clock
// with "PC- Zeit", which channels the controller's display shows and for how
// long, and (in expert mode) the display's backlight.

#include "model/IlluminationPara.h"
#include "shell/QorDeviceFormView.h"

#include <vector>

class CClampingSpinBox;
class CClockRow;
class CIdentitySection;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTimeEdit;
namespace widgets {
class CGridListCtrlEx;
}

// Fills a start page's language list: "Deutsch", "Englisch", "Französisch",
// "Spanisch" for the device's values 0 to 3, nothing selected.
void FillDeviceLanguageCombo(QComboBox& combo);

class CMoltraneKLCStartFormView : public CQorDeviceFormView
{
    Q_OBJECT
public:
    explicit CMoltraneKLCStartFormView(QWidget* parent = nullptr);

    void OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex, const QString& title) override;
    bool UpdateFromDevice(bool full) override;
    void ShowValues() override;
    CQorDeviceDoc* GetConnectedDoc() override;

    [[nodiscard]] widgets::CGridListCtrlEx* displayList() const { return m_displayList; }

private:
    devlink::BusCode loadDisplayList();
    devlink::BusCode writeDisplayList();
    bool refreshClock();

    CIdentitySection* m_identity = nullptr;
    QComboBox* m_language = nullptr;
    CClockRow* m_clock = nullptr;
    CClampingSpinBox* m_days = nullptr;
    QLabel* m_daysLabel = nullptr;
    widgets::CGridListCtrlEx* m_displayList = nullptr;
    CClampingSpinBox* m_duration = nullptr;
    QComboBox* m_timeAndDate = nullptr;
    QLabel* m_timeAndDateLabel = nullptr;
    QGroupBox* m_backlight = nullptr;
    QLineEdit* m_bright = nullptr;
    QLineEdit* m_dark = nullptr;
    QTimeEdit* m_darkFrom = nullptr;
    QTimeEdit* m_darkUntil = nullptr;
    form::Field* m_timeField = nullptr;
    form::Field* m_dateField = nullptr;
    form::Field* m_listField = nullptr;
    form::FlagId m_listChanged;
    // The channels' settings as last read: the display bit is written into
    // these copies, never into records another page may be editing.
    // Each row's state as the device last held it.
    std::vector<bool> m_shown;
    bool m_refocus = true;
};
