/*
 * Edits one column of a channel group in a modal dialog: a time of day plus one level per selected
 * channel. The sliders hold the levels, in tenths of a percent from 0 to 1000, and the text edits
 * mirror them. Typing, dragging and the master buttons all end in the slider, and rowValue reads
 * it back when the dialog is accepted. Unlike an editor that leaves writing to its caller, this
 * one changes the group itself, in validate for OK and in onDelete for removal. The constructor
 * must count the members before it fills the rows, because every later loop runs over that count.
 */
#include "editors/lighting/EditMultipleDimmingpoints.h"

#include "link/util/MyString.h"
#include "model/IlluminationPara.h"
#include "platform/Prompt.h"
#include "widgets/controls/CMySliderCtrl.h"
#include "widgets/MinuteOfDayEdit.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>

namespace {

// Must differ from QDialog's own results, Rejected (0) and Accepted (1), so that run can tell the
// three endings apart.
constexpr int kDeleteResult = 3;

QColor toColor(model::Colorref c)
{
    // Red sits in the lowest byte, so 0x0000FF gives pure red and 0xFF0000 pure blue.
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                  static_cast<int>((c >> 16) & 0xFF));
}

// The leading number of a text such as "37,5%"; none when it starts with no number.
std::optional<double> leadingNumber(const QString& text)
{
    const QString decimal = QLocale().decimalPoint();
    static const QRegularExpression number(QStringLiteral("^\\s*[-+]?\\d*([.,]\\d*)?"));
    QString head = number.match(text).captured(0).trimmed();
    head.replace(decimal, QStringLiteral("."));
    head.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = head.toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

} // namespace

