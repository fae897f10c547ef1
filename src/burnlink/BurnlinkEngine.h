#pragma once

// The flash engine: downloads the control program through the chip's boot ROM,
// then erases, blank-checks, programs, verifies, compares and copies the flash.
//
// It has no widgets. It talks to the chip through ISerialPort, takes its time
// from the platform clock, asks the user through the platform prompt, shows
// progress through IProgress (none when the run is unattended) and reports
// every outcome once through ReportResult, which also writes MESSFILE.TXT.
// The main dialog and the unattended run drive it the same way.

#include "burnlink/BurnlinkFolders.h"
#include "burnlink/BurnlinkSettings.h"
#include "burnlink/ChipDefinition.h"
#include "burnlink/ChipTable.h"
#include "burnlink/FlashImage.h"
#include "burnlink/Progress.h"
#include "burnlink/SerialPort.h"

#include <QDateTime>
#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace burnlink {

enum class ButtonState
{
    NotDownloaded,
    Downloaded
};

// The fixed pauses of the download; tests that run against the simulator shorten them.
struct DownloadTiming
{
    platform::Millis resetSettle{2500}; // the chip restarts its boot ROM
    platform::Millis baudSettle{250};   // before and after the line changes speed
};

class CBurnlinkEngine
{
public:
    CBurnlinkEngine(ISerialPort& port, CBurnlinkFolders folders);

    // --- what the run is about
    void setAutomatic(bool automatic) { m_automatic = automatic; }
    [[nodiscard]] bool automatic() const { return m_automatic; }
    void setShowProgress(bool show) { m_showProgress = show; }
    [[nodiscard]] bool showProgress() const { return m_showProgress; }
    void setChip(CChipDefinition chip);
    [[nodiscard]] const CChipDefinition& chip() const { return m_chip; }
    void setClockIndex(int index) { m_clockIndex = index; }
    [[nodiscard]] int clockIndex() const { return m_clockIndex; }
    void setPortNumber(int number) { m_portNumber = number; }
    [[nodiscard]] int portNumber() const { return m_portNumber; }
    void setImagePath(const QString& path) { m_imagePath = path; }
    [[nodiscard]] const QString& imagePath() const { return m_imagePath; }
    void setCrGuard(std::optional<std::array<std::uint8_t, 4>> guard) { m_guard = guard; }
    void setProgress(IProgress* progress) { m_progress = progress; }
    [[nodiscard]] IProgress* progress() const { return m_progress; }
    void setSound(ISoundPlayer* sound) { m_sound = sound; }
    void setTiming(DownloadTiming timing) { m_timing = timing; }
    [[nodiscard]] const CBurnlinkFolders& folders() const { return m_folders; }
    [[nodiscard]] const CFlashImage& image() const { return m_image; }
    [[nodiscard]] ISerialPort& port() { return m_port; }

    // Called whenever the operation buttons change between their two states.
    std::function<void(ButtonState)> onButtonState;

    // --- what the buttons do (the caller makes the progress window first)
    void OnDownload();
    void OnErase();
    void OnBlankCheck();
    void OnProgramAndVerify();
    void OnReadAndCompare();
    // Copies the flash into `path` as S-records, or Intel HEX.
    int OnCopy(const QString& path, bool intelHex);
    void FullOperation();
    // The unattended run: Full Operation, and a result that says "OK" only
    // when the image is in the flash. Returns the exit code.
    int RunAutomatic();
    // The 16-bit sum of every image byte of every window, 0x10000 when the file cannot be decoded.
    int CheckSum(std::uint8_t fill);

    // --- the steps
    bool Download(bool inFull);
    char DownloadControlProgram();
    int Erase(bool inFull);
    int BlankCheck(bool inFull);
    int ProbeBlank();
    // The blank check of one window: command 0x48 with its bounds.
    [[nodiscard]] QByteArray blankCheckCommand(const FlashWindow& w) const;
    int ReadCr();
    int ProgramAndVerify(bool inFull);
    void ReadAndCompare();
    bool DecodeHexFile(bool inFull, std::uint8_t fill);

