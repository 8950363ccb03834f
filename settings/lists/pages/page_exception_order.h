// The order in which page exceptions are shown and applied.
#pragma once

#include "settings/lists/pages/page_exception.h"

namespace settings {

// Entries of kind 1 first; then entries without pages; then entries with
// pages by the first page of their first range. At the same first page: tab
// entries (kind 5) with their further sheets before the page, then kind 2,
// then the others by the last page of their first range, and tab entries with
// their further sheets after the page last. A strict weak order; entries that
// compare equal keep their order under a stable sort.
bool PageExceptionPrecedes(const PageException& a, const PageException& b);

}  // namespace settings
