#include "lighting/planning/SelectLightVariant.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QStringList lengths(const QString& name, int from, int to)
{
    QStringList entries;
    for (int n = from; n <= to; n += 10)
        entries << name + QStringLiteral(" %1").arg(n);
    return entries;
}

} // namespace

QStringList CSelectLightVariant::entriesOf(int kind)
{
    const auto t = [](const char* s) { return QCoreApplication::translate("CSelectLightVariant", s); };
    switch (kind) {
    case Lightbar:
        return lengths(t("Kelvra Lightbar"), 40, 200);
    case NocturoStick:
        return {t("Kelvra Nocturo-Stick") + QStringLiteral(" 55"),
                t("Kelvra Nocturo-Stick") + QStringLiteral(" 95")};
    case Moltrane:
        return lengths(t("Moltrane Kirvan LED"), 40, 160);
    case Halvaro:
        return {t("Halvaro Zephra LED") + QStringLiteral(" 15W"),
                t("Halvaro Zephra LED") + QStringLiteral(" 23W")};
    case KV7:
        return {QStringLiteral("Kelvra KV 7x04"), QStringLiteral("Kelvra KV 7x06")};
    case Verdelle:
        return lengths(QStringLiteral("Kelvra Verdelle"), 40, 160);
    default:
        return {};
    }
}

int CSelectLightVariant::factorOf(int kind, int index)
{
    if (index < 0 || index >= entriesOf(kind).size())
        return 0;
    switch (kind) {
    case NocturoStick:
        return index == 0 ? 5 : 9;
    case Halvaro:
        return index + 2;
    case KV7:
        return index == 0 ? 4 : 6;
    default:
        return index + 3;
    }
}

CSelectLightVariant::CSelectLightVariant(int kind, CLumenweaveProject* project, QWidget* parent)
    : CEditorDialog(parent, tr("Leuchten-Variante auswählen")), m_kind(kind), m_project(project)
{
    m_list = new QComboBox;
    m_list->setObjectName(QStringLiteral("variants"));
    m_list->addItems(entriesOf(kind));
    m_list->setCurrentIndex(-1);
    m_list->setMinimumWidth(240);
    contentLayout()->addWidget(m_list);
    QPushButton* ok = buttons()->button(QDialogButtonBox::Ok);
    ok->setEnabled(false);
    connect(m_list, &QComboBox::currentIndexChanged, this, [ok](int index) { ok->setEnabled(index >= 0); });
}

bool CSelectLightVariant::validate()
{
    return factorOf(m_kind, m_list->currentIndex()) > 0;
}

void CSelectLightVariant::store()
{
    const int factor = factorOf(m_kind, m_list->currentIndex());
    if (!m_project || factor <= 0)
        return;
    for (CLWPLightSource& s : m_project->lightSources) {
        s.maxBrightnessLumen *= factor;
        s.maxBrightnessWatt *= factor;
    }
}
