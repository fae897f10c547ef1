/*
 * Shows and edits the light program of one channel as a point list, a chart and option fields.
 * UpdateFromDevice reads the device's record and copies it into m_channel; edits of points, colour
 * and mode change that copy at once, while most option fields stay in their widgets until
 * takeControls collects them for WriteToDevice. m_changes gathers the parts that were touched, and
 * writeRecord turns it into the writes of the device's scheme. A CUpdate guard on m_updating marks
 * the times when the code itself fills the widgets, so that their signals are not taken for edits.
 * Controls that a page does not offer are not created, so optional pointers are tested before use.
 */
#include "lighting/illumination/Vantorix4IlluminationFormView.h"
#include "widgets/SectionTimeEdit.h"

#include "editors/lighting/EditDimmingPoint.h"
#include "editors/lighting/EditSwitchingPoint.h"
#include "editors/lighting/ShiftIlluminationRun.h"
#include "editors/sensors/SetOHM.h"
#include "lighting/LightCurves.h"
#include "link/util/MyString.h"
#include "model/Descriptions.h"
#include "model/QorDevice.h"
#include "model/SpectrumNames.h"
#include "platform/Prompt.h"
#include "shell/NerevoApp.h"
#include "shell/QorDeviceDoc.h"
#include "shell/Update.h"
#include "widgets/CEditEx.h"
#include "widgets/CGridListCtrlEx.h"
#include "widgets/chart/CChartPrint.h"
#include "widgets/ColourDialog.h"
#include "widgets/HeldSpinBox.h"
#include "widgets/TimeValues.h"
#include "widgets/WaitCursor.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QTimeEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using devlink::BusCode;
using model::Family;
using model::Parameter;

namespace {

// Base numbers of the lamp-hour counters, to which counterParameter adds the channel's offset in
// the lamp-data block. The Vazu has two bases; from channel 16 on the second one applies and the
// offset is looked up from 0 again.
constexpr std::uint16_t kLampHours = 10351;
constexpr std::uint16_t kVazuLampHours = 10311;
constexpr std::uint16_t kVazuSecondLampHours = 10469;
constexpr int kVazuSecondBankFrom = 16;
constexpr int kMaxCurveShiftSeconds = 4095; // 1:08:15, 2047 units of 2 s
// In seconds. The record holds tenths, so the top of 3.1 is stored as 31.
constexpr double kMaxCloudShift = 3.1;
constexpr double kMaxLumenPerWatt = 32767;
// One hundredth of the lm/W limit. onUnitClicked converts with the factor 100, so the largest lm/W
// figure, 32767, becomes exactly 327.67 and still fits.
constexpr double kMaxMilliwattPerWatt = 327.67;
// The controller keeps its channel descriptions in a fixed field of 8-bit
// characters; longer or other text would be cut or mangled there.
constexpr int kControllerDescriptionLength = 20;

QString timeText(int minute)
{
    return widgets::timeFromMinuteOfDay(minute).toString(QStringLiteral("HH:mm"));
}

QString hoursText(double hours, int decimals)
{
    // Without group separators 12345 hours reads as 12345, and not as 12.345 as a German locale
    // would write it.
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(hours, 'f', decimals);
}

QToolButton* pictureButton(const QString& themeIcon, const QString& text, const QString& tip)
{
    auto* b = new QToolButton;
    b->setIcon(QIcon::fromTheme(themeIcon));
    b->setText(text);
    b->setToolTip(tip);
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    return b;
}

// The "colour" property set here is what takeControls reads back when saving. Whoever changes
// m_channel.colour must therefore also bring the button up to date, or the save would write the
// former colour again.
void setButtonColour(QPushButton* button, const QColor& colour)
{
    QPixmap swatch(28, 16);
    swatch.fill(colour);
    QPainter frame(&swatch);
    frame.setPen(Qt::darkGray);
    // With a one-pixel pen drawRect covers one pixel more than the rectangle's width and height. A
    // rectangle of 27 by 15 keeps the right and lower edges inside the 28 by 16 swatch.
    frame.drawRect(swatch.rect().adjusted(0, 0, -1, -1));
    // The painter has to let go of the pixmap before the icon takes its copy.
    frame.end();
    button->setIcon(QIcon(swatch));
    button->setIconSize(swatch.size());
    button->setProperty("colour", colour);
}

} // namespace

CVantorix4IlluminationFormView::CVantorix4IlluminationFormView(QWidget* parent)
    : CVantorix4IlluminationFormView(kVantorix4LightProgram, parent)
{}

// The features are stored before anything is built, because they decide which controls exist.
// connectControls comes last, as it connects only what buildControls has created.
CVantorix4IlluminationFormView::CVantorix4IlluminationFormView(const LightProgramFeatures& features,
                                                               QWidget* parent)
    : CQorDeviceFormView(parent), m_features(features)
{
    // Marks edits that live in m_channel and not in a widget: points, colour and the dimmable
    // state. change() sets or clears it from the comparison in recordDiffers.
    m_recordFlag = form().newFlag();
    buildControls();
    connectControls();
}

// --- building --------------------------------------------------------------------

void CVantorix4IlluminationFormView::buildControls()
{
    auto* page = new QVBoxLayout(formWidget());
    auto* top = new QHBoxLayout;
    top->addWidget(buildProgramBox(), 3);
    top->addWidget(buildSideBox(), 1);
    page->addLayout(top, 1);
    page->addWidget(buildLampBox());
    if (m_features.lightSource != LightSourceSection::None)
        page->addWidget(buildLightSourceBox());
}

QWidget* CVantorix4IlluminationFormView::buildProgramBox()
{
    auto* box = new QWidget;
    auto* v = new QVBoxLayout(box);
    v->setContentsMargins(0, 0, 0, 0);
    auto* buttons = new QHBoxLayout;
    m_add = pictureButton(QStringLiteral("list-add"), tr("&Neu..."), tr("Neu"));
    m_edit = pictureButton(QStringLiteral("document-edit"), tr("&Bearbeiten..."), tr("Bearbeiten"));
    m_delete = pictureButton(QStringLiteral("list-remove"), tr("&Löschen"), tr("Löschen"));
    m_shift = pictureButton(QStringLiteral("go-next"), tr("Verschieben..."), tr("Verlauf verschieben"));
    m_add->setObjectName(QStringLiteral("add"));
    m_edit->setObjectName(QStringLiteral("edit"));
    m_delete->setObjectName(QStringLiteral("delete"));
    m_shift->setObjectName(QStringLiteral("shift"));
    for (QToolButton* b : {m_add, m_edit, m_delete, m_shift})
        buttons->addWidget(b);
    buttons->addStretch();
    if (m_features.copy) {
        m_copyRow = new QWidget;
        auto* copyRow = new QHBoxLayout(m_copyRow);
        copyRow->setContentsMargins(0, 0, 0, 0);
        m_copy = new QCheckBox(tr("Beleuchtungsverlauf kopieren von"));
        m_copy->setObjectName(QStringLiteral("copy"));
        m_source = new widgets::HeldSpinBox;
        m_source->setObjectName(QStringLiteral("source"));
        // Much wider than the real channel numbers, so that a number out of bounds can be typed at
        // all. holdSource brings it back to an existing channel when editing ends and again before
        // a save.
        m_source->setRange(-1000, 1000);
        m_source->setValue(1);
        // Typing 12 then raises one valueChanged for 12 and not an earlier one for 1.
        m_source->setKeyboardTracking(false);
        copyRow->addWidget(m_copy);
        copyRow->addWidget(m_source);
        buttons->addWidget(m_copyRow);
    }
    v->addLayout(buttons);

    m_notice = new QLabel(tr("Dieser Beleuchtungskanal ist Teil des Multichannel Setups, daher kann der "
                             "Beleuchtungsverlauf nicht hier eingestellt werden."));
    m_notice->setObjectName(QStringLiteral("multichannelNotice"));
    m_notice->setWordWrap(true);
    m_notice->setAlignment(Qt::AlignCenter);
    m_notice->hide();
    v->addWidget(m_notice);

    m_list = new widgets::CGridListCtrlEx;
    m_list->setObjectName(QStringLiteral("points"));
    m_list->setGridLines(true);
    m_list->setMinimumHeight(140);
    v->addWidget(m_list, 1);

    m_chart = new widgets::CChartPrint;
    m_chart->setObjectName(QStringLiteral("chart"));
    m_chart->setMinimumHeight(220);
    v->addWidget(m_chart, 2);

    // The restriction to dimmable channels is mentioned only where the user can switch a channel
    // between points and pairs. The Halvaro page knows pairs but has no such switch, and the
    // Kelvra page shows points only, so both get the last wording.
    const QString hint = m_features.hintEndsDimmable
                             ? tr("Punkte können im Diagramm mit der Maus verschoben werden. Auf Diagramm "
                                  "doppelklicken, um Punkte zu bearbeiten, löschen oder hinzuzufügen (nur "
                                  "wenn dimmbar).")
                         : m_features.switchingPairs && m_features.dimmableCheck
                             ? tr("Punkte können im Diagramm mit der Maus verschoben werden. Auf Diagramm "
                                  "doppelklicken, um Punkte zu bearbeiten, löschen oder hinzuzufügen (nur "
                                  "falls dimmbar).")
                             : tr("Punkte können im Diagramm mit der Maus verschoben werden. Auf Diagramm "
                                  "doppelklicken, um Punkte zu bearbeiten, löschen oder hinzuzufügen.");
    m_hint = new QLabel(hint);
    m_hint->setWordWrap(true);
    v->addWidget(m_hint);
    return box;
}

