#pragma once

// Burnlink's message table, in English and Japanese. A message is named by its
// number; the language follows the user interface (Japanese on a Japanese
// system, English otherwise).

#include <QString>

namespace burnlink {

enum class Language
{
    English,
    Japanese
};

[[nodiscard]] Language language();
void setLanguage(Language language);
[[nodiscard]] Language systemLanguage();

// The text of a message in the current language; empty for an unknown number.
[[nodiscard]] QString message(int id);

// Message numbers that the code names.
namespace msg {
inline constexpr int DownloadError = 201;
inline constexpr int Timeout = 203;
inline constexpr int OpenPort = 206;
inline constexpr int OpenDownloadFile = 207;
inline constexpr int PortInfo = 210;
inline constexpr int PortSetting = 211;
inline constexpr int Communication = 212;
inline constexpr int ReadError = 213;
inline constexpr int ProgramError = 214;
inline constexpr int PortWrite = 216;
inline constexpr int PortRead = 218;
inline constexpr int EraseError = 219;
inline constexpr int FileAccess = 220;
inline constexpr int NoMemory = 227;
inline constexpr int ChipRefused = 230;
inline constexpr int Erased = 301;
inline constexpr int BlankOk = 302;
inline constexpr int Programmed = 303;
inline constexpr int Identical = 305;
inline constexpr int FullOperationOk = 306;
inline constexpr int Downloaded = 307;
inline constexpr int CopyComplete = 308;
inline constexpr int SetHexFile = 401;
inline constexpr int StepDecoding = 502;
inline constexpr int StepErasing = 510;
inline constexpr int StepBlankChecking = 511;
inline constexpr int StepProgramming = 513;
inline constexpr int StepReadCompare = 514;
inline constexpr int StepDownloading = 516;
inline constexpr int StepCopying = 517;
inline constexpr int RedoFromDownload = 537;
inline constexpr int WrongWaveFile = 558;
inline constexpr int CustomizeCaption = 559;
inline constexpr int Cancelled = 560;
inline constexpr int BlankCheckFail = 564;
inline constexpr int Differences = 566;
inline constexpr int SystemMenuVersion = 101;
inline constexpr int FileMissing = 601;  // %1 the file, %2 its folder
inline constexpr int NoChipListed = 602; // %1 the file
} // namespace msg

// Ids of the questions asked through the prompt, which have no number of their own.
namespace ask {
inline constexpr int ResetPrompt = 9001;
inline constexpr int CrcRetry = 9002;
inline constexpr int DecoderError = 9003;
inline constexpr int FileError = 9004;
inline constexpr int StartupError = 9005;
inline constexpr int Result = 9006;
} // namespace ask

// Fixed texts that the chip's user and Nerevo's update rely on.
inline constexpr const char* kResetPromptText =
    "Please reset the microcontroller on userboard.\nThen push OK button.";
inline constexpr const char* kResetPromptCaption = "flash";
inline constexpr const char* kResultCaption = "Zaviv Adurid Ovudaz";
inline constexpr const char* kProgramTitle = "FLASH Burnlink Programmer";

} // namespace burnlink
