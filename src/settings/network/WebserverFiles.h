#pragma once

// The files of a controller's web server: the device's own list with the
// memory in use, a list of local files that go to it by TFTP one after the
// other, and the deletion of everything the owner put there.
//
// Opened with files and `automatic` over a TCP/IP link, it sends them at
// once and closes itself; otherwise it lists the device's files as soon as
// it is shown. Its buttons are locked while a job runs.

#include <QDialog>
#include <QStringList>

#include <cstdint>

class CQorDevice;
class QLineEdit;
class QPushButton;
class QTreeWidget;

class CWebserverFiles : public QDialog
{
    Q_OBJECT
public:
    CWebserverFiles(QWidget* parent, CQorDevice& device, const QStringList& files = {},
                    bool automatic = false);

    int exec() override;

    // Adds the paths not listed yet (letter case aside).
    void addFiles(const QStringList& paths);
    // The port the device's TFTP server listens on; 69 unless a test serves elsewhere.
    void setServerPort(std::uint16_t port) { m_serverPort = port; }

    [[nodiscard]] QLineEdit* targetHost() const { return m_host; }
    [[nodiscard]] QTreeWidget* uploadList() const { return m_uploads; }
    [[nodiscard]] QTreeWidget* deviceList() const { return m_files; }
    [[nodiscard]] QLineEdit* memory() const { return m_memory; }
    [[nodiscard]] QPushButton* addButton() const { return m_add; }
    [[nodiscard]] QPushButton* uploadButton() const { return m_upload; }
    [[nodiscard]] QPushButton* deleteButton() const { return m_delete; }
    [[nodiscard]] QPushButton* closeButton() const { return m_close; }

    // The memory text of the device list.
    [[nodiscard]] static QString memoryText(std::uint32_t freeBytes, std::uint32_t totalBytes);

public Q_SLOTS:
    void refreshDeviceFiles();
    void chooseFiles();
    void upload();
    void deleteOwnFiles();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void readTargetHost();
    void lock(bool locked);
    [[nodiscard]] bool listDeviceFiles();

    CQorDevice& m_device;
    bool m_automatic = false;
    bool m_listed = false;
    std::uint16_t m_serverPort = 69;
    QLineEdit* m_host = nullptr;
    QTreeWidget* m_uploads = nullptr;
    QTreeWidget* m_files = nullptr;
    QLineEdit* m_memory = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_upload = nullptr;
    QPushButton* m_delete = nullptr;
    QPushButton* m_close = nullptr;
};
