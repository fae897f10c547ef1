/*
 * Builds the common page of a record list and keeps track of which records differ from the device.
 * The constructor registers readRecords and writeRecords as one form step tied to
 * m_recordsChanged. recordEdited and pageEdited recompute that flag from m_changed and
 * m_pageChanged, and SetModified(false) clears both and makes the present records the new
 * reference.
 */
#include "controllers/switching/RecordListFormView.h"

#include "widgets/CGridListCtrlEx.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

CRecordListFormView::CRecordListFormView(QWidget* parent) : CQorDeviceFormView(parent)
{
    // The flag must exist before the step below is tied to it.
    m_recordsChanged = form().newFlag();
    m_recordsStep = &form()
                         .step([this] { return readRecords(); }, [this] { return writeRecords(); })
                         .flaggedBy(m_recordsChanged);
    m_page = new QVBoxLayout(formWidget());
    m_buttons = new QHBoxLayout;
    m_edit = new QPushButton(tr("&Bearbeiten..."));
    m_edit->setObjectName(QStringLiteral("edit"));
    m_buttons->addWidget(m_edit);
    m_buttons->addStretch();
    m_page->addLayout(m_buttons);
    m_list = new widgets::CGridListCtrlEx;
    m_list->setGridLines(true);
    m_list->setStripes(true);
    m_list->setEmptyText(tr("In dieser Ansicht sind keine Einträge zu sehen."));
    m_list->setMinimumHeight(280);
    m_page->addWidget(m_list, 1);
    connect(m_edit, &QPushButton::clicked, this, [this] { OnEdit(); });
    connect(m_list, &widgets::CGridListCtrlEx::cellDoubleClicked, this, [this] { OnEdit(); });
    connect(m_list, &widgets::CGridListCtrlEx::rowSelected, this, [this] { ShowValues(); });
}

void CRecordListFormView::SetModified(bool modified)
{
    CQorDeviceFormView::SetModified(modified);
    if (!modified) {
        m_changed.fill(false);
        m_pageChanged = false;
        // Without this, later edits would be compared with outdated records.
        rememberRecords();
    }
}

void CRecordListFormView::ShowValues()
{
    m_edit->setEnabled(m_list->selectedRow() >= 0);
}

int CRecordListFormView::selectedRecord(int count) const
{
    const int row = m_list->selectedRow();
    if (row < 0 || !m_loaded || device() == nullptr)
        return -1;
    const int i = m_list->rowData(row).toInt();
    // Rows carry their record number as data; it is checked against kMaxRecords too, the size of
    // m_changed.
    return i >= 0 && i < count && i < kMaxRecords ? i : -1;
}

void CRecordListFormView::recordEdited(int i)
{
    // pageEdited passes -1: no record is flagged, but the overall flag is still recomputed.
    if (i >= 0 && i < kMaxRecords)
        m_changed[std::size_t(i)] = recordDiffers(i);
    // An editor confirmed on what the record held, or a record edited back,
    // leaves nothing to write.
    const bool any =
        m_pageChanged || std::any_of(m_changed.begin(), m_changed.end(), [](bool c) { return c; });
    form().setFlag(m_recordsChanged, any);
    ownControlChanged();
    FillList();
    ShowValues();
}

void CRecordListFormView::pageEdited(bool changed)
{
    m_pageChanged = changed;
    recordEdited(-1);
}
