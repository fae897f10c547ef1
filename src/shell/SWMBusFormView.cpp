#include "shell/SWMBusFormView.h"

#include "link/Connection.h"
#include "model/MemoryDump.h"
#include "model/QorDevice.h"
#include "platform/Prompt.h"
#include "platform/SafeFile.h"
#include "platform/TransferLoop.h"
#include "platform/Windows1252.h"
#include "widgets/NumberText.h"
#include "widgets/ProgressWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// The memory window of the device: where the next block is, a block to read,
// a block to write.
constexpr std::uint16_t kDumpAddress = 19010;
constexpr std::uint16_t kDumpRead = 19012;
constexpr std::uint16_t kDumpWrite = 19014;
constexpr std::uint32_t kDumpStart = 0x60000000;
constexpr std::uint32_t kDumpEnd = 0x6000FFFF;
// A parameter number is a 32-bit word; the engine addresses a device with one byte.
constexpr double kLargestNumber = 4294967295.0;
constexpr int kLargestAddress = 255;

// A whole number as typed, of any size; nothing for other text.
std::optional<double> wholeNumber(const QString& text)
{
    static const QRegularExpression digits(QStringLiteral("^[+-]?[0-9]+$"));
    const QString t = text.trimmed();
    if (!digits.match(t).hasMatch())
        return std::nullopt;
    return QLocale::c().toDouble(t);
}

QLineEdit* numberField(int width = 90)
{
    auto* e = new QLineEdit;
    e->setMaximumWidth(width);
    return e;
}

platform::FileRequest dumpFile(bool save)
{
    platform::FileRequest r;
    r.save = save;
    r.filter = QCoreApplication::translate("CSWMBusFormView", "Speicherauszug (*.dump)");
    r.defaultSuffix = QStringLiteral("dump");
    r.defaultName = save ? QStringLiteral("dump") : QString();
    return r;
}

} // namespace

