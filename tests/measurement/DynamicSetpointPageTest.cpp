// The dynamic set-point page against the simulator: the channel's items at
// the place the device's block description gives them, what is shown for
// each source, what is written, and the set-point file editor with its
// import, save and upload.

#include "controllers/PageHarness.h"
#include "support/DialogDriver.h"
#include "support/TftpServer.h"

#include "measurement/DnvFile.h"
#include "measurement/LocaleCodec.h"
#include "measurement/setpoints/DynamicNominalValue.h"
#include "measurement/setpoints/EditFileDynamicNominalValue.h"
#include "model/QorDevice.h"
#include "model/SensorKind.h"
#include "settings/network/WebserverFiles.h"
#include "shell/QorDeviceDoc.h"
#include "widgets/CGridListCtrlEx.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>
#include <QTreeWidget>
#include <QUdpSocket>

#include <unistd.h>

namespace {

using platform::Answer;

struct SetpointPage
{
    test::PageHarness harness;
    CDynamicNominalValue* page = nullptr;

    // Opens channel `channel` (from 0) of the simulated controller.
    bool open(const QString& device, model::Family family, int channel, const QStringList& args = {})
    {
        harness.registerPage(family, 36, [] { return new CDynamicNominalValue; });
        if (!harness.open(device, family, args))
            return false;
        page = qobject_cast<CDynamicNominalValue*>(harness.page());
        if (page == nullptr)
            return false;
        if (channel != 0) {
            page = qobject_cast<CDynamicNominalValue*>(
                harness.document()->OpenPage(36, channel, QStringLiteral("Dynamischer Sollwert")));
            if (page == nullptr)
                return false;
        }
        return !page->channelShift() || harness.runUntil([this] { return page->isLoaded(); });
    }
    QStringList save()
    {
        harness.simulator().mark();
        harness.document()->OnSettingsSaveChanges();
        harness.idle();
        return harness.simulator().writesSinceMark();
    }
    static void type(QWidget* edit, const QString& text)
    {
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Tab);
    }
};

QString hex(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toHex());
}

TEST(DynamicSetpointPage, ReadsTheChannelAtItsPlaceAndShowsTheControlsOfItsSource)
{
    // The Vantorix 3's block: four channels 20 parameters apart.
    {
        SetpointPage m;
        ASSERT_TRUE(m.open(QStringLiteral("vantorix3"), model::Family::Vantorix3, 0));
        EXPECT_EQ(m.harness.simulator().traceFrom(QStringLiteral("R 4200"), 7),
                  (QStringList{"R 4200", "R 4201", "R 4202", "R 4203", "R 4204", "R 4205", "R 4206"}));
        EXPECT_EQ(m.page->sourceGroup()->checkedId(), 2);
        EXPECT_EQ(m.page->sensorKind(), 1);
        EXPECT_EQ(m.page->unitLabel()->text(), QStringLiteral("°C"));
        EXPECT_EQ(m.page->offsetEdit()->text(), QLocale().toString(0.5, 'f', 1));
        EXPECT_TRUE(m.page->fileNameEdit()->isVisible());
        EXPECT_TRUE(m.page->ignoreYearBox()->isChecked());
        EXPECT_TRUE(m.page->editFileButton()->isVisible());
        EXPECT_FALSE(m.page->groupBox()->isVisible());
        EXPECT_EQ(m.page->groupCount(), 3); // firmware 650
        test::saveScreenshot(m.page->window(), QStringLiteral("dynamic-setpoint-file"));
    }
    SetpointPage second;
    ASSERT_TRUE(second.open(QStringLiteral("vantorix3"), model::Family::Vantorix3, 1));
    EXPECT_EQ(second.harness.simulator().traceFrom(QStringLiteral("R 4220"), 7),
              (QStringList{"R 4220", "R 4221", "R 4222", "R 4223", "R 4224", "R 4225", "R 4226"}));
    EXPECT_EQ(second.page->sourceGroup()->checkedId(), 1);
    EXPECT_EQ(second.page->offsetEdit()->text(), QLocale().toString(-0.5, 'f', 2));
    EXPECT_EQ(second.page->groupBox()->value(), 2);
    EXPECT_EQ(second.page->indexBox()->value(), 2);
    EXPECT_TRUE(second.page->groupBox()->isVisible());
    EXPECT_FALSE(second.page->fileNameEdit()->isVisible());
}

