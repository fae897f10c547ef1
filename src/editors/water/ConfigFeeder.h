#pragma once

// "Futterautomat konfigurieren": which number the feeder whose manual-feed key
// is pressed next takes. The buttons "1" to "4" store 0 to 3 and close with OK.

#include "widgets/EditorDialog.h"

class CConfigFeeder final : public CEditorDialog
{
    Q_OBJECT
public:
    CConfigFeeder(QWidget* parent, int& number);

protected:
    void store() override { m_number = m_chosen; }

private:
    int& m_number;
    int m_chosen = 0;
};
