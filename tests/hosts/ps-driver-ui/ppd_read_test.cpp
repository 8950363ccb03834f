#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "hosts/ps-driver-ui/ppd_description.h"

namespace {

// One feature whose default is the option given; the texts of two
// defaults have the same length, so that a rewrite keeps the file's size.
std::string PpdWithDefault(const std::string& option) {
    return "*PPD-Adobe: \"4.3\"\n*OpenUI *TRPunch/Punch: PickOne\n*DefaultTRPunch: " + option +
           "\n*TRPunch Left/Left: \"\"\n*TRPunch Rght/Right: \"\"\n*CloseUI: *TRPunch\n";
}

void Write(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
}

std::string DefaultOf(const std::optional<psdriverui::PpdDescription>& ppd) {
    if (!ppd || ppd->Features().size() != 1) return "(none)";
    const psdriverui::PpdFeature& feature = ppd->Features()[0];
    return feature.options[feature.defaultOption].keyword;
}

class PpdRead : public testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() / ("ppd-read-test-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        file = folder / "printer.ppd";
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::filesystem::path folder;
    std::filesystem::path file;
};

// The parsed files are kept for the process: a file read again must still
// give what it says now, whether or not its size changed.
TEST_F(PpdRead, FollowsTheFilesTextAfterEveryRewrite) {
    Write(file, PpdWithDefault("Left"));
    EXPECT_EQ(DefaultOf(psdriverui::PpdDescription::Read(file)), "Left");
    EXPECT_EQ(DefaultOf(psdriverui::PpdDescription::Read(file)), "Left");
    Write(file, PpdWithDefault("Rght"));
    EXPECT_EQ(DefaultOf(psdriverui::PpdDescription::Read(file)), "Rght");
    Write(file, "*PPD-Adobe: \"4.3\"\n*OpenUI *TRPunch/Punch: PickOne\n");
    EXPECT_FALSE(psdriverui::PpdDescription::Read(file));
    std::filesystem::remove(file);
    EXPECT_FALSE(psdriverui::PpdDescription::Read(file));
    Write(file, PpdWithDefault("Left"));
    EXPECT_EQ(DefaultOf(psdriverui::PpdDescription::Read(file)), "Left");
}

}  // namespace
