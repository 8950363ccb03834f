// The costliest user changes through the change engine, with the history,
// the constraints rebuilt and an observer on every field of the record, as
// the settings pages have them; each iteration also makes the same change
// with the rules alone on a copy of the same record, before or after the
// engine's in turns, so that the engine's own share shows beside its
// baseline.
//
// The time reported is the engine's change. Counters: "slowest_us", the
// slowest single change of the engine in the run, and "p99_us", the
// duration that 99 % of its changes stay within (the slowest single change
// of a loaded machine often measures the machine); "rules_us" and
// "rules_slowest_us", the same of the rules alone; "engine_own_us", the
// mean difference between the two (history, constraints, observers and
// notifications); "x_rules", the engine's time over the rules' time. The
// aggregate "max" gives the slowest of the repetitions.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <memory>
#include <vector>

#include "bench/worst_change_records.h"
#include "rules/layer/change_option.h"
#include "rules/layer/fit_installable_options.h"
#include "rules/layer/reset_unavailable_options.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/enum_values.h"
#include "ui/app/engine/changes/change_engine.h"
#include "ui/app/engine/changes/change_engine_host.h"
#include "ui/app/engine/changes/option_reapply.h"

namespace {

namespace field = settings::field;
namespace values = settings::values;

class QuietHost final : public kestrum::ChangeEngineHost {
public:
    void SendChangedToSheet() override {}
    void WatchOwnerWindow(kestrum::WindowRef) override {}
    bool SettingsReadOnly() const override { return false; }
    const settings::DeviceAuthCapability& AuthCapability() const override { return capability_; }
    std::uint8_t CapabilityKept() const override { return 0; }
    void StoreInstalledOptions() override {}
    void ForgetBinList() override {}
    void AfterNotification() override {}

private:
    settings::DeviceAuthCapability capability_;
};

class CountingObserver final : public kestrum::SettingsObserver {
public:
    void GetOwnerWindows(std::vector<kestrum::WindowRef>&) const override {}
    void Notify(int flags, const kestrum::ObservedValues*) override { benchmark::DoNotOptimize(flags); }
};

// The engine over `record` and `units`, one observer on every field, every
// fourth a group observer.
void Prepare(kestrum::ChangeEngine& engine, const settings::CoreData& record,
             const settings::InstallableOptions& units) {
    engine.Live() = record;
    engine.Installed() = units;
    for (const settings::FieldInfo& info : settings::kCoreDataFields) {
        const void* address = engine.Live().Bytes() + info.offset;
        if (info.index % 4 == 0) engine.AddGroupObserverForField(address, std::make_shared<CountingObserver>());
        else engine.AddFieldObserver(address, std::make_shared<CountingObserver>());
    }
}

// The durations of the changes of one side, in seconds.
class ChangeTimes {
public:
    template <class Change>
    double Time(Change&& change) {
        const auto start = std::chrono::steady_clock::now();
        change();
        const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        total_ += took;
        slowest_ = std::max(slowest_, took);
        durations_.push_back(took);
        return took;
    }

    double Percentile99() {
        if (durations_.empty()) return 0;
        const auto at = durations_.begin() + static_cast<std::ptrdiff_t>(durations_.size() * 99 / 100);
        std::nth_element(durations_.begin(), at, durations_.end());
        return *at;
    }

