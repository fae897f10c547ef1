#pragma once

// The program's file dialog: Qt's own dialog in place of the desktop's, so
// that its labels, buttons and tool tips come from the Qt catalogue of the
// program's language, whatever the desktop speaks. Its file list shows the
// dates, sizes and types in that language too, where Qt would take them from
// the system's regional settings ("29 Dec 2026", "1 bytes").

#include <QFileDialog>

namespace widgets {

class CFileDialog final : public QFileDialog
{
    Q_OBJECT

public:
    explicit CFileDialog(QWidget* parent, const QString& caption = QString(),
                         const QString& directory = QString(), const QString& filter = QString());

    // The path of an existing file that the user picks; empty when cancelled.
    [[nodiscard]] static QString chooseExistingFile(QWidget* parent, const QString& caption,
                                                    const QString& directory, const QString& filter);
};

} // namespace widgets