CSWMBusFormView::CSWMBusFormView(QWidget* parent) : CQorDeviceFormView(parent)
{
    auto* page = new QVBoxLayout(formWidget());

    auto* parameters = new QGroupBox(tr("Parameter"));
    auto* grid = new QGridLayout(parameters);
    grid->addWidget(new QLabel(tr("Nummer")), 0, 0);
    grid->addWidget(new QLabel(tr("Wert")), 0, 1);
    for (int row = 0; row < kRows; ++row) {
        m_numbers[row] = numberField();
        m_values[row] = numberField(120);
        widgets::markHeldRange(m_numbers[row], 0, kLargestNumber);
        grid->addWidget(m_numbers[row], row + 1, 0);
        grid->addWidget(m_values[row], row + 1, 1);
        connect(m_numbers[row], &QLineEdit::editingFinished, this,
                [this, row] { onFieldLeft(Field::Number, row); });
        connect(m_values[row], &QLineEdit::editingFinished, this,
                [this, row] { onFieldLeft(Field::Value, row); });
        if (row == kSliderRow)
            continue;
        m_read[row] = new QPushButton(tr("&Enquiry"));
        m_write[row] = new QPushButton(tr("&Select"));
        grid->addWidget(m_read[row], row + 1, 2);
        grid->addWidget(m_write[row], row + 1, 3);
        connect(m_read[row], &QPushButton::clicked, this, [this, row] { ReadRow(row); });
        connect(m_write[row], &QPushButton::clicked, this, [this, row] { WriteRow(row); });
    }
    m_autoRefresh = new QCheckBox(tr("View"));
    m_signed = new QCheckBox(tr("Vorzeichen"));
    grid->addWidget(m_autoRefresh, 1, 4);
    grid->addWidget(m_signed, 1, 5);

    m_slider = new QSlider(Qt::Horizontal);
    m_slider->setRange(0, 100);
    m_sliderMin = numberField(70);
    m_sliderMax = numberField(70);
    m_sliderMin->setText(QStringLiteral("0"));
    m_sliderMax->setText(QStringLiteral("100"));
    m_sliderMin->setObjectName(QStringLiteral("sliderMin"));
    m_sliderMax->setObjectName(QStringLiteral("sliderMax"));
    auto* sliderRow = new QHBoxLayout;
    sliderRow->addWidget(m_slider, 1);
    sliderRow->addWidget(new QLabel(tr("Min")));
    sliderRow->addWidget(m_sliderMin);
    sliderRow->addWidget(new QLabel(tr("Max")));
    sliderRow->addWidget(m_sliderMax);
    grid->addLayout(sliderRow, kSliderRow + 1, 2, 1, 4);
    grid->setColumnStretch(6, 1);
    page->addWidget(parameters);

    auto* answer = new QGroupBox(tr("Antwort und Texte"));
    auto* answerGrid = new QGridLayout(answer);
    m_hex = numberField(120);
    m_hex->setReadOnly(true);
    m_binaryText = new QLineEdit;
    m_binaryText->setReadOnly(true);
    m_bytes = new QLineEdit;
    m_bytes->setReadOnly(true);
    m_text = new QLineEdit;
    m_binary = new QCheckBox(tr("Binary"));
    m_textWrite = new QPushButton(tr("&Select Str./Bin."));
    answerGrid->addWidget(new QLabel(tr("Hex:")), 0, 0);
    answerGrid->addWidget(m_hex, 0, 1);
    answerGrid->addWidget(new QLabel(tr("Bin:")), 0, 2);
    answerGrid->addWidget(m_binaryText, 0, 3, 1, 2);
    answerGrid->addWidget(new QLabel(tr("Str./Bin.:")), 1, 0);
    answerGrid->addWidget(m_text, 1, 1, 1, 3);
    answerGrid->addWidget(m_binary, 1, 4);
    answerGrid->addWidget(m_textWrite, 1, 5);
    answerGrid->addWidget(new QLabel(tr("Bytes:")), 2, 0);
    answerGrid->addWidget(m_bytes, 2, 1, 1, 5);
    answerGrid->setColumnStretch(3, 1);
    page->addWidget(answer);

    auto* bus = new QGroupBox(tr("Bus"));
    auto* busRow = new QHBoxLayout(bus);
    m_address = numberField(60);
    widgets::markHeldRange(m_address, 0, kLargestAddress);
    connect(m_address, &QLineEdit::editingFinished, this, [this] { onFieldLeft(Field::Address, 0); });
    busRow->addWidget(new QLabel(tr("Adresse")));
    busRow->addWidget(m_address);
    busRow->addStretch();
    page->addWidget(bus);

    auto* dump = new QGroupBox(tr("Memory Dump"));
    auto* dumpRow = new QHBoxLayout(dump);
    m_dumpStart = numberField(100);
    m_dumpEnd = numberField(100);
    m_dumpStart->setText(QString::number(kDumpStart, 16).toUpper());
    m_dumpEnd->setText(QString::number(kDumpEnd, 16).toUpper());
    m_dumpRead = new QPushButton(tr("Lese jetzt Speicher ..."));
    m_dumpWrite = new QPushButton(tr("Schreibe jetzt Speicher ..."));
    dumpRow->addWidget(new QLabel(tr("Start (hex)")));
    dumpRow->addWidget(m_dumpStart);
    dumpRow->addWidget(new QLabel(tr("Ende (hex)")));
    dumpRow->addWidget(m_dumpEnd);
    dumpRow->addWidget(m_dumpRead);
    dumpRow->addWidget(m_dumpWrite);
    dumpRow->addStretch();
    page->addWidget(dump);
    page->addStretch();

    connect(m_slider, &QSlider::sliderReleased, this, &CSWMBusFormView::OnSliderReleased);
    connect(m_sliderMin, &QLineEdit::editingFinished, this, &CSWMBusFormView::OnMinChanged);
    connect(m_sliderMax, &QLineEdit::editingFinished, this, &CSWMBusFormView::OnMaxChanged);
    connect(m_textWrite, &QPushButton::clicked, this, &CSWMBusFormView::OnWriteText);
    connect(m_dumpRead, &QPushButton::clicked, this, &CSWMBusFormView::OnDumpRead);
    connect(m_dumpWrite, &QPushButton::clicked, this, &CSWMBusFormView::OnDumpWrite);
    showTable();
}

