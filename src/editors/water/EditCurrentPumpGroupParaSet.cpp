/*
 * Builds the editor for one parameter set of a pump group, with its activation, its flow settings
 * and a list of presets. The caller's record is written in store, while m_edit is a working copy
 * that takes in applied presets and refills the controls. takeFlow is the common path from the
 * controls to a record and serves OK, applying a preset and storing a new one. While controls or
 * the preset list are being filled, m_filling holds back the change handlers, so UpdateControls
 * must follow each refill. Edits to the preset list are independent of OK and go to saveUser when
 * the dialog is destroyed.
 */
#include "editors/water/EditCurrentPumpGroupParaSet.h"
#include "widgets/ClampingSpinBox.h"
#include "widgets/SectionTimeEdit.h"

#include "link/util/MyString.h"
#include "model/QorDevice.h"
#include "platform/Prompt.h"
#include "widgets/CEditEx.h"
#include "widgets/DurationEdit.h"
#include "widgets/FileDialog.h"
#include "widgets/TimeValues.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// Eight hours in seconds, 28800, which fits the 16-bit duration fields of the record.
constexpr int kLongestDuration = 8 * 3600;

// The picture of preset image i: a wave of its own height and speed on the
// colour of its kind (the built-in presets 0 to 6, 7 the user's).
QIcon presetIcon(int index)
{
    QPixmap pixmap(64, 32);
    static const QColor colours[] = {{0x3d, 0x9b, 0xd6}, {0x2a, 0x7f, 0xb8}, {0x1f, 0x5f, 0x99},
                                     {0x6c, 0xb4, 0xc9}, {0x26, 0x8c, 0x8c}, {0x4a, 0x6f, 0xc7},
                                     {0x5c, 0x8a, 0xa8}, {0x8a, 0x8a, 0x8a}};
    // An index outside the table takes the nearest end, so image 12 is drawn like image 7.
    const int i = std::clamp(index, 0, 7);
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colours[i], 2));
    QPainterPath path;
    // Height repeats after four images and wave count after three, so the eight images all differ
    // in shape: image 3 has amplitude 12 and one wave, image 7 amplitude 12 and two.
    const double amplitude = 3.0 + (i % 4) * 3.0;
    const double waves = 1.0 + (i % 3);
    // Runs one step past the last pixel column, so the curve reaches the right border.
    for (int x = 0; x <= 64; ++x) {
        const double y = 16.0 - amplitude * std::sin(x / 64.0 * waves * 2.0 * M_PI);
        if (x == 0)
            path.moveTo(x, y);
        else
            path.lineTo(x, y);
    }
    p.drawPath(path);
    p.setPen(QPen(colours[i].lighter(130), 1));
    p.drawLine(0, 30, 63, 30);
    return QIcon(pixmap);
}

// 32 x 32 pictures of the choices in the three lists, drawn here.
const QColor kWater{0x2a, 0x7f, 0xb8};

// The fill is needed because a new QPixmap holds undefined pixels; transparency lets the list's
// background show through.
QPixmap blankPicture()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// The curve y = f(x) over the picture, x from 0 to 1, y from -1 to 1.
QIcon curveIcon(const std::function<double(double)>& f, const QColor& colour = kWater)
{
    QPixmap pixmap = blankPicture();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour, 2));
    QPainterPath path;
    for (int x = 2; x <= 30; ++x) {
        // Columns 2 to 30 map to x from 0 to 1, and pixel rows count downwards: f = 1 lands on row
        // 5, f = -1 on row 27, which leaves room for the pen.
        const QPointF point(x, 16.0 - 11.0 * f((x - 2) / 28.0));
        // A new path starts at the origin, so without the moveTo a line would run in from the top
        // left corner.
        if (x == 2)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    p.drawPath(path);
    return QIcon(pixmap);
}

// An arrow from `from` to `to`.
void arrow(QPainter& p, QPointF from, QPointF to)
{
    p.drawLine(from, to);
    // The barbs point back from the tip: to the left for an arrow to the right, and the reverse.
    // Direction is judged by x alone, which suits the horizontal arrows drawn here.
    const double dx = to.x() > from.x() ? -5.0 : 5.0;
    p.drawLine(to, to + QPointF(dx, -4.0));
    p.drawLine(to, to + QPointF(dx, 4.0));
}

