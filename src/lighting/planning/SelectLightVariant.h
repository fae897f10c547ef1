#pragma once

// "Leuchten-Variante auswählen": adapts a project template, made for one unit
// of a lamp family, to the variant the user owns by multiplying every light
// source's maximum brightness by the variant's number of units.

#include "lighting/planning/LumenweaveProject.h"
#include "widgets/EditorDialog.h"

class QComboBox;

class CSelectLightVariant final : public CEditorDialog
{
    Q_OBJECT
public:
    enum LightVariantKind
    {
        Lightbar = 0,
        NocturoStick = 1,
        Moltrane = 2,
        Halvaro = 3,
        KV7 = 4,
        Verdelle = 5,
    };

    CSelectLightVariant(int kind, CLumenweaveProject* project, QWidget* parent = nullptr);

    [[nodiscard]] QComboBox* variantList() const { return m_list; }
    // The number of units of entry `index` of a kind; 0 for none.
    [[nodiscard]] static int factorOf(int kind, int index);
    // The entries of a kind, in order.
    [[nodiscard]] static QStringList entriesOf(int kind);

protected:
    bool validate() override;
    void store() override;

private:
    int m_kind;
    CLumenweaveProject* m_project;
    QComboBox* m_list = nullptr;
};
