/*
 * Hands CPageTreeDoc the Raror 2's page table, which navigationRows() also gives out without
 * needing a document.
 */
#include "dosing/documents/QorDoser2Doc.h"

#include "shell/NavigationTexts.h"

namespace {

using namespace nav::text;

constexpr nav::Row kRows[] = {
    {.text = general, .group = nullptr, .key = 200},
    {.text = stirrers, .group = nullptr, .key = 206, .firmwareAbove = 115},
    {.text = measurementData, .group = nullptr, .key = 208, .firmwareAbove = 134},
    {.text = systemPage, .group = nullptr, .key = 203},
    {.text = communication, .group = systemPage, .key = 209},
};

} // namespace

CQorDoser2Doc::CQorDoser2Doc(QObject* parent) : CPageTreeDoc(model::Family::Raror2, kRows, parent) {}

std::span<const nav::Row> CQorDoser2Doc::navigationRows()
{
    // The span refers to static storage, so it stays valid after any document is gone.
    return kRows;
}
