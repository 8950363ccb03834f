/*
 * Checks where the language file lies, how its values replace the built-in texts and how long
 * values are read. A global environment makes the process look as if it had been started from a
 * temporary folder, and the tests write their language file there. LanguageFile returns the stored
 * text as it is, while LngText also expands the escapes. The file is removed after each test of
 * the fixture, so the next one starts without it.
 */
#include "installer/wizard/language_file.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "installer/wizard/lng_escapes.h"
#include "winapi/command_line.h"

namespace {

using installer::LanguageFile;
using installer::LngKey;

// The process plays a program started from a folder of its own, so that
// its language file lies there; the tests write and remove the file.
class ProgramFolder : public testing::Environment {
public:
    void SetUp() override {
        char pattern[] = "/tmp/tolvane-program-XXXXXX";
        folder = ::mkdtemp(pattern);
        // The program's path is quoted and followed by an argument, so the language file's path
        // must come from the first argument alone.
        winapi::SetCommandLineW((u"\"" + (folder / "Tolvane.exe").u16string() + u"\" setup.inf").c_str());
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    static inline std::filesystem::path folder;
};

// Registered while the globals are set up, so SetUp runs before the first test; the test library
// owns and deletes the object.
const testing::Environment* const kProgramFolder = testing::AddGlobalTestEnvironment(new ProgramFolder);

std::u16string Wide(const std::string& ascii) { return std::u16string(ascii.begin(), ascii.end()); }

class LanguageFileTest : public testing::Test {
protected:
    ~LanguageFileTest() override { std::filesystem::remove(LanguagePath()); }

    static std::filesystem::path LanguagePath() { return ProgramFolder::folder / "Tolvane.lng"; }

