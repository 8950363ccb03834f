// What the page ranges of the forms page's per-page list do to each other:
// the pages typed into one row are taken away from every other row, so
// that a page carries one form at most. Plain text in, plain text out, so
// that the rules hold without a window.
#pragma once

#include <string>

namespace kestrum {

// How a row stands against the pages typed into another row.
enum class TypedPagesOverlap {
    None,      // no page in common: the row stays as it is
    Partial,   // some of its pages remain
    Complete,  // none of its pages remain: the row goes
};

struct TypedPagesEffect {
    TypedPagesOverlap overlap = TypedPagesOverlap::None;
    // The row's pages without the typed ones, as text ("1-4,6-10").
    std::string remainder;
};

// The row's pages (as text) with the typed pages (as text) taken away.
TypedPagesEffect EffectOfTypedPages(const std::string& rowPages, const std::string& typedPages);

// The repaired text of what the user typed ("5, 1-3" gives "1-3,5").
std::string RepairedPagesText(const std::string& typedPages);

// Whether the first range of the pages has both ends among the printable
// pages.
bool StartsWithPrintablePages(const std::string& pages);

}  // namespace kestrum
