#include "settings/notifications/EnterPUK.h"

#include "platform/Prompt.h"

#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

CEnterPUK::CEnterPUK(QWidget* parent, std::uint32_t* puk)
    : CEditorDialog(parent, tr("PUK eingeben")), m_puk(puk)
{
    contentLayout()->addWidget(new QLabel(tr("PUK der SIM-Karte:")));
    m_edit = new QLineEdit;
    m_edit->setObjectName(QStringLiteral("puk"));
    m_edit->setAlignment(Qt::AlignCenter);
    // A field of digits only; as many as are typed, so that a digit too many
    // is seen and refused on OK rather than dropped while typing.
    m_edit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), m_edit));
    contentLayout()->addWidget(m_edit);
}

bool CEnterPUK::validate()
{
    // The module takes the PUK as one unsigned 32-bit number.
    bool ok = false;
    m_typed = m_edit->text().toUInt(&ok);
    if (ok)
        return true;
    platform::tell(0, tr("Geben Sie eine positive ganze Zahl ein."), platform::Icon::Error);
    m_edit->setFocus();
    m_edit->selectAll();
    return false;
}

void CEnterPUK::store()
{
    *m_puk = m_typed;
}