void CSWMBusFormView::OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex,
                                      const QString& title)
{
    CQorDeviceFormView::OnInitialUpdate(document, pageKey, subIndex, title);
    if (const devlink::CConnection* c = connection())
        m_v.address = c->busAddress;
    showTable();
}

bool CSWMBusFormView::UpdateFromDevice(bool full)
{
    Q_UNUSED(full)
    m_loaded = true;
    m_updating = false;
    return true;
}

bool CSWMBusFormView::WriteToDevice()
{
    return true; // every write is a button of its own
}

CQorDeviceDoc* CSWMBusFormView::GetConnectedDoc()
{
    if (isVisibleTab() && m_autoRefresh->isChecked() && device() != nullptr && device()->bus() != nullptr)
        ReadRow(0);
    return CQorDeviceFormView::GetConnectedDoc();
}

std::optional<double> CSWMBusFormView::typed(Field kind, const QLineEdit* field) const
{
    if (kind == Field::Value)
        return widgets::numberInEitherNotation(field->text().trimmed());
    const auto n = wholeNumber(field->text());
    if (!n)
        return std::nullopt;
    if (kind == Field::Number)
        return std::clamp(*n, 0.0, kLargestNumber);
    // A negative address stands for the device address of the connection.
    if (*n < 0) {
        const devlink::CConnection* c = connection();
        return c != nullptr ? std::clamp(c->busAddress, 0, kLargestAddress) : 0;
    }
    return std::min(*n, double(kLargestAddress));
}

void CSWMBusFormView::takeValues()
{
    for (int row = 0; row < kRows; ++row) {
        if (const auto n = typed(Field::Number, m_numbers[row]))
            m_v.numbers[row] = static_cast<std::uint32_t>(*n);
        if (const auto v = typed(Field::Value, m_values[row]))
            m_v.values[row] = *v;
    }
    if (const auto a = typed(Field::Address, m_address))
        m_v.address = static_cast<int>(*a);
}

void CSWMBusFormView::onFieldLeft(Field kind, int row)
{
    QLineEdit* field = kind == Field::Number  ? m_numbers[row]
                       : kind == Field::Value ? m_values[row]
                                              : m_address;
    // Text the program put in was not typed: only typing is checked.
    if (!field->isModified())
        return;
    const auto n = typed(kind, field);
    if (n) {
        if (kind == Field::Number)
            m_v.numbers[row] = static_cast<std::uint32_t>(*n);
        else if (kind == Field::Value)
            m_v.values[row] = *n;
        else
            m_v.address = static_cast<int>(*n);
    }
    if (kind == Field::Number)
        field->setText(QString::number(m_v.numbers[row]));
    else if (kind == Field::Value)
        field->setText(QLocale().toString(m_v.values[row], 'g', 12));
    else
        field->setText(m_v.address >= 0 ? QString::number(m_v.address) : QString());
    if (!n)
        widgets::tellNoNumberLater(kind != Field::Value);
}

void CSWMBusFormView::showTable()
{
    for (int row = 0; row < kRows; ++row) {
        m_numbers[row]->setText(QString::number(m_v.numbers[row]));
        m_values[row]->setText(QLocale().toString(m_v.values[row], 'g', 12));
    }
    m_address->setText(m_v.address >= 0 ? QString::number(m_v.address) : QString());
}

int CSWMBusFormView::busAddress() const
{
    if (m_v.address >= 0)
        return m_v.address;
    const devlink::CConnection* c = connection();
    return c != nullptr ? c->busAddress : -1;
}

void CSWMBusFormView::askAboutLink()
{
    if (!LinkFailed())
        AskToDropLink();
}

QString CSWMBusFormView::binaryText(std::uint32_t value)
{
    QString text;
    int bits = 0;
    while (value != 0) {
        text.prepend((value & 1U) != 0 ? u'1' : u'0');
        value >>= 1;
        if (++bits % 8 == 0)
            text.prepend(u' ');
    }
    return text;
}

