/*
 * Loads a text fixture of typed objects into a list sorted by identifier and answers exact and
 * next-after lookups on it. Read hands each line that counts to ParseLine, which has ParseArcs
 * turn the dotted identifier into numbers, and sorts once at the end. Find and Next are binary
 * searches over that order, so they need a Read that returned true. Their pointers lead into the
 * list and last until the next Read.
 */
#include "hosts/device-sim/snmp/subtree_fixture.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace device_sim {
namespace {

// Takes "0A ff" but neither "A" nor "0aff". Empty text passes, so an octet object may have no
// bytes.
bool IsHexBytes(const std::string& text) {
    std::istringstream bytes(text);
    std::string byte;
    while (bytes >> byte) {
        if (byte.size() != 2 || !std::isxdigit(static_cast<unsigned char>(byte[0])) ||
            !std::isxdigit(static_cast<unsigned char>(byte[1]))) {
            return false;
        }
    }
    return true;
}

bool IsNumber(const std::string& text, bool allowSign) {
    std::size_t start = allowSign && !text.empty() && text[0] == '-' ? 1 : 0;
    return text.size() > start && std::all_of(text.begin() + static_cast<std::ptrdiff_t>(start), text.end(),
                                              [](unsigned char c) { return std::isdigit(c) != 0; });
}

// Splits at the first two blanks; the value is all that follows the second, further blanks
// included. Two blanks after the identifier leave the type empty, and the line is refused.
std::optional<SubtreeObject> ParseLine(const std::string& line) {
    const std::size_t firstBlank = line.find(' ');
    if (firstBlank == std::string::npos) return std::nullopt;
    const std::optional<std::vector<std::uint32_t>> arcs = ParseArcs(line.substr(0, firstBlank));
    const std::size_t typeEnd = line.find(' ', firstBlank + 1);
    const std::string type =
        line.substr(firstBlank + 1, typeEnd == std::string::npos ? std::string::npos : typeEnd - firstBlank - 1);
    const std::string value = typeEnd == std::string::npos ? "" : line.substr(typeEnd + 1);
    if (!arcs) return std::nullopt;
    const bool valid = (type == "integer" && IsNumber(value, true)) || (type == "gauge" && IsNumber(value, false)) ||
                       type == "string" || (type == "octet" && IsHexBytes(value));
    if (!valid) return std::nullopt;
    return SubtreeObject{*arcs, type, value};
}

}  // namespace

std::optional<std::vector<std::uint32_t>> ParseArcs(const std::string& text) {
    std::string_view rest = text;
    if (!rest.empty() && rest.front() == '.') rest.remove_prefix(1);
    std::vector<std::uint32_t> arcs;
    while (!rest.empty()) {
        const std::size_t dot = rest.find('.');
        const std::string_view arc = rest.substr(0, dot);
        // The largest arc, 4294967295, has ten digits, so stoull cannot overflow and the range
        // check after it refuses values such as 4294967296. The empty case refuses "1..2".
        if (arc.empty() || arc.size() > 10 ||
            !std::all_of(arc.begin(), arc.end(), [](unsigned char c) { return std::isdigit(c) != 0; })) {
            return std::nullopt;
        }
        const unsigned long long number = std::stoull(std::string(arc));
        if (number > UINT32_MAX) return std::nullopt;
        arcs.push_back(static_cast<std::uint32_t>(number));
        if (dot == std::string_view::npos) break;
        rest.remove_prefix(dot + 1);
        // Refuses a trailing dot, as in "1.3.", which would otherwise end the loop and be
        // accepted.
        if (rest.empty()) return std::nullopt;
    }
    if (arcs.empty()) return std::nullopt;
    return arcs;
}

std::string ArcsText(const std::vector<std::uint32_t>& arcs) {
    std::string text;
    for (const std::uint32_t arc : arcs) text += "." + std::to_string(arc);
    return text;
}

bool SubtreeFixture::Read(std::istream& input, std::size_t& badLine) {
    objects_.clear();
    std::string line;
    for (std::size_t number = 1; std::getline(input, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        std::optional<SubtreeObject> object = ParseLine(line);
        if (!object) {
            badLine = number;
            return false;
        }
        objects_.push_back(std::move(*object));
    }
    // Arcs compare as numbers, so 1.9 precedes 1.10, and 1.2 precedes 1.2.1. Equal identifiers
    // keep their file order, and Find returns the first of them.
    std::stable_sort(objects_.begin(), objects_.end(),
                     [](const SubtreeObject& a, const SubtreeObject& b) { return a.arcs < b.arcs; });
    return true;
}

const SubtreeObject* SubtreeFixture::Find(const std::vector<std::uint32_t>& arcs) const {
    const auto found = std::lower_bound(objects_.begin(), objects_.end(), arcs,
                                        [](const SubtreeObject& object, const auto& key) { return object.arcs < key; });
    return found != objects_.end() && found->arcs == arcs ? &*found : nullptr;
}

const SubtreeObject* SubtreeFixture::Next(const std::vector<std::uint32_t>& arcs) const {
    // The identifier itself need not exist: with 1.2 and 1.5 held, both 1.2 and 1.3 lead to 1.5.
    // Null marks the end.
    const auto found = std::upper_bound(objects_.begin(), objects_.end(), arcs,
                                        [](const auto& key, const SubtreeObject& object) { return key < object.arcs; });
    return found != objects_.end() ? &*found : nullptr;
}

}  // namespace device_sim