// Modes 5 to 7 are curves and return from the first switch; the others are painted in the second.
// A mode that neither knows gets an empty picture.
QIcon flowModeIcon(int mode)
{
    const double pi = M_PI;
    switch (mode) {
    case 5: // surf: one breaking crest
        // The cube narrows the sine to a steep crest that rises from -0.4 at the edges to 0.5 in
        // the middle.
        return curveIcon([pi](double x) { return std::pow(std::sin(x * pi), 3.0) * 0.9 - 0.4; });
    case 6: // surf: two crests
        return curveIcon(
            [pi](double x) { return std::pow(std::abs(std::sin(x * 2 * pi)), 3.0) * 0.9 - 0.4; });
    case 7: // random
        return curveIcon([](double x) {
            static const double level[] = {0.2, -0.5, 0.7, -0.1, 0.5, -0.7, 0.1, 0.4};
            // At x = 1 the product is 8, one past the table, so min holds the last column at entry
            // 7.
            return level[std::min(7, static_cast<int>(x * 8))];
        });
    default:
        break;
    }
    QPixmap pixmap = blankPicture();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kWater, 2, Qt::SolidLine, Qt::RoundCap));
    switch (mode) {
    case 0: // no flow
        p.setPen(QPen(QColor(0x8a, 0x8a, 0x8a), 2));
        p.drawEllipse(QPointF(16, 16), 11, 11);
        p.drawLine(QPointF(8, 24), QPointF(24, 8));
        break;
    case 1: // permanent
        arrow(p, {4, 16}, {28, 16});
        break;
    case 2: // permanent, against each other
        arrow(p, {4, 10}, {28, 10});
        arrow(p, {28, 22}, {4, 22});
        break;
    case 3: // sequence 1: the pumps one after the other
        arrow(p, {3, 9}, {13, 9});
        arrow(p, {11, 16}, {21, 16});
        arrow(p, {19, 23}, {29, 23});
        break;
    case 4: // sequence 2: to and fro
        arrow(p, {3, 9}, {15, 9});
        arrow(p, {29, 16}, {17, 16});
        arrow(p, {3, 23}, {15, 23});
        break;
    case 8: // held by the flow sensor: a gauge
        // Qt counts arc angles in sixteenths of a degree from three o'clock, so this is the upper
        // half circle. Its centre (16, 18) is also the pivot of the needle.
        p.drawArc(QRectF(4, 6, 24, 24), 0, 180 * 16);
        p.drawLine(QPointF(16, 18), QPointF(24, 10));
        p.setBrush(kWater);
        p.drawEllipse(QPointF(16, 18), 2, 2);
        break;
    default:
        break;
    }
    return QIcon(pixmap);
}

QIcon waveFormIcon(int form)
{
    const double pi = M_PI;
    switch (form) {
    case 1:
        // A factor of 4 pi over x from 0 to 1 draws two full waves.
        return curveIcon([pi](double x) { return std::sin(x * 4 * pi); });
    case 2:
        // The quarter of the picture picks the level: quarters 0 and 2 are high, 1 and 3 low. Only
        // the final point, x = 1, falls into quarter 4 and jumps up again.
        return curveIcon([](double x) { return static_cast<int>(x * 4) % 2 == 0 ? 0.8 : -0.8; });
    default:
        return curveIcon([](double) { return 0.0; }, QColor(0x8a, 0x8a, 0x8a));
    }
}

// The patterns share a carrier of four sine waves and differ in the envelope that scales it.
QIcon wavePatternIcon(int pattern)
{
    const double pi = M_PI;
    switch (pattern) {
    case 0: // random heights
        return curveIcon([pi](double x) {
            static const double height[] = {0.5, 1.0, 0.3, 0.8};
            // One height for each of the four waves; min keeps x = 1, which gives 4, inside the
            // table.
            return height[std::min(3, static_cast<int>(x * 4))] * std::sin(x * 8 * pi);
        });
    case 1: // swelling
        // The envelope grows in a straight line from 0.2 at the left to 1.0 at the right.
        return curveIcon([pi](double x) { return (0.2 + 0.8 * x) * std::sin(x * 8 * pi); });
    case 2: // oscillating: swelling and ebbing
        return curveIcon([pi](double x) { return std::sin(x * pi) * std::sin(x * 8 * pi); });
    default: // even
        return curveIcon([pi](double x) { return 0.7 * std::sin(x * 8 * pi); });
    }
}

// Text the user's locale rejects is tried again in the C locale, where the decimal sign is a dot.
// Empty or unreadable text, infinity and NaN give the fallback, so callers get a finite number as
// long as their fallback is one.
double numberIn(const QLineEdit* edit, double fallback)
{
    bool ok = false;
    double v = QLocale().toDouble(edit->text().trimmed(), &ok);
    if (!ok)
        v = QLocale::c().toDouble(edit->text().trimmed(), &ok);
    return ok && std::isfinite(v) ? v : fallback;
}

// One decimal is shown, and takeFlow later reads this text back, so wave durations are kept to
// tenths of a second: 2.34 becomes 2.3.
void showNumber(QLineEdit* edit, double v)
{
    edit->setText(QLocale().toString(v, 'f', 1));
}

QSpinBox* spin(int low, int high, const QString& suffix = {})
{
    auto* box = new CClampingSpinBox;
    box->setRange(low, high);
    if (!suffix.isEmpty())
        box->setSuffix(suffix);
    return box;
}

// A row of a label, a control and a unit that shows and hides as one.
QWidget* row(const QString& label, QWidget* control, const QString& unit = {}, QLabel** labelOut = nullptr)
{
    auto* w = new QWidget;
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    auto* text = new QLabel(label);
    text->setMinimumWidth(170);
    l->addWidget(text);
    // The layout makes the container the parent of both label and control. UpdateControls depends
    // on this when it hides a row through parentWidget().
    l->addWidget(control);
    if (!unit.isEmpty())
        l->addWidget(new QLabel(unit));
    l->addStretch();
    if (labelOut != nullptr)
        *labelOut = text;
    return w;
}

} // namespace

