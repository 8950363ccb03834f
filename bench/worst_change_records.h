// The records and installed units of the costliest user changes, shared by
// the benchmarks of the rules alone and of the change engine, so that both
// time the same change.
#pragma once

#include "settings/defaults/default_record.h"
#include "settings/record/core_data.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/enum_values.h"
#include "settings/record/installable_options.h"

namespace worst_change {

// For the costliest fold a user can choose: a Z-fold of a stapled, creased
// postcard fed long edge first, with every finishing option on and every
// unit installed, so that the fold switches off the most options and every
// sheet check runs its trials and its target search.
inline settings::CoreData EverythingOnPostcard() {
    using namespace settings;
    CoreData record = DefaultCoreData();
    Set<field::PageSize>(record, values::PageSize::kPostcard);
    Set<field::FeedDir>(record, values::FeedDir::kLongEdge);
    Set<field::Crease>(record, values::Crease::k1Piece);
    Set<field::CreaseSide>(record, values::CreaseSide::kFront);
    Set<field::Staple>(record, values::Staple::k2StaplesWide);
    Set<field::Punch>(record, values::Punch::k2Holes);
    Set<field::Stitch>(record, values::Stitch::k2Positions);
    Set<field::Trim>(record, values::Trim::kTrue);
    Set<field::RingBinding>(record, values::RingBinding::kTrue);
    Set<field::FaceUp>(record, values::FaceUp::kTrue);
    Set<field::NTo1>(record, values::NTo1::kTrue);
    Set<field::Collate>(record, values::Collate::kGroup);
    Set<field::OffsetCopies>(record, values::OffsetCopies::kTrue);
    Set<field::OffsetPages>(record, values::OffsetPages::kTrue);
    Set<field::OutputBin>(record, values::OutputBin::kStacker1Main);
    Set<field::PerfectBindMode>(record, values::PerfectBindMode::kBlank);
    Set<field::Slit>(record, values::Slit::kFirstOnly);
    Set<field::PerfectBindSlit>(record, values::PerfectBindSlit::kTrue);
    Set<field::PerfectBindCrease>(record, values::PerfectBindCrease::kSpine);
    Set<field::Rotate180>(record, values::Rotate180::kTrue);
    return record;
}

// For the costliest staple a user can choose: a single staple on a postcard
// fed long edge first, which neither the staple nor the stapled Z-fold
// accepts, with every option that a staple excludes on and thin paper in the
// input tray and in the Auto tray, so that every withdrawal, both sheet
// checks with their trials and target search, and the media check with its
// move to the Auto tray all run.
inline settings::CoreData EverythingAStapleExcludes() {
    using namespace settings;
    CoreData record = DefaultCoreData();
    Set<field::PageSize>(record, values::PageSize::kPostcard);
    Set<field::FeedDir>(record, values::FeedDir::kLongEdge);
    Set<field::Layout>(record, values::Layout::kBooklet);
    Set<field::Fold>(record, values::Fold::kZFold1);
    Set<field::Punch>(record, values::Punch::kGBCStreampunch);
    Set<field::NTo1>(record, values::NTo1::kTrue);
    Set<field::FaceUp>(record, values::FaceUp::kTrue);
    Set<field::RingBinding>(record, values::RingBinding::kTrue);
    Set<field::OutputBin>(record, values::OutputBin::kStaplerSub);
    Set<field::PerfectBindMode>(record, values::PerfectBindMode::k2In1);
    Set<field::Slit>(record, values::Slit::kAll);
    Set<field::Crease>(record, values::Crease::k2Pieces);
    Set<field::Rotate180>(record, values::Rotate180::kTrue);
    Set<field::InputSlot>(record, values::InputSlot::kTray3);
    Set<field::MediaWeightTray3>(record, values::MediaWeightTray3::kThin2);
    Set<field::MediaWeightAuto>(record, values::MediaWeightAuto::kThin2);
    return record;
}

inline settings::InstallableOptions EveryUnit() {
    using settings::InstalledUnit;
    settings::InstallableOptions units;
    units.Set(InstalledUnit::Known, 1);
    for (const InstalledUnit unit : {InstalledUnit::Stapler, InstalledUnit::SaddleUnit, InstalledUnit::PostInserter,
                                     InstalledUnit::SaddleStitcher, InstalledUnit::Binder})
        units.Set(unit, 1);
    units.Set(InstalledUnit::PunchUnit, 2);
    units.Set(InstalledUnit::PaperSources, 7);
    units.Set(InstalledUnit::MultiFolder, 1);
    units.Set(InstalledUnit::Stacker, 3);
    return units;
}

}  // namespace worst_change
