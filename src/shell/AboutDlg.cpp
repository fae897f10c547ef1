#include "shell/AboutDlg.h"

#include "platform/Settings.h"
#include "widgets/Pictures.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

AboutLinks AboutLinks::FromSettings()
{
    const QString section = QStringLiteral("Settings");
    return {platform::setting(section, QStringLiteral("ShopUrl")).toString(),
            platform::setting(section, QStringLiteral("ShopUsaUrl")).toString(),
            platform::setting(section, QStringLiteral("SupportUrl")).toString()};
}

namespace {

QLabel* linkLabel(const QString& address, QWidget* parent)
{
    auto* label = new QLabel(parent);
    const QUrl url(address, QUrl::StrictMode);
    const bool usable = !address.isEmpty() && url.isValid() &&
                        (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http"));
    if (usable) {
        label->setText(QStringLiteral("<a href=\"%1\">%2</a>")
                           .arg(url.toString(QUrl::FullyEncoded).toHtmlEscaped(), address.toHtmlEscaped()));
        label->setTextFormat(Qt::RichText);
        label->setOpenExternalLinks(true);
        label->setTextInteractionFlags(Qt::TextBrowserInteraction);
    } else {
        label->setText(QObject::tr("(keine Adresse eingestellt)"));
        label->setEnabled(false);
        label->setToolTip(QObject::tr("Für diesen Verweis ist keine Web-Adresse eingestellt."));
    }
    return label;
}

} // namespace

CAboutDlg::CAboutDlg(QWidget* parent, const AboutLinks& links, bool splash)
    : QDialog(parent), m_splash(splash)
{
    setWindowTitle(tr("Info über Nerevo"));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* icon = new QLabel(this);
    icon->setPixmap(Pictures::picture(QStringLiteral("pictures/nerevo.svg"), 64));
    top->addWidget(icon, 0, Qt::AlignTop);
    auto* version = new QLabel(tr("Nerevo, Version 1.1.5.3, Datum: 2025-06-01"), this);
    QFont f = version->font();
    f.setBold(true);
    version->setFont(f);
    top->addWidget(version, 1);
    layout->addLayout(top);

    auto* grid = new QGridLayout;
    const std::pair<QString, QString> rows[] = {
        {tr("Offizieller Qor Webshop:"), links.shop},
        {tr("Offizieller Qor Webshop (nur für USA):"), links.shopUsa},
        {tr("Produktinformationen und Support:"), links.support},
    };
    int r = 0;
    for (const auto& [label, address] : rows) {
        grid->addWidget(new QLabel(label, this), r, 0);
        grid->addWidget(linkLabel(address, this), r, 1);
        ++r;
    }
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("OK"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);

    if (m_splash) {
        m_splashTimer = new QTimer(this);
        m_splashTimer->setObjectName(QStringLiteral("splashTimer"));
        m_splashTimer->setSingleShot(true);
        m_splashTimer->setInterval(kSplashTime);
        connect(m_splashTimer, &QTimer::timeout, this, &QDialog::close);
        m_splashTimer->start();
    }
}
