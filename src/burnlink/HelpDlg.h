#pragma once

#include <QDialog>

namespace burnlink {

// A short page on how to use the programmer.
class CHelpDlg final : public QDialog
{
    Q_OBJECT
public:
    explicit CHelpDlg(QWidget* parent);
    [[nodiscard]] static QString page();
};

} // namespace burnlink