// The record is held by reference and must outlive the dialog. Timer and switch counts are raised
// to at least 1 so that their boxes, which start at 1, keep a valid range even if the device
// reports none.
CEditCurrentPumpGroupParaSet::CEditCurrentPumpGroupParaSet(QWidget* parent, CCurrentPumpGroupParaSet& record,
                                                           bool showActivation, bool newerFunctions,
                                                           CQorDevice& device, bool showDelete,
                                                           const QString& caption)
    : CEditorDialog(parent, caption.isEmpty() ? tr("Einstellungen Strömungsgruppe") : caption),
      m_record(record), m_edit(record), m_showActivation(showActivation), m_newerFunctions(newerFunctions),
      m_timers(std::max(1, device.capacity.timers)),
      m_switchChannels(std::max(1, device.capacity.switchOutputs)),
      // The program's word holds the sensor in two bits: sensors 1 to 4 at most.
      m_flowSensors(std::clamp(device.block(model::Block::FlowSensors).elementCount(), 1, 4)),
      m_presets(newerFunctions)
{
    // The order matters: presets are loaded before the list shows them, controls exist before they
    // are filled, and UpdateControls comes last because the two fill steps suppress their own
    // updates.
    m_presets.loadBoth();
    buildControls(showDelete);
    fillControls();
    FillPresetList();
    UpdateControls();
}

CEditCurrentPumpGroupParaSet::~CEditCurrentPumpGroupParaSet()
{
    // Runs however the dialog was closed, so added and deleted presets are handed over even after
    // Cancel.
    m_presets.saveUser();
}

int CEditCurrentPumpGroupParaSet::DoModal()
{
    const int result = exec();
    // The delete button ends the dialog with done(Delete), so that code is picked out first. Apart
    // from Accepted, any other result counts as Cancel.
    if (result == Delete)
        return Delete;
    return result == QDialog::Accepted ? Ok : Cancel;
}

QLineEdit* CEditCurrentPumpGroupParaSet::minWaveEdit() const
{
    return m_minWave;
}

QLineEdit* CEditCurrentPumpGroupParaSet::maxWaveEdit() const
{
    return m_maxWave;
}

