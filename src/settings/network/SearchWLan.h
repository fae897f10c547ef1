#pragma once

// The networks a WLAN module found, to pick one from.
//
// The module reports its scan as text: lines separated by CR LF, three lines
// of headings, then one comma-separated record a network with its name in
// field 1 and "encryption/type" in field 3. Fields, lines and the two words
// split like a tokenizer: separators in a row count as one.

#include "widgets/EditorDialog.h"

#include <QString>

#include <optional>
#include <vector>

class QComboBox;

struct WlanNetwork
{
    QString name;
    QString encryption;
    QString type;

    bool operator==(const WlanNetwork&) const = default;
};

[[nodiscard]] std::vector<WlanNetwork> parseWlanScan(const QString& text);

class CSearchWLan : public CEditorDialog
{
    Q_OBJECT
public:
    CSearchWLan(QWidget* parent, const QString& scanText);

    [[nodiscard]] const std::vector<WlanNetwork>& networks() const { return m_networks; }
    // The network picked, after OK.
    [[nodiscard]] const std::optional<WlanNetwork>& chosen() const { return m_chosen; }
    [[nodiscard]] QComboBox* list() const { return m_list; }

protected:
    bool validate() override { return !m_networks.empty(); }
    void store() override;

private:
    QComboBox* m_list = nullptr;
    std::vector<WlanNetwork> m_networks;
    std::optional<WlanNetwork> m_chosen;
};
