#include "lighting/start/KelvraKV6xxxStartFormView.h"

#include "lighting/start/KelvraStartNumbers.h"
#include "model/QorDevice.h"
#include "shell/QorDeviceDoc.h"
#include "widgets/CEditEx.h"
#include "widgets/ClampingSpinBox.h"
#include "widgets/FormControls.h"
#include "widgets/start/ClockRow.h"
#include "widgets/start/HemisphereRow.h"
#include "widgets/start/IdentitySection.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace n = kelvra::start;

namespace {

constexpr KelvraStartVariant kKV6{
    .readsLanguageAndDisplay = true,
    .keysNeedFirmware = true,
    .displayNeedsKeys = false,
    .displayTitle = QT_TRANSLATE_NOOP("CKelvraKV6xxxStartFormView", "Display und Tasten"),
    .offsetLabel = QT_TRANSLATE_NOOP("CKelvraKV6xxxStartFormView", "Zeitdifferenz zum Master"),
};

// The radio channels 11 to 26 of the 2.4 GHz band, 5 MHz apart.
QStringList radioChannels()
{
    QStringList list;
    for (int channel = 11; channel <= 26; ++channel)
        list << QStringLiteral("%1 (%2 MHz)").arg(channel).arg(2405 + 5 * (channel - 11));
    return list;
}

} // namespace

CKelvraKV6xxxStartFormView::CKelvraKV6xxxStartFormView(QWidget* parent)
    : CKelvraKV6xxxStartFormView(kKV6, parent)
{}

CKelvraKV6xxxStartFormView::CKelvraKV6xxxStartFormView(const KelvraStartVariant& variant, QWidget* parent)
    : CQorDeviceFormView(parent), m_variant(variant)
{
    buildControls();
    bindControls();
}

