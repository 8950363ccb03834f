// The views of the library's application object that a control uses,
// found from the object or from any one of its views: a control works with
// all of them or with none.
#pragma once

#include <optional>
#include <tuple>

namespace kestrum {

template <class... Views, class From>
std::optional<std::tuple<Views*...>> FindAppViews(From* from) {
    if (from == nullptr) return std::nullopt;
    const std::tuple<Views*...> views{dynamic_cast<Views*>(from)...};
    if (((std::get<Views*>(views) == nullptr) || ...)) return std::nullopt;
    return views;
}

}  // namespace kestrum
