/*
 * Turns the text of a PJL option-status answer into unit bits. A constant table pairs known keys
 * and values with bits in three words; the reader looks up the key of each row in the answer
 * through a POSIX regular expression and ORs in the bits when the value matches exactly. The
 * lookup returns values trimmed and unquoted, so the table holds bare text, and a key that is not
 * set gives an empty string, which matches no row.
 */
#include "device/queries/pjl_status_value.h"

#include <regex.h>

#include <array>
#include <cstdint>

namespace device {
namespace {

constexpr char kBlanks[] = " \t\r\n";

void Trim(std::string& text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    // Text of nothing but blanks has no first character to keep, and calling substr with npos
    // would throw.
    if (first == std::string::npos) {
        text.clear();
        return;
    }
    text = text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// Builds a mask from bit numbers, which must lie in 0 to 31: Bits({4, 5}) is 0x30. The unsigned 1u
// matters for bit 31, which the table uses.
constexpr std::uint32_t Bits(std::initializer_list<int> bits) {
    std::uint32_t word = 0;
    for (const int bit : bits) word |= 1u << bit;
    return word;
}

struct PjlUnitRow {
    const char* key;
    const char* value;
    std::uint32_t w1;
    std::uint32_t w2;
    std::uint32_t w3;
};

// No key and value pair occurs twice, so at most one row per key applies. Counts and combinations
// therefore need rows of their own: "QJ-381x2" sets bits 1 and 2, while "QF-351x2" sets only bit
// 11. A punch kit sets its unit in one word and its hole pattern in w3.
constexpr std::array<PjlUnitRow, 32> kUnitRows = {{
    {"PUNCHKIT", "QL-401(2H)", Bits({27}), 0, Bits({4})},
    {"PUNCHKIT", "QL-401(3H)", Bits({27}), 0, Bits({4, 5})},
    {"PUNCHKIT", "QL-401(4H)", Bits({27}), 0, Bits({4, 6})},
    {"PUNCHKIT", "QL-401(S4H)", Bits({27}), 0, Bits({6})},
    {"PUNCHKIT", "QC-313(3H)", Bits({9}), 0, Bits({5})},
    {"PUNCHKIT", "QC-313(4H)", Bits({9}), 0, Bits({6})},
    {"LARGESTACKERKIT", "QF-351", Bits({10}), 0, 0},
    {"LARGESTACKERKIT", "QF-351x2", Bits({11}), 0, 0},
    {"LARGESTACKERKIT", "QF-351x3", Bits({12}), 0, 0},
    {"LARGESTACKERKIT", "QF-352", 0, Bits({4}), 0},
    {"LARGESTACKERKIT", "QF-352x2", 0, Bits({5}), 0},
    {"LARGESTACKERKIT", "QF-352x3", 0, Bits({6}), 0},
    {"SADDLEKIT", "QM-412", Bits({30}), 0, 0},
    {"SADDLEKIT", "QM-411", Bits({13}), 0, 0},
    {"SADDLEKIT", "QM-413", Bits({29}), 0, 0},
    {"SQUAREKIT", "QC-314", Bits({21}), 0, 0},
    {"CREASINGKIT", "QA-311", Bits({23}), 0, 0},
    {"TUUNIT", "QN-421", Bits({22}), 0, 0},
    {"STAPLEKIT", "ENABLE", Bits({15}), 0, 0},
    {"PERFECTBINDKIT", "ENABLE", Bits({14}), 0, 0},
    {"SMARTPUNCHUNIT", "ENABLE", Bits({18}), 0, 0},
    {"RINGBINDKIT", "ENABLE", Bits({8}), 0, 0},
    {"PFUNIT", "QJ-386", Bits({0}), 0, 0},
    {"PFUNIT", "QJ-381", Bits({1}), 0, 0},
    {"PFUNIT", "QJ-381x2", Bits({1, 2}), 0, 0},
    {"PFUNIT", "QJ-381x3", Bits({1, 2, 3}), 0, 0},
    {"PFUNIT", "QJ-381+QJ-386", Bits({1, 0}), 0, 0},
    {"INTRAY", "FEEDER", 0, Bits({1}), 0},
    {"PIPFUNIT", "ENABLE", Bits({16}), 0, 0},
    {"PI", "QK-391", Bits({31}), 0, 0},
    {"ENVELOPEFUSINGUNIT", "ENABLE", Bits({28}), 0, 0},
    {"THIRDPARTYFINISHERUNIT", "ENABLE", 0, Bits({3}), 0},
}};

}  // namespace

std::string PjlStatusValue(const std::string& answer, std::string_view key) {
    // Group 2 is the value. The key goes into the pattern unescaped, so it must not contain
    // regular expression characters; the table's keys are plain capital letters.
    const std::string pattern = "(@PJL[ \t]+SET[ \t]+|[ \t]*)" + std::string(key) + "[ \t]*=(.*)";
    regex_t expression;
    // REG_NEWLINE stops the dot at the line end, so a value cannot run into the next line. A
    // carriage return before it is still captured and is removed by Trim.
    if (regcomp(&expression, pattern.c_str(), REG_EXTENDED | REG_NEWLINE) != 0) return {};
    regmatch_t groups[3];
    std::string value;
    if (regexec(&expression, answer.c_str(), 3, groups, 0) == 0 && groups[2].rm_so >= 0) {
        value = answer.substr(static_cast<std::size_t>(groups[2].rm_so),
                              static_cast<std::size_t>(groups[2].rm_eo - groups[2].rm_so));
    }
    regfree(&expression);
    Trim(value);
    // The length test keeps a single quote character from being taken as both the opening and the
    // closing one.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
        value = value.substr(1, value.size() - 2);
        Trim(value);
    }
    return value;
}

void ReadPjlUnitWords(const std::string& answer, UnitWords& words) {
    for (const PjlUnitRow& row : kUnitRows) {
        // Each row searches the answer afresh, and since matches are only ORed in, the order of
        // the rows has no effect.
        if (PjlStatusValue(answer, row.key) != row.value) continue;
        words.w1 |= row.w1;
        words.w2 |= row.w2;
        words.w3 |= row.w3;
    }
}

}  // namespace device