void CKelvraKV6xxxStartFormView::buildControls()
{
    m_pageLayout = new QVBoxLayout(formWidget());
    QVBoxLayout* page = m_pageLayout;

    m_identity = new CIdentitySection(tr("Typ"));
    page->addWidget(m_identity);

    auto* language = new QGroupBox(tr("Sprache"));
    auto* languageForm = new QFormLayout(language);
    languageForm->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    m_language = new QComboBox;
    m_language->setObjectName(QStringLiteral("language"));
    m_language->addItems({tr("Deutsch"), tr("Englisch")});
    m_language->setCurrentIndex(m_variant.readsLanguageAndDisplay ? 0 : -1);
    languageForm->addRow(tr("Sprache"), m_language);
    page->addWidget(language);

    auto* clock = new QGroupBox(tr("Datum und Uhrzeit"));
    m_clockForm = new QFormLayout(clock);
    m_clockForm->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    m_clock = new CClockRow;
    m_clock->timeEdit()->setObjectName(QStringLiteral("time"));
    m_clock->dateEdit()->setObjectName(QStringLiteral("date"));
    m_clock->pcTimeButton()->setObjectName(QStringLiteral("pcTime"));
    m_clockForm->addRow(tr("Uhrzeit / Datum"), m_clock);
    page->addWidget(clock);

    auto* place = new QGroupBox(tr("Standort"));
    auto* placeForm = new QFormLayout(place);
    m_latitude = new CHemisphereRow(tr("S"), tr("N"));
    m_longitude = new CHemisphereRow(tr("W"), tr("E"));
    m_latitude->edit()->setObjectName(QStringLiteral("latitude"));
    m_latitude->side()->setObjectName(QStringLiteral("northSouth"));
    m_longitude->edit()->setObjectName(QStringLiteral("longitude"));
    m_longitude->side()->setObjectName(QStringLiteral("eastWest"));
    placeForm->addRow(tr("Breitengrad"), m_latitude);
    placeForm->addRow(tr("Längengrad"), m_longitude);
    page->addWidget(place);

    auto* radio = new QGroupBox(tr("Funkverbindung"));
    auto* radioForm = new QFormLayout(radio);
    radioForm->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    m_radioChannel = new QComboBox;
    m_radioChannel->setObjectName(QStringLiteral("radioChannel"));
    m_radioChannel->addItems(radioChannels());
    radioForm->addRow(tr("Kanal"), m_radioChannel);
    m_radioMode = new QComboBox;
    m_radioMode->setObjectName(QStringLiteral("radioMode"));
    m_radioMode->addItems({tr("Standalone"), tr("Master"), tr("Slave")});
    radioForm->addRow(tr("Modus"), m_radioMode);
    m_radioAddress = new CClampingSpinBox(1, 31);
    m_radioAddress->setObjectName(QStringLiteral("radioAddress"));
    radioForm->addRow(tr("Adresse"), m_radioAddress);
    m_masterOffset = new CClampingSpinBox(-60, 60);
    m_masterOffset->setObjectName(QStringLiteral("masterOffset"));
    auto* offsetLabel = new QLabel(tr(m_variant.offsetLabel));
    // Only a long label breaks into lines; a short one keeps its row to itself.
    offsetLabel->setWordWrap(offsetLabel->fontMetrics().horizontalAdvance(offsetLabel->text()) > 240);
    radioForm->addRow(offsetLabel, widgets::withUnit(m_masterOffset, tr("Minuten (-60 min ... +60 min)")));
    page->addWidget(radio);

    m_displayGroup = new QGroupBox(tr(m_variant.displayTitle));
    m_displayGroup->setObjectName(QStringLiteral("displayGroup"));
    auto* displayForm = new QFormLayout(m_displayGroup);
    displayForm->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    m_bright = widgets::numberEdit("bright", 60);
    m_dark = widgets::numberEdit("dark", 60);
    displayForm->addRow(tr("Hell"), widgets::withUnit(m_bright, QStringLiteral("%")));
    displayForm->addRow(tr("Dunkel"), widgets::withUnit(m_dark, QStringLiteral("%")));
    m_darkFrom = widgets::hourMinuteEdit("darkFrom");
    m_darkUntil = widgets::hourMinuteEdit("darkUntil");
    auto* period = new QWidget;
    auto* periodRow = new QHBoxLayout(period);
    periodRow->setContentsMargins(0, 0, 0, 0);
    periodRow->addWidget(new QLabel(tr("von")));
    periodRow->addWidget(m_darkFrom);
    periodRow->addWidget(new QLabel(tr("bis")));
    periodRow->addWidget(m_darkUntil);
    periodRow->addStretch();
    displayForm->addRow(tr("Dunkel-Zeitraum"), period);
    m_keysDisabled = new QCheckBox(tr("Tastatur deaktivieren"));
    m_keysDisabled->setObjectName(QStringLiteral("keysDisabled"));
    displayForm->addRow(m_keysDisabled);
    m_displayGroup->setVisible(false);
    page->addWidget(m_displayGroup);
    page->addStretch();

    if (!m_variant.readsLanguageAndDisplay) {
        // Never read: empty until the user enters a value.
        for (QTimeEdit* edit : {m_darkFrom, m_darkUntil}) {
            edit->setSpecialValueText(QStringLiteral(" "));
            connect(edit, &QTimeEdit::timeChanged, this, [this, edit] {
                if (!isUpdating())
                    edit->setSpecialValueText(QString());
            });
        }
        m_keysDisabled->setTristate(true);
        m_keysDisabled->setCheckState(Qt::PartiallyChecked);
        connect(m_keysDisabled, &QCheckBox::clicked, this, [this] { m_keysDisabled->setTristate(false); });
    }
}

int CKelvraKV6xxxStartFormView::firmware() const
{
    return device() != nullptr ? device()->firmware : 0;
}

