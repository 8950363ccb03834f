/*
 * Turns a readable text file into the list of calls and pieces that a test can compare with the
 * bytes of a job. ReadStreamFixture goes line by line and appends to the last piece of the last
 * call, after ExpandLine has replaced the tokens and restored the line end. Problems are reported
 * as test failures, and a list is still returned.
 */
#include "tests/plugin-render/stream_fixture.h"

#include <gtest/gtest.h>

#include <fstream>

#include "settings/schema/schema_signature.h"
#include "settings/util/secret_cipher.h"

namespace render_test {

namespace {

constexpr std::string_view kNoLineEnd = "<NOEOL>";

void ReplaceAll(std::string& text, std::string_view token, std::string_view by) {
    // The search goes on behind the inserted text, so a replacement that contains its own token
    // cannot loop.
    for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + by.size())) {
        text.replace(at, token.size(), by);
    }
}

void ExpandCiphers(std::string& text) {
    constexpr std::string_view kOpen = "{ENCRYPT:";
    for (std::size_t at = text.find(kOpen); at != std::string::npos; at = text.find(kOpen, at)) {
        const std::size_t close = text.find('}', at);
        // The assertion leaves only this function; the caller goes on with the token still in the
        // line.
        ASSERT_NE(close, std::string::npos) << text;
        const std::string plain = text.substr(at + kOpen.size(), close - at - kOpen.size());
        const std::string cipher = settings::EncryptPasswordToHex(plain);
        text.replace(at, close + 1 - at, cipher);
        at += cipher.size();
    }
}

std::string ExpandLine(std::string line) {
    const bool lineEnd = !line.ends_with(kNoLineEnd);
    if (!lineEnd) line.resize(line.size() - kNoLineEnd.size());
    ReplaceAll(line, "<ESC>", "\x1B");
    ReplaceAll(line, "<SP>", " ");
    ReplaceAll(line, "{CORE_DATA_VERSION}", settings::CoreDataVersionText());
    ExpandCiphers(line);
    return lineEnd ? line + "\r\n" : line;
}

}  // namespace

std::vector<FixtureCall> ReadStreamFixture(const std::filesystem::path& path) {
    std::ifstream file(path);
    EXPECT_TRUE(file.is_open()) << path;
    std::vector<FixtureCall> calls;
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with("@@ +")) {
            if (!calls.empty()) calls.back().pieces.emplace_back();
        } else if (line.starts_with("@@ ")) {
            calls.push_back({line.substr(3), {std::string()}});
        } else if (!calls.empty()) {
            calls.back().pieces.back() += ExpandLine(line);
        } else {
            EXPECT_TRUE(line.empty() || line.starts_with("#")) << "text before the first call: " << line;
        }
    }
    // A call starts with one empty piece. If no line filled it, the call wrote nothing and must
    // compare equal to a call without pieces.
    for (FixtureCall& call : calls) {
        if (call.pieces.size() == 1 && call.pieces.front().empty()) call.pieces.clear();
    }
    return calls;
}

std::filesystem::path FixturePath(const std::string& name) { return std::filesystem::path(RENDER_FIXTURES_DIR) / name; }

}  // namespace render_test