QWidget* CVantorix4IlluminationFormView::buildSideBox()
{
    auto* side = new QWidget;
    auto* v = new QVBoxLayout(side);
    v->setContentsMargins(0, 0, 0, 0);
    if (m_features.colour) {
        m_colour = new QPushButton(tr("Farbe..."));
        m_colour->setObjectName(QStringLiteral("colour"));
        v->addWidget(m_colour);
    }
    auto* simulation = new QGroupBox(tr("Simulation"));
    auto* s = new QVBoxLayout(simulation);
    // Takes the member pointer by reference and fills it. A box that is not offered leaves its
    // member unset, which connectControls, showRecord and takeControls test for.
    const auto check = [&](QCheckBox*& box, const QString& text, const char* name) {
        box = new QCheckBox(text);
        box->setObjectName(QLatin1String(name));
        s->addWidget(box);
    };
    if (m_features.rainCloudsThunder) {
        check(m_rain, tr("Reagiert auf Regentage"), "rain");
        check(m_clouds, tr("Verdunklung durch Wolken"), "clouds");
        check(m_thunder, tr("Verdunklung durch Gewitter"), "thunder");
    }
    // Built on each page without a feature switch. takeControls relies on that: for the Light and
    // PerPart schemes it reads this box without a null test.
    check(m_moon, tr("Abhängig von Mondphase"), "moon");
    if (m_features.seasonal)
        check(m_seasonal, tr("Saisonale Beleuchtung"), "seasonal");
    v->addWidget(simulation);
    if (m_features.dimmableCheck) {
        m_dimmable = new QCheckBox(tr("Dimmbar"));
        m_dimmable->setObjectName(QStringLiteral("dimmable"));
        v->addWidget(m_dimmable);
    }
    if (m_features.temperatureCheck) {
        m_temperature = new QCheckBox(tr("Temp.-abh. Lichtreduz."));
        m_temperature->setObjectName(QStringLiteral("temperature"));
        v->addWidget(m_temperature);
    }
    v->addStretch();
    return side;
}

QWidget* CVantorix4IlluminationFormView::buildLampBox()
{
    auto* row = new QWidget;
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    if (m_features.pcDescription || m_features.controllerDescription) {
        m_descriptionBox = new QGroupBox(tr("Beschreibung"));
        auto* g = new QGridLayout(m_descriptionBox);
        if (m_features.pcDescription) {
            m_pcDescription = new widgets::CEditEx;
            m_pcDescription->setObjectName(QStringLiteral("pcDescription"));
            g->addWidget(new QLabel(tr("in Nerevo")), 0, 0);
            g->addWidget(m_pcDescription, 0, 1);
        }
        if (m_features.controllerDescription) {
            m_controllerDescription = new widgets::CEditEx;
            m_controllerDescription->setObjectName(QStringLiteral("controllerDescription"));
            m_controllerDescription->setMaxLength(kControllerDescriptionLength);
            // Characters of the controller's 8-bit set only.
            m_controllerDescription->setValidator(new QRegularExpressionValidator(
                QRegularExpression(QStringLiteral("[\\x20-\\x7E\\x{A0}-\\x{FF}]*")),
                m_controllerDescription));
            g->addWidget(new QLabel(tr("in Vantorix")), 1, 0);
            g->addWidget(m_controllerDescription, 1, 1);
        }
        h->addWidget(m_descriptionBox, 2);
    }
    if (m_features.hours != OperatingHours::None) {
        m_lampBox = new QGroupBox(tr("Betriebsstundenzähler Leuchtmittel"));
        auto* g = new QGridLayout(m_lampBox);
        m_hoursEdit = new QLineEdit;
        m_hoursEdit->setObjectName(QStringLiteral("hours"));
        m_hoursEdit->setReadOnly(true);
        m_hoursEdit->setMaximumWidth(100);
        m_resetHours = new QPushButton(tr("&Rücksetzen"));
        m_resetHours->setObjectName(QStringLiteral("resetHours"));
        m_setHours = new QPushButton(tr("&Setzen..."));
        m_setHours->setObjectName(QStringLiteral("setHours"));
        g->addWidget(m_hoursEdit, 0, 0);
        g->addWidget(new QLabel(tr("h")), 0, 1);
        g->addWidget(m_resetHours, 1, 0);
        g->addWidget(m_setHours, 1, 1, 1, 2);
        h->addWidget(m_lampBox, 1);
    }
    if (m_features.burnIn) {
        auto* burn = new QGroupBox(tr("Einbrennen"));
        auto* g = new QHBoxLayout(burn);
        m_burnIn = new widgets::HeldSpinBox;
        m_burnIn->setObjectName(QStringLiteral("burnIn"));
        m_burnIn->setRange(-1000, 1000);
        m_burnIn->setStepLimits(0, 100);
        m_burnIn->setKeyboardTracking(false);
        g->addWidget(new QLabel(tr("Dauer in h")));
        g->addWidget(m_burnIn);
        h->addWidget(burn);
    }
    if (m_features.timeShifts) {
        m_shiftBox = new QGroupBox(tr("Zeitverschiebung"));
        auto* g = new QGridLayout(m_shiftBox);
        m_cloudShift = new widgets::HeldDoubleSpinBox;
        m_cloudShift->setObjectName(QStringLiteral("cloudShift"));
        m_cloudShift->setDecimals(1);
        m_cloudShift->setSingleStep(0.1);
        m_cloudShift->setRange(-100, 100);
        m_cloudShift->setStepLimits(0, kMaxCloudShift);
        m_cloudShift->setKeyboardTracking(false);
        m_curveShift = new widgets::SectionTimeEdit;
        m_curveShift->setObjectName(QStringLiteral("curveShift"));
        m_curveShift->setDisplayFormat(QStringLiteral("H:mm:ss"));
        // The upper end is 3600 + 480 + 15 = 4095 seconds, the same as kMaxCurveShiftSeconds. Both
        // have to be changed together.
        m_curveShift->setTimeRange(QTime(0, 0, 0), QTime(1, 8, 15));
        g->addWidget(new QLabel(tr("Während Wolken")), 0, 0);
        g->addWidget(m_cloudShift, 0, 1);
        g->addWidget(new QLabel(tr("s")), 0, 2);
        g->addWidget(new QLabel(tr("Bei Beleuchtungskurve")), 1, 0);
        g->addWidget(m_curveShift, 1, 1);
        h->addWidget(m_shiftBox);
    }
    return row;
}

QWidget* CVantorix4IlluminationFormView::buildLightSourceBox()
{
    m_sourceBox = new QGroupBox(tr("Lichtquelle"));
    auto* g = new QGridLayout(m_sourceBox);
    m_spectrum = new QComboBox;
    m_spectrum->setObjectName(QStringLiteral("spectrum"));
    m_spectrum->setMinimumWidth(180);
    m_efficacy = new widgets::HeldDoubleSpinBox;
    m_efficacy->setObjectName(QStringLiteral("efficacy"));
    m_efficacy->setDecimals(2);
    m_efficacy->setRange(-100000, 100000);
    m_efficacy->setStepLimits(0, kMaxLumenPerWatt);
    m_efficacy->setKeyboardTracking(false);
    m_units = new QButtonGroup(this);
    auto* lm = new QRadioButton(tr("lm/W"));
    auto* mw = new QRadioButton(tr("mW/W"));
    lm->setObjectName(QStringLiteral("lumen"));
    mw->setObjectName(QStringLiteral("milliwatt"));
    // The ids are the values of m_unit: 0 for lm/W, 1 for mW/W. onUnitClicked receives them
    // straight from the group.
    m_units->addButton(lm, 0);
    m_units->addButton(mw, 1);
    lm->setChecked(true);
    g->addWidget(m_spectrum, 0, 0, 1, 4);
    g->addWidget(new QLabel(tr("Leistung")), 1, 0);
    g->addWidget(m_efficacy, 1, 1);
    g->addWidget(lm, 1, 2);
    g->addWidget(mw, 1, 3);
    // No spectrum files exist for the light sources, so their chart stays empty.
    m_spectrumChart = new widgets::CChartPrint;
    m_spectrumChart->setObjectName(QStringLiteral("spectrumChart"));
    m_spectrumChart->baseFontHeight = 13;
    // Its labels keep their size however wide the row is.
    m_spectrumChart->flags |= widgets::chartflag::FixedLayout;
    m_spectrumChart->xMin = 360;
    m_spectrumChart->xMax = 720;
    m_spectrumChart->xDivisions = 9;
    m_spectrumChart->yDecimals = 1;
    m_spectrumChart->setMinimumHeight(120);
    m_spectrumChart->setMaximumHeight(170);
    g->addWidget(m_spectrumChart, 0, 4, 3, 1);
    g->setColumnStretch(4, 1);
    // Off until OnInitialUpdate has found that the firmware knows light sources. On a page that
    // only displays the source they stay off even then.
    for (QWidget* w : {static_cast<QWidget*>(m_spectrum), static_cast<QWidget*>(m_efficacy),
                       static_cast<QWidget*>(lm), static_cast<QWidget*>(mw)})
        w->setEnabled(false);
    return m_sourceBox;
}

