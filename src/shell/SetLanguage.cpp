#include "shell/SetLanguage.h"

#include "shell/LanguageCatalogue.h"
#include "widgets/Pictures.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

CSetLanguage::CSetLanguage(QWidget* parent, int& language) : QDialog(parent), m_language(language)
{
    // The same title in every language, so that anyone finds it.
    setWindowTitle(QStringLiteral("Sprache / language / langue"));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);

    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    auto* picture = new QLabel(this);
    picture->setPixmap(Pictures::picture(QStringLiteral("pictures/language.svg"), 64));
    row->addWidget(picture, 0, Qt::AlignTop);
    auto* radios = new QGridLayout;
    m_choice = new QButtonGroup(this);
    const QString names[] = {
        QStringLiteral("Deutsch / German / Allemand"),
        QStringLiteral("Englisch / English / Anglais"),
        QStringLiteral("Französisch / French / Français"),
        QStringLiteral("Alternative"),
    };
    // A language whose catalogue this installation lacks cannot be chosen;
    // like the title, the note reads the same in every language.
    const QString missing = QStringLiteral("nicht enthalten / not included / non inclus");
    for (int i = 0; i < 4; ++i) {
        auto* radio = new QRadioButton(names[i], this);
        m_choice->addButton(radio, i);
        radios->addWidget(radio, i, 0);
        if (!LanguageCatalogue::Ships(i)) {
            radio->setEnabled(false);
            radio->setToolTip(missing);
            auto* note = new QLabel(QStringLiteral("(%1)").arg(missing), this);
            note->setObjectName(QStringLiteral("missingLanguage%1").arg(i));
            note->setEnabled(false);
            radios->addWidget(note, i, 1);
        }
    }
    const int initial = language >= 0 && language < 4 && LanguageCatalogue::Ships(language) ? language : 0;
    m_choice->button(initial)->setChecked(true);
    radios->setColumnStretch(1, 1);
    row->addLayout(radios, 1);
    layout->addLayout(row);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&OK"));
    connect(buttons, &QDialogButtonBox::accepted, this, &CSetLanguage::accept);
    layout->addWidget(buttons);
}

void CSetLanguage::accept()
{
    m_language = m_choice->checkedId();
    QDialog::accept();
}
