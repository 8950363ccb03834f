// The fold page's decisions from the settings alone: the multi-fold
// mismatch and whether the page's button stays.
#include "ui/pages/finishing/fold_page_state.h"

#include <gtest/gtest.h>

#include "settings/defaults/default_record.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/enum_values.h"
#include "ui/app/engine/changes/settings_observer.h"

namespace {

namespace field = settings::field;
namespace values = settings::values;
namespace flags = kestrum::change_flags;

// Each row names a fold, a crease count and a slit setting with the expected verdict. A multi
// letter fold alone is no mismatch, but one crease, four creases or a slit is enough to make it
// one. The multi center fold row has both a crease and a slit and still expects false.
TEST(FoldMismatch, OnlyAMultiTriFoldThatIsAlsoCreasedOrSlitIsCanceled) {
    const struct {
        std::uint8_t fold;
        std::uint8_t crease;
        std::uint8_t slit;
        bool mismatch;
    } cases[] = {
        {values::Fold::kMultiLetterFold, values::Crease::kOff, values::Slit::kOff, false},
        {values::Fold::kMultiLetterFold, values::Crease::k1Piece, values::Slit::kOff, true},
        {values::Fold::kMultiLetterFold, values::Crease::k4Pieces, values::Slit::kOff, true},
        {values::Fold::kMultiLetterFold, values::Crease::kOff, values::Slit::kFirstOnly, true},
        {values::Fold::kMultiLetterFold, values::Crease::k2Pieces, values::Slit::kAll, true},
        {values::Fold::kMultiCenterFold, values::Crease::k1Piece, values::Slit::kAll, false},
        {values::Fold::kLetterFold, values::Crease::k1Piece, values::Slit::kOff, false},
        {values::Fold::kNone, values::Crease::k3Pieces, values::Slit::kAll, false},
    };
    for (const auto& c : cases) {
        // The fields are set straight into a default record, so no rule runs between them and
        // every combination reaches the check exactly as written.
        settings::CoreData record = settings::DefaultCoreData();
        settings::Set<field::Fold>(record, c.fold);
        settings::Set<field::Crease>(record, c.crease);
        settings::Set<field::Slit>(record, c.slit);
        EXPECT_EQ(kestrum::HoldsMultiFoldMismatch(record), c.mismatch)
            << int(c.fold) << " " << int(c.crease) << " " << int(c.slit);
    }
}

// The group's flags: each field adds shown unless hidden, so the button
// goes only when all four are hidden.
TEST(FoldPageButton, GoesOnlyWhenTheFieldsAreHiddenAndNoneIsShown) {
    // The result has three states: true shows the button, false hides it, and an empty optional
    // gives no decision, as for a value change alone.
    const struct {
        int flags;
        std::optional<bool> shown;
    } cases[] = {
        {flags::kValueChanged, std::nullopt},
        {flags::kHidden, false},
        {flags::kHidden | flags::kEnabled, false},
        {flags::kHidden | flags::kValueChanged, false},
        {flags::kHidden | flags::kShown, true},
        {flags::kHidden | flags::kSomeValuesShown, true},
        {flags::kShown | flags::kEnabled, true},
        {flags::kShown | flags::kValueChanged, true},
        {flags::kSomeValuesHidden, true},
        {flags::kValueListChanged, true},
        {0, true},
    };
    // The comparison is between optionals, so an empty answer does not pass for false. Hexadecimal
    // output lets a failing combination be read bit by bit.
    for (const auto& c : cases) EXPECT_EQ(kestrum::FoldPageButtonShown(c.flags), c.shown) << std::hex << c.flags;
}

}  // namespace
