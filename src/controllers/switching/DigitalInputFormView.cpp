#include "controllers/switching/DigitalInputFormView.h"

#include "controllers/switching/DescriptionList.h"
#include "editors/switching/EditDigitalInput.h"
#include "editors/switching/OutputFunctionNames.h"
#include "model/QorDevice.h"
#include "shell/Update.h"
#include "widgets/CGridListCtrlEx.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The present states of all inputs, bit i for input i.
constexpr std::uint16_t kStates = 10091;

} // namespace

CDigitalInputFormView::CDigitalInputFormView(QWidget* parent) : CQorDeviceFormView(parent)
{
    m_recordsStep = &form().step([this] { return readRecords(); }, [this] { return writeRecords(); });
    auto* page = new QVBoxLayout(formWidget());
    auto* top = new QHBoxLayout;
    m_edit = new QPushButton(tr("&Bearbeiten..."));
    m_edit->setObjectName(QStringLiteral("edit"));
    top->addWidget(m_edit);
    top->addStretch();
    page->addLayout(top);
    m_list = new widgets::CGridListCtrlEx;
    m_list->setObjectName(QStringLiteral("inputs"));
    m_list->setGridLines(true);
    m_list->setStripes(true);
    m_list->setCheckBoxes(true);
    m_list->setEmptyText(tr("In dieser Ansicht sind keine Einträge zu sehen."));
    m_list->setMinimumHeight(300);
    page->addWidget(m_list, 1);
    connect(m_edit, &QPushButton::clicked, this, &CDigitalInputFormView::OnEdit);
    connect(m_list, &widgets::CGridListCtrlEx::cellDoubleClicked, this, [this] { OnEdit(); });
    connect(m_list, &widgets::CGridListCtrlEx::rowSelected, this, [this] { ShowValues(); });
    // The boxes show the inputs; the user does not set them.
    connect(m_list, &widgets::CGridListCtrlEx::checkToggled, this, [this] { showStates(); });
}

void CDigitalInputFormView::OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex,
                                            const QString& title)
{
    CQorDeviceFormView::OnInitialUpdate(document, pageKey, subIndex, title);
    CUpdate guard(m_updating);
    m_list->addColumn({tr("Digitaler Eingang"), widgets::ColumnWidth::percent(15)});
    m_list->addColumn({tr("Funktion"), widgets::ColumnWidth::percent(30)});
    m_list->addColumn({tr("Beschreibung in NRV"), widgets::ColumnWidth::percent(30)});
    FillList();
    ShowValues();
}

int CDigitalInputFormView::inputCount() const
{
    const CQorDevice* d = device();
    if (d == nullptr)
        return 0;
    return std::min(
        {d->capacity.digitalInputs, d->block(model::Block::DigitalInputs).elementCount(), kMaxInputs});
}

void CDigitalInputFormView::SetModified(bool modified)
{
    CQorDeviceFormView::SetModified(modified);
    if (!modified)
        m_changed.fill(false);
}

devlink::BusCode CDigitalInputFormView::readRecords()
{
    CQorDevice* d = device();
    if (d == nullptr)
        return devlink::BusCode::NoLink;
    auto entries = m_entries;
    const std::uint16_t base = d->block(model::Block::DigitalInputs).baseParameter;
    const QStringList& texts = d->descriptions(model::DescriptionKind::DigitalInputs);
    for (int i = 0; i < inputCount(); ++i) {
        const auto offset = d->elementOffset(model::Block::DigitalInputs, i);
        if (!offset)
            return devlink::BusCode::NotAvailable;
        const auto byte = d->readValue(form::device(base, *offset));
        if (!byte)
            return byte.code;
        entries[static_cast<std::size_t>(i)].code =
            DigitalInputEntry::swapNibbles(static_cast<std::uint8_t>(static_cast<int>(byte.value) & 0xFF));
        entries[static_cast<std::size_t>(i)].description = switching::descriptionAt(texts, i);
    }
    m_entries = entries;
    FillList();
    return devlink::BusCode::Ok;
}

devlink::BusCode CDigitalInputFormView::writeRecords()
{
    CQorDevice* d = device();
    if (d == nullptr)
        return devlink::BusCode::NoLink;
    const std::uint16_t base = d->block(model::Block::DigitalInputs).baseParameter;
    QStringList& texts = d->descriptions(model::DescriptionKind::DigitalInputs);
    for (int i = 0; i < inputCount(); ++i) {
        if (!m_changed[static_cast<std::size_t>(i)])
            continue;
        const auto offset = d->elementOffset(model::Block::DigitalInputs, i);
        if (!offset)
            return devlink::BusCode::NotAvailable;
        const DigitalInputEntry& e = m_entries[static_cast<std::size_t>(i)];
        if (const auto c = d->write(form::device(base, *offset), DigitalInputEntry::swapNibbles(e.code));
            c != devlink::BusCode::Ok)
            return c;
        switching::setDescriptionAt(texts, i, e.description);
    }
    return devlink::BusCode::Ok;
}

void CDigitalInputFormView::ShowValues()
{
    m_edit->setEnabled(m_list->selectedRow() >= 0);
}

void CDigitalInputFormView::FillList()
{
    const int selected = m_list->selectedRow();
    m_list->removeAllRows();
    for (int i = 0; i < inputCount(); ++i) {
        const DigitalInputEntry& e = m_entries[static_cast<std::size_t>(i)];
        const int row = m_list->appendRow(QString::number(i + 1), i);
        m_list->setCell(row, 1, switching::GetDigitalInputFunctionName(e.code));
        m_list->setCell(row, 2, e.description);
    }
    if (selected >= 0 && selected < m_list->rowCount())
        m_list->selectRow(selected);
    showStates();
}

void CDigitalInputFormView::showStates()
{
    const QSignalBlocker blocker(m_list);
    for (int k = 0; k < m_list->rowCount() && k < kMaxInputs; ++k)
        m_list->setChecked(k, ((m_states >> k) & 1U) != 0);
}

void CDigitalInputFormView::OnEdit()
{
    const int row = m_list->selectedRow();
    CQorDevice* d = device();
    if (row < 0 || d == nullptr || !m_loaded)
        return;
    const int i = m_list->rowData(row).toInt();
    if (i < 0 || i >= inputCount())
        return;
    DigitalInputEntry copy = m_entries[static_cast<std::size_t>(i)];
    CEditDigitalInput editor(this, *d, copy);
    if (editor.exec() != QDialog::Accepted)
        return;
    m_entries[static_cast<std::size_t>(i)] = copy;
    SetModified(true);
    form().touch(*m_recordsStep);
    m_changed[static_cast<std::size_t>(i)] = true;
    FillList();
    ShowValues();
}

CQorDeviceDoc* CDigitalInputFormView::GetConnectedDoc()
{
    CQorDevice* d = device();
    if (d != nullptr && isVisibleTab()) {
        if (const auto states = d->readValue(form::device(kStates))) {
            m_states = static_cast<std::uint16_t>(states.value);
            showStates();
        }
    }
    return CQorDeviceFormView::GetConnectedDoc();
}
