/*
 * Turns the fixed row table into tree items by filtering it through the device and the program's
 * modes, then fills the tree and restores the selection.
 */
#include "shell/PageTreeDoc.h"

#include "shell/NavTreeCtrl.h"
#include "shell/NerevoApp.h"
#include "shell/QorDeviceFormView.h"

#include "model/QorDevice.h"

// The span does not own the rows, so the table must outlive the document.
CPageTreeDoc::CPageTreeDoc(model::Family family, std::span<const nav::Row> rows, QObject* parent)
    : CQorDeviceDoc(family, parent), m_rows(rows)
{}

std::vector<nav::Item> CPageTreeDoc::navigationItems() const
{
    const CQorDevice* d = device();
    if (d == nullptr)
        return {};
    // exists() comes first because instance() asserts without an application; both modes then
    // count as off.
    const bool expert = CNerevoApp::exists() && CNerevoApp::instance().settings.expertMode;
    const bool service = CNerevoApp::exists() && CNerevoApp::instance().serviceMode;
    return nav::BuildItems(m_rows, nav::contextOf(*d, expert, service));
}

bool CPageTreeDoc::FillNavigationTree()
{
    CNavTreeCtrl* t = tree();
    if (t == nullptr || device() == nullptr)
        return false;
    nav::FillTree(*t, navigationItems());
    if (!CNerevoApp::exists())
        return false;
    // The visible page of this document keeps its item selected.
    for (CQorDeviceFormView* v : CNerevoApp::instance().GetVisibleDeviceViews()) {
        // The visible page may belong to another document, whose keys mean nothing in this tree.
        if (v->document() == this)
            t->SelectItemByKey(v->pageKey(), v->subIndex());
    }
    return false;
}
