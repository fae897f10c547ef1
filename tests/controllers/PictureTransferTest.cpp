/*
 * Runs the picture upload dialog against a simulated device and compares the writes left in the
 * simulator's trace with the expected protocol. Upload opens the page, draws test pictures into a
 * temporary directory and executes the dialog, returning how many pictures it completed. open()
 * has to succeed before run(), which needs the loaded page and the document's device. Each run()
 * sets the trace mark itself, so writesSinceMark() then covers that run alone. Refusals come from
 * fault arguments given to open(), cancels from a callback that acts on the dialog while it is
 * executing.
 */
#include "controllers/PageHarness.h"

#include "controllers/display/PictureTransfer.h"
#include "controllers/display/TransferPictureDlg.h"
#include "controllers/system/Vantorix4SystemFormView.h"
#include "model/QorDevice.h"
#include "shell/QorDeviceDoc.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// A page of the Vantorix 4 with a touch display module as the fourth bus device.
struct Upload
{
    test::PageHarness harness;
    QTemporaryDir dir;

    // The faults are appended to the simulator's arguments, so they are fixed for the life of this
    // Upload. The && keeps harness.page() from being polled when opening failed.
    bool open(const QStringList& faults = {})
    {
        harness.registerPage(model::Family::Vantorix4, 270, [] { return new CVantorix4SystemFormView; });
        return harness.open("vantorix4", model::Family::Vantorix4,
                            QStringList{"--accessory", "57301:4:6:105"} + faults) &&
               harness.runUntil([this] { return harness.page()->isLoaded(); });
    }

    // The name matters as much as the pixels, since the upload takes the picture's number from its
    // leading digits: "7x.png" goes out as picture 7. The default size is the one the upload
    // accepts.
    QString picture(const QString& name, QSize size = {480, 272})
    {
        QImage image(size, QImage::Format_RGB32);
        for (int y = 0; y < size.height(); ++y) {
            // The modulo keeps each channel within the 0 to 255 that QColor accepts: x = 40 gives
            // red 280 % 256 = 24.
            for (int x = 0; x < size.width(); ++x)
                image.setPixelColor(x, y, QColor((x * 7) % 256, (y * 3) % 256, (x + y) % 256));
        }
        QString path = dir.filePath(name);
        // The suffix selects the file format. PNG is lossless, so blocks() reads back the very
        // colours drawn here.
        image.save(path);
        return path;
    }

    // The pixel stream of a picture as the module must receive it: 64 bytes a block.
    static QStringList blocks(const QString& path)
    {
        QImage image(path);
        QStringList out;
        QByteArray block;
        for (int y = 0; y < 272; ++y) {
            for (int x = 0; x < 480; ++x) {
                const QColor c = image.pixelColor(x, y);
                const std::uint16_t p = touch::toRgb565(c.red(), c.green(), c.blue());
                // High byte first: 0x8410 goes out as 84 10.
                block.append(static_cast<char>(p >> 8));
                block.append(static_cast<char>(p & 0xFF));
                // A block holds 32 pixels, so a row of 480 takes 15 blocks and the picture 272 *
                // 15 = 4080. The division leaves no remainder, which is why nothing has to be
                // flushed after the loops.
                if (block.size() == 64) {
                    out << QStringLiteral("B 63000 ") + QString::fromLatin1(block.toHex());
                    block.clear();
                }
            }
        }
        return out;
    }

    // Blocks until the dialog closes. `during` is called repeatedly, not once, so a callback that
    // should act a single time has to remember that it did.
    int run(const QStringList& paths, const std::function<void(CTransferPictureDlg&)>& during = {})
    {
        CTransferPictureDlg dialog(harness.page(), paths, *harness.document()->device());
        // Called whenever the dialog's event loop or the upload's delivery of
        // pending events runs, not after some time.
        QTimer poke;
        if (during) {
            poke.setInterval(0);
            QObject::connect(&poke, &QTimer::timeout, &dialog, [&] { during(dialog); });
            poke.start();
        }
        // Set after the page has loaded and before the dialog executes, so the traffic of opening
        // the page is left out.
        harness.simulator().mark();
        dialog.exec();
        return dialog.completed();
    }
};

} // namespace

TEST(PictureTransfer, ColoursAndIds)
{
    EXPECT_EQ(touch::toRgb565(255, 255, 255), 0xFFFF);
    // Five bits red, six green, five blue: 128 becomes 16, 32 and 16, and 16 << 11 | 32 << 5 | 16
    // is 0x8410.
    EXPECT_EQ(touch::toRgb565(128, 128, 128), 0x8410);
    EXPECT_EQ(touch::toRgb565(255, 0, 0), 0xF800);
    EXPECT_EQ(touch::pictureIdFromName("/x/12Riff.png"), 12);
    // Digits in the directory do not count, only those that begin the file name. A leading minus
    // sign is no digit either, so both give -1.
    EXPECT_EQ(touch::pictureIdFromName("/7/Riff.png"), -1);
    EXPECT_EQ(touch::pictureIdFromName("-3.png"), -1);
}