void CVantorix4IlluminationFormView::connectControls()
{
    connect(m_add, &QToolButton::clicked, this, [this] { NewPoint(0, 0.0); });
    connect(m_edit, &QToolButton::clicked, this, [this] { EditPoint(m_list->selectedRow()); });
    connect(m_delete, &QToolButton::clicked, this, &CVantorix4IlluminationFormView::onDelete);
    connect(m_shift, &QToolButton::clicked, this, &CVantorix4IlluminationFormView::onShift);
    connect(m_list, &widgets::CGridListCtrlEx::rowSelected, this, [this] { ShowValues(); });
    connect(m_list, &widgets::CGridListCtrlEx::cellDoubleClicked, this,
            [this](int row, int) { EditPoint(row); });
    connect(m_chart, &widgets::CChartPrint::doubleClicked, this,
            &CVantorix4IlluminationFormView::onChartDoubleClicked);
    // A drag only notes which point moved; OnChartChanged takes the new position over. Run 0 is
    // the program itself, and a drag in another run, such as the overlay, is not recorded.
    connect(m_chart, &widgets::CChartPrint::pointDragged, this, [this](int run, int point) {
        if (run == 0) {
            m_dragMoved = true;
            m_dragPoint = point;
        }
    });
    // PerPart writes the options on their own and needs a separate mark for them. The other two
    // schemes send them along with the settings, so there SettingsChanged is enough.
    const std::uint8_t optionFlag =
        m_features.writes == WriteScheme::PerPart ? FlagsChanged : SettingsChanged;
    for (QCheckBox* box : {m_rain, m_clouds, m_thunder, m_moon, m_seasonal, m_temperature}) {
        if (box)
            connect(box, &QCheckBox::clicked, this, [this, optionFlag] { controlChanged(optionFlag); });
    }
    if (m_dimmable)
        connect(m_dimmable, &QCheckBox::clicked, this, &CVantorix4IlluminationFormView::onDimmableClicked);
    if (m_copy) {
        connect(m_copy, &QCheckBox::clicked, this, &CVantorix4IlluminationFormView::onCopyClicked);
        // Unlike clicked and textEdited, valueChanged also fires when the code sets the value.
        // controlChanged therefore has to ignore calls made while the page is being filled.
        connect(m_source, &QSpinBox::valueChanged, this, [this] { controlChanged(SettingsChanged); });
        connect(m_source, &QSpinBox::editingFinished, this, &CVantorix4IlluminationFormView::holdSource);
    }
    if (m_colour)
        connect(m_colour, &QPushButton::clicked, this, &CVantorix4IlluminationFormView::onColour);
    // The part is 0 because this text goes out through SetIlluminationDescription and not with the
    // channel's record. The page can become modified by it, but writeRecord finds no part to
    // write.
    if (m_pcDescription)
        connect(m_pcDescription, &QLineEdit::textEdited, this, [this] { controlChanged(0); });
    if (m_controllerDescription)
        connect(m_controllerDescription, &QLineEdit::textEdited, this,
                [this] { controlChanged(SettingsChanged); });
    if (m_burnIn) {
        connect(m_burnIn, &QSpinBox::valueChanged, this, [this] { controlChanged(BurnInChanged); });
        connect(m_burnIn, &QSpinBox::editingFinished, this, &CVantorix4IlluminationFormView::holdBurnIn);
    }
    if (m_cloudShift) {
        connect(m_cloudShift, &QDoubleSpinBox::valueChanged, this,
                [this] { controlChanged(TimeShiftChanged); });
        connect(m_cloudShift, &QDoubleSpinBox::editingFinished, this,
                &CVantorix4IlluminationFormView::holdCloudShift);
        connect(m_curveShift, &QTimeEdit::timeChanged, this, [this] { controlChanged(TimeShiftChanged); });
    }
    if (m_resetHours) {
        connect(m_resetHours, &QPushButton::clicked, this, &CVantorix4IlluminationFormView::onResetHours);
        connect(m_setHours, &QPushButton::clicked, this, &CVantorix4IlluminationFormView::onSetHours);
    }
    if (m_spectrum && m_features.lightSource == LightSourceSection::Editable) {
        // m_spectrumPicked tells a choice by the user from an id that is merely shown as "---".
        // Without it takeControls would replace an unknown id by the 255 of that entry.
        connect(m_spectrum, &QComboBox::activated, this, [this] {
            m_spectrumPicked = true;
            controlChanged(LightSourceChanged);
        });
        connect(m_efficacy, &QDoubleSpinBox::valueChanged, this,
                [this] { controlChanged(LightSourceChanged); });
        connect(m_efficacy, &QDoubleSpinBox::editingFinished, this,
                &CVantorix4IlluminationFormView::holdEfficacy);
        connect(m_units, &QButtonGroup::idClicked, this, &CVantorix4IlluminationFormView::onUnitClicked);
    }
    // The channel's fields that the user sets directly: a change made undone
    // leaves nothing to write.
    for (QObject* control : std::initializer_list<QObject*>{
             m_rain, m_clouds, m_thunder, m_moon, m_seasonal, m_temperature, m_copy, m_source,
             m_pcDescription, m_controllerDescription, m_burnIn, m_cloudShift, m_curveShift})
        if (control)
            watchOwnControl(control);
    if (m_spectrum && m_features.lightSource == LightSourceSection::Editable) {
        watchOwnControl(m_spectrum);
        watchOwnControl(m_efficacy);
        watchOwnControl(m_units);
    }
}

// --- opening -----------------------------------------------------------------------

void CVantorix4IlluminationFormView::OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex,
                                                     const QString& title)
{
    CQorDeviceFormView::OnInitialUpdate(document, pageKey, subIndex, title);
    m_c = subIndex;
    CQorDevice* d = device();
    m_lightSource = lightSourceOpen();
    if (m_spectrum && m_lightSource) {
        // The light sources come from spectrum files; none are supplied, so
        // the list holds only "---".
        m_spectrum->addItem(QStringLiteral("---"), 255);
        m_spectrum->setCurrentIndex(m_spectrum->count() - 1);
        const bool editable = m_features.lightSource == LightSourceSection::Editable;
        m_spectrum->setEnabled(editable);
        m_efficacy->setEnabled(editable);
        for (QAbstractButton* b : m_units->buttons())
            b->setEnabled(editable);
    }
    if (m_source && d) {
        m_source->setToolTip(tr("1 bis %1").arg(d->capacity.illuminationChannels));
        // With no reported channel the limits become 1 to 1 and not the reversed 1 to 0.
        m_source->setStepLimits(1, std::max(1, d->capacity.illuminationChannels));
    }
    if (m_sourceBox && !m_lightSource)
        m_sourceBox->setToolTip(tr("Diese Firmware kennt keine Lichtquellen."));
    m_chart->flags = widgets::chartflag::Fill | widgets::chartflag::Closed;
    if (m_features.chartLabels != ChartLabels::Scaled) {
        m_chart->flags |= widgets::chartflag::FixedLayout;
        m_chart->baseFontHeight = m_features.chartLabels == ChartLabels::Fixed13 ? 13 : 11;
    }
    // Shows what the document already holds for the channel. The editing buttons stay disabled as
    // long as m_loaded is not set, which happens only after a complete read.
    if (d && m_c >= 0 && m_c < static_cast<int>(d->channels.size()))
        m_channel = d->channels[static_cast<std::size_t>(m_c)];
    ShowValues();
}

