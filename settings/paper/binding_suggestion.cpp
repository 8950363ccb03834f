/*
 * Proposes a binding edge for a record from its output paper, layout, orientation and present
 * binding. SuggestedBinding reduces the paper to a listing, scans the case table for the first row
 * that matches and learns from it whether the binding belongs at the side or on top. A binding
 * already there is returned unchanged; otherwise AlternateBinding supplies one on the other edge.
 * The record is only read.
 */
#include "settings/paper/binding_suggestion.h"

#include <array>

#include "settings/paper/output_paper.h"
#include "settings/paper/paper_rule_tables.h"
#include "settings/paper/paper_size_table.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/enum_values.h"

namespace settings {

namespace {

constexpr std::int32_t kBindingLeft = values::Binding::kLeft;
constexpr std::int32_t kBindingRight = values::Binding::kRight;
constexpr std::int32_t kBindingTop = values::Binding::kTop;
constexpr std::int32_t kStapleOneLeft = values::Staple::k1StapleLeft;
constexpr std::int32_t kStapleOneRight = values::Staple::k1StapleRight;
constexpr std::int32_t kOrientationPortrait = values::Orientation::kPort;
constexpr std::int32_t kOrientationLandscape = values::Orientation::kLand;

// True for 2, 4, 6, 8, 10 and 12; false for 1, 9 and 16.
bool IsReversedNUp(std::int32_t nUpCount) { return nUpCount >= 2 && nUpCount <= 12 && nUpCount % 2 == 0; }

// How the binding-suggestion table lists a paper. A case of the table asks
// for one of the first three; a custom sheet, and a paper listed with a rule
// other than 1 and 2, meet every case's condition, so they take the first
// case that fits the layout and orientation and behave as unlisted.
enum class PaperListing { Unlisted, RefusedShortEdgeFirst, RefusedLongEdgeFirst, AnyCase };

PaperListing ListingOf(std::int32_t paperId) {
    if (paperId == kCustomPaperId) return PaperListing::AnyCase;
    const PaperSizeInfo* row = FindPaperSize(paperId);
    // A paper without a row in the size table is looked up under the custom class, so it can still
    // meet a rule; only the custom paper id skips the rules altogether.
    const std::int32_t paperClass = row != nullptr ? row->targetCode : kCustomPaperClass;
    const PaperRuleRow* rule = FindPaperRuleRow(PaperRuleTable(nullptr, paper_feature::kBindingSuggestion), paperClass);
    if (rule == nullptr) return PaperListing::Unlisted;
    if (rule->rule == kPaperRefusedLongEdgeFirst) return PaperListing::RefusedLongEdgeFirst;
    if (rule->rule == kPaperRefusedShortEdgeFirst) return PaperListing::RefusedShortEdgeFirst;
    return PaperListing::AnyCase;
}

bool Meets(PaperListing listing, PaperListing condition) {
    return listing == PaperListing::AnyCase || listing == condition;
}

// Side stands for left and right alike: the table does not choose between them, AlternateBinding
// does.
enum class Edge { Side, Top };

struct BindingCase {
    PaperListing paper;
    bool layoutSet;
    std::int32_t orientation;
    Edge edge;
};

// Tried in order; the first that matches decides.
constexpr std::array<BindingCase, 12> kBindingCases{{
    {PaperListing::Unlisted, false, kOrientationPortrait, Edge::Side},
    {PaperListing::Unlisted, false, kOrientationLandscape, Edge::Top},
    {PaperListing::RefusedShortEdgeFirst, false, kOrientationPortrait, Edge::Side},
    {PaperListing::RefusedShortEdgeFirst, false, kOrientationLandscape, Edge::Top},
    {PaperListing::RefusedLongEdgeFirst, false, kOrientationPortrait, Edge::Top},
    {PaperListing::RefusedLongEdgeFirst, false, kOrientationLandscape, Edge::Side},
    {PaperListing::Unlisted, true, kOrientationPortrait, Edge::Side},
    {PaperListing::Unlisted, true, kOrientationLandscape, Edge::Top},
    {PaperListing::RefusedShortEdgeFirst, true, kOrientationPortrait, Edge::Top},
    {PaperListing::RefusedShortEdgeFirst, true, kOrientationLandscape, Edge::Side},
    {PaperListing::RefusedLongEdgeFirst, true, kOrientationPortrait, Edge::Side},
    {PaperListing::RefusedLongEdgeFirst, true, kOrientationLandscape, Edge::Top},
}};

}  // namespace

// From left or right the other edge is top. From there back to a side there are two candidates, so
// a single staple decides first and the nUpCount after it: without such a staple, 4 gives right
// and 9 gives left.
std::int32_t AlternateBinding(std::int32_t binding, std::int32_t staple, std::int32_t nUpCount) {
    if (binding == kBindingLeft || binding == kBindingRight) return kBindingTop;
    if (staple == kStapleOneLeft) return kBindingLeft;
    if (staple == kStapleOneRight) return kBindingRight;
    return IsReversedNUp(nUpCount) ? kBindingRight : kBindingLeft;
}

std::int32_t SuggestedBinding(const CoreData& record) {
    const PaperListing listing = ListingOf(GetOutputPaper(record).paperId);
    const bool layoutSet = Get<field::Layout>(record) != 0;
    const std::int32_t orientation = Get<field::Orientation>(record);
    const std::int32_t binding = Get<field::Binding>(record);

    // A paper that meets every condition is sorted by layout and orientation alone: with a layout
    // set and landscape it passes over the first six rows for their layout and the seventh for its
    // orientation, and stops at the eighth, which asks for top.
    for (const BindingCase& bindingCase : kBindingCases) {
        if (!Meets(listing, bindingCase.paper) || bindingCase.layoutSet != layoutSet ||
            bindingCase.orientation != orientation) {
            continue;
        }
        const bool onTop = binding == kBindingTop;
        // True when exactly one of the two is top. A right binding where the side is wanted
        // compares false with false and stays right; a top binding there is wrong and gets
        // replaced.
        const bool wrongEdge = (bindingCase.edge == Edge::Top) != onTop;
        return wrongEdge ? AlternateBinding(binding, Get<field::Staple>(record), Get<field::NUpCount>(record))
                         : binding;
    }
    // Reached only for an orientation that is neither portrait nor landscape, since the twelve
    // rows cover each listing with both layout states and both orientations.
    return kNoBindingSuggestion;
}

}  // namespace settings
