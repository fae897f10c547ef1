/*
 * Shows the sources of one measurement file as charts, beside a list that hides, shows and colours
 * them, and prints the visible ones. OnInitialUpdate finds the path and load fills m_table for
 * version 1.0 or m_memory for other versions; m_version then tells the later methods which of the
 * two to read. BuildCharts fills charts and list rows under a common index, and LayoutCharts takes
 * height and visibility from m_chartHeight and the check marks, so it has to run after
 * BuildCharts.
 */
#include "measurement/charts/MeasDataFormView.h"

#include "measurement/charts/MeasurementChartData.h"
#include "model/SensorKind.h"
#include "platform/Prompt.h"
#include "platform/Windows1252.h"
#include "shell/ChildFrame.h"
#include "shell/NerevoApp.h"
#include "shell/Update.h"
#include "widgets/CGridListCtrlEx.h"
#include "widgets/chart/CChartPrint.h"
#include "widgets/ColourDialog.h"
#include "widgets/ColourRef.h"

#include <QFile>
#include <QHBoxLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace {

constexpr int kSliderMinimum = 200;
constexpr int kSliderMaximum = 500;
// Has to lie within the slider's range, or the slider would clamp it and disagree with
// m_chartHeight.
constexpr int kStartHeight = 350;
constexpr int kHeightStep = 10;
// The gap between two charts.
constexpr int kChartGap = 50;
constexpr int kChartsPerPrintedPage = 3;

// The number behind the word "version" in a file's first line; 1.0 (a
// measurement table file) when the line has none.
double versionOf(const QString& firstLine)
{
    const qsizetype at = firstLine.indexOf(QLatin1String("version"));
    if (at < 0)
        return 1.0;
    // Skips the seven letters of "version": a line ending in "version 2.00" gives 2.0.
    const auto number =
        QRegularExpression(QStringLiteral("^\\s*([0-9]+(?:[.,][0-9]+)?)")).match(firstLine.mid(at + 7));
    // The word without a number gives 0.0, which differs from 1.0, so load treats the file as a
    // measurement file.
    if (!number.hasMatch())
        return 0.0;
    return number.captured(1).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

} // namespace

CMeasDataFormView::CMeasDataFormView(QWidget* parent) : CQorDeviceFormView(parent)
{
    m_noDevice = true;
    buildControls();
}

