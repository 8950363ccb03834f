// Helpers over windows, tooltips and fonts that several user-interface
// parts share. They are built with the window and graphics layer of
// winapi; this header fixes their form for their callers.
#pragma once

#include "winapi/types.h"

struct HWND__;
using HWND = HWND__*;
using LPARAM = LONG_PTR;
struct POINT;
struct LOGFONTW;
struct TEXTMETRICW;

namespace settings {

// The deepest window under `point` (in `window`'s client coordinates) that
// ChildWindowFromPointEx reports with `flags`; `window` when there is none.
HWND ChildWindowAtPoint(HWND window, POINT point, UINT flags);

// Shows `text` (lines separated by "\n") as the one tool of a topmost
// tooltip over `owner`'s client area, creating the tooltip window when
// `tooltip` is null. Null without a running application object or when the
// tooltip cannot be created; the caller keeps and destroys the window.
HWND ShowListItemTooltip(HWND owner, const char16_t* text, HWND tooltip);

// The EnumFontFamiliesExW callback that collects device and TrueType face
// names, each once, into the face-name list passed as `faceNames`
// (a std::vector<std::u16string>*). 1 to go on, 0 when there is no list.
int CollectFontFace(const LOGFONTW* font, const TEXTMETRICW* metrics, DWORD fontType, LPARAM faceNames);

}  // namespace settings
