/*
 * Checks that the path of the TLS trust file is read from the current user's registry, and that a
 * missing or non-text value reads as an empty string. The fixture gives the test a registry of its
 * own under a temporary directory, where Store plants the value that the reader then looks up.
 */
#include "device/link/tls_trust_setting.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "winapi/kernel.h"
#include "winapi/machine_root.h"
#include "winapi/registry.h"

namespace {

class TlsTrustSetting : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name into this array, so it can't be a pointer to a literal.
        char pattern[] = "/tmp/device-root-XXXXXX";
        root_ = ::mkdtemp(pattern);
        ::setenv("WINAPI_ROOT", root_.c_str(), 1);
        ASSERT_TRUE(winapi::PrepareMachineRoot());
    }
    void TearDown() override {
        ::unsetenv("WINAPI_ROOT");
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }

    void Store(DWORD type, const std::u16string& text) {
        HKEY key = nullptr;
        ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, device::kConfigurationKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                                  &key, nullptr),
                  ERROR_SUCCESS);
        // The byte count includes the terminating null, as the registry expects for REG_SZ: n
        // characters take (n + 1) * 2 bytes.
        ASSERT_EQ(RegSetValueExW(key, device::kTlsTrustFileValue, 0, type, reinterpret_cast<const BYTE*>(text.c_str()),
                                 static_cast<DWORD>((text.size() + 1) * sizeof(char16_t))),
                  ERROR_SUCCESS);
        RegCloseKey(key);
    }

    std::string root_;
};

TEST_F(TlsTrustSetting, IsReadFromTheUsersConfiguration) {
    EXPECT_EQ(device::ReadTlsTrustFileSetting(), "");
    Store(REG_SZ, u"/home/user/certificates/prüfer.pem");
    EXPECT_EQ(device::ReadTlsTrustFileSetting(), "/home/user/certificates/prüfer.pem");
    // This overwrites the valid value, so the empty result below comes from the type and not from
    // a missing value.
    Store(REG_BINARY, u"/not/text");
    EXPECT_EQ(device::ReadTlsTrustFileSetting(), "");
}

}  // namespace
