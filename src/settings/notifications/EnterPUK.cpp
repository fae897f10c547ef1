#include "settings/notifications/EnterPUK.h"

#include "platform/Prompt.h"

#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

// A PUK has eight digits; more would not fit the module's number.
constexpr int kDigits = 8;

} // namespace

CEnterPUK::CEnterPUK(QWidget* parent, std::uint32_t* puk)
    : CEditorDialog(parent, tr("PUK eingeben")), m_puk(puk)
{
    contentLayout()->addWidget(new QLabel(tr("PUK der SIM-Karte:")));
    m_edit = new QLineEdit;
    m_edit->setObjectName(QStringLiteral("puk"));
    m_edit->setAlignment(Qt::AlignCenter);
    m_edit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(kDigits)), m_edit));
    contentLayout()->addWidget(m_edit);
}

bool CEnterPUK::validate()
{
    if (!m_edit->text().isEmpty())
        return true;
    platform::tell(0, tr("Geben Sie eine positive ganze Zahl ein."), platform::Icon::Error);
    m_edit->setFocus();
    return false;
}

void CEnterPUK::store()
{
    *m_puk = m_edit->text().toUInt();
}
