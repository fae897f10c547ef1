#pragma once

// "Digitaler Eingang": what a digital input starts - a water change, a
// maintenance, a feed pause, the thunderstorm or nothing - and its description.

#include "editors/switching/DigitalInputEntry.h"
#include "widgets/EditorDialog.h"

class CQorDevice;
class QComboBox;
class QLineEdit;

class CEditDigitalInput final : public CEditorDialog
{
    Q_OBJECT
public:
    CEditDigitalInput(QWidget* parent, const CQorDevice& device, DigitalInputEntry& entry);

    [[nodiscard]] QComboBox* functionList() const { return m_function; }
    [[nodiscard]] QLineEdit* descriptionEdit() const { return m_description; }

protected:
    void store() override;

private:
    DigitalInputEntry& m_entry;
    QComboBox* m_function = nullptr;
    QLineEdit* m_description = nullptr;
};
