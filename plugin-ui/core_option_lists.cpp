/*
 * Wraps the two-step list calls of the core driver in one helper, so that each public function
 * supplies just its own call as a lambda with buffer, size and needed count.
 */
#include "plugin-ui/core_option_lists.h"

#include <functional>

namespace varnel {

namespace {

using ListCall = std::function<HRESULT(char* buffer, DWORD size, DWORD* needed)>;

// A zero-filled buffer of the size the first call asks for, filled by the
// second.
std::string FillList(const ListCall& call, DWORD needed) {
    std::string list(needed, '\0');
    // The list keeps the size given by the first call. With nothing needed, the second call is
    // left out and the list stays empty.
    if (needed != 0) call(list.data(), needed, &needed);
    return list;
}

std::string AskTwice(const ListCall& call) {
    DWORD needed = 0;
    call(nullptr, 0, &needed);
    return FillList(call, needed);
}

}  // namespace

std::string EnumFeatureList(IPrintCoreUI2& core, POEMUIOBJ object) {
    return AskTwice(
        [&](char* buffer, DWORD size, DWORD* needed) { return core.EnumFeatures(object, 0, buffer, size, needed); });
}

std::string GetSelectedOptions(IPrintCoreUI2& core, POEMUIOBJ object, const std::string& features) {
    return AskTwice([&](char* buffer, DWORD size, DWORD* needed) {
        // The list is passed with its length because null characters separate its entries.
        return core.GetOptions(object, 0, features.data(), static_cast<DWORD>(features.size()), buffer, size, needed);
    });
}

std::optional<std::string> EnumOptionList(IPrintCoreUI2& core, POEMUIOBJ object, const std::string& feature) {
    const ListCall call = [&](char* buffer, DWORD size, DWORD* needed) {
        return core.EnumOptions(object, 0, feature.c_str(), buffer, size, needed);
    };
    DWORD needed = 0;
    // Any other answer, even success, yields no list.
    if (call(nullptr, 0, &needed) != E_OUTOFMEMORY) return std::nullopt;
    return FillList(call, needed);
}

}  // namespace varnel