void CSWMBusFormView::ReadRow(int row)
{
    if (row < 0 || row >= kRows)
        return;
    takeValues();
    CQorDevice* d = device();
    // The engine's own answer; the page asks about the link itself.
    const devlink::BusCode code = d != nullptr && d->bus() != nullptr
                                      ? d->ReadParameter(m_v.numbers[row], true, busAddress(), false)
                                      : devlink::BusCode::NoLink;
    if (code != devlink::BusCode::Ok) {
        m_autoRefresh->setChecked(false);
        showTable();
        askAboutLink();
        return;
    }
    const double unsignedValue = d->GetValue();
    m_v.values[row] = row == 0 && m_signed->isChecked() ? d->GetSignedValue() : unsignedValue;
    showTable();
    if (row != 0)
        return;
    const auto word = static_cast<std::uint32_t>(static_cast<std::int64_t>(unsignedValue));
    m_hex->setText(QString::number(word, 16));
    const QByteArray raw = d->GetRawAnswer();
    m_text->setText(platform::fromWindows1252(raw));
    QStringList bytes;
    for (const char b : raw)
        bytes << QString::number(static_cast<std::uint8_t>(b));
    m_bytes->setText(bytes.join(QStringLiteral(", ")));
    m_binaryText->setText(binaryText(word));
}

void CSWMBusFormView::WriteRow(int row)
{
    if (row < 0 || row >= kRows)
        return;
    takeValues();
    CQorDevice* d = device();
    const devlink::BusCode code =
        d != nullptr && d->bus() != nullptr
            ? d->WriteParameter(m_v.numbers[row], false, busAddress(), m_v.values[row])
            : devlink::BusCode::NoLink;
    if (code != devlink::BusCode::Ok)
        askAboutLink();
}

void CSWMBusFormView::OnSliderReleased()
{
    takeValues();
    m_v.values[kSliderRow] = m_slider->value();
    showTable();
    WriteRow(kSliderRow);
}

void CSWMBusFormView::OnMinChanged()
{
    bool ok = false;
    const bool typedIn = m_sliderMin->isModified();
    const int v = m_sliderMin->text().trimmed().toInt(&ok);
    if (ok)
        m_slider->setMinimum(v);
    m_sliderMin->setText(QString::number(m_slider->minimum()));
    if (!ok && typedIn)
        widgets::tellNoNumberLater(true);
}

void CSWMBusFormView::OnMaxChanged()
{
    bool ok = false;
    const bool typedIn = m_sliderMax->isModified();
    const int v = m_sliderMax->text().trimmed().toInt(&ok);
    if (ok)
        m_slider->setMaximum(v);
    m_sliderMax->setText(QString::number(m_slider->maximum()));
    if (!ok && typedIn)
        widgets::tellNoNumberLater(true);
}

void CSWMBusFormView::OnWriteText()
{
    takeValues();
    CQorDevice* d = device();
    devlink::BusCode code = devlink::BusCode::NoLink;
    if (d != nullptr && d->bus() != nullptr) {
        if (m_binary->isChecked()) {
            QByteArray bytes;
            for (const QChar c : m_text->text())
                bytes.append(static_cast<char>(c.unicode() & 0xFF));
            code = d->WriteBlock(m_v.numbers[0], bytes, true, busAddress(), true);
        } else {
            // A text reports a failure like the other writes; only the raw block is silent.
            code = d->WriteBlock(m_v.numbers[0], platform::toWindows1252(m_text->text()), false, busAddress(),
                                 false);
        }
    }
    if (code != devlink::BusCode::Ok)
        askAboutLink();
}

