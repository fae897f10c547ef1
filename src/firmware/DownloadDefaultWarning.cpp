#include "firmware/DownloadDefaultWarning.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

CDownloadDefaultWarning::CDownloadDefaultWarning(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Achtung - vor Update lesen!"));
    auto* icon = new QLabel(this);
    icon->setPixmap(QIcon::fromTheme(QStringLiteral("dialog-warning"),
                                     style()->standardIcon(QStyle::SP_MessageBoxWarning))
                        .pixmap(48, 48));
    icon->setAlignment(Qt::AlignTop);

    auto* texts = new QVBoxLayout;
    auto line = [&](const QString& text, bool bold = false) {
        auto* label = new QLabel(text, this);
        label->setWordWrap(true);
        if (bold) {
            QFont f = label->font();
            f.setBold(true);
            label->setFont(f);
        }
        texts->addWidget(label);
    };
    line(tr("Ein Firmware-Update kann dazu führen, dass alle Einstellungen zurückgesetzt werden!"), true);
    line(tr("Gehen Sie daher immer wie folgt vor:"));
    line(tr("1. Speichern Sie die Einstellungen (und falls vorhanden auch die Sensordaten)"));
    line(tr("2. Führen Sie das Update durch"));
    line(tr("3. Laden Sie die zuvor gespeicherten Einstellungen (ggfs. auch Sensordaten) in das Gerät zurück "
            "falls die Einstellungen nach dem Update zurückgesetzt wurden"));

    m_agreement = new QCheckBox(
        tr("Ich habe verstanden, Einstellungen (und ggfs. Sensordaten) sind gespeichert"), this);
    auto* buttons = new QDialogButtonBox(this);
    m_ok = buttons->addButton(tr("&Weitermachen"), QDialogButtonBox::AcceptRole);
    buttons->addButton(tr("Abbrechen"), QDialogButtonBox::RejectRole);
    m_ok->setEnabled(false);
    connect(m_agreement, &QCheckBox::toggled, m_ok, &QPushButton::setEnabled);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* top = new QHBoxLayout;
    top->addWidget(icon);
    top->addLayout(texts, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addSpacing(8);
    layout->addWidget(m_agreement);
    layout->addWidget(buttons);
    setMinimumWidth(520);
}
