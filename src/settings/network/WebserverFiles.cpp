#include "settings/network/WebserverFiles.h"

#include "link/util/FileUtilities.h"
#include "link/util/MyString.h"
#include "model/QorDevice.h"
#include "platform/Folders.h"
#include "platform/Prompt.h"
#include "platform/Wait.h"
#include "platform/Windows1252.h"
#include "settings/network/DeviceWrites.h"
#include "settings/network/TFTPClient.h"
#include "widgets/FileDialog.h"
#include "widgets/IpAddressEdit.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

using model::Parameter;

namespace {

namespace number {
constexpr std::uint16_t currentAddress = 10449; // from firmware 611
constexpr std::uint16_t ownAddress = 1827;
constexpr std::uint16_t entries = 10483;
constexpr std::uint16_t selectEntry = 10484;
constexpr std::uint16_t entryName = 10485;
constexpr std::uint16_t entrySize = 10486;
constexpr std::uint16_t entryFlags = 10487;
constexpr std::uint16_t freeMemory = 10470;
constexpr std::uint16_t totalMemory = 10471;
constexpr std::uint16_t deleteOwn = 10450;
} // namespace number

constexpr int kCurrentAddressSince = 611;
constexpr int kFileSystemSince = 505;
constexpr std::uint16_t kSystemFile = 0x01;
constexpr std::uint16_t kHiddenEntry = 0x04;
// More entries than this is a damaged answer, not a file system.
constexpr int kMaxEntries = 1024;

Parameter p(std::uint16_t n, int offset = 0)
{
    return Parameter::device(n, offset);
}

QTreeWidget* makeList(QWidget* parent, const QStringList& headings, const QList<int>& widths)
{
    auto* list = new QTreeWidget(parent);
    list->setRootIsDecorated(false);
    list->setColumnCount(static_cast<int>(headings.size()));
    list->setHeaderLabels(headings);
    for (int i = 0; i < widths.size(); ++i)
        list->setColumnWidth(i, widths[i]);
    list->setMinimumWidth(widths.value(0) + widths.value(1) + widths.value(2) + 24);
    return list;
}

} // namespace

CWebserverFiles::CWebserverFiles(QWidget* parent, CQorDevice& device, const QStringList& files,
                                 bool automatic)
    : QDialog(parent), m_device(device), m_automatic(automatic)
{
    setWindowTitle(tr("Webserver-Dateien"));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);

    auto* grid = new QGridLayout(this);
    auto* hostLabel = new QLabel(tr("Ziel-Host für Dateiübertragung per TFTP:"), this);
    m_host = new QLineEdit(this);
    m_host->setMaxLength(15);
    hostLabel->setBuddy(m_host);
    auto* hostRow = new QHBoxLayout;
    hostRow->addWidget(hostLabel);
    hostRow->addWidget(m_host);
    hostRow->addStretch();
    grid->addLayout(hostRow, 0, 0, 1, 3);

    grid->addWidget(new QLabel(tr("Dateien zum Hochladen"), this), 1, 0);
    grid->addWidget(new QLabel(tr("Dateien im Vantorix"), this), 1, 2);
    // The files to upload are listed by their whole path: the list is as wide
    // as the device's, and a path too long for it keeps its file name in view.
    m_uploads = makeList(this, {tr("Name")}, {310});
    m_uploads->setTextElideMode(Qt::ElideMiddle);
    m_uploads->setSortingEnabled(true);
    m_uploads->sortByColumn(0, Qt::AscendingOrder);
    grid->addWidget(m_uploads, 2, 0);
    m_upload = new QPushButton(tr(">>>"), this);
    m_upload->setEnabled(false);
    grid->addWidget(m_upload, 2, 1, Qt::AlignVCenter);
    m_files = makeList(this, {tr("Name"), tr("Größe"), QString()}, {240, 70, 24});
    grid->addWidget(m_files, 2, 2);

    m_add = new QPushButton(tr("Hinzufügen ..."), this);
    grid->addWidget(m_add, 3, 0, Qt::AlignLeft);
    auto* memoryLabel = new QLabel(tr("Speicherbelegung"), this);
    m_memory = new QLineEdit(this);
    m_memory->setReadOnly(true);
    m_memory->setMinimumWidth(m_memory->fontMetrics().horizontalAdvance(memoryText(99999999, 99999999)) + 16);
    memoryLabel->setBuddy(m_memory);
    grid->addWidget(memoryLabel, 3, 2);
    grid->addWidget(m_memory, 4, 2);
    m_delete = new QPushButton(tr("Alle eigene Dateien löschen"), this);
    grid->addWidget(m_delete, 5, 2, Qt::AlignLeft);
    m_close = new QPushButton(tr("Schließen"), this);
    m_close->setDefault(true);
    grid->addWidget(m_close, 6, 2, Qt::AlignRight);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(2, 1);

    connect(m_add, &QPushButton::clicked, this, &CWebserverFiles::chooseFiles);
    connect(m_upload, &QPushButton::clicked, this, &CWebserverFiles::upload);
    connect(m_delete, &QPushButton::clicked, this, &CWebserverFiles::deleteOwnFiles);
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);

    QStringList given;
    for (const QString& f : files) {
        if (!f.isEmpty())
            given.append(f);
    }
    addFiles(given);
}

