// The web server's files of a Vantorix 3: the simulator's file system, and
// uploads to the system's TFTP server on loopback.

#include "controllers/PageHarness.h"
#include "support/DialogDriver.h"
#include "support/TftpServer.h"

#include "model/QorDevice.h"
#include "settings/network/WebserverFiles.h"
#include "shell/QorDeviceDoc.h"
#include "shell/QorDeviceFormView.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace {

using platform::Answer;

// Holds the harness with the simulated device for one test. open() has to succeed before device()
// is used, because device() dereferences the open document.
struct WebFiles
{
    test::PageHarness harness;

    bool open(const QStringList& args = {})
    {
        harness.registerPage(model::Family::Vantorix3, 100, [] { return new CQorDeviceFormView; });
        if (!harness.open(QStringLiteral("vantorix3"), model::Family::Vantorix3, args))
            return false;
        // Marked after opening, so traceSinceMark() leaves out the traffic of opening the device.
        harness.simulator().mark();
        return true;
    }
    CQorDevice& device() const { return *harness.document()->device(); }
    // Runs the dialog; `work` acts on it once it shows its list.
    int run(CWebserverFiles& dialog, const std::function<void(CWebserverFiles*)>& work)
    {
        // The dialog's own loop runs until its list has loaded.
        test::onNextModal<CWebserverFiles>([&](CWebserverFiles* d) {
            // Polls on each pass of the event loop until the memory text is filled, the sign that
            // loading is over. The timer is a child of the dialog and goes with it.
            auto* loaded = new QTimer(d);
            loaded->setInterval(0);
            QObject::connect(loaded, &QTimer::timeout, d, [d, loaded, &work] {
                if (d->memory()->text().isEmpty())
                    return;
                // Stopped before `work`, which may open a prompt with an event loop of its own; a
                // running timer would call `work` again from there.
                loaded->stop();
                work(d);
                // Ends exec() below. `work` is captured by reference, which holds because run()
                // does not return before exec() does.
                d->closeButton()->click();
            });
            loaded->start();
        });
        return dialog.exec();
    }
};

// One line per row, the three columns joined by bars. An empty third column leaves a bar at the
// end, as in "tank.jpg|48122|".
QStringList rows(const QTreeWidget* list)
{
    QStringList lines;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = list->topLevelItem(i);
        lines.append(item->text(0) + QLatin1Char('|') + item->text(1) + QLatin1Char('|') + item->text(2));
    }
    return lines;
}

// Sends real mouse events, so a disabled button does not react, as it would not for a user.
void click(QPushButton* b)
{
    QTest::mouseClick(b, Qt::LeftButton);
}

TEST(WebserverFiles, TheDeviceListSkipsHiddenEntriesAndDeletesTheOwnersFiles)
{
    WebFiles w;
    ASSERT_TRUE(w.open());
    CWebserverFiles dialog(nullptr, w.device());
    // Queued before the dialog runs, because deleting asks a question (214) and the answer has to
    // be there by then.
    w.harness.prompt().answer(Answer::Yes);
    w.run(dialog, [&](CWebserverFiles* d) {
        // 192.168.1.11, the address the simulated controller reports.
        EXPECT_EQ(d->targetHost()->text(), QStringLiteral("192.168.1.11"));
        // No files were given, so there is nothing to upload.
        EXPECT_FALSE(d->uploadButton()->isEnabled());
        // The four sizes add up to 66452; the 512 bytes missing from the used memory below belong
        // to the hidden entry.
        EXPECT_EQ(rows(d->deviceList()), (QStringList{"index.htm|14890|S", "qor.css|2210|S",
                                                      "tank.jpg|48122|", "dosing.dnv|1230|"}));
        // Every file, the hidden one too, takes memory: 66964 of 262144 bytes.
        EXPECT_EQ(d->memory()->text(), QStringLiteral("used: 66964 / total: 262144 / free: 195180"));
        test::saveScreenshot(d, QStringLiteral("webserver-files"));
        EXPECT_TRUE(w.harness.simulator().traceSinceMark().contains(QStringLiteral("W 10484 4")));

        // A new mark makes the first write in the list the one caused by the delete button.
        w.harness.simulator().mark();
        click(d->deleteButton());
        EXPECT_EQ(w.harness.simulator().writesSinceMark().value(0), QStringLiteral("W 10450 0"));
        // The rows marked S stay. 14890 + 2210 + 512 hidden bytes give the 17612 used below.
        EXPECT_EQ(rows(d->deviceList()), (QStringList{"index.htm|14890|S", "qor.css|2210|S"}));
        EXPECT_EQ(d->memory()->text(), QStringLiteral("used: 17612 / total: 262144 / free: 244532"));
    });
    EXPECT_EQ(w.harness.prompt().askedIds(), std::vector<int>{214});
}