// Creates the controls for both device generations and both uses of the dialog; UpdateControls
// later hides or disables what does not apply. Signals are connected at the end, when the controls
// they touch exist.
void CEditCurrentPumpGroupParaSet::buildControls(bool showDelete)
{
    auto* columns = new QHBoxLayout;
    contentLayout()->addLayout(columns);

    // --- when the program is active -------------------------------------------
    m_activationGroup = new QGroupBox(tr("Diese Einstellungen werden aktiviert:"));
    auto* act = new QVBoxLayout(m_activationGroup);
    m_activation = new QButtonGroup(this);
    const QString kinds[] = {tr("Während Zeitintervall"), tr("Durch Zeitschaltuhr"), tr("Durch Schaltkanal"),
                             tr("Durch Aktivitäten")};
    // The button id is the activation kind itself: fillControls looks the button up by it, and
    // store writes checkedId() into the record.
    auto addKind = [&](int id) {
        auto* radio = new QRadioButton(kinds[id]);
        radio->setObjectName(QStringLiteral("activation%1").arg(id));
        m_activation->addButton(radio, id);
        act->addWidget(radio);
    };
    addKind(0);
    auto* window = new QFormLayout;
    m_start = new widgets::SectionTimeEdit;
    m_start->setDisplayFormat(QStringLiteral("HH:mm"));
    m_end = new widgets::SectionTimeEdit;
    m_end->setDisplayFormat(QStringLiteral("HH:mm"));
    window->addRow(tr("Start"), m_start);
    window->addRow(tr("Ende"), m_end);
    act->addLayout(window);
    addKind(1);
    // Timers and switch channels are shown from 1 and stored from 0; fillControls adds the one and
    // store takes it off again.
    m_timer = spin(1, m_timers);
    act->addWidget(row(tr("Index"), m_timer));
    addKind(2);
    m_switch = spin(1, m_switchChannels);
    act->addWidget(row(tr("Index"), m_switch));
    addKind(3);
    auto* grid = new QGridLayout;
    const QString rows[] = {tr("Wartung"), tr("Futterpause"), tr("Wasserwechsel")};
    for (int r = 0; r < 3; ++r) {
        grid->addWidget(new QLabel(rows[r]), r, 0);
        for (int n = 0; n < 4; ++n) {
            auto* box = new QCheckBox(QString::number(n + 1));
            // The position equals the activity bit: row 1 (feed pause), third box, gives 1 * 4 + 2
            // = 6, within the feed pause bits 4 to 7. Reordering the rows would change the meaning
            // of stored masks.
            m_activities[static_cast<std::size_t>(r * 4 + n)] = box;
            grid->addWidget(box, r, n + 1);
        }
    }
    m_activities[pumpactivity::kThunderstorm] = new QCheckBox(tr("Gewitter"));
    m_activities[pumpactivity::kPowerFailure] = new QCheckBox(tr("Stromausfall"));
    grid->addWidget(m_activities[pumpactivity::kThunderstorm], 3, 0, 1, 3);
    grid->addWidget(m_activities[pumpactivity::kPowerFailure], 3, 3, 1, 3);
    act->addLayout(grid);
    act->addStretch();
    columns->addWidget(m_activationGroup);

    // --- how the pumps run ----------------------------------------------------------
    auto* flow = new QGroupBox(tr("Pumpenaktivierung / Gezeiten"));
    auto* flowLayout = new QVBoxLayout(flow);
    m_description = new QLineEdit;
    flowLayout->addWidget(row(tr("Beschreibung"), m_description));
    m_flowMode = new QComboBox;
    // The item index is the stored flow mode, so entries may not be reordered. Mode 8, the flow
    // sensor, is offered only with the newer functions.
    for (int mode = 0; mode < (m_newerFunctions ? 9 : 8); ++mode)
        m_flowMode->addItem(flowModeIcon(mode), GetFlowModeText(mode));
    flowLayout->addWidget(row(tr("Modus"), m_flowMode));
    m_minDuration = new widgets::DurationEdit;
    m_maxDuration = new widgets::DurationEdit;
    for (widgets::DurationEdit* d : {m_minDuration, m_maxDuration})
        d->setSecondsRange(1, kLongestDuration);
    QWidget* minRow = row(tr("Min. Dauer"), m_minDuration, {}, &m_minDurationLabel);
    QWidget* maxRow = row(tr("Max. Dauer"), m_maxDuration, {}, &m_maxDurationLabel);
    flowLayout->addWidget(minRow);
    flowLayout->addWidget(maxRow);
    m_flowSensor = spin(1, m_flowSensors);
    flowLayout->addWidget(row(tr("Durchfluss-Sensor"), m_flowSensor, {}, &m_flowSensorLabel));

    m_waves = new QGroupBox(tr("Wellen / Strömung"));
    auto* waves = new QVBoxLayout(m_waves);
    m_waveForm = new QComboBox;
    // The item index is stored as the wave form, and likewise below for the wave pattern.
    for (int form = 0; form < 3; ++form)
        m_waveForm->addItem(waveFormIcon(form), GetWaveShapeText(form));
    waves->addWidget(row(tr("Wellenform"), m_waveForm));
    m_minWave = new widgets::CEditEx;
    m_maxWave = new widgets::CEditEx;
    m_minWave->setMaximumWidth(80);
    m_maxWave->setMaximumWidth(80);
    // Both duration rows share this container, so UpdateControls can hide them together when there
    // is no wave form.
    m_waveDurations = new QWidget;
    auto* durations = new QVBoxLayout(m_waveDurations);
    durations->setContentsMargins(0, 0, 0, 0);
    durations->addWidget(row(tr("Min. Wellendauer"), m_minWave, tr("s")));
    durations->addWidget(row(tr("Max. Wellendauer"), m_maxWave, tr("s")));
    waves->addWidget(m_waveDurations);
    m_wavePattern = new QComboBox;
    for (int pattern : {0, 1, 2, 3})
        m_wavePattern->addItem(wavePatternIcon(pattern), GetWavePatternText(pattern));
    waves->addWidget(row(tr("Wellenmuster"), m_wavePattern));
    m_random = spin(0, 100);
    m_randomRow = row(tr("Zufällige Wellenreduzierung"), m_random, tr("%"));
    waves->addWidget(m_randomRow);
    m_intensity = spin(0, 100);
    m_intensityRow = row(tr("Intensität"), m_intensity, tr("%"));
    waves->addWidget(m_intensityRow);
    flowLayout->addWidget(m_waves);
    flowLayout->addStretch();
    columns->addWidget(flow, 1);

    // --- presets --------------------------------------------------------------------
    auto* presets = new QGroupBox(tr("Voreinstellungen"));
    auto* presetLayout = new QVBoxLayout(presets);
    auto* presetButtons = new QHBoxLayout;
    // These buttons carry an icon and no text, so the tool tip is what names them.
    const auto imageButton = [this](QStyle::StandardPixmap icon, const QString& tip) {
        auto* b = new QPushButton(style()->standardIcon(icon), QString());
        b->setToolTip(tip);
        b->setIconSize({20, 20});
        return b;
    };
    m_apply = imageButton(QStyle::SP_ArrowLeft, tr("Voreinstellung übernehmen"));
    m_store = imageButton(QStyle::SP_ArrowRight, tr("Als Voreinstellung speichern"));
    m_deletePreset = imageButton(QStyle::SP_TrashIcon, tr("Voreinstellung löschen"));
    presetButtons->addWidget(m_apply);
    presetButtons->addWidget(m_store);
    presetButtons->addWidget(m_deletePreset);
    presetButtons->addStretch();
    presetLayout->addLayout(presetButtons);
    m_presetView = new QListWidget;
    m_presetView->setViewMode(QListView::IconMode);
    m_presetView->setIconSize({64, 32});
    m_presetView->setGridSize({85, 65});
    m_presetView->setResizeMode(QListView::Adjust);
    m_presetView->setMovement(QListView::Static);
    // Applying and deleting work on one preset, and selectedPreset looks at the current row alone.
    m_presetView->setSelectionMode(QAbstractItemView::SingleSelection);
    m_presetView->setWordWrap(true);
    m_presetView->setMinimumWidth(280);
    presetLayout->addWidget(m_presetView, 1);
    auto* service = new QHBoxLayout;
    m_defaults = new QPushButton(tr("Standardwerte"));
    m_overwrite = new QCheckBox(tr("Überschreiben"));
    m_save = new QPushButton(tr("Speichern"));
    service->addWidget(m_defaults);
    service->addWidget(m_overwrite);
    service->addWidget(m_save);
    service->addStretch();
    presetLayout->addLayout(service);
    columns->addWidget(presets, 1);

    // Created in either case and then hidden, so the rest of the code need not test for a missing
    // button.
    m_delete = buttons()->addButton(tr("&Löschen"), QDialogButtonBox::DestructiveRole);
    m_delete->setVisible(showDelete);
    connect(m_delete, &QPushButton::clicked, this, [this] { done(Delete); });

    const std::pair<QWidget*, const char*> names[] = {{m_flowMode, "flowMode"},
                                                      {m_waveForm, "waveForm"},
                                                      {m_wavePattern, "wavePattern"},
                                                      {m_minDuration, "minDuration"},
                                                      {m_maxDuration, "maxDuration"},
                                                      {m_start, "start"},
                                                      {m_end, "end"},
                                                      {m_minWave, "minWave"},
                                                      {m_maxWave, "maxWave"},
                                                      {m_random, "random"},
                                                      {m_intensity, "intensity"},
                                                      {m_timer, "timer"},
                                                      {m_switch, "switchChannel"},
                                                      {m_flowSensor, "flowSensor"},
                                                      {m_description, "description"},
                                                      {m_presetView, "presets"}};
    for (const auto& [w, name] : names)
        w->setObjectName(QLatin1String(name));
    for (QComboBox* box : {m_flowMode, m_waveForm, m_wavePattern})
        box->setIconSize({32, 32});

    // The shortest wave has fixed limits. The longest has a lower limit that moves with the
    // shortest, so it goes through holdMaxWave instead.
    holdWithin(m_minWave, 0.4, 60.0, 1);
    holdWithin(m_random, 0, 100);
    holdWithin(m_intensity, 0, 100);
    holdWithin(m_timer, 1, m_timers);
    holdWithin(m_switch, 1, m_switchChannels);
    holdWithin(m_flowSensor, 1, m_flowSensors);
    // Either edit can break the order of the pair: raising the shortest to 20 s while the longest
    // is 10 s calls for a new longest, even though that field was not touched.
    connect(m_minWave, &QLineEdit::editingFinished, this, [this] { holdMaxWave(); });
    connect(m_maxWave, &QLineEdit::editingFinished, this, [this] { holdMaxWave(); });

    // During a fill, controls hold a mix of old and new values and the list may not match the
    // presets yet, so updates wait until the fill is finished.
    const auto update = [this] {
        if (!m_filling)
            UpdateControls();
    };
    connect(m_flowMode, &QComboBox::currentIndexChanged, this, update);
    connect(m_wavePattern, &QComboBox::currentIndexChanged, this, update);
    // idClicked reports clicks by the user and not setChecked, so filling the radio buttons does
    // not trigger it.
    connect(m_activation, &QButtonGroup::idClicked, this, update);
    connect(m_waveForm, &QComboBox::currentIndexChanged, this, [this] {
        // Without this test, loading a record or preset with another wave form would replace its
        // durations with ten seconds.
        if (m_filling)
            return;
        // A new wave form starts from waves of ten seconds.
        showNumber(m_minWave, 10.0);
        showNumber(m_maxWave, 10.0);
        UpdateControls();
    });
    connect(m_presetView, &QListWidget::itemSelectionChanged, this, update);
    connect(m_presetView, &QListWidget::itemDoubleClicked, this, [this] { ApplyPreset(); });
    connect(m_apply, &QPushButton::clicked, this, &CEditCurrentPumpGroupParaSet::ApplyPreset);
    connect(m_store, &QPushButton::clicked, this, &CEditCurrentPumpGroupParaSet::StoreAsPreset);
    connect(m_deletePreset, &QPushButton::clicked, this, &CEditCurrentPumpGroupParaSet::DeletePreset);
    connect(m_defaults, &QPushButton::clicked, this, &CEditCurrentPumpGroupParaSet::ResetToBuiltInPresets);
    connect(m_save, &QPushButton::clicked, this, &CEditCurrentPumpGroupParaSet::SavePresetsAs);
}