// Tells whether the firmware knows light sources. On a Vantorix 4 the controller page needs 730,
// so 729 is refused, while a page with the Light scheme needs 118. Families that are not listed,
// the KV6 among them, have no light sources here.
bool CVantorix4IlluminationFormView::lightSourceOpen() const
{
    const CQorDevice* d = device();
    if (!d || m_features.lightSource == LightSourceSection::None)
        return false;
    switch (d->family()) {
    case Family::Vantorix4:
        return d->firmware >= (m_features.writes == WriteScheme::Light ? 118 : 730);
    case Family::Vazu:
        return d->firmware >= 118;
    case Family::KelvraKV7:
        return d->firmware >= 112;
    default:
        return false;
    }
}

// The KV6 has a gate of its own at 119; other families use the page's seasonalSince. That is 627
// on the Vantorix 3 page and 0, which is no real limit, where the features do not set it.
bool CVantorix4IlluminationFormView::seasonalOpen() const
{
    const CQorDevice* d = device();
    if (!d)
        return false;
    if (d->family() == Family::KelvraKV6)
        return d->firmware >= 119;
    return d->firmware >= m_features.seasonalSince;
}

// Returns the device's own record, not a copy, or null without a device or with a channel number
// out of range. The pointer leads into the channels vector and would dangle if that were resized,
// so callers fetch it afresh and do not store it.
CIlluminationPara* CVantorix4IlluminationFormView::record() const
{
    CQorDevice* d = device();
    // Every channel the device holds is read, also beyond the count it
    // reported: the Vazu lists all of them.
    if (!d || m_c < 0 || m_c >= static_cast<int>(d->channels.size()))
        return nullptr;
    return &d->channels[static_cast<std::size_t>(m_c)];
}

// Finds the parameter number of the channel's hour counter, or nothing when the page has no
// counter or the lamp-data block gives no offset. On a Vazu, channel 18 lies in the second bank:
// the offset of entry 2 is added to 10469, while channel 2 adds the same offset to 10311.
std::optional<std::uint32_t> CVantorix4IlluminationFormView::counterParameter() const
{
    const CQorDevice* d = device();
    if (!d)
        return std::nullopt;
    const BlockDescriptor& lamp = d->block(model::Block::IlluminationLive);
    if (m_features.hours == OperatingHours::Lamp) {
        const auto off = lamp.offsetOf(m_c);
        return off ? std::optional<std::uint32_t>(static_cast<std::uint16_t>(kLampHours + *off))
                   : std::nullopt;
    }
    if (m_features.hours == OperatingHours::VazuLamp) {
        const bool second = m_c >= kVazuSecondBankFrom;
        const auto off = lamp.offsetOf(second ? m_c - kVazuSecondBankFrom : m_c);
        if (!off)
            return std::nullopt;
        return static_cast<std::uint16_t>((second ? kVazuSecondLampHours : kVazuLampHours) + *off);
    }
    return std::nullopt;
}

// --- reading -----------------------------------------------------------------------

bool CVantorix4IlluminationFormView::UpdateFromDevice(bool full)
{
    // A page already loaded is left alone unless a full refresh is asked for, so unsaved edits
    // survive the ordinary call.
    if (!full && m_loaded)
        return true;
    widgets::WaitCursor wait;
    // Held for the whole read, so that filling the widgets below does not count as an edit.
    CUpdate guard(m_updating);
    if (device() == nullptr || (m_features.needsModelEntry && !device()->modelRow))
        return false;
    // A page that cannot be read asks nothing and says why, once.
    CIlluminationPara* rec = record();
    if (rec == nullptr || !rec->IsAddressable())
        return TellUnreadable(
            tr("Dieser Beleuchtungskanal ist nicht lesbar: die Steuerung hat seine Lage nicht "
               "gemeldet."));
    // From here on an early return leaves the page unloaded. Edits are then ignored, and
    // WriteToDevice asks for a refresh where it would otherwise write a half-read channel.
    m_loaded = false;
    CQorDevice& d = *device();
    // Without the lamp-data block's layout the counter cannot be found, and
    // the page cannot be read completely.
    const auto number = counterParameter();
    if (m_features.hours != OperatingHours::None && !number)
        return TellUnreadable(
            tr("Die Betriebsstunden dieses Kanals sind nicht lesbar: die Steuerung hat ihre "
               "Lage nicht gemeldet."));
    if (!rec->Read(full, CIlluminationPara::All)) {
        linkTrouble();
        return false;
    }
    // Kept in a local variable until both reads have succeeded, so a failure leaves the former
    // m_hours in place.
    double hours = m_hours;
    if (m_features.hours != OperatingHours::None) {
        const auto counter = d.readValue(Parameter::device(*number));
        if (!counter)
            return false;
        // The counter runs in minutes and is shown in whole hours: 620 minutes are 10.33 hours and
        // appear as 10.
        hours = RoundToDecimals(counter.value / 60.0, 0);
    }
    m_channel = *rec;
    if (!m_features.switchingPairs)
        m_channel.dimmable = true; // the lights show every channel as points
    m_hours = hours;
    if (m_pcDescription) {
        const QStringList& texts = d.descriptions(model::DescriptionKind::Illumination);
        if (m_c < texts.size())
            m_pcDescription->setText(texts.at(m_c));
    }
    m_spectrumPicked = false;
    m_dragMoved = false;
    m_loaded = true;
    // The widgets are filled first. SetModified(false) then clears the marks, and ShowValues comes
    // last because its enable rules depend on m_loaded and on the channel just copied.
    showRecord();
    SetModified(false);
    ShowValues();
    return true;
}

// Asks after a failed exchange whether to drop the link, on pages whose features want the
// question. Returns true only if the user agreed; without the question or with a No nothing
// changes and the caller simply reports its failure.
bool CVantorix4IlluminationFormView::linkTrouble()
{
    if (!m_features.asksAboutLink)
        return false;
    platform::Message m;
    m.id = 619;
    m.text = tr("Es kam zu Kommunikationsproblemen. Verbindung jetzt trennen?");
    m.icon = platform::Icon::Error;
    m.buttons = platform::Buttons::YesNo;
    if (platform::prompt().ask(m) == platform::Answer::Yes) {
        // The failing link is dropped: the document closes once this tick has returned.
        SetOrphaned();
        // The document can be queued for closing only while the application object exists, hence
        // the test before instance().
        if (CNerevoApp::exists() && document() != nullptr)
            CNerevoApp::instance().queueDocumentClose(document());
        return true;
    }
    return false;
}

void CVantorix4IlluminationFormView::showRecord()
{
    CUpdate guard(m_updating);
    const CIlluminationPara& r = m_channel;
    const auto setCheck = [](QCheckBox* box, bool on) {
        if (box)
            box->setChecked(on);
    };
    setCheck(m_rain, r.options & 0x01);
    setCheck(m_clouds, r.options & 0x02);
    setCheck(m_thunder, r.options & 0x04);
    setCheck(m_moon, r.options & 0x08);
    setCheck(m_seasonal, r.options & 0x10);
    setCheck(m_temperature, r.tempLightReduction);
    // The record counts channels from 0 and the field from 1, so source 4 is shown as 5. When the
    // channel does not copy, the field keeps the number it has.
    if (m_source && r.copyCurve)
        m_source->setValue(r.copySource + 1);
    if (m_burnIn)
        m_burnIn->setValue(r.burnInHours);
    if (m_cloudShift) {
        m_cloudShift->setValue(r.cloudShift / 10.0);
        // The record counts in units of 2 seconds: 45 units appear as 0:01:30. The cap keeps a
        // value above 2047 units within the range of the time field.
        m_curveShift->setTime(widgets::timeFromSeconds(std::min(r.curveShift * 2, kMaxCurveShiftSeconds)));
    }
    if (m_controllerDescription)
        m_controllerDescription->setText(r.description);
    if (m_hoursEdit)
        m_hoursEdit->setText(hoursText(m_hours, 0));
    showLightSource();
    showProgram();
}

void CVantorix4IlluminationFormView::showProgram()
{
    // Refreshes the program, colour, dimmable and copy state and leaves the other fields alone.
    // OnUpdate depends on this when it takes over another page's changes while entries here are
    // still unsaved.
    CUpdate guard(m_updating);
    const CIlluminationPara& r = m_channel;
    if (m_dimmable)
        m_dimmable->setChecked(r.dimmable);
    if (m_copy)
        m_copy->setChecked(r.copyCurve);
    if (m_colour)
        setButtonColour(m_colour, lighting::toColor(r.colour));
    FillPointList();
    BuildChart();
}

