/*
 * Asks for the new PIN twice and, where one is set, for the current one. validate() checks the
 * three fields and keeps the result in m_newPin; store() then copies it to the caller's variable.
 * It must therefore run only after validate() has returned true, and until then the caller's PIN
 * is unchanged.
 */
#include "editors/ChangePW.h"

#include "platform/Prompt.h"
#include "widgets/NumberText.h"
#include "widgets/Pictures.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <limits>
#include <optional>

namespace {

QLineEdit* pinEdit(QWidget* parent)
{
    // Every keystroke is taken; OK refuses what is no whole number.
    auto* edit = new QLineEdit(parent);
    edit->setEchoMode(QLineEdit::Password);
    return edit;
}

// Gives no value for empty text, for letters and for numbers outside 16 bits such as 40000.
// Leading zeros are dropped, so "0042" is 42; "-5" is a number here and is refused later by the
// range check.
std::optional<std::int16_t> pinOf(const QLineEdit* edit)
{
    bool ok = false;
    const int v = edit->text().trimmed().toInt(&ok);
    if (!ok || v < std::numeric_limits<std::int16_t>::min() || v > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return static_cast<std::int16_t>(v);
}

} // namespace

CChangePW::CChangePW(QWidget* parent, std::int16_t& pin, std::int16_t currentPin)
    : CEditorDialog(parent, tr("PIN ändern")), m_pin(pin), m_current(currentPin)
{
    setWindowIcon(Pictures::icon(QStringLiteral("pictures/pin.svg")));
    auto* row = new QHBoxLayout;
    auto* picture = new QLabel(this);
    picture->setPixmap(Pictures::picture(QStringLiteral("pictures/pin.svg"), 48));
    row->addWidget(picture, 0, Qt::AlignTop);
    auto* form = new QFormLayout;
    m_old = pinEdit(this);
    m_new = pinEdit(this);
    m_confirmation = pinEdit(this);
    m_oldLabel = new QLabel(tr("Alte PIN:"), this);
    form->addRow(m_oldLabel, m_old);
    form->addRow(tr("Neue PIN:"), m_new);
    form->addRow(tr("Bestätigung:"), m_confirmation);
    row->addLayout(form, 1);
    contentLayout()->addLayout(row);
    auto* note = new QLabel(tr("4stelliger Zahlencode. \"0000\" deaktiviert PIN-Schutz."), this);
    note->setWordWrap(true);
    contentLayout()->addWidget(note);

    // With no PIN set there is nothing to confirm.
    if (m_current == 0) {
        m_oldLabel->hide();
        m_old->hide();
        m_new->setFocus();
    } else {
        m_old->setFocus();
    }
}

bool CChangePW::validate()
{
    // With no PIN set the hidden field is not read. The 0 put in its place equals m_current, so
    // the comparison below passes.
    const std::optional<std::int16_t> old = m_current == 0 ? std::optional<std::int16_t>(0) : pinOf(m_old);
    const auto fresh = pinOf(m_new);
    const auto confirmation = pinOf(m_confirmation);
    if (!old || !fresh || !confirmation) {
        widgets::tellNoNumber(true);
        // The focus goes to the first field from the top that holds no number.
        QLineEdit* wrong = !old ? m_old : (!fresh ? m_new : m_confirmation);
        wrong->setFocus();
        wrong->selectAll();
        return false;
    }
    // A wrong old PIN and two differing new ones get the same message.
    if (*old != m_current || *fresh != *confirmation) {
        platform::tell(110, tr("Falsche PIN!"), platform::Icon::Error);
        return false;
    }
    // Reached only with two equal entries, for example 12000 typed twice, which fits 16 bits but
    // exceeds 9999.
    if (*fresh < 0 || *fresh > kHighestPin) {
        platform::tell(0, tr("Die PIN ist ein Zahlencode von 0 bis %1.").arg(kHighestPin),
                       platform::Icon::Error);
        m_new->setFocus();
        m_new->selectAll();
        return false;
    }
    m_newPin = *fresh;
    return true;
}

void CChangePW::store()
{
    m_pin = m_newPin;
}
