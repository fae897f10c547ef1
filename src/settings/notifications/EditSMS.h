#pragma once

// The editor of one text message of an SMS module: it shows only the fields
// that the chosen condition and mode use.

#include "settings/notifications/SMS.h"
#include "widgets/EditorDialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;
class QTimeEdit;

class CEditSMS : public CEditorDialog
{
    Q_OBJECT
public:
    // `firmware` is the module's (3.01 = 3.01); `connection` 0 serial bus, 1 accessory bus.
    CEditSMS(QWidget* parent, double firmware, CSMS* entry, int connection);

    // The external inputs are conditions from module firmware 3.01 on the accessory bus.
    [[nodiscard]] static bool OffersExternalInputs(double firmware, int connection);

    [[nodiscard]] QLineEdit* phoneEdit() const { return m_phone; }
    [[nodiscard]] QPlainTextEdit* textEdit() const { return m_text; }
    [[nodiscard]] QCheckBox* reportBox() const { return m_report; }
    [[nodiscard]] QComboBox* conditionList() const { return m_condition; }
    [[nodiscard]] QComboBox* modeList() const { return m_mode; }
    [[nodiscard]] QLabel* timeLabel() const { return m_timeLabel; }
    [[nodiscard]] QTimeEdit* timePicker() const { return m_time; }
    [[nodiscard]] QSpinBox* addressSpin() const { return m_address; }
    [[nodiscard]] QLabel* passwordLabel() const { return m_passwordLabel; }
    [[nodiscard]] QLineEdit* passwordEdit() const { return m_password; }

public Q_SLOTS:
    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void store() override;

private:
    void FillModeList();
    void UpdateModeControls();
    void limitText();

    CSMS* m_entry;
    int m_connection;
    QLineEdit* m_phone = nullptr;
    QPlainTextEdit* m_text = nullptr;
    QCheckBox* m_report = nullptr;
    QComboBox* m_condition = nullptr;
    QComboBox* m_mode = nullptr;
    QLabel* m_timeLabel = nullptr;
    QTimeEdit* m_time = nullptr;
    QSpinBox* m_address = nullptr;
    QLabel* m_addressLabel = nullptr;
    QSpinBox* m_responseTime = nullptr;
    QLabel* m_passwordLabel = nullptr;
    QLineEdit* m_password = nullptr;
    bool m_cutting = false;
    int m_shownAddress = 0;
    bool m_addressEdited = false;
};
