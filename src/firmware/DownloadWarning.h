#pragma once

// The terms of a firmware update, from a rich-text file of the program data
// (Messages\DLWarning<kind><language>.rtf), with the device update's one
// option: wait until the power strips have switched. "Bestätigen" stays
// disabled until the user agrees.

#include <QDialog>

class CQorDevice;
class QCheckBox;
class QGroupBox;
class QPushButton;
class QTextBrowser;

class CDownloadWarning : public QDialog
{
    Q_OBJECT
public:
    enum class Kind
    {
        Device = 0,
        Accessory = 1
    };

    // `result` receives the wait-for-power-strips choice on OK.
    CDownloadWarning(QWidget* parent, Kind kind, bool* result, CQorDevice* device, bool showOptions);

    // The file for a kind and the language setting (0 German, 2 French, else English).
    [[nodiscard]] static QString fileName(Kind kind, int language);

    void accept() override;

    [[nodiscard]] QCheckBox* agreement() const { return m_agreement; }
    [[nodiscard]] QCheckBox* waitForPowerStrips() const { return m_wait; }
    [[nodiscard]] QGroupBox* options() const { return m_options; }
    [[nodiscard]] QTextBrowser* text() const { return m_text; }
    [[nodiscard]] QPushButton* okButton() const { return m_ok; }
    [[nodiscard]] CQorDevice* device() const { return m_device; }

private:
    void loadText(Kind kind);

    bool* m_result;
    CQorDevice* m_device;
    QGroupBox* m_options = nullptr;
    QCheckBox* m_wait = nullptr;
    QTextBrowser* m_text = nullptr;
    QCheckBox* m_agreement = nullptr;
    QPushButton* m_ok = nullptr;
};
