#pragma once

// "Futterautomat konfigurieren": which number the feeder whose manual-feed key
// is pressed next takes. The buttons "1" to "4" store 0 to 3 and close with OK.

#include <QDialog>

class CConfigFeeder final : public QDialog
{
    Q_OBJECT
public:
    CConfigFeeder(QWidget* parent, int& number);

private:
    int& m_number;
};