// A column of 0 or more loads that column from the group; a negative one keeps the given minute
// and brightness as the proposal. The group may be null, in which case every row is hidden and
// validate refuses.
CEditMultipleDimmingpoints::CEditMultipleDimmingpoints(QWidget* parent, CIlluminationGroup* group, int column,
                                                       bool showDelete, std::uint16_t minute,
                                                       double brightness)
    : CEditorDialog(parent, tr("Dimmpunkt einstellen")), m_group(group), m_column(column)
{
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(tr("Uhrzeit:")));
    m_time = new widgets::MinuteOfDayEdit;
    m_time->setObjectName(QStringLiteral("time"));
    top->addWidget(m_time);
    top->addStretch();
    auto* master = new QGroupBox(tr("Master"));
    auto* masterRow = new QHBoxLayout(master);
    // The order matters: masterButton finds a button by dividing its percentage by 25. There must
    // be as many entries as m_master has places.
    const int percents[] = {0, 25, 50, 75, 100};
    for (std::size_t i = 0; i < m_master.size(); ++i) {
        m_master[i] = new QPushButton(QStringLiteral("%1%").arg(percents[i]));
        masterRow->addWidget(m_master[i]);
        const int p = percents[i];
        // The member count is read at the click, not here, since it is still 0 while the buttons
        // are being built.
        connect(m_master[i], &QPushButton::clicked, this, [this, p] {
            for (int r = 0; r < m_members; ++r)
                setRow(r, p);
        });
    }
    top->addWidget(master);
    contentLayout()->addLayout(top);

    auto* rows = new QGridLayout;
    rows->setColumnStretch(2, 1);
    for (int k = 0; k < kRows; ++k) {
        auto* label = new QLabel;
        auto* edit = new QLineEdit;
        edit->setMaximumWidth(80);
        auto* slider = new widgets::CMySliderCtrl(Qt::Horizontal);
        // One step is a tenth of a percent, even for lights that keep whole percent; those are
        // rounded down in onSlider and rowValue.
        slider->setRange(0, 1000);
        slider->setInverted(false);
        slider->setMinimumWidth(240);
        m_labels[static_cast<std::size_t>(k)] = label;
        m_edits[static_cast<std::size_t>(k)] = edit;
        m_sliders[static_cast<std::size_t>(k)] = slider;
        rows->addWidget(label, k, 0);
        rows->addWidget(edit, k, 1);
        rows->addWidget(slider, k, 2);
        // textEdited reports only the user's typing, not setText, so the handlers can rewrite the
        // text without calling themselves again.
        connect(edit, &QLineEdit::textEdited, this, [this, k] { onEdited(k); });
        connect(edit, &QLineEdit::editingFinished, this, [this, k] { onLeft(k); });
        connect(slider, &widgets::CMySliderCtrl::positionMoved, this,
                [this, k](int position) { onSlider(k, position); });
    }
    contentLayout()->addLayout(rows);

    m_delete = buttons()->addButton(tr("&Löschen"), QDialogButtonBox::DestructiveRole);
    m_delete->setVisible(showDelete);
    connect(m_delete, &QPushButton::clicked, this, &CEditMultipleDimmingpoints::onDelete);

    // The point's minute and values, or the proposal for a new point.
    std::uint16_t at = minute;
    std::vector<double> values;
    // The minute is passed in as the starting value and overwritten by the column's own; the
    // values stay empty for a new point.
    if (m_group && column >= 0)
        m_group->GetColumn(column, at, values);
    m_time->setMinuteOfDay(at);
    for (int k = 0; k < kRows; ++k) {
        CIlluminationPara* channel = m_group ? m_group->GetSelectedChannel(k) : nullptr;
        if (!channel) {
            // Rows past the group are off, and hidden so that a group of two
            // channels does not stand among fourteen empty rows.
            for (QWidget* w : std::initializer_list<QWidget*>{m_labels[static_cast<std::size_t>(k)],
                                                              m_edits[static_cast<std::size_t>(k)],
                                                              m_sliders[static_cast<std::size_t>(k)]}) {
                w->setEnabled(false);
                w->setVisible(false);
            }
            continue;
        }
        // This is the last channel's index plus one, so it relies on the group numbering its
        // selected channels from 0 without gaps.
        m_members = k + 1;
        // One channel that stores tenths is enough to switch the whole dialog to tenths.
        m_tenths = m_tenths || channel->storesTenths();
        m_labels[static_cast<std::size_t>(k)]->setText(channel->GetDisplayName(CIlluminationPara::All));
        // A white channel's thumb would vanish on the white dialog.
        const QColor colour = toColor(channel->colour);
        // A pure white channel, lightness 255, passes the limit of 220 and is darkened by a factor
        // of 1.6 to a mid grey of about 159.
        m_sliders[static_cast<std::size_t>(k)]->setChannelColour(colour.lightness() > 220 ? colour.darker(160)
                                                                                          : colour);
    }
    // Members for which the column gave no value take the proposed brightness: with three members
    // and two values, the third row gets it.
    for (int k = 0; k < m_members; ++k)
        setRow(k, k < static_cast<int>(values.size()) ? values[static_cast<std::size_t>(k)] : brightness);
}

QString CEditMultipleDimmingpoints::text(double value) const
{
    return devlink::FormatNumber(value, 1, false) + QLatin1Char('%');
}

QPushButton* CEditMultipleDimmingpoints::masterButton(int percent) const
{
    // 50 gives index 2. 30 is no multiple of 25, and 125 and -25 give the indices 5 and -1, so all
    // three return null.
    const int i = percent / 25;
    return percent % 25 == 0 && i >= 0 && i < 5 ? m_master[static_cast<std::size_t>(i)] : nullptr;
}

// Sets slider and text of one row together, which keeps the two in step; the value is held to 0 to
// 100 first.
void CEditMultipleDimmingpoints::setRow(int row, double value)
{
    const double v = std::clamp(value, 0.0, 100.0);
    // The cast cuts off decimals, so the tiny addition keeps a product that lands just under a
    // whole number from losing a step. 37.5 becomes position 375.
    m_sliders[static_cast<std::size_t>(row)]->setLogicalValue(static_cast<int>(v * 10.0 + 1e-9));
    m_edits[static_cast<std::size_t>(row)]->setText(text(v));
}

