/*
 * Reads the manufacturers of a fixture INF, then follows each one to its models section and the
 * models listed there. The rows are matched to the manufacturers by position, so their order is
 * checked too.
 */
#include "installer/inf/inf_models.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using installer::ManufacturerLine;

const std::u16string kModelsInf = (std::filesystem::path(INSTALLER_INF_FIXTURES) / "models.inf").u16string();

TEST(InfModels, ListsTheManufacturersWithTheirDecorationAndTheirModelSections) {
    const auto manufacturers = installer::ReadManufacturers(kModelsInf);
    ASSERT_TRUE(manufacturers);
    // The loop below indexes the result by row, so a wrong count has to end the test here.
    ASSERT_EQ(manufacturers->size(), 3u);
    struct Case {
        std::u16string name;
        bool ntAmd64;
        std::u16string section;
        std::vector<std::u16string> models;
    };
    const Case cases[] = {
        {u"Acme", true, u"Acme.NTamd64", {u"Acme Laser 5", u"Acme Laser 3"}},
        {u"Plain", false, u"Plain", {u"Plain Printer"}},
        {u"Lost Maker", true, u"Lost Maker.NTamd64", {}},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const ManufacturerLine& line = (*manufacturers)[i];
        EXPECT_EQ(line.name, cases[i].name);
        EXPECT_EQ(line.ntAmd64, cases[i].ntAmd64);
        EXPECT_EQ(installer::ModelsSectionOf(line), cases[i].section);
        // The way back drops the decoration: Acme.NTamd64 gives Acme, and Plain stays as it is.
        EXPECT_EQ(installer::ManufacturerOfModelsSection(cases[i].section), cases[i].name);
        // Lost Maker must give an empty list, which differs from the missing value given for an
        // INF that does not open.
        EXPECT_EQ(installer::ReadModels(kModelsInf, cases[i].section), cases[i].models);
    }
    EXPECT_EQ(installer::ReadModels(kModelsInf, u"Acme"), std::vector<std::u16string>{u"Acme Old"});
}

TEST(InfModels, GivesNothingForAnInfThatDoesNotOpen) {
    EXPECT_FALSE(installer::ReadManufacturers(u"/nonexistent/models.inf"));
    EXPECT_FALSE(installer::ReadModels(u"/nonexistent/models.inf", u"Acme"));
}

}  // namespace