int CWebserverFiles::exec()
{
    readTargetHost();
    if (m_automatic) {
        upload();
        return QDialog::Accepted;
    }
    return QDialog::exec();
}

void CWebserverFiles::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    raise();
    // The list loads just after the dialog has appeared.
    if (m_automatic || m_listed)
        return;
    m_listed = true;
    auto* timer = new QTimer(this);
    timer->setInterval(100);
    connect(timer, &QTimer::timeout, this, [this, timer] {
        // Never inside another exchange with the device.
        if (platform::waitDepth() > 0)
            return;
        timer->stop();
        timer->deleteLater();
        refreshDeviceFiles();
    });
    timer->start();
}

void CWebserverFiles::readTargetHost()
{
    const bool current = m_device.firmware >= kCurrentAddressSince;
    const auto address = m_device.readValue(p(current ? number::currentAddress : number::ownAddress));
    // Without an answer the user types the address.
    m_host->setText(address ? widgets::CIpAddressEdit::format(static_cast<std::uint32_t>(address.value))
                            : QString());
}

void CWebserverFiles::addFiles(const QStringList& paths)
{
    for (const QString& path : paths) {
        bool listed = false;
        for (int i = 0; i < m_uploads->topLevelItemCount() && !listed; ++i)
            listed = m_uploads->topLevelItem(i)->text(0).compare(path, Qt::CaseInsensitive) == 0;
        if (!listed)
            m_uploads->addTopLevelItem(new QTreeWidgetItem(QStringList{path}));
    }
    m_upload->setEnabled(m_uploads->topLevelItemCount() > 0);
}

void CWebserverFiles::chooseFiles()
{
    // Opens where the user last chose files, the first time in the documents folder.
    widgets::CFileDialog chooser(this, tr("Hinzufügen ..."), platform::userFileFolder());
    chooser.setFileMode(QFileDialog::ExistingFiles);
    chooser.setNameFilter(tr("Alle Dateien (*)"));
    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty())
        return;
    platform::rememberUserFileFolder(chooser.selectedFiles().constFirst());
    addFiles(chooser.selectedFiles());
}

QString CWebserverFiles::memoryText(std::uint32_t freeBytes, std::uint32_t totalBytes)
{
    const std::uint32_t used = totalBytes >= freeBytes ? totalBytes - freeBytes : 0;
    return QStringLiteral("used: %1 / total: %2 / free: %3").arg(used).arg(totalBytes).arg(freeBytes);
}

void CWebserverFiles::lock(bool locked)
{
    for (QPushButton* b : {m_add, m_delete, m_close})
        b->setEnabled(!locked);
    m_upload->setEnabled(!locked && m_uploads->topLevelItemCount() > 0);
    m_host->setReadOnly(locked);
}

