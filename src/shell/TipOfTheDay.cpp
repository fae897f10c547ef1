/*
 * Shows one tip at a time from a language's text file and remembers in the settings where reading
 * stopped. The constructor compares the file's time with the stored one, moves to the stored
 * position or to the start, and reads a tip before any label exists. GetNextTip therefore fills
 * only the text members, and showTip copies them into the labels. The open file's own read
 * position is the state that links one tip to the next, and the destructor stores it for the next
 * dialog.
 */
#include "shell/TipOfTheDay.h"

#include "platform/Folders.h"
#include "platform/Prompt.h"
#include "platform/Settings.h"
#include "platform/Windows1252.h"
#include "widgets/Pictures.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kSection = QStringLiteral("Tip");
// The most bytes taken by one read. A piece without a line break at its end is either part of a
// longer line or the file's last line.
constexpr qint64 kLineLength = 1000;

// The file time as the C run-time writes it: "Mon Jun  1 12:00:00 2026".
QString stampText(const QDateTime& time)
{
    const QLocale c = QLocale::c();
    return c.toString(time, QStringLiteral("ddd MMM ")) +
           QStringLiteral("%1").arg(time.date().day(), 2, 10, QLatin1Char(' ')) +
           c.toString(time, QStringLiteral(" hh:mm:ss yyyy"));
}

// Reads on to the start of the next line when `file` stands inside one.
void skipRestOfLine(QFile& file, QByteArray line)
{
    while (!line.isEmpty() && !line.endsWith('\n'))
        line = file.readLine(kLineLength);
}

// Expects the line with its break still on: an empty line arrives as "\n" or "\r\n" and is caught
// by its first character.
bool isSkipped(const QByteArray& line)
{
    if (line.isEmpty())
        return true;
    const char first = line.front();
    return first == ' ' || first == '\t' || first == '\n' || first == '\r' || first == ';';
}

} // namespace

// With tabs between the fields, "A, B, C, 7" gives text A, header B and footer C, and the 7 is
// dropped. "A" alone keeps the default header and an empty footer.
TipLine SplitTipLine(const QString& line, const QString& defaultHeader)
{
    TipLine tip{line, defaultHeader, QString()};
    const QStringList fields = line.split(QLatin1Char('\t'));
    tip.text = fields.value(0);
    if (fields.size() >= 2) {
        const QString& header = fields[1];
        // An empty field between two tabs keeps the default header; a line
        // that ends right after the first tab has none.
        if (!header.isEmpty() || fields.size() == 2)
            tip.header = header;
    }
    if (fields.size() >= 3)
        tip.footer = fields[2];
    return tip;
}

QString TipsFileName(int language)
{
    switch (language) {
    case 0:
        return QStringLiteral("Tips_german.txt");
    case 2:
        return QStringLiteral("Tips_french.txt");
    case 3:
        return QStringLiteral("Tips_alternative.txt");
    default:
        return QStringLiteral("Tips_english.txt");
    }
}

CTipOfTheDay::CTipOfTheDay(QWidget* parent, int language) : QDialog(parent)
{
    setWindowTitle(tr("Tipp des Tages"));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);

    // The setting is stored inverted: 0 means show, 1 means do not show. A missing setting reads
    // as 0, so tips appear until the user turns them off.
    m_showAtStartup = platform::setting(kSection, QStringLiteral("StartUp"), 0).toInt() == 0;
    qint64 position = platform::setting(kSection, QStringLiteral("FilePos"), 0).toLongLong();

    const QString path = platform::findProgramData(QStringLiteral("TipsOfTheDay/") + TipsFileName(language));
    if (!path.isEmpty())
        m_file.setFileName(path);
    // Without an open file these texts stand in for a tip, the button for the next tip is disabled
    // below, and the destructor leaves the stored position alone.
    if (path.isEmpty() || !m_file.open(QIODevice::ReadOnly)) {
        m_header = tr("Hoppla!");
        m_tip = tr("Keine Datei gefunden!");
    } else {
        const QString stamp = stampText(QFileInfo(m_file).lastModified());
        // On the first run there is no stored time, so the comparison fails and reading also
        // starts at 0.
        if (platform::setting(kSection, QStringLiteral("TimeStamp")).toString() != stamp) {
            platform::setSetting(kSection, QStringLiteral("TimeStamp"), stamp);
            position = 0;
        }
        // Negative positions are stopped here because seekLineStart steps back one byte from any
        // position other than 0.
        if (position < 0 || !seekLineStart(position))
            platform::tell(0, tr("Datei beschädigt"), platform::Icon::Error);
        else
            GetNextTip();
    }

    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    auto* picture = new QLabel(this);
    picture->setPixmap(Pictures::picture(QStringLiteral("pictures/tip.svg"), 64));
    row->addWidget(picture, 0, Qt::AlignTop);
    auto* group = new QGroupBox(this);
    auto* texts = new QVBoxLayout(group);
    m_headerLabel = new QLabel(group);
    QFont headerFont = m_headerLabel->font();
    headerFont.setBold(true);
    headerFont.setPointSizeF(headerFont.pointSizeF() * 1.3);
    m_headerLabel->setFont(headerFont);
    m_tipLabel = new QLabel(group);
    QFont tipFont = m_tipLabel->font();
    tipFont.setPointSizeF(tipFont.pointSizeF() * 1.1);
    m_tipLabel->setFont(tipFont);
    m_tipLabel->setWordWrap(true);
    m_tipLabel->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_tipLabel->setMinimumSize(380, 90);
    m_footerLabel = new QLabel(group);
    m_footerLabel->setWordWrap(true);
    // Tips are plain text: "<AUTO>" is a word, not markup.
    for (QLabel* label : {m_headerLabel, m_tipLabel, m_footerLabel})
        label->setTextFormat(Qt::PlainText);
    texts->addWidget(m_headerLabel);
    texts->addWidget(m_tipLabel, 1);
    texts->addWidget(m_footerLabel);
    row->addWidget(group, 1);
    layout->addLayout(row, 1);

    auto* bottom = new QHBoxLayout;
    m_startUp = new QCheckBox(tr("&Zeige Tipps beim Start"), this);
    m_startUp->setChecked(m_showAtStartup);
    bottom->addWidget(m_startUp);
    bottom->addStretch();
    m_next = new QPushButton(tr("&Nächster Tipp"), this);
    // An auto-default button becomes the default one when it gets the focus; without this, Enter
    // could move on to another tip instead of closing.
    m_next->setAutoDefault(false);
    m_next->setEnabled(m_file.isOpen());
    auto* close = new QPushButton(tr("&Schließen"), this);
    close->setDefault(true);
    bottom->addWidget(m_next);
    bottom->addWidget(close);
    layout->addLayout(bottom);
    connect(m_next, &QPushButton::clicked, this, &CTipOfTheDay::OnNextTip);
    connect(close, &QPushButton::clicked, this, &CTipOfTheDay::accept);
    // Must come last: it writes to all three labels, and the texts were read before these were
    // made.
    showTip();
}

