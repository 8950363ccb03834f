/*
 * Checks how MapUnitWords combines three words of device bits, and the inch or metric locale, into
 * one value for each installed unit. Each case builds its words with Bits and the expected
 * settings with Units. The options are filled with a marker value before the call, so the
 * comparison also shows which units the mapping leaves unwritten.
 */
#include "device/queries/unit_words.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

namespace {

using settings::InstallableOptions;
using settings::InstalledUnit;

// Bits({4, 5, 6}) gives 0x70. Bit numbers must lie in 0 to 31; the unsigned 1 keeps the shift to
// bit 31 well defined.
constexpr std::uint32_t Bits(std::initializer_list<int> bits) {
    std::uint32_t word = 0;
    for (const int bit : bits) word |= 1u << bit;
    return word;
}

// Units that are not named keep their default value, so a case lists just the ones it expects to
// be set.
InstallableOptions Units(std::initializer_list<std::pair<InstalledUnit, std::uint8_t>> units) {
    InstallableOptions options;
    for (const auto& [unit, value] : units) options.Set(unit, value);
    return options;
}

TEST(MapUnitWords, TurnsTheThreeWordsIntoTheUnits) {
    const struct {
        const char* what;
        // The three words in their declared order. Bit 27 of the first is the punch kit, without
        // which the hole counts in bits 4 to 6 of the third give no punch unit.
        device::UnitWords words;
        // Changes the result for the same bits: with all hole counts, the folder and punch are 1
        // and 2 for inches but 2 and 3 for metric.
        bool inches;
        InstallableOptions expected;
    } cases[] = {
        {"folder and punch with all hole counts, inch locale",
         {Bits({9, 27}), 0, Bits({4, 5, 6})},
         true,
         Units({{InstalledUnit::MultiFolder, 1}, {InstalledUnit::PunchUnit, 2}})},
        {"the same, metric locale",
         {Bits({9, 27}), 0, Bits({4, 5, 6})},
         false,
         Units({{InstalledUnit::MultiFolder, 2}, {InstalledUnit::PunchUnit, 3}})},
        {"folder with three holes, punch with two and four",
         {Bits({9, 27}), 0, Bits({4, 6})},
         false,
         Units({{InstalledUnit::MultiFolder, 2}, {InstalledUnit::PunchUnit, 3}})},
        {"four holes alone", {Bits({27}), 0, Bits({6})}, true, Units({{InstalledUnit::PunchUnit, 4}})},
        {"hole counts without the punch kit", {0, 0, Bits({4, 5})}, true, Units({})},
        {"both saddle stitchers", {Bits({13, 29}), 0, 0}, true, Units({{InstalledUnit::SaddleStitcher, 2}})},
        {"largest stacker of the first series wins",
         {Bits({10, 12}), Bits({4}), 0},
         true,
         Units({{InstalledUnit::Stacker, 3}})},
        {"second series", {0, Bits({5}), 0}, true, Units({{InstalledUnit::Stacker, 5}})},
        {"one paper feed unit of the other kind", {Bits({0}), 0, 0}, true, Units({{InstalledUnit::PaperSources, 2}})},
        {"both kinds of paper feed unit", {Bits({0, 3}), 0, 0}, true, Units({{InstalledUnit::PaperSources, 4}})},
        {"three feed units", {Bits({1, 2, 3}), 0, 0}, true, Units({{InstalledUnit::PaperSources, 5}})},
        {"two feed units and the roll feeder",
         {Bits({1, 2}), Bits({1}), 0},
         true,
         Units({{InstalledUnit::PaperSources, 7}})},
        {"one feed unit and the roll feeder",
         {Bits({2}), Bits({1}), 0},
         true,
         Units({{InstalledUnit::PaperSources, 6}})},
        {"the single units",
         {Bits({8, 14, 15, 16, 18, 21, 22, 23, 28, 30, 31}), Bits({3}), 0},
         true,
         Units({{InstalledUnit::RingBinder, 1},
                {InstalledUnit::Binder, 1},
                {InstalledUnit::Stapler, 1},
                {InstalledUnit::LargePostInserter, 1},
                {InstalledUnit::MultiHolePunch, 1},
                {InstalledUnit::SquareFoldUnit, 1},
                {InstalledUnit::TrimUnit, 1},
                {InstalledUnit::CreasingUnit, 1},
                {InstalledUnit::EnvelopeUnit, 1},
                {InstalledUnit::SaddleUnit, 1},
                {InstalledUnit::PostInserter, 1},
                {InstalledUnit::ThirdPartyFinisher, 1}})},
    };
    for (const auto& c : cases) {
        InstallableOptions options;
        // Fills every byte with 9, so a unit whose bits are absent must be reset by the mapping
        // and not merely skipped.
        for (std::size_t byte = 0; byte < settings::kInstallableOptionsSize; ++byte) {
            options.Set(static_cast<InstalledUnit>(byte), 9);
        }
        device::MapUnitWords(c.words, c.inches, options);
        InstallableOptions expected = c.expected;
        // Known is the one unit the mapping must not touch, so it still holds the 9 from the loop
        // above.
        expected.Set(InstalledUnit::Known, 9);
        EXPECT_EQ(options, expected) << c.what;
    }
}

}  // namespace
