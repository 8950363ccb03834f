// Whether the crease side suits the output order, and the rule step that
// restores the fit.
#include "rules/options/crease_side_rules.h"

#include <array>
#include <optional>

#include "rules/engine/rule_setters.h"
#include "rules/engine/rule_table.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/enum_values.h"

using settings::CoreData;
using settings::Get;
namespace field = settings::field;
namespace values = settings::values;

namespace rules {

namespace {

namespace side = values::CreaseSide;
namespace faceUp = values::FaceUp;
namespace nTo1 = values::NTo1;

// Unknown stands for a Crease value beyond the known numbers. Neither table below has an entry
// with it, so such a record never matches and never gets a remedy.
enum class Creasing : std::uint8_t { Off, On, Unknown };

// The key of both tables below. Two keys are equal only if all four members agree, so a new member
// has to be filled in for each entry.
struct CreaseAndOutputOrder {
    Creasing crease;
    std::uint8_t side;
    std::uint8_t faceUp;
    std::uint8_t nTo1;

    friend constexpr bool operator==(const CreaseAndOutputOrder&, const CreaseAndOutputOrder&) = default;
};

// Relies on the numbers of creases lying between kOff and k4Pieces with nothing else among them.
// One to four creases all become On, because the fit with the output order does not depend on how
// many there are.
CreaseAndOutputOrder OrderOf(const CoreData& record) {
    const std::uint8_t crease = Get<field::Crease>(record);
    const Creasing creasing = crease == values::Crease::kOff       ? Creasing::Off
                              : crease <= values::Crease::k4Pieces ? Creasing::On
                                                                   : Creasing::Unknown;
    return {creasing, Get<field::CreaseSide>(record), Get<field::FaceUp>(record), Get<field::NTo1>(record)};
}

// Together with kMismatchCases this covers each combination of side, face and order once: eight
// with the crease on, and four with it off on the back side. The crease being off on the front
// side appears in neither table. A combination moved out of one table must go into the other.
constexpr std::array<CreaseAndOutputOrder, 5> kMatchingOrders{{
    {Creasing::Off, side::kBack, faceUp::kFalse, nTo1::kFalse},
    {Creasing::Off, side::kBack, faceUp::kTrue, nTo1::kFalse},
    {Creasing::Off, side::kBack, faceUp::kTrue, nTo1::kTrue},
    {Creasing::On, side::kFront, faceUp::kTrue, nTo1::kFalse},
    {Creasing::On, side::kBack, faceUp::kFalse, nTo1::kTrue},
}};

// One or two setter calls, made in order once each field they set, and the
// further field named, are free.
struct Remedy {
    OptionSetting first;
    std::optional<OptionSetting> second = std::nullopt;
    // This field is not written by the remedy, but it must not be in the middle of a change
    // either.
    std::optional<RuleTarget> alsoFree = std::nullopt;