void CVantorix4IlluminationFormView::showLightSource()
{
    if (!m_lightSource || !m_spectrum)
        return;
    CUpdate guard(m_updating);
    m_unit = m_channel.efficiency.mwPerW ? 1 : 0;
    // Limits and decimals are set before the value, because the spin box rounds a value to the
    // decimals it has at that moment. With none set yet, 85.25 mW/W would turn into 85.
    m_efficacy->setStepLimits(0, m_unit == 1 ? kMaxMilliwattPerWatt : kMaxLumenPerWatt);
    m_units->button(m_unit)->setChecked(true);
    m_efficacy->setDecimals(m_unit == 1 ? 2 : 0);
    m_efficacy->setValue(m_channel.efficiency.value);
    const int entry = m_spectrum->findData(static_cast<int>(m_channel.lightSource));
    if (entry >= 0)
        m_spectrum->setCurrentIndex(entry);
    // An id that is not in the list stays selected as "---" and is written back unchanged.
}

// --- change state ------------------------------------------------------------------------

bool CVantorix4IlluminationFormView::recordDiffers() const
{
    // Without a record there is nothing to compare with, so the edits count as unsaved. The
    // dimmable state is compared only where pairs exist: elsewhere the page forces it to true, and
    // it could differ from the record without any edit.
    const CIlluminationPara* rec = record();
    if (rec == nullptr)
        return true;
    // The program, the colour and (where the channel can switch) the dimmable
    // switch are held in the page's copy of the record.
    return m_channel.pointCount != rec->pointCount || m_channel.times != rec->times ||
           m_channel.values != rec->values || m_channel.colour != rec->colour ||
           (m_features.switchingPairs && m_channel.dimmable != rec->dimmable);
}

// For edits held in m_channel: it notes the part and compares the copy with the record.
// controlChanged does the same for edits held in widgets, which watchOwnControl has registered.
// The part bits are dropped only when the whole page is unmodified, so undoing one edit while
// another is pending keeps them all, and at worst an unchanged part is written again.
void CVantorix4IlluminationFormView::change(std::uint8_t what)
{
    if (isUpdating() || !m_loaded)
        return;
    m_changes |= what;
    // Modified while the record differs from what the device holds: a point
    // edited back, or the colour chosen as it was, leaves nothing to write.
    form().setFlag(m_recordFlag, recordDiffers());
    ownControlChanged();
    if (!isModified())
        m_changes = 0;
}

void CVantorix4IlluminationFormView::controlChanged(std::uint8_t what)
{
    if (isUpdating() || !m_loaded)
        return;
    m_changes |= what;
    ownControlChanged();
    // Nothing differs (a field left as it was): nothing to write.
    if (!isModified())
        m_changes = 0;
}

void CVantorix4IlluminationFormView::programChanged()
{
    // With PerPart the points have a mark and a write of their own; the other schemes treat them
    // as part of the settings.
    change(m_features.writes == WriteScheme::PerPart ? PointsChanged : SettingsChanged);
}

void CVantorix4IlluminationFormView::SetModified(bool modified)
{
    CQorDeviceFormView::SetModified(modified);
    // Only the step to unmodified clears the notes. Setting the page modified must keep the bits
    // already gathered, because writeRecord still needs them.
    if (!modified) {
        m_changes = 0;
        m_colourChosen = false;
    }
}

void CVantorix4IlluminationFormView::DiscardChanges()
{
    if (const CIlluminationPara* rec = record()) {
        m_channel = *rec;
        if (!m_features.switchingPairs)
            m_channel.dimmable = true;
    }
    m_spectrumPicked = false;
    m_colourChosen = false;
    // Before a successful read there is nothing of the device to put back into the widgets.
    if (m_loaded) {
        showRecord();
        ShowValues();
    }
}

// --- the enable rules -------------------------------------------------------------------

bool CVantorix4IlluminationFormView::pairMode() const
{
    // In pair mode times[0] and times[1] are the start and end of the first pair, times[2] and
    // times[3] of the second, and the levels are not shown. Otherwise each time has its own level.
    return m_features.switchingPairs && !m_channel.dimmable;
}

bool CVantorix4IlluminationFormView::blocked() const
{
    // NewPoint, EditPoint, onDelete, onShift and OnChartChanged ask here before they touch a
    // point. A page with blocksOnCopy off edits the points whatever the two marks of the channel
    // say.
    if (!m_features.blocksOnCopy)
        return false;
    return m_channel.multichannel || m_channel.copyCurve;
}

int CVantorix4IlluminationFormView::maxPoints() const
{
    const CQorDevice* d = device();
    // Without a device the limit is 0, which keeps the add button disabled and makes NewPoint
    // return at once.
    return d ? d->capacity.maxLightPoints : 0;
}

int CVantorix4IlluminationFormView::pairCount() const
{
    // A switching program holds whole pairs; an odd last point is no pair.
    const int n = std::min<int>(m_channel.pointCount, static_cast<int>(m_channel.times.size()));
    // The count is first held to the times actually present; five of them give two pairs.
    return n / 2;
}

int CVantorix4IlluminationFormView::decimals() const
{
    return m_channel.storesTenths() ? 1 : 0;
}

void CVantorix4IlluminationFormView::ShowValues()
{
    // The row is read from the list, so the list has to be filled before this is called; otherwise
    // the edit and delete buttons would follow an old selection.
    const int row = m_list->selectedRow();
    const bool M = m_channel.multichannel;
    const bool C = m_channel.copyCurve;
    const bool free = !blocked() && m_loaded;
    m_edit->setEnabled(free && row >= 0);
    m_delete->setEnabled(free && row >= 0);
    m_shift->setEnabled(free && m_channel.pointCount > 0);
    // A new pair needs two free places. With a limit of 32 points, 30 are still below 31 and allow
    // one more pair, while 31 do not.
    const int room = pairMode() ? maxPoints() - 1 : maxPoints();
    m_add->setEnabled(free && m_channel.pointCount < room);
    m_list->setVisible(!m_features.blocksOnCopy || (!M && !C));
    m_notice->setVisible(m_features.showsMultichannelNotice && M);
    // A multichannel member that does not copy keeps its chart as a picture with fixed points. A
    // copying channel keeps it only where hidesChartOnCopy or blocksOnCopy is off.
    m_chart->setVisible(!m_features.blocksOnCopy || !m_features.hidesChartOnCopy || !C);
    if (m_copy) {
        m_copy->setEnabled(m_loaded && !M);
        m_source->setEnabled(m_loaded && C);
    }
    // Switching a multichannel member's mode would delete the points that
    // the multichannel set-up keeps in step.
    if (m_dimmable)
        m_dimmable->setEnabled(m_loaded && !M);
    // Hiding the box does not take it out of use: it still holds the value that was read, and
    // takeControls writes that back.
    if (m_temperature)
        m_temperature->setVisible(expertMode());
    if (m_seasonal) {
        m_seasonal->setEnabled(seasonalOpen());
        m_seasonal->setToolTip(seasonalOpen() ? QString()
                                              : tr("Diese Firmware kennt keine saisonale Beleuchtung."));
    }
    if (m_resetHours) {
        m_resetHours->setEnabled(m_loaded);
        m_setHours->setEnabled(m_loaded);
    }
}

// --- the point list and the chart ---------------------------------------------------------

QString CVantorix4IlluminationFormView::levelText(double level) const
{
    switch (m_features.levelText) {
    case LevelText::Rounded:
        return devlink::FormatNumber(level, 0, false) + QLatin1Char('%');
    case LevelText::OneDecimal:
        return devlink::FormatNumber(level, 1, false) + QLatin1Char('%');
    case LevelText::Truncated:
        break;
    }
    // The cast drops the fraction, so 79.9 is listed as 79%.
    return QString::number(static_cast<long long>(level)) + QLatin1Char('%');
}

void CVantorix4IlluminationFormView::FillPointList()
{
    // The selection is remembered by row number and not by point. After sorting, the same row may
    // show a different point.
    const int selected = m_list->selectedRow();
    m_list->removeAllRows();
    // The columns are rebuilt as well, because points and pairs have different headings and the
    // mode may have changed since the last call.
    m_list->removeAllColumns();
    const bool fixed = m_features.writes == WriteScheme::PerPart;
    const auto width = [fixed](int pixels) {
        return fixed ? widgets::ColumnWidth::pixels(pixels) : widgets::ColumnWidth::percent(33);
    };
    m_list->addColumn({tr("Nummer"), width(70)});
    // Sorts m_channel itself and not just the display, so that a row number remains a valid index
    // into the program for EditPoint and onDelete.
    if (m_features.sortBeforeListing)
        m_channel.SortPoints();
    const int n = std::min<int>(m_channel.pointCount, static_cast<int>(m_channel.times.size()));
    if (!pairMode()) {
        m_list->addColumn({tr("Zeit"), width(100)});
        m_list->addColumn({tr("Helligkeit"), width(100)});
        // Such a page lists no more points than the device allows; BuildChart applies the same
        // limit to the curve.
        const int rows = m_features.rowsBelowMaximum ? std::min(n, maxPoints()) : n;
        for (int i = 0; i < rows; ++i) {
            const int r = m_list->appendRow(QString::number(i + 1), i);
            m_list->setCell(r, 1, timeText(m_channel.times[static_cast<std::size_t>(i)]));
            m_list->setCell(r, 2, levelText(m_channel.values.at(static_cast<std::size_t>(i))));
        }
    } else {
        m_list->addColumn({tr("Start"), width(100)});
        m_list->addColumn({tr("Ende"), width(100)});
        for (int k = 0; k < pairCount(); ++k) {
            const int r = m_list->appendRow(QString::number(k + 1), k);
            m_list->setCell(r, 1, timeText(m_channel.times[static_cast<std::size_t>(2 * k)]));
            m_list->setCell(r, 2, timeText(m_channel.times[static_cast<std::size_t>(2 * k + 1)]));
        }
    }
    if (selected >= 0 && selected < m_list->rowCount())
        m_list->selectRow(selected);
}

