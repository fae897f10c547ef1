#pragma once

// Asks for the SIM card's PUK, which the SMS module passes to the card.

#include "widgets/EditorDialog.h"

#include <cstdint>

class QLineEdit;

class CEnterPUK : public CEditorDialog
{
    Q_OBJECT
public:
    CEnterPUK(QWidget* parent, std::uint32_t* puk);

    [[nodiscard]] QLineEdit* pukEdit() const { return m_edit; }

protected:
    bool validate() override;
    void store() override;

private:
    std::uint32_t* m_puk;
    QLineEdit* m_edit = nullptr;
    std::uint32_t m_typed = 0;
};
