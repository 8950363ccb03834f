/*
 * Tests the mapping from a feature id to the text row of its label, both without an application
 * pointer and with one. A record field's feature id is its index plus kFirstFieldFeatureId, and -1
 * means no label. Single cases pin exact rows, while sweeps over the ids -5 to 299 make a label
 * that is added, lost or changed by mistake show up too.
 */
#include "settings/localisation/option_text_rows.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <string_view>

#include "settings/record/core_data_fields.h"

namespace settings {
namespace {

const int kApp = 0;  // stands for the application object: only its address is passed

// Reports an unknown name with ADD_FAILURE, because the fatal ASSERT macros return without a value
// and cannot be used in a function that returns one.
std::int32_t FeatureIdOf(std::string_view fieldName) {
    for (const FieldInfo& field : kCoreDataFields) {
        if (field.name == fieldName) return static_cast<std::int32_t>(field.index) + kFirstFieldFeatureId;
    }
    ADD_FAILURE() << "no field " << fieldName;
    return -1;
}

TEST(GetOptionTextRow, GivesTheLabelRowsOfFieldsAndTheQuickPrintButtons) {
    struct Case {
        std::int32_t featureId;
        std::int64_t row;
    };
    const Case cases[] = {
        {1, 544},
        {2, 115},
        {26, 376},
        {56, 98},
        {37, 605},
        {39, 607},
        {41, 609},
        {60, 195},
        {61, 200},
        {62, 202},
        {63, 228},
        {141, 805},
        {215, 1093},
        {0, -1},
        {3, -1},
        {64, -1},
        {111, -1},
        {236, -1},
        {237, -1},
        {-1, -1},
        {std::numeric_limits<std::int32_t>::min(), -1},
        {std::numeric_limits<std::int32_t>::max(), -1},
    };
    for (const Case& c : cases) EXPECT_EQ(GetOptionTextRow(nullptr, c.featureId), c.row) << c.featureId;
}

TEST(GetOptionTextRow, OneHundredFiftyOptionsHaveALabel) {
    int labelled = 0;
    // The sweep overshoots both ends on purpose: 0 and 236 already have no label.
    for (std::int32_t featureId = -5; featureId < 300; ++featureId) {
        if (GetOptionTextRow(nullptr, featureId) >= 0) ++labelled;
    }
    EXPECT_EQ(labelled, 150);
}

TEST(GetOptionTextRow, WithTheApplicationExactlySevenLabelsHaveStandAloneVariants) {
    const std::map<std::int32_t, std::int64_t> expected = {
        {FeatureIdOf("CreasePosition1Value"), 102},  {FeatureIdOf("CreasePosition2Value"), 103},
        {FeatureIdOf("CreasePosition3Value"), 104},  {FeatureIdOf("CreasePosition4Value"), 105},
        {FeatureIdOf("FrontCoverPaperName"), 1199},  {FeatureIdOf("BackCoverPaperName"), 1200},
        {FeatureIdOf("PerfectBindPaperName"), 1202},
    };
    // Ties the names to the numbers of the first test: feature 56 has row 98 there and row 102
    // with the application.
    EXPECT_EQ(FeatureIdOf("CreasePosition1Value"), 56);
    std::map<std::int32_t, std::int64_t> replaced;
    for (std::int32_t featureId = -5; featureId < 300; ++featureId) {
        const std::int64_t withApp = GetOptionTextRow(&kApp, featureId);
        // Collects only the ids whose row differs, so comparing whole maps catches a missing
        // variant as well as an unexpected one.
        if (withApp != GetOptionTextRow(nullptr, featureId)) replaced[featureId] = withApp;
    }
    EXPECT_EQ(replaced, expected);
    EXPECT_EQ(GetOptionTextRow(nullptr, FeatureIdOf("FrontCoverPaperName")), 614);
    EXPECT_EQ(GetOptionTextRow(&kApp, 1), 544);
}

}  // namespace
}  // namespace settings
