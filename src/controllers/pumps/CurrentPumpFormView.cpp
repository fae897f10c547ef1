/*
 * Carries out the user's pump edits on a current-pump group page and keeps the change flags in
 * step. Assigning and removing alter the masks held in m_pumps, and a pump's settings are edited
 * in a copy first; each edit then sets its flag from a comparison with what was last read or
 * written, marks the page and redraws. A derived page must hand over its lists through
 * setPumpLists; until it does, the handlers return at once.
 */
#include "controllers/pumps/CurrentPumpFormView.h"

#include "editors/water/EditCurrentPump.h"
#include "widgets/CGridListCtrlEx.h"

#include <QItemSelectionModel>

CCurrentPumpFormView::CCurrentPumpFormView(QWidget* parent) : CQorDeviceFormView(parent)
{
    markAsPumpPage(*this);
}

void CCurrentPumpFormView::SetModified(bool modified)
{
    // The pumps' change marks go before the base class is told, so the page never turns unmodified
    // with pumps still marked.
    if (!modified)
        m_pumps.clearChanges();
    CQorDeviceFormView::SetModified(modified);
}

void CCurrentPumpFormView::flag(form::FlagId id)
{
    if (isUpdating())
        return;
    form().setFlag(id);
    ownControlChanged();
}

void CCurrentPumpFormView::OnRemovePumps()
{
    if (m_lists.members == nullptr)
        return;
    const QModelIndexList rows = m_lists.members->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return;
    for (const QModelIndex& index : rows)
        m_pumps.remove(m_lists.members->rowData(index.row()).toInt(), group());
    // Modified while a group's pumps differ from what was read: a pump put
    // in and taken out again leaves nothing to write.
    form().setFlag(m_lists.assignmentChanged, m_pumps.masksDiffer());
    ownControlChanged();
    refillPumpLists();
    ShowValues();
}

void CCurrentPumpFormView::OnAssignPumps()
{
    if (m_lists.others == nullptr)
        return;
    const QModelIndexList rows = m_lists.others->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return;
    for (const QModelIndex& index : rows)
        m_pumps.assign(m_lists.others->rowData(index.row()).toInt(), group(), m_lists.exclusive);
    // Modified while a group's pumps differ from what was read: a pump put
    // in and taken out again leaves nothing to write.
    form().setFlag(m_lists.assignmentChanged, m_pumps.masksDiffer());
    ownControlChanged();
    refillPumpLists();
    ShowValues();
}

void CCurrentPumpFormView::OnEditPump()
{
    if (m_lists.settings == nullptr || device() == nullptr)
        return;
    const int row = m_lists.settings->selectedRow();
    if (row < 0)
        return;
    const int n = m_lists.settings->rowData(row).toInt();
    // The dialog works on a copy, so leaving it without accepting keeps the pump as it was;
    // markPumpChanged then compares the accepted settings with those last read.
    CCurrentPumpPara copy = m_pumps.pump(n);
    CEditCurrentPump editor(this, copy, n, *device(), deviceNames());
    if (editor.exec() != QDialog::Accepted)
        return;
    m_pumps.pump(n) = copy;
    m_pumps.markPumpChanged(n);
    form().setFlag(m_lists.pumpsChanged, m_pumps.anyPumpChanged());
    ownControlChanged();
    m_pumps.fillGroupPumpList(*m_lists.settings, group(), deviceNames());
    ShowValues();
}

CQorDeviceDoc* CCurrentPumpFormView::GetConnectedDoc()
{
    if (isVisibleTab() && m_loaded)
        RefreshLiveStatus();
    return CQorDeviceFormView::GetConnectedDoc();
}
