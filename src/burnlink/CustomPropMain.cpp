#include "burnlink/CustomPropMain.h"

#include "burnlink/CustomPropSound.h"
#include "burnlink/Messages.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace burnlink {

CCustomPropMain::CCustomPropMain(const CustomizeSettings& settings, CBurnlinkFolders folders, QWidget* parent)
    : QDialog(parent), m_settings(settings), m_folders(std::move(folders)), m_tabs(new QTabWidget(this))
{
    setWindowTitle(message(msg::CustomizeCaption));
    m_sound = new CCustomPropSound(m_settings, m_tabs);
    auto* tool = new QWidget(m_tabs);
    m_toolTips = new QCheckBox(QStringLiteral("&Tooltips"), tool);
    m_toolTips->setChecked(m_settings.toolTips != 0);
    auto* toolLayout = new QVBoxLayout(tool);
    toolLayout->addWidget(m_toolTips);
    toolLayout->addStretch();
    connect(m_toolTips, &QCheckBox::clicked, this,
            [this] { m_settings.toolTips = m_toolTips->isChecked() ? 1 : 0; });
    m_tabs->addTab(m_sound, QStringLiteral("Sound"));
    m_tabs->addTab(tool, QStringLiteral("Tooltips"));
    connect(m_tabs, &QTabWidget::currentChanged, this,
            [this](int i) { m_toolPageShown = m_toolPageShown || i == 1; });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel |
                                             QDialogButtonBox::Apply | QDialogButtonBox::Help,
                                         this);
    // This sheet has no help of its own.
    buttons->button(QDialogButtonBox::Help)->setEnabled(false);
    buttons->button(QDialogButtonBox::Help)
        ->setToolTip(QStringLiteral("This version has no help for the settings"));
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        apply();
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons->button(QDialogButtonBox::Apply), &QPushButton::clicked, this, &CCustomPropMain::apply);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addWidget(buttons);
}

void CCustomPropMain::apply()
{
    m_sound->apply(m_folders);
    if (m_toolPageShown)
        m_settings.saveToolTips(m_folders);
}

} // namespace burnlink