    // Everything is checked before anything is set, so a remedy of two settings is never started
    // when its second field is taken.
    bool Applicable(const CoreData& record, const ChangeTracker& tracker) const {
        return !first.InProgress(record, tracker) && (!second.has_value() || !second->InProgress(record, tracker)) &&
               (!alsoFree.has_value() || !IsFieldInProgress(record, tracker, alsoFree->field));
    }
    // Does not check by itself whether the fields are free; Applicable has to be asked first.
    void Apply(CoreData& record, ChangeTracker& tracker) const {
        first.Apply(record, tracker);
        if (second.has_value()) second->Apply(record, tracker);
    }
};

constexpr OptionSetting kFaceUp = SetTo<field::FaceUp>(faceUp::kTrue);
constexpr OptionSetting kFaceDown = SetTo<field::FaceUp>(faceUp::kFalse);
constexpr OptionSetting kNTo1 = SetTo<field::NTo1>(nTo1::kTrue);
constexpr OptionSetting kNoNTo1 = SetTo<field::NTo1>(nTo1::kFalse);
constexpr OptionSetting kFrontSide = SetTo<field::CreaseSide>(side::kFront);
constexpr OptionSetting kBackSide = SetTo<field::CreaseSide>(side::kBack);
// Giving up the crease needs the crease side free as well.
constexpr Remedy kCreaseOff{SetTo<field::Crease>(values::Crease::kOff), std::nullopt, kRuleTarget<field::CreaseSide>};

// The remedies stand in order of preference, and unused places stay empty.
struct MismatchCase {
    CreaseAndOutputOrder order;
    std::array<std::optional<Remedy>, 3> remedies;
};

// Each remedy that changes side, face or order leads to an entry of kMatchingOrders. With creasing
// on, Front, face down and no N-to-1, turning face up gives the fourth matching order. If FaceUp
// is taken, Back with N-to-1 gives the fifth, and giving up the crease is the last resort. A new
// remedy should be traced to its result in the same way.
constexpr std::array<MismatchCase, 7> kMismatchCases{{
    {{Creasing::Off, side::kBack, faceUp::kFalse, nTo1::kTrue}, {Remedy{kNoNTo1}, Remedy{kFaceUp}}},
    {{Creasing::On, side::kFront, faceUp::kFalse, nTo1::kFalse},
     {Remedy{kFaceUp}, Remedy{kBackSide, kNTo1}, kCreaseOff}},
    {{Creasing::On, side::kFront, faceUp::kFalse, nTo1::kTrue}, {Remedy{kFaceUp, kNoNTo1}, Remedy{kBackSide}}},
    {{Creasing::On, side::kFront, faceUp::kTrue, nTo1::kTrue},
     {Remedy{kNoNTo1}, Remedy{kBackSide, kFaceDown}, kCreaseOff}},
    {{Creasing::On, side::kBack, faceUp::kFalse, nTo1::kFalse},
     {Remedy{kNTo1}, Remedy{kFaceUp, kFrontSide}, kCreaseOff}},
    {{Creasing::On, side::kBack, faceUp::kTrue, nTo1::kFalse}, {Remedy{kFrontSide}, Remedy{kFaceDown, kNTo1}}},
    {{Creasing::On, side::kBack, faceUp::kTrue, nTo1::kTrue},
     {Remedy{kFaceDown}, Remedy{kFrontSide, kNoNTo1}, kCreaseOff}},
}};

// At most one remedy is applied. If each of them needs a field that is being changed, the record
// stays as it is.
void ApplyFirstFreeRemedy(CoreData& record, ChangeTracker& tracker, const MismatchCase& mismatch) {
    for (const std::optional<Remedy>& remedy : mismatch.remedies) {
        if (remedy.has_value() && remedy->Applicable(record, tracker)) {
            remedy->Apply(record, tracker);
            return;
        }
    }
}

}  // namespace

// Also false for a crease that is off on the front side and for an unknown Crease value, so false
// alone does not mean that a remedy exists.
bool CreaseSideMatchesOutputOrder(const CoreData& record) {
    const CreaseAndOutputOrder order = OrderOf(record);
    for (const CreaseAndOutputOrder& matching : kMatchingOrders)
        if (order == matching) return true;
    return false;
}

void EnforceCreaseSideRules(CoreData& record, ChangeTracker& tracker) {
    if (Get<field::Fold>(record) != values::Fold::kNone) return;
    const CreaseAndOutputOrder order = OrderOf(record);
    // This combination has to be let through before the test below, which would report it as not
    // matching.
    if (order.crease == Creasing::Off && order.side == side::kFront) return;
    if (CreaseSideMatchesOutputOrder(record)) return;
    // The order is read again for each entry because a remedy changes the record. The entries
    // after it are then compared with the new state and not with the one found at the start.
    for (const MismatchCase& mismatch : kMismatchCases)
        if (OrderOf(record) == mismatch.order) ApplyFirstFreeRemedy(record, tracker, mismatch);
}

}  // namespace rules