    // --- reporting
    int ReportResult(int id, int severity, SoundEvent sound);
    void WriteMessFile(int id, const QString& text);
    void ResetOperationButtons();
    [[nodiscard]] int errorFlag() const { return m_errorFlag; }
    void setErrorFlag(int flag) { m_errorFlag = flag; }
    [[nodiscard]] const std::array<std::uint8_t, 4>& crCopyA() const { return m_crA; }
    [[nodiscard]] const std::array<std::uint8_t, 4>& crCopyB() const { return m_crB; }
    [[nodiscard]] const std::array<std::uint8_t, 4>& savedCr() const { return m_savedCr; }
    // Why the chip cannot be worked on now; empty when it can.
    [[nodiscard]] QString chipProblem(bool needsPort) const;

private:
    enum class Got
    {
        Reply,
        Timeout,
        Failed, // already reported
        Cancelled
    };
    struct Outcome
    {
        Got what{};
        std::uint8_t byte = 0;
    };
    struct PendingReport
    {
        int id;
        int severity;
        SoundEvent sound;
        QString operation, address, flash, hexFile;
    };

    // Byte level.
    // Each byte as a write of its own; the first failing write is reported.
    bool send(const QByteArray& bytes, int failSeverity = 3);
    // All bytes in one write: the 512-byte image block with its CRC.
    bool sendWhole(const QByteArray& bytes, int failSeverity = 3);
    Outcome readByte(platform::TimePoint deadline);
    Outcome waitWhileBusy(platform::TimePoint deadline, bool pollCancel);
    Got collect(QByteArray& into, int count, platform::TimePoint deadline);
    bool WaitAck(int seconds, std::uint8_t command);
    [[nodiscard]] static platform::TimePoint wholeSeconds(platform::TimePoint from, int limit);
    [[nodiscard]] QByteArray wireAddress(std::uint32_t address) const;
    [[nodiscard]] static std::uint32_t ReplyAddress(const QByteArray& bytes, int at, std::uint32_t offset);

    // Download.
    bool OpenPortForChip();
    int SendDownloadFrame(std::uint32_t address, const QByteArray& data);
    [[nodiscard]] QString chosenDownloadFile() const;

    // Flash commands.
    int SendEraseCommand();
    int applyEraseResult(int result);
    int EraseChip();
    int EraseKeepingCr();
    void ChooseCrToKeep();
    int WriteCr();
    int RestoreCr();
    int SendBlockAddress(std::uint32_t address, bool read);
    [[nodiscard]] int blockCount() const;
    [[nodiscard]] std::uint8_t CrcTestHook() const;
    // Reads one block of Read & Compare or Copy; 0 done, 1 repeat, 2 ended (reported), 3 cancelled.
    int readBlock(std::uint32_t wire, QByteArray& block, bool copy);
    void cancelled();

    void setOperation(int stepMessage, bool inFull);
    void showOperation();
    void timeLog(TimedOperation op);
    void startClock();
    [[nodiscard]] bool requireUsableChip(bool needsPort);
    [[nodiscard]] bool imageFileExists() const;
    void setButtons(ButtonState state);
    void closePort() { m_port.close(); }
    void flushDeferred();

    ISerialPort& m_port;
    CBurnlinkFolders m_folders;
    CChipDefinition m_chip;
    ChipQuirks m_quirks;
    CFlashImage m_image;
    IProgress* m_progress = nullptr;
    ISoundPlayer* m_sound = nullptr;
    DownloadTiming m_timing;
    std::optional<std::array<std::uint8_t, 4>> m_guard;

    bool m_automatic = false;
    bool m_showProgress = true;
    int m_clockIndex = 0;
    int m_portNumber = 1;
    QString m_imagePath;
    QString m_downloadFile;

    int m_errorFlag = 0;
    QString m_operation, m_errorAddress, m_flashText, m_hexFileText;
    std::array<std::uint8_t, 4> m_crA{}, m_crB{}, m_savedCr{};
    QDateTime m_startTime;

    // What a failed read of the port is reported as: a COM port read error,
    // except in Copy, which tells every failed transfer as a read error.
    struct ReadFailure
    {
        int id;
        int severity;
    };
    ReadFailure m_readFailure{218, 2};

    bool m_deferReports = false;
    std::vector<PendingReport> m_deferred;
    // For the unattended run: whether "OK" was written, and whether a failure text was.
    bool m_succeeded = false;
    bool m_failureWritten = false;
};

} // namespace burnlink
