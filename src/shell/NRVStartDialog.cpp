/*
 * Builds a white panel in its constructor: a banner with a hide button, hints for connecting, and
 * a grid of buttons made from StartDeviceKinds(). A click on a device button carries that kind's
 * family and type code to CreateConnection, which emits connectionAdded once a record exists. The
 * hide button leads to OnHideButton and switchedOff instead. The connection list is held by
 * reference, so it must outlive the panel.
 */
#include "shell/NRVStartDialog.h"

#include "shell/DeviceKinds.h"
#include "widgets/Pictures.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QLabel* heading(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QFont f = label->font();
    // Scales the label's own font, so headings follow the application font: 10 pt becomes 12.5 pt.
    f.setPointSizeF(f.pointSizeF() * 1.25);
    f.setBold(true);
    label->setFont(f);
    label->setWordWrap(true);
    return label;
}

} // namespace

CNRVStartDialog::CNRVStartDialog(devlink::CConnectionArray& list, ConnectionServices services,
                                 QWidget* parent)
    : QWidget(parent), m_list(list), m_services(std::move(services))
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    // A child widget does not paint its Window colour by itself; without this the parent's
    // background would show instead of white.
    setAutoFillBackground(true);

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* banner = new QLabel(this);
    banner->setPixmap(Pictures::picture(QStringLiteral("pictures/banner.svg"), 64));
    top->addWidget(banner);
    top->addStretch();
    auto* hide = new QToolButton(this);
    hide->setObjectName(QStringLiteral("hideButton"));
    hide->setIcon(Pictures::icon(QStringLiteral("pictures/close.svg")));
    hide->setIconSize(QSize(24, 24));
    hide->setAutoRaise(true);
    hide->setToolTip(tr("Startfenster ausblenden"));
    connect(hide, &QToolButton::clicked, this, &CNRVStartDialog::OnHideButton);
    top->addWidget(hide, 0, Qt::AlignTop);
    layout->addLayout(top);

    auto* icon = new QLabel(this);
    icon->setPixmap(Pictures::picture(QStringLiteral("pictures/connections.svg"), 40));
    auto* existing = new QHBoxLayout;
    existing->addWidget(icon, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->addWidget(heading(tr("Verbinden Sie sich mit einem bereits vorhandenen Gerät"), this));
    for (const QString& line :
         {tr("Gerät links auswählen, entweder Doppelklick oder auf \"Verbinden\" klicken"),
          tr("\"Verwalten\" klicken um bestehende Verbindungen zu ändern oder neue Verbindungen "
             "einzurichten")}) {
        auto* label = new QLabel(line, this);
        label->setWordWrap(true);
        texts->addWidget(label);
    }
    existing->addLayout(texts, 1);
    layout->addLayout(existing);

    layout->addWidget(heading(tr("oder"), this));
    layout->addWidget(heading(tr("Erstellen Sie eine neue Geräteverbindung"), this));

    auto* group = new QGroupBox(
        tr("Bitte wählen Sie das Gerät aus, mit welchem Sie eine neue Verbindung einrichten möchten"), this);
    auto* grid = new QGridLayout(group);
    int i = 0;
    for (const DeviceKind& kind : StartDeviceKinds()) {
        auto* cell = new QVBoxLayout;
        auto* button = new QPushButton(QCoreApplication::translate("DeviceKinds", kind.buttonText), group);
        // The object name is the picture's file name without folder and ending: "devices/abc.svg"
        // gives "abc". Renaming a picture therefore renames its button for whoever looks it up by
        // name.
        button->setObjectName(
            QString::fromLatin1(kind.picture).section(QLatin1Char('/'), -1).section('.', 0, 0));
        button->setIcon(Pictures::icon(QString::fromLatin1(kind.picture)));
        button->setIconSize(QSize(56, 56));
        button->setMinimumHeight(72);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        auto* label = new QLabel(QCoreApplication::translate("DeviceKinds", kind.label), group);
        label->setAlignment(Qt::AlignHCenter);
        cell->addWidget(button);
        cell->addWidget(label);
        // Three cells to a row: the fifth kind (i = 4) goes to row 1, column 1.
        grid->addLayout(cell, i / 3, i % 3);
        // The lambda keeps copies of both codes, because the reference `kind` ends with this pass
        // of the loop and the click comes later.
        const std::uint8_t family = kind.family;
        const std::uint8_t type = kind.typeCode;
        connect(button, &QPushButton::clicked, this,
                [this, family, type] { CreateConnection(family, type); });
        ++i;
    }
    layout->addWidget(group);
    layout->addStretch();
}

// The leading :: is needed to reach the free function, since the plain name would find this
// method. A null result adds nothing and emits nothing. The window above the panel is passed
// along, not the panel itself.
void CNRVStartDialog::CreateConnection(std::uint8_t family, std::uint8_t typeCode)
{
    if (devlink::CConnection* added = ::CreateConnection(window(), m_list, m_services, family, typeCode))
        Q_EMIT connectionAdded(added);
}

// Hides before emitting, so slots of switchedOff find the panel already hidden. The widget is not
// deleted and can be shown again.
void CNRVStartDialog::OnHideButton()
{
    hide();
    Q_EMIT switchedOff();
}
