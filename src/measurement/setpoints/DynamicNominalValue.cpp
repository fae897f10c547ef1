/*
 * Edits one channel of the dynamic set points: where the set point comes from, and the sensor or
 * file it follows. The constructor only builds the controls; OnInitialUpdate finds the channel's
 * shift in the device's parameter block and, if there is one, binds each control to its parameter.
 * From then on the form binding moves values between device and controls, while ShowValues merely
 * shows or hides the parts that fit the chosen source. Without a shift nothing is bound, the page
 * is disabled and UpdateFromDevice causes no traffic.
 */
#include "measurement/setpoints/DynamicNominalValue.h"
#include "widgets/ClampingSpinBox.h"

#include "link/util/FileUtilities.h"
#include "measurement/setpoints/EditFileDynamicNominalValue.h"
#include "model/QorDevice.h"
#include "model/SensorKind.h"
#include "platform/Prompt.h"
#include "widgets/CEditEx.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

using devlink::BusCode;
using model::Parameter;

namespace {

// The channel's items as generic parameters; the family's numbers follow
// from the generic table.
constexpr std::uint16_t kSource = 263;
constexpr std::uint16_t kKind = 264;
constexpr std::uint16_t kOffset = 265;
constexpr std::uint16_t kGroup = 266;
constexpr std::uint16_t kIndex = 267;
constexpr std::uint16_t kFlags = 268;
constexpr std::uint16_t kFileName = 269;

// The first firmware with set-point files, and the one with 15 accessory groups.
constexpr int kFilesSince = 617;
constexpr int kFifteenGroupsSince = 739;
// Limits the name as typed, without its extension; with ".dnv" added, up to 16 characters are
// written.
constexpr int kFileNameLength = 12;

// The kinds a channel can follow, in the order offered.
constexpr int kKinds[] = {1, 2, 3, 4, 5, 7, 8, 9, 10};

// Taken off the name when it is read and put back when it is written; the page shows it in a
// separate read-only field.
const QString kExtension = QStringLiteral(".dnv");

} // namespace

CDynamicNominalValue::CDynamicNominalValue(QWidget* parent) : CQorDeviceFormView(parent)
{
    buildControls();
}

void CDynamicNominalValue::buildControls()
{
    auto* page = new QVBoxLayout(formWidget());
    m_unavailable = new QLabel;
    m_unavailable->setObjectName(QStringLiteral("unavailable"));
    m_unavailable->setWordWrap(true);
    m_unavailable->hide();
    page->addWidget(m_unavailable);

    auto* source = new QGroupBox(tr("Quelle für dynamischen Sollwert"));
    auto* sourceLayout = new QVBoxLayout(source);
    m_source = new QButtonGroup(this);
    const QStringList sources{tr("keine (inaktiv)"), tr("Istwert eines Sensors"), tr("Datei"),
                              tr("Webservice (z.B. Satellit)")};
    // The button's id is the source number the device stores: 0 none, 1 sensor, 2 file, 3 web
    // service. The order of the texts must therefore not change.
    for (int i = 0; i < sources.size(); ++i) {
        auto* radio = new QRadioButton(sources.at(i));
        radio->setObjectName(QStringLiteral("source%1").arg(i));
        m_source->addButton(radio, i);
        sourceLayout->addWidget(radio);
    }
    // The user cannot pick the web service, but a device already set to it can still be shown that
    // way, as a disabled button can be checked by code.
    m_source->button(3)->setEnabled(false);

    auto* kindForm = new QFormLayout;
    kindForm->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    m_kind = new QComboBox;
    m_kind->setObjectName(QStringLiteral("kind"));
    // The kind travels as item data, because list position and kind differ: the entry at index 5
    // carries kind 7.
    for (int kind : kKinds)
        m_kind->addItem(GetSensorKindName(kind), kind);
    kindForm->addRow(tr("Sensortyp"), m_kind);
    m_offset = new widgets::CEditEx;
    m_offset->setObjectName(QStringLiteral("offset"));
    m_offset->setMaximumWidth(90);
    m_unit = new QLabel;
    m_unit->setObjectName(QStringLiteral("unit"));
    m_unit->setMinimumWidth(50);
    auto* offsetRow = new QHBoxLayout;
    offsetRow->addWidget(m_offset);
    offsetRow->addWidget(m_unit);
    offsetRow->addStretch();
    kindForm->addRow(tr("Offset"), offsetRow);
    sourceLayout->addLayout(kindForm);

    auto* fileForm = new QHBoxLayout;
    m_fileLabel = new QLabel(tr("Dateiname"));
    m_fileName = new widgets::CEditEx;
    m_fileName->setObjectName(QStringLiteral("fileName"));
    m_fileName->setMaxLength(kFileNameLength);
    m_fileName->setMinimumWidth(140);
    m_extension = new QLineEdit(kExtension);
    m_extension->setReadOnly(true);
    m_extension->setMaximumWidth(50);
    m_editFile = new QPushButton(tr("Datei bearbeiten..."));
    m_editFile->setObjectName(QStringLiteral("editFile"));
    fileForm->addWidget(m_fileLabel);
    fileForm->addWidget(m_fileName);
    fileForm->addWidget(m_extension);
    fileForm->addWidget(m_editFile);
    fileForm->addStretch();
    sourceLayout->addLayout(fileForm);
    m_ignoreYear = new QCheckBox(tr("Jahr im Datum ignorieren"));
    m_ignoreYear->setObjectName(QStringLiteral("ignoreYear"));
    sourceLayout->addWidget(m_ignoreYear);
    page->addWidget(source);

    m_sensorGroup = new QGroupBox(tr("Quellsensor"));
    auto* sensorForm = new QFormLayout(m_sensorGroup);
    sensorForm->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    m_group = new CClampingSpinBox;
    m_group->setObjectName(QStringLiteral("group"));
    m_index = new CClampingSpinBox;
    m_index->setObjectName(QStringLiteral("index"));
    sensorForm->addRow(tr("kommt aus QSB-Gruppe"), m_group);
    sensorForm->addRow(tr("hat in der Gruppe den Sensorindex"), m_index);
    page->addWidget(m_sensorGroup);
    page->addStretch();

    // idClicked, activated and clicked come only from the user's action, not when code sets a
    // control, so showing values read from the device does not run these handlers.
    connect(m_source, &QButtonGroup::idClicked, this, [this] { ShowValues(); });
    connect(m_kind, &QComboBox::activated, this, [this] { onKindChosen(); });
    connect(m_ignoreYear, &QCheckBox::clicked, this, [this] { ShowValues(); });
    connect(m_editFile, &QPushButton::clicked, this, &CDynamicNominalValue::OnEditFile);
}