void CEditCurrentPumpGroupParaSet::fillControls()
{
    // Setting an index below emits change signals; the flag keeps them from resetting the wave
    // durations or updating half-filled controls.
    m_filling = true;
    const CCurrentPumpGroupParaSet& r = m_edit;
    // A mode beyond the list shows as its last entry: with nine entries, a stored 12 selects 8.
    // Wave form and pattern are limited in the same way.
    m_flowMode->setCurrentIndex(std::min(r.flowMode(), m_flowMode->count() - 1));
    m_minDuration->setSeconds(r.MinDuration);
    m_maxDuration->setSeconds(r.MaxDuration);
    m_flowSensor->setValue(r.flowSensor());
    m_waveForm->setCurrentIndex(std::min<int>(r.WaveForm, 2));
    m_wavePattern->setCurrentIndex(std::min<int>(r.WavePattern, 3));
    showNumber(m_minWave, r.MinWaveDuration);
    showNumber(m_maxWave, r.MaxWaveDuration);
    m_random->setValue(r.RandomReduction);
    m_intensity->setValue(r.intensity());
    m_description->setText(r.Description);
    // Skipped when activation is not part of the dialog, and also by ApplyPreset, which switches
    // the flag off for the duration of the call.
    if (m_showActivation) {
        // The field has three bits and can hold up to 7, but there are four buttons; higher kinds
        // show as activities.
        const int kind = std::min(r.activationKind(), 3);
        if (QAbstractButton* b = m_activation->button(kind))
            b->setChecked(true);
        m_start->setTime(widgets::timeFromMinuteOfDay(r.Start));
        m_end->setTime(widgets::timeFromMinuteOfDay(r.End));
        // ActivationDetails means something different for each kind, so it is read just for the
        // matching control. With kind 1 and details 4 the timer shows 5 and the switch channel 1.
        m_timer->setValue(kind == 1 ? r.ActivationDetails + 1 : 1);
        m_switch->setValue(kind == 2 ? r.ActivationDetails + 1 : 1);
        for (int bit = 0; bit < pumpactivity::kCount; ++bit)
            m_activities[static_cast<std::size_t>(bit)]->setChecked(kind == 3 &&
                                                                    ((r.ActivationDetails >> bit) & 1U));
    }
    m_filling = false;
}

