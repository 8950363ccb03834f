/*
 * Checks that data sealed with CryptProtectData opens again with CryptUnprotectData only if the
 * blob, the entropy and the key are the same. Protect and Unprotect wrap the two calls, copy the
 * results into C++ containers and free what the calls allocated. The key is a file under the
 * machine root, so the fixture's temporary root decides which key is in use.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/winapi/store_test_root.h"
#include "winapi/crypt.h"
#include "winapi/kernel.h"

namespace {

using Bytes = std::vector<BYTE>;

// Empty entropy is passed as a null pointer, not as a blob of length zero. The casts are needed
// because DATA_BLOB has only a mutable pointer, also for input. The output is copied before
// LocalFree releases it.
Bytes Protect(const std::string& text, const char16_t* description = nullptr, Bytes entropy = {}) {
    DATA_BLOB in{static_cast<DWORD>(text.size()), reinterpret_cast<BYTE*>(const_cast<char*>(text.data()))};
    DATA_BLOB extra{static_cast<DWORD>(entropy.size()), entropy.data()};
    DATA_BLOB out{};
    EXPECT_TRUE(CryptProtectData(&in, description, entropy.empty() ? nullptr : &extra, nullptr, nullptr,
                                 CRYPTPROTECT_UI_FORBIDDEN, &out))
        << GetLastError();
    Bytes blob(out.pbData, out.pbData + out.cbData);
    LocalFree(out.pbData);
    return blob;
}

struct Opened {
    bool ok = false;
    DWORD error = 0;
    std::string text;
    std::u16string description;
};

// The error is read directly after the call, before anything else can replace it. On success the
// data and the description are two allocations, each with its own LocalFree; on failure neither is
// touched.
Opened Unprotect(Bytes blob, Bytes entropy = {}) {
    DATA_BLOB in{static_cast<DWORD>(blob.size()), blob.data()};
    DATA_BLOB extra{static_cast<DWORD>(entropy.size()), entropy.data()};
    DATA_BLOB out{};
    LPWSTR description = nullptr;
    Opened opened;
    opened.ok = CryptUnprotectData(&in, &description, entropy.empty() ? nullptr : &extra, nullptr, nullptr,
                                   CRYPTPROTECT_UI_FORBIDDEN, &out) != FALSE;
    opened.error = opened.ok ? 0 : GetLastError();
    if (opened.ok) {
        opened.text.assign(reinterpret_cast<const char*>(out.pbData), out.cbData);
        opened.description = description;
        LocalFree(out.pbData);
        LocalFree(description);
    }
    return opened;
}

class DataProtection : public testing::Test {
protected:
    testing_support::TemporaryMachineRoot root;
};

TEST_F(DataProtection, RoundTripKeepsBytesAndDescriptionAndHidesThePlainText) {
    // The length is given because the text contains a zero byte, at which a plain literal would
    // end: 4 + 1 + 16 = 21.
    const std::string secret("pass\0word with a zero", 21);
    const Bytes blob = Protect(secret, u"SNMP password");
    const std::string asText(blob.begin(), blob.end());
    EXPECT_EQ(asText.find("pass"), std::string::npos);

    const Opened opened = Unprotect(blob);
    ASSERT_TRUE(opened.ok) << opened.error;
    EXPECT_EQ(opened.text, secret);
    EXPECT_EQ(opened.description, u"SNMP password");
    EXPECT_NE(Protect(secret), Protect(secret)) << "each blob has its own nonce";
}

TEST_F(DataProtection, OnlyTheUntouchedBlobWithItsEntropyOpens) {
    const Bytes entropy = {1, 2, 3};
    const Bytes blob = Protect("secret", nullptr, entropy);
    // Shows first that the blob opens with its entropy, so each refusal below comes from the one
    // thing that was changed.
    ASSERT_TRUE(Unprotect(blob, entropy).ok);

    Bytes tampered = blob;
    // A single flipped bit in the last byte is enough to make the blob invalid.
    tampered.back() ^= 0x01;
    Bytes truncated(blob.begin(), blob.begin() + 20);
    const std::string plainValue = "secret";
    const struct {
        const char* what;
        Bytes blob;
        Bytes entropy;
    } refused[] = {
        {"missing entropy", blob, {}},
        {"other entropy", blob, {1, 2, 4}},
        {"changed byte", tampered, entropy},
        {"cut short", truncated, entropy},
        {"a value stored before protection", Bytes(plainValue.begin(), plainValue.end()), {}},
        {"empty", {}, {}},
    };
    // The different causes share one error, so a caller cannot tell wrong entropy from damaged
    // data or from a value that was never protected.
    for (const auto& attempt : refused) {
        const Opened opened = Unprotect(attempt.blob, attempt.entropy);
        EXPECT_FALSE(opened.ok) << attempt.what;
        EXPECT_EQ(opened.error, ERROR_INVALID_DATA) << attempt.what;
    }
}

TEST_F(DataProtection, KeyIsPrivateToTheUserAndToTheMachineRoot) {
    const Bytes blob = Protect("secret");
    // The file exists by now because the Protect call above needed a key. It holds 32 bytes and
    // only its owner may read or write it.
    const std::filesystem::path keyFile = root.path() / "protect" / "user.key";
    struct stat status {};
    ASSERT_EQ(::stat(keyFile.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    EXPECT_EQ(status.st_size, 32);

    ::chmod(keyFile.c_str(), 0644);
    // Once the key file is readable by others, even an intact blob is refused, with an access
    // error instead of the one for invalid data. The mode is restored afterwards so that it cannot
    // cause the next failure.
    const Opened exposed = Unprotect(blob);
    EXPECT_FALSE(exposed.ok);
    EXPECT_EQ(exposed.error, ERROR_ACCESS_DENIED);
    ::chmod(keyFile.c_str(), 0600);

    // The newer root takes effect while the fixture's still exists, so the same blob now meets a
    // different key.
    testing_support::TemporaryMachineRoot otherMachine;
    EXPECT_FALSE(Unprotect(blob).ok) << "another machine root has another key";
}

TEST_F(DataProtection, RefusesMissingArgumentsAndMachineWideProtection) {
    DATA_BLOB in{3, reinterpret_cast<BYTE*>(const_cast<char*>("abc"))};
    DATA_BLOB out{};
    // A length without data behind it must be refused before the pointer is read.
    DATA_BLOB dangling{4, nullptr};
    EXPECT_FALSE(CryptProtectData(nullptr, nullptr, nullptr, nullptr, nullptr, 0, &out));
    EXPECT_FALSE(CryptProtectData(&in, nullptr, nullptr, nullptr, nullptr, 0, nullptr));
    EXPECT_FALSE(CryptProtectData(&dangling, nullptr, nullptr, nullptr, nullptr, 0, &out));
    EXPECT_FALSE(CryptProtectData(&in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_LOCAL_MACHINE, &out));
    // Belongs to the last call only, the one asking for machine-wide protection.
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
}

}  // namespace
