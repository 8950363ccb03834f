// The manufacturers and models an INF lists, as the model page shows them.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace installer {

struct ManufacturerLine {
    std::u16string name;   // the line's key, strings substituted
    bool ntAmd64 = false;  // one of its fields is "NTamd64"
};

// The non-empty manufacturer names of the "Manufacturer" section in line
// order (not de-duplicated); nothing when the INF cannot be opened.
std::optional<std::vector<ManufacturerLine>> ReadManufacturers(const std::u16string& infPath);

// The models section of a manufacturer: its name, with ".NTamd64" for a
// flagged line.
std::u16string ModelsSectionOf(const ManufacturerLine& manufacturer);
// The manufacturer a models section stands for: without its ".NTamd64".
std::u16string ManufacturerOfModelsSection(const std::u16string& modelsSection);

// The distinct model names (exact comparison) of the section in line
// order; empty for a missing section, nothing when the INF cannot be opened.
std::optional<std::vector<std::u16string>> ReadModels(const std::u16string& infPath, const std::u16string& section);

}  // namespace installer
