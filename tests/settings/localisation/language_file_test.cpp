/*
 * Feeds generated language-file texts to ParseLanguageFile and checks which columns become
 * languages and what text each row then gives. Most texts come from LanguageFileSource, whose
 * cells name their own row and column, such as "r115c1", so a mixed-up row or column shows in the
 * comparison. The last tests cover what comes before parsing: the accepted file sizes and the
 * deciphering of the bytes into text.
 */
#include "settings/localisation/language_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "settings/localisation/language_file_reading.h"
#include "settings/record/text_rows.h"
#include "tests/settings/localisation/language_file_fixture.h"

namespace settings {
namespace {

using localisation_testing::CellText;
using localisation_testing::LanguageFileSource;
using localisation_testing::PolishCzechAndEnglishSource;

// Rows spread over the file, with the first and last the file carries.
constexpr std::int64_t kSampleRows[] = {0, 2, 115, 527, 700, 1232, 1272};

// Expects file language `language` to carry the texts of source column
// `column` in every sample row.
void ExpectColumnTexts(const LanguageFileTexts& texts, std::int32_t language, std::size_t column) {
    // Row 1 is not among the samples, because the source puts the language codes there instead of
    // CellText.
    for (std::int64_t row : kSampleRows) {
        EXPECT_EQ(texts.Text(language, row), CellText(row, column)) << "language " << language << " row " << row;
    }
}

TEST(ParseLanguageFile, ColumnsWithFileLanguageCodesBecomeLanguagesInColumnOrder) {
    const LanguageFileTexts texts = ParseLanguageFile(PolishCzechAndEnglishSource().Text());
    ASSERT_EQ(texts.LanguageCount(), 2);
    ExpectColumnTexts(texts, 0, 0);
    ExpectColumnTexts(texts, 1, 1);
    // The codes stay as written; the English column is in no language.
    EXPECT_EQ(texts.Text(0, 1), u"0x0415");
    EXPECT_EQ(texts.Text(1, 1), u" 0X0405");
    // A language index or a row past the end gives an empty text; two languages have the indexes 0
    // and 1, and the last row is 1,272.
    EXPECT_EQ(texts.Text(2, 115), u"");
    EXPECT_EQ(texts.Text(0, kLanguageFileRowCount), u"");
}

TEST(ParseLanguageFile, AcceptsOnlyWellFormedCodesOfFileLanguages) {
    struct Case {
        std::u16string code;
        bool accepted;
    };
    // Leading spaces, leading zeros and a missing "0x" are accepted, but a vertical tab, a sign, a
    // full-width zero or anything after the digits spoils the code. "0x0409" is well formed and
    // still refused, as US English is no file language. The last code is too large and is not cut
    // down to its final digits.
    const Case cases[] = {
        {u"0x0415", true},       {u"0X0405", true},
        {u"   0x0406", true},    {u"0413", true},
        {u"0x00000419", true},   {u"0x041c", true},
        {u"0x0409", false},      {u"", false},
        {u"0x", false},          {u"0xZZ", false},
        {u"0x0415x", false},     {u"0x0415 ", false},
        {u"\v0x0415", false},    {u"+0x0415", false},
        {u"0x 0415", false},     {u"0x0415\r", false},
        {u"\uFF10x0415", false}, {u"0x10000000000000415", false},
    };
    LanguageFileSource source;
    std::vector<std::size_t> acceptedColumns;
    for (const Case& c : cases) {
        // Before the push, size() is the column this code will take. The list therefore maps a
        // language index to its source column, which is what the loop at the end compares.
        if (c.accepted) acceptedColumns.push_back(source.codes.size());
        source.codes.push_back(c.code);
    }
    const LanguageFileTexts texts = ParseLanguageFile(source.Text());
    ASSERT_EQ(texts.LanguageCount(), static_cast<std::int32_t>(acceptedColumns.size()));
    for (std::size_t language = 0; language < acceptedColumns.size(); ++language) {
        ExpectColumnTexts(texts, static_cast<std::int32_t>(language), acceptedColumns[language]);
    }
}

TEST(ParseLanguageFile, CarriageReturnsStayInTheLastField) {
    LanguageFileSource source({u"0x0415", u"0x0405"});
    // Only the line feed ends a line, so the carriage return becomes part of the last column's
    // field, here the second code.
    source.lineEnd = u"\r\n";
    const LanguageFileTexts texts = ParseLanguageFile(source.Text());
    ASSERT_EQ(texts.LanguageCount(), 1);  // "0x0405\r" is malformed
    ExpectColumnTexts(texts, 0, 0);
}

TEST(ParseLanguageFile, OfEqualCodeTextsOnlyTheLastColumnRemains) {
    struct Case {
        std::vector<std::u16string> codes;
        std::vector<std::size_t> remainingColumns;
    };
    // In the first case column 0 gives way to the equal text in column 2, so columns 1 and 2
    // remain and become languages 0 and 1. The comparison is on the text as written, which is why
    // a leading space or a missing "0x" keeps columns apart.
    const Case cases[] = {
        {{u"0x0415", u"0x0405", u"0x0415"}, {1, 2}},
        {{u"0x0405", u"0x0405", u"0x0405"}, {2}},
        {{u"0x0415", u"0x0415", u"0x0405", u"0x0405"}, {1, 3}},
        // Equal values written differently are different texts.
        {{u"0x0415", u"0415", u" 0x0415"}, {0, 1, 2}},
    };
    for (const Case& c : cases) {
        const LanguageFileTexts texts = ParseLanguageFile(LanguageFileSource(c.codes).Text());
        ASSERT_EQ(texts.LanguageCount(), static_cast<std::int32_t>(c.remainingColumns.size()));
        for (std::size_t language = 0; language < c.remainingColumns.size(); ++language) {
            ExpectColumnTexts(texts, static_cast<std::int32_t>(language), c.remainingColumns[language]);
        }
    }
}

TEST(ParseLanguageFile, AFileWithoutAnyOneRowIsRejected) {
    // The first row, the code row, one in the middle and the last row are left out in turn. One
    // missing row discards the whole file, not just that row's texts.
    for (std::int64_t omitted : {std::int64_t{0}, std::int64_t{1}, std::int64_t{700}, kLanguageFileRowCount - 1}) {
        LanguageFileSource source = PolishCzechAndEnglishSource();
        source.omittedRow = omitted;
        // Without row 1 the codes come from a line that is no row.
        if (omitted == 1) source.extraLines = u"X_L10N_LBL_LANGUAGECODE\t0x0415\t0x0405\n";
        const LanguageFileTexts texts = ParseLanguageFile(source.Text());
        EXPECT_EQ(texts.LanguageCount(), 0) << "without row " << omitted;
        EXPECT_EQ(texts.Text(0, 115), u"");
    }
}

TEST(ParseLanguageFile, WithoutALanguageCodeLineThereAreNoLanguages) {
    EXPECT_EQ(ParseLanguageFile(u"").LanguageCount(), 0);
    std::u16string text = PolishCzechAndEnglishSource().Text();
    // Puts the digit 0 in place of the letter O and keeps the length of 12, so the line no longer
    // carries the key that is looked for.
    text.replace(text.find(u"LANGUAGECODE"), 12, u"LANGUAGEC0DE");
    EXPECT_EQ(ParseLanguageFile(text).LanguageCount(), 0);
    // A code line whose columns are all skipped adds no language either.
    EXPECT_EQ(ParseLanguageFile(LanguageFileSource({u"0409", u"x"}).Text()).LanguageCount(), 0);
}

TEST(ParseLanguageFile, TheFirstLineNamingTheCodeKeyDefinesTheColumns) {
    // A line that is no row but names the key sets one column; the row-1
    // line, later, does not change the columns but gives row 1's text.
    std::u16string text = u"# L10N_LBL_LANGUAGECODE\t0x0406\n";
    // The extra line comes first, so its single code decides: source column 0 becomes the only
    // language, and the column under 0x0405 belongs to none.
    text += LanguageFileSource({u"0x0415", u"0x0405"}).Text();
    const LanguageFileTexts texts = ParseLanguageFile(text);
    ASSERT_EQ(texts.LanguageCount(), 1);
    ExpectColumnTexts(texts, 0, 0);
    EXPECT_EQ(texts.Text(0, 1), u"0x0415");
}

TEST(ParseLanguageFile, LinesAreReadByTheirKeys) {
    LanguageFileSource source = PolishCzechAndEnglishSource();
    // These lines follow the complete set of rows, so a line with a known key repeats a row that
    // already has its texts.
    source.extraLines =
        u"L10N_LBL_PAGESIZE\tlast\tlater\n"  // a repeated key: the last line counts
        u"L10N_LBL_OUTPUTBIN\tonly\n"        // fields missing at the end stay empty
        u"L10N_LBL_LAYOUT\ta\tb\tc\td\n"     // the skipped column and what follows it
        u"L10N_OPT_LANGUAGE_ID\tid\tid\n"    // rows from 1,273 on never come from the file
        u"l10n_lbl_duplex\tlower\tcase\n"    // keys are matched exactly
        u"L10N_LBL_DUPLEX \tspace\tafter\n"
        u"L10N_NO_SUCH_ROW\tnone\tnone\n"
        u"\tempty\tkey\n";
    const LanguageFileTexts texts = ParseLanguageFile(source.Text());
    ASSERT_EQ(texts.LanguageCount(), 2);
    EXPECT_EQ(texts.Text(0, text::L10N_LBL_PAGESIZE), u"last");
    EXPECT_EQ(texts.Text(1, text::L10N_LBL_PAGESIZE), u"later");
    EXPECT_EQ(texts.Text(0, text::L10N_LBL_OUTPUTBIN), u"only");
    // The later line replaces the row in all languages; the column it lacks turns empty and does
    // not keep the text of the earlier line.
    EXPECT_EQ(texts.Text(1, text::L10N_LBL_OUTPUTBIN), u"");
    EXPECT_EQ(texts.Text(0, text::L10N_LBL_LAYOUT), u"a");
    EXPECT_EQ(texts.Text(1, text::L10N_LBL_LAYOUT), u"b");
    EXPECT_EQ(texts.Text(0, text::L10N_OPT_LANGUAGE_ID), u"");
    // The lower-case key and the key with a trailing space match no row, so this one keeps the
    // text of its regular line.
    EXPECT_EQ(texts.Text(0, text::L10N_LBL_DUPLEX), CellText(text::L10N_LBL_DUPLEX, 0));
    EXPECT_EQ(texts.Text(1, text::L10N_LBL_DUPLEX), CellText(text::L10N_LBL_DUPLEX, 1));
}

TEST(ParseLanguageFile, AnEmptyFieldIsAnEmptyText) {
    LanguageFileSource source = PolishCzechAndEnglishSource();
    // Two tabs in a row enclose an empty field that still holds its place, so "kept" goes to
    // language 1. The empty field also overwrites the text the row had before.
    source.extraLines = u"L10N_LBL_PAGESIZE\t\tkept\n";
    const LanguageFileTexts texts = ParseLanguageFile(source.Text());
    EXPECT_EQ(texts.Text(0, text::L10N_LBL_PAGESIZE), u"");
    EXPECT_EQ(texts.Text(1, text::L10N_LBL_PAGESIZE), u"kept");
}

TEST(LanguageFileReading, OnlySizesFromTwoBytesToBelowOneHundredMebibytesAreRead) {
    struct Case {
        std::int64_t size;
        bool read;
    };
    // The upper limit is exclusive: 100 * 1024 * 1024 = 104,857,600 is refused and one byte less
    // is read. Two bytes are the size of one UTF-16 unit.
    const Case cases[] = {
        {-1, false}, {0, false},          {1, false},           {2, true},
        {16, true},  {104'857'599, true}, {104'857'600, false}, {std::int64_t{1} << 40, false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsReadableLanguageFileSize(c.size), c.read) << c.size;
}

TEST(LanguageFileReading, DeciphersEncipheredTextsOfEveryLengthUpToTheirTerminator) {
    // The plain text takes 2 * length + 2 bytes, so the lengths run through the possible paddings.
    // Length 7 fills 16 bytes exactly and gets a whole block of padding on top.
    for (std::size_t length = 0; length < 40; ++length) {
        std::u16string text;
        // The high byte cycles through 0, 1 and 2, giving 0x41, 0x142, 0x243, so lost or swapped
        // bytes are noticed. No unit is zero, which would end the text early.
        for (std::size_t at = 0; at < length; ++at) text += static_cast<char16_t>(u'A' + at % 26 + (at % 3) * 0x100);
        std::vector<std::uint8_t> bytes = localisation_testing::EncipherLanguageText(text);
        bytes.insert(bytes.end(), 2, 0);  // as read from the file
        // The size passed includes the two added zeros, so the shortest input is 18 bytes: one
        // cipher block and those two.
        EXPECT_EQ(DecipherLanguageFileText(bytes.data(), bytes.size()), text) << "length " << length;

        std::vector<std::uint8_t> wrong =
            localisation_testing::EncipherLanguageText(text, localisation_testing::FileKey::Wrong);
        wrong.insert(wrong.end(), 2, 0);
        // For length 0 the text is empty, which input that cannot be read may give as well, so a
        // difference is expected only for longer texts.
        if (length > 0) {
            EXPECT_NE(DecipherLanguageFileText(wrong.data(), wrong.size()), text);
        }
    }
    // A null pointer gives an empty text even when the size is one that real data could have.
    EXPECT_EQ(DecipherLanguageFileText(nullptr, 18), u"");
}

}  // namespace
}  // namespace settings