TEST(DynamicSetpointPage, WritesTheChangedItemsAndRefusesANameWithADigit)
{
    SetpointPage m;
    ASSERT_TRUE(m.open(QStringLiteral("vantorix3"), model::Family::Vantorix3, 0));

    // Another kind resets the offset, and both are written.
    QComboBox* kind = m.page->kindBox();
    kind->setFocus();
    QTest::keyClick(kind, Qt::Key_Down); // from Temperatur to pH-Wert
    ASSERT_EQ(m.page->sensorKind(), 2);
    EXPECT_EQ(m.page->offsetEdit()->text(), QLocale().toString(0.0, 'f', 2));
    QTest::mouseClick(m.page->ignoreYearBox(), Qt::LeftButton, {}, QPoint(8, 8));
    SetpointPage::type(m.page->fileNameEdit(), QStringLiteral("Tank12"));
    EXPECT_EQ(m.save(), (QStringList{"W 4201 2", "W 4202 0", "W 4206 2"}));
    EXPECT_EQ(m.harness.prompt().askedIds(), std::vector<int>{729});
    EXPECT_FALSE(m.page->isModified());

    SetpointPage::type(m.page->fileNameEdit(), QStringLiteral("Tank"));
    SetpointPage::type(m.page->offsetEdit(), QLocale().toString(0.5, 'f', 2));
    EXPECT_EQ(m.save(), (QStringList{"W 4202 50", "B 4205 " + hex("Tank.dnv")}));
    // 400 pH would be 40000, more than the device's 16 bits: the offset keeps its value.
    SetpointPage::type(m.page->offsetEdit(), QLocale().toString(400.0, 'f', 2));
    EXPECT_EQ(m.save(), (QStringList{"W 4202 50"}));

    // A name is cut to 12 characters while it is typed.
    SetpointPage::type(m.page->fileNameEdit(), QStringLiteral("Meerwasserbecken"));
    EXPECT_EQ(m.page->fileNameEdit()->text(), QStringLiteral("Meerwasserbe"));
}

// A file name typed and typed back is no change: nothing is written.
TEST(DynamicSetpointPage, ANameTypedBackLeavesThePageUnmodified)
{
    SetpointPage m;
    ASSERT_TRUE(m.open(QStringLiteral("vantorix3"), model::Family::Vantorix3, 0));
    const QString name = m.page->fileNameEdit()->text();
    SetpointPage::type(m.page->fileNameEdit(), QStringLiteral("Tank"));
    EXPECT_TRUE(m.page->isModified());
    QLineEdit* edit = m.page->fileNameEdit();
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, name);
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_FALSE(m.page->isModified()) << "typed back to \"" << name.toStdString() << "\"";
    EXPECT_TRUE(m.save().isEmpty());
}

