// Golden streams: the bytes a job is expected to carry at each injection
// point, as a readable text file.
//
//   # comments, before the first call only
//   @@ POINT        a Command call at that point; its first piece follows
//   @@ +            a further piece of the same call
//   a line          the line's bytes, then CR LF
//
// Within a line, <ESC> is the escape byte, <SP> a blank (for a blank at the
// end of a line), and a line ending in <NOEOL> gets no CR LF;
// {ENCRYPT:text} stands for EncryptPasswordToHex of the text and
// {CORE_DATA_VERSION} for CoreDataVersionText. A call without lines writes
// nothing.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace render_test {

struct FixtureCall {
    std::string point;
    std::vector<std::string> pieces;
};

// Empty, with a failed expectation, when the file cannot be read.
std::vector<FixtureCall> ReadStreamFixture(const std::filesystem::path& path);

// The fixture folder of the rendering tests.
std::filesystem::path FixturePath(const std::string& name);

}  // namespace render_test
