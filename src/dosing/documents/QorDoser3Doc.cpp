/*
 * Hands CPageTreeDoc the Raror 3's page table, also available statically through navigationRows().
 */
#include "dosing/documents/QorDoser3Doc.h"

#include "shell/NavigationTexts.h"

namespace {

using namespace nav::text;

// No row sets firmwareAbove here, whereas the Raror 2's table sets it for stirrers and measurement
// data.
constexpr nav::Row kRows[] = {
    {.text = general, .group = nullptr, .key = 351},
    {.text = stirrers, .group = nullptr, .key = 357},
    {.text = measurementData, .group = nullptr, .key = 359},
    {.text = systemPage, .group = nullptr, .key = 354},
    {.text = communication, .group = systemPage, .key = 360},
};

} // namespace

CQorDoser3Doc::CQorDoser3Doc(QObject* parent) : CPageTreeDoc(model::Family::Raror3, kRows, parent) {}

std::span<const nav::Row> CQorDoser3Doc::navigationRows()
{
    return kRows;
}
