#include "editors/water/ConfigFeeder.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

CConfigFeeder::CConfigFeeder(QWidget* parent, int& number) : QDialog(parent), m_number(number)
{
    setWindowTitle(tr("Futterautomat konfigurieren"));
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    auto* text =
        new QLabel(tr("Wählen Sie die Nummer und drücken Sie danach die Taste für die manuelle Fütterung "
                      "am Futterautomaten."));
    text->setWordWrap(true);
    layout->addWidget(text);
    auto* row = new QHBoxLayout;
    for (int n = 0; n < 4; ++n) {
        auto* b = new QPushButton(QString::number(n + 1));
        b->setObjectName(QStringLiteral("number%1").arg(n + 1));
        connect(b, &QPushButton::clicked, this, [this, n] {
            m_number = n;
            accept();
        });
        row->addWidget(b);
    }
    layout->addLayout(row);
    auto* cancel = new QPushButton(tr("&Abbrechen"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(cancel, 0, Qt::AlignRight);
}