void CMeasDataFormView::buildControls()
{
    auto* page = new QHBoxLayout(formWidget());
    m_chartColumn = new QVBoxLayout;
    m_chartColumn->setSpacing(kChartGap);
    // The chart widgets are made once and start hidden; BuildCharts refills them and LayoutCharts
    // shows those that have a source.
    for (auto& slot : m_charts) {
        auto* chart = new widgets::CChartPrint(formWidget());
        // Beside the list of sources, the charts fit the page area as the program opens.
        chart->setMinimumWidth(540);
        chart->setFixedHeight(m_chartHeight);
        chart->hide();
        slot = chart;
        m_chartColumn->addWidget(chart);
    }
    // Takes up the free height, so that a few charts stay at the top of the column.
    m_chartColumn->addStretch();
    page->addLayout(m_chartColumn, 1);

    auto* side = new QVBoxLayout;
    auto* height = new QHBoxLayout;
    m_smaller = new QPushButton(QStringLiteral("-"));
    m_smaller->setToolTip(tr("Diagramme niedriger"));
    m_larger = new QPushButton(QStringLiteral("+"));
    m_larger->setToolTip(tr("Diagramme höher"));
    for (QPushButton* b : {m_smaller, m_larger})
        b->setFixedWidth(b->fontMetrics().horizontalAdvance(QStringLiteral("+")) * 4 + 12);
    m_slider = new QSlider(Qt::Horizontal);
    m_slider->setRange(kSliderMinimum, kSliderMaximum);
    m_slider->setTickInterval(kHeightStep);
    m_slider->setTickPosition(QSlider::TicksBelow);
    m_slider->setSingleStep(kHeightStep);
    m_slider->setPageStep(kHeightStep * 5);
    m_slider->setToolTip(tr("Höhe der Diagramme"));
    height->addWidget(m_smaller);
    height->addWidget(m_slider, 1);
    height->addWidget(m_larger);
    side->addLayout(height);

    m_list = new widgets::CGridListCtrlEx;
    m_list->addColumn({tr("Sensor"), widgets::ColumnWidth::pixels(100)});
    m_list->addColumn({tr("Farbe"), widgets::ColumnWidth::pixels(60)});
    m_list->addColumn({tr("Einheit"), widgets::ColumnWidth::pixels(100)});
    m_list->setCheckBoxes(true);
    m_list->setGridLines(true);
    m_list->setStripes(true);
    m_list->setEmptyText(tr("In dieser Ansicht sind keine Einträge zu sehen."));
    m_list->setMinimumWidth(300);
    side->addWidget(m_list, 1);

    m_print = new QPushButton(tr("&Drucken..."));
    m_print->setToolTip(tr("Die angezeigten Diagramme drucken"));
    side->addWidget(m_print, 0, Qt::AlignLeft);
    page->addLayout(side);

    // The check keeps the start value set in OnInitialUpdate from laying out charts that are not
    // built yet.
    connect(m_slider, &QSlider::valueChanged, this, [this](int value) {
        if (!isUpdating())
            setHeight(value);
    });
    connect(m_slider, &QSlider::sliderReleased, m_larger, qOverload<>(&QWidget::setFocus));
    // The buttons just move the slider, whose valueChanged does the work. QSlider clamps the
    // value: from 495, "+" leads to 500, and at 500 it changes nothing.
    connect(m_smaller, &QPushButton::clicked, this,
            [this] { m_slider->setValue(m_slider->value() - kHeightStep); });
    connect(m_larger, &QPushButton::clicked, this,
            [this] { m_slider->setValue(m_slider->value() + kHeightStep); });
    connect(m_list, &widgets::CGridListCtrlEx::checkToggled, this, &CMeasDataFormView::onCheckToggled);
    connect(m_list, &widgets::CGridListCtrlEx::cellClicked, this, &CMeasDataFormView::onCellClicked);
    connect(m_print, &QPushButton::clicked, this, &CMeasDataFormView::onPrint);
    // A double click on the page, beside the charts, gives the focus back to "+".
    formWidget()->installEventFilter(this);
}

bool CMeasDataFormView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == formWidget() && event->type() == QEvent::MouseButtonDblClick)
        m_larger->setFocus();
    // The double click is passed on, not consumed, so the base class still sees it.
    return CQorDeviceFormView::eventFilter(watched, event);
}

void CMeasDataFormView::OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex,
                                        const QString& title)
{
    CQorDeviceFormView::OnInitialUpdate(document, pageKey, subIndex, title);
    // The page the user came from, to go back to when these charts do not open.
    if (CNerevoApp::exists())
        m_cameFrom = CNerevoApp::instance().pageArea()->activeSubWindow();
    QString path = CNerevoApp::exists() ? CNerevoApp::instance().measurementFile : QString();
    if (path.isEmpty()) {
        platform::FileRequest request;
        request.title = tr("Messdaten");
        request.filter = tr("Textdateien (*.txt)");
        request.defaultSuffix = QStringLiteral("txt");
        const std::optional<QString> chosen = platform::prompt().chooseFile(request);
        if (!chosen || chosen->isEmpty()) {
            closePage();
            return;
        }
        path = *chosen;
    }
    // False means a table file that could not be parsed. A file that cannot be opened returns true
    // and leaves the page standing without charts.
    if (!load(path)) {
        closePage();
        return;
    }
    // While the flag is set the slider's handler does nothing, so m_chartHeight has to be set by
    // hand to match.
    m_updating = true;
    m_slider->setValue(kStartHeight);
    m_chartHeight = kStartHeight;
    m_updating = false;
    m_larger->setFocus();
    // ShowValues hides the slots without a source, BuildCharts sets m_charted and the check marks,
    // and LayoutCharts reads both.
    ShowValues();
    BuildCharts();
    LayoutCharts();
    m_loaded = true;
}

