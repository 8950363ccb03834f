// The cost of the user-interface constraints, rebuilt from nothing on every
// change notification: all rule tables over the default record, and over a
// record of heavy finishing with every unit installed, where the media and
// tray rules ask the most of the settings model.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <utility>

#include "settings/defaults/default_record.h"
#include "settings/lists/authentication/device_auth_capability.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/enum_values.h"
#include "settings/record/installable_options.h"
#include "ui/app/engine/constraints/constraint_sets.h"

namespace {

using namespace settings;

// Starts from the defaults and sets each field directly, with no rule pass called here to
// reconcile the options with one another.
CoreData HeavyFinishingRecord() {
    CoreData record = DefaultCoreData();
    Set<field::Layout>(record, values::Layout::kBooklet);
    Set<field::Fold>(record, values::Fold::kMultiCenterFold);
    Set<field::Crease>(record, values::Crease::k2Pieces);
    Set<field::Stitch>(record, values::Stitch::k2Positions);
    Set<field::Trim>(record, values::Trim::kTrue);
    Set<field::SquareFold>(record, values::SquareFold::kTrue);
    Set<field::OutputBin>(record, values::OutputBin::kSaddleSub);
    Set<field::InputSlot>(record, values::InputSlot::kTray5);
    // Belongs with the input slot above: the weight is that of tray 5, the tray the job draws
    // from, so a change of slot needs the matching weight field. The front cover comes from tray
    // 2, which brings a second tray into the record.
    Set<field::MediaWeightTray5>(record, values::MediaWeightAuto::kThick2);
    Set<field::FrontCoverTray>(record, values::FrontCoverTray::kTray2);
    Set<field::UserAuthentication>(record, values::UserAuthentication::kMainBody);
    return record;
}

InstallableOptions EveryUnit() {
    InstallableOptions installed;
    // The values are not plain on/off flags: the paper sources take 7 and the stacker 3, so
    // setting 1 throughout would describe another machine. A constant that does not fit in eight
    // bits fails to compile inside these braces.
    const std::pair<InstalledUnit, std::uint8_t> units[] = {
        {InstalledUnit::Known, 1},        {InstalledUnit::Stapler, 1},           {InstalledUnit::PunchUnit, 2},
        {InstalledUnit::SaddleUnit, 1},   {InstalledUnit::RingBinder, 1},        {InstalledUnit::PaperSources, 7},
        {InstalledUnit::PostInserter, 1}, {InstalledUnit::Stacker, 3},           {InstalledUnit::SaddleStitcher, 2},
        {InstalledUnit::Binder, 1},       {InstalledUnit::LargePostInserter, 1}, {InstalledUnit::CreasingUnit, 1},
        {InstalledUnit::TrimUnit, 1},     {InstalledUnit::SquareFoldUnit, 1},
    };
    for (const auto& [unit, value] : units) installed.Set(unit, value);
    return installed;
}

// As a notification does it: the lists emptied, then built again.
void Rebuild(benchmark::State& state, const CoreData& record, const InstallableOptions& installed,
             const DeviceAuthCapability* capability) {
    // Built once outside the loop, so its construction and destruction stay out of the measured
    // time, while the emptying is part of it.
    kestrum::UiConstraints constraints;
    for (auto _ : state) {
        constraints.Clear();
        kestrum::BuildConstraintSets(constraints, record, installed, capability, 1);
        // Makes the result count as used, so the optimizer cannot drop the rebuild.
        benchmark::DoNotOptimize(constraints);
    }
}

void BM_BuildConstraintSetsDefaultRecord(benchmark::State& state) {
    // Both temporaries live until the call returns, so the references hold through every
    // iteration, and they are made before timing starts. This case passes no capability.
    Rebuild(state, DefaultCoreData(), InstallableOptions(), nullptr);
}

void BM_BuildConstraintSetsHeavyFinishing(benchmark::State& state) {
    // A local that outlives the call, as Rebuild receives only its address.
    DeviceAuthCapability capability;
    capability.SetPublicMode(1);
    capability.SetTrackType(2);
    Rebuild(state, HeavyFinishingRecord(), EveryUnit(), &capability);
}

}  // namespace

BENCHMARK(BM_BuildConstraintSetsDefaultRecord)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildConstraintSetsHeavyFinishing)->Unit(benchmark::kMicrosecond);
