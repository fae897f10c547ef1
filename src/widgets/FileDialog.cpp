/*
 * Builds a Qt file dialog whose list reads its data through a proxy model. The proxy replaces the
 * display text of the size, type and date columns and hands all other requests to the base class,
 * so names, icons and alignment stay as Qt supplies them. chooseExistingFile runs such a dialog
 * modally and returns its first selected path.
 */
#include "widgets/FileDialog.h"

#include "platform/Language.h"

#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QTreeView>

namespace widgets {

namespace {

// These must match the column order of QFileSystemModel, where column 0 is the name.
enum Column
{
    Size = 1,
    Type = 2,
    Modified = 3
};

constexpr qint64 kKibibyte = 1024;
constexpr int kWidth = 820;
constexpr int kHeight = 480;

// The dialog's file list with the texts that Qt takes from the system's
// regional settings (the modification date, a size in bytes) or from the
// desktop's type names in the system's language, given in the program's
// language instead. Numbers keep the user's decimal point.
class CLanguageFileList final : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || files == nullptr || !index.isValid())
            return QIdentityProxyModel::data(index, role);
        const QModelIndex source = mapToSource(index);
        switch (index.column()) {
        case Modified:
            return modified(files->lastModified(source));
        case Size:
            // Folders have no size or type text of their own here; they fall through to what the
            // source model shows. Their date is still rewritten above.
            if (!files->isDir(source))
                return size(files->size(source));
            break;
        case Type:
            if (!files->isDir(source))
                return type(files->fileInfo(source));
            break;
        default:
            break;
        }
        return QIdentityProxyModel::data(index, role);
    }

private:
    static QString modified(const QDateTime& time)
    {
        if (!time.isValid())
            return {};
        return platform::shortDate(time.date()) + QLatin1Char(' ') +
               platform::languageLocale().toString(time.time(), QStringLiteral("HH:mm"));
    }

    static QString size(qint64 bytes)
    {
        // Below 1024 the cast to int cannot overflow, and %n lets the translation choose singular
        // or plural. From 1024 on QLocale picks the unit and the user's decimal point.
        if (bytes < kKibibyte)
            return CFileDialog::tr("%n Byte", nullptr, static_cast<int>(bytes));
        return QLocale().formattedDataSize(bytes);
    }

    static QString type(const QFileInfo& file)
    {
        // Only the part after the last dot counts: "a.tar.gz" becomes "GZ-Datei" before
        // translation.
        const QString suffix = file.suffix();
        if (suffix.isEmpty())
            return CFileDialog::tr("Datei");
        return CFileDialog::tr("%1-Datei").arg(suffix.toUpper());
    }
};

} // namespace

CFileDialog::CFileDialog(QWidget* parent, const QString& caption, const QString& directory,
                         const QString& filter)
    : QFileDialog(parent, caption, directory, filter)
{
    // Must come first: the proxy model and the tree view below apply only to the dialog Qt builds
    // from its own widgets.
    setOption(QFileDialog::DontUseNativeDialog);
    setProxyModel(new CLanguageFileList(this));
    // Wide enough that the list's columns show their texts whole; the name
    // takes what is left.
    if (auto* list = findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView* header = list->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(QHeaderView::ResizeToContents);
        // Has to follow the call for all sections, which would otherwise set the name column back
        // to the width of its contents.
        header->setSectionResizeMode(0, QHeaderView::Stretch);
    }
    resize(sizeHint().expandedTo(QSize(kWidth, kHeight)));
}

QString CFileDialog::chooseExistingFile(QWidget* parent, const QString& caption, const QString& directory,
                                        const QString& filter)
{
    CFileDialog dialog(parent, caption, directory, filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace widgets