bool CMeasDataFormView::load(const QString& path)
{
    // The first line says which kind of file it is; a measurement file is read
    // by its own reader, once.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        platform::tell(418, tr("Fehler beim Öffnen der Datei!"), platform::Icon::Warning);
        return true; // the page stays, empty
    }
    QByteArray first = file.readLine();
    file.close();
    while (first.endsWith('\n') || first.endsWith('\r'))
        first.chop(1);
    m_version = first.isEmpty() ? 1.0 : versionOf(platform::fromWindows1252(first));
    // The exact comparison holds because 1.0 is either the literal from versionOf or parsed from
    // text such as "1.0", and a double represents it exactly.
    if (m_version != 1.0) {
        // A measurement file shows whatever could be read of it.
        m_memory.ReadFile(path);
        return true;
    }
    const std::optional<QStringList> lines = platform::readTextFile(path);
    if (!lines) {
        platform::tell(418, tr("Fehler beim Öffnen der Datei!"), platform::Icon::Warning);
        return true;
    }
    // The first line must be a valid heading. Reading ends at the first bad line, while blank
    // lines are skipped.
    bool good = !lines->isEmpty() && m_table.ParseHeader(lines->first());
    for (qsizetype i = 1; good && i < lines->size(); ++i) {
        if (!lines->at(i).isEmpty())
            good = m_table.ParseLine(lines->at(i));
    }
    if (!good) {
        platform::tell(419, tr("Fehler beim Lesen der Messwertedatei!"), platform::Icon::Warning);
        // Drops the rows read before the bad line, so that no half table remains.
        m_table = {};
        return false;
    }
    return true;
}

void CMeasDataFormView::closePage()
{
    if (!CNerevoApp::exists() || frame() == nullptr)
        return;
    // The page area brings some other page to the front when this one goes;
    // the page the user came from is put in its place, once.
    QMdiArea* area = CNerevoApp::instance().pageArea();
    const QPointer<QMdiSubWindow> back = m_cameFrom;
    const QPointer<QMdiSubWindow> closing = frame();
    // The handler has to disconnect itself, but its connection exists only once connect has
    // returned. The shared pointer lets the lambda hold a place that is filled afterwards.
    auto once = std::make_shared<QMetaObject::Connection>();
    *once = connect(area, &QMdiArea::subWindowActivated, area, [area, back, closing, once](QMdiSubWindow* w) {
        // An activation of the closing window itself is not the change waited for, so the handler
        // stays connected.
        if (w != nullptr && w == closing)
            return;
        // Disconnecting comes before setActiveSubWindow, which raises the same signal again and
        // would re-enter this handler. `back` is null if that window has been destroyed in the
        // meantime.
        QObject::disconnect(*once);
        if (back && w != back)
            area->setActiveSubWindow(back);
    });
    CNerevoApp::instance().queueFrameClose(frame());
}

bool CMeasDataFormView::UpdateFromDevice(bool full)
{
    Q_UNUSED(full)
    return true;
}

void CMeasDataFormView::ShowValues()
{
    const int charted = m_version == 1.0 ? measurement::ChartedSourceCount(m_table)
                                         : measurement::ChartedSourceCount(m_memory);
    // With three charted sources the slots from index 3 on are hidden. Nothing is shown here; that
    // is left to LayoutCharts.
    for (int k = std::min(charted, kCharts); k < kCharts; ++k)
        m_charts.at(static_cast<std::size_t>(k))->hide();
}

QString CMeasDataFormView::GetSourceName(int n) const
{
    if (m_version == 1.0)
        return m_table.names.value(n);
    // The vector needs this range check, while value() in the table branch returns an empty string
    // for an unknown index.
    return n >= 0 && n < static_cast<int>(m_memory.sources.size())
               ? m_memory.sources[static_cast<std::size_t>(n)].name
               : QString();
}

