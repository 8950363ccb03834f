// The quick-print presets.
#include "ui/pages/general/generic_presets.h"

#include "rules/layer/apply_option.h"
#include "settings/record/enum_values.h"

namespace kestrum {

namespace {

namespace field = settings::field;
namespace values = settings::values;
using settings::InstalledUnit;

// Where the preset's values go: a record, or the engine's user changes.
struct RecordTarget {
    // Both targets only hold references, so they must not outlive the call they are built for.
    settings::CoreData& record;
    const settings::InstallableOptions& installed;

    // Both targets offer the same Set, so one template per preset serves a record and the engine
    // without a common base class.
    template <class F>
    void Set(rules::OptionValueType<F> value) const {
        rules::Apply<F>(record, value, nullptr, &installed);
    }
};

struct EngineTarget {
    ChangeEngine& engine;

    template <class F>
    void Set(rules::OptionValueType<F> value) const {
        engine.UserSet<F>(value);
    }
};

bool HasSaddle(const settings::InstallableOptions& installed) {
    return installed.Installed(InstalledUnit::SaddleStitcher) || installed.Installed(InstalledUnit::SaddleUnit);
}

// Stitch, Trim and FoldDirection are not set here. IsOneSheetPerPage compares these same four
// fields, so a field added here needs its test there, or the button could light up for settings
// that differ from the preset.
template <class Target>
void SetOneSheetPerPage(const Target& target, std::uint8_t duplex) {
    target.template Set<field::Duplex>(duplex);
    target.template Set<field::Fold>(values::Fold::kNone);
    target.template Set<field::Layout>(values::Layout::kNone);
    target.template Set<field::NUpCount>(values::NUpCount::k1);
}

// Without a saddle only two fields are set, and the fold and stitch fields are not touched. With
// one there are five, or six when trim is asked for. IsBooklet has to follow the same cases.
template <class Target>
void SetBooklet(const Target& target, bool saddle, bool trim) {
    target.template Set<field::Layout>(values::Layout::kBooklet);
    target.template Set<field::Duplex>(values::Duplex::kTrue);
    if (!saddle) return;
    target.template Set<field::Fold>(values::Fold::kMultiCenterFold);
    target.template Set<field::FoldDirection>(values::FoldDirection::kOutside);
    target.template Set<field::Stitch>(values::Stitch::k2Positions);
    if (trim) target.template Set<field::Trim>(values::Trim::kTrue);
}

// The caller decides saddle and trim, because the two overloads of ApplyQuickPreset differ on the
// trim. Both flags matter to the booklet alone.
template <class Target>
void Apply(QuickPreset preset, const Target& target, bool saddle, bool trim) {
    switch (preset) {
    case QuickPreset::kSimplex: SetOneSheetPerPage(target, values::Duplex::kFalse); break;
    case QuickPreset::kDuplex: SetOneSheetPerPage(target, values::Duplex::kTrue); break;
    case QuickPreset::kBooklet: SetBooklet(target, saddle, trim); break;
    }
}

bool IsOneSheetPerPage(const settings::CoreData& record, std::uint8_t duplex) {
    return settings::Get<field::Duplex>(record) == duplex &&
           settings::Get<field::Fold>(record) == values::Fold::kNone &&
           settings::Get<field::Layout>(record) == values::Layout::kNone &&
           settings::Get<field::NUpCount>(record) == values::NUpCount::k1;
}

// What is required grows with the units: layout and duplex in any case, the fold, its direction
// and the stitch with either saddle device, and the trim with the stitcher. A record with booklet
// layout, two-sided and no fold therefore matches on a printer with neither device, but not on one
// with a saddle unit.
bool IsBooklet(const settings::CoreData& record, const settings::InstallableOptions& installed) {
    if (settings::Get<field::Layout>(record) != values::Layout::kBooklet ||
        settings::Get<field::Duplex>(record) != values::Duplex::kTrue)
        return false;
    if (HasSaddle(installed) && (settings::Get<field::FoldDirection>(record) != values::FoldDirection::kOutside ||
                                 settings::Get<field::Fold>(record) != values::Fold::kMultiCenterFold ||
                                 settings::Get<field::Stitch>(record) != values::Stitch::k2Positions))
        return false;
    // With a saddle unit alone the trim is ignored, so a booklet matches whether or not it is
    // trimmed.
    return !installed.Installed(InstalledUnit::SaddleStitcher) ||
           settings::Get<field::Trim>(record) == values::Trim::kTrue;
}

}  // namespace

// The page calls this on a copy of the live settings to draw a button's picture, so showing a
// preset does not change the user's job.
void ApplyQuickPreset(QuickPreset preset, settings::CoreData& record, const settings::InstallableOptions& installed) {
    Apply(preset, RecordTarget{record, installed}, HasSaddle(installed),
          installed.Installed(InstalledUnit::SaddleStitcher));
}

void ApplyQuickPreset(QuickPreset preset, ChangeEngine& engine) {
    const bool saddle = HasSaddle(engine.Installed());
    // With a saddle unit and no stitcher this makes six changes, the trim among them, where the
    // record overload sets five values.
    Apply(preset, EngineTarget{engine}, saddle, saddle);
}

// At most one preset matches a record: the booklet needs another Layout than the other two, and
// those differ in Duplex.
bool MatchesQuickPreset(QuickPreset preset, const settings::CoreData& record,
                        const settings::InstallableOptions& installed) {
    switch (preset) {
    case QuickPreset::kSimplex: return IsOneSheetPerPage(record, values::Duplex::kFalse);
    case QuickPreset::kDuplex: return IsOneSheetPerPage(record, values::Duplex::kTrue);
    case QuickPreset::kBooklet: return IsBooklet(record, installed);
    }
    // Reached only by a value outside the three enumerators, which matches nothing, just as Apply
    // sets nothing for it.
    return false;
}

}  // namespace kestrum
