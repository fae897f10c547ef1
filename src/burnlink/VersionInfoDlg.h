#pragma once

#include <QDialog>

namespace burnlink {

// The version box: "V<major>,L<minor>" of the program's version.
class CVersionInfoDlg final : public QDialog
{
    Q_OBJECT
public:
    explicit CVersionInfoDlg(QWidget* parent);
    [[nodiscard]] static QString versionText(const QString& version);
};

} // namespace burnlink