QString CMeasDataFormView::GetSourceUnit(int n) const
{
    if (m_version == 1.0)
        return m_table.units.value(n);
    if (n < 0 || n >= static_cast<int>(m_memory.sources.size()))
        return {};
    return measurement::SourceUnitText(m_memory.sources[static_cast<std::size_t>(n)]);
}

QColor CMeasDataFormView::chartColour(int k) const
{
    // Without the application object there are no settings to take a colour from.
    if (!CNerevoApp::exists())
        return Qt::black;
    return widgets::fromColorRef(
        CNerevoApp::instance().settings.chartColours.at(static_cast<std::size_t>(k)));
}

void CMeasDataFormView::BuildCharts()
{
    CUpdate guard(m_updating);
    const std::vector<measurement::ChartSource> sources =
        m_version == 1.0 ? measurement::ChartSourcesOf(m_table) : measurement::ChartSourcesOf(m_memory);
    // This count limits the index into m_charts in several methods, so it must not exceed kCharts.
    m_charted = static_cast<int>(sources.size());
    m_list->removeAllRows();
    for (int k = 0; k < m_charted; ++k) {
        const measurement::ChartSource& source = sources[static_cast<std::size_t>(k)];
        widgets::CChartPrint* chart = m_charts.at(static_cast<std::size_t>(k));
        chart->runs.clear();
        chart->title = source.name;
        chart->flags = widgets::chartflag::AutoScale | widgets::chartflag::Fill | widgets::chartflag::Zoom;
        chart->xLabel = widgets::AxisLabel::DateTime;
        chart->yLabel = widgets::AxisLabel::Number;
        // With two decimals a density of 1.0225 kg/l would read 1.02.
        chart->yDecimals = source.unit == QLatin1String("kg/l") ? 4 : 2;
        chart->referenceSize = 580;

        // The list was just emptied, so row k belongs to chart k. The click handlers, LayoutCharts
        // and Print rely on this and use the row as the chart index.
        const int row = m_list->appendRow(source.name, k);
        m_list->setCell(row, 2, source.unit);
        m_list->setChecked(row, true);
        // A rebuild ticks every row again, so a caller that wants to keep hidden charts hidden
        // must save the marks first.
        m_list->setCellColours(row, 1, QColor(), chartColour(k));

        widgets::CChartPrintDataRun run;
        run.colour = chartColour(k);
        double xMin = 0;
        double xMax = 0;
        double yMin = 0;
        double yMax = 0;
        for (std::size_t i = 0; i < source.points.size(); ++i) {
            const QPointF& p = source.points[i];
            // The limits start at the first point, not at 0: values 7.8, 8.2 and 8.0 give 7.8 to
            // 8.2 instead of 0 to 8.2. A source without points keeps 0 for all four.
            if (i == 0) {
                xMin = xMax = p.x();
                yMin = yMax = p.y();
            }
            xMin = std::min(xMin, p.x());
            xMax = std::max(xMax, p.x());
            yMin = std::min(yMin, p.y());
            yMax = std::max(yMax, p.y());
            run.add(p.x(), p.y());
        }
        chart->xMin = chart->homeXMin = xMin;
        chart->xMax = chart->homeXMax = xMax;
        // The time axis ends exactly at the outermost points, while the value axis takes the
        // limits that ChartValueRange makes of the extremes.
        const measurement::ValueRange range = measurement::ChartValueRange(yMin, yMax);
        chart->yMin = range.minimum;
        chart->yMax = range.maximum;
        // The run is moved away here, so points and colour must be complete before this line.
        chart->runs.push_back(std::move(run));
        chart->resetYScale();
        chart->update();
    }
}

