#pragma once

// The main window of the programmer: the chip, the image and the port on the
// left, the operations below them, the chip's address windows on the right.
// The buttons drive CBurnlinkEngine; each operation runs in its progress window.

#include "burnlink/BurnlinkSettings.h"
#include "burnlink/ChipFile.h"

#include <QDialog>

#include <array>
#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace burnlink {

class CBurnlinkEngine;
class CProgressDlg;
class CSoundPlayer;

class CBurnlinkDlg final : public QDialog
{
    Q_OBJECT
public:
    CBurnlinkDlg(CBurnlinkEngine& engine, const CChipFile& chips, CustomizeSettings& settings,
                 RecentSettings& recent, QWidget* parent = nullptr);
    ~CBurnlinkDlg() override;

    QComboBox* chipList{};
    QLineEdit* hexFile{};
    QPushButton* openButton{};
    QLineEdit* portEdit{};
    QLabel* portDevice{};
    QGroupBox* commandGroup{};
    QPushButton* fullButton{};
    QPushButton* downloadButton{};
    QPushButton* eraseButton{};
    QPushButton* blankButton{};
    QPushButton* programButton{};
    QPushButton* readButton{};
    QPushButton* copyButton{};
    QPushButton* environmentButton{};
    QPushButton* helpButton{};
    QPushButton* checkSumButton{};
    QPushButton* versionButton{};
    std::array<std::array<QLabel*, 3>, 5> windowTexts{};

    [[nodiscard]] bool intelHexCopy() const { return m_intelHexCopy; }
    // The progress window of the running operation, or nullptr.
    [[nodiscard]] CProgressDlg* progressWindow() const { return m_progress; }
    // Called when a progress window opens (tests use it to answer the result window).
    std::function<void(CProgressDlg*)> onProgressOpened;
    // Chooses the file that Copy writes; a file dialog unless replaced.
    std::function<QString(bool intelHex)> chooseCopyFile;

    void setImagePath(const QString& path);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void buildLayout();
    void registerToolTips();
    void showChip();
    void onChipChanged(int index);
    void onOpen();
    void onPortEdited(const QString& text);
    void onPortLeft();
    void loadCustomize();
    void setButtonState(bool downloaded);
    void runOperation(int options, const QString& caption, const std::function<void()>& step);
    void onCopy();
    // Presses what a plain letter names; true when the key was taken.
    bool pressMnemonic(QKeyEvent* event);
    void saveRecent();

    CBurnlinkEngine& m_engine;
    const CChipFile& m_chips;
    CustomizeSettings& m_settings;
    RecentSettings& m_recent;
    std::unique_ptr<CSoundPlayer> m_sound;
    CProgressDlg* m_progress = nullptr;
    bool m_intelHexCopy = false;
};

} // namespace burnlink