// Carries typed text over to the slider on each keystroke. A value in range leaves the text as
// typed, so that the cursor and a half-typed number are not disturbed.
void CEditMultipleDimmingpoints::onEdited(int row)
{
    QLineEdit* edit = m_edits[static_cast<std::size_t>(row)];
    const std::optional<double> typed = leadingNumber(edit->text());
    // Text that is no number leaves the level where it was.
    if (!typed)
        return;
    double v = *typed;
    // Typing 120 turns the text into that for 100 and moves the slider to 1000.
    if (v < 0 || v > 100) {
        v = std::clamp(v, 0.0, 100.0);
        edit->setText(text(v));
    }
    m_sliders[static_cast<std::size_t>(row)]->setLogicalValue(static_cast<int>(v * 10.0 + 1e-9));
}

void CEditMultipleDimmingpoints::onLeft(int row)
{
    // An edit left with text that is no number shows its level again.
    QLineEdit* edit = m_edits[static_cast<std::size_t>(row)];
    if (!leadingNumber(edit->text()))
        edit->setText(text(m_sliders[static_cast<std::size_t>(row)]->logicalValue() / 10.0));
}

// Goes through setRow so that the thumb snaps as well: with whole percent, position 376 becomes 37
// and the slider is put back to 370.
void CEditMultipleDimmingpoints::onSlider(int row, int position)
{
    // Whole percent, or tenths where the lights keep them.
    // NOLINTNEXTLINE(bugprone-integer-division): whole percent
    const double v = m_tenths ? position / 10.0 : static_cast<double>(position / 10);
    setRow(row, v);
}

// Typed decimals stay on the slider, so the rounding is repeated here: 37,5 sits at position 375
// and yields 37.5 with tenths, but 37 without.
double CEditMultipleDimmingpoints::rowValue(int row) const
{
    const int position = m_sliders[static_cast<std::size_t>(row)]->logicalValue();
    // NOLINTNEXTLINE(bugprone-integer-division): whole percent
    return m_tenths ? position / 10.0 : static_cast<double>(position / 10);
}

// Writes the point as well as checking it, because only the group can say whether every channel
// can take it. False comes with a message, except when there is no group or no member to edit.
bool CEditMultipleDimmingpoints::validate()
{
    if (!m_group || m_members == 0)
        return false;
    // Unreadable text is replaced by its slider's level first, so that the rows show what is about
    // to be stored.
    for (int k = 0; k < m_members; ++k)
        onLeft(k);
    const auto refuse = [](const QString& why) {
        platform::tell(0, tr("Der Punkt kann nicht gespeichert werden: %1").arg(why),
                       platform::Icon::Warning);
        return false;
    };
    // The dialog has a row for 16 channels; a larger set cannot be edited here.
    if (m_group->GetSelectedChannel(kRows) != nullptr)
        return refuse(
            tr("dem Multichannel Setup gehören mehr als 16 Kanäle an, hier lassen sich höchstens 16 "
               "bearbeiten."));
    std::vector<double> values;
    values.reserve(m_members);
    for (int k = 0; k < m_members; ++k)
        values.push_back(rowValue(k));
    // The sign of the column picks exactly one of the two calls below: negative adds a point,
    // anything else overwrites the existing one.
    const auto minute = static_cast<std::uint16_t>(m_time->minuteOfDay());
    if (m_column < 0 && !m_group->AddColumn(minute, values))
        return refuse(tr("ein Kanal hat keinen Platz für weitere Punkte."));
    if (m_column >= 0 && !m_group->SetColumn(m_column, minute, values))
        return refuse(tr("nicht jeder Kanal des Multichannel Setups hat diesen Punkt."));
    return true;
}

// The dialog ends only when the group reports the removal as done; otherwise it stays open.
void CEditMultipleDimmingpoints::onDelete()
{
    if (m_group && m_group->RemoveColumn(m_column))
        done(kDeleteResult);
}

EditResult CEditMultipleDimmingpoints::run()
{
    // When this yields Delete, the column is already gone from the group, so the caller must not
    // remove it a second time.
    const int r = exec();
    if (r == QDialog::Accepted)
        return EditResult::Ok;
    return r == kDeleteResult ? EditResult::Delete : EditResult::Cancel;
}
