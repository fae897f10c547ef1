#pragma once

// The one table from page key to page, and from family to document.

class CPageRegistry;

// Registers every page and document the program has.
void RegisterPages(CPageRegistry& registry);
