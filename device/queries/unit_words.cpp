/*
 * Turns the device's flag words into option values. MapUnitWords first clears the options, then
 * sets each one either straight from a presence bit or through a kind function, where several bits
 * together select one code. The kind functions return at the first match, so the order of their
 * tests is the order of precedence.
 */
#include "device/queries/unit_words.h"

namespace device {
namespace {

using settings::InstalledUnit;

// The bit must lie between 0 and 31, since a wider shift of a 32-bit word is undefined.
bool Bit(std::uint32_t word, int bit) { return ((word >> bit) & 1u) != 0; }

// One hole bit alone decides: three holes give 1, four give 2. With both set or both clear the
// locale decides.
std::uint8_t MultiFolderKind(const UnitWords& words, bool inches) {
    const bool threeHoles = Bit(words.w3, 5);
    const bool fourHoles = Bit(words.w3, 6);
    if (threeHoles != fourHoles) return threeHoles ? 1 : 2;
    return inches ? 1 : 2;
}

// The highest bit wins within a word, and W1 goes before W2: bits 10 and 12 of W1 together give 3,
// whatever W2 holds.
std::uint8_t StackerKind(const UnitWords& words) {
    if (Bit(words.w1, 12)) return 3;
    if (Bit(words.w1, 11)) return 2;
    if (Bit(words.w1, 10)) return 1;
    if (Bit(words.w2, 6)) return 6;
    if (Bit(words.w2, 5)) return 5;
    if (Bit(words.w2, 4)) return 4;
    return 0;
}

std::uint8_t SaddleStitcherKind(const UnitWords& words) {
    if (Bit(words.w1, 29)) return 2;
    return Bit(words.w1, 13) ? 1 : 0;
}

// Bit 0 with any of bits 1 to 3 gives 4, and bits 1 to 3 together give 5, both regardless of the
// roll feeder. Bits 1 and 2 alone give 3, or 7 with the roll feeder.
std::uint8_t PaperSourcesKind(const UnitWords& words) {
    const bool b0 = Bit(words.w1, 0);
    const bool b1 = Bit(words.w1, 1);
    const bool b2 = Bit(words.w1, 2);
    const bool b3 = Bit(words.w1, 3);
    const bool rollFeeder = Bit(words.w2, 1);
    if (b0 && (b1 || b2 || b3)) return 4;
    if (b1 && b2 && b3) return 5;
    if (b1 && (b2 || b3)) return rollFeeder ? 7 : 3;
    if (b1 || b2 || b3) return rollFeeder ? 6 : 1;
    return b0 ? 2 : 0;
}

std::uint8_t PunchUnitKind(const UnitWords& words, bool inches) {
    const bool two = Bit(words.w3, 4);
    const bool three = Bit(words.w3, 5);
    const bool four = Bit(words.w3, 6);
    // All three bits (W3 = 0x70) leave the kind open, so the locale picks it; bits 4 and 6 (0x50)
    // give 3 in either locale.
    if (two && three && four) return inches ? 2 : 3;
    if (two && three) return 2;
    if (two && four) return 3;
    if (two) return 1;
    return four ? 4 : 0;
}

}  // namespace

void MapUnitWords(const UnitWords& words, bool localeUsesInches, settings::InstallableOptions& options) {
    // The multi folder and the punch unit are set below only when present, so without this
    // clearing they would keep an earlier value.
    for (std::size_t byte = 1; byte < settings::kInstallableOptionsSize; ++byte) {
        options.Set(static_cast<InstalledUnit>(byte), 0);
    }
    if (Bit(words.w1, 9)) options.Set(InstalledUnit::MultiFolder, MultiFolderKind(words, localeUsesInches));
    options.Set(InstalledUnit::Stacker, StackerKind(words));
    options.Set(InstalledUnit::SaddleStitcher, SaddleStitcherKind(words));
    options.Set(InstalledUnit::SquareFoldUnit, Bit(words.w1, 21) ? 1 : 0);
    options.Set(InstalledUnit::CreasingUnit, Bit(words.w1, 23) ? 1 : 0);
    options.Set(InstalledUnit::TrimUnit, Bit(words.w1, 22) ? 1 : 0);
    options.Set(InstalledUnit::Binder, Bit(words.w1, 14) ? 1 : 0);
    options.Set(InstalledUnit::LargePostInserter, Bit(words.w1, 16) ? 1 : 0);
    options.Set(InstalledUnit::PaperSources, PaperSourcesKind(words));
    options.Set(InstalledUnit::Stapler, Bit(words.w1, 15) ? 1 : 0);
    if (Bit(words.w1, 27)) options.Set(InstalledUnit::PunchUnit, PunchUnitKind(words, localeUsesInches));
    options.Set(InstalledUnit::PostInserter, Bit(words.w1, 31) ? 1 : 0);
    options.Set(InstalledUnit::SaddleUnit, Bit(words.w1, 30) ? 1 : 0);
    options.Set(InstalledUnit::MultiHolePunch, Bit(words.w1, 18) ? 1 : 0);
    options.Set(InstalledUnit::RingBinder, Bit(words.w1, 8) ? 1 : 0);
    options.Set(InstalledUnit::EnvelopeUnit, Bit(words.w1, 28) ? 1 : 0);
    options.Set(InstalledUnit::ThirdPartyFinisher, Bit(words.w2, 3) ? 1 : 0);
}

}  // namespace device
