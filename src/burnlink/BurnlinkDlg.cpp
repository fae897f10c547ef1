#include "burnlink/BurnlinkDlg.h"

#include "burnlink/BurnlinkEngine.h"
#include "burnlink/CheckSumDlg.h"
#include "burnlink/CustomPropMain.h"
#include "burnlink/HelpDlg.h"
#include "burnlink/Messages.h"
#include "burnlink/ProgressDlg.h"
#include "burnlink/SoundPlayer.h"
#include "burnlink/VersionInfoDlg.h"
#include "platform/PortDirectory.h"

#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace burnlink {

namespace {

const QString kImageFilter =
    QStringLiteral("S format files (*.mhx *.srec *.cnv *.ahx);;Intel Hex files (*.hex);;all files (*)");

// A small picture of a chip on its board.
QPixmap chipPicture()
{
    QPixmap pixmap(120, 56);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x60, 0x60, 0x60), 2));
    for (int i = 0; i < 7; ++i) {
        p.drawLine(30 + i * 10, 4, 30 + i * 10, 12);
        p.drawLine(30 + i * 10, 44, 30 + i * 10, 52);
    }
    p.setBrush(QColor(0x30, 0x30, 0x38));
    p.drawRoundedRect(QRectF(22, 12, 76, 32), 3, 3);
    p.setPen(QColor(0xE0, 0xE0, 0xE0));
    p.drawText(QRectF(22, 12, 76, 32), Qt::AlignCenter, QStringLiteral("FLASH"));
    return pixmap;
}

} // namespace