TEST(PictureTransfer, APictureGoesOutBetweenTheHandshakes)
{
    Upload u;
    ASSERT_TRUE(u.open());
    const QString path = u.picture("7x.png");
    EXPECT_EQ(u.run({path}), 1);
    QStringList writes = u.harness.simulator().writesSinceMark();
    writes.removeAll("W 10421 10"); // the keep-alive, every 5 s
    const QStringList expected = QStringList{"W 10805 3", "W 62000 0", "W 62001 2"} + Upload::blocks(path) +
                                 QStringList{"W 62002 7", "W 62001 0"};
    ASSERT_EQ(writes.size(), expected.size());
    EXPECT_TRUE(writes == expected);
    // Read afresh from the simulator, because the keep-alives were removed from the local copy.
    // Index 3 is the place right after the three opening writes.
    EXPECT_EQ(u.harness.simulator().writesSinceMark().value(3), "W 10421 10")
        << "a keep-alive before the first pixel";
    EXPECT_FALSE(u.harness.document()->device()->pollSuspended);
}

TEST(PictureTransfer, ARefusedWriteStopsTheSeriesAndIsToldOnce)
{
    // Whatever the module refuses, the picture counts as not sent, the next
    // file is not started, the end handshake still goes out after a started
    // stream, and the device's poll runs again.
    struct Case
    {
        const char* refused;
        // Pixel writes found in the trace. A refused write is traced too, hence 1 when the first
        // block is refused and the full 4080 when only the number after the pixels is.
        int blocks;
        bool idSent;
        bool ended; // the end handshake goes out once the stream has started
    } cases[] = {
        {"62000", 0, false, false},
        {"62001", 0, false, false},
        {"63000", 1, false, true},
        {"62002", 4080, true, true},
    };
    for (const Case& c : cases) {
        // A new simulator for each case, so neither the fault nor the trace carries over to the
        // next.
        Upload u;
        ASSERT_TRUE(u.open({"--fault", QStringLiteral("refuse=") + QString::fromLatin1(c.refused)}));
        EXPECT_EQ(u.run({u.picture("7.png"), u.picture("8.png")}), 0) << c.refused;
        const QStringList writes = u.harness.simulator().writesSinceMark();
        EXPECT_EQ(writes.count("W 62000 0"), 1) << c.refused << ": the second picture is not started";
        EXPECT_EQ(writes.filter("B 63000").size(), c.blocks) << c.refused;
        EXPECT_EQ(writes.contains("W 62002 7"), c.idSent) << c.refused;
        ASSERT_FALSE(writes.empty());
        EXPECT_EQ(writes.last() == "W 62001 0", c.ended) << c.refused;
        ASSERT_EQ(u.harness.prompt().messages().size(), 1u) << c.refused;
        EXPECT_EQ(u.harness.prompt().messages().front().text, "Das Gerät hat die Änderung abgelehnt.");
        EXPECT_FALSE(u.harness.document()->device()->pollSuspended) << c.refused;
    }
}

TEST(PictureTransfer, UnusablePicturesAreRefusedWithoutTraffic)
{
    Upload u;
    ASSERT_TRUE(u.open());
    // The name gives a valid number, 5, so the content is the only thing wrong with this file.
    // Likewise "1wide.png" fails by its size alone and "Riff.png" by its name alone.
    QFile bad(u.dir.filePath("5bad.png"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("no picture");
    bad.close();
    for (const auto& [path, message] :
         {std::pair{u.picture("1wide.png", {480, 300}), "Die Bilddatei muss 480 x 272 Pixel groß sein!"},
          std::pair{u.picture("Riff.png"), "Ungültige Bildnummer"},
          std::pair{u.dir.filePath("5bad.png"), "Keine gültige Bilddatei!"}}) {
        // All three cases share one harness; without this the message count below would add up
        // from case to case.
        u.harness.prompt().clear();
        EXPECT_EQ(u.run({path, u.picture("9.png")}), 0) << message;
        EXPECT_TRUE(u.harness.simulator().writesSinceMark().isEmpty())
            << "the series ends at the bad picture";
        ASSERT_EQ(u.harness.prompt().messages().size(), 1u);
        EXPECT_EQ(u.harness.prompt().messages().front().text, QString::fromUtf8(message));
    }
}

TEST(PictureTransfer, CancelStopsThePictureAndEndsTheTransfer)
{
    Upload u;
    ASSERT_TRUE(u.open());
    // Prepared in advance, because run() does not return until the dialog has closed.
    u.harness.prompt().answer(platform::Answer::Yes);
    bool pressed = false;
    EXPECT_EQ(u.run({u.picture("7.png"), u.picture("8.png")},
                    [&pressed](CTransferPictureDlg& d) {
                        // A file name on display shows that the series has begun. The flag is set
                        // before the click, so a callback arriving while the click is handled does
                        // not press again.
                        if (!pressed && !d.currentFile()->text().isEmpty()) {
                            pressed = true;
                            d.cancelButton()->click();
                        }
                    }),
              0);
    const QStringList writes = u.harness.simulator().writesSinceMark();
    EXPECT_FALSE(writes.contains("W 62002 7"));
    ASSERT_FALSE(writes.empty());
    EXPECT_EQ(writes.last(), "W 62001 0");
    // Fewer than a whole picture's blocks: the cancel took effect in the middle of the stream.
    EXPECT_LT(writes.filter("B 63000").size(), 4080);
}

TEST(PictureTransfer, CancelBeforeTheStartUploadsNothing)
{
    Upload u;
    ASSERT_TRUE(u.open());
    u.harness.prompt().answer(platform::Answer::Yes);
    bool pressed = false;
    EXPECT_EQ(u.run({u.picture("7.png")},
                    [&pressed](CTransferPictureDlg& d) {
                        // Presses on the first callback without waiting for a file name, so not
                        // even the opening handshake may appear in the trace.
                        if (!pressed) {
                            pressed = true;
                            d.cancelButton()->click();
                        }
                    }),
              0);
    EXPECT_TRUE(u.harness.simulator().writesSinceMark().isEmpty());
}
