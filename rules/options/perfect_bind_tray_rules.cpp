// The rules of the tray that feeds the covers of a perfect-bound book. A
// paper tray that another rule asks for is kept only when it can feed
// covers; then the other cover options follow the tray: the binder's own
// tray takes no crease or slit, an inserter tray or the binder's tray gives
// a blank cover, a blank cover from a paper or inserter tray takes no
// separate covers, the roll feeder takes none at all, and a paper tray's
// media must suit covers.
#include <cstdint>

#include "rules/engine/rule_rows.h"
#include "rules/engine/rule_setters.h"
#include "rules/options/perfect_bind_tray_choice.h"
#include "rules/paper/media_rules.h"
#include "rules/paper/tray_media_fields.h"
#include "rules/units/unit_conditions.h"
#include "settings/paper/tray_media.h"
#include "settings/record/enum_values.h"

using settings::CoreData;
namespace field = settings::field;
namespace values = settings::values;

namespace rules {

namespace {

namespace tray = values::PerfectBindTray;
namespace mode = values::PerfectBindMode;
namespace coverTray = values::FrontCoverTray;
namespace insertTray = values::PIFrontCoverTray;
namespace crease = values::PerfectBindCrease;

constexpr ValueSet kInserterTrays = ValueRange(tray::kPITray1, tray::kPFUTray3);
constexpr ValueSet kPostInserterTrays{tray::kPITray1, tray::kPITray2};
// The trays that feed a separate cover: not the roll feeder, not the
// binder's tray.
constexpr ValueSet kSeparateCoverTrays = ValueRange(tray::kTray1, tray::kTray11) | kInserterTrays;
constexpr ValueSet kCreased = ValueSet::AllBut(crease::kNone, crease::kCount);

constexpr OptionHolds kBlankCover = Is<field::PerfectBindMode>(mode::kBlank);

constexpr RuleRow kCoverRows[] = {
    {.when = {tray::kPBTray},
     .target = kRuleTarget<field::PerfectBindCrease>,
     .fires = kCreased,
     .value = crease::kNone},
    {.when = kInserterTrays | ValueSet{tray::kPBTray},
     .target = kRuleTarget<field::PerfectBindMode>,
     .fires = {mode::k1In1Portrait, mode::k1In1Landscape, mode::k2In1, mode::k3In1},
     .value = mode::kBlank},
    {.when = kSeparateCoverTrays,
     .target = kRuleTarget<field::FrontCoverTray>,
     .fires = ValueRange(coverTray::kTray1, coverTray::kTray11),
     .value = coverTray::kNone,
     .also = kBlankCover},
    {.when = kSeparateCoverTrays,
     .target = kRuleTarget<field::BackCoverTray>,
     .fires = ValueRange(coverTray::kTray1, coverTray::kTray11),
     .value = coverTray::kNone,
     .also = kBlankCover},
    {.when = kSeparateCoverTrays,
     .target = kRuleTarget<field::PIFrontCoverTray>,
     .fires = ValueSet::AllBut(insertTray::kNone, insertTray::kCount),
     .value = insertTray::kNone,
     .also = kBlankCover},
    {.when = kSeparateCoverTrays,
     .target = kRuleTarget<field::PIBackCoverTray>,
     .fires = ValueSet::AllBut(insertTray::kNone, insertTray::kCount),
     .value = insertTray::kNone,
     .also = kBlankCover},
    {.when = kPostInserterTrays,
     .target = kRuleTarget<field::PerfectBindSlit>,
     .fires = {values::PerfectBindSlit::kTrue},
     .value = values::PerfectBindSlit::kFalse,
     .units = &PostInserterInstalled},
    {.when = kPostInserterTrays,
     .target = kRuleTarget<field::PerfectBindCrease>,
     .fires = kCreased,
     .value = crease::kNone,
     .units = &PostInserterInstalled},
    {.when = {tray::kPBTray},
     .target = kRuleTarget<field::PerfectBindSlit>,
     .fires = {values::PerfectBindSlit::kTrue},
     .value = values::PerfectBindSlit::kFalse},
    {.when = {tray::kRollFeeder},
     .target = kRuleTarget<field::PIFrontCoverTray>,
     .fires = ValueSet::AllBut(insertTray::kNone, insertTray::kCount),
     .value = insertTray::kNone},
    {.when = {tray::kRollFeeder},
     .target = kRuleTarget<field::PIBackCoverTray>,
     .fires = ValueSet::AllBut(insertTray::kNone, insertTray::kCount),
     .value = insertTray::kNone},
    {.when = {tray::kRollFeeder},
     .target = kRuleTarget<field::FrontCoverTray>,
     .fires = ValueSet::AllBut(coverTray::kNone, coverTray::kCount),
     .value = coverTray::kNone},
    {.when = {tray::kRollFeeder},
     .target = kRuleTarget<field::BackCoverTray>,
     .fires = ValueSet::AllBut(coverTray::kNone, coverTray::kCount),
     .value = coverTray::kNone},
};

// A paper tray that the user picked keeps its role; its media description
// is cleared when it cannot feed covers.
void FitPaperTrayMediaToCovers(CoreData& record, ChangeTracker& tracker) {
    const std::uint8_t cover = settings::Get<field::PerfectBindTray>(record);
    if (settings::Get<field::PerfectBindMode>(record) == mode::kNone || !NamesPaperTray(cover)) return;
    const std::int32_t source = TrayOfPerfectBindTray(cover);
    if (!MediaAllowedForFeature(settings::GetTrayMedia(source, record), media_feature::kPerfectBindCover,
                                tracker.Installed()))
        ClearMediaDescription(record, tracker, MediaFieldsOfTray(source));
}

}  // namespace

// A paper tray asked for by a rule (no outer call is setting the tray) is
// replaced by the first tray that can feed covers; the binder's tray when
// none can.
template <>
std::uint8_t ChosenValue<field::PerfectBindTray>(CoreData& record, std::uint8_t value, ChangeTracker& tracker) {
    std::int32_t chosen = value;
    if (tracker.InProgress().Count(FieldRef::Of<field::PerfectBindTray>(record)) == 1 && NamesPaperTray(value))
        chosen = PickPerfectBindTray(record, tracker.Installed(), value);
    if (chosen == kNoPerfectBindTray) return tray::kPBTray;
    return static_cast<std::uint8_t>(chosen);
}

template <>
void Rules<field::PerfectBindTray>(CoreData& record, std::uint8_t, ChangeTracker& tracker) {
    ApplyRuleRows(record, tracker, kRuleTarget<field::PerfectBindTray>, kCoverRows);
    FitPaperTrayMediaToCovers(record, tracker);
}

}  // namespace rules