CBurnlinkDlg::CBurnlinkDlg(CBurnlinkEngine& engine, const CChipFile& chips, CustomizeSettings& settings,
                           RecentSettings& recent, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      m_engine(engine), m_chips(chips), m_settings(settings), m_recent(recent),
      m_sound(std::make_unique<CSoundPlayer>(settings))
{
    setWindowTitle(QLatin1String(kProgramTitle));
    buildLayout();
    m_engine.setSound(m_sound.get());
    m_engine.onButtonState = [this](ButtonState s) { setButtonState(s == ButtonState::Downloaded); };

    chipList->addItems(m_chips.chips());
    if (m_recent.chipIndex > chipList->count() - 1 || m_recent.chipIndex < 0)
        m_recent.chipIndex = 0;
    m_engine.setClockIndex(m_recent.clockIndex);
    chipList->setCurrentIndex(m_recent.chipIndex);
    m_engine.setChip(m_chips.definition(chipList->currentText()));
    showChip();
    setImagePath(m_recent.imagePath);
    loadCustomize();
    m_engine.ResetOperationButtons();
    // Every change of the port edit's text writes the port, its first filling too.
    connect(portEdit, &QLineEdit::textChanged, this, &CBurnlinkDlg::onPortEdited);
    portEdit->setText(QString::number(m_settings.comNo));
    connect(portEdit, &QLineEdit::editingFinished, this, &CBurnlinkDlg::onPortLeft);
    connect(chipList, &QComboBox::currentIndexChanged, this, &CBurnlinkDlg::onChipChanged);
    registerToolTips();
    setAcceptDrops(true);
    // Every control's keys pass the dialog first, for the letters that press buttons.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    setFixedSize(sizeHint());
}

CBurnlinkDlg::~CBurnlinkDlg()
{
    // Closing takes the focus from the port edit: that is no leaving of it
    // by the user, and the dialog is half gone by then.
    disconnect(portEdit, nullptr, this, nullptr);
    m_engine.onButtonState = nullptr;
    m_engine.setSound(nullptr);
    delete m_progress;
}

void CBurnlinkDlg::buildLayout()
{
    chipList = new QComboBox(this);
    hexFile = new QLineEdit(this);
    hexFile->setReadOnly(true);
    openButton = new QPushButton(QStringLiteral("&Open"), this);
    // Every keystroke is taken; a text that names no port from 1 to 255 leaves the port.
    portEdit = new QLineEdit(this);
    portEdit->setFixedWidth(60);
    auto* select = new QGroupBox(QStringLiteral("SELECT"), this);
    auto* selectGrid = new QGridLayout(select);
    auto* chipLabel = new QLabel(QStringLiteral("&Target MCU"), select);
    chipLabel->setBuddy(chipList);
    selectGrid->addWidget(chipLabel, 0, 0);
    selectGrid->addWidget(chipList, 0, 1, 1, 2);
    selectGrid->addWidget(new QLabel(QStringLiteral("Hex File"), select), 1, 0);
    selectGrid->addWidget(hexFile, 1, 1);
    selectGrid->addWidget(openButton, 1, 2);
    selectGrid->addWidget(new QLabel(QStringLiteral("COM (1-256)"), select), 2, 0);
    // Beside the number, the terminal it names, marked when it exists now.
    portDevice = new QLabel(select);
    auto* portRow = new QHBoxLayout;
    portRow->addWidget(portEdit);
    portRow->addWidget(portDevice, 1);
    selectGrid->addLayout(portRow, 2, 1, 1, 2);
    selectGrid->setColumnStretch(1, 1);

    commandGroup = new QGroupBox(QStringLiteral("COMMAND"), this);
    fullButton = new QPushButton(QStringLiteral("&Full Operation(D+E+B+P)"), commandGroup);
    downloadButton = new QPushButton(QStringLiteral("&Download"), commandGroup);
    eraseButton = new QPushButton(QStringLiteral("&Erase"), commandGroup);
    blankButton = new QPushButton(QStringLiteral("&Blank Check"), commandGroup);
    programButton = new QPushButton(QStringLiteral("&Program && Verify"), commandGroup);
    readButton = new QPushButton(QStringLiteral("&Read && Compare"), commandGroup);
    copyButton = new QPushButton(QStringLiteral("&Copy"), commandGroup);
    auto* commands = new QGridLayout(commandGroup);
    commands->addWidget(fullButton, 0, 0, 1, 3);
    commands->addWidget(downloadButton, 1, 0);
    commands->addWidget(eraseButton, 1, 1);
    commands->addWidget(blankButton, 1, 2);
    commands->addWidget(programButton, 2, 0);
    commands->addWidget(readButton, 2, 1);
    commands->addWidget(copyButton, 2, 2);

    auto* info = new QGroupBox(QStringLiteral("FLASH INFORMATION"), this);
    auto* infoGrid = new QGridLayout(info);
    const char* heads[] = {"Start Addr", "End Addr", "Size"};
    for (int c = 0; c < 3; ++c)
        infoGrid->addWidget(new QLabel(QLatin1String(heads[c]), info), 0, c);
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 3; ++c) {
            auto* label = new QLabel(info);
            label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("00000000H")) + 8);
            label->setTextInteractionFlags(Qt::TextSelectableByMouse);
            infoGrid->addWidget(label, r + 1, c);
            windowTexts[std::size_t(r)][std::size_t(c)] = label;
        }
    }
    environmentButton = new QPushButton(QStringLiteral("&Set Environment"), this);
    helpButton = new QPushButton(QStringLiteral("&Help"), this);
    checkSumButton = new QPushButton(QStringLiteral("Check SUM"), this);
    versionButton = new QPushButton(QStringLiteral("&Version Info"), this);
    auto* tools = new QGridLayout;
    tools->addWidget(environmentButton, 0, 0);
    tools->addWidget(helpButton, 0, 1);
    tools->addWidget(checkSumButton, 1, 0);
    tools->addWidget(versionButton, 1, 1);
    auto* picture = new QLabel(this);
    picture->setPixmap(chipPicture());
    picture->setAlignment(Qt::AlignCenter);

    auto* left = new QVBoxLayout;
    left->addWidget(select);
    left->addWidget(commandGroup);
    auto* right = new QVBoxLayout;
    right->addWidget(info);
    right->addLayout(tools);
    right->addWidget(picture);
    right->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 3);
    layout->addLayout(right, 2);

    for (QPushButton* b :
         {fullButton, downloadButton, eraseButton, blankButton, programButton, readButton, copyButton,
          environmentButton, helpButton, checkSumButton, versionButton, openButton}) {
        b->setAutoDefault(false);
        b->setDefault(false);
        // Room around the caption, so that the longer ones do not touch the frame.
        const QString shown = b->text()
                                  .replace(QStringLiteral("&&"), QStringLiteral("&"))
                                  .remove(QRegularExpression(QStringLiteral("&(?=[^&])")));
        b->setMinimumWidth(b->fontMetrics().horizontalAdvance(shown) +
                           3 * b->fontMetrics().averageCharWidth() + 12);
    }

    connect(openButton, &QPushButton::clicked, this, &CBurnlinkDlg::onOpen);
    connect(fullButton, &QPushButton::clicked, this, [this] {
        runOperation(progress::Usual, QStringLiteral("Full Operation"), [this] { m_engine.FullOperation(); });
    });
    connect(downloadButton, &QPushButton::clicked, this, [this] {
        runOperation(progress::Bar, QStringLiteral("Download"), [this] { m_engine.OnDownload(); });
    });
    connect(eraseButton, &QPushButton::clicked, this, [this] {
        runOperation(progress::Usual, QStringLiteral("Erase"), [this] { m_engine.OnErase(); });
    });
    connect(blankButton, &QPushButton::clicked, this, [this] {
        runOperation(progress::Usual, QStringLiteral("Blank Check"), [this] { m_engine.OnBlankCheck(); });
    });
    connect(programButton, &QPushButton::clicked, this, [this] {
        runOperation(progress::Usual, QStringLiteral("Program"), [this] { m_engine.OnProgramAndVerify(); });
    });
    connect(readButton, &QPushButton::clicked, this, [this] {
        runOperation(progress::Usual, QStringLiteral("Read & Compare"),
                     [this] { m_engine.OnReadAndCompare(); });
    });
    connect(copyButton, &QPushButton::clicked, this, &CBurnlinkDlg::onCopy);
    connect(environmentButton, &QPushButton::clicked, this, [this] {
        CCustomPropMain sheet(m_settings, m_engine.folders(), this);
        sheet.exec();
        loadCustomize();
    });
    connect(helpButton, &QPushButton::clicked, this, [this] { CHelpDlg(this).exec(); });
    connect(checkSumButton, &QPushButton::clicked, this, [this] { CCheckSumDlg(m_engine, this).exec(); });
    connect(versionButton, &QPushButton::clicked, this, [this] { CVersionInfoDlg(this).exec(); });
}