// Derives visibility and enabled state from the current controls and changes no values, so it can
// be called again at will. It must run after each fill, because m_filling suppresses the automatic
// calls.
void CEditCurrentPumpGroupParaSet::UpdateControls()
{
    const bool service = model::serviceMode();
    m_defaults->setVisible(service);
    m_save->setVisible(service);
    m_overwrite->setVisible(service);

    const int mode = m_flowMode->currentIndex();
    // Sequences, surf and random (3 to 7) work with durations; no flow, the permanent modes and
    // the flow sensor do not.
    const bool durations = mode >= 3 && mode <= 7;
    // Label and edit share a row container, so hiding the parent hides the whole row, and naming
    // both merely sets it twice.
    for (QWidget* w : {static_cast<QWidget*>(m_minDuration), static_cast<QWidget*>(m_maxDuration),
                       static_cast<QWidget*>(m_minDurationLabel), static_cast<QWidget*>(m_maxDurationLabel)})
        w->parentWidget()->setVisible(durations);
    m_flowSensorLabel->parentWidget()->setVisible(mode == 8);
    // No flow (0) and the flow sensor (8) have no wave settings.
    const bool waves = mode >= 1 && mode <= 7;
    m_waves->setVisible(waves);
    // Without the newer functions the pattern stays visible but cannot be changed, whereas the
    // intensity row disappears.
    m_wavePattern->setEnabled(m_newerFunctions);
    m_waveDurations->setVisible(waves && m_waveForm->currentIndex() != 0);
    // Random reduction belongs to pattern 0, the random one, and is hidden for the others.
    m_randomRow->setVisible(waves && m_wavePattern->currentIndex() == 0);
    m_intensityRow->setVisible(waves && m_newerFunctions);

    m_activationGroup->setVisible(m_showActivation);
    // With no button checked this is -1, which matches no kind and disables the activation
    // controls. That is the case when the activation part was not filled.
    const int kind = m_activation->checkedId();
    m_start->setEnabled(kind == 0);
    m_end->setEnabled(kind == 0);
    m_timer->setEnabled(kind == 1);
    m_switch->setEnabled(kind == 2);
    for (QCheckBox* box : m_activities)
        box->setEnabled(kind == 3);

    const int preset = selectedPreset();
    m_apply->setEnabled(preset >= 0);
    // The index is tested first, since -1 must not be used to access the preset list.
    m_deletePreset->setEnabled(preset >= 0 &&
                               m_presets.presets()[static_cast<std::size_t>(preset)].CanBeDeleted);
}

// Rewrites the longest wave so that it fits the shortest one. Unreadable text falls back to the
// values in m_edit, which are those of the record or of the preset applied last.
void CEditCurrentPumpGroupParaSet::holdMaxWave()
{
    showNumber(m_maxWave, heldMaxWave(numberIn(m_maxWave, m_edit.MaxWaveDuration),
                                      numberIn(m_minWave, m_edit.MinWaveDuration)));
}

void CEditCurrentPumpGroupParaSet::holdWaveDurations()
{
    // The shortest wave is settled first, because holdMaxWave reads it back from its field as the
    // lower limit.
    showNumber(m_minWave, heldMinWave(numberIn(m_minWave, m_edit.MinWaveDuration)));
    holdMaxWave();
}

