/*
 * Builds the dialog, fills its text once in the constructor and hands the user's choice back
 * through a bool of the caller. The agreement box gates the accept button, and accept() tests the
 * same box again before it writes the result. A missing text file costs only the terms on screen;
 * the dialog stays usable.
 */
#include "firmware/DownloadWarning.h"

#include "firmware/RtfText.h"
#include "platform/Folders.h"
#include "platform/Prompt.h"
#include "shell/NerevoApp.h"
#include "shell/QorDeviceFormView.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

CDownloadWarning::CDownloadWarning(QWidget* parent, Kind kind, bool* result, CQorDevice* device,
                                   bool showOptions)
    : QDialog(parent), m_result(result), m_device(device)
{
    setWindowTitle(tr("Warnung!"));
    m_options = new QGroupBox(tr("Update-Optionen"), this);
    m_wait = new QCheckBox(
        tr("Vor dem Update darauf warten, dass alle angeschlossenen Plugrails geschaltet haben"), m_options);
    auto* optionsLayout = new QVBoxLayout(m_options);
    optionsLayout->addWidget(m_wait);
    // The check box is a child of the group, so it disappears with it; accept() reads this hidden
    // state later.
    m_options->setVisible(showOptions);

    m_text = new QTextBrowser(this);
    // A click on a link must not replace the terms with another page.
    m_text->setOpenLinks(false);
    m_text->setMinimumSize(560, 280);

    m_agreement =
        new QCheckBox(tr("Ich habe die Bedingungen zum Firmware-Update gelesen und verstanden und bin "
                         "mit ihnen einverstanden."),
                      this);
    auto* buttons = new QDialogButtonBox(this);
    m_ok = buttons->addButton(tr("&Bestätigen"), QDialogButtonBox::AcceptRole);
    buttons->addButton(tr("&Ablehnen"), QDialogButtonBox::RejectRole);
    m_ok->setEnabled(false);
    connect(m_agreement, &QCheckBox::toggled, m_ok, &QPushButton::setEnabled);
    // accept() is virtual, so connecting the base class's slot still runs the override below.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_options);
    layout->addWidget(m_text, 1);
    layout->addWidget(m_agreement);
    layout->addWidget(buttons);
    loadText(kind);
}

// Device with language 2 gives DLWarningVantorixFrench.rtf, Accessory with 1 gives
// DLWarningQSBEnglish.rtf.
QString CDownloadWarning::fileName(Kind kind, int language)
{
    const QString topic = kind == Kind::Device ? QStringLiteral("Vantorix") : QStringLiteral("QSB");
    const QString lang = language == 0   ? QStringLiteral("German")
                         : language == 2 ? QStringLiteral("French")
                                         : QStringLiteral("English");
    return QStringLiteral("DLWarning") + topic + lang + QStringLiteral(".rtf");
}

void CDownloadWarning::loadText(Kind kind)
{
    // Without an application object there is no setting to read, and 0 selects German.
    const int language = CNerevoApp::exists() ? CNerevoApp::instance().settings.language : 0;
    const QString name = QStringLiteral("Messages/") + fileName(kind, language);
    QFile file(platform::findProgramData(name));
    if (file.fileName().isEmpty() || !file.open(QIODevice::ReadOnly)) {
        // The agreement is still asked for; the user has seen that the terms are missing.
        platform::tell(
            0, tr("Die Datei %1 mit den Bedingungen zum Firmware-Update wurde nicht gefunden.").arg(name),
            platform::Icon::Error);
        return;
    }
    m_text->setHtml(firmware::rtfToHtml(file.readAll()));
}

void CDownloadWarning::accept()
{
    if (!m_agreement->isChecked())
        return;
    // Callers without the option pass null. isHidden() tells whether the group itself was hidden,
    // so a choice that was not offered is reported as false. After a rejection the bool keeps the
    // caller's value.
    if (m_result != nullptr)
        *m_result = !m_options->isHidden() && m_wait->isChecked();
    QDialog::accept();
}
