/*
 * Stores factories by page key and by family, and runs one only when a view or document is asked
 * for.
 */
#include "shell/PageRegistry.h"

#include "shell/QorDeviceDoc.h"
#include "shell/QorDeviceFormView.h"

void CPageRegistry::addPage(int pageKey, ViewFactory make)
{
    m_pages[pageKey] = std::move(make);
}

void CPageRegistry::addDocument(model::Family family, int startPage, DocumentFactory make)
{
    // A second call for the same family replaces both start page and factory.
    m_documents[family] = {startPage, std::move(make)};
}

CQorDeviceFormView* CPageRegistry::makeView(int pageKey) const
{
    const auto it = m_pages.find(pageKey);
    // Each call builds a new view; nothing is cached here.
    return it == m_pages.end() ? nullptr : it->second();
}

int CPageRegistry::startPage(model::Family family) const
{
    const auto it = m_documents.find(family);
    return it == m_documents.end() ? 0 : it->second.startPage;
}

std::unique_ptr<CQorDeviceDoc> CPageRegistry::makeDocument(model::Family family) const
{
    const auto it = m_documents.find(family);
    return it == m_documents.end() ? nullptr : it->second.make();
}
