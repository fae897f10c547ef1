/*
 * Offers four number buttons, each of which picks a feeder number and closes the dialog in one
 * click.
 */
#include "editors/water/ConfigFeeder.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// Keeps a reference to the caller's number, which therefore has to outlive the dialog.
CConfigFeeder::CConfigFeeder(QWidget* parent, int& number)
    : CEditorDialog(parent, tr("Futterautomat konfigurieren")), m_number(number)
{
    // A number button is the dialog's OK; only "&Abbrechen" stays below.
    delete buttons()->button(QDialogButtonBox::Ok);
    auto* text =
        new QLabel(tr("Wählen Sie die Nummer und drücken Sie danach die Taste für die manuelle Fütterung "
                      "am Futterautomaten."));
    text->setWordWrap(true);
    contentLayout()->addWidget(text);
    auto* row = new QHBoxLayout;
    for (int n = 0; n < 4; ++n) {
        auto* b = new QPushButton(QString::number(n + 1));
        b->setObjectName(QStringLiteral("number%1").arg(n + 1));
        // Otherwise Enter could press a number button that merely has the focus.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, n] {
            // Set before accept(), because store() copies m_chosen to the caller's variable.
            m_chosen = n;
            accept();
        });
        row->addWidget(b);
    }
    contentLayout()->addLayout(row);
}