// Without a device this is 0, which the comparisons treat as the oldest firmware: no set-point
// files and three groups.
int CDynamicNominalValue::firmware() const
{
    const CQorDevice* d = device();
    return d != nullptr ? d->firmware : 0;
}

// Gives 0 when no entry is selected, which happens when the device holds a kind that the list does
// not offer.
int CDynamicNominalValue::sensorKind() const
{
    return m_kind->currentIndex() >= 0 ? m_kind->currentData().toInt() : 0;
}

// The places of the kind's first unit, the one m_unit shows too. An unknown kind has none.
int CDynamicNominalValue::decimals() const
{
    const SensorKind* kind = FindSensorKind(sensorKind()).record;
    return kind != nullptr ? kind->decimals[0] : 0;
}

bool CDynamicNominalValue::hasFiles() const
{
    return firmware() >= kFilesSince;
}

void CDynamicNominalValue::OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex,
                                           const QString& title)
{
    CQorDeviceFormView::OnInitialUpdate(document, pageKey, subIndex, title);
    // Setting a range can move a spin box's value; the guard marks such changes as the program's
    // own.
    form::CFormBinding::Updating guard(form());
    CQorDevice* d = device();
    // Firmware 738 gives 3 groups, 739 gives 15.
    m_groupCount = firmware() < kFifteenGroupsSince ? 3 : 15;
    m_group->setRange(1, m_groupCount);
    // The upper end stays at 1 or more, so the range is valid even without a device or with a
    // capacity of 0.
    m_index->setRange(1, std::max(1, d != nullptr ? d->capacity.sensors : 1));
    // The channel's place in the device's own description of the block. The
    // generic numbers are those of the block's first element, so a block that
    // starts elsewhere (an older layout) cannot be addressed either.
    if (d != nullptr) {
        // The shift is set only if the generic source number maps to exactly the block's base
        // parameter; a negative mapping counts as no match.
        const BlockDescriptor& block = d->block(model::Block::DynamicSetpoints);
        const auto first = d->MapGenericParameter(kSource);
        if (first >= 0 && block.baseParameter == first)
            m_shift = block.offsetOf(subIndex);
    }
    if (m_shift) {
        bindControls(*m_shift);
    } else {
        m_unavailable->setText(
            tr("Dieser dynamische Sollwert kann mit diesem Gerät nicht eingestellt werden."));
        m_unavailable->show();
        // The unnamed search yields the first group box on the page, which is the source box.
        // Another group box placed before it would be disabled in its stead.
        formWidget()->findChild<QGroupBox*>()->setEnabled(false);
        m_sensorGroup->setEnabled(false);
    }
    ShowValues();
}