// Copies the flow settings from the controls to r and leaves its window, activation, image and
// deletable flag alone. It also corrects the wave duration texts on screen, so it is not a pure
// read.
void CEditCurrentPumpGroupParaSet::takeFlow(CCurrentPumpGroupParaSet& r)
{
    // Repeats the limits here because the fields may not have lost the focus yet, so their
    // editingFinished handlers may not have run.
    holdWaveDurations();
    // A combo box without a selection reports -1, which is stored as 0; the same holds for wave
    // form and pattern.
    const int mode = std::max(0, m_flowMode->currentIndex());
    // Replaces bits 0 to 3 of the word and keeps its other bits.
    r.setFlowMode(mode);
    r.RandomReduction = static_cast<std::uint8_t>(std::clamp(m_random->value(), 0, 100));
    r.MinWaveDuration = numberIn(m_minWave, r.MinWaveDuration);
    r.MaxWaveDuration = numberIn(m_maxWave, r.MaxWaveDuration);
    r.WaveForm = static_cast<std::uint8_t>(std::max(0, m_waveForm->currentIndex()));
    r.WavePattern = static_cast<std::uint8_t>(std::max(0, m_wavePattern->currentIndex()));
    const int minimum = m_minDuration->seconds();
    // A longest duration below the shortest is raised to it: 1800 s and 600 s are stored as 1800
    // and 1800.
    const int maximum = std::max(m_maxDuration->seconds(), minimum);
    r.MinDuration = static_cast<std::uint16_t>(minimum);
    r.MaxDuration = static_cast<std::uint16_t>(maximum);
    // The flow-sensor mode always runs at full intensity.
    const int intensity = mode == 8 ? 100 : std::clamp(m_intensity->value(), 0, 100);
    // The record keeps the complement, so an intensity of 70 is stored as 30 and full intensity as
    // 0.
    r.WaveIntensityInverse = static_cast<std::uint8_t>(100 - intensity);
    r.setFlowSensor(std::clamp(m_flowSensor->value(), 1, m_flowSensors));
    r.Description = m_description->text();
}

void CEditCurrentPumpGroupParaSet::store()
{
    // Works on the caller's record directly, not on m_edit, so bits of its word that the dialog
    // does not edit are preserved.
    CCurrentPumpGroupParaSet& r = m_record;
    takeFlow(r);
    // takeFlow may have raised the longest duration, so the field is brought in line with what was
    // stored.
    m_maxDuration->setSeconds(r.MaxDuration);
    // Without the activation part its controls were never filled, and writing them would overwrite
    // the record's window and activation with defaults.
    if (!m_showActivation)
        return;
    r.Start = static_cast<std::uint16_t>(widgets::minuteOfDayFromTime(m_start->time()));
    r.End = static_cast<std::uint16_t>(widgets::minuteOfDayFromTime(m_end->time()));
    // Start and end may not coincide: 600 and 600 become 600 and 601, and at the last minute of
    // the day 1439 and 1439 become 1439 and 0.
    if (r.End == r.Start)
        r.End = static_cast<std::uint16_t>(r.Start + 1 >= 1440 ? 0 : r.Start + 1);
    // With no button checked the id is -1, which is taken as the time window.
    const int kind = std::max(0, m_activation->checkedId());
    r.setActivationKind(kind);
    switch (kind) {
    case 1:
        r.ActivationDetails = static_cast<std::uint16_t>(m_timer->value() - 1);
        break;
    case 2:
        r.ActivationDetails = static_cast<std::uint16_t>(m_switch->value() - 1);
        break;
    case 3: {
        // Bit n stands for activity box n: feed pause 2 (bit 5) and thunderstorm (bit 12) together
        // give 0x1020. With no box checked the mask is 0.
        std::uint16_t mask = 0;
        for (int bit = 0; bit < pumpactivity::kCount; ++bit) {
            if (m_activities[static_cast<std::size_t>(bit)]->isChecked())
                mask |= static_cast<std::uint16_t>(1U << bit);
        }
        r.ActivationDetails = mask;
        break;
    }
    default:
        // A time window needs no details, so what an earlier kind left there is cleared.
        r.ActivationDetails = 0;
    }
}

// Returns the index of the selected preset or -1. Rows and presets correspond one to one because
// FillPresetList adds them in list order, so a change to the preset list must be followed by a
// refill.
int CEditCurrentPumpGroupParaSet::selectedPreset() const
{
    const int row = m_presetView->currentRow();
    // A list can have a current row that is not selected, so both are required before a preset
    // counts as chosen.
    const bool selected =
        row >= 0 && m_presetView->item(row) != nullptr && m_presetView->item(row)->isSelected();
    return selected && row < static_cast<int>(m_presets.presets().size()) ? row : -1;
}

// Rebuilds the view from the presets and selects row scrollTo; a value outside the list, such as a
// negative one, selects nothing. The caller has to call UpdateControls afterwards, since the
// selection signals are held back here.
void CEditCurrentPumpGroupParaSet::FillPresetList(int scrollTo)
{
    // Clearing the view can emit a selection change while rows and presets do not match.
    m_filling = true;
    m_presetView->clear();
    for (const CCurrentPumpGroupParaSet& preset : m_presets.presets()) {
        auto* item = new QListWidgetItem(presetIcon(preset.ImageIndex), preset.Description);
        item->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
        m_presetView->addItem(item);
    }
    if (scrollTo >= 0 && scrollTo < m_presetView->count()) {
        m_presetView->setCurrentRow(scrollTo);
        m_presetView->scrollToItem(m_presetView->item(scrollTo));
    }
    m_filling = false;
}

