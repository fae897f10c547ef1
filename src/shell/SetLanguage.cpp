#include "shell/SetLanguage.h"

#include "widgets/Pictures.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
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
    auto* radios = new QVBoxLayout;
    m_choice = new QButtonGroup(this);
    const QString names[] = {
        QStringLiteral("Deutsch / German / Allemand"),
        QStringLiteral("Englisch / English / Anglais"),
        QStringLiteral("Französisch / French / Français"),
        QStringLiteral("Alternative"),
    };
    for (int i = 0; i < 4; ++i) {
        auto* radio = new QRadioButton(names[i], this);
        m_choice->addButton(radio, i);
        radios->addWidget(radio);
    }
    const int initial = language >= 0 && language < 4 ? language : 0;
    m_choice->button(initial)->setChecked(true);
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
