/*
 * Gives folder entries short names in the 8.3 form and turns whole paths into either form. Nothing
 * is stored: a short name is worked out afresh from the sorted listing of the folder, so adding or
 * removing an entry can renumber the others. Lookup runs the same computation over the listing
 * until one result matches the wanted name. The path conversion walks component by component,
 * looks each one up in the real folder reached so far, and appends the long or short form to a
 * separate result.
 */
#include "files/short_names.h"

#include <algorithm>
#include <cctype>
#include <system_error>
#include <vector>

#include "winapi/machine_root.h"

namespace winapi {

namespace {

constexpr std::size_t kBaseLength = 8;
constexpr std::size_t kExtensionLength = 3;
// Six characters leave room in the eight for "~" and one digit.
constexpr std::size_t kBasisLength = 6;

bool IsShortNameCharacter(unsigned char c) {
    return std::isalnum(c) != 0 ||
           std::string_view("$%'-_@~`!(){}^#&").find(static_cast<char>(c)) != std::string_view::npos;
}

std::string Upper(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// Characters that cannot stand in a short name become "_"; spaces and
// dots go.
std::string Cleaned(std::string_view text, std::size_t longest) {
    std::string out;
    for (const char c : text) {
        // The limit counts characters kept, so dropped spaces and dots use up none of it: "My
        // Docs" gives "MYDOCS".
        if (out.size() == longest) break;
        if (c == ' ' || c == '.') continue;
        out += IsShortNameCharacter(static_cast<unsigned char>(c)) ? c : '_';
    }
    return Upper(out);
}

struct NameParts {
    std::string base;
    std::string extension;
};

NameParts PartsOf(const std::string& name) {
    const std::size_t dot = name.rfind('.');
    // A leading dot starts no extension: ".profile" is all base. Its dot then fails the character
    // test, so it gets the short name "PROFIL~1".
    if (dot == std::string::npos || dot == 0) return {name, ""};
    return {name.substr(0, dot), name.substr(dot + 1)};
}

bool FitsShortForm(const std::string& name) {
    const NameParts parts = PartsOf(name);
    const auto allValid = [](const std::string& text) {
        return std::ranges::all_of(text, [](unsigned char c) { return IsShortNameCharacter(c); });
    };
    return !parts.base.empty() && parts.base.size() <= kBaseLength && parts.extension.size() <= kExtensionLength &&
           allValid(parts.base) && allValid(parts.extension) && std::ranges::count(name, '.') <= 1;
}

std::string Joined(const std::string& base, const std::string& extension) {
    return extension.empty() ? base : base + "." + extension;
}

std::vector<std::string> SortedEntries(const std::filesystem::path& folder) {
    std::vector<std::string> entries;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        entries.push_back(entry.path().filename().string());
    }
    // The numbering depends on this order, as directory iteration promises none.
    std::ranges::sort(entries);
    return entries;
}

std::string ShortNameAmong(const std::vector<std::string>& entries, const std::string& entry) {
    if (FitsShortForm(entry)) return entry;
    const NameParts parts = PartsOf(entry);
    const std::string basis = Cleaned(parts.base, kBasisLength);
    const std::string extension = Cleaned(parts.extension, kExtensionLength);
    // The number is one more than the count of earlier entries with the same start and extension
    // that need a short name too. "Program Files" sorts before "Program Files (x86)", so they
    // become "PROGRA~1" and "PROGRA~2".
    std::size_t number = 1;
    for (const std::string& other : entries) {
        if (other == entry) break;
        const NameParts otherParts = PartsOf(other);
        if (!FitsShortForm(other) && Cleaned(otherParts.base, kBasisLength) == basis &&
            Cleaned(otherParts.extension, kExtensionLength) == extension) {
            ++number;
        }
    }
    const std::string tail = "~" + std::to_string(number);
    // A longer number eats into the start to keep the base within eight: with "~10" only five
    // characters stay, as in "PROGR~10".
    return Joined(basis.substr(0, kBaseLength - tail.size()) + tail, extension);
}

}  // namespace

std::string ShortNameOf(const std::filesystem::path& folder, const std::string& entry) {
    return ShortNameAmong(SortedEntries(folder), entry);
}

std::optional<std::string> EntryNamed(const std::filesystem::path& folder, const std::string& component) {
    std::error_code error;
    if (std::filesystem::exists(folder / component, error)) return component;
    // Generated names contain "~", so without one the folder need not be listed.
    if (component.find('~') == std::string::npos) return std::nullopt;
    const std::vector<std::string> entries = SortedEntries(folder);
    // Generated names are upper case, so "progra~1" finds the entry too.
    const std::string wanted = Upper(component);
    for (const std::string& entry : entries) {
        if (ShortNameAmong(entries, entry) == wanted) return entry;
    }
    return std::nullopt;
}

namespace {

// Short names are given only inside the machine root: the folders above it
// belong to the host, whose other entries come and go, so a short name
// numbered among them would not stay the same from one call to the next.
bool IsAboveMachineRoot(const std::filesystem::path& folder, const std::filesystem::path& root) {
    const auto [end, rootEnd] = std::mismatch(folder.begin(), folder.end(), root.begin(), root.end());
    // True when the folder is a proper leading part of the root. For root /srv/machine, /srv is
    // above it, but /srv/machine itself is not, so entries directly in the root can be shortened.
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
        const std::optional<std::string> entry =
            *it == ".." ? std::optional<std::string>("..") : EntryNamed(folder, it->string());
        if (!entry) {
            if (lastMissing != nullptr) *lastMissing = std::next(it) == components.end();
            return std::nullopt;
        }
        const bool keepsLongName = form == PathForm::Long || *entry == ".." || IsAboveMachineRoot(folder, root);
        result /= keepsLongName ? *entry : ShortNameOf(folder, *entry);
        // The walk goes on by the real entry name even when the result took the short one, since
        // only the real name exists on disk.
        folder /= *entry;
    }
    return result;
}

}  // namespace winapi