void CVantorix4IlluminationFormView::BuildChart()
{
    widgets::CChartPrint& c = *m_chart;
    c.runs.clear();
    const QString pc = m_pcDescription ? m_pcDescription->text() : QString();
    const QString own = m_features.controllerDescription ? m_channel.description : QString();
    // The description held by the controller goes before the one entered in the program, which
    // serves as the title only when the first is empty.
    if (!own.isEmpty())
        c.title = own;
    else if (!pc.isEmpty())
        c.title = pc;
    lighting::setDayAxes(c);

    widgets::CChartPrintDataRun run;
    run.colour = lighting::curveColour(lighting::toColor(m_channel.colour));
    run.penWidth = m_features.lineWidth;
    // The three sizes can disagree, so the smallest one bounds the access to times and values.
    const int n = std::min({static_cast<int>(m_channel.pointCount), static_cast<int>(m_channel.times.size()),
                            static_cast<int>(m_channel.values.size())});
    if (!pairMode()) {
        // Without the two drag flags the markers of a blocked channel cannot be moved.
        // OnChartChanged checks blocked() once more.
        const bool fixedPoints = m_features.blocksOnCopy && (m_channel.multichannel || m_channel.copyCurve);
        run.flags = fixedPoints
                        ? widgets::runflag::Markers
                        : widgets::runflag::Markers | widgets::runflag::DragX | widgets::runflag::DragY;
        const int points = m_features.rowsBelowMaximum ? std::min(n, maxPoints()) : n;
        // A single point makes no curve, so the run stays empty until there are two.
        if (points >= 2) {
            for (int i = 0; i < points; ++i)
                run.add(m_channel.times[static_cast<std::size_t>(i)],
                        m_channel.values[static_cast<std::size_t>(i)] / 100.0);
        }
    } else if (n >= 2) {
        // Each pair is drawn as a rectangle of four chart points: up at the start, down at the
        // end. onChartDoubleClicked divides by this four to get back to the pair, so both places
        // have to agree.
        for (int k = 0; k < pairCount(); ++k) {
            const double s = m_channel.times[static_cast<std::size_t>(2 * k)];
            const double e = m_channel.times[static_cast<std::size_t>(2 * k + 1)];
            run.add(s, 0);
            run.add(s, 1);
            run.add(e, 1);
            run.add(e, 0);
        }
    }
    // Added even when it is empty, so that the program is run 0 and the overlay, if there is one,
    // run 1. The mouse handling tells them apart by these numbers.
    c.runs.push_back(run);

    if (m_features.overlay && !pairMode()) {
        widgets::CChartPrintDataRun simu;
        simu.name = QStringLiteral("Simu");
        simu.colour = Qt::black;
        simu.penStyle = Qt::DotLine;
        const int on = std::min<int>(m_overlay.pointCount, static_cast<int>(m_overlay.times.size()));
        for (int i = 0; i < on && i < static_cast<int>(m_overlay.values.size()); ++i)
            simu.add(m_overlay.times[static_cast<std::size_t>(i)],
                     m_overlay.values[static_cast<std::size_t>(i)] / 100.0);
        if (simu.size() > 1)
            c.runs.push_back(simu);
    }
    c.update();
}

void CVantorix4IlluminationFormView::ShowIlluminationPara(const CScaledIlluminationPara& scaled)
{
    if (!m_features.overlay)
        return;
    // Only the three scale figures come from the caller; the points come from this page's own
    // copy, unsaved edits included. The overlay is computed here alone, so later edits do not move
    // it until the next call.
    m_overlay.anchorMinute = scaled.anchorMinute;
    m_overlay.valueFactor = scaled.valueFactor;
    m_overlay.timeFactor = scaled.timeFactor;
    m_overlay.AssignScaled(m_channel);
    BuildChart();
}

// --- editing -----------------------------------------------------------------------------

void CVantorix4IlluminationFormView::afterEdit()
{
    // The list comes first: it may sort m_channel, which BuildChart then draws, and it settles the
    // selection that ShowValues reads.
    FillPointList();
    ShowValues();
    BuildChart();
}

void CVantorix4IlluminationFormView::NewPoint(std::uint16_t minute, double level)
{
    if (!m_loaded || blocked() || m_channel.pointCount >= maxPoints())
        return;
    if (!pairMode()) {
        std::uint16_t m = minute;
        double v = level;
        CEditDimmingPoint editor(this, &m, &v, false, decimals());
        // AddPoint can decline the point, and the program then does not count as changed.
        if (editor.run() == EditResult::Ok && m_channel.AddPoint(m, v))
            programChanged();
    } else {
        // The test above leaves room for one point, but a pair takes two. With a limit of 32 and
        // 31 points the function stops here.
        if (m_channel.pointCount + 2 > maxPoints())
            return;
        CSwitchtime t;
        CEditSwitchingPoint editor(this, &t, 0, false);
        if (editor.run() == EditResult::Ok) {
            // Cuts or fills both arrays to the counted points, so that the new pair lands directly
            // behind the last one and times and values stay in step.
            m_channel.times.resize(m_channel.pointCount);
            m_channel.values.resize(m_channel.pointCount);
            m_channel.times.push_back(t.start);
            // A pair is stored as two points, 100 at its start and 0 at its end.
            m_channel.values.push_back(100.0);
            m_channel.times.push_back(t.second);
            m_channel.values.push_back(0.0);
            m_channel.pointCount = static_cast<std::uint8_t>(m_channel.pointCount + 2);
            m_channel.SortPoints();
            programChanged();
        }
    }
    afterEdit();
}

void CVantorix4IlluminationFormView::EditPoint(int n)
{
    if (!m_loaded || blocked() || n < 0)
        return;
    if (!pairMode()) {
        const int count = std::min<int>(m_channel.pointCount, static_cast<int>(m_channel.times.size()));
        if (n >= count)
            return;
        // The editor works on copies, so Cancel leaves the program as it is.
        std::uint16_t m = m_channel.times[static_cast<std::size_t>(n)];
        double v = m_channel.values[static_cast<std::size_t>(n)];
        CEditDimmingPoint editor(this, &m, &v, true, decimals());
        switch (editor.run()) {
        case EditResult::Ok:
            m_channel.times[static_cast<std::size_t>(n)] = m;
            m_channel.values[static_cast<std::size_t>(n)] = v;
            // The new time may lie before or after a neighbour's, so the points are sorted again.
            // The index n may then belong to another point and is not used afterwards.
            m_channel.SortPoints();
            programChanged();
            break;
        case EditResult::Delete:
            if (m_channel.RemovePoint(n))
                programChanged();
            break;
        case EditResult::Cancel:
            break;
        }
    } else {
        if (n >= pairCount())
            return;
        CSwitchtime t{m_channel.times[static_cast<std::size_t>(2 * n)],
                      m_channel.times[static_cast<std::size_t>(2 * n + 1)]};
        CEditSwitchingPoint editor(this, &t, 0, true);
        switch (editor.run()) {
        case EditResult::Ok:
            m_channel.times[static_cast<std::size_t>(2 * n)] = t.start;
            m_channel.times[static_cast<std::size_t>(2 * n + 1)] = t.second;
            if (m_features.sortsEditedPair)
                m_channel.SortPoints();
            programChanged();
            break;
        case EditResult::Delete:
            // In this mode n is the number of the pair, not the index of a single time. onDelete
            // hands over its list row in the same way.
            if (m_channel.RemovePoint(n))
                programChanged();
            break;
        case EditResult::Cancel:
            break;
        }
    }
    afterEdit();
}

void CVantorix4IlluminationFormView::onDelete()
{
    const int row = m_list->selectedRow();
    // Checked here too, because a channel can become a multichannel member or a copy while a row
    // is still selected.
    if (row < 0 || blocked())
        return;
    if (m_channel.RemovePoint(row))
        programChanged();
    afterEdit();
}

