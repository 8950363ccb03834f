#include "files/short_names.h"

#include "winapi/machine_root.h"

#include <algorithm>
#include <cctype>
#include <system_error>
#include <vector>

namespace winapi {

namespace {

constexpr std::size_t kBaseLength = 8;
constexpr std::size_t kExtensionLength = 3;
constexpr std::size_t kBasisLength = 6;

bool isShortNameCharacter(unsigned char c) {
    return std::isalnum(c) != 0 || std::string_view("$%'-_@~`!(){}^#&").find(static_cast<char>(c)) != std::string_view::npos;
}

std::string upper(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// Characters that cannot stand in a short name become "_"; spaces and
// dots go.
std::string cleaned(std::string_view text, std::size_t longest) {
    std::string out;
    for (const char c : text) {
        if (out.size() == longest) break;
        if (c == ' ' || c == '.') continue;
        out += isShortNameCharacter(static_cast<unsigned char>(c)) ? c : '_';
    }
    return upper(out);
}

struct NameParts {
    std::string base;
    std::string extension;
};

NameParts partsOf(const std::string& name) {
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos || dot == 0) return {name, ""};
    return {name.substr(0, dot), name.substr(dot + 1)};
}

bool fitsShortForm(const std::string& name) {
    const NameParts parts = partsOf(name);
    const auto allValid = [](const std::string& text) {
        return std::ranges::all_of(text, [](unsigned char c) { return isShortNameCharacter(c); });
    };
    return !parts.base.empty() && parts.base.size() <= kBaseLength && parts.extension.size() <= kExtensionLength &&
           allValid(parts.base) && allValid(parts.extension) && std::ranges::count(name, '.') <= 1;
}

std::string joined(const std::string& base, const std::string& extension) {
    return extension.empty() ? base : base + "." + extension;
}

std::vector<std::string> sortedEntries(const std::filesystem::path& folder) {
    std::vector<std::string> entries;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        entries.push_back(entry.path().filename().string());
    }
    std::ranges::sort(entries);
    return entries;
}

std::string shortNameAmong(const std::vector<std::string>& entries, const std::string& entry) {
    if (fitsShortForm(entry)) return entry;
    const NameParts parts = partsOf(entry);
    const std::string basis = cleaned(parts.base, kBasisLength);
    const std::string extension = cleaned(parts.extension, kExtensionLength);
    std::size_t number = 1;
    for (const std::string& other : entries) {
        if (other == entry) break;
        const NameParts otherParts = partsOf(other);
        if (!fitsShortForm(other) && cleaned(otherParts.base, kBasisLength) == basis &&
            cleaned(otherParts.extension, kExtensionLength) == extension) {
            ++number;
        }
    }
    const std::string tail = "~" + std::to_string(number);
    return joined(basis.substr(0, kBaseLength - tail.size()) + tail, extension);
}

}  // namespace

std::string ShortNameOf(const std::filesystem::path& folder, const std::string& entry) {
    return shortNameAmong(sortedEntries(folder), entry);
}

std::optional<std::string> EntryNamed(const std::filesystem::path& folder, const std::string& component) {
    std::error_code error;
    if (std::filesystem::exists(folder / component, error)) return component;
    if (component.find('~') == std::string::npos) return std::nullopt;
    const std::vector<std::string> entries = sortedEntries(folder);
    const std::string wanted = upper(component);
    for (const std::string& entry : entries) {
        if (shortNameAmong(entries, entry) == wanted) return entry;
    }
    return std::nullopt;
}

namespace {

// Short names are given only inside the machine root: the folders above it
// belong to the host, whose other entries come and go, so a short name
// numbered among them would not stay the same from one call to the next.
bool IsAboveMachineRoot(const std::filesystem::path& folder, const std::filesystem::path& root) {
    const auto [end, rootEnd] = std::mismatch(folder.begin(), folder.end(), root.begin(), root.end());
    return end == folder.end() && rootEnd != root.end();
}

}  // namespace

std::optional<std::filesystem::path> PathInForm(const std::filesystem::path& path, PathForm form, bool* lastMissing) {
    const std::filesystem::path root = std::filesystem::path(MachineRootPath()).lexically_normal();
    std::filesystem::path folder = path.has_root_directory() ? path.root_path() : std::filesystem::path(".");
    std::filesystem::path result = path.root_path();
    const std::filesystem::path components = path.relative_path();
    for (auto it = components.begin(); it != components.end(); ++it) {
        if (it->empty() || *it == ".") continue;
        const std::optional<std::string> entry = *it == ".." ? std::optional<std::string>("..") : EntryNamed(folder, it->string());
        if (!entry) {
            if (lastMissing != nullptr) *lastMissing = std::next(it) == components.end();
            return std::nullopt;
        }
        const bool keepsLongName = form == PathForm::Long || *entry == ".." || IsAboveMachineRoot(folder, root);
        result /= keepsLongName ? *entry : ShortNameOf(folder, *entry);
        folder /= *entry;
    }
    return result;
}

}  // namespace winapi
