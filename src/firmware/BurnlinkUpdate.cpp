/*
 * Leads the user through a firmware update in five wizard pages: put the device into its boot
 * loader, find the COM port, choose the file, run an external flash programmer, and ask for a
 * reset. The wizard object holds what the pages share, such as chip, family, firmware path and
 * link port, which setDevice fills in before the pages need them. Step 1 gives up the device's
 * link because the programmer needs the port, and step 4 starts the programmer as a child process
 * and waits for its exit code. The order is forward only.
 */
#include "firmware/BurnlinkUpdate.h"
#include "widgets/ClampingSpinBox.h"

#include "firmware/FlashProgrammer.h"
#include "link/SerialPortEnumeration.h"
#include "model/QorDevice.h"
#include "platform/Folders.h"
#include "platform/PortDirectory.h"
#include "platform/Prompt.h"
#include "platform/Wait.h"
#include "shell/NerevoApp.h"
#include "shell/QorDeviceDoc.h"
#include "shell/QorDeviceFormView.h"
#include "widgets/FileDialog.h"
#include "widgets/Pictures.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

using namespace std::chrono_literals;
using namespace firmware;

namespace {

// The pause at the end of step 1, before step 2 lists the serial ports to find the boot loader's.
constexpr auto kRestartWait = 5000ms;
constexpr int kStartDelayMs = 1000;
constexpr int kManualUpTo = 102; // the Vazu firmware whose download mode is entered by hand
// Upper limit of the number box; a port found with a higher number is not taken over.
constexpr int kHighestCom = 256;

bool isVazuFamily(int family)
{
    return family == static_cast<int>(model::Family::Vazu) ||
           family == static_cast<int>(model::Family::Halvaro);
}

QLabel* textLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

// Shows the wait cursor for one scope. Qt stacks override cursors, so each one set needs exactly
// one restore; the destructor does that on every way out, and copying is barred because a copy
// would restore once too often.
class WaitCursor
{
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace

// --- step 1 -------------------------------------------------------------------

CBurnlinkUpdateStep1::CBurnlinkUpdateStep1(CBurnlinkUpdate& sheet) : m_sheet(sheet)
{
    setTitle(tr("Firmware-Update Schritt 1/5"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(textLabel(tr("Dieser Assistent unterstützt Sie beim Update der Firmware."), this));
    layout->addWidget(textLabel(tr("Zunächst muss der Bootloader-Modus aktiviert werden."), this));
    m_automatic = textLabel(tr("Das passiert ca. 3 s nachdem Sie auf \"Weiter\" gedrückt haben."), this);
    layout->addWidget(m_automatic);
    m_manualText =
        textLabel(tr("Bei Vantorix Vazu/Light und Moltrane Kirvan Controller bis Firmware 1.02 muss der "
                     "Download-Modus manuell aktiviert werden!") +
                      QStringLiteral("\n\n") +
                      tr("Drücken Sie hierfür jetzt GLEICHZEITIG die 3 markierten Tasten für mind. 5s. "
                         "Nach Loslassen der Tasten soll sich das Gerät im Download-Modus befinden (das "
                         "Display bleibt dunkel).") +
                      QStringLiteral("\n\n") + tr("Drücken Sie danach auf \"Weiter\"."),
                  this);
    layout->addWidget(m_manualText);
    m_keys = new QLabel(this);
    m_keys->setPixmap(Pictures::picture(QStringLiteral("pictures/download-mode-keys.svg"), 110));
    m_keys->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_keys);
    layout->addStretch(1);
    layout->addWidget(textLabel(tr("Hinweis: Mit einem Reset des Geräts (kurze Stromunterbrechung) kann der "
                                   "Bootloadermodus wieder verlassen werden."),
                                this));
}

void CBurnlinkUpdateStep1::initializePage()
{
    // Firmware 102 still gets the manual instructions and 103 the automatic ones. The choice also
    // decides in validatePage whether the device is asked to enter its boot loader.
    if (isVazuFamily(m_sheet.family()) && m_sheet.firmware() <= kManualUpTo)
        m_manual = true;
    m_keys->setVisible(m_manual);
    m_manualText->setVisible(m_manual);
    m_automatic->setVisible(!m_manual);
}

bool CBurnlinkUpdateStep1::validatePage()
{
    // Nothing may leave the device in its boot loader while the programmer
    // could not finish the job.
    if (flashProgrammerProgram().isEmpty()) {
        platform::tell(0,
                       tr("Der Flash-Programmierer wurde nicht gefunden (%1). Das Gerät bleibt unverändert.")
                           .arg(QDir::toNativeSeparators(flashProgrammerFolder())),
                       platform::Icon::Error);
        return false;
    }
    // The chip is checked while the device still runs its firmware. Found out only in step 4, an
    // unknown chip would leave the device inactive in its boot loader.
    if (!flashProgrammerKnowsChip(m_sheet.chipName())) {
        platform::tell(
            0,
            tr("Der Flash-Programmierer kennt den Chip \"%1\" dieses Geräts nicht (CHIPDEF.INI). Das "
               "Gerät bleibt unverändert.")
                .arg(m_sheet.chipName()),
            platform::Icon::Error);
        return false;
    }
    // Covers both the release and the pause below, and is taken back on the early return as well.
    WaitCursor wait;
    // In manual mode the device is already in its download mode, so no boot loader request is
    // sent. A failed release keeps the wizard on this page.
    if (!m_sheet.releaseDevice(!m_manual))
        return false;
    platform::pause(kRestartWait);
    return true;
}

// --- step 2 -------------------------------------------------------------------

CBurnlinkUpdateStep2::CBurnlinkUpdateStep2(CBurnlinkUpdate& sheet) : m_sheet(sheet)
{
    setTitle(tr("Firmware-Update Schritt 2/5"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        textLabel(tr("Das Gerät sollte sich nun im Bootloader-Modus befinden: Es ist inaktiv und "
                     "wartet auf die neue Firmware."),
                  this));
    layout->addWidget(
        textLabel(tr("Im Bootloader-Modus wird ein besonderer USB-Treiber benötigt. Im "
                     "Gerätemanager wird in Sektion \"Anschlüsse (COM & LPT)\" das entsprechende "
                     "Gerät als \"SERLANE\" angezeigt."),
                  this));
    layout->addWidget(textLabel(
        tr("Bitte prüfen Sie die COM-Nummer von \"SERLANE\" und aktualisieren Sie diese hier:"), this));
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(tr("COM-Nummer von \"SERLANE\":"), this);
    m_com = new CClampingSpinBox(this);
    m_com->setRange(1, kHighestCom);
    label->setBuddy(m_com);
    // Beside the number, the terminal it names and whether it exists now.
    m_comDevice = new QLabel(this);
    m_comDevice->setObjectName(QStringLiteral("comDevice"));
    connect(m_com, &QSpinBox::valueChanged, this, &CBurnlinkUpdateStep2::showComDevice);
    auto* manager = new QPushButton(tr("Gerätemanager..."), this);
    connect(manager, &QPushButton::clicked, this, &CBurnlinkUpdateStep2::showPortList);
    row->addWidget(label);
    row->addWidget(m_com);
    row->addWidget(m_comDevice);
    row->addStretch(1);
    row->addWidget(manager);
    layout->addLayout(row);
    layout->addWidget(textLabel(tr("Drücken Sie auf \"Weiter\" wenn die COM-Nummer korrekt ist."), this));
    layout->addSpacing(8);
    layout->addWidget(textLabel(tr("Falls Sie im Gerätemanager keinen Eintrag \"SERLANE\" finden sollten "
                                   "gehen Sie bitte wie folgt vor:"),
                                this));
    layout->addWidget(textLabel(tr("1.) USB-Leitung trennen und wieder verbinden"), this));
    layout->addWidget(
        textLabel(tr("2.) Evtl. Treiber manuell aktualisieren, die Treiber sind hier zu finden:"), this));
    m_folder = textLabel(QDir::toNativeSeparators(flashProgrammerFolder()), this);
    // Lets the user copy the driver folder's path out of the label.
    m_folder->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_folder);
    layout->addStretch(1);
    // The port of the last update is only a first suggestion; initializePage replaces it when it
    // finds something better.
    const int last = CNerevoApp::exists() ? CNerevoApp::instance().settings.lastFirmwareUpdatePort : 1;
    // A stored number outside the range is pulled to its edge, for example 0 to 1 and 300 to 256.
    m_com->setValue(std::clamp(last, 1, kHighestCom));
    // Called directly because the spin box sends no valueChanged when the number set equals the
    // one it has, as with port 1, and the label would stay empty.
    showComDevice(m_com->value());
}

void CBurnlinkUpdateStep2::initializePage()
{
    // Choose the port in this order: one whose description is exactly the driver's, then the port
    // of the device's own link, then the number set in the constructor.
    std::vector<std::uint32_t> numbers;
    QStringList descriptions;
    devlink::EnumerateSerialPorts(numbers, descriptions);
    // Stays -1 when no description matches, which fails the range check below and leads to the
    // link's port.
    m_found = -1;
    // The last port the driver describes as its own wins.
    for (std::size_t i = 0; i < numbers.size() && i < static_cast<std::size_t>(descriptions.size()); ++i) {
        if (descriptions.at(static_cast<qsizetype>(i)) == QLatin1String("SERLANE"))
            m_found = static_cast<int>(numbers[i]);
    }
    if (m_found > 0 && m_found <= kHighestCom)
        m_com->setValue(m_found);
    else if (m_sheet.linkPort() > 0 && m_sheet.linkPort() <= kHighestCom)
        m_com->setValue(m_sheet.linkPort()); // on RS232 the boot loader answers on the device's own line
}

bool CBurnlinkUpdateStep2::validatePage()
{
    // "Weiter" never starts the programmer on an earlier number.
    if (refuseSpinBoxText(*m_com))
        return false;
    if (CNerevoApp::exists()) {
        // The number has to be stored here: programmerArguments reads it from the settings, not
        // from the box, whenever the application object exists.
        CNerevoApp::instance().settings.lastFirmwareUpdatePort = m_com->value();
        CNerevoApp::instance().settings.save();
    }
    return true;
}

void CBurnlinkUpdateStep2::showComDevice(int number)
{
    // A port that exists now shows its device and the word for present; otherwise only the path
    // belonging to the number is shown, or nothing when there is none.
    const std::optional<QString> device = platform::comPortDevice(number);
    const std::optional<QString> path = device ? device : platform::comPortPath(number);
    QString text = path.value_or(QString());
    if (device)
        text += QStringLiteral(" \u2013 ") + tr("vorhanden");
    m_comDevice->setText(text);
}

void CBurnlinkUpdateStep2::showPortList()
{
    std::vector<std::uint32_t> numbers;
    QStringList descriptions;
    devlink::EnumerateSerialPorts(numbers, descriptions);
    QDialog list(this);
    list.setWindowTitle(tr("Anschlüsse (COM & LPT)"));
    auto* table = new QTableWidget(static_cast<int>(numbers.size()), 2, &list);
    table->setHorizontalHeaderLabels({tr("Anschluss"), tr("Beschreibung")});
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // One row for each number. The descriptions come in a separate list, and value() gives an
    // empty text where that list is shorter.
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const int r = static_cast<int>(i);
        QString port = QStringLiteral("COM%1").arg(numbers[i]);
        if (const std::optional<QString> path = platform::comPortPath(static_cast<int>(numbers[i])))
            port += QStringLiteral(" (%1)").arg(*path);
        table->setItem(r, 0, new QTableWidgetItem(port));
        table->setItem(r, 1, new QTableWidgetItem(descriptions.value(r)));
    }
    table->horizontalHeader()->setStretchLastSection(true);
    table->resizeColumnToContents(0);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &list);
    // The Close button has the reject role, so its click arrives as rejected and not as accepted.
    connect(buttons, &QDialogButtonBox::rejected, &list, &QDialog::reject);
    auto* layout = new QVBoxLayout(&list);
    layout->addWidget(table);
    layout->addWidget(buttons);
    list.resize(420, 260);
    // Runs modally, so the dialog on the stack and the widgets it owns last until the user closes
    // it.
    list.exec();
}

// --- step 3 -------------------------------------------------------------------

CBurnlinkUpdateStep3::CBurnlinkUpdateStep3(CBurnlinkUpdate& sheet) : m_sheet(sheet)
{
    setTitle(tr("Firmware-Update Schritt 3/5"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(textLabel(tr("Die Vorbereitungen für das Update sind abgeschlossen."), this));
    layout->addWidget(textLabel(tr("Diese Datei soll in das Gerät geladen werden:"), this));
    auto* row = new QHBoxLayout;
    m_path = new QLineEdit(this);
    auto* browse = new QPushButton(tr("Durchsuchen..."), this);
    connect(browse, &QPushButton::clicked, this, [this] {
        const QString chosen = widgets::CFileDialog::chooseExistingFile(this, tr("Firmwaredatei öffnen"),
                                                                        m_path->text(), QString());
        // An empty result means that nothing was chosen, and the path already entered is kept.
        if (!chosen.isEmpty())
            m_path->setText(QDir::toNativeSeparators(chosen));
    });
    row->addWidget(m_path, 1);
    row->addWidget(browse);
    layout->addLayout(row);
    layout->addWidget(textLabel(tr("Drücken Sie auf \"Weiter\" um das Update durchzuführen."), this));
    layout->addStretch(1);
}

void CBurnlinkUpdateStep3::initializePage()
{
    // Shown with the platform's separators; validatePage turns them back into Qt's form before the
    // path returns to the wizard.
    m_path->setText(QDir::toNativeSeparators(m_sheet.firmwarePath()));
}

bool CBurnlinkUpdateStep3::validatePage()
{
    // Blanks around a typed or pasted path are cut off, as they would become part of the file
    // name.
    m_sheet.setFirmwarePath(QDir::fromNativeSeparators(m_path->text().trimmed()));
    return true;
}

// --- step 4 -------------------------------------------------------------------

CBurnlinkUpdateStep4::CBurnlinkUpdateStep4(CBurnlinkUpdate& sheet) : m_sheet(sheet)
{
    setTitle(tr("Firmware-Update Schritt 4/5"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(textLabel(tr("Das Update wird ausgeführt ..."), this));
    auto* warning = textLabel(tr("Unterbrechen Sie auf keinen Fall das Update!"), this);
    QFont bold = warning->font();
    bold.setBold(true);
    warning->setFont(bold);
    layout->addWidget(warning);
    layout->addWidget(textLabel(tr("Bitte warten bis das Update beendet ist..."), this));
    m_bar = new QProgressBar(this);
    m_bar->setTextVisible(false);
    layout->addWidget(m_bar);
    m_done = textLabel(tr("Update ist beendet! Drücken Sie auf \"Weiter\"."), this);
    m_done->hide();
    layout->addWidget(m_done);
    layout->addStretch(1);
}

void CBurnlinkUpdateStep4::initializePage()
{
    // Showing the page again must not start a second programmer on the same port.
    if (m_started)
        return;
    m_started = true;
    // The notice is modal and comes before the timer is set, so the programmer cannot start while
    // the user is still reading how to answer its reset prompt.
    if (isVazuFamily(m_sheet.family())) {
        CBurnlinkResetMessage notice(this);
        notice.exec();
    }
    m_bar->setRange(0, 0); // runs until the programmer ends
    // The delay lets the page be drawn first. The page is the timer's context, so a page deleted
    // meanwhile is not called.
    QTimer::singleShot(kStartDelayMs, this, &CBurnlinkUpdateStep4::startProgrammer);
}

void CBurnlinkUpdateStep4::startProgrammer()
{
    const QString program = flashProgrammerProgram();
    // The process belongs to the application, so that closing the wizard
    // never ends a programmer in the middle of writing the flash.
    auto* process = new QProcess(qApp);
    m_sheet.setProgrammer(process);
    process->setWorkingDirectory(flashProgrammerFolder());
    // Keeps error output out of the stream that is searched for the reset prompt.
    process->setProcessChannelMode(QProcess::SeparateChannels);
    // The flag and the buffer are shared with the handler, which goes on using them after this
    // function has returned.
    auto answered = std::make_shared<bool>(false);
    auto out = std::make_shared<QByteArray>();
    // Only this child's first reset prompt is answered, whenever it comes.
    connect(process, &QProcess::readyReadStandardOutput, process, [process, answered, out] {
        // Output is collected because a read may end anywhere: a prompt arriving as "reset-pro"
        // and "mpt\n" is found only in the joined text.
        out->append(process->readAllStandardOutput());
        if (!*answered && out->contains("reset-prompt\n")) {
            *answered = true;
            // The line break belongs to the answer. The flag is set before it, so later output
            // that still contains the prompt in the buffer brings no second one.
            process->write("ok\n");
        }
    });
    // The process can outlive the page; the pointer turns null when the page is deleted, and the
    // handlers then only clean up the process.
    QPointer<CBurnlinkUpdateStep4> self(this);
    connect(process, &QProcess::finished, process,
            [process, self](int exitCode, QProcess::ExitStatus status) {
                if (self)
                    self->programmerEnded(exitCode, status != QProcess::NormalExit, {});
                process->deleteLater();
            });
    connect(process, &QProcess::errorOccurred, process, [process, self](QProcess::ProcessError error) {
        // A program that fails to start sends no finished signal, so it is reported here. Other
        // errors are left to the finished handler; reporting a crash in both places would show the
        // user two messages.
        if (error != QProcess::FailedToStart)
            return;
        if (self)
            self->programmerEnded(-1, false, process->errorString());
        process->deleteLater();
    });
    // Step 1 found the programmer, but it is looked up again for this start. Without it the page
    // goes straight to the failure message, and the process object is deleted unused.
    if (program.isEmpty()) {
        programmerEnded(-1, false, tr("Der Flash-Programmierer wurde nicht gefunden."));
        process->deleteLater();
        return;
    }
    // Must be read before the start, since programmerEnded hands it to flashProgrammerResult as
    // the state from before this run.
    m_resultBefore = flashProgrammerResultTime();
    // Quitting the program waits for a programmer that is still writing the flash.
    connect(qApp, &QCoreApplication::aboutToQuit, process, [process] {
        // Waits without a time limit, because destroying a running QProcess kills its program.
        if (process->state() != QProcess::NotRunning)
            process->waitForFinished(-1);
    });
    // Started last, when all handlers are connected, so that neither early output nor a quick
    // failure is missed.
    process->start(program, m_sheet.programmerArguments());
}

void CBurnlinkUpdateStep4::programmerEnded(int exitCode, bool crashed, const QString& startError)
{
    // A range of 0 to 1 ends the endless running that the range 0 to 0 had switched on.
    m_bar->setRange(0, 1);
    m_bar->hide();
    // Success needs all three: the program started, it did not crash, and it returned 0.
    if (startError.isEmpty() && !crashed && exitCode == 0) {
        // Set ahead of completeChanged, because the wizard asks the page for its completeness
        // again as soon as the signal arrives.
        m_succeeded = true;
        m_done->show();
        Q_EMIT completeChanged();
        return;
    }
    // The most exact reason wins: the start error, then the programmer's own result, then a
    // general text. An exit code of 3 with no result text is reported as code 3.
    QString reason = startError;
    if (reason.isEmpty())
        reason = flashProgrammerResult(m_resultBefore);
    if (reason.isEmpty())
        reason = crashed ? tr("Der Flash-Programmierer ist abgestürzt.")
                         : tr("Der Flash-Programmierer endete mit dem Code %1.").arg(exitCode);
    // On this path the success flag is not set and the line telling the user to go on stays
    // hidden.
    platform::tell(600,
                   tr("Fehler: Update konnte nicht gestartet werden!\nZum Rücksetzen das gerät kurz von "
                      "Stromversorgung trennen!") +
                       QStringLiteral("\n\n") + reason,
                   platform::Icon::Error);
}

// --- step 5 -------------------------------------------------------------------

CBurnlinkUpdateStep5::CBurnlinkUpdateStep5(CBurnlinkUpdate&)
{
    setTitle(tr("Firmware-Update Schritt 5/5"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(textLabel(tr("Das Update wurde erfolgreich durchgeführt!"), this));
    layout->addWidget(
        textLabel(tr("Nach dem Update ist ein Reset des Geräts durchzuführen, trennen Sie hierfür "
                     "jetzt die Stromversorgung für wenige Sekunden."),
                  this));
    layout->addWidget(textLabel(tr("Drücken Sie danach auf \"Fertig stellen\"."), this));
    layout->addStretch(1);
    // Marks the page as one on which the wizard may be finished, which brings up the Finish
    // button.
    setFinalPage(true);
}

// --- the reset notice ---------------------------------------------------------

CBurnlinkResetMessage::CBurnlinkResetMessage(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Hinweis"));
    auto* layout = new QVBoxLayout(this);
    auto* heading = textLabel(tr("Wichtig - bitte zuerst lesen bevor Sie fortfahren!"), this);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    layout->addWidget(heading);
    layout->addWidget(
        textLabel(tr("Unter gewissen Umständen ist es nötig, dass das Gerät mehrfach zurückgesetzt "
                     "bzw. in den Download-Modus gebracht werden muss."),
                  this));
    layout->addWidget(textLabel(tr("Nur wenn dieses Meldungsfenster"), this));
    auto* prompt = new QLabel(this);
    prompt->setPixmap(Pictures::picture(QStringLiteral("pictures/flash-reset-prompt.svg"), 90));
    prompt->setAlignment(Qt::AlignCenter);
    layout->addWidget(prompt);
    layout->addWidget(textLabel(
        tr("angezeigt wird und nicht nach 5s von selbst wieder verschwindet gehen Sie bitte wie folgt vor:"),
        this));
    layout->addWidget(
        textLabel(tr("1. Drücken Sie zuerst GLEICHZEITIG die 3 markierten Tasten für mind. 5s. Nach "
                     "Loslassen der Tasten soll sich das Gerät im Download-Modus befinden (das "
                     "Display bleibt dunkel)."),
                  this));
    auto* keys = new QLabel(this);
    keys->setPixmap(Pictures::picture(QStringLiteral("pictures/download-mode-keys.svg"), 90));
    keys->setAlignment(Qt::AlignCenter);
    layout->addWidget(keys);
    layout->addWidget(textLabel(
        tr("2. Warten Sie mind. 5s, klicken Sie dann auf OK des oben abgebildeten Meldungsfensters."), this));
    m_agreement =
        new QCheckBox(tr("Ich habe alles gelesen und verstanden - dann mit Klick auf OK hier weiter:"), this);
    layout->addWidget(m_agreement);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    // OK starts disabled and follows the check box from then on, so clearing the box locks it
    // again.
    ok->setEnabled(false);
    connect(m_agreement, &QCheckBox::toggled, ok, &QPushButton::setEnabled);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
    setMinimumWidth(480);
}

// --- the wizard ---------------------------------------------------------------

CBurnlinkUpdate::CBurnlinkUpdate(QWidget* parent)
    : QWizard(parent), m_step1(new CBurnlinkUpdateStep1(*this)), m_step2(new CBurnlinkUpdateStep2(*this)),
      m_step3(new CBurnlinkUpdateStep3(*this)), m_step4(new CBurnlinkUpdateStep4(*this)),
      m_step5(new CBurnlinkUpdateStep5(*this))
{
    setWizardStyle(QWizard::ClassicStyle);
    // setPage gives each page to the wizard, which deletes it; the member pointers only refer to
    // them.
    setPage(Step1, m_step1);
    setPage(Step2, m_step2);
    setPage(Step3, m_step3);
    setPage(Step4, m_step4);
    setPage(Step5, m_step5);
    // Forward only.
    setButtonLayout({QWizard::Stretch, QWizard::NextButton, QWizard::FinishButton, QWizard::CancelButton});
    setButtonText(QWizard::NextButton, tr("&Weiter >"));
    setButtonText(QWizard::FinishButton, tr("Fertig stellen"));
    setButtonText(QWizard::CancelButton, tr("Abbrechen"));
    // Each step's caption is the window title; a closed wizard has no step.
    connect(this, &QWizard::currentIdChanged, this, [this](int id) {
        // When the wizard closes, the id is -1 and page() returns null; the last title then stays.
        if (const QWizardPage* p = page(id))
            setWindowTitle(p->title());
    });
    setMinimumSize(600, 440);
}

CBurnlinkUpdate::~CBurnlinkUpdate() = default;

void CBurnlinkUpdate::setDevice(CQorDevice* device, CQorDeviceDoc* document)
{
    m_device = device;
    m_document = document;
    // With no device, only the two pointers are replaced; the path, chip, family and port keep
    // their values.
    if (device == nullptr)
        return;
    // Joined with a backslash, the stored form of the path, which fromStoredPath takes below.
    const QString relative = device->firmwareFolder + QLatin1Char('\\') + device->firmwareFile;
    m_firmwarePath = platform::findProgramData(relative);
    // When the file is not found, step 3 still gets a path below the program folder to show, and
    // the user can browse from there.
    if (m_firmwarePath.isEmpty())
        m_firmwarePath = QDir(platform::programFolder()).filePath(platform::fromStoredPath(relative));
    // Copied now, since the later steps use these values after the device's link has been closed.
    m_chip = device->flasherChip;
    m_family = static_cast<int>(device->family());
    m_firmware = device->firmware;
    // Only a serial link has a COM number to suggest; over TCP the port stays as it was.
    if (const devlink::CConnection* c = device->connection(); c != nullptr && !c->isTcp())
        m_linkPort = c->comPort;
}

QStringList CBurnlinkUpdate::programmerArguments() const
{
    // The settings hold the number confirmed in step 2; without an application object nothing was
    // stored, so the box itself is read.
    const int com = CNerevoApp::exists() ? CNerevoApp::instance().settings.lastFirmwareUpdatePort
                                         : m_step2->comNumber()->value();
    // The programmer takes its arguments by position: chip, firmware file, port such as "com5",
    // and the word that suppresses its dialog.
    return {m_chip, QDir::toNativeSeparators(m_firmwarePath), QStringLiteral("com%1").arg(com),
            QStringLiteral("no_dialog")};
}

bool CBurnlinkUpdate::releaseDevice(bool requestBootLoader)
{
    // Without a device or a bus there is nothing to commit or to disconnect, and only the
    // document's frames are closed.
    if (m_device != nullptr && m_device->bus() != nullptr) {
        // Changed settings are committed while the firmware still runs; a
        // boot loader would take them for garbage, and they would be lost.
        // A device put into its download mode by hand has no firmware left
        // running to take them.
        if (m_device->settingsChanged && requestBootLoader) {
            // A failed commit stops here, before the boot loader request, with the link still open
            // and the frames untouched, so the user can carry on with the running device.
            if (!m_device->CommitSettings()) {
                platform::tell(0,
                               tr("Die geänderten Einstellungen konnten nicht gespeichert werden. Das Update "
                                  "wird nicht gestartet, das Gerät bleibt unverändert."),
                               platform::Icon::Error);
                return false;
            }
            m_device->settingsChanged = false;
        }
        // Has to come after the commit and before the disconnect: it ends normal operation but
        // still needs the link.
        if (requestBootLoader)
            m_device->RequestUpdateMode();
        // Also clears the mark in the manual case, where changes were not committed, so it does
        // not outlast the link.
        m_device->settingsChanged = false;
        // The programmer needs the port that the link holds.
        m_device->Disconnect();
    }
    // The frames close last, once nothing can fail any more; a return of false above leaves them
    // open.
    if (m_document)
        m_document->CloseFrames();
    return true;
}
