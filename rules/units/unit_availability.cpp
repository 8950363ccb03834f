/*
 * Answers, from the installed unit bytes alone, whether one numbered option value is out of reach.
 * TrayUnavailable holds the paper source table for the input trays, and the header page, tab and
 * perfect bind tests shift their own numbering onto it before asking. Finisher options are decided
 * from the presence, count or kind of units. The public predicates return true for a refusal,
 * except PICoverTrayChoiceAllowed, which turns the answer round and also handles an unset value
 * and a null configuration.
 */
#include "rules/units/unit_availability.h"

#include <initializer_list>

using settings::InstallableOptions;

namespace rules {

namespace {

using Unit = settings::InstalledUnit;

bool OneOf(std::uint8_t value, std::initializer_list<std::uint8_t> values) {
    for (std::uint8_t v : values)
        if (value == v) return true;
    return false;
}

// The values of OutputBin.
enum OutputBinValue : std::uint8_t {
    // Numbered from 0 in this order up to 14, so inserting a name would shift the later bins away
    // from the stored values.
    kBinAuto,
    kStackerAuto,
    kStacker1Main,
    kStacker1Sub,
    kStacker2Main,
    kStacker2Sub,
    kStacker3Main,
    kStacker3Sub,
    kMultiFoldMain,
    kMultiFoldSub,
    kSaddleSub,
    kStaplerMain,
    kStaplerSub,
    kBinderSub,
    kThirdPartyFinisherTray,
};

// The third-party finisher is not counted, so on its own it makes neither its tray nor a bin past
// the table available.
bool FinisherInstalled(const InstallableOptions& io) {
    return io.Installed(Unit::Stapler) || io.Installed(Unit::MultiHolePunch) || io.Installed(Unit::MultiFolder) ||
           io.Installed(Unit::Stacker) || io.Installed(Unit::SaddleStitcher) || io.Installed(Unit::Binder);
}

// Needs the folder with none of the four units tested beside it, and either no stacker or exactly
// three; one or two stackers rule the bin out.
bool MultiFoldMainUnavailable(const InstallableOptions& io) {
    const std::uint8_t stackers = io.StackerCount();
    const bool available = io.Installed(Unit::MultiFolder) && !io.Installed(Unit::Stapler) &&
                           !io.Installed(Unit::MultiHolePunch) && !io.Installed(Unit::SaddleStitcher) &&
                           !io.Installed(Unit::Binder) && (stackers == 0 || stackers == 3);
    return !available;
}

bool InserterTraysMissing(const InstallableOptions& io) {
    return !io.Installed(Unit::MultiFolder) && !io.Installed(Unit::PostInserter);
}

}  // namespace

// Kind 6, for example, gives trays 3 to 5 and the roll feeder at 12 but not 6 to 11, while kind 5
// gives 3 to 11 but not 12.
bool TrayUnavailable(std::uint8_t tray, const InstallableOptions& installed) noexcept {
    const std::uint8_t sources = installed[Unit::PaperSources];
    if (tray <= 2) return false;
    if (tray <= 5) return sources == 0;
    if (tray <= 8) return OneOf(sources, {0, 1, 2, 6});
    if (tray <= 11) return OneOf(sources, {0, 1, 2, 3, 4, 6, 7});
    if (tray == 12) return sources <= 5;
    return false;
}

bool HeaderPageTrayUnavailable(std::uint8_t tray, const InstallableOptions& installed) noexcept {
    // Off stands before the InputSlot numbering, which begins with Auto.
    return tray != 0 && TrayUnavailable(static_cast<std::uint8_t>(tray - 1), installed);
}

// The limit of 10 keeps 11 from being shifted to 12 and tested as the roll feeder.
bool TabTrayUnavailable(std::uint8_t tray, const InstallableOptions& installed) noexcept {
    // The tab trays begin with Tray1 and end with Tray11.
    return tray <= 10 && TrayUnavailable(static_cast<std::uint8_t>(tray + 1), installed);
}

bool PerfectBindTrayUnavailable(std::uint8_t tray, const InstallableOptions& installed) noexcept {
    if (tray == 0) return false;
    if (!installed.Installed(Unit::Binder)) return true;
    if (tray == 1 || tray >= 17) return false;
    if (tray <= 11) return TrayUnavailable(static_cast<std::uint8_t>(tray + 1), installed);
    // With the folder and PostInserter at 0, values 12 and 13 are given; PostInserter at 1 refuses
    // them even beside a folder.
    if (tray <= 13) return InserterTraysMissing(installed) || installed[Unit::PostInserter] == 1;
    return !installed.Installed(Unit::LargePostInserter);
}

bool PICoverTrayUnavailable(std::uint8_t tray, const InstallableOptions& installed) noexcept {
    if (tray == 0) return false;
    if (tray <= 2) return InserterTraysMissing(installed);
    if (tray <= 5) return !installed.Installed(Unit::LargePostInserter);
    return InserterTraysMissing(installed) && !installed.Installed(Unit::LargePostInserter);
}

bool OutputBinUnavailable(std::uint8_t bin, const InstallableOptions& installed) noexcept {
    const std::uint8_t stackers = installed.StackerCount();
    switch (bin) {
    case kBinAuto: return false;
    case kStackerAuto: return stackers < 2;
    case kStacker1Main:
    case kStacker1Sub: return stackers == 0;
    case kStacker2Main:
    case kStacker2Sub: return stackers < 2;
    case kStacker3Main:
    case kStacker3Sub: return stackers < 3;
    case kMultiFoldMain: return MultiFoldMainUnavailable(installed);
    case kMultiFoldSub:
        // A binder takes this bin away unless a saddle stitcher or a stacker is installed too.
        return !installed.Installed(Unit::MultiFolder) ||
               (installed.Installed(Unit::Binder) && !installed.Installed(Unit::SaddleStitcher) &&
                !installed.Installed(Unit::Stacker));
    case kSaddleSub: return !installed.Installed(Unit::SaddleStitcher);
    case kStaplerMain:
    case kStaplerSub: return !installed.Installed(Unit::Stapler);
    case kBinderSub: return !installed.Installed(Unit::Binder);
    case kThirdPartyFinisherTray:
        return !installed.Installed(Unit::ThirdPartyFinisher) || !FinisherInstalled(installed);
    default: return !FinisherInstalled(installed);
    }
}

bool PunchUnavailable(std::uint8_t punch, const InstallableOptions& installed) noexcept {
    const std::uint8_t punchUnit = installed[Unit::PunchUnit];
    const std::uint8_t folder = installed[Unit::MultiFolder];
    switch (punch) {
    case 0: return false;
    // Unit and folder kinds act together: punch unit 2 with folder 2 gives punch 1 but neither 2
    // nor 3, while folder 2 without a punch unit gives 1 and 3.
    case 1: return !(OneOf(punchUnit, {1, 2, 3}) || (punchUnit == 0 && folder != 0));
    case 2: return !((punchUnit == 2 && folder != 2) || (punchUnit == 0 && folder == 1));
    case 3: return !((OneOf(punchUnit, {3, 4}) && folder != 1) || (punchUnit == 0 && folder == 2));
    case 4: return !installed.Installed(Unit::MultiHolePunch);
    default: return punchUnit == 0 && folder == 0 && !installed.Installed(Unit::MultiHolePunch);
    }
}

bool FoldUnavailable(std::uint8_t fold, const InstallableOptions& installed) noexcept {
    const bool folder = installed.Installed(Unit::MultiFolder);
    const bool saddle = installed.Installed(Unit::SaddleStitcher) || installed.Installed(Unit::SaddleUnit);
    if (fold == 0) return false;
    if (fold <= 7) return !folder;
    if (fold <= 9) return !saddle;
    return !folder && !saddle;
}

bool PICoverTrayChoiceAllowed(const OptionValue<std::uint8_t>& value, const InstallableOptions* installed) noexcept {
    // Unset is tested first, so it is refused even with a null configuration; the null test must
    // then precede the dereference.
    if (value.unset) return false;
    if (installed == nullptr) return true;
    return !PICoverTrayUnavailable(value.value, *installed);
}

}  // namespace rules
