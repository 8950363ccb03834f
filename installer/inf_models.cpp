/*
 * Lists the manufacturers of an INF and the distinct models in a given section, using the setup
 * API directly. Each reading function opens the INF for itself and closes it on return, so no
 * handle is shared between calls. The line key and the flag found for a manufacturer together name
 * the section to pass on when its models are read.
 */
#include "installer/inf_models.h"

#include <algorithm>

#include "winapi/setupapi.h"

namespace installer {

namespace {

constexpr char16_t kManufacturerSection[] = u"Manufacturer";
constexpr std::u16string_view kAmd64Decoration = u"NTamd64";

// An INF opened for reading that closes itself.
class OpenedInf final {
public:
    explicit OpenedInf(const std::u16string& path)
        : inf_(SetupOpenInfFileW(path.c_str(), nullptr, INF_STYLE_WIN4, nullptr)) {}
    ~OpenedInf() {
        // A failed open leaves INVALID_HANDLE_VALUE, which must not be passed to the closing call.
        if (IsOpen()) SetupCloseInfFile(inf_);
    }
    // Copying is ruled out because two objects would close the same handle.
    OpenedInf(const OpenedInf&) = delete;
    OpenedInf& operator=(const OpenedInf&) = delete;

    bool IsOpen() const { return inf_ != INVALID_HANDLE_VALUE; }
    HINF Handle() const { return inf_; }

private:
    HINF inf_;
};

// The key of a line, empty when its size cannot be had.
std::u16string KeyOf(const INFCONTEXT& line) {
    DWORD size = 0;
    if (!SetupGetStringFieldW(&line, 0, nullptr, 0, &size) || size == 0) return {};
    // The buffer is zero-filled and longer than the size asked for, so the search for the
    // terminator below finds one and the resize gets a real length.
    std::u16string key(size + 2, u'\0');
    if (!SetupGetStringFieldW(&line, 0, key.data(), size + 2, nullptr)) return {};
    key.resize(key.find(u'\0'));
    return key;
}

bool SameIgnoringAsciiCase(std::u16string_view a, std::u16string_view b) {
    // Folds A to Z by adding 0x20, so "N" (0x4E) becomes "n" (0x6E); other characters must match
    // exactly.
    auto fold = [](char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 0x20) : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char16_t x, char16_t y) { return fold(x) == fold(y); });
}

// Whether a field from field 1 on is "NTamd64".
bool ListsAmd64(const INFCONTEXT& line) {
    DWORD size = 0;
    if (!SetupGetMultiSzFieldW(&line, 1, nullptr, 0, &size) || size == 0) return false;
    std::u16string list(size, u'\0');
    if (!SetupGetMultiSzFieldW(&line, 1, list.data(), size, nullptr)) return false;
    // Steps from one zero-terminated field to the next until the empty string that closes the
    // list. A field must match whole: "NTamd64.10.0" does not count as "NTamd64".
    for (std::size_t at = 0; at < list.size() && list[at] != u'\0';) {
        const std::size_t end = list.find(u'\0', at);
        if (SameIgnoringAsciiCase(std::u16string_view(list).substr(at, end - at), kAmd64Decoration)) return true;
        at = end + 1;
    }
    return false;
}

}  // namespace

std::optional<std::vector<ManufacturerLine>> ReadManufacturers(const std::u16string& infPath) {
    const OpenedInf inf(infPath);
    if (!inf.IsOpen()) return std::nullopt;
    std::vector<ManufacturerLine> manufacturers;
    const LONG count = SetupGetLineCountW(inf.Handle(), kManufacturerSection);
    for (LONG i = 0; i < count; ++i) {
        INFCONTEXT line{};
        // A line that cannot be fetched is passed over, and the rest are still read.
        if (!SetupGetLineByIndexW(inf.Handle(), kManufacturerSection, static_cast<DWORD>(i), &line)) continue;
        ManufacturerLine manufacturer{KeyOf(line), ListsAmd64(line)};
        if (!manufacturer.name.empty()) manufacturers.push_back(std::move(manufacturer));
    }
    return manufacturers;
}

std::u16string ModelsSectionOf(const ManufacturerLine& manufacturer) {
    // The decoration is stored without its dot, as the fields have it, so the dot is added here: a
    // flagged "Contoso" gives "Contoso.NTamd64".
    return manufacturer.ntAmd64 ? manufacturer.name + u"." + std::u16string(kAmd64Decoration) : manufacturer.name;
}

std::optional<std::vector<std::u16string>> ReadModels(const std::u16string& infPath, const std::u16string& section) {
    const OpenedInf inf(infPath);
    if (!inf.IsOpen()) return std::nullopt;
    std::vector<std::u16string> models;
    const LONG count = SetupGetLineCountW(inf.Handle(), section.c_str());
    for (LONG i = 0; i < count; ++i) {
        INFCONTEXT line{};
        if (!SetupGetLineByIndexW(inf.Handle(), section.c_str(), static_cast<DWORD>(i), &line)) continue;
        std::u16string model = KeyOf(line);
        // The list itself is searched for an equal name, which keeps the first occurrence in line
        // order. The cost grows with the square of the number of models.
        if (std::find(models.begin(), models.end(), model) == models.end()) models.push_back(std::move(model));
    }
    return models;
}

}  // namespace installer