void CVantorix4IlluminationFormView::onDimmableClicked()
{
    // The box is disabled for a multichannel member, and this test keeps the handler from emptying
    // such a program as well.
    if (isUpdating() || !m_loaded || m_channel.multichannel)
        return;
    m_channel.dimmable = m_dimmable->isChecked();
    if (const CIlluminationPara* rec = record(); rec != nullptr && rec->dimmable == m_channel.dimmable) {
        // Set back as the device holds it: its points come back with it.
        m_channel.times = rec->times;
        m_channel.values = rec->values;
        m_channel.pointCount = rec->pointCount;
    } else {
        // The points of one mode have no meaning in the other, so the program starts empty. Edits
        // made before the switch are lost even if the user switches back, because the branch above
        // restores the device's points and not the edited ones.
        m_channel.times.clear();
        m_channel.values.clear();
        m_channel.pointCount = 0;
    }
    change(SettingsChanged);
    afterEdit();
}

void CVantorix4IlluminationFormView::onCopyClicked()
{
    if (isUpdating() || !m_loaded)
        return;
    // Entered in the copy at once, since blocked() reads it from there; ShowValues and BuildChart
    // then lock or release the program without waiting for a save.
    m_channel.copyCurve = m_copy->isChecked();
    controlChanged(SettingsChanged);
    ShowValues();
    BuildChart();
}

void CVantorix4IlluminationFormView::onShift()
{
    if (!m_loaded || blocked())
        return;
    int minutes = 0;
    CShiftIlluminationRun dialog(this, &minutes);
    // A shift by 0 minutes would leave the program as it is and is treated like a cancelled
    // dialog.
    if (dialog.exec() != QDialog::Accepted || minutes == 0)
        return;
    m_channel.ShiftPoints(minutes);
    programChanged();
    FillPointList();
    BuildChart();
    ShowValues();
}

void CVantorix4IlluminationFormView::onChartDoubleClicked()
{
    if (!m_loaded)
        return;
    if (m_features.blocksOnCopy && (m_channel.multichannel || m_channel.copyCurve))
        return;
    const int run = m_chart->doubleClickedRun();
    const int point = m_chart->doubleClickedPoint();
    if (run == 0 && point >= 0) {
        // A pair has four chart points. Chart point 6, for instance, belongs to 6 / 4 = 1, the
        // second pair.
        EditPoint(pairMode() ? point / 4 : point);
        return;
    }
    // Run 1 is the overlay. A hit on its point n opens point n of the program itself, because the
    // overlay has no values of its own to edit. Where the feature is off, the click goes on and
    // can add a point.
    if (run == 1 && point >= 0 && m_features.overlayHitEditsPoint) {
        EditPoint(point);
        return;
    }
    if (!m_features.emptyChartDoubleClickAdds)
        return;
    const widgets::ChartGeometry geo = m_chart->geometry();
    const QPoint mouse = m_chart->lastMousePosition();
    // The chart works with minutes and with levels from 0 to 1. A click at 90.7 and 0.456 proposes
    // minute 90 and 45.6 %; clicks beside the axes are held to 0:00 to 23:59 and 0 to 100 %. In
    // pair mode NewPoint does not use either value.
    const double minute = std::clamp(geo.valueX(mouse.x()), 0.0, 1439.0);
    const double level = std::clamp(geo.valueY(mouse.y()) * 100.0, 0.0, 100.0);
    NewPoint(static_cast<std::uint16_t>(minute), level);
}

void CVantorix4IlluminationFormView::OnChartChanged(widgets::CChartPrint* chart)
{
    if (chart != m_chart)
        return;
    // Fetched and cleared before any of the returns below, so that a drag that is turned down
    // cannot be applied at the next click.
    const bool moved = m_dragMoved;
    const int point = m_dragPoint;
    m_dragMoved = false;
    m_dragPoint = -1;
    // A plain click changes nothing; a drag changes only the point it moved.
    if (!moved || !m_loaded || blocked() || pairMode() || m_chart->runs.empty())
        return;
    const widgets::CChartPrintDataRun& run = m_chart->runs.front();
    const int n = std::min<int>(m_channel.pointCount, static_cast<int>(m_channel.times.size()));
    // The chart may show fewer points than the channel has, so the index is checked against both.
    if (n < 2 || point < 0 || point >= n || point >= run.size())
        return;
    const auto& p = run.points[static_cast<std::size_t>(point)];
    // A dragged level is rounded to whole percent: 0.456 becomes 46. The minute loses its fraction
    // and stays between 0 and 1439.
    m_channel.values[static_cast<std::size_t>(point)] = RoundToDecimals(p.y * 100.0, 0);
    m_channel.times[static_cast<std::size_t>(point)] =
        static_cast<std::uint16_t>(std::clamp(p.x, 0.0, 1439.0));
    programChanged();
    FillPointList();
}

// --- the other controls -------------------------------------------------------------------

void CVantorix4IlluminationFormView::onColour()
{
    if (!m_loaded)
        return;
    const QColor chosen = widgets::ChooseColour(lighting::toColor(m_channel.colour), this, tr("Farbe"));
    // An invalid colour means that the dialog was cancelled.
    if (!chosen.isValid())
        return;
    m_channel.colour = lighting::fromColor(chosen);
    // Makes OnUpdate keep this colour when another page saves the same channel. SetModified(false)
    // and DiscardChanges take the mark back.
    m_colourChosen = true;
    setButtonColour(m_colour, chosen);
    change(m_features.writes == WriteScheme::PerPart ? ColourChanged : SettingsChanged);
    BuildChart();
}

void CVantorix4IlluminationFormView::holdBurnIn()
{
    // The field accepts numbers outside 0 to 100, and they are put right here: a typed 150 becomes
    // 100. The guard swallows the signal of that correction, so controlChanged is called
    // afterwards to judge the corrected value.
    const int typed = m_burnIn->value();
    {
        CUpdate guard(m_updating);
        m_burnIn->setValue(std::clamp(typed, 0, 100));
    }
    // Held back to what was read, it is no change.
    if (m_burnIn->value() != typed)
        controlChanged(BurnInChanged);
}

void CVantorix4IlluminationFormView::holdCloudShift()
{
    const double typed = m_cloudShift->value();
    {
        CUpdate guard(m_updating);
        m_cloudShift->setValue(std::clamp(typed, 0.0, kMaxCloudShift));
    }
    if (m_cloudShift->value() != typed)
        controlChanged(TimeShiftChanged);
}

void CVantorix4IlluminationFormView::holdSource()
{
    const CQorDevice* d = device();
    // At least 1, so that the clamp below gets limits in the right order even without a device or
    // with no channels reported.
    const int channels = d ? std::max(1, d->capacity.illuminationChannels) : 1;
    const int typed = m_source->value();
    {
        CUpdate guard(m_updating);
        m_source->setValue(std::clamp(typed, 1, channels));
    }
    if (m_source->value() != typed)
        controlChanged(SettingsChanged);
}

void CVantorix4IlluminationFormView::holdEfficacy()
{
    const double typed = m_efficacy->value();
    {
        CUpdate guard(m_updating);
        // The limit follows the unit chosen now, so m_unit has to be up to date before this is
        // called.
        const double top = m_unit == 1 ? kMaxMilliwattPerWatt : kMaxLumenPerWatt;
        m_efficacy->setValue(std::clamp(typed, 0.0, top));
    }
    if (m_efficacy->value() != typed)
        controlChanged(LightSourceChanged);
}

void CVantorix4IlluminationFormView::onUnitClicked(int unit)
{
    if (isUpdating() || !m_loaded || unit == m_unit)
        return;
    // Read before the decimals change, because setDecimals rounds the number in the field. 2.57
    // mW/W would otherwise be 3 before the conversion to 257 lm/W.
    const double v = m_efficacy->value();
    m_unit = unit;
    m_efficacy->setStepLimits(0, unit == 1 ? kMaxMilliwattPerWatt : kMaxLumenPerWatt);
    {
        // The converted value is no separate edit, so its signal is kept back; controlChanged
        // below reports the change of unit once.
        CUpdate guard(m_updating);
        m_efficacy->setDecimals(unit == 1 ? 2 : 0);
        m_efficacy->setValue(unit == 1 ? v / 100.0 : v * 100.0);
    }
    holdEfficacy();
    controlChanged(LightSourceChanged);
}

void CVantorix4IlluminationFormView::onResetHours()
{
    platform::Message m;
    m.id = 126;
    m.text = tr("Möchten Sie wirklich diesen Betriebsstundenzähler zurücksetzen?");
    m.icon = platform::Icon::Warning;
    m.buttons = platform::Buttons::YesNo;
    if (platform::prompt().ask(m) != platform::Answer::Yes)
        return;
    const auto number = counterParameter();
    CQorDevice* d = device();
    if (!number || !d)
        return;
    // The counter is written at once and does not wait for a save, so DiscardChanges does not
    // bring the former hours back. The display changes only if the device took the value.
    if (d->write(Parameter::device(*number), 0) == BusCode::Ok) {
        m_hours = 0;
        m_hoursEdit->setText(hoursText(0, 0));
    }
}

