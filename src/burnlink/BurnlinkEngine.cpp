#include "burnlink/BurnlinkEngine.h"

#include "burnlink/HexDecoder.h"
#include "burnlink/Messages.h"
#include "platform/Clock.h"
#include "platform/Prompt.h"
#include "platform/SafeFile.h"

#include <QFile>
#include <QFileInfo>

namespace burnlink {

namespace {

const QString kFullPrefix = QStringLiteral("Full Operation - ");

platform::Icon iconOf(int severity)
{
    return severity == 0   ? platform::Icon::Information
           : severity == 1 ? platform::Icon::Warning
                           : platform::Icon::Error;
}

} // namespace

CBurnlinkEngine::CBurnlinkEngine(ISerialPort& port, CBurnlinkFolders folders)
    : m_port(port), m_folders(std::move(folders))
{}

void CBurnlinkEngine::setChip(CChipDefinition chip)
{
    m_chip = std::move(chip);
    m_quirks = quirksOf(m_chip.name);
    m_downloadFile = m_chip.downloadFile;
    if (!m_chip.clocks.isEmpty())
        m_clockIndex = std::min(m_clockIndex, int(m_chip.clocks.size()) - 1);
}

QString CBurnlinkEngine::chipProblem(bool needsPort) const
{
    if (!m_chip.problem.isEmpty())
        return m_chip.problem;
    if (m_chip.windows.empty())
        return QStringLiteral("the chip is not defined in CHIPDEF.INI");
    if (needsPort && !m_chip.isLinear() && !m_guard)
        return QStringLiteral("the guard of the CR read command is not set (Customize.ini, [CR] Guard)");
    return {};
}

bool CBurnlinkEngine::requireUsableChip(bool needsPort)
{
    const QString problem = chipProblem(needsPort);
    if (problem.isEmpty())
        return true;
    m_operation = QStringLiteral(" [%1] %2 -").arg(m_chip.name, problem);
    ReportResult(msg::ChipRefused, 1, SoundEvent::Error);
    return false;
}

bool CBurnlinkEngine::imageFileExists() const
{
    return !m_imagePath.isEmpty() && QFileInfo(m_imagePath).isFile();
}

void CBurnlinkEngine::setButtons(ButtonState state)
{
    if (onButtonState)
        onButtonState(state);
}

void CBurnlinkEngine::ResetOperationButtons()
{
    setButtons(ButtonState::NotDownloaded);
}

void CBurnlinkEngine::setOperation(int stepMessage, bool inFull)
{
    m_operation = (inFull ? kFullPrefix : QString()) + message(stepMessage);
    showOperation();
}

void CBurnlinkEngine::showOperation()
{
    if (m_progress != nullptr && m_showProgress)
        m_progress->setStatusText(m_operation);
}

void CBurnlinkEngine::startClock()
{
    m_startTime = platform::clock().localNow();
}

void CBurnlinkEngine::timeLog(TimedOperation op)
{
    WriteTimeLog(m_folders, m_chip.name, op, m_startTime, platform::clock().localNow());
}

// ---------------------------------------------------------------- reporting

int CBurnlinkEngine::ReportResult(int id, int severity, SoundEvent sound)
{
    if (m_deferReports) {
        m_deferred.push_back({id, severity, sound, m_operation, m_errorAddress, m_flashText, m_hexFileText});
        m_operation.clear();
        m_errorAddress.clear();
        m_flashText.clear();
        m_hexFileText.clear();
        return 0;
    }
    m_errorFlag = severity;
    QString text = message(id);
    if (severity >= 1) {
        if (m_automatic)
            text = m_operation + text + QLatin1Char('\n');
        else
            text = QStringLiteral("ERROR !!    ") + m_operation + QStringLiteral("\r\n") + text;
    }
    m_operation.clear();
    auto detail = [&text](QString& field, const char* label) {
        if (field.isEmpty())
            return;
        text += QLatin1String(label) + field;
        field.clear();
    };
    detail(m_errorAddress, "\r\n ErrorAddress : ");
    detail(m_flashText, "\r\n Flash      : ");
    detail(m_hexFileText, "\r\n HexFile   : ");
    WriteMessFile(id, text);

    if (!m_automatic) {
        auto show = [this](int shownId, const QString& shown, platform::Icon icon, bool withSound,
                           SoundEvent event) {
            if (m_progress != nullptr) {
                m_progress->setOptions(progress::Usual);
                m_progress->setIcon(icon);
                m_progress->setStatusText(shown);
                if (withSound && m_sound != nullptr)
                    m_sound->play(event);
                m_progress->waitForButton();
            } else {
                if (withSound && m_sound != nullptr)
                    m_sound->play(event);
                platform::Message box;
                box.id = shownId;
                box.text = shown;
                box.icon = icon == platform::Icon::Information ? icon : platform::Icon::Warning;
                box.title = QLatin1String(kResultCaption);
                platform::prompt().ask(box);
            }
        };
        show(id, text, iconOf(severity), true, sound);
        if (severity >= 2)
            show(msg::RedoFromDownload, message(msg::RedoFromDownload), platform::Icon::Warning, false,
                 sound);
    }
    if (severity >= 2) {
        ResetOperationButtons();
        closePort();
    }
    return 0;
}

void CBurnlinkEngine::WriteMessFile(int id, const QString& text)
{
    m_succeeded = id == msg::FullOperationOk;
    m_failureWritten = !m_succeeded;
    QString content = m_succeeded ? QStringLiteral("OK") : QStringLiteral("NG\n") + text;
    // Written as a text file: every line feed is stored as CR LF.
    content.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    bool latin = true;
    for (const QChar c : content)
        latin = latin && c.unicode() < 256;
    const QByteArray bytes = latin ? content.toLatin1() : content.toUtf8();
    platform::replaceFile(m_folders.writable(QStringLiteral("MESSFILE.TXT")), bytes);
}

void CBurnlinkEngine::flushDeferred()
{
    m_deferReports = false;
    std::vector<PendingReport> pending;
    pending.swap(m_deferred);
    for (PendingReport& r : pending) {
        m_operation = r.operation;
        m_errorAddress = r.address;
        m_flashText = r.flash;
        m_hexFileText = r.hexFile;
        ReportResult(r.id, r.severity, r.sound);
    }
}

// ---------------------------------------------------------------- images

bool CBurnlinkEngine::DecodeHexFile(bool inFull, std::uint8_t fill)
{
    if (!requireUsableChip(false))
        return false;
    if (m_progress != nullptr) {
        setOperation(msg::StepDecoding, inFull);
        if (m_showProgress)
            m_progress->setOptions(0);
    }
    const std::optional<DecodeError> error = burnlink::DecodeHexFile(m_imagePath, m_chip, fill, m_image);
    if (!error)
        return true;
    if (m_showProgress) {
        platform::Message box;
        box.id = ask::DecoderError;
        box.text = error->text;
        box.icon = platform::Icon::None;
        box.title = error->caption;
        platform::prompt().ask(box);
    }
    if (!m_showProgress || m_automatic) {
        m_errorFlag = 1;
        WriteMessFile(0, error->failureText());
    }
    return false;
}

int CBurnlinkEngine::CheckSum(std::uint8_t fill)
{
    if (!DecodeHexFile(false, fill))
        return 0x10000;
    unsigned sum = 0;
    for (const FlashWindow& w : m_chip.windows) {
        for (std::uint64_t a = w.start; a <= w.end; ++a)
            sum += m_image.at(static_cast<std::uint32_t>(a));
    }
    return int(sum & 0xFFFF);
}

// ---------------------------------------------------------------- the buttons

void CBurnlinkEngine::OnDownload()
{
    startClock();
    closePort();
    ResetOperationButtons();
    if (!requireUsableChip(true))
        return;
    Download(false);
}

void CBurnlinkEngine::OnErase()
{
    startClock();
    // The erase waits only as long as the chip class may take; every read
    // of its wait ends at that limit, so the port needs no time-outs of its own.
    if (!m_port.isOpen())
        return;
    Erase(false);
}

void CBurnlinkEngine::OnBlankCheck()
{
    startClock();
    BlankCheck(false);
}

void CBurnlinkEngine::OnProgramAndVerify()
{
    startClock();
    if (!imageFileExists()) {
        ReportResult(msg::SetHexFile, 1, SoundEvent::Error);
        return;
    }
    if (DecodeHexFile(false, 0xFF))
        ProgramAndVerify(false);
}

void CBurnlinkEngine::OnReadAndCompare()
{
    startClock();
    if (!imageFileExists()) {
        ReportResult(msg::SetHexFile, 1, SoundEvent::Error);
        return;
    }
    if (DecodeHexFile(false, 0xFF))
        ReadAndCompare();
}

void CBurnlinkEngine::FullOperation()
{
    startClock();
    if (!imageFileExists()) {
        ReportResult(msg::SetHexFile, 1, SoundEvent::Error);
        return;
    }
    closePort();
    ResetOperationButtons();
    if (!requireUsableChip(true))
        return;
    if (m_progress != nullptr && m_showProgress)
        m_progress->setOptions(progress::Usual, false, QStringLiteral("Full Operation"));
    if (!DecodeHexFile(true, 0xFF))
        return;
    if (Download(true))
        return;
    const int blank = ProbeBlank();
    if (blank == 2)
        return;
    if (blank == 1) {
        if (Erase(true) != 0 || BlankCheck(true) != 0)
            return;
    } else if (!m_chip.isLinear()) {
        if (ReadCr() != 0)
            return;
        // A blank chip whose CR was erased too needs the erase that restores it.
        if (m_crA[0] == 0xFF && m_crA[1] == 0xFF) {
            if (Erase(true) != 0 || BlankCheck(true) != 0)
                return;
        }
    }
    ProgramAndVerify(true);
}

int CBurnlinkEngine::RunAutomatic()
{
    // Until the run ends well the result file says it did not: a run that
    // stops half-way, for whatever reason, never leaves an old "OK" behind.
    m_automatic = true;
    WriteMessFile(0, QStringLiteral(" Operation did not complete.\n"));
    m_failureWritten = false;
    FullOperation();
    if (m_succeeded)
        return m_errorFlag;
    if (!m_failureWritten) {
        const QString what = m_operation.isEmpty() ? QStringLiteral(" Full Operation") : m_operation;
        WriteMessFile(0, what + QStringLiteral(" Operation did not complete.\n"));
    }
    m_operation.clear();
    if (m_errorFlag == 0)
        m_errorFlag = 1;
    return m_errorFlag;
}

} // namespace burnlink