// The offset starts again from 0 only when another kind is taken: the kind
// confirmed as it was keeps it, and a kind taken back to an offset of 0 as
// read leaves nothing to write. An offset lost on the way is a change.
TEST(DynamicSetpointPage, TheOffsetIsResetOnlyByAnotherKind)
{
    struct Case
    {
        const char* what;
        QStringList args;
        bool viaPopup; // the drop-down opened and confirmed, else Down and Up
        QString offset;
        QStringList writes;
    };
    const QString read = QLocale().toString(0.5, 'f', 1);
    const QString zero = QLocale().toString(0.0, 'f', 1);
    const std::vector<Case> cases{
        {"confirmed as it was", {}, true, read, {}},
        {"taken back, the offset read was 0", {"--set", "4202=0"}, false, zero, {}},
        {"taken back, the offset read was 0.5", {}, false, zero, {"W 4202 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetpointPage m;
        ASSERT_TRUE(m.open(QStringLiteral("vantorix3"), model::Family::Vantorix3, 0, c.args));
        QComboBox* kind = m.page->kindBox();
        ASSERT_EQ(m.page->sensorKind(), 1);
        if (c.viaPopup) {
            QTest::mouseClick(kind, Qt::LeftButton);
            QAbstractItemView* list = kind->view();
            ASSERT_TRUE(list->isVisible());
            QTest::keyClick(list, Qt::Key_Return);
        } else {
            kind->setFocus();
            QTest::keyClick(kind, Qt::Key_Down);
            ASSERT_EQ(m.page->sensorKind(), 2);
            QTest::keyClick(kind, Qt::Key_Up);
        }
        ASSERT_EQ(m.page->sensorKind(), 1);
        EXPECT_EQ(m.page->offsetEdit()->text(), c.offset);
        EXPECT_EQ(m.page->isModified(), !c.writes.isEmpty());
        EXPECT_EQ(m.save(), c.writes);
    }
}

TEST(DynamicSetpointPage, TheSourceSensorIsHeldWithinTheGroupsAndSensors)
{
    SetpointPage m;
    ASSERT_TRUE(m.open(QStringLiteral("vantorix3"), model::Family::Vantorix3, 1));
    // Firmware 650 has three groups; the Vantorix 3 reports 32 sensors.
    EXPECT_EQ(m.page->groupBox()->maximum(), 3);
    EXPECT_EQ(m.page->indexBox()->maximum(), 32);
    SetpointPage::type(m.page->groupBox(), QStringLiteral("20"));
    EXPECT_LE(m.page->groupBox()->value(), 3);
    SetpointPage::type(m.page->groupBox(), QStringLiteral("3"));
    SetpointPage::type(m.page->indexBox(), QStringLiteral("1"));
    EXPECT_EQ(m.save(), (QStringList{"W 4223 3", "W 4224 0"}));
}

TEST(DynamicSetpointPage, OlderFirmwareHasNoFilesAndShowsAFileSourceAsASensor)
{
    SetpointPage m;
    ASSERT_TRUE(m.open(QStringLiteral("vantorix3"), model::Family::Vantorix3, 0,
                       {QStringLiteral("--firmware"), QStringLiteral("616")}));
    const QStringList trace = m.harness.simulator().trace();
    EXPECT_TRUE(trace.contains(QStringLiteral("R 4204")));
    EXPECT_FALSE(trace.contains(QStringLiteral("R 4205")));
    EXPECT_FALSE(trace.contains(QStringLiteral("R 4206")));
    EXPECT_EQ(m.page->sourceGroup()->checkedId(), 1);
    EXPECT_FALSE(m.page->fileNameEdit()->isVisible());
}

TEST(DynamicSetpointPage, TheVantorix4UsesItsOwnBlockAndAnOlderLayoutIsNotAddressed)
{
    {
        // From firmware 724 the channels lie at 4820, nine parameters apart.
        SetpointPage m;
        ASSERT_TRUE(m.open(QStringLiteral("vantorix4"), model::Family::Vantorix4, 1));
        EXPECT_EQ(m.harness.simulator().traceFrom(QStringLiteral("R 4829"), 7),
                  (QStringList{"R 4829", "R 4830", "R 4831", "R 4832", "R 4833", "R 4835", "R 4834"}));
        EXPECT_EQ(m.page->groupCount(), 15);
        EXPECT_FALSE(m.page->editFileButton()->isVisible());
    }
    SetpointPage m;
    ASSERT_TRUE(m.open(QStringLiteral("vantorix4"), model::Family::Vantorix4, 0,
                       {QStringLiteral("--firmware"), QStringLiteral("723")}));
    m.harness.idle(5);
    EXPECT_FALSE(m.page->channelShift().has_value());
    EXPECT_TRUE(m.page->unavailableLabel()->isVisible());
    for (const QString& line : m.harness.simulator().trace()) {
        const int number = line.section(QLatin1Char(' '), 1, 1).toInt();
        EXPECT_FALSE((number >= 4500 && number < 4600) || (number >= 4820 && number < 4860))
            << line.toStdString();
    }
}

// --- the file editor -------------------------------------------------------------

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The row dialog: the user sets its date, time and value and presses OK.
void fillRowDialog(const QDate& date, const QTime& time, const QString& value)
{
    test::onNextModal<CEditDNVFileRow>([=](CEditDNVFileRow* d) {
        d->dateEdit()->setDate(date);
        d->timeEdit()->setTime(time);
        SetpointPage::type(d->valueEdit(), value);
        QTest::mouseClick(d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
}

TEST(DynamicSetpointPage, AFileIsEditedImportedSavedAndUploadedAndTheChannelWritten)
{
    QTemporaryDir served;
    QTemporaryDir folder;
    test::TftpServer server(served.path());
    CEditFileDynamicNominalValue::setTftpPort(server.port);
    // The server writes only into files that exist and anyone may write.
    {
        QFile target(served.filePath(QStringLiteral("Tank.dnv")));
        ASSERT_TRUE(target.open(QIODevice::WriteOnly));
        target.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther |
                              QFileDevice::WriteOther | QFileDevice::ReadGroup | QFileDevice::WriteGroup);
    }

    SetpointPage m;
    // The controller's web server answers on loopback, 127.0.0.1.
    ASSERT_TRUE(m.open(QStringLiteral("vantorix3"), model::Family::Vantorix3, 0,
                       {QStringLiteral("--set"), QStringLiteral("10449=2130706433")}));
    SetpointPage::type(m.page->fileNameEdit(), QStringLiteral("Tank"));

    const QString csv = folder.filePath(QStringLiteral("plan.csv"));
    {
        QFile f(csv);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        const QString date = measurement::FormatLocaleDate(QDate(2004, 3, 1));
        f.write(("Datum\tZeit\tSollwert\r\n" + date + "\t05:00\t24.8\r\n\r\n" + date + "\t07:15\t99\r\n")
                    .toUtf8());
    }
    bool editorSeen = false;
    test::onNextModal<CEditFileDynamicNominalValue>([&](CEditFileDynamicNominalValue* editor) {
        editorSeen = true;
        EXPECT_EQ(editor->grid()->rowCount(), 0);
        EXPECT_FALSE(editor->editButton()->isEnabled());
        fillRowDialog(QDate(2004, 3, 1), QTime(6, 30), QLocale().toString(25.4, 'f', 1));
        QTest::mouseClick(editor->newButton(), Qt::LeftButton);
        m.harness.prompt().pickFile(csv);
        QTest::mouseClick(editor->importButton(), Qt::LeftButton);
        test::saveScreenshot(editor, QStringLiteral("dynamic-setpoint-editor"));
        ASSERT_EQ(editor->grid()->rowCount(), 3);
        m.harness.prompt().answer(Answer::Yes); // 731: send it
        QTest::mouseClick(editor->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                          Qt::LeftButton);
    });
    QTest::mouseClick(m.page->editFileButton(), Qt::LeftButton);
    ASSERT_TRUE(editorSeen);
    // Over TCP/IP the web server files dialog sends the file at once and says so.
    EXPECT_EQ(m.harness.prompt().askedIds(), (std::vector<int>{732, 731, 569}));
    ASSERT_FALSE(m.harness.prompt().messages().empty());
    EXPECT_EQ(m.harness.prompt().messages().back().text,
              QStringLiteral("1 Dateien erfolgreich hochgeladen."));

    // Day 1521 (1 March 2004) at 05:00 with 24.8, 06:30 with 25.4 and 07:15
    // with 36.0, the kind's upper limit.
    const QByteArray expected = QByteArray::fromHex("01ffffffffff"
                                                    "f1052c01f800"
                                                    "f1058601fe00"
                                                    "f105b3016801");
    CQorDevice* device = m.page->device();
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(fileBytes(QDir(device->GetDataFolder()).filePath(QStringLiteral("Tank.dnv"))), expected);
    EXPECT_EQ(fileBytes(served.filePath(QStringLiteral("Tank.dnv"))), expected);

    EXPECT_EQ(m.save(), (QStringList{"B 4205 " + hex("Tank.dnv")}));
}

TEST(DynamicSetpointPage, OverASerialLinkTheSavedFileWaitsInTheWebServerFilesDialog)
{
    SetpointPage m;
    m.harness.useSerialPort(43);
    ASSERT_TRUE(m.open(QStringLiteral("vantorix3"), model::Family::Vantorix3, 0));
    CQorDevice* device = m.page->device();
    const QString path = QDir(device->GetDataFolder()).filePath(QStringLiteral("Riff.dnv"));
    QStringList listed;
    QString deviceFiles;
    test::onNextModal<CEditFileDynamicNominalValue>([&](CEditFileDynamicNominalValue* editor) {
        fillRowDialog(QDate(2004, 3, 1), QTime(6, 30), QLocale().toString(25.4, 'f', 1));
        QTest::mouseClick(editor->newButton(), Qt::LeftButton);
        m.harness.prompt().answer(Answer::Yes); // 731: send it
        test::onNextModal<CWebserverFiles>([&](CWebserverFiles* files) {
            EXPECT_EQ(files->parentWidget(), editor);
            // The user sends it from here; the device's own list loads as the dialog shows.
            auto* loaded = new QTimer(files);
            loaded->setInterval(0);
            QObject::connect(loaded, &QTimer::timeout, files, [&, files, loaded] {
                if (files->memory()->text().isEmpty())
                    return;
                loaded->stop();
                for (int i = 0; i < files->uploadList()->topLevelItemCount(); ++i)
                    listed.append(files->uploadList()->topLevelItem(i)->text(0));
                deviceFiles = files->deviceList()->topLevelItem(0)->text(0);
                EXPECT_TRUE(files->uploadButton()->isEnabled());
                test::saveScreenshot(files, QStringLiteral("dynamic-setpoint-upload-serial"));
                QTest::mouseClick(files->closeButton(), Qt::LeftButton);
            });
            loaded->start();
        });
        QTest::mouseClick(editor->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                          Qt::LeftButton);
    });
    CEditFileDynamicNominalValue editor(m.page, 1, device, QStringLiteral("Riff"));
    EXPECT_EQ(editor.exec(), QDialog::Accepted);
    EXPECT_EQ(listed, QStringList{path});
    EXPECT_EQ(deviceFiles, QStringLiteral("index.htm"));
    // Nothing was sent: the dialog tells of uploads only when the user starts one.
    EXPECT_EQ(m.harness.prompt().askedIds(), std::vector<int>{731});
    EXPECT_EQ(fileBytes(path), QByteArray::fromHex("01ffffffffff"
                                                   "f1058601fe00"));
}

TEST(DynamicSetpointPage, TheEditorRefusesANameThatIsNoFileNameAndAFileOfAnotherKindIsAsked)
{
    SetpointPage m;
    ASSERT_TRUE(m.open(QStringLiteral("vantorix3"), model::Family::Vantorix3, 0));
    CQorDevice* device = m.page->device();
    {
        CEditFileDynamicNominalValue editor(nullptr, 1, device, QStringLiteral("../Tank"));
        EXPECT_EQ(editor.exec(), QDialog::Rejected);
        EXPECT_EQ(m.harness.prompt().askedIds(), std::vector<int>{729});
    }
    // A file of kind 2: No keeps it as it is.
    const QString path = QDir(device->GetDataFolder()).filePath(QStringLiteral("Riff.dnv"));
    const QByteArray other = QByteArray::fromHex("02ffffffffff"
                                                 "f1058601fe00");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(other);
    }
    m.harness.prompt().clear();
    m.harness.prompt().answer(Answer::No);
    {
        CEditFileDynamicNominalValue editor(nullptr, 1, device, QStringLiteral("Riff"));
        EXPECT_EQ(editor.exec(), QDialog::Rejected);
    }
    EXPECT_EQ(m.harness.prompt().askedIds(), std::vector<int>{730});
    EXPECT_EQ(fileBytes(path), other);
}

} // namespace

namespace {

// The user edits a cell of the editor's grid in place.
void editCell(widgets::CGridListCtrlEx* grid, int row, int column, const QString& text)
{
    const QRect cell = grid->visualRect(grid->model()->index(row, column));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::keyClick(grid, Qt::Key_F2);
    // The open in-place editor is a direct child of the viewport.
    QWidget* editor = nullptr;
    for (QWidget* child : grid->viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isVisible())
            editor = child;
    }
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, text);
    // Enter ends the edit; the delegate commits on the next turn of the event loop.
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
}

TEST(DynamicSetpointPage, TheEditorPlacesEditedRowsAndStaysOpenWhenTheFileCannotBeWritten)
{
    SetpointPage m;
    ASSERT_TRUE(m.open(QStringLiteral("vantorix3"), model::Family::Vantorix3, 0));
    CQorDevice* device = m.page->device();
    const QString path = QDir(device->GetDataFolder()).filePath(QStringLiteral("Riff.dnv"));
    {
        // 1 March 2004 at 06:30 and 08:00, temperature 25.4 and 26.0.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::fromHex("01ffffffffff"
                                    "f1058601fe00"
                                    "f105e0010401"));
    }
    bool seen = false;
    test::onNextModal<CEditFileDynamicNominalValue>([&](CEditFileDynamicNominalValue* editor) {
        seen = true;
        widgets::CGridListCtrlEx* grid = editor->grid();
        ASSERT_EQ(grid->rowCount(), 2);
        // The second row moved before the first by its new time.
        editCell(grid, 1, 1, QStringLiteral("05:00:00"));
        ASSERT_EQ(editor->rows().size(), 2U);
        EXPECT_EQ(editor->rows()[0].minute, 300);
        EXPECT_EQ(editor->rows()[1].minute, 390);
        // Text that is no time brings back the row, and says so.
        editCell(grid, 0, 1, QStringLiteral("spaet"));
        EXPECT_EQ(editor->rows()[0].minute, 300);
        EXPECT_EQ(grid->cellText(0, 1), measurement::FormatLocaleTime(QTime(5, 0)));
        ASSERT_FALSE(m.harness.prompt().messages().empty());
        EXPECT_EQ(m.harness.prompt().messages().back().text,
                  QStringLiteral("Ungültige Eingabe in der Tabelle: die Zeile bleibt unverändert."));
        // An edited set-point is saved as typed, beyond the kind's limits too.
        editCell(grid, 0, 2, QStringLiteral("99"));
        EXPECT_EQ(editor->rows()[0].value, 990);

        // "Bearbeiten" through the row dialog, on the selected row.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualRect(grid->model()->index(1, 0)).center());
        EXPECT_TRUE(editor->editButton()->isEnabled());
        fillRowDialog(QDate(2004, 2, 29), QTime(12, 0), QLocale().toString(20.0, 'f', 1));
        QTest::mouseClick(editor->editButton(), Qt::LeftButton);
        EXPECT_EQ(editor->rows().size(), 2U);
        EXPECT_EQ(editor->rows()[0].day, 1520);
        EXPECT_EQ(editor->rows()[0].value, 200);

        // A double click edits the row it hits in the row dialog as well.
        fillRowDialog(QDate(2004, 3, 2), QTime(9, 0), QLocale().toString(21.0, 'f', 1));
        const QPoint first = grid->visualRect(grid->model()->index(0, 0)).center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, first);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, first);
        ASSERT_EQ(editor->rows().size(), 2U);
        EXPECT_EQ(editor->rows()[1].day, 1522);
        EXPECT_EQ(editor->rows()[1].value, 210);

        // An import file that cannot be read adds nothing.
        m.harness.prompt().pickFile(QStringLiteral("/proc/self/mem"));
        QTest::mouseClick(editor->importButton(), Qt::LeftButton);
        EXPECT_EQ(editor->rows().size(), 2U);

        // The file's place is taken by a folder: the save fails and the editor stays.
        QFile::remove(path);
        QDir().mkdir(path);
        QTest::mouseClick(editor->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                          Qt::LeftButton);
        EXPECT_TRUE(editor->isVisible());

        m.harness.prompt().answer(Answer::Yes); // 736
        QTest::mouseClick(editor->deleteAllButton(), Qt::LeftButton);
        EXPECT_EQ(grid->rowCount(), 0);
        editor->reject();
    });
    CEditFileDynamicNominalValue editor(nullptr, 1, device, QStringLiteral("Riff"));
    EXPECT_EQ(editor.exec(), QDialog::Rejected);
    EXPECT_TRUE(seen);
    // 0: the refused cell; 732 and 733: the import file chosen and not read.
    EXPECT_EQ(m.harness.prompt().askedIds(), (std::vector<int>{0, 732, 733, 735, 736}));
}

} // namespace

namespace {

// A conductivity of 1500 µS is shown and read back as 1500 in a locale that
// groups thousands, not as one and a half.
TEST(DynamicSetpointRow, LargeValuesKeepTheirSizeInAGroupingLocale)
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    {
        CEditDNVFileRow row(nullptr, 4, QDate(2026, 12, 29), QTime(8, 0), 1500);
        EXPECT_EQ(row.valueEdit()->text(), QStringLiteral("1500"));
        EXPECT_DOUBLE_EQ(row.value(), 1500);
        row.valueEdit()->setFocus();
        QTest::keyClick(row.valueEdit(), Qt::Key_Tab);
        EXPECT_DOUBLE_EQ(row.value(), 1500);
    }
    QLocale::setDefault(before);
}

} // namespace
