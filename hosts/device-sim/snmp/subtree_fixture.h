// The objects of the simulated device's enterprise subtree, read from a
// fixture file with one object per line:
//
//   <dotted identifier> integer <decimal>
//   <dotted identifier> gauge <decimal>
//   <dotted identifier> string <text to the end of the line, may be empty>
//   <dotted identifier> octet <hexadecimal bytes, blank-separated>
//
// Blank lines and lines starting with "#" are skipped.
#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace device_sim {

struct SubtreeObject {
    std::vector<std::uint32_t> arcs;
    std::string type;   // as the agent's pass-through protocol names it
    std::string value;  // as that protocol writes it
};

class SubtreeFixture {
public:
    // False with the number of the first line that does not parse.
    bool Read(std::istream& input, std::size_t& badLine);

    const SubtreeObject* Find(const std::vector<std::uint32_t>& arcs) const;
    // The first object after the identifier, in identifier order.
    const SubtreeObject* Next(const std::vector<std::uint32_t>& arcs) const;

private:
    std::vector<SubtreeObject> objects_;  // sorted by identifier
};

// Dotted arcs, a leading dot allowed; nothing for anything else.
std::optional<std::vector<std::uint32_t>> ParseArcs(const std::string& text);
std::string ArcsText(const std::vector<std::uint32_t>& arcs);

}  // namespace device_sim
