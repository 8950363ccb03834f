/*
 * Drives the core driver's user-interface object against a small PPD held in memory. Options are
 * set and read as lists of zero-terminated strings; a set option is first pending in the object
 * and reaches the attached DEVMODE's core part only with Commit. The tests follow that path:
 * parsing of constraints, the conflict result of SetOptions, reading back before and after Commit,
 * the two-step size protocol of the lists, and refusal of a bad request.
 */
#include "hosts/ps-driver-ui/core_driver_ui.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "hosts/ps-driver-ui/core_feature_selection.h"
#include "hosts/ps-driver-ui/ppd_description.h"
#include "hosts/ps-driver/devmode/devmode_buffer.h"

namespace {

// Features and options are numbered in the order they stand here, from 0: TRStaple is 0,
// TRFoldMode 1 and TRPunch 2, and in each of them None is option 0. The tests use these indexes,
// so a new entry in between shifts them. The last two constraints name an option and a feature
// that the PPD does not have.
constexpr char kPpd[] = R"(*PPD-Adobe: "4.3"
*OpenUI *TRStaple/Staple: PickOne
*DefaultTRStaple: None
*TRStaple None/Off: ""
*TRStaple 1Staple(Left)/Left: ""
*TRStaple 2StapleWide/Wide: ""
*CloseUI: *TRStaple
*OpenUI *TRFoldMode/Fold: PickOne
*DefaultTRFoldMode: None
*TRFoldMode None/Off: ""
*TRFoldMode HalfFold/Half: ""
*TRFoldMode ZFold/Z: ""
*CloseUI: *TRFoldMode
*OpenUI *TRPunch/Punch: PickOne
*DefaultTRPunch: None
*TRPunch None/Off: ""
*TRPunch 2holes/2 Holes: ""
*CloseUI: *TRPunch
*UIConstraints: *TRStaple 2StapleWide *TRFoldMode HalfFold
*UIConstraints: *TRPunch *TRFoldMode
*UIConstraints: *TRPunch Bogus *TRFoldMode
*UIConstraints: *TRUnknown *TRFoldMode
)";

// Builds the list SetOptions takes: feature and option in turn, each closed by a zero byte, and
// one more zero at the end. The pair TRPunch, 2holes gives 8 + 7 + 1 = 16 bytes; no pairs give a
// single zero.
std::string Pairs(std::initializer_list<std::pair<const char*, const char*>> pairs) {
    std::string text;
    for (const auto& [feature, option] : pairs) {
        text.append(feature).push_back('\0');
        text.append(option).push_back('\0');
    }
    text.push_back('\0');
    return text;
}

class CoreDriver : public testing::Test {
protected:
    void SetUp() override {
        ppd = psdriverui::PpdDescription::Parse(kPpd);
        ASSERT_TRUE(ppd);
        core = new psdriverui::CoreDriverUi(*ppd);
        // The core part gets the PPD's default options before it is attached, so each test starts
        // with None selected in all three features.
        ASSERT_TRUE(psdriverui::SelectDefaults(*ppd, devmode.CorePart()));
        core->Attach(devmode.CorePart());
    }
    // The object was made with new and is given back through Release, not delete.
    void TearDown() override { core->Release(); }

    DWORD Set(std::initializer_list<std::pair<const char*, const char*>> pairs, HRESULT expected = S_OK) {
        const std::string text = Pairs(pairs);
        // Neither of the result words the tests expect, so a call that leaves the result unwritten
        // cannot pass for an answer.
        DWORD result = 0xFF;
        EXPECT_EQ(core->SetOptions(core->UiObject(), SETOPTIONS_FLAG_KEEP_CONFLICT, text.data(),
                                   static_cast<DWORD>(text.size()), &result),
                  expected);
        return result;
    }

    std::optional<psdriverui::PpdDescription> ppd;
    psdriver::DevmodeBuffer devmode{0};
    psdriverui::CoreDriverUi* core = nullptr;
};

TEST_F(CoreDriver, ConstraintsOfKnownFeaturesAndOptionsAreRead) {
    // Four constraints are written in the PPD; the two with an unknown name are dropped without
    // failing the parse.
    ASSERT_EQ(ppd->Constraints().size(), 2u);
    const psdriverui::PpdConstraint& named = ppd->Constraints()[0];
    EXPECT_EQ(named.first.feature, 0u);
    EXPECT_EQ(named.first.option, 2u);
    EXPECT_EQ(named.second.feature, 1u);
    EXPECT_EQ(named.second.option, 1u);
    EXPECT_FALSE(ppd->Constraints()[1].first.option.has_value());
}

