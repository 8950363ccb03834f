#include "plugin-render/pjl/job_names.h"

#include "settings/util/utf8_wide_string.h"

namespace ostrak {

namespace {

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }

std::optional<std::string> Utf8Of(const char16_t* text) {
    settings::Utf8WideString converted;
    converted.AssignWide(text);
    if (converted.Utf8() == nullptr) return std::nullopt;
    return std::string(converted.Utf8());
}

}  // namespace

// A name cut to its 511 characters may end in the first half of a
// surrogate pair; the half is left out rather than the whole name lost.
std::optional<std::string> DocumentTitleUtf8(const OemPdev* state) {
    if (state == nullptr || state->documentName[0] == u'\0') return std::nullopt;
    std::u16string name(state->documentName.data());
    if (IsHighSurrogate(name.back())) name.pop_back();
    if (name.empty()) return std::nullopt;
    return Utf8Of(name.c_str());
}

std::optional<std::string> UserNameUtf8(const JobEnvironment& environment) {
    const std::optional<std::u16string> name = environment.userName();
    if (!name) return std::nullopt;
    return Utf8Of(name->c_str());
}

}  // namespace ostrak
