#pragma once

// The one table from page key to page, and from family to document.

class CPageRegistry;

// Registers every page and document the program has.
void RegisterPages(CPageRegistry& registry);

// Whether the key's own page is built; a key without one opens the page that
// says this version lacks the function.
[[nodiscard]] bool IsPageBuilt(int pageKey);