void CSWMBusFormView::OnDumpRead()
{
    takeValues();
    bool ok = false;
    const std::uint32_t start = m_dumpStart->text().trimmed().toUInt(&ok, 16);
    bool ok2 = false;
    const std::uint32_t end = m_dumpEnd->text().trimmed().toUInt(&ok2, 16);
    if (!ok || !ok2 || start >= end)
        return;
    const auto path = platform::prompt().chooseFile(dumpFile(true));
    if (!path)
        return;
    QPointer<CSWMBusFormView> self(this);
    CQorDevice* d = device();
    if (d == nullptr || d->bus() == nullptr ||
        d->WriteParameter(kDumpAddress, false, busAddress(), start) != devlink::BusCode::Ok) {
        askAboutLink();
        return;
    }
    QStringList lines;
    {
        widgets::ProgressWindow window(QApplication::activeWindow());
        platform::ScopedProgress use(window);
        platform::TransferLoop loop(830, tr("Memory Dump - Lesen"),
                                    static_cast<int>((end - start) / model::kDumpBlock));
        std::uint32_t address = start;
        int position = 0;
        while (address < end) {
            if (!loop.step(position, tr("%1 / %2").arg(address, 0, 16).arg(end, 0, 16)))
                break;
            if (!self || device() != d || d->bus() == nullptr ||
                d->ReadParameter(kDumpRead, false, busAddress(), false) != devlink::BusCode::Ok) {
                if (self)
                    askAboutLink();
                break;
            }
            const QByteArray raw = d->GetRawAnswer();
            if (raw.size() != model::kDumpBlock) {
                platform::tell(
                    0,
                    tr("Das Gerät hat bei Adresse %1 %2 statt %3 Bytes geliefert. Der Speicherauszug "
                       "endet dort.")
                        .arg(address, 0, 16)
                        .arg(raw.size())
                        .arg(model::kDumpBlock),
                    platform::Icon::Warning);
                break;
            }
            lines << model::formatDumpLine(address, raw);
            ++position;
            address += model::kDumpBlock;
            if (address < model::kDumpBlock)
                break; // the address ran past the end of memory
        }
    }
    const platform::FileResult saved = platform::replaceFile(*path, platform::textFileBytes(lines));
    if (!saved)
        platform::tell(0,
                       tr("Die Datei \"%1\" konnte nicht geschrieben werden:\n%2")
                           .arg(QDir::toNativeSeparators(*path), saved.error),
                       platform::Icon::Error);
}

void CSWMBusFormView::OnDumpWrite()
{
    takeValues();
    const auto path = platform::prompt().chooseFile(dumpFile(false));
    if (!path)
        return;
    QFile file(*path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray all = file.readAll();
    file.close();
    // The lines and where each ends in the file: the progress follows the file.
    QStringList lines;
    std::vector<int> ends;
    for (qsizetype start = 0; start < all.size();) {
        qsizetype end = all.indexOf('\n', start);
        if (end < 0)
            end = all.size();
        const qsizetype stop = end > start && all.at(end - 1) == '\r' ? end - 1 : end;
        lines << platform::fromWindows1252(all.mid(start, stop - start));
        ends.push_back(static_cast<int>(std::min<qsizetype>(end + 1, all.size())));
        start = end + 1;
    }
    const int size = static_cast<int>(std::min<qsizetype>(all.size(), INT_MAX));
    widgets::ProgressWindow window(QApplication::activeWindow());
    platform::ScopedProgress use(window);

    // The whole file is checked before anything is written.
    std::vector<model::DumpLine> dump;
    {
        const QString checking = tr("Prüfe Datei ...");
        platform::TransferLoop check(833, checking, size);
        for (int i = 0; i < lines.size(); ++i) {
            if (!check.step(ends[static_cast<std::size_t>(i)], checking))
                return;
            const auto line = model::parseDumpLine(lines.at(i));
            if (!line || line->bytes.size() != model::kDumpBlock ||
                (!dump.empty() && line->address != dump.back().address + model::kDumpBlock)) {
                platform::tell(832, tr("Falsches Dateiformat!"), platform::Icon::Error);
                return;
            }
            dump.push_back(*line);
        }
    }
    if (dump.empty())
        return;
    QPointer<CSWMBusFormView> self(this);
    CQorDevice* d = device();
    const QString writing = tr("Memory Dump - Schreiben");
    platform::TransferLoop loop(831, writing, size);
    if (d == nullptr || d->bus() == nullptr ||
        d->WriteParameter(kDumpAddress, false, busAddress(), dump.front().address) != devlink::BusCode::Ok) {
        askAboutLink();
        return;
    }
    for (std::size_t i = 0; i < dump.size(); ++i) {
        if (!loop.step(ends[i], writing))
            return;
        if (!self || device() != d || d->bus() == nullptr ||
            d->WriteBlock(kDumpWrite, dump[i].bytes, false, busAddress(), false) != devlink::BusCode::Ok) {
            if (self)
                askAboutLink();
            return;
        }
    }
}
