#pragma once

// The progress window of every operation: a text, a bar and one button, which
// is Cancel while the operation runs and OK when it shows the result. While it
// exists the main window is disabled; it alone takes input during waits.

#include "burnlink/Progress.h"

#include <QDialog>
#include <QPointer>

class QLabel;
class QProgressBar;
class QPushButton;

namespace burnlink {

class CProgressDlg final : public QDialog, public IProgress
{
    Q_OBJECT
public:
    explicit CProgressDlg(QWidget* owner, int options = -1);
    ~CProgressDlg() override;

    void setOptions(int options, bool centre = false, const QString& caption = QString()) override;
    void setStatusText(const QString& text) override;
    void setRange(int low, int high) override;
    void setPos(int pos) override;
    void stepIt() override;
    bool checkPressed() override;
    void setIcon(platform::Icon icon) override;
    void setButtonText(const QString& text) override;
    void waitForButton() override;

    [[nodiscard]] QPushButton* button() const { return m_button; }
    [[nodiscard]] QString statusText() const;
    [[nodiscard]] int options() const { return m_options; }
    // True while the window shows a result and waits for its button.
    [[nodiscard]] bool awaitsButton() const { return m_awaiting; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QPointer<QWidget> m_owner;
    bool m_ownerDisabled = false;
    QLabel* m_icon;
    QLabel* m_text;
    QProgressBar* m_bar;
    QPushButton* m_button;
    int m_options = progress::Usual;
    int m_low = 0;
    int m_high = 100;
    int m_step = 1;
    bool m_polled = false;
    bool m_pressed = false;
    bool m_awaiting = false;
};

} // namespace burnlink
