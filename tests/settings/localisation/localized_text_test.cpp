/*
 * Tests text lookup by language index and row, with the built-in table alone and with an
 * enciphered language file added. Indices 0 to 7 select built-in columns and 8 and up the
 * languages of the file; an index that has neither reads US English. The file is read once per
 * process, so each disabled test needs a fresh process: it prepares a file, points the lookup at
 * it with Use, and only then asks for counts or texts.
 */
#include "settings/localisation/localized_text.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <future>
#include <latch>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "settings/localisation/builtin_text_table.h"
#include "settings/localisation/language_file_path.h"
#include "settings/localisation/language_file_reading.h"
#include "settings/localisation/language_list.h"
#include "settings/localisation/language_locale.h"
#include "settings/localisation/localisation_role.h"
#include "settings/record/text_rows.h"
#include "tests/settings/localisation/language_file_fixture.h"
#include "winapi/crt_locale.h"

namespace settings {
namespace {

using localisation_testing::CellText;
using localisation_testing::UsEnglish;

// The largest value has the same bits as a row of -1, so a "no row" result passed on unchecked
// must also give empty text.
constexpr std::uint64_t kRowsBeyondTheTable[] = {kTextRowCount, kTextRowCount + 1,
                                                 std::numeric_limits<std::uint64_t>::max()};
constexpr std::int32_t kAnyLanguages[] = {std::numeric_limits<std::int32_t>::min(), -3, -1, 0, 5, 7, 8, 9, 10,
                                          std::numeric_limits<std::int32_t>::max()};

// The ordinary test run has no language file: the test program is no
// library, so its path names none.
TEST(LocalizedText, WithoutALanguageFileThereAreTheEightBuiltInLanguages) {
    EXPECT_EQ(LanguageCount(), 8);
    for (std::int64_t row : {0, 12, 115, 527, 1232, 1273, 1274}) {
        for (std::int32_t language : {8, 9, -3, std::numeric_limits<std::int32_t>::min()}) {
            EXPECT_EQ(GetLocalizedText(language, row), UsEnglish(row)) << language << ", " << row;
        }
        // GetLanguageFileText counts from the file's own first language: its index 0 is language 8
        // of GetLocalizedText.
        EXPECT_EQ(GetLanguageFileText(0, row), UsEnglish(row));
    }
}

TEST(LocalizedText, BuiltInLanguageIndicesSelectTheirColumns) {
    // Row 1 holds each column's Windows language identifier.
    const std::u16string_view codes[] = {u"0x0409", u"0x0407", u"0x040C", u"0x0410",
                                         u"0x040A", u"0x7C04", u"0x0004", u"0x0412"};
    for (std::int32_t language = 0; language < 8; ++language) {
        EXPECT_EQ(GetLocalizedText(language, text::L10N_LBL_LANGUAGECODE), codes[language]) << language;
    }
}

TEST(LocalizedText, RowsFromTheEmptyRowOnAreEmptyInEveryLanguage) {
    for (std::int32_t language : kAnyLanguages) {
        EXPECT_EQ(GetLocalizedText(language, kEmptyTextRow), u"") << language;
        for (std::uint64_t row : kRowsBeyondTheTable) {
            EXPECT_EQ(GetLocalizedText(language, row), u"") << language << ", " << row;
            EXPECT_EQ(GetLanguageFileText(language, row), u"") << language << ", " << row;
        }
    }
}

// Points the lookup at a language file in a folder of its own for the
// life of the test process.
class LanguageFileProcess {
public:
    explicit LanguageFileProcess(const std::vector<std::uint8_t>& bytes) { Write(bytes); }
    LanguageFileProcess() = default;

