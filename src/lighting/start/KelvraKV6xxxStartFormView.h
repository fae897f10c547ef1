#pragma once

// The "Allgemein" page of a Kelvra KV6 light: its identity and firmware
// state, language, clock and date, position, the radio link to other lights
// (channel, role, address, a slave's time offset) and, in expert mode, the
// display's brightness, dark period and keys. The KV7's page is this page
// with a few more settings (CKelvraKV7xxxStartFormView).

#include "shell/QorDeviceFormView.h"

class CClampingSpinBox;
class CClockRow;
class CHemisphereRow;
class CIdentitySection;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QGroupBox;
class QLineEdit;
class QTimeEdit;
class QVBoxLayout;

// What the two lights' pages differ in.
struct KelvraStartVariant
{
    bool readsLanguageAndDisplay; // the KV7 leaves them unread, shown empty until entered
    bool keysNeedFirmware;        // "Tastatur deaktivieren" disabled before firmware 1.07
    bool displayNeedsKeys;        // the display group only for lights with display and keys
    const char* displayTitle;
    const char* offsetLabel;
};

class CKelvraKV6xxxStartFormView : public CQorDeviceFormView
{
    Q_OBJECT
public:
    explicit CKelvraKV6xxxStartFormView(QWidget* parent = nullptr);

    void OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex, const QString& title) override;
    bool UpdateFromDevice(bool full) override;
    bool WriteToDevice() override;
    void ShowValues() override;
    CQorDeviceDoc* GetConnectedDoc() override;

    // Reads the light's clock and date into the pickers that the user is not editing.
    bool RefreshClock();

protected:
    CKelvraKV6xxxStartFormView(const KelvraStartVariant& variant, QWidget* parent);

    // Run first in the full read (the KV7's dimming level).
    virtual devlink::BusCode readBeforeSettings() { return devlink::BusCode::Ok; }
    // The KV7's idle step after the clock.
    virtual void idleAfterClock() {}
    // False for settings whose failure ends the run without the question.
    [[nodiscard]] virtual bool asksAboutFailure(const form::Field* failed) const
    {
        Q_UNUSED(failed)
        return true;
    }
    // Asks whether to drop the link after a failure; true when the user said yes.
    bool askAboutLink();
    [[nodiscard]] int firmware() const;

    [[nodiscard]] QVBoxLayout* pageLayout() const { return m_pageLayout; }
    [[nodiscard]] QFormLayout* clockForm() const { return m_clockForm; }
    [[nodiscard]] QGroupBox* displayGroup() const { return m_displayGroup; }

private:
    void buildControls();
    void bindControls();

    const KelvraStartVariant& m_variant;
    QVBoxLayout* m_pageLayout = nullptr;
    QFormLayout* m_clockForm = nullptr;
    CIdentitySection* m_identity = nullptr;
    QComboBox* m_language = nullptr;
    CClockRow* m_clock = nullptr;
    CHemisphereRow* m_latitude = nullptr;
    CHemisphereRow* m_longitude = nullptr;
    QComboBox* m_radioChannel = nullptr;
    QComboBox* m_radioMode = nullptr;
    CClampingSpinBox* m_radioAddress = nullptr;
    CClampingSpinBox* m_masterOffset = nullptr;
    QGroupBox* m_displayGroup = nullptr;
    QLineEdit* m_bright = nullptr;
    QLineEdit* m_dark = nullptr;
    QTimeEdit* m_darkFrom = nullptr;
    QTimeEdit* m_darkUntil = nullptr;
    QCheckBox* m_keysDisabled = nullptr;
    form::Field* m_timeField = nullptr;
    form::Field* m_dateField = nullptr;
};