// Binds the channel's items, each shifted by the same amount. The kind is bound before the offset,
// since the offset's text depends on the decimals of the kind currently selected.
void CDynamicNominalValue::bindControls(std::uint16_t shift)
{
    const auto item = [shift](std::uint16_t generic) { return Parameter::genericId(generic, shift); };
    form().bind(
        {m_source}, item(kSource), form::Sign::Unsigned,
        [this](double value) {
            // Keeps the number as read, because the buttons may be unable to represent it.
            m_readSource = static_cast<int>(value);
            int shown = m_readSource;
            // Older firmware has no files, so a source of 2 or 3 is shown there as the sensor,
            // button 1.
            if (!hasFiles() && shown > 1)
                shown = 1;
            if (QAbstractButton* button = m_source->button(shown))
                button->setChecked(true);
            else if (QAbstractButton* checked = m_source->checkedButton()) {
                // An exclusive group does not let its checked button be unchecked. For a number
                // without a button, say 7, exclusivity is lifted briefly so that no source appears
                // chosen.
                m_source->setExclusive(false);
                checked->setChecked(false);
                m_source->setExclusive(true);
            }
        },
        [this]() -> std::optional<double> {
            const int id = m_source->checkedId();
            // With no button checked, the number read is returned, so an unknown source is not
            // replaced by a made-up one.
            return id >= 0 ? id : m_readSource;
        });
    form().bind(
        {m_kind}, item(kKind), form::Sign::Unsigned,
        [this](double value) {
            // A kind not offered, such as 6, is not found: the index becomes -1, the selection is
            // empty and sensorKind() gives 0.
            m_kind->setCurrentIndex(m_kind->findData(static_cast<int>(value)));
            // Remembers the kind the offset belongs to; onKindChosen compares against it.
            m_shownKind = sensorKind();
            m_unit->setText(GetSensorKindUnit(sensorKind(), 0));
        },
        [this]() -> std::optional<double> {
            // An empty selection gives no value, so the 0 from sensorKind() is not passed on as a
            // kind.
            if (m_kind->currentIndex() < 0)
                return std::nullopt;
            return sensorKind();
        });
    m_offsetField = &form().bind(
        {m_offset}, item(kOffset), form::Sign::Signed,
        [this](double value) {
            // The low 16 bits are taken as a signed number: 65486 (0xFFCE) becomes -50, which a
            // kind with one decimal shows as -5.0. If the kind is unknown the scale is too, and 0
            // is shown.
            const auto raw = static_cast<std::int16_t>(static_cast<std::int64_t>(value) & 0xFFFF);
            const double offset =
                FindSensorKind(sensorKind()).record != nullptr ? raw / std::pow(10.0, decimals()) : 0.0;
            m_offset->setText(QLocale().toString(offset, 'f', decimals()));
        },
        [this]() -> std::optional<double> {
            bool ok = false;
            // The user's locale is tried first; a text it cannot read gets a second try with the
            // point as decimal sign.
            double offset = QLocale().toDouble(m_offset->text().trimmed(), &ok);
            if (!ok)
                offset = QLocale::c().toDouble(m_offset->text().trimmed(), &ok);
            if (!ok || !std::isfinite(offset))
                return std::nullopt;
            // An offset the device's 16 bits cannot hold keeps the value it has.
            const int scaled = ScaleToSensorUnits(sensorKind(), offset);
            // With one decimal, an offset of 4000.0 scales to 40000; that exceeds 32767 and would
            // turn negative in 16 bits.
            if (scaled < std::numeric_limits<std::int16_t>::min() ||
                scaled > std::numeric_limits<std::int16_t>::max())
                return std::nullopt;
            return scaled;
        });
    // Bound without conversion, unlike the index below: the group number on the page is the
    // device's own.
    form().bind(m_group, item(kGroup));
    // The device counts the sensors of a group from 0, the page from 1.
    form().bind(
        {m_index}, item(kIndex), form::Sign::Unsigned,
        [this](double value) { m_index->setValue(static_cast<int>(value) + 1); },
        [this]() -> std::optional<double> { return m_index->value() - 1; });
    // The name is text: the change flag follows the user's typing.
    m_fileNameChanged = form().newFlag();
    // The name goes through its own read and write methods, as it is text and not a number. The
    // condition, shared with the year check box, ties both to firmware 617 or later.
    form::Field* fileName = &form()
                                 .step([this] { return readFileName(); }, [this] { return writeFileName(); })
                                 .flaggedBy(m_fileNameChanged);
    fileName->when([this] { return hasFiles(); });
    // textEdited comes only from typing; the setText in readFileName does not raise it.
    connect(m_fileName, &QLineEdit::textEdited, this, [this] {
        if (isUpdating())
            return;
        // Typed back to the name that was read, it is no change.
        form().setFlag(m_fileNameChanged, m_fileName->text() != m_fileNameRead);
        ownControlChanged();
    });
    form().bindWord(item(kFlags)).part(m_ignoreYear, 0, 1).when([this] { return hasFiles(); });
}