    void Write(const std::vector<std::uint8_t>& bytes) { localisation_testing::WriteBytes(path_, bytes); }
    // Tests call this before their first lookup or count, since the file is read only once in a
    // process.
    void Use() { SetLanguageFilePathForTesting(localisation_testing::Utf16(path_.string())); }
    const std::filesystem::path& Path() const { return path_; }

private:
    // Must stay above path_, whose initialiser calls folder_.File: members are initialised in the
    // order of their declaration.
    localisation_testing::TemporaryFolder folder_;
    std::filesystem::path path_ = folder_.File("base.lng");
};

// The Polish and Czech columns become languages 8 and 9, while the English column adds none. The
// extra line offers texts for a row in which the lookup is expected to ignore the file.
std::vector<std::uint8_t> ValidFileBytes() {
    localisation_testing::LanguageFileSource source = localisation_testing::PolishCzechAndEnglishSource();
    source.extraLines = u"L10N_OPT_LANGUAGE_ID\tpl-id\tcs-id\ten-id\n";
    return localisation_testing::EncipherLanguageText(source.Text());
}

// The first lookups of the process, from several threads at once.
std::vector<std::u16string> RacingFirstLookups(std::int32_t language, std::uint64_t row) {
    constexpr int kThreads = 8;
    // Every thread blocks until the eighth has arrived, so the lookups start together and compete
    // for the one-time load. The latch is declared before the futures and so outlives the tasks
    // that refer to it.
    std::latch start(kThreads);
    std::vector<std::future<std::u16string>> lookups;
    for (int thread = 0; thread < kThreads; ++thread) {
        // The async policy is required: a deferred task would run only inside get, on the calling
        // thread, and wait there for seven arrivals that never come.
        lookups.push_back(std::async(std::launch::async, [&] {
            start.arrive_and_wait();
            return GetLocalizedText(language, row);
        }));
    }
    std::vector<std::u16string> texts;
    for (auto& lookup : lookups) texts.push_back(lookup.get());
    return texts;
}

TEST(DISABLED_LanguageFileProcess, AddsTheLanguagesOfAValidFile) {
    LanguageFileProcess file(ValidFileBytes());
    file.Use();

    // Has to be the first lookup of the process, otherwise the file is already loaded and nothing
    // races. Language 9 is column 1 of the file, as 9 - 8 = 1.
    for (const std::u16string& text : RacingFirstLookups(9, 115)) EXPECT_EQ(text, CellText(115, 1));
    ASSERT_EQ(LanguageCount(), 10);
    for (std::int64_t row : {0, 2, 115, 700, 1272}) {
        EXPECT_EQ(GetLocalizedText(8, row), CellText(row, 0)) << row;
        EXPECT_EQ(GetLocalizedText(9, row), CellText(row, 1)) << row;
        // With 8 built-in and 2 file languages, index 10 is one past the end and falls back to US
        // English. Index 2 of GetLanguageFileText below is the same position.
        EXPECT_EQ(GetLocalizedText(10, row), UsEnglish(row)) << row;
        EXPECT_EQ(GetLanguageFileText(1, row), CellText(row, 1)) << row;
        EXPECT_EQ(GetLanguageFileText(2, row), UsEnglish(row)) << row;
    }
    EXPECT_EQ(GetLocalizedText(8, text::L10N_LBL_LANGUAGECODE), u"0x0415");
    // The identifier is shown just as the file spells it, with its leading blank and capital X.
    // ApplyLanguageLocale must still read it as 0x0405 and request u"csy" below.
    EXPECT_EQ(GetLocalizedText(9, text::L10N_LBL_LANGUAGECODE), u" 0X0405");
    // The maker's notice and web address, and the rows the file cannot carry.
    for (std::int64_t row : {527, 528, 1232, 1273, 1274}) {
        EXPECT_EQ(GetLocalizedText(8, row), UsEnglish(row)) << row;
        EXPECT_EQ(GetLocalizedText(9, row), UsEnglish(row)) << row;
    }
    // The file offers "pl-id" for this row, yet the lookup must not take it.
    EXPECT_EQ(GetLocalizedText(8, text::L10N_OPT_LANGUAGE_ID), u"ID");
    EXPECT_EQ(GetLocalizedText(9, text::L10N_OPT_LANGUAGE_KEYS), u"Key");
    EXPECT_EQ(GetLocalizedText(8, kEmptyTextRow), u"");

    ApplyLanguageLocale(8);
    EXPECT_EQ(GetLastRequestedCrtLocale(), u"plk");
    ApplyLanguageLocale(9);
    EXPECT_EQ(GetLastRequestedCrtLocale(), u"csy");

    // The file's language names, from row 2, follow the built-in ones in index order; another
    // order would give another checksum.
    std::vector<std::u16string> names = localisation_testing::BuiltinLanguageNames();
    names.push_back(CellText(2, 0));
    names.push_back(CellText(2, 1));
    EXPECT_EQ(LanguageListChecksum(),
              localisation_testing::ExpectedLanguageListChecksum(names, InstalledLanguageGroups()));
    EXPECT_TRUE(IsLanguageAvailable(9));

    // The file is read once: a changed file takes effect in the next process.
    file.Write(
        localisation_testing::EncipherLanguageText(localisation_testing::LanguageFileSource({u"0x0406"}).Text()));
    // Even an explicit load must not replace what the first one read, although the file on disk
    // now names 0x0406 instead.
    LoadLanguageFile();
    EXPECT_EQ(LanguageCount(), 10);
    EXPECT_EQ(GetLocalizedText(8, 115), CellText(115, 0));
}

TEST(DISABLED_PluginLanguageFileProcess, CountsTheFileLanguagesButShowsUsEnglish) {
    SetLocalizationRole(LocalizationRole::Plugin);
    LanguageFileProcess file(ValidFileBytes());
    file.Use();

    EXPECT_EQ(LanguageCount(), 10);
    // Row 1 is included, so a file language also reports US English's identifier here and not its
    // own.
    for (std::int64_t row : {1, 2, 115}) {
        EXPECT_EQ(GetLocalizedText(8, row), UsEnglish(row)) << row;
        EXPECT_EQ(GetLocalizedText(9, row), UsEnglish(row)) << row;
    }
    // Only the file languages fall back in this role; built-in index 3 still reads its Italian
    // column.
    EXPECT_EQ(GetLocalizedText(3, 115), BuiltinText(115, kColumnItalian));
}

// Files that must leave exactly the built-in languages, chosen by the
// environment of the test process. Each starts from a file that would
// otherwise be read.
TEST(DISABLED_BrokenLanguageFileProcess, AddsNoLanguage) {
    const char* fixture = std::getenv("LANGUAGE_FILE_FIXTURE");
    ASSERT_NE(fixture, nullptr);
    const std::string_view kind(fixture);
    localisation_testing::LanguageFileSource source = localisation_testing::PolishCzechAndEnglishSource();
    // Proves that the undamaged source adds two languages, so that the count of 8 below is due to
    // what each branch does to the file.
    ASSERT_EQ(ParseLanguageFile(source.Text()).LanguageCount(), 2);

    LanguageFileProcess file;
    if (kind == "truncated") {
        std::vector<std::uint8_t> bytes = localisation_testing::EncipherLanguageText(source.Text());
        bytes.resize(bytes.size() / 2 + 5);
        file.Write(bytes);
    } else if (kind == "wrong-key") {
        file.Write(localisation_testing::EncipherLanguageText(source.Text(), localisation_testing::FileKey::Wrong));
    } else if (kind == "incomplete") {
        // One absent row is enough to reject the whole file; no language is added with a gap in
        // it.
        source.omittedRow = 700;
        file.Write(localisation_testing::EncipherLanguageText(source.Text()));
    } else if (kind == "oversized") {
        // A valid file that ends in zeros up to the size limit.
        file.Write(localisation_testing::EncipherLanguageText(source.Text()));
        // resize_file fills the added part with zeros. A file of exactly kLanguageFileSizeLimit
        // bytes must already add no language.
        std::filesystem::resize_file(file.Path(), kLanguageFileSizeLimit);
    } else {
        // Nothing is written for "missing", so Use names a path where no file exists. The
        // assertion also stops a misspelt fixture name from passing as this case.
        ASSERT_EQ(kind, "missing");
    }
    file.Use();

    EXPECT_EQ(LanguageCount(), 8);
    EXPECT_EQ(GetLocalizedText(8, 115), UsEnglish(115));
    EXPECT_EQ(LanguageListChecksum(), localisation_testing::ExpectedLanguageListChecksum(
                                          localisation_testing::BuiltinLanguageNames(), InstalledLanguageGroups()));
}

}  // namespace
}  // namespace settings
