// One user change of the worst cascade (a fold that switches stapling off,
// then back), with the history, the constraints rebuilt and 200 observers
// told, as the settings pages will have them. The slowest change of the
// run is reported as the counter "worst_ms".
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "settings/record/core_data_fields.h"
#include "settings/record/enum_values.h"
#include "ui/app/engine/change_engine.h"
#include "ui/app/engine/change_engine_host.h"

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

void BM_WorstCascadeUserChange(benchmark::State& state) {
    QuietHost host;
    kestrum::ChangeEngine engine{host};
    settings::InstallableOptions& installed = engine.Installed();
    installed.Set(settings::InstalledUnit::Known, 1);
    installed.Set(settings::InstalledUnit::Stapler, 1);
    installed.Set(settings::InstalledUnit::MultiFolder, 1);
    installed.Set(settings::InstalledUnit::PunchUnit, 2);
    const settings::CoreData& live = engine.Live();
    for (int i = 0; i < 200; ++i) {
        const settings::FieldInfo& info = settings::kCoreDataFields[static_cast<std::size_t>(i) % settings::kCoreDataFieldCount];
        const void* address = live.Bytes() + info.offset;
        if (i % 4 == 0) engine.AddGroupObserverForField(address, std::make_shared<CountingObserver>());
        else engine.AddFieldObserver(address, std::make_shared<CountingObserver>());
    }
    engine.UserSet<field::Staple>(values::Staple::k2StaplesNormal);
    double worstMs = 0;
    bool folded = false;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        engine.UserSet<field::Fold>(folded ? values::Fold::kNone : values::Fold::kCenterFold);
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        worstMs = std::max(worstMs, took.count());
        folded = !folded;
    }
    state.counters["worst_ms"] = worstMs;
}
BENCHMARK(BM_WorstCascadeUserChange)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