void CVantorix4IlluminationFormView::onSetHours()
{
    double hours = RoundToDecimals(m_hours, 2);
    CSetOHM dialog(this, hours);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const auto number = counterParameter();
    CQorDevice* d = device();
    if (!number || !d)
        return;
    // The device counts minutes: 12.5 hours are written as 750.
    if (d->write(Parameter::device(*number), hours * 60.0) == BusCode::Ok) {
        m_hours = hours;
        // Whole hours are shown without decimals, others with two.
        m_hoursEdit->setText(hoursText(hours, hours == std::floor(hours) ? 0 : 2));
    }
}

// --- update notices -----------------------------------------------------------------------

void CVantorix4IlluminationFormView::OnUpdate(CQorDeviceFormView* sender, std::uint32_t hint,
                                              std::optional<std::uint32_t> channelMask)
{
    // With a mask the notice counts only if bit 0 of the hint is set and the mask names this
    // channel. The mask has 32 bits and the channel number wraps around in it, so channel 33
    // answers to bit 1. Without a mask neither test applies.
    Q_UNUSED(sender)
    if (channelMask && (!(hint & 1) || !(*channelMask & (1u << (m_c % 32)))))
        return;
    if (!m_loaded)
        return;
    const CIlluminationPara* rec = record();
    if (!rec)
        return;
    if (!isModified()) {
        // Nothing of this page is unsaved: show the device's record as it is now.
        m_channel = *rec;
        if (!m_features.switchingPairs)
            m_channel.dimmable = true;
        m_spectrumPicked = false;
        showRecord();
        ShowValues();
        return;
    }
    // The sender saved part of the channel. The page keeps every edit of its
    // own and takes only what the sender wrote: the program of a channel that
    // is or was a multichannel member (such a program is not edited here), and
    // the colour unless it was chosen here as well.
    if (channelMask && (rec->multichannel || m_channel.multichannel)) {
        m_channel.multichannel = rec->multichannel;
        m_channel.copyCurve = rec->copyCurve;
        // Stays true on pages without switching pairs, as after a read.
        m_channel.dimmable = rec->dimmable || !m_features.switchingPairs;
        m_channel.pointCount = rec->pointCount;
        m_channel.times = rec->times;
        m_channel.values = rec->values;
    }
    if (!m_colourChosen)
        m_channel.colour = rec->colour;
    // Besides the list and the chart this renews the colour on the button, from which takeControls
    // will take it. The other fields keep their unsaved entries.
    showProgram();
    ShowValues();
}

// --- writing ------------------------------------------------------------------------------

void CVantorix4IlluminationFormView::takeControls()
{
    // Gathers what is still only in the widgets. The hold functions are called again because a
    // save may come before a field has reported the end of editing; after them the numbers fit the
    // narrow types of the record.
    CIlluminationPara& r = m_channel;
    if (m_burnIn) {
        holdBurnIn();
        r.burnInHours = static_cast<std::uint8_t>(m_burnIn->value());
    }
    if (m_cloudShift) {
        holdCloudShift();
        // Stored in tenths of a second. lround is needed because a decimal such as 2.3 times 10
        // may come out just below the whole number, and a plain cast would lose a tenth.
        r.cloudShift = static_cast<std::uint8_t>(std::lround(m_cloudShift->value() * 10.0));
        const QTime t = m_curveShift->time();
        const int seconds = t.hour() * 3600 + t.minute() * 60 + t.second();
        // Whole units of 2 seconds: 0:01:31 is 91 seconds and is stored as 45, which is shown as
        // 0:01:30 after the next read.
        r.curveShift = static_cast<std::uint16_t>(std::min(seconds, kMaxCurveShiftSeconds) / 2);
    }
    if (m_controllerDescription)
        r.description = m_controllerDescription->text();
    if (m_colour)
        r.colour = lighting::fromColor(m_colour->property("colour").value<QColor>());
    switch (m_features.writes) {
    case WriteScheme::Controller: {
        // Rain and moon phase together give 1 + 8 = 9. A box that does not exist counts as not
        // ticked. showRecord reads the same bits, so both have to be changed together.
        const auto bit = [](QCheckBox* b, int v) { return b && b->isChecked() ? v : 0; };
        r.options = static_cast<std::uint8_t>(bit(m_rain, 1) | bit(m_clouds, 2) | bit(m_thunder, 4) |
                                              bit(m_moon, 8) | bit(m_seasonal, 16));
        break;
    }
    case WriteScheme::Light:
        // The three lowest bits have no boxes on these pages and are set regardless of what was
        // read. With the moon phase ticked and the seasonal box not, the byte is 0x0F.
        r.options = static_cast<std::uint8_t>(0x07 | (m_moon->isChecked() ? 0x08 : 0) |
                                              (m_seasonal && m_seasonal->isChecked() ? 0x10 : 0));
        break;
    case WriteScheme::PerPart:
        r.options = m_moon->isChecked() ? 0x08 : 0;
        break;
    }
    if (m_temperature)
        r.tempLightReduction = m_temperature->isChecked();
    if (m_copy) {
        holdSource();
        r.copyCurve = m_copy->isChecked();
        // Back to counting from 0: channel 5 in the field is stored as 4.
        r.copySource = m_source->value() - 1;
    }
    if (m_lightSource && m_features.lightSource == LightSourceSection::Editable) {
        holdEfficacy();
        r.efficiency.value = m_efficacy->value();
        r.efficiency.mwPerW = m_unit == 1;
        if (m_spectrumPicked)
            r.lightSource = static_cast<std::uint8_t>(m_spectrum->currentData().toInt());
    }
}

bool CVantorix4IlluminationFormView::writeRecord()
{
    CIlluminationPara& r = m_channel;
    switch (m_features.writes) {
    case WriteScheme::Controller:
        // Points are sent only when the settings were touched, while settings and options follow
        // for any marked part, such as a new burn-in time. If the points fail, nothing further is
        // sent.
        if ((m_changes & SettingsChanged) && !r.Write(CIlluminationPara::Points))
            return false;
        return !m_changes || r.Write(CIlluminationPara::Settings | CIlluminationPara::Options);
    case WriteScheme::Light:
        // The controls of these pages mark just the settings, so this one bit covers all edits
        // that reach the record.
        return !(m_changes & SettingsChanged) || r.Write(CIlluminationPara::All);
    case WriteScheme::PerPart:
        // Each part goes out by itself and the first failure ends the sequence. Parts sent before
        // it are then already in the device; m_changes is kept, so the next save sends them again.
        if ((m_changes & FlagsChanged) && !r.Write(CIlluminationPara::Options))
            return false;
        if ((m_changes & PointsChanged) && !r.Write(CIlluminationPara::Points))
            return false;
        // The settings also go out after a change of the points, not just of the colour.
        if ((m_changes & (PointsChanged | ColourChanged)) && !r.Write(CIlluminationPara::Settings))
            return false;
        return true;
    }
    return false;
}

bool CVantorix4IlluminationFormView::WriteToDevice()
{
    // A channel that was not read completely must not be written, as the copy would carry stale or
    // empty values. A full read is requested and the save counts as failed.
    if (!m_loaded) {
        RequestFullRefresh();
        return false;
    }
    CQorDevice* d = device();
    CIlluminationPara* rec = record();
    if (!d || !rec)
        return false;
    // Has to come before writeRecord: the hold functions may still correct a typed number and with
    // it change m_changes, which decides what is written.
    takeControls();
    // This page does not edit whether the channel shows on the display: the
    // device's record holds what the display settings last read or wrote.
    m_channel.setShownOnDisplay(rec->shownOnDisplay());
    if (m_pcDescription)
        d->SetIlluminationDescription(static_cast<std::uint8_t>(m_c), m_pcDescription->text());
    if (!writeRecord()) {
        // The device layer has told the user of a failed exchange; a write the
        // device did not take is told here, and so is a failed quiet write (the
        // description), which the device does not report. The page keeps its changes.
        if (m_channel.lastWriteCode == devlink::BusCode::Refused)
            TellRefused(m_channel.lastWriteCode);
        else if (m_features.asksAboutLink)
            linkTrouble();
        else if (!LinkFailed())
            AskToDropLink();
        // m_channel, m_changes and the modified state stay as they are, so the user can save
        // again.
        return false;
    }
    // The device holds the edits now: its record takes them.
    rec->Assign(m_channel);
    // Comes after the record has taken the edits, so that later comparisons with it start from
    // what was written.
    SetModified(false);
    ShowValues();
    return true;
}