void CKelvraKV6xxxStartFormView::bindControls()
{
    using namespace form;
    CFormBinding& f = form();
    const bool readsAll = m_variant.readsLanguageAndDisplay;
    auto readsOwn = [readsAll] { return readsAll; };

    // Declared in write order; the read order follows below.
    Field& lead = f.step([this] { return readBeforeSettings(); }, {});
    const CClockRow::Fields clock = m_clock->bind(
        f, n::kTime, n::kDate, [this] { return device(); }, false);
    m_timeField = clock.time;
    m_dateField = clock.date;
    Field& language = f.bind(m_language, form::device(n::kLanguage)).readWhen(readsOwn);
    Field& longitude = m_longitude->bind(f, n::kLongitude, 180);
    Field& latitude = m_latitude->bind(f, n::kLatitude, 90);
    Field& bright =
        f.bind(m_bright, form::device(n::kBright), codec::Number(), 0).within(0, 100).readWhen(readsOwn);
    Field& dark =
        f.bind(m_dark, form::device(n::kDark), codec::Number(), 0).within(0, 100).readWhen(readsOwn);
    Field& from = f.bind(m_darkFrom, form::device(n::kDarkFrom), codec::MinuteOfDay()).readWhen(readsOwn);
    Field& until = f.bind(m_darkUntil, form::device(n::kDarkUntil), codec::MinuteOfDay()).readWhen(readsOwn);
    // A part the user leaves alone keeps its bits, so an unknown channel survives.
    Word& radio = f.bindWord(form::device(n::kRadio))
                      .part(m_radioChannel, 8, 8, codec::IndexFrom(11))
                      .part(m_radioAddress, 0, 8);
    Field& mode = f.bind(m_radioMode, form::device(n::kRadioMode));
    Field& offset =
        f.bind(m_masterOffset, form::device(n::kMasterOffset), codec::Number(Sign::Signed)).within(-60, 60);
    Field& keys = f.bind(m_keysDisabled, form::device(n::kKeysDisabled), codec::Flag())
                      .readWhen([this, readsAll] { return readsAll && firmware() >= n::kKeysSince; })
                      .writeWhen([this] { return firmware() >= n::kKeysSince; });

    f.readOrder({&lead, m_timeField, m_dateField, &language, &longitude, &latitude, &bright, &dark, &from,
                 &until, &radio.field(), &mode, &offset, &keys});
}

void CKelvraKV6xxxStartFormView::OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex,
                                                 const QString& title)
{
    CQorDeviceFormView::OnInitialUpdate(document, pageKey, subIndex, title);
    if (CQorDevice* d = device())
        m_identity->fill(*d);
    // Neither clock picker holds the focus, or the clock would stop running.
    m_identity->serialEdit()->setFocus();
    ShowValues();
}

bool CKelvraKV6xxxStartFormView::askAboutLink()
{
    return AskToDropLink();
}

bool CKelvraKV6xxxStartFormView::UpdateFromDevice(bool full)
{
    if (!full && m_loaded)
        return true;
    if (CQorDeviceFormView::UpdateFromDevice(full))
        return true;
    if (asksAboutFailure(form().lastFailure()))
        askAboutLink();
    return false;
}

bool CKelvraKV6xxxStartFormView::WriteToDevice()
{
    if (!m_loaded)
        return CQorDeviceFormView::WriteToDevice();
    if (CQorDeviceFormView::WriteToDevice())
        return true;
    if (asksAboutFailure(form().lastFailure()))
        askAboutLink();
    return false;
}

void CKelvraKV6xxxStartFormView::ShowValues()
{
    if (m_variant.keysNeedFirmware)
        m_keysDisabled->setEnabled(firmware() >= n::kKeysSince);
    const CQorDevice* d = device();
    const bool display =
        expertMode() && (!m_variant.displayNeedsKeys || (d != nullptr && d->HasCapacitiveKeys()));
    m_displayGroup->setVisible(display);
}

bool CKelvraKV6xxxStartFormView::RefreshClock()
{
    CQorDevice* d = device();
    if (d == nullptr)
        return false;
    struct Picker
    {
        QWidget* edit;
        form::Field* field;
        int number;
        void (CClockRow::*show)(double);
    };
    const Picker pickers[] = {{m_clock->timeEdit(), m_timeField, n::kTime, &CClockRow::showTime},
                              {m_clock->dateEdit(), m_dateField, n::kDate, &CClockRow::showDate}};
    for (const Picker& p : pickers) {
        if (p.edit->hasFocus() || form().isFlagged(*p.field))
            continue;
        const auto read = d->readValue(form::device(p.number));
        if (!read)
            return false;
        form::CFormBinding::Updating quiet(form());
        (m_clock->*p.show)(read.value);
    }
    return true;
}

CQorDeviceDoc* CKelvraKV6xxxStartFormView::GetConnectedDoc()
{
    CQorDevice* d = device();
    if (isVisibleTab() && m_loaded && !isAskingAboutLink() && d != nullptr && d->bus() != nullptr &&
        !isOrphaned()) {
        if (!RefreshClock()) {
            if (askAboutLink())
                return CQorDeviceFormView::GetConnectedDoc();
        } else {
            idleAfterClock();
        }
    }
    return CQorDeviceFormView::GetConnectedDoc();
}