// Reached from the button and from a double click. It changes m_edit and the controls; the
// caller's record stays as it was until store runs.
void CEditCurrentPumpGroupParaSet::ApplyPreset()
{
    const int index = selectedPreset();
    if (index < 0)
        return;
    // The activation of the program stays; the flow settings are the preset's.
    takeFlow(m_edit);
    const CCurrentPumpGroupParaSet& p = m_presets.presets()[static_cast<std::size_t>(index)];
    m_edit.Description = p.Description;
    // Mode and sensor go through their setters because the word also carries the activation kind.
    // Copying the preset's whole word would replace that as well.
    m_edit.setFlowMode(p.flowMode());
    m_edit.RandomReduction = p.RandomReduction;
    m_edit.WaveForm = p.WaveForm;
    m_edit.WavePattern = p.WavePattern;
    m_edit.MinWaveDuration = p.MinWaveDuration;
    m_edit.MaxWaveDuration = p.MaxWaveDuration;
    m_edit.MinDuration = p.MinDuration;
    m_edit.MaxDuration = p.MaxDuration;
    m_edit.WaveIntensityInverse = p.WaveIntensityInverse;
    // A preset may name a sensor the device lacks: sensor 4 on a device with two becomes 2.
    m_edit.setFlowSensor(std::min(p.flowSensor(), m_flowSensors));
    // m_edit still holds the activation from when the dialog opened, so a full fill would undo
    // what the user has set there since.
    const bool show = m_showActivation;
    m_showActivation = false; // the activation controls keep what the user set
    fillControls();
    // Restored before UpdateControls, which would otherwise hide the activation group.
    m_showActivation = show;
    UpdateControls();
}

void CEditCurrentPumpGroupParaSet::StoreAsPreset()
{
    // Starts from a fresh record rather than m_edit, so no activation or unrelated device bits get
    // into the preset.
    CCurrentPumpGroupParaSet preset;
    takeFlow(preset);
    // Start, end and activation keep their defaults.
    auto& list = m_presets.presets();
    int at = m_presets.indexOf(preset.Description);
    // The box is hidden outside service mode, and a hidden check mark must not take effect. In
    // that case a name already in use leads to a new, numbered preset.
    if (at >= 0 && m_overwrite->isVisible() && m_overwrite->isChecked()) {
        // An overwritten preset keeps its picture and whether it can be deleted; only its settings
        // are replaced.
        preset.ImageIndex = list[static_cast<std::size_t>(at)].ImageIndex;
        preset.CanBeDeleted = list[static_cast<std::size_t>(at)].CanBeDeleted;
        list[static_cast<std::size_t>(at)] = preset;
    } else {
        devlink::CMyString name(preset.Description);
        // Tries 1, 2, 3 and so on until the name is free: if the plain name and the one numbered 1
        // are taken, it ends with 2. A free name is left unnumbered.
        for (int n = 1; m_presets.indexOf(name) >= 0; ++n)
            name.SetTrailingNumber(n);
        preset.Description = name;
        // 7 is the picture for the user's presets; 0 to 6 belong to the built-in ones.
        preset.ImageIndex = 7;
        preset.CanBeDeleted = true;
        list.push_back(preset);
        // Points to the appended entry, so that the refill below selects it and scrolls to it.
        at = static_cast<int>(list.size()) - 1;
    }
    // The name may have gained a number, so the field shows the one under which the preset is
    // listed.
    m_description->setText(preset.Description);
    FillPresetList(at);
    UpdateControls();
}

void CEditCurrentPumpGroupParaSet::DeletePreset()
{
    const int index = selectedPreset();
    auto& list = m_presets.presets();
    // Repeats the condition that enables the button, and again the index test must come first.
    if (index < 0 || !list[static_cast<std::size_t>(index)].CanBeDeleted)
        return;
    list.erase(list.begin() + index);
    // Erasing moves later presets up by one, so the rows are rebuilt to match. No row is passed
    // on, which leaves nothing selected and the delete button disabled.
    FillPresetList();
    UpdateControls();
}

void CEditCurrentPumpGroupParaSet::ResetToBuiltInPresets()
{
    m_presets.resetToBuiltIn();
    // The rows must follow the replaced list, or a selected row could stand for a different
    // preset.
    FillPresetList();
    UpdateControls();
}

void CEditCurrentPumpGroupParaSet::SavePresetsAs()
{
    // The dialog opens at the path of the shipped presets, but another file can be chosen.
    widgets::CFileDialog dialog(this, tr("Speichern"), CPumpPresetList::shippedPath(),
                                tr("Pumpenvorgaben (*.json)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Qt appends this when the name has no suffix: "pumps" becomes "pumps.json".
    dialog.setDefaultSuffix(QStringLiteral("json"));
    dialog.setOption(QFileDialog::ReadOnly, false);
    // Cancelling, or ending without a file name, writes nothing.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    QString error;
    // A failed save is reported with the error text that save fills in; the dialog and its presets
    // stay open and unchanged, so another place can be tried.
    if (!m_presets.save(dialog.selectedFiles().constFirst(), &error))
        platform::tell(
            0, tr("Die Voreinstellungen konnten nicht gespeichert werden.") + QStringLiteral("\n") + error,
            platform::Icon::Error);
}
