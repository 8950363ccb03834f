/*
 * Reads an INF's manufacturers and then the models of one of them, opening the file anew for each
 * call. A manufacturer's line gives a name and a flag for 64-bit support; these two make the name
 * of the section whose lines are the models. The section name can be turned back into the
 * manufacturer's.
 */
#include "installer/inf/inf_models.h"

#include <unordered_set>

#include "installer/inf/inf_file.h"
#include "settings/util/wide_text.h"

namespace installer {

namespace {

constexpr char16_t kManufacturerSection[] = u"Manufacturer";
constexpr std::u16string_view kAmd64Ending = u".NTamd64";
// The same text without its dot: fields of a line carry the bare decoration, section names carry
// it after a dot.
constexpr std::u16string_view kAmd64Decoration = kAmd64Ending.substr(1);

// Whether a field from field 1 on is "NTamd64".
bool ListsAmd64(const INFCONTEXT& line) {
    DWORD size = 0;
    if (!SetupGetMultiSzFieldW(&line, 1, nullptr, 0, &size) || size == 0) return false;
    std::u16string list(size, u'\0');
    if (!SetupGetMultiSzFieldW(&line, 1, list.data(), size, nullptr)) return false;
    // The list is a run of zero-terminated strings closed by an empty one. For "NTx86", "NTamd64"
    // the fields start at 0 and 6, and the zero at 14 ends the walk.
    for (std::size_t at = 0; at < list.size() && list[at] != u'\0';) {
        const std::size_t end = list.find(u'\0', at);
        const std::u16string_view field = std::u16string_view(list).substr(at, end - at);
        if (settings::WideNamesEqualIgnoringCase(field, kAmd64Decoration)) return true;
        at = end + 1;
    }
    return false;
}

}  // namespace

std::optional<std::vector<ManufacturerLine>> ReadManufacturers(const std::u16string& infPath) {
    const InfFile inf(infPath);
    if (!inf.IsOpen()) return std::nullopt;
    std::vector<ManufacturerLine> manufacturers;
    // A count of zero or below skips the loop, so an INF without this section gives an empty list,
    // not nullopt.
    const LONG count = SetupGetLineCountW(inf.Handle(), kManufacturerSection);
    for (LONG i = 0; i < count; ++i) {
        INFCONTEXT line{};
        if (!SetupGetLineByIndexW(inf.Handle(), kManufacturerSection, static_cast<DWORD>(i), &line)) continue;
        ManufacturerLine manufacturer{InfFieldText(line, 0), ListsAmd64(line)};
        if (!manufacturer.name.empty()) manufacturers.push_back(std::move(manufacturer));
    }
    return manufacturers;
}

std::u16string ModelsSectionOf(const ManufacturerLine& manufacturer) {
    return manufacturer.ntAmd64 ? manufacturer.name + std::u16string(kAmd64Ending) : manufacturer.name;
}

std::u16string ManufacturerOfModelsSection(const std::u16string& modelsSection) {
    // The ending is compared exactly, in the spelling ModelsSectionOf appends: "Acme.NTamd64"
    // gives "Acme", but "Acme.ntamd64" is returned whole.
    return modelsSection.ends_with(kAmd64Ending) ? modelsSection.substr(0, modelsSection.size() - kAmd64Ending.size())
                                                 : modelsSection;
}

std::optional<std::vector<std::u16string>> ReadModels(const std::u16string& infPath, const std::u16string& section) {
    const InfFile inf(infPath);
    if (!inf.IsOpen()) return std::nullopt;
    std::vector<std::u16string> models;
    std::unordered_set<std::u16string> seen;
    const LONG count = SetupGetLineCountW(inf.Handle(), section.c_str());
    for (LONG i = 0; i < count; ++i) {
        INFCONTEXT line{};
        if (!SetupGetLineByIndexW(inf.Handle(), section.c_str(), static_cast<DWORD>(i), &line)) continue;
        std::u16string model = InfFieldText(line, 0);
        // The set takes a copy of the name, which leaves the original free to be moved into the
        // list; the list keeps the line order that the set does not.
        if (seen.insert(model).second) models.push_back(std::move(model));
    }
    return models;
}

}  // namespace installer
