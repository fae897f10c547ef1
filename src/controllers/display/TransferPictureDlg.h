#pragma once

// "Übertrage Bild ...": uploads the chosen pictures to the touch display one
// after the other, a second after it opens, showing each picture as it goes.
// Cancel asks first and stops the picture in progress and the rest.

#include "controllers/display/PictureTransfer.h"

#include <QDialog>
#include <QImage>
#include <QStringList>

class QLabel;
class QLineEdit;
class QPushButton;

class CTransferPictureDlg final : public QDialog
{
    Q_OBJECT
public:
    CTransferPictureDlg(QWidget* parent, QStringList paths, CQorDevice& device);

    // For tests: how many pictures were sent completely.
    [[nodiscard]] int completed() const { return m_completed; }
    [[nodiscard]] QPushButton* cancelButton() const { return m_cancel; }
    [[nodiscard]] QLineEdit* currentFile() const { return m_file; }

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void upload();

    QStringList m_paths;
    CQorDevice& m_device;
    CPictureTransferState m_state;
    bool m_started = false;
    bool m_cancelled = false;
    bool m_uploading = false;
    int m_completed = 0;
    QLineEdit* m_file = nullptr;
    QLabel* m_preview = nullptr;
    QPushButton* m_cancel = nullptr;
    QImage m_picture;
};