CTipOfTheDay::~CTipOfTheDay()
{
    if (m_file.isOpen()) {
        // The position is the byte just after the line of the tip read last, so the next dialog
        // begins with the tip that follows it.
        platform::setSetting(kSection, QStringLiteral("FilePos"), m_file.pos());
        m_file.close();
    }
}

// Looks at the byte before `position` to tell whether a line starts there. In "AB\nCD\n", position
// 3 follows a line break and is kept, while position 4 lies inside "CD", so the file moves on to
// 6. Returns false only when a seek fails.
bool CTipOfTheDay::seekLineStart(qint64 position)
{
    // The position kept may be one of another file: the tips of the other
    // language share the setting and often the file time. Inside a line, the
    // next tip is the one on the following line.
    if (position == 0)
        return m_file.seek(0);
    if (!m_file.seek(position - 1))
        return false;
    char before = 0;
    // Reading the one byte brings the file back to `position`, so nothing more is needed when that
    // byte is a line break.
    if (m_file.getChar(&before) && before != '\n')
        skipRestOfLine(m_file, m_file.readLine(kLineLength));
    return true;
}

// Reads lines until one is a tip and stores its fields. At the end of the file it starts again
// from the top, once per call, so the tips go round in a circle.
void CTipOfTheDay::GetNextTip()
{
    const QString defaultHeader = tr("Haben Sie gewusst...");
    bool wrapped = false;
    for (;;) {
        if (m_file.atEnd()) {
            // A file without a single tip must not keep us reading for ever.
            if (wrapped) {
                m_header = defaultHeader;
                m_tip = tr("Die Datei enthält keine Tipps.");
                m_footer.clear();
                return;
            }
            // Set before the jump back, so that reaching the end a second time proves that the
            // whole file was read without finding a tip.
            wrapped = true;
            if (!m_file.seek(0)) {
                platform::tell(0, tr("Datei beschädigt"), platform::Icon::Error);
                return;
            }
            continue;
        }
        // skipRestOfLine works on its own copy, so `line` keeps the first piece, at most 1000
        // bytes. The rest is skipped before the test below; otherwise the tail of a long comment
        // line could pass for a tip.
        QByteArray line = m_file.readLine(kLineLength);
        // A line longer than the buffer is one tip: its rest is no tip of its own.
        skipRestOfLine(m_file, line);
        if (isSkipped(line))
            continue;
        // Takes off "\n" as well as "\r\n", so that no line break ends up in the last field.
        while (line.endsWith('\n') || line.endsWith('\r'))
            line.chop(1);
        const TipLine tip = SplitTipLine(platform::fromWindows1252(line), defaultHeader);
        m_tip = tip.text;
        m_header = tip.header;
        m_footer = tip.footer;
        return;
    }
}

// The footer label is hidden when empty so that it takes no room in the layout.
void CTipOfTheDay::showTip()
{
    m_headerLabel->setText(m_header);
    m_tipLabel->setText(m_tip);
    m_footerLabel->setText(m_footer);
    m_footerLabel->setVisible(!m_footer.isEmpty());
}

void CTipOfTheDay::OnNextTip()
{
    if (!m_file.isOpen())
        return;
    GetNextTip();
    showTip();
}

// The check box is stored only here. Leaving the dialog by its close box or Escape rejects it and
// keeps the old setting.
void CTipOfTheDay::accept()
{
    m_showAtStartup = m_startUp->isChecked();
    platform::setSetting(kSection, QStringLiteral("StartUp"), m_showAtStartup ? 0 : 1);
    QDialog::accept();
}
