// The valid configurations of the optional units, which FitInstallableOptions
// chooses from: 147 rows of eleven columns. Each row is written as the units
// it has, by letter in column order: S stapler, I post inserter, P punch
// unit, U saddle unit, M multi-hole punch, R ring binder, F folder, then the
// stacker count as a digit (none: 0), T the stitcher group (saddle
// stitcher, creasing, trim or square-fold unit), B binder, X external
// finisher; "-" is the row with nothing.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "settings/record/installable_options.h"

namespace rules {

enum class UnitColumn : std::size_t {
    kStapler,
    kPostInserter,
    kPunchUnit,  // any kind
    kSaddleUnit,
    kMultiHolePunch,
    kRingBinder,
    kFolder,        // any kind
    kStackerCount,  // 0 to 3
    kStitcherGroup,
    kBinder,
    kThirdPartyFinisher,
};

inline constexpr std::size_t kUnitColumnCount = 11;
inline constexpr std::size_t kValidUnitConfigurationCount = 147;

// Every column holds 0 or 1 but the stacker count.
using UnitConfiguration = std::array<std::uint8_t, kUnitColumnCount>;

constexpr std::uint8_t& ColumnOf(UnitConfiguration& row, UnitColumn column) {
    return row[static_cast<std::size_t>(column)];
}
constexpr std::uint8_t ColumnOf(const UnitConfiguration& row, UnitColumn column) {
    return row[static_cast<std::size_t>(column)];
}

// The row a code stands for; a letter out of column order, twice or unknown
// is refused at compile time.
constexpr UnitConfiguration UnitConfigurationFromCode(std::string_view code) {
    constexpr std::string_view kLettersBeforeCount = "SIPUMRF";
    constexpr std::string_view kLettersAfterCount = "TBX";
    UnitConfiguration row{};
    if (code == "-") return row;
    std::size_t next = 0;  // the first column a letter may still name
    for (const char letter : code) {
        std::size_t column = 0;
        if (const std::size_t before = kLettersBeforeCount.find(letter); before != std::string_view::npos) {
            column = before;
        } else if (letter >= '1' && letter <= '3') {
            column = static_cast<std::size_t>(UnitColumn::kStackerCount);
        } else if (const std::size_t after = kLettersAfterCount.find(letter); after != std::string_view::npos) {
            column = static_cast<std::size_t>(UnitColumn::kStitcherGroup) + after;
        } else {
            throw "unknown letter in a unit configuration";
        }
        if (column < next) throw "unit configuration letters out of column order";
        row[column] = letter >= '1' && letter <= '3' ? static_cast<std::uint8_t>(letter - '0') : 1;
        next = column + 1;
    }
    return row;
}

namespace unit_configuration_rows {

inline constexpr std::array<std::string_view, kValidUnitConfigurationCount> kCodes = {
    "-",    "F",     "F1",     "F2",     "F1T",   "F1B",   "SF1",    "SUF1",   "FT",    "FTB",  "SFTB",  "SFT",
    "FB",   "SFB",   "SUFB",   "SF",     "SUF",   "1",     "2",      "3",      "2T",    "2B",   "S2",    "SP2",
    "SPU2", "SU2",   "SI2",    "SIP2",   "SIPU2", "SIU2",  "1T",     "1TB",    "S1T",   "SP1T", "SI1T",  "SIP1T",
    "1B",   "S1B",   "SP1B",   "SPU1B",  "SU1B",  "SI1B",  "SIP1B",  "SIPU1B", "SIU1B", "S1",   "SP1",   "SPU1",
    "SU1",  "SI1",   "SIP1",   "SIPU1",  "SIU1",  "T",     "TB",     "STB",    "SPTB",  "SITB", "SIPTB", "ST",
    "SPT",  "SIT",   "SIPT",   "B",      "SB",    "SPB",   "SPUB",   "SUB",    "SIB",   "SIPB", "SIPUB", "SIUB",
    "S",    "SP",    "SPU",    "SU",     "SI",    "SIP",   "SIPU",   "SIU",    "SMF",   "SUMF", "SMFT",  "M1B",
    "SM1",  "SPM1",  "SPUM1",  "SUM1",   "SIM1",  "SIPM1", "SIPUM1", "SIUM1",  "SMT",   "SPMT", "SIMT",  "SIPMT",
    "MB",   "SMB",   "SPMB",   "SPUMB",  "SUMB",  "SIMB",  "SIPMB",  "SIPUMB", "SIUMB", "SM",   "SPM",   "SPUM",
    "SUM",  "SIM",   "SIPM",   "SIPUM",  "SIUM",  "SRF",   "SURF",   "R1B",    "SR1",   "SPR1", "SPUR1", "SUR1",
    "SIR1", "SIPR1", "SIPUR1", "SIUR1",  "SRT",   "SPRT",  "SIRT",   "SIPRT",  "RB",    "SRB",  "SPRB",  "SPURB",
    "SURB", "SIRB",  "SIPRB",  "SIPURB", "SIURB", "SR",    "SPR",    "SPUR",   "SUR",   "SIR",  "SIPR",  "SIPUR",
    "SIUR", "1X",    "2X",
};

constexpr std::array<UnitConfiguration, kValidUnitConfigurationCount> FromCodes() {
    std::array<UnitConfiguration, kValidUnitConfigurationCount> rows{};
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = UnitConfigurationFromCode(kCodes[i]);
    return rows;
}

}  // namespace unit_configuration_rows

inline constexpr std::array<UnitConfiguration, kValidUnitConfigurationCount> kValidUnitConfigurations =
    unit_configuration_rows::FromCodes();

// The eleven columns of the installed units as they stand.
UnitConfiguration UnitConfigurationOf(const settings::InstallableOptions& installed) noexcept;

// The column of a unit byte: the stitcher group's for the saddle stitcher
// and the creasing, trim and square-fold units; none for the paper sources,
// the large post inserter, the envelope unit and the known flag.
std::optional<UnitColumn> ColumnOfUnit(settings::InstalledUnit unit) noexcept;

}  // namespace rules