TEST(WebserverFiles, BeforeTheCurrentAddressTheConfiguredOneIsTheTarget)
{
    WebFiles w;
    // With firmware 610 the target comes from 1827, and the 0 set there is shown as 0.0.0.0. The
    // test also makes sure that 10449 is not read at all.
    ASSERT_TRUE(w.open({QStringLiteral("--firmware"), QStringLiteral("610"), QStringLiteral("--set"),
                        QStringLiteral("1827=0")}));
    CWebserverFiles dialog(nullptr, w.device());
    w.run(dialog, [&](CWebserverFiles* d) { EXPECT_EQ(d->targetHost()->text(), QStringLiteral("0.0.0.0")); });
    EXPECT_TRUE(w.harness.simulator().traceSinceMark().contains(QStringLiteral("R 1827")));
    EXPECT_FALSE(w.harness.simulator().traceSinceMark().contains(QStringLiteral("R 10449")));
}

TEST(WebserverFiles, AddedFilesAreListedOnceWhateverTheirLetters)
{
    WebFiles w;
    ASSERT_TRUE(w.open());
    // Four paths go in and two rows come out: the empty string is dropped, and tank.JPG is the
    // same file as Tank.jpg because case is ignored. The row order is by path, not by time of
    // adding.
    CWebserverFiles dialog(nullptr, w.device(), {QStringLiteral("/tmp/b/Tank.jpg"), QString()});
    dialog.addFiles({QStringLiteral("/tmp/b/tank.JPG"), QStringLiteral("/tmp/a/lwp.json")});
    // An assertion, since topLevelItem(0) is null for an empty list and the next line dereferences
    // it.
    ASSERT_EQ(dialog.uploadList()->topLevelItemCount(), 2);
    EXPECT_EQ(dialog.uploadList()->topLevelItem(0)->text(0), QStringLiteral("/tmp/a/lwp.json"));
    EXPECT_TRUE(dialog.uploadButton()->isEnabled());
}

// Local files on one side and a server with its directory on the other. The member order matters:
// `server` is initialised from served.path(), and it is destroyed before the directory it serves.
struct Uploads
{
    QTemporaryDir local;
    QTemporaryDir served;
    test::TftpServer server{served.path()};

    QString file(const QString& name, int size)
    {
        QByteArray bytes(size, '\0');
        // The size shifts the pattern, so files of different sizes start differently: 100 bytes
        // begin 100, 107, 114, and 512 bytes begin 0, 7, 14.
        for (int i = 0; i < size; ++i)
            bytes[i] = static_cast<char>((i * 7 + size) & 0xFF);
        QFile f(local.filePath(name));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        // `f` is closed and flushed as it goes out of scope, so the file is complete when the
        // caller gets its name.
        return f.fileName();
    }
    // Looks in the served directory for the bare file name and compares the contents. A file
    // missing on either side gives false, so the same check also proves that nothing was sent.
    bool arrived(const QString& path) const
    {
        QFile sent(path);
        QFile got(QDir(served.path()).filePath(QFileInfo(path).fileName()));
        return sent.open(QIODevice::ReadOnly) && got.open(QIODevice::ReadOnly) &&
               sent.readAll() == got.readAll();
    }
};

// The address as one number, highest octet first: 127 * 16777216 + 1 = 2130706433.
const QStringList kLoopback = {QStringLiteral("--set"), QStringLiteral("10449=2130706433")}; // 127.0.0.1

TEST(WebserverFiles, FilesOfEverySizeArriveIdenticalAndAreCounted)
{
    Uploads u;
    // An empty file, exactly one full TFTP block, and many blocks with a short last one.
    const QStringList files = {u.file(QStringLiteral("a-empty.txt"), 0),
                               u.file(QStringLiteral("b-block.bin"), 512),
                               u.file(QStringLiteral("c-picture.jpg"), 100000)};
    WebFiles w;
    ASSERT_TRUE(w.open(kLoopback));
    CWebserverFiles dialog(nullptr, w.device(), files);
    // Has to be set before the upload starts, as the test server listens on a port of its own.
    dialog.setServerPort(u.server.port);
    w.run(dialog, [&](CWebserverFiles* d) {
        EXPECT_TRUE(d->uploadButton()->isEnabled());
        click(d->uploadButton());
    });
    for (const QString& f : files)
        EXPECT_TRUE(u.arrived(f)) << f.toStdString();
    const auto messages = w.harness.prompt().messages();
    // back() on an empty container is undefined, so the test stops here if no message came.
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back().id, 569);
    EXPECT_EQ(messages.back().text, QStringLiteral("3 Dateien erfolgreich hochgeladen."));
}

