/*
 * Turns the module's scan text into records and offers them in a list whose order matches
 * m_networks, so the selected index leads straight to the chosen record.
 */
#include "settings/network/SearchWLan.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

std::vector<WlanNetwork> parseWlanScan(const QString& text)
{
    std::vector<WlanNetwork> networks;
    // CR LF leaves an empty piece between its two characters, which is dropped; blank lines
    // therefore do not count as headings.
    const QStringList lines = text.split(QRegularExpression(QStringLiteral("[\r\n]")), Qt::SkipEmptyParts);
    for (qsizetype i = 3; i < lines.size(); ++i) {
        const QStringList fields = lines.at(i).split(QLatin1Char(','), Qt::SkipEmptyParts);
        // value() gives an empty string past the end, so a short record still becomes a network.
        // "1,Home,x,WPA2PSK/AES" yields Home, WPA2PSK and AES.
        const QStringList security = fields.value(3).split(QLatin1Char('/'), Qt::SkipEmptyParts);
        networks.push_back({fields.value(1), security.value(0), security.value(1)});
    }
    return networks;
}

CSearchWLan::CSearchWLan(QWidget* parent, const QString& scanText)
    : CEditorDialog(parent, tr("Verfügbare W-LAN Netzwerke")), m_networks(parseWlanScan(scanText))
{
    contentLayout()->addWidget(new QLabel(tr("Wählen Sie das Ihr Netzwerk aus"), this));
    m_list = new QComboBox(this);
    m_list->setMinimumContentsLength(36);
    for (const WlanNetwork& n : m_networks)
        m_list->addItem(n.name + QStringLiteral("( ") + n.encryption + QStringLiteral("/ ") + n.type +
                        QLatin1Char(')'));
    m_list->setCurrentIndex(m_networks.empty() ? -1 : 0);
    contentLayout()->addWidget(m_list);
    // Nothing to pick from an empty scan.
    buttons()->button(QDialogButtonBox::Ok)->setEnabled(!m_networks.empty());
}

void CSearchWLan::store()
{
    const int index = m_list->currentIndex();
    // Without a selection the index is -1 and m_chosen stays empty.
    if (index >= 0 && index < static_cast<int>(m_networks.size()))
        m_chosen = m_networks[static_cast<std::size_t>(index)];
}
