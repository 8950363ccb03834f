// How a cell or header text is shortened to the width it is drawn in.
#pragma once

#include <functional>
#include <string>

namespace kestrum {

inline constexpr wchar_t kEllipsis = L'\u2026';

using ListTextMeasure = std::function<int(const std::wstring& text)>;

// The text cut by one character after another, with an ellipsis at its
// end, until it is no wider than the width; empty when not even the
// ellipsis alone fits.
std::wstring FitTextWithEllipsis(std::wstring text, int width, const ListTextMeasure& measure);

}  // namespace kestrum