void CWebserverFiles::refreshDeviceFiles()
{
    m_files->clear();
    m_memory->clear();
    platform::deliverPending();
    if (m_device.firmware < kFileSystemSince)
        return;
    lock(true);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto done = qScopeGuard([this] {
        QApplication::restoreOverrideCursor();
        lock(false);
    });
    // A list read in part is no list: it stays empty, the device has said why.
    if (!listDeviceFiles())
        m_files->clear();
}

bool CWebserverFiles::listDeviceFiles()
{
    const auto count = m_device.readValue(p(number::entries));
    if (!count)
        return false;
    const int entries = std::min(static_cast<int>(count.value), kMaxEntries);
    for (int i = 0; i < entries; ++i) {
        if (!deviceTook(m_device.write(p(number::selectEntry), i)))
            return false;
        const auto flags = m_device.readValue(p(number::entryFlags));
        if (!flags)
            return false;
        const auto bits = static_cast<std::uint16_t>(flags.value);
        if ((bits & kHiddenEntry) != 0)
            continue;
        const auto name = m_device.readText(p(number::entryName));
        const auto size = name ? m_device.readValue(p(number::entrySize)) : model::Read<double>{};
        if (!size)
            return false;
        m_files->addTopLevelItem(new QTreeWidgetItem(
            QStringList{name.value, devlink::FormatNumber(static_cast<std::uint32_t>(size.value), 0, false),
                        (bits & kSystemFile) != 0 ? QStringLiteral("S") : QString()}));
    }
    const auto freeBytes = m_device.readValue(p(number::freeMemory));
    const auto totalBytes = freeBytes ? m_device.readValue(p(number::totalMemory)) : freeBytes;
    if (!totalBytes)
        return false;
    m_memory->setText(memoryText(static_cast<std::uint32_t>(freeBytes.value),
                                 static_cast<std::uint32_t>(totalBytes.value)));
    return true;
}

void CWebserverFiles::upload()
{
    lock(true);
    const auto unlock = qScopeGuard([this] { lock(false); });
    const QString host = m_host->text().trimmed();
    if (!CTFTPClient::IsValidHost(host)) {
        // The device's address could not be read, or it has none yet.
        platform::tell(0,
                       tr("An die Adresse \"%1\" kann nichts hochgeladen werden. Bitte geben Sie die "
                          "IP-Adresse des Geräts ein.")
                           .arg(host),
                       platform::Icon::Error);
        return;
    }
    int uploaded = 0;
    bool aborted = false;
    for (int i = 0; i < m_uploads->topLevelItemCount() && !aborted; ++i) {
        const QString local = m_uploads->topLevelItem(i)->text(0);
        // The device gets the file's name, never the folder it lies in.
        const QByteArray remote = platform::toWindows1252(devlink::FileNameFromPath(local, false));
        for (;;) {
            CTFTPClient client;
            client.setServerPort(m_serverPort);
            CTFTPClient::Result result = client.StartWrite(local, remote, host);
            platform::deliverPending();
            while (result == CTFTPClient::Result::More) {
                result = client.SendNextBlock();
                platform::deliverPending();
            }
            if (result == CTFTPClient::Result::Finished) {
                ++uploaded;
                break;
            }
            const platform::Answer answer = platform::ask(568, tr("Fehler beim Hochladen von %1!").arg(local),
                                                          platform::Buttons::AbortRetryIgnore,
                                                          platform::Icon::Error, platform::Answer::Retry);
            if (answer == platform::Answer::Retry)
                continue;
            aborted = answer == platform::Answer::Abort;
            break;
        }
    }
    platform::tell(569, tr("%1 Dateien erfolgreich hochgeladen.").arg(uploaded));
    if (!m_automatic) {
        lock(false);
        refreshDeviceFiles();
    }
}

void CWebserverFiles::deleteOwnFiles()
{
    if (platform::ask(214, tr("Jetzt alle eigenen Dateien im Webserver löschen?"),
                      platform::Buttons::YesNo) != platform::Answer::Yes)
        return;
    // A failure has been told; the list shows what is there all the same.
    (void)deviceTook(m_device.write(p(number::deleteOwn), 0));
    refreshDeviceFiles();
}
