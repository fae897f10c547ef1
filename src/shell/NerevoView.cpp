#include "shell/NerevoView.h"

#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

CNerevoView::CNerevoView(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* text = new QLabel(tr("Verbinden Sie sich über die Navigationsleiste mit einem Gerät."), this);
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);
    layout->addWidget(text);
}

void CNerevoView::contextMenuEvent(QContextMenuEvent* event)
{
    // The document holds nothing to cut, copy or paste; the menu is there
    // with its commands unavailable.
    QMenu menu(tr("Bearbeiten"), this);
    for (const QString& name : {tr("&Ausschneiden"), tr("&Kopieren"), tr("&Einfügen")})
        menu.addAction(name)->setEnabled(false);
    menu.exec(event->globalPos());
}
