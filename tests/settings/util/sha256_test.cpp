/*
 * Checks Sha256 against known digests written in hex, and against the digest that cipher_oracle
 * computes for random messages of each length from 0 to 200. Both ways go through DigestOf, which
 * turns the raw output into a Bytes value that EXPECT_EQ can compare whole.
 */
#include "settings/util/sha256.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <random>

#include "tests/settings/util/cipher_oracle.h"

namespace settings {
namespace {

using cipher_oracle::Bytes;

Bytes DigestOf(const void* bytes, std::size_t length) {
    // Sized before the call, since Sha256 writes the digest through a bare pointer.
    Bytes digest(kSha256DigestSize);
    Sha256(bytes, static_cast<std::uint32_t>(length), digest.data());
    return digest;
}

TEST(Sha256, PublishedExamples) {
    struct Case {
        const char* message;
        const char* digest;
    };
    const Case cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DigestOf(c.message, std::strlen(c.message)), cipher_oracle::FromHex(c.digest)) << c.message;
    }
}

TEST(Sha256, EmptyMessageNeedsNoBytes) { EXPECT_EQ(DigestOf(nullptr, 0), DigestOf("", 0)); }

// Lengths around the padding edges (55, 56, 64) and over several blocks.
TEST(Sha256, AgreesWithOpenSslOnEveryLengthUpTo200) {
    // The fixed seed gives the same messages on each run, so a failing length can be repeated.
    std::mt19937 random(0x5A256);
    for (std::size_t length = 0; length <= 200; ++length) {
        const Bytes message = cipher_oracle::RandomBytes(random, length);
        const auto expected = cipher_oracle::Sha256(message.data(), length);
        // The oracle's result is copied into Bytes so that both sides have one type.
        EXPECT_EQ(DigestOf(message.data(), length), Bytes(expected.begin(), expected.end())) << "length " << length;
    }
}

}  // namespace
}  // namespace settings
