/*
 * Tests EnumSystemLanguageGroupsW against the groups listed in WINAPI_LANGUAGE_GROUPS. The
 * callback Note records each reported group in a Seen, whose address travels through the LONG_PTR
 * parameter, and the tests compare that record with the expected list. Each enumeration follows
 * the variable's current value, so tests that depend on it set it through GroupEnvironment, which
 * restores the old state when it goes out of scope.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "winapi/kernel.h"
#include "winapi/language_groups.h"
#include "winapi/locale.h"

namespace {

// Sets or unsets WINAPI_LANGUAGE_GROUPS for one test.
class GroupEnvironment {
public:
    explicit GroupEnvironment(const char* value) {
        // Copied into a string before the variable is changed, since setenv may invalidate the
        // pointer from getenv.
        if (const char* old = ::getenv(kName)) previous_ = old;
        if (value != nullptr) {
            ::setenv(kName, value, 1);
        } else {
            ::unsetenv(kName);
        }
    }
    ~GroupEnvironment() {
        if (previous_) {
            ::setenv(kName, previous_->c_str(), 1);
        } else {
            ::unsetenv(kName);
        }
    }
    // A copy would restore the variable a second time, possibly over a newer setting.
    GroupEnvironment(const GroupEnvironment&) = delete;
    GroupEnvironment& operator=(const GroupEnvironment&) = delete;

private:
    static constexpr const char* kName = "WINAPI_LANGUAGE_GROUPS";
    // Empty if the variable was unset, which must not be confused with an empty string: unset
    // installs every group, "" installs none.
    std::optional<std::string> previous_;
};

struct Seen {
    std::vector<std::pair<LGRPID, DWORD>> groups;
    std::size_t stopAfter = 0;  // 0: never stop
};

BOOL Note(LGRPID group, LPWSTR idText, LPWSTR name, DWORD flags, LONG_PTR param) {
    auto& seen = *reinterpret_cast<Seen*>(param);
    // The text form of the id is its plain decimal number: group 10 must come with u"10".
    EXPECT_EQ(std::u16string(idText), [&] {
        const std::string digits = std::to_string(group);
        return std::u16string(digits.begin(), digits.end());
    }());
    EXPECT_NE(std::u16string(name), u"");
    seen.groups.emplace_back(group, flags);
    // TRUE asks for the next group. The group is stored first, so with stopAfter 2 the second call
    // returns FALSE and exactly two are recorded.
    return seen.stopAfter == 0 || seen.groups.size() < seen.stopAfter;
}

std::vector<std::pair<LGRPID, DWORD>> Enumerate(DWORD flags) {
    Seen seen;
    EXPECT_TRUE(EnumSystemLanguageGroupsW(Note, flags, reinterpret_cast<LONG_PTR>(&seen)));
    return seen.groups;
}

TEST(EnumSystemLanguageGroupsW, ReportsTheGroupsTheEnvironmentInstalls) {
    struct Case {
        const char* variable;
        std::vector<LGRPID> installed;
    };
    std::vector<LGRPID> all;
    for (LGRPID id = LGRPID_WESTERN_EUROPE; id <= LGRPID_ARMENIAN; ++id) all.push_back(id);
    // In "1,x,99,0,,17,9x,2" the items x, 9x and the empty one are no numbers, and 99 and 0 name
    // no group; all are skipped. The groups come in id order, 1, 2, 17, not in the order of the
    // list.
    const Case cases[] = {
        {nullptr, all},
        {"10,1,9", {1, 9, 10}},
        {"", {}},
        {"1,x,99,0,,17,9x,2", {1, 2, 17}},
    };
    for (const Case& c : cases) {
        const GroupEnvironment environment(c.variable);
        std::vector<std::pair<LGRPID, DWORD>> expectedInstalled;
        for (LGRPID id : c.installed) expectedInstalled.emplace_back(id, LGRPID_INSTALLED);
        EXPECT_EQ(Enumerate(LGRPID_INSTALLED), expectedInstalled) << (c.variable ? c.variable : "unset");

        std::vector<std::pair<LGRPID, DWORD>> expectedSupported;
        for (LGRPID id : all) {
            const bool installed = std::find(c.installed.begin(), c.installed.end(), id) != c.installed.end();
            // A query for supported groups reports all of them, and the flag passed to the
            // callback tells which are installed.
            expectedSupported.emplace_back(id, installed ? LGRPID_INSTALLED : LGRPID_SUPPORTED);
        }
        EXPECT_EQ(Enumerate(LGRPID_SUPPORTED), expectedSupported) << (c.variable ? c.variable : "unset");
    }
}

TEST(EnumSystemLanguageGroupsW, StopsWhenTheCallbackSaysSo) {
    const GroupEnvironment environment(nullptr);
    Seen seen{{}, 2};
    // Stopping early is no failure: the call still returns TRUE.
    EXPECT_TRUE(EnumSystemLanguageGroupsW(Note, LGRPID_INSTALLED, reinterpret_cast<LONG_PTR>(&seen)));
    EXPECT_EQ(seen.groups.size(), 2u);
}

TEST(EnumSystemLanguageGroupsW, RefusesANullCallbackAndUnknownFlags) {
    struct Case {
        LANGUAGEGROUP_ENUMPROCW proc;
        DWORD flags;
        DWORD error;
    };
    // The two flags are alternatives, so both together are refused just like neither.
    const Case cases[] = {
        {nullptr, LGRPID_INSTALLED, ERROR_INVALID_PARAMETER},
        {Note, 0, ERROR_INVALID_FLAGS},
        {Note, LGRPID_INSTALLED | LGRPID_SUPPORTED, ERROR_INVALID_FLAGS},
        {Note, 0x100, ERROR_INVALID_FLAGS},
    };
    for (const Case& c : cases) {
        Seen seen;
        // Clears the code left by the previous case, which could otherwise pass for this one's.
        SetLastError(ERROR_SUCCESS);
        EXPECT_FALSE(EnumSystemLanguageGroupsW(c.proc, c.flags, reinterpret_cast<LONG_PTR>(&seen)));
        EXPECT_EQ(GetLastError(), c.error);
        EXPECT_TRUE(seen.groups.empty());
    }
}

}  // namespace
