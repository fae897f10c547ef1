/*
 * Declares the dialog that edits one analogue output's record. It keeps only a reference to the
 * caller's record, so that record must outlive the dialog. The interface number and the device are
 * constructor arguments with no member of their own. The accessors expose the widgets, which
 * belong to the dialog.
 */
#pragma once

// "1-10V-Schnittstelle": the function an analogue output follows, its
// instance or sensor, its output voltage range and its description.

#include "editors/switching/OneToTenVInterfacePara.h"
#include "widgets/EditorDialog.h"

class CQorDevice;
class QComboBox;
class QLineEdit;

namespace switching {
class CFunctionChooser;
}

class CEditOneToTenVInt final : public CEditorDialog
{
    Q_OBJECT
public:
    CEditOneToTenVInt(QWidget* parent, COneToTenVInterfacePara& record, int interface,
                      const CQorDevice& device);

    [[nodiscard]] QComboBox* functionList() const { return m_functions; }
    [[nodiscard]] QComboBox* secondList() const { return m_second; }
    [[nodiscard]] QLineEdit* uMinEdit() const { return m_uMin; }
    [[nodiscard]] QLineEdit* uMaxEdit() const { return m_uMax; }
    [[nodiscard]] QLineEdit* descriptionEdit() const { return m_description; }

protected:
    void store() override;

private:
    COneToTenVInterfacePara& m_record;
    QComboBox* m_functions = nullptr;
    QComboBox* m_second = nullptr;
    QLineEdit* m_uMin = nullptr;
    QLineEdit* m_uMax = nullptr;
    QLineEdit* m_description = nullptr;
    // Only forward-declared here, so code that uses the chooser's members must include its own
    // header.
    switching::CFunctionChooser* m_chooser = nullptr;
};
