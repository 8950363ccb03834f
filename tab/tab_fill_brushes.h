// The solid brushes with which the tab-sheet previews fill their tabs,
// built when the library is loaded.
#pragma once

#include <wx/brush.h>

#include <cstddef>

namespace tab {

inline constexpr std::size_t kTabFillBrushCount = 11;

// The brush of tab number `tab` of a tab set, counted from 0: the entries
// repeat after kTabFillBrushCount tabs.
const wxBrush& TabFillBrush(std::size_t tab);

}  // namespace tab
