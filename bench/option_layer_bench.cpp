// The cost of comparing two records as the favourites list does, once per
// favourite entry: it must stay well under 5 ms. Two records that differ
// in many fields, each holding finishing options that the installed units
// cannot give, take the whole path: two copies, their validation, their
// resets with the rules these run, and the field-by-field comparison.
#include <benchmark/benchmark.h>

#include "rules/layer/record_comparison.h"
#include "settings/defaults/default_record.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/enum_values.h"
#include "settings/record/installable_options.h"
#include "settings/util/text.h"

namespace {

using namespace settings;

CoreData FinishedWithoutUnits() {
    CoreData record = DefaultCoreData();
    Set<field::Staple>(record, values::Staple::k2StaplesWide);
    Set<field::Punch>(record, values::Punch::k2Holes);
    Set<field::Fold>(record, values::Fold::kCenterFold);
    Set<field::Stitch>(record, values::Stitch::k2Positions);
    Set<field::Trim>(record, values::Trim::kTrue);
    Set<field::Slit>(record, values::Slit::kAll);
    Set<field::Crease>(record, values::Crease::k1Piece);
    Set<field::RingBinding>(record, values::RingBinding::kTrue);
    Set<field::OffsetCopies>(record, values::OffsetCopies::kTrue);
    Set<field::OutputBin>(record, values::OutputBin::kStacker1Main);
    Set<field::PerfectBindMode>(record, values::PerfectBindMode::kBlank);
    Set<field::InputSlot>(record, values::InputSlot::kTray9);
    Set<field::MediaTypeTray1>(record, values::MediaTypeTray1::kEnvelope);
    return record;
}

CoreData OtherFavourite() {
    CoreData record = FinishedWithoutUnits();
    Set<field::PageSize>(record, values::PageSize::kA3);
    Set<field::Orientation>(record, values::Orientation::kLand);
    Set<field::Duplex>(record, values::Duplex::kFalse);
    Set<field::Zoom>(record, 90);
    CopyBoundedString(reinterpret_cast<char*>(FieldBytes<field::SendEMailAddress>(record).data()), "user@example.org",
                      field::SendEMailAddress::kSize);
    return record;
}

void BM_EquivalentCoreDataOfTwoDifferingRecords(benchmark::State& state) {
    const CoreData a = FinishedWithoutUnits();
    const CoreData b = OtherFavourite();
    InstallableOptions installed;
    installed.Set(InstalledUnit::Known, 1);
    for (auto _ : state) benchmark::DoNotOptimize(rules::EquivalentCoreData(a, b, installed));
}

BENCHMARK(BM_EquivalentCoreDataOfTwoDifferingRecords)->Unit(benchmark::kMicrosecond);

}  // namespace
