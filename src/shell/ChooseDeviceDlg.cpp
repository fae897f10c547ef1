#include "shell/ChooseDeviceDlg.h"

#include "shell/DeviceKinds.h"
#include "widgets/Pictures.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

CChooseDeviceDlg::CChooseDeviceDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Neue Verbindung"));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);

    auto* layout = new QVBoxLayout(this);
    auto* prompt = new QLabel(tr("Bitte wählen Sie ein Gerät aus"), this);
    QFont bigger = prompt->font();
    bigger.setPointSizeF(bigger.pointSizeF() * 1.2);
    bigger.setBold(true);
    prompt->setFont(bigger);
    layout->addWidget(prompt);

    auto* grid = new QGridLayout;
    int i = 0;
    for (const DeviceKind& kind : ChooserDeviceKinds()) {
        auto* button = new QToolButton(this);
        const QString label = QCoreApplication::translate("DeviceKinds", kind.label);
        button->setObjectName(
            QString::fromLatin1(kind.picture).section(QLatin1Char('/'), -1).section('.', 0, 0));
        button->setText(label);
        button->setIcon(Pictures::icon(QString::fromLatin1(kind.picture)));
        button->setIconSize(QSize(72, 72));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setAutoRaise(true);
        // The longest names ("Halvaro Zephra LED Control") keep their margins.
        button->setMinimumWidth(std::max(150, button->sizeHint().width()));
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        const int family = kind.family;
        const int type = kind.typeCode;
        connect(button, &QToolButton::clicked, this, [this, family, type] {
            m_family = family;
            m_typeCode = type;
            accept();
        });
        grid->addWidget(button, i / 3, i % 3);
        ++i;
    }
    layout->addLayout(grid);
}
