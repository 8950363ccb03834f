#include "ui/app/engine/constraints/constraint_rule.h"

#include <vector>

#include "rules/engine/field_ref.h"

namespace kestrum {

namespace {

bool ClauseHolds(const Clause& clause, const ConstraintInputs& in) noexcept {
    switch (clause.kind) {
    case Clause::Kind::NoneOf: return !clause.values.Has(clause.read(in));
    case Clause::Kind::Computed: return clause.test(in);
    case Clause::Kind::OneOf:
    case Clause::Kind::PerValue: break;
    }
    return clause.values.Has(clause.read(in));
}

// Calls `apply` with the outcome of each rule the clauses stand for, in
// order: a clause tested value by value multiplies the rules, the first such
// clause varying slowest. Any other clause is tested only while the ones
// before it hold.
template <class Apply>
void ForEachRule(std::span<const Clause> clauses, const ConstraintInputs& in, bool holds, Apply& apply) {
    if (clauses.empty()) return apply(holds);
    const Clause& clause = clauses.front();
    const std::span<const Clause> rest = clauses.subspan(1);
    if (clause.kind != Clause::Kind::PerValue) return ForEachRule(rest, in, holds && ClauseHolds(clause, in), apply);
    const std::uint32_t value = clause.read(in);
    for (std::uint32_t each = 0; each < rules::ValueSet::kLimit; ++each)
        if (clause.values.Has(each)) ForEachRule(rest, in, holds && value == each, apply);
}

// The outcomes of a row's rules in order, found once for all its targets:
// the conditions read only the inputs, never the lists the rules write.
using Outcomes = std::vector<bool>;

void FindOutcomes(const Condition& when, const ConstraintInputs& in, Outcomes& outcomes) {
    outcomes.clear();
    auto append = [&outcomes](bool off) { outcomes.push_back(off); };
    ForEachRule(std::span<const Clause>(when.begin(), when.size()), in, true, append);
}

void Evaluate(const ConstraintRule& rule, const ConstraintInputs& in, ListPair lists, Outcomes& outcomes) {
    if (rule.guard != nullptr && !rule.guard(in)) return;
    FindOutcomes(rule.when, in, outcomes);
    for (const std::uint32_t field : rule.targets.fields) {
        if (rule.targets.values.empty())
            for (const bool off : outcomes) WriteFieldState(lists, in.record, field, off);
        for (const std::uint8_t value : rule.targets.values)
            for (const bool off : outcomes) WriteFieldValueState(lists, in.record, field, off, value);
    }
}

}  // namespace

const void* FieldAddress(const settings::CoreData& record, std::uint32_t field) noexcept {
    return rules::FieldRef(&record, field).Address();
}

void EvaluateRules(std::span<const ConstraintRule> rules, const ConstraintInputs& in, ListPair lists) {
    Outcomes outcomes;
    for (const ConstraintRule& rule : rules) Evaluate(rule, in, lists, outcomes);
}

}  // namespace kestrum