TEST_F(CoreDriver, TheResultWordTellsOfAConflictThatRemains) {
    const struct {
        const char* what;
        std::initializer_list<std::pair<const char*, const char*>> pairs;
        DWORD result;
    } cases[] = {
        {"no constraint", {{"TRStaple", "1Staple(Left)"}}, SETOPTIONS_RESULT_NO_CONFLICT},
        {"both sides named",
         {{"TRStaple", "2StapleWide"}, {"TRFoldMode", "HalfFold"}},
         SETOPTIONS_RESULT_CONFLICT_REMAINED},
        {"a side without option: any option in use",
         {{"TRPunch", "2holes"}, {"TRFoldMode", "ZFold"}},
         SETOPTIONS_RESULT_CONFLICT_REMAINED},
        {"a side without option: not in use",
         {{"TRPunch", "2holes"}, {"TRFoldMode", "None"}},
         SETOPTIONS_RESULT_NO_CONFLICT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Pending options carry over from one call to the next, so each case first puts all three
        // features back to None.
        Set({{"TRStaple", "None"}, {"TRFoldMode", "None"}, {"TRPunch", "None"}});
        EXPECT_EQ(Set(c.pairs), c.result);
    }
    // The count runs over the whole test: the two conflicting cases add one each, the resets none.
    EXPECT_EQ(core->ConflictsReported(), 2);
}

TEST_F(CoreDriver, SelectionsReachTheDevmodeWhenCommitted) {
    Set({{"TRFoldMode", "ZFold"}});
    char options[64] = {};
    // Ten letters, the written zero and the literal's own terminator make 12 bytes: one keyword
    // and the zero that ends the list.
    const std::string request("TRFoldMode\0", 12);
    DWORD needed = 0;
    ASSERT_EQ(core->GetOptions(core->UiObject(), 0, request.data(), static_cast<DWORD>(request.size()), options,
                               sizeof options, &needed),
              S_OK);
    EXPECT_EQ(std::string(options, needed), std::string("TRFoldMode\0ZFold\0\0", 18));
    // GetOptions already tells of the pending ZFold, while Selected and the DEVMODE still hold
    // None, option 0.
    EXPECT_EQ(core->Selected("TRFoldMode"), "None");
    EXPECT_EQ(psdriverui::SelectedOption(devmode.CorePart(), 1), 0u);
    core->Commit();
    EXPECT_EQ(core->Selected("TRFoldMode"), "ZFold");
    EXPECT_EQ(psdriverui::SelectedOption(devmode.CorePart(), 1), 2u);
}

TEST_F(CoreDriver, ListsAnswerTheSizeFirstAndThenFillABufferOfThatSize) {
    const std::string features("TRStaple\0TRFoldMode\0TRPunch\0\0", 29);
    const std::string options("None\0HalfFold\0ZFold\0\0", 21);
    const struct {
        const char* what;
        std::function<HRESULT(char*, DWORD, DWORD*)> call;
        std::string list;
    } cases[] = {
        {"features", [&](char* b, DWORD s, DWORD* n) { return core->EnumFeatures(core->UiObject(), 0, b, s, n); },
         features},
        {"options",
         [&](char* b, DWORD s, DWORD* n) { return core->EnumOptions(core->UiObject(), 0, "TRFoldMode", b, s, n); },
         options},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DWORD needed = 0;
        EXPECT_EQ(c.call(nullptr, 0, &needed), E_OUTOFMEMORY);
        ASSERT_EQ(needed, c.list.size());
        std::vector<char> buffer(needed);
        // One byte too few is refused as well, and must leave the full size in needed, because the
        // next call passes that value on.
        EXPECT_EQ(c.call(buffer.data(), needed - 1, &needed), E_OUTOFMEMORY);
        ASSERT_EQ(c.call(buffer.data(), needed, &needed), S_OK);
        EXPECT_EQ(std::string(buffer.data(), buffer.size()), c.list);
    }
}

TEST_F(CoreDriver, AnUnknownOptionRefusesTheWholeCall) {
    // The first pair is valid by itself. That TRStaple is still None after Commit shows that
    // nothing of the refused call was kept.
    Set({{"TRStaple", "1Staple(Left)"}, {"TRFoldMode", "Roll"}}, E_INVALIDARG);
    core->Commit();
    EXPECT_EQ(core->Selected("TRStaple"), "None");
}

}  // namespace
