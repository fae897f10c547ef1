/*
 * Runs a list of picture uploads while the dialog is open, one after the other. Showing it arms a
 * one-second timer, whose slot calls touch::TransferPicture for each path in turn and paints the
 * preview from the pixel callback. That call blocks, so Cancel arrives through the events it
 * delivers and works by clearing the running flag the two share.
 */
#include "controllers/display/TransferPictureDlg.h"

#include "platform/Prompt.h"
#include "platform/Wait.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int kStartDelayMs = 1000;
constexpr int kRowsPerRepaint = 8;

} // namespace

CTransferPictureDlg::CTransferPictureDlg(QWidget* parent, QStringList paths, CQorDevice& device)
    : QDialog(parent), m_paths(std::move(paths)), m_device(device)
{
    setWindowTitle(tr("Übertrage Bild ..."));
    auto* layout = new QVBoxLayout(this);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(new QLabel(tr("Aktuelle Datei")));
    m_file = new QLineEdit;
    m_file->setReadOnly(true);
    fileRow->addWidget(m_file, 1);
    layout->addLayout(fileRow);
    m_preview = new QLabel;
    m_preview->setFixedSize(touch::kWidth, touch::kHeight);
    m_preview->setFrameShape(QFrame::Box);
    layout->addWidget(m_preview, 0, Qt::AlignHCenter);
    m_cancel = new QPushButton(tr("Abbrechen"));
    layout->addWidget(m_cancel, 0, Qt::AlignRight);
    connect(m_cancel, &QPushButton::clicked, this, &CTransferPictureDlg::reject);
    // Cancel must reach the dialog while the upload waits for the device.
    platform::allowInputDuringWaits(this);
    m_state.device = &device;
}

void CTransferPictureDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The dialog can be shown more than once; the flag keeps it to one upload run.
    if (!m_started) {
        m_started = true;
        QTimer::singleShot(kStartDelayMs, this, &CTransferPictureDlg::upload);
    }
}

void CTransferPictureDlg::reject()
{
    if (platform::ask(554, tr("Bilder-Übertragung abbrechen?"), platform::Buttons::YesNo,
                      platform::Icon::Question, platform::Answer::No) != platform::Answer::Yes)
        return;
    m_cancelled = true;
    if (m_uploading) {
        // The upload ends the picture and closes the dialog.
        m_state.running = false;
        return;
    }
    // Nothing has been sent yet: the dialog closes without uploading.
    QDialog::reject();
}

void CTransferPictureDlg::upload()
{
    // The timer still fires after Cancel has closed the dialog, so a late call must send nothing.
    if (m_cancelled || !isVisible())
        return;
    m_uploading = true;
    for (const QString& path : m_paths) {
        m_file->setText(path);
        m_picture = QImage(touch::kWidth, touch::kHeight, QImage::Format_RGB32);
        m_picture.fill(Qt::white);
        const bool ok = touch::TransferPicture(m_state, path, -1, [this](int x, int y, QColor colour) {
            m_picture.setPixelColor(x, y, colour);
            // Painted after every eighth row, 34 times for 272 rows, since converting the whole
            // image for each pixel would be slow.
            if (x == touch::kWidth - 1 &&
                (y % kRowsPerRepaint == kRowsPerRepaint - 1 || y == touch::kHeight - 1))
                m_preview->setPixmap(QPixmap::fromImage(m_picture));
        });
        // A Cancel during the closing writes can come too late to make the transfer fail, so the
        // flag is tested as well and that picture is not counted.
        if (!ok || m_cancelled)
            break;
        ++m_completed;
    }
    m_uploading = false;
    accept();
}
