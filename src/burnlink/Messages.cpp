#include "burnlink/Messages.h"

#include <QLocale>

#include <array>

namespace burnlink {

namespace {

struct Entry
{
    int id;
    const char* english;
    const char* japanese; // nullptr: the English text serves both
};

// clang-format off
constexpr std::array kTable{
    Entry{101, "version(flash) (&A)...", nullptr},
    Entry{201, " No.001 Download error", " No.001 ダウンロードエラー"},
    Entry{203, " No.003 timeout error", " No.003 タイムアウトエラー"},
    Entry{206, " No.006 Unable to open COM port.", " No.006 COMポートがオープンできません"},
    Entry{207, " No.007 Unable to open Download file.", " No.007 ダウンロードファイルがオープンできません"},
    Entry{210, " No.009 Unable to gain COM port info.", " No.009 COMポートの設定情報を取得できません"},
    Entry{211, " No.010 Unable to change COM port setting.", " No.010 COMポートの設定情報を変更できません"},
    Entry{212, " No.011 Communication error", " No.011 通信エラー"},
    Entry{213, " No.012 Read error", " No.012 読み出しエラー"},
    Entry{214, " No.013 Program error", " No.013 書き込みエラー"},
    Entry{216, " No.015 COM port write error", " No.015 COMポート書き込みエラー"},
    Entry{218, " No.016 COM port read error", " No.016 COMポート読み込みエラー"},
    Entry{219, " No.018 Erase error", " No.018 イレースエラー"},
    Entry{220, " No.017 file access error", " No.017 ファイルアクセスエラー"},
    Entry{227, " No.207 memory is not available.", " No.207 メモリが足りません"},
    Entry{230, " The chip definition cannot be used", nullptr},
    Entry{301, "Flash is erased", "Erase OK!"},
    Entry{302, "Flash is erased", "Blank Check OK!"},
    Entry{303, "Program Successful", "Program OK!"},
    Entry{305, "The flash and the hex file are identical", "Read && Compare OK!"},
    Entry{306, "Erase and Program Complete", "Full Operation OK!"},
    Entry{307, "Control program is downloaded", "Download OK!"},
    Entry{308, "Copy complete", "Copy OK!"},
    Entry{401, " No.101 Please set \"hex file\"", " No.101 \"Hex File\" を設定してください"},
    Entry{502, " Decoding HexFile", nullptr},
    Entry{510, " Erasing", nullptr},
    Entry{511, " Blank Checking", nullptr},
    Entry{513, " Programming", nullptr},
    Entry{514, " Reading && Comparing", nullptr},
    Entry{516, " Downloading", nullptr},
    Entry{517, " Copying", nullptr},
    Entry{537, "Please redo from download operation", "ダウンロード操作から実行し直してください"},
    Entry{542, "Transfers a control program to the microcomputer", nullptr},
    Entry{543, "Erase a flash ROM", nullptr},
    Entry{544, "Erasure confirmation of the flash ROM", nullptr},
    Entry{545, "Program hex file data in the flash and verify", nullptr},
    Entry{546, "Compares hex file and flash data of the microcomputer", nullptr},
    Entry{547, "Make file the data of flash data of the microcomputer", nullptr},
    Entry{548, "Execute Download and Erase and Blank and Program", nullptr},
    Entry{549, "Set COM port and sound and tooltips", nullptr},
    Entry{550, "Choose a microcomputer", nullptr},
    Entry{551, "Set Rate of the microcomputer", nullptr},
    Entry{553, "Choose a hex file", nullptr},
    Entry{554, "The Programming hex file to the flash", nullptr},
    Entry{555, "The Programming head address", nullptr},
    Entry{556, "The Programming ending address", nullptr},
    Entry{557, "The flash size", nullptr},
    Entry{558, "The entry file has a mistake\nIt returns to the original file", nullptr},
    Entry{559, "Customize setting", nullptr},
    Entry{560, "It was canceled", "Canceled"},
    Entry{564, "Blank Check Fail", "Blank Check NG!"},
    Entry{566, "Difference(s) found", "Read && Compare NG!"},
    Entry{601, "%1 is missing: it belongs in the folder %2", "%1 がありません。フォルダ %2 に置いてください"},
    Entry{602, "%1 lists no chip with all its keys (DownloadFile, LoadAddress, StartAddress, EndAddress, "
               "FlashSize, Clock, Baud)", "%1 には必要なキーがすべて揃ったチップがありません"},
};
// clang-format on

Language g_language = systemLanguage();

} // namespace

Language language()
{
    return g_language;
}

void setLanguage(Language l)
{
    g_language = l;
}

Language systemLanguage()
{
    return QLocale::system().language() == QLocale::Japanese ? Language::Japanese : Language::English;
}

QString message(int id)
{
    for (const Entry& e : kTable) {
        if (e.id == id) {
            const char* text =
                (g_language == Language::Japanese && e.japanese != nullptr) ? e.japanese : e.english;
            return QString::fromUtf8(text);
        }
    }
    return {};
}

} // namespace burnlink
