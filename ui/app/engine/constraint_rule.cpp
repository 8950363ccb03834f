/*
 * Turns a table of rules into calls that set the state of fields in an on and an off list. For
 * each target field, or each listed value of it, the rule's clauses are tested against the inputs,
 * and every outcome is passed on, true meaning off.
 */
#include "ui/app/engine/constraint_rule.h"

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
    // Read even when an earlier clause failed, since each listed value still owes an outcome, then
    // false.
    const std::uint32_t value = clause.read(in);
    // With values 1 and 3 listed, 3 read and the earlier clauses holding, apply gets false for 1,
    // then true for 3; a second such clause with two values makes it four calls.
    for (std::uint32_t each = 0; each < settings::ValueSet::kLimit; ++each)
        if (clause.values.Has(each)) ForEachRule(rest, in, holds && value == each, apply);
}

template <class Apply>
void ForEachRule(const Condition& when, const ConstraintInputs& in, Apply&& apply) {
    // Starts from true, so a condition without clauses applies once, with true.
    ForEachRule(std::span<const Clause>(when.begin(), when.size()), in, true, apply);
}

void Evaluate(const ConstraintRule& rule, const ConstraintInputs& in, ListPair lists) {
    // A false guard leaves both lists untouched, unlike a failed condition, which still reports
    // the target as not off.
    if (rule.guard != nullptr && !rule.guard(in)) return;
    for (const std::uint32_t field : rule.targets.fields) {
        const void* target = FieldAddress(in.record, field);
        if (rule.targets.values.empty())
            ForEachRule(rule.when, in, [&](bool off) { SetFieldState(target, off, lists.on, lists.off); });
        for (const std::uint8_t value : rule.targets.values)
            ForEachRule(rule.when, in, [&](bool off) { SetFieldValueState(target, off, value, lists.on, lists.off); });
    }
}

}  // namespace

const void* FieldAddress(const settings::CoreData& record, std::uint32_t field) noexcept {
    return settings::FieldRef(&record, field).Address();
}

void EvaluateRules(std::span<const ConstraintRule> rules, const ConstraintInputs& in, ListPair lists) {
    for (const ConstraintRule& rule : rules) Evaluate(rule, in, lists);
}

}  // namespace kestrum
