// The demo's job check: each option that differs from the defaults needs
// the lines of the job that carry it, and a job without one of them fails.
#include "hosts/demo/carried_options.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "rules/layer/reset_unavailable_options.h"
#include "settings/defaults/default_record.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/enum_values.h"

namespace {

namespace field = settings::field;
namespace values = settings::values;

settings::InstallableOptions WithStapler() {
    settings::InstallableOptions installed;
    installed.Set(settings::InstalledUnit::Stapler, 1);
    return installed;
}

// The default record as the units leave it, with stapling and the text
// screening.
settings::CoreData ChangedRecord() {
    settings::CoreData record = settings::DefaultCoreData();
    rules::ResetUnavailableOptions(WithStapler(), record, nullptr);
    settings::Set<field::Staple>(record, values::Staple::k2StaplesNormal);
    settings::Set<field::Screening>(record, values::Screening::kText);
    return record;
}

const demo::CarriedOption* Find(const std::vector<demo::CarriedOption>& options, const std::string& field) {
    const auto found = std::find_if(options.begin(), options.end(),
                                    [&](const demo::CarriedOption& option) { return option.field.starts_with(field); });
    return found != options.end() ? &*found : nullptr;
}

TEST(CarriedOptions, EachChangedOptionNeedsItsFeatureCodeOrTicketLineAndAJobWithoutOneFails) {
    psdriver::JobEnvelope job;
    job.postscript = "%!PS\n%%BeginFeature: *TRStaple 2StapleNormal\n%%EndFeature\n";
    job.settings.push_back({"SCREENTYPE", "AMTEXT", false});
    const std::vector<demo::CarriedOption> options = demo::CarriedOptions(ChangedRecord(), WithStapler(), job);
    const demo::CarriedOption* staple = Find(options, "Staple=");
    const demo::CarriedOption* screening = Find(options, "Screening=");
    ASSERT_NE(staple, nullptr);
    ASSERT_NE(screening, nullptr);
    EXPECT_EQ(staple->line, "%%BeginFeature: *TRStaple 2StapleNormal");
    EXPECT_TRUE(staple->Carried());
    EXPECT_EQ(screening->line, "@PJL SET SCREENTYPE=AMTEXT");
    EXPECT_TRUE(screening->Carried());
    EXPECT_EQ(Find(options, "Punch="), nullptr) << "an option at its default is not listed";

    psdriver::JobEnvelope withoutFeatureCode = job;
    withoutFeatureCode.postscript = "%!PS\n";
    const std::vector<demo::CarriedOption> missing =
        demo::CarriedOptions(ChangedRecord(), WithStapler(), withoutFeatureCode);
    EXPECT_FALSE(Find(missing, "Staple=")->Carried());
    EXPECT_FALSE(demo::ReportCarriedOptions(missing, stdout));
    EXPECT_TRUE(demo::ReportCarriedOptions(options, stdout));
}

// The table, not the plug-in's own code, says what carries a field: the
// twin screening of the other resolution is shown only, a crease position
// is carried only with its crease.
TEST(CarriedOptions, AFieldShownOnlyOrWithoutTheSettingsItNeedsIsNoMissingLine) {
    settings::CoreData record = ChangedRecord();
    settings::Set<field::OtherScreening>(record, values::OtherScreening::kText);
    settings::Set<field::CreasePosition2Value>(record, 150000);
    psdriver::JobEnvelope job;
    job.postscript = "%!PS\n%%BeginFeature: *TRStaple 2StapleNormal\n%%EndFeature\n";
    job.settings.push_back({"SCREENTYPE", "AMTEXT", false});
    const std::vector<demo::CarriedOption> options = demo::CarriedOptions(record, WithStapler(), job);
    const demo::CarriedOption* twin = Find(options, "OtherScreening=");
    const demo::CarriedOption* crease = Find(options, "CreasePosition2Value=");
    ASSERT_NE(twin, nullptr);
    ASSERT_NE(crease, nullptr);
    EXPECT_TRUE(twin->shownOnly);
    EXPECT_EQ(twin->carrier, "shown only in the preferences");
    EXPECT_EQ(crease->unheld, "Crease=2Pieces");
    EXPECT_TRUE(demo::ReportCarriedOptions(options, stdout));

    settings::Set<field::Crease>(record, values::Crease::k2Pieces);
    const std::vector<demo::CarriedOption> withCrease = demo::CarriedOptions(record, WithStapler(), job);
    const demo::CarriedOption* creased = Find(withCrease, "CreasePosition2Value=");
    ASSERT_NE(creased, nullptr);
    EXPECT_FALSE(creased->Carried()) << "with its crease the job needs the position's line";
}

}  // namespace
