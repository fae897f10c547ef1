#pragma once

// "Datei Bearbeiten": edits the PC's copy of a set-point file (.dnv) in the
// device's data folder - rows of date, time and set-point, kept in time
// order - imports rows from CSV or text files, writes the file on OK and
// offers to send it to the controller's web server.

#include "measurement/DnvFile.h"
#include "widgets/EditorDialog.h"

#include <QDateTime>

#include <optional>
#include <vector>

class CQorDevice;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimeEdit;
namespace widgets {
class CGridListCtrlEx;
}

// "Zeile bearbeiten": one row's date, time and set-point.
class CEditDNVFileRow : public CEditorDialog
{
    Q_OBJECT
public:
    CEditDNVFileRow(QWidget* parent, int sensorKind, const QDate& date, const QTime& time, double value);

    [[nodiscard]] QDate date() const;
    [[nodiscard]] QTime time() const;
    [[nodiscard]] double value() const;

    [[nodiscard]] QDateEdit* dateEdit() const { return m_date; }
    [[nodiscard]] QTimeEdit* timeEdit() const { return m_time; }
    [[nodiscard]] QLineEdit* valueEdit() const { return m_value; }

private:
    QDateEdit* m_date = nullptr;
    QTimeEdit* m_time = nullptr;
    QLineEdit* m_value = nullptr;
    int m_decimals = 0;
};

class CEditFileDynamicNominalValue : public CEditorDialog
{
    Q_OBJECT
public:
    // `name` without extension; the file is name + ".dnv" in the device's data folder.
    CEditFileDynamicNominalValue(QWidget* parent, int sensorKind, CQorDevice* device, const QString& name);

    // Closes at once (as cancelled) when the name is no usable file name or
    // the user keeps a file of another sensor kind.
    int exec() override;

    [[nodiscard]] const std::vector<measurement::CFileRow>& rows() const { return m_rows; }
    [[nodiscard]] const std::optional<QString>& path() const { return m_path; }
    [[nodiscard]] widgets::CGridListCtrlEx* grid() const { return m_grid; }
    [[nodiscard]] QPushButton* newButton() const { return m_new; }
    [[nodiscard]] QPushButton* editButton() const { return m_edit; }
    [[nodiscard]] QPushButton* deleteButton() const { return m_delete; }
    [[nodiscard]] QPushButton* importButton() const { return m_import; }
    [[nodiscard]] QPushButton* deleteAllButton() const { return m_deleteAll; }
    // The web server's TFTP port the upload sends to; 69 unless a test serves elsewhere.
    static void setTftpPort(std::uint16_t port);

    void FillGrid();
    void OnNew();
    void OnEdit();
    void OnDelete();
    void OnDeleteAll();
    void OnImport();

protected:
    bool validate() override;
    void store() override;

private:
    void load();
    void updateButtons();
    void onCellEdited(int row);
    void addRow(const QDate& date, const QTime& time, double value);
    void upload();
    [[nodiscard]] int decimals() const;
    [[nodiscard]] QString unit() const;

    int m_kind = 0;
    CQorDevice* m_device = nullptr;
    QString m_name;
    std::optional<QString> m_path;
    bool m_closeAtOnce = false;
    std::vector<measurement::CFileRow> m_rows;
    widgets::CGridListCtrlEx* m_grid = nullptr;
    QPushButton* m_new = nullptr;
    QPushButton* m_edit = nullptr;
    QPushButton* m_delete = nullptr;
    QPushButton* m_import = nullptr;
    QPushButton* m_export = nullptr;
    QPushButton* m_deleteAll = nullptr;
};