    double Total() const noexcept { return total_; }
    double Slowest() const noexcept { return slowest_; }

private:
    double total_ = 0;
    double slowest_ = 0;
    std::vector<double> durations_;
};

// The engine's change and the rules' change of one iteration, the one and
// the other first in turns, so that neither gains from the caches the other
// warmed; the engine's duration.
template <class ByEngine, class ByRules>
double TimeInTurns(bool engineFirst, ChangeTimes& engine, ByEngine&& byEngine, ChangeTimes& rules, ByRules&& byRules) {
    if (engineFirst) {
        const double took = engine.Time(byEngine);
        rules.Time(byRules);
        return took;
    }
    rules.Time(byRules);
    return engine.Time(byEngine);
}

void Report(benchmark::State& state, ChangeTimes& engine, const ChangeTimes& rules) {
    constexpr double kMicro = 1e6;
    state.counters["slowest_us"] = engine.Slowest() * kMicro;
    state.counters["p99_us"] = engine.Percentile99() * kMicro;
    state.counters["rules_us"] = benchmark::Counter(rules.Total() * kMicro, benchmark::Counter::kAvgIterations);
    state.counters["rules_slowest_us"] = rules.Slowest() * kMicro;
    state.counters["engine_own_us"] =
        benchmark::Counter((engine.Total() - rules.Total()) * kMicro, benchmark::Counter::kAvgIterations);
    state.counters["x_rules"] = rules.Total() > 0 ? engine.Total() / rules.Total() : 0;
}

// The user sets `value` again and again: before each time the history puts
// the record back as it was before the first, so every change runs the
// whole cascade, as the rules alone run it on a copy of `start`.
template <class F>
void TimeUserChange(benchmark::State& state, const settings::CoreData& start, const settings::InstallableOptions& units,
                    rules::OptionValueType<F> value) {
    QuietHost host;
    kestrum::ChangeEngine engine{host};
    Prepare(engine, start, units);
    const auto option = rules::MakeOptionValue(value);
    const auto byRules = [&](settings::CoreData& record) {
        rules::ChangedFieldList changes;
        rules::Change<F>(record, option, &changes, &units);
        benchmark::DoNotOptimize(record);
    };

    engine.UserSet<F>(value);
    settings::CoreData expected = start;
    byRules(expected);
    if (engine.Live() != expected) state.SkipWithError("the engine's change differs from the rules' change");

    ChangeTimes throughEngine;
    ChangeTimes rulesAlone;
    bool engineFirst = false;
    for (auto _ : state) {
        settings::CoreData record = start;
        state.SetIterationTime(TimeInTurns(
            engineFirst, throughEngine, [&] { engine.UserSet<F>(value); }, rulesAlone, [&] { byRules(record); }));
        engineFirst = !engineFirst;
    }
    Report(state, throughEngine, rulesAlone);
}

void BM_StapleCascadeThroughEngine(benchmark::State& state) {
    TimeUserChange<field::Staple>(state, worst_change::EverythingAStapleExcludes(), worst_change::EveryUnit(),
                                  values::Staple::k1Staple);
}

void BM_FoldCascadeThroughEngine(benchmark::State& state) {
    TimeUserChange<field::Fold>(state, worst_change::EverythingOnPostcard(), worst_change::EveryUnit(),
                                values::Fold::kZFold1);
}

// The rules' part of a user's removal of `unit`: the other units fitted,
// the options the units cannot give reset in `record` and in the one
// snapshot of the history, and every option re-applied as far as
// `constraints` let it.
void RemoveUnitByRules(settings::CoreData& record, settings::CoreData& snapshot,
                       settings::InstallableOptions& installed, const kestrum::UiConstraints& constraints,
                       settings::InstalledUnit unit) {
    installed.Set(unit, 0);
    rules::ChangedFieldList reset;
    std::vector<settings::InstalledUnit> fitted;
    rules::FitInstallableOptions(record, installed, unit, &reset, &fitted);
    rules::ChangedFieldList resetInSnapshot;
    rules::ResetUnavailableOptions(installed, snapshot, &resetInSnapshot);
    installed.Set(settings::InstalledUnit::Known, 1);
    std::vector<const void*> changes;
    kestrum::ReapplyAllOptions(constraints, record, installed, changes);
    benchmark::DoNotOptimize(record);
}

// Before each removal the engine is put back, untimed, to `start` and
// `units` with no history and the constraints of `start`, as its latest
// notification leaves them; the fit starts its scan from the first row on
// both sides.
void TimeUnitRemoval(benchmark::State& state, const settings::CoreData& start,
                     const settings::InstallableOptions& units, settings::InstalledUnit unit) {
    QuietHost host;
    kestrum::ChangeEngine engine{host};
    Prepare(engine, start, units);
    const auto putBack = [&] {
        engine.Live() = start;
        engine.Installed() = units;
        engine.ForgetHistory();
        engine.NotifyChanges(kestrum::ChangedFields{});
        rules::ResetLastChosenUnitConfiguration();
    };

    putBack();
    settings::CoreData expected = start;
    settings::CoreData snapshot = start;
    settings::InstallableOptions installed = units;
    RemoveUnitByRules(expected, snapshot, installed, engine.Constraints(), unit);
    rules::ResetLastChosenUnitConfiguration();
    engine.SetInstalled(unit, 0, kestrum::ChangeScope::User);
    if (engine.Live() != expected || engine.Installed() != installed)
        state.SkipWithError("the engine's change differs from the rules' change");

    ChangeTimes throughEngine;
    ChangeTimes rulesAlone;
    bool engineFirst = false;
    for (auto _ : state) {
        putBack();
        settings::CoreData record = start;
        snapshot = start;
        installed = units;
        const kestrum::UiConstraints constraints = engine.Constraints();
        state.SetIterationTime(TimeInTurns(
            engineFirst, throughEngine,
            [&] {
                engine.SetInstalled(unit, 0, kestrum::ChangeScope::User);
                rules::ResetLastChosenUnitConfiguration();
            },
            rulesAlone,
            [&] {
                RemoveUnitByRules(record, snapshot, installed, constraints, unit);
                rules::ResetLastChosenUnitConfiguration();
            }));
        engineFirst = !engineFirst;
    }
    Report(state, throughEngine, rulesAlone);
}

// The costliest unit change: the stapler taken away under a stapled,
// creased postcard; every option is then re-applied.
void BM_StaplerRemovalThroughEngine(benchmark::State& state) {
    TimeUnitRemoval(state, worst_change::EverythingOnPostcard(), worst_change::EveryUnit(),
                    settings::InstalledUnit::Stapler);
}

double Slowest(const std::vector<double>& values) { return *std::max_element(values.begin(), values.end()); }

void Repeated(benchmark::internal::Benchmark* bench) {
    bench->Unit(benchmark::kMicrosecond)
        ->UseManualTime()
        ->Repetitions(5)
        ->ReportAggregatesOnly(true)
        ->ComputeStatistics("max", Slowest);
}

}  // namespace

BENCHMARK(BM_StapleCascadeThroughEngine)->Apply(Repeated);
BENCHMARK(BM_FoldCascadeThroughEngine)->Apply(Repeated);
BENCHMARK(BM_StaplerRemovalThroughEngine)->Apply(Repeated);