void CBurnlinkDlg::registerToolTips()
{
    const bool on = m_settings.toolTips == 1;
    const std::pair<QWidget*, int> tips[] = {
        {chipList, 550},          {fullButton, 548},    {readButton, 546},        {copyButton, 547},
        {environmentButton, 549}, {openButton, 553},    {downloadButton, 542},    {eraseButton, 543},
        {blankButton, 544},       {programButton, 545}, {windowTexts[0][0], 555}, {windowTexts[0][1], 556},
        {windowTexts[0][2], 557}};
    for (const auto& [widget, id] : tips)
        widget->setToolTip(on ? message(id) : QString());
    hexFile->setToolTip(on ? m_engine.imagePath() : QString());
}

void CBurnlinkDlg::showChip()
{
    const auto& windows = m_engine.chip().windows;
    for (std::size_t r = 0; r < 5; ++r) {
        for (QLabel* l : windowTexts[r])
            l->clear();
        if (r >= windows.size())
            continue;
        const FlashWindow& w = windows[r];
        auto hex = [](std::uint64_t v) {
            return QStringLiteral("%1H").arg(v, 8, 16, QLatin1Char('0')).toUpper();
        };
        windowTexts[r][0]->setText(hex(w.start));
        windowTexts[r][1]->setText(hex(w.end));
        windowTexts[r][2]->setText(hex(w.size()));
    }
}