// Reads the name and shows it without the extension: "reef.dnv" appears as "reef". If the read
// fails, the text and m_fileNameRead stay as they were and the error code goes back to the
// binding.
BusCode CDynamicNominalValue::readFileName()
{
    CQorDevice* d = device();
    if (d == nullptr || !m_shift)
        return BusCode::NoLink;
    const auto name = d->readText(Parameter::genericId(kFileName, *m_shift));
    if (!name)
        return name.code;
    QString text = name.value;
    text.remove(kExtension);
    form::CFormBinding::Updating guard(form());
    m_fileName->setText(text);
    // Stored in the stripped form, so the comparison made while typing sets like against like.
    m_fileNameRead = text;
    return BusCode::Ok;
}

BusCode CDynamicNominalValue::writeFileName()
{
    CQorDevice* d = device();
    if (d == nullptr || !m_shift)
        return BusCode::NoLink;
    const QString name = m_fileName->text();
    // Digits are refused in addition to what ValidateFileName rejects. A typed extension is
    // refused as well, since the write adds one: "reef.dnv" would become "reef.dnv.dnv".
    const bool invalid = name.contains(QRegularExpression(QStringLiteral("[0-9]"))) ||
                         devlink::ValidateFileName(name) != 0 || name.contains(kExtension);
    if (invalid) {
        // The other changes are still written; the name waits for its next edit.
        platform::tell(729, tr("Achtung! Dateiname ungültig, bitte ändern Sie den Dateinamen."),
                       platform::Icon::Warning);
        return BusCode::Ok;
    }
    const BusCode code = d->writeText(Parameter::genericId(kFileName, *m_shift), name + kExtension);
    // The written name becomes the one later typing is compared with. After a failed write the old
    // name stays the reference, so the edit still counts as a change.
    if (code == BusCode::Ok)
        m_fileNameRead = name;
    return code;
}

bool CDynamicNominalValue::UpdateFromDevice(bool full)
{
    if (!m_shift)
        return false; // nothing of this channel can be addressed: no traffic
    // The source and kind just read decide which parts are visible, so ShowValues follows the
    // read, whether or not it succeeded.
    const bool ok = CQorDeviceFormView::UpdateFromDevice(full);
    ShowValues();
    return ok;
}

// Reacts to the user picking a kind. QComboBox reports activated even when the same entry is
// picked again, which is why the kind is compared with m_shownKind.
void CDynamicNominalValue::onKindChosen()
{
    if (isUpdating())
        return;
    // The kind confirmed as it was keeps its offset.
    if (sensorKind() == m_shownKind)
        return;
    // Updated at once, so that picking this kind a second time leaves an offset typed in the
    // meantime alone.
    m_shownKind = sensorKind();
    m_unit->setText(GetSensorKindUnit(sensorKind(), 0));
    // A new kind has another unit: the offset starts again from 0. That is a
    // change while it differs from the offset read (a kind taken back to an
    // offset of 0 as read is none).
    {
        form::CFormBinding::Updating guard(form());
        // decimals() already follows the new kind here: one with two places shows 0.00 in a locale
        // with a point.
        m_offset->setText(QLocale().toString(0.0, 'f', decimals()));
    }
    // The text was set under the guard, so the field has to be checked explicitly. The pointer is
    // null when the channel could not be bound.
    if (m_offsetField != nullptr)
        form().recheck(*m_offsetField);
    ownControlChanged();
    ShowValues();
}

// Changes visibility only; the values themselves come through the binding. With no source checked,
// the id is -1 and both the sensor and the file parts are hidden.
void CDynamicNominalValue::ShowValues()
{
    const int source = m_source->checkedId();
    const bool sensorSource = source == 1;
    const bool fileSource = source == 2 && hasFiles();
    m_sensorGroup->setVisible(sensorSource);
    for (QWidget* w : std::initializer_list<QWidget*>{m_fileLabel, m_fileName, m_extension, m_ignoreYear})
        w->setVisible(fileSource);
    const CQorDevice* d = device();
    // The button needs more than a file source: the device must be a Vantorix 3 and a kind must be
    // selected, as the editor is opened for that kind.
    m_editFile->setVisible(fileSource && d != nullptr && d->family() == model::Family::Vantorix3 &&
                           sensorKind() != 0);
}

void CDynamicNominalValue::OnEditFile()
{
    CQorDevice* d = device();
    if (d == nullptr)
        return;
    // The editor gets the name as it stands in the field, without extension and possibly not yet
    // written to the device. It runs modally, and its result does not alter this page's controls.
    CEditFileDynamicNominalValue editor(window(), sensorKind(), d, m_fileName->text());
    editor.exec();
}
