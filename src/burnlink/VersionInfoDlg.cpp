/*
 * Builds the version box: program icon, bold title, version line and an OK button. The constructor
 * takes icon and version from QApplication, so both must be set before the box is created.
 * versionText is static and depends on its argument alone, so it works without a dialog.
 */
#include "burnlink/VersionInfoDlg.h"

#include "burnlink/Messages.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

namespace burnlink {

// Pads the first two parts to two digits: "1.20" becomes "V01,L20". Further parts are ignored, a
// part that is no number counts as 0, and text without a dot gives just "ver".
QString CVersionInfoDlg::versionText(const QString& version)
{
    const QStringList parts = version.split(QLatin1Char('.'));
    if (parts.size() < 2)
        return QStringLiteral("ver");
    return QStringLiteral("V%1,L%2")
        .arg(parts[0].toInt(), 2, 10, QLatin1Char('0'))
        .arg(parts[1].toInt(), 2, 10, QLatin1Char('0'));
}

CVersionInfoDlg::CVersionInfoDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Version Information"));
    auto* icon = new QLabel(this);
    QIcon programIcon = QApplication::windowIcon();
    // The icon theme may lack the program's icon; the style's drive icon then stands in.
    if (programIcon.isNull())
        programIcon = style()->standardIcon(QStyle::SP_DriveHDIcon);
    icon->setPixmap(programIcon.pixmap(48, 48));
    icon->setAlignment(Qt::AlignTop);
    auto* title = new QLabel(QLatin1String(kProgramTitle), this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    auto* text = new QVBoxLayout;
    text->setSpacing(6);
    text->addWidget(title);
    text->addWidget(new QLabel(versionText(QApplication::applicationVersion()), this));
    text->addStretch();
    auto* top = new QHBoxLayout;
    top->setSpacing(16);
    top->addWidget(icon);
    top->addLayout(text, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 18, 18, 12);
    layout->setSpacing(16);
    layout->addLayout(top);
    layout->addWidget(buttons);
    setMinimumWidth(300);
}

} // namespace burnlink