    static void WriteLanguageFile(const std::string& lines) {
        // Values are found only under a section, so its heading goes before the given lines.
        // Binary mode keeps the line ends exactly as written.
        std::ofstream(LanguagePath(), std::ios::binary) << "[Tolvane2]\r\n" << lines;
    }
};

TEST_F(LanguageFileTest, LiesBesideTheProgramOfTheCommandLine) {
    EXPECT_EQ(installer::LngFilePath(), ProgramFolder::folder.u16string() + u"\\Tolvane.lng");
}

TEST(LngFilePathFor, TakesTheFolderOfTheFirstArgument) {
    // Quotes and blanks around the path are dropped, and a quote in the middle joins its
    // neighbours, so "C:\a"b becomes C:\ab. An opening quote that is never closed stays when a
    // blank follows it. A slash also ends the folder, but the file name is always joined with a
    // backslash. Without a folder the bare file name is left.
    const struct {
        std::u16string argument;
        std::u16string path;
    } cases[] = {
        {uR"(C:\Tools\Tolvane.exe)", uR"(C:\Tools\Tolvane.lng)"},
        {uR"("C:\Program Files\Tolvane.exe")", uR"(C:\Program Files\Tolvane.lng)"},
        {uR"(  "  D:\x\Tolvane.exe  "  )", uR"(D:\x\Tolvane.lng)"},
        {uR"("C:\a"b\Tolvane.exe)", uR"(C:\ab\Tolvane.lng)"},
        {uR"(" C:\dir\Tolvane.exe)", uR"(" C:\dir\Tolvane.lng)"},
        {u"/opt/tolvane/bin/Tolvane", u"/opt/tolvane/bin\\Tolvane.lng"},
        {u"Tolvane.exe", u"Tolvane.lng"},
        {u"\"", u"Tolvane.lng"},
        {u"", u"Tolvane.lng"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << &c - cases);
        EXPECT_EQ(installer::LngFilePathFor(c.argument), c.path);
    }
}

TEST_F(LanguageFileTest, WithoutTheFileEveryTextIsItsExpandedDefault) {
    ASSERT_FALSE(std::filesystem::exists(LanguagePath()));
    int keys = 0;
// The included list calls this macro once for each text, so every key is compared with its own
// default without being named here.
#define LNG_TEXT(key, text)                                           \
    {                                                                 \
        std::u16string expected = text;                               \
        installer::ExpandEscapes(expected);                           \
        EXPECT_EQ(installer::LngText(LngKey::key), expected) << #key; \
        EXPECT_EQ(installer::LngKeyName(LngKey::key), Wide(#key));    \
        ++keys;                                                       \
    }
#include "resources/installer/language_texts.def"
    // A changed number of texts in the list must be changed here too.
    EXPECT_EQ(keys, 53);
    EXPECT_EQ(installer::LngText(LngKey::IDS_LA_UNC_EG), uR"(Example: \\printername\queue)");
    EXPECT_EQ(installer::LngText(LngKey::IDS_LA_URL_EG), u"Example: http://printername:631/printers/queue");
}

TEST_F(LanguageFileTest, AFileReplacesAnySubsetOfTheTextsAndIsReadAfreshEachTime) {
    // The file holds two backslashes before Treiber, which expand to one. The empty IDS_ERROR3
    // counts as a value and hides its default, whereas a key that is absent falls back to it.
    WriteLanguageFile("IDS_PROGNAME=Installationsassistent\r\nIDS_LA_UNC=C:\\\\Treiber\r\nIDS_ERROR3=\r\n");
    EXPECT_EQ(installer::LngText(LngKey::IDS_PROGNAME), u"Installationsassistent");
    EXPECT_EQ(installer::LngText(LngKey::IDS_LA_UNC), u"C:\\Treiber");
    EXPECT_EQ(installer::LngText(LngKey::IDS_ERROR3), u"");
    EXPECT_EQ(installer::LngText(LngKey::IDS_COMPANY), u"DWERN");
    // Both \x41 and \101 give A, and a lone backslash at the end stays. No state is reset between
    // the writes, so a cached text would show up here.
    WriteLanguageFile("IDS_PROGNAME=Assistent \\x41\\101 ends in \\\r\n");
    EXPECT_EQ(installer::LngText(LngKey::IDS_PROGNAME), u"Assistent AA ends in \\");
    EXPECT_EQ(installer::LngText(u"IDS_NOT_A_KEY", nullptr), u"");
}

TEST_F(LanguageFileTest, ReadsAValueLongerThanItsDefaultWhole) {
    const std::string value(300, 'w');
    WriteLanguageFile("IDS_LA_UNC=" + value + "\r\nIDS_H_EXIST=short\r\n");
    const LanguageFile file = LanguageFile::OfProgram();
    EXPECT_EQ(file.Read(u"IDS_LA_UNC", u"0123456789"), std::u16string(value.begin(), value.end()));
    // Without a default there is no length to start from, yet the whole value must come back.
    EXPECT_EQ(file.Read(u"IDS_LA_UNC", nullptr).size(), 300u);
    EXPECT_EQ(file.Read(u"IDS_H_EXIST", u"Existing driver"), u"short");
    // A default is returned with its escapes untouched.
    EXPECT_EQ(file.Read(u"IDS_MISSING", u"kept \\x41"), u"kept \\x41");
}

// Counts the openings of one file through inotify; closings are watched
// too, since like events that follow each other are told as one.
class OpenCounter {
public:
    explicit OpenCounter(const std::filesystem::path& file)
        : inotify_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)),
          watch_(inotify_ >= 0 ? ::inotify_add_watch(inotify_, file.c_str(), IN_OPEN | IN_CLOSE) : -1) {}
    ~OpenCounter() {
        if (inotify_ >= 0) ::close(inotify_);
    }
    // A copy would close the same descriptor twice.
    OpenCounter(const OpenCounter&) = delete;
    OpenCounter& operator=(const OpenCounter&) = delete;

    bool Watching() const { return watch_ >= 0; }
    // The openings since the last call; -1 when the events overflowed.
    int Openings() {
        int openings = 0;
        // The events are read in place through a cast, so the bytes need the alignment of the
        // event type.
        alignas(inotify_event) char events[4096];
        for (;;) {
            const ssize_t length = ::read(inotify_, events, sizeof events);
            if (length <= 0) return openings;
            // One read can deliver several events of different sizes; each is a header followed by
            // len bytes, and that sum leads to the next.
            for (ssize_t at = 0; at < length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(events + at);
                if ((event->mask & IN_Q_OVERFLOW) != 0) return -1;
                if ((event->mask & IN_OPEN) != 0) ++openings;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
    }

private:
    int inotify_;
    int watch_;
};

TEST_F(LanguageFileTest, ALongValueIsReadWithoutReadingTheFileOncePerCharacter) {
    // The value is far longer than its default, so a reader that grew its buffer by one character
    // and opened the file again each time would need thousands of openings.
    const std::string value(16000, 'v');
    WriteLanguageFile("IDS_H_SPORT=" + value + "\r\n");
    OpenCounter counter(LanguagePath());
    ASSERT_TRUE(counter.Watching());
    const LanguageFile file = LanguageFile::OfProgram();
    EXPECT_EQ(file.Read(u"IDS_H_SPORT", u"Specify a printer connection"), std::u16string(value.begin(), value.end()));
    const int openings = counter.Openings();
    // At least one opening shows that the counter really sees the reads; the upper limit leaves
    // room for a few retries with a larger buffer.
    EXPECT_GE(openings, 1);
    EXPECT_LE(openings, 4);
}

TEST_F(LanguageFileTest, AValueOfAnyLengthAroundItsDefaultsIsReadWhole) {
    const std::u16string fallback = u"0123456789";
    // The lengths lie around the default's ten characters and around 22, twice the eleven that
    // include a terminator, where a growing buffer is most likely to cut a value.
    for (const std::size_t length : {0u, 1u, 9u, 10u, 11u, 12u, 21u, 22u, 23u, 45u, 1000u}) {
        const std::string value(length, 'x');
        WriteLanguageFile("IDS_LA_UNC=" + value + "\r\n");
        SCOPED_TRACE(length);
        EXPECT_EQ(LanguageFile::OfProgram().Read(u"IDS_LA_UNC", fallback.c_str()), Wide(value));
        EXPECT_EQ(LanguageFile::OfProgram().Read(u"IDS_LA_UNC", nullptr), Wide(value));
    }
}

TEST_F(LanguageFileTest, AStartByTheBareFileNameReadsTheFileOfTheCurrentFolder) {
    WriteLanguageFile("IDS_LOCAL=Deutsch\r\n");
    const std::filesystem::path before = std::filesystem::current_path();
    // The bare name gives a path without a folder, so the file is looked for in the current one.
    // That folder belongs to the whole process and is put back at the end.
    std::filesystem::current_path(ProgramFolder::folder);
    const LanguageFile bare(installer::LngFilePathFor(u"Tolvane.exe"));
    EXPECT_EQ(bare.Read(u"IDS_LOCAL", u"non localized"), u"Deutsch");
    std::filesystem::current_path(before);
}

}  // namespace
