#pragma once

// "PIN ändern": a new device PIN of up to four digits (0 to 9999; 0 switches
// the protection off), typed twice and confirmed with the current one. When
// the current PIN is 0 (or in service mode) there is nothing to confirm and
// the old PIN is not asked. On OK the caller's variable holds the new PIN; the
// caller writes it to the device and keeps it only when the write succeeded.

#include "widgets/EditorDialog.h"

#include <cstdint>

class QLabel;
class QLineEdit;

class CChangePW final : public CEditorDialog
{
    Q_OBJECT
public:
    static constexpr int kHighestPin = 9999;

    CChangePW(QWidget* parent, std::int16_t& pin, std::int16_t currentPin);

    [[nodiscard]] QLineEdit* OldPinEdit() const { return m_old; }
    [[nodiscard]] QLineEdit* NewPinEdit() const { return m_new; }
    [[nodiscard]] QLineEdit* ConfirmationEdit() const { return m_confirmation; }

protected:
    bool validate() override;
    void store() override;

private:
    std::int16_t& m_pin;
    std::int16_t m_current;
    std::int16_t m_newPin = 0;
    QLabel* m_oldLabel = nullptr;
    QLineEdit* m_old = nullptr;
    QLineEdit* m_new = nullptr;
    QLineEdit* m_confirmation = nullptr;
};
