/*
 * Builds a white, non-modal box with a picture, a line of text and a busy bar, and leaves it
 * hidden until its owner shows it.
 */
#include "shell/IsConnectingDialog.h"

#include "widgets/Pictures.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

CIsConnectingDialog::CIsConnectingDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Verbinde ..."));
    // Non-modal, so show() returns at once and the connect command can go on with its probe.
    setModal(false);
    // Both title bar buttons go, as reject() does nothing here.
    setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint & ~Qt::WindowContextHelpButtonHint);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);

    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    auto* picture = new QLabel(this);
    picture->setPixmap(Pictures::picture(QStringLiteral("pictures/connecting.svg"), 48));
    row->addWidget(picture);
    row->addWidget(new QLabel(tr("Lade Systeminformationen ... bitte warten"), this), 1);
    layout->addLayout(row);
    // A range of 0 to 0 makes the bar run without a position.
    auto* bar = new QProgressBar(this);
    bar->setRange(0, 0);
    bar->setTextVisible(false);
    layout->addWidget(bar);
    setMinimumWidth(360);
    hide();
}
