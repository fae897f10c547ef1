#pragma once

// The table from page key to page, and from family to document.
//
// The application fills it once at start-up (app/); it never changes after.
// A key without a page opens nothing.

#include "model/Family.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>

class CQorDeviceDoc;
class CQorDeviceFormView;

class CPageRegistry
{
public:
    using ViewFactory = std::function<CQorDeviceFormView*()>;
    using DocumentFactory = std::function<std::unique_ptr<CQorDeviceDoc>()>;

    void addPage(int pageKey, ViewFactory make);
    void addDocument(model::Family family, int startPage, DocumentFactory make);

    [[nodiscard]] bool hasPage(int pageKey) const { return m_pages.contains(pageKey); }
    [[nodiscard]] CQorDeviceFormView* makeView(int pageKey) const;
    // The family's start page key, or 0 when the family has no document.
    [[nodiscard]] int startPage(model::Family family) const;
    [[nodiscard]] std::unique_ptr<CQorDeviceDoc> makeDocument(model::Family family) const;

private:
    struct DocumentEntry
    {
        int startPage{};
        DocumentFactory make;
    };
    std::map<int, ViewFactory> m_pages;
    std::map<model::Family, DocumentEntry> m_documents;
};