void CMeasDataFormView::LayoutCharts()
{
    for (int k = 0; k < kCharts; ++k) {
        widgets::CChartPrint* chart = m_charts.at(static_cast<std::size_t>(k));
        chart->setFixedHeight(m_chartHeight);
        // The loop covers every slot, so those without a source are hidden too. The count is
        // tested first, so that isChecked is never asked for a row that does not exist.
        chart->setVisible(k < m_charted && m_list->isChecked(k));
    }
    formWidget()->updateGeometry();
    formWidget()->update();
}

void CMeasDataFormView::setHeight(int height)
{
    // Without data the slider still moves, but the chart height keeps its value.
    if (m_version == 1.0 ? m_table.rows.empty() : m_memory.datasets.empty())
        return;
    m_chartHeight = height;
    LayoutCharts();
}

void CMeasDataFormView::onCheckToggled(int row, bool checked)
{
    if (row < 0 || row >= m_charted)
        return;
    m_charts.at(static_cast<std::size_t>(row))->setVisible(checked);
    // Repeats the visibility for all charts from the check marks and renews the page geometry.
    LayoutCharts();
}

void CMeasDataFormView::onCellClicked(int row, int column)
{
    // Column 1 is the colour cell; clicks on name or unit do nothing here.
    if (column != 1 || row < 0 || row >= m_charted || !CNerevoApp::exists())
        return;
    const QColor chosen = widgets::ChooseColour(chartColour(row), this, tr("Farbe"));
    if (!chosen.isValid())
        return;
    // Stored before the rebuild, because BuildCharts fetches the colour from the settings through
    // chartColour.
    CNerevoApp::instance().settings.chartColours.at(static_cast<std::size_t>(row)) =
        widgets::toColorRef(chosen);
    // The list is filled again: keep which charts the user has hidden.
    std::vector<bool> shown;
    shown.reserve(m_charted);
    for (int k = 0; k < m_charted; ++k)
        shown.push_back(m_list->isChecked(k));
    BuildCharts();
    {
        CUpdate guard(m_updating);
        for (int k = 0; k < m_charted && k < static_cast<int>(shown.size()); ++k)
            m_list->setChecked(k, shown[static_cast<std::size_t>(k)]);
    }
    // Runs after the marks are restored; any earlier, the hidden charts would reappear.
    LayoutCharts();
}

void CMeasDataFormView::onPrint()
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    Print(printer);
}

void CMeasDataFormView::Print(QPrinter& printer)
{
    QPainter painter;
    if (!painter.begin(&printer)) {
        platform::tell(0, tr("Der Drucker kann nicht verwendet werden."), platform::Icon::Error);
        return;
    }
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    // Every chart gets a third of the page height, even when fewer are printed.
    const double slot = page.height() / kChartsPerPrintedPage;
    int onPage = 0;
    for (int k = 0; k < m_charted; ++k) {
        widgets::CChartPrint* chart = m_charts.at(static_cast<std::size_t>(k));
        if (!m_list->isChecked(k))
            continue;
        // The page is changed before a fourth chart, not after the third, so three charts leave no
        // blank page behind them.
        if (onPage == kChartsPerPrintedPage) {
            printer.newPage();
            onPage = 0;
        }
        // The chart is drawn at its size on the screen and scaled to the slot.
        const QSize size(std::max(chart->width(), 600), m_chartHeight);
        // The smaller factor keeps the proportions and fits both ways. On a page of 4800 x 6600
        // pixels the slot is 2200 high; a chart of 800 x 350 could grow 6 times by width but 2090
        // / 350 = 5.97 times by height, so 5.97 is used. The 0.95 leaves a gap below each chart.
        const double scale = std::min(page.width() / size.width(), (slot * 0.95) / size.height());
        painter.save();
        // Moving comes before scaling, so the offset counts in page pixels; the other way round it
        // would be multiplied by the scale.
        painter.translate(0, slot * onPage);
        painter.scale(scale, scale);
        // The widget on the screen is itself resized for drawing, even if it is narrower than 600
        // pixels there, and must get its size back afterwards.
        const QSize before = chart->size();
        chart->resize(size);
        chart->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
        chart->resize(before);
        painter.restore();
        ++onPage;
    }
    painter.end();
}
