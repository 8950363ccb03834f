// The one header map of an HTTP exchange: the request's headers before the
// request, the response's after it. Names compare without regard to ASCII
// case and are kept in that order; a name set again in another case finds
// the entry and keeps its first spelling.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace device {

struct CaseInsensitiveLess {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const noexcept;
};

using HttpHeaderMap = std::map<std::string, std::string, CaseInsensitiveLess>;

// Sets or replaces the value; an existing entry keeps its name's spelling.
void SetHttpHeader(HttpHeaderMap& headers, std::string_view name, std::string_view value);

}  // namespace device