void CBurnlinkDlg::setImagePath(const QString& path)
{
    m_engine.setImagePath(path);
    const int slash = int(std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\'))));
    hexFile->setText(path.mid(slash + 1));
}

void CBurnlinkDlg::saveRecent()
{
    m_recent.chipIndex = chipList->currentIndex();
    m_recent.clockIndex = m_engine.clockIndex();
    m_recent.imagePath = m_engine.imagePath();
    m_recent.save(m_engine.folders());
    registerToolTips();
}

void CBurnlinkDlg::onChipChanged(int)
{
    m_engine.port().close();
    saveRecent();
    m_engine.setChip(m_chips.definition(chipList->currentText()));
    m_engine.ResetOperationButtons();
    showChip();
}

void CBurnlinkDlg::onOpen()
{
    const QString start = m_engine.imagePath().isEmpty() ? QString() : QFileInfo(m_engine.imagePath()).path();
    const QString path = QFileDialog::getOpenFileName(this, QString(), start, kImageFilter);
    if (!path.isEmpty())
        setImagePath(path);
    saveRecent();
}

void CBurnlinkDlg::onPortEdited(const QString& text)
{
    int n = 0;
    for (int i = 0; i < text.size() && text[i].isDigit() && n < 1000; ++i)
        n = n * 10 + text[i].digitValue();
    if (n >= 1 && n <= 255)
        CustomizeSettings::saveComNo(m_engine.folders(), n);
    loadCustomize();
}

void CBurnlinkDlg::onPortLeft()
{
    // Left by Tab, a click or Enter, the edit shows the port that the commands
    // use: 256 typed after 9 shows 25, the port its "25" chose; text that
    // names no port shows the port as it was.
    const QString used = QString::number(m_settings.portNumber());
    if (portEdit->text() != used)
        portEdit->setText(used);
}

void CBurnlinkDlg::loadCustomize()
{
    m_settings.load(m_engine.folders(), false);
    m_engine.setPortNumber(m_settings.portNumber());
    m_engine.setCrGuard(m_settings.crGuard);
    commandGroup->setTitle(QStringLiteral("Command  to  COM%1").arg(m_settings.portNumber()));
    const int port = m_settings.portNumber();
    const std::optional<QString> device = platform::comPortDevice(port);
    const std::optional<QString> path = device ? device : platform::comPortPath(port);
    portDevice->setText(path ? *path + (device ? QStringLiteral(" (present)") : QString()) : QString());
    registerToolTips();
}

void CBurnlinkDlg::setButtonState(bool downloaded)
{
    const bool earlyErase = quirksOf(m_engine.chip().name).eraseBeforeDownload;
    downloadButton->setEnabled(true);
    fullButton->setEnabled(true);
    eraseButton->setEnabled(downloaded || earlyErase);
    for (QPushButton* b : {blankButton, programButton, readButton, copyButton})
        b->setEnabled(downloaded);
}

void CBurnlinkDlg::runOperation(int options, const QString& caption, const std::function<void()>& step)
{
    delete m_progress;
    m_progress = new CProgressDlg(this, options);
    m_progress->setOptions(options, true, caption);
    m_engine.setProgress(m_progress);
    if (onProgressOpened)
        onProgressOpened(m_progress);
    step();
    m_engine.setProgress(nullptr);
    delete m_progress;
    m_progress = nullptr;
    chipList->setFocus();
}

void CBurnlinkDlg::onCopy()
{
    QString path;
    if (chooseCopyFile) {
        path = chooseCopyFile(m_intelHexCopy);
    } else {
        const QString filter =
            m_intelHexCopy ? QStringLiteral("Intel Hex files (*.hex);;all files (*)")
                           : QStringLiteral("S format files (*.mhx *.srec *.cnv *.ahx);;all files (*)");
        QFileDialog dialog(this, QString(), QFileInfo(m_engine.imagePath()).path(), filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(m_intelHexCopy ? QStringLiteral("hex") : QStringLiteral("mhx"));
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            path = dialog.selectedFiles().front();
    }
    if (path.isEmpty())
        return;
    runOperation(progress::Cancellable, QStringLiteral("Copy"),
                 [this, path] { m_engine.OnCopy(path, m_intelHexCopy); });
}

bool CBurnlinkDlg::pressMnemonic(QKeyEvent* event)
{
    // A plain letter acts like Alt and the letter, wherever the focus is: it
    // presses the button it names, or moves to the control that a label names.
    if ((event->modifiers() & ~Qt::ShiftModifier) != Qt::NoModifier || event->key() < Qt::Key_A ||
        event->key() > Qt::Key_Z)
        return false;
    const QChar letter = QChar(event->key()).toLower();
    auto names = [letter](const QString& t) {
        for (int i = 0; i + 1 < t.size(); ++i) {
            if (t[i] != QLatin1Char('&'))
                continue;
            if (t[i + 1] == QLatin1Char('&')) {
                ++i;
                continue;
            }
            return t[i + 1].toLower() == letter;
        }
        return false;
    };
    for (QPushButton* b : findChildren<QPushButton*>()) {
        if (names(b->text()) && b->isEnabled() && b->isVisible()) {
            b->click();
            return true;
        }
    }
    for (QLabel* l : findChildren<QLabel*>()) {
        if (l->buddy() != nullptr && names(l->text()) && l->buddy()->isEnabled()) {
            l->buddy()->setFocus(Qt::ShortcutFocusReason);
            return true;
        }
    }
    return true; // a letter that names nothing does nothing, as Alt and it would
}

bool CBurnlinkDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && watched != this && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this && pressMnemonic(static_cast<QKeyEvent*>(event)))
        return true;
    const bool right =
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton;
    if (watched == copyButton && right) {
        m_intelHexCopy = !m_intelHexCopy;
        copyButton->setText(m_intelHexCopy ? QStringLiteral("&Copy_i") : QStringLiteral("&Copy"));
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void CBurnlinkDlg::keyPressEvent(QKeyEvent* event)
{
    if (pressMnemonic(event))
        return;
    // Enter and Escape do not close the window; its close box does.
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return;
    QDialog::keyPressEvent(event);
}

void CBurnlinkDlg::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void CBurnlinkDlg::dropEvent(QDropEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty())
        return;
    const QFileInfo first(urls.front().toLocalFile());
    if (!first.exists() || first.isDir())
        return;
    setImagePath(first.absoluteFilePath());
    saveRecent();
}

} // namespace burnlink
