#pragma once

// The small window that a long operation shows while it runs: a status text, a
// progress bar and, when the operation can be stopped, a Cancel button.
//
// It is shown at once and is not modal. Its Cancel button keeps working while
// the operation waits for a device (platform::waitUntil lets input through to
// this window only). A caller works like this:
//
//   bool cancelled = false;
//   CProgressDialog progress(window, &cancelled);
//   progress.setWindowTitle(tr("Einstellungen lesen"));
//   progress.setRange(0, count);
//   for (int i = 0; i < count && !progress.isCancelled(); ++i) {
//       progress.setStatusText(...);
//       ... device traffic, which waits through platform::waitUntil ...
//       progress.setValue(i + 1);
//   }
//
// Without a cancel flag there is no Cancel button and Escape does nothing.

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

namespace widgets {

class CProgressDialog : public QDialog
{
    Q_OBJECT

public:
    // `cancelFlag` may be null: then the operation cannot be cancelled. With a
    // flag the dialog sets it to true when the user cancels.
    explicit CProgressDialog(QWidget* parent = nullptr, bool* cancelFlag = nullptr);
    ~CProgressDialog() override;

    void setStatusText(const QString& text);
    [[nodiscard]] QString statusText() const;
    void setRange(int minimum, int maximum);
    void setValue(int value);
    [[nodiscard]] int value() const;
    [[nodiscard]] bool canCancel() const { return m_cancelFlag != nullptr; }
    [[nodiscard]] bool isCancelled() const { return m_cancelled; }

    [[nodiscard]] QProgressBar* progressBar() const { return m_bar; }
    [[nodiscard]] QPushButton* cancelButton() const { return m_cancel; }

Q_SIGNALS:
    void cancelled();

public Q_SLOTS:
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* m_status;
    QProgressBar* m_bar;
    QPushButton* m_cancel;
    bool* m_cancelFlag;
    bool m_cancelled = false;
};

} // namespace widgets