TEST(WebserverFiles, AFailedFileIsRetriedIgnoredOrEndsTheUpload)
{
    struct Case
    {
        std::vector<Answer> answers;
        int uploaded;
        std::vector<int> asked;
    };
    // a.htm always goes out, then b.htm raises question 568. Abort leaves c.htm unsent, so 1 file
    // is counted; Ignore goes on to c.htm and counts 2; Retry fails on b.htm once more, which
    // brings 568 a second time. The closing message 569 follows in each case.
    const Case cases[] = {{{Answer::Abort}, 1, {568, 569}},
                          {{Answer::Ignore}, 2, {568, 569}},
                          {{Answer::Retry, Answer::Ignore}, 2, {568, 568, 569}}};
    for (const Case& c : cases) {
        Uploads u;
        // The second of three is gone by the time it is sent.
        const QStringList files = {u.file(QStringLiteral("a.htm"), 100),
                                   u.local.filePath(QStringLiteral("b.htm")),
                                   u.file(QStringLiteral("c.htm"), 100)};
        WebFiles w;
        ASSERT_TRUE(w.open(kLoopback));
        // Over TCP/IP with files given, the upload runs at once and the dialog closes itself.
        CWebserverFiles dialog(nullptr, w.device(), files, true);
        dialog.setServerPort(u.server.port);
        for (Answer a : c.answers)
            w.harness.prompt().answer(a);
        // Called directly and not through run(), since nobody has to press a button here.
        EXPECT_EQ(dialog.exec(), QDialog::Accepted);
        EXPECT_EQ(w.harness.prompt().askedIds(), c.asked);
        ASSERT_FALSE(w.harness.prompt().messages().empty());
        EXPECT_EQ(w.harness.prompt().messages().back().text,
                  QStringLiteral("%1 Dateien erfolgreich hochgeladen.").arg(c.uploaded));
        EXPECT_FALSE(w.harness.simulator().traceSinceMark().contains(QStringLiteral("R 10483")));
        EXPECT_TRUE(u.arrived(files[0]));
    }
}

TEST(WebserverFiles, WithoutAUsableDeviceAddressNothingIsSentAndTheUserIsToldWhy)
{
    // Two ways to have no address: the configured one is 0, or the read of 10449 gets no answer.
    const QStringList noAddress[] = {{QStringLiteral("--firmware"), QStringLiteral("610"),
                                      QStringLiteral("--set"), QStringLiteral("1827=0")},
                                     {QStringLiteral("--fault"), QStringLiteral("mute=10449")}};
    for (const QStringList& args : noAddress) {
        Uploads u;
        const QStringList files = {u.file(QStringLiteral("a.htm"), 100)};
        WebFiles w;
        w.harness.setTimeout(300);
        ASSERT_TRUE(w.open(args));
        CWebserverFiles dialog(nullptr, w.device(), files, true);
        dialog.setServerPort(u.server.port);
        // Drops whatever was reported while the device was opened and the dialog built, so the
        // messages below come from exec().
        w.harness.prompt().clear();
        EXPECT_EQ(dialog.exec(), QDialog::Accepted);
        // An unanswered read has been told already; then the one word about the address.
        const auto messages = w.harness.prompt().messages();
        ASSERT_FALSE(messages.empty());
        EXPECT_TRUE(messages.back().text.contains(QStringLiteral("IP-Adresse des Geräts")));
        const std::vector<int> asked = w.harness.prompt().askedIds();
        // Neither the question about a failed file (568) nor the final count (569) may appear,
        // because no upload was begun.
        EXPECT_EQ(std::count(asked.begin(), asked.end(), 568) + std::count(asked.begin(), asked.end(), 569),
                  0)
            << args.join(' ').toStdString();
        EXPECT_FALSE(u.arrived(files[0]));
    }

    // An address the user types in is used.
    Uploads u;
    const QStringList files = {u.file(QStringLiteral("a.htm"), 100)};
    WebFiles w;
    w.harness.setTimeout(300);
    ASSERT_TRUE(w.open({QStringLiteral("--fault"), QStringLiteral("mute=10449")}));
    // Without the fourth argument the dialog stays open, which gives the user time to enter an
    // address.
    CWebserverFiles dialog(nullptr, w.device(), files);
    dialog.setServerPort(u.server.port);
    w.run(dialog, [&](CWebserverFiles* d) {
        // The muted read leaves the field empty. The keys typed below are added to what is there,
        // so any text left in it would spoil the address.
        EXPECT_TRUE(d->targetHost()->text().isEmpty());
        d->targetHost()->setFocus();
        QTest::keyClicks(d->targetHost(), QStringLiteral("127.0.0.1"));
        click(d->uploadButton());
    });
    EXPECT_TRUE(u.arrived(files[0]));
}

// The arguments are free and total, in this order; used is their difference, 4000 - 1000 = 3000.
TEST(WebserverFiles, MemoryTextShowsUsedTotalAndFree)
{
    EXPECT_EQ(CWebserverFiles::memoryText(1000, 4000),
              QStringLiteral("used: 3000 / total: 4000 / free: 1000"));
}

} // namespace
