// The text of a job's shadow file: escapes that keep each field on its own
// line and read back as written, and a reader that takes nothing else.
#include "winapi/job_shadow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using winapi::JobShadow;
using winapi::JobShadowText;
using winapi::ReadJobShadowText;

// One value and the text expected after the equals sign once it is escaped.
struct RoundTripCase {
    const char* what;
    std::string value;
    std::string written;
};

// Each field holds the value in turn; the line it is written as, and that
// it reads back as it was.
TEST(JobShadow, ControlCharactersAreEscapedAndReadBack) {
    // The length given with the C0 case keeps its leading NUL, which would otherwise end the
    // string at once. The C1 case shows that an escape names the code point and not the UTF-8
    // bytes: U+0085 is stored as C2 85 but written as \x85.
    const RoundTripCase cases[] = {
        {"plain text", "Quarterly report", "Quarterly report"},
        {"a line feed that would forge a field", "Report\nPort=USB001", "Report\\x0APort=USB001"},
        {"carriage return and tab", "a\rb\tc", "a\\x0Db\\x09c"},
        {"the first and last C0 controls and DEL", std::string("\x00\x1f\x7f", 3), "\\x00\\x1F\\x7F"},
        {"C1 controls", "next\u0085line\u009f", "next\\x85line\\x9F"},
        {"backslashes", "C:\\docs\\a.txt", "C:\\\\docs\\\\a.txt"},
        {"text that looks like an escape", "\\x0A", "\\\\x0A"},
        {"letters beyond ASCII", "Gr\u00f6\u00dfe \u00a0\u2028", "Gr\u00f6\u00dfe \u00a0\u2028"},
        {"nothing", "", ""},
    };
    for (const RoundTripCase& c : cases) {
        // Pointers to members let the same checks run on the four text fields, so each case is
        // written and read four times.
        for (std::string JobShadow::*field :
             {&JobShadow::printer, &JobShadow::port, &JobShadow::document, &JobShadow::datatype}) {
            JobShadow shadow{7, "Office", "IP_192.0.2.7", "Report", "RAW"};
            shadow.*field = c.value;
            const std::string text = JobShadowText(shadow);
            // One line feed ends each of the five fields. A value whose own line feed slipped
            // through would make it six.
            EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 5) << c.what;
            // The equals sign and the line feed pin both ends of the value, so extra text around
            // it fails too. The empty value is looked for as an equals sign directly followed by a
            // line feed.
            EXPECT_NE(text.find("=" + c.written + "\n"), std::string::npos) << c.what << ": " << text;
            const auto read = ReadJobShadowText(text);
            ASSERT_TRUE(read.has_value()) << c.what;
            EXPECT_EQ(read->jobId, 7u);
            EXPECT_EQ((*read).*field, c.value) << c.what;
        }
    }
}

TEST(JobShadow, FieldsAreWrittenInTheirOrder) {
    EXPECT_EQ(JobShadowText({12, "Office", "USB001", "Report", "RAW"}),
              "JobId=12\nPrinter=Office\nPort=USB001\nDocument=Report\nDatatype=RAW\n");
}

// A text the reader must turn down, and what is wrong with it.
struct RefusedCase {
    const char* what;
    std::string text;
};

// The head followed by a Document line and a Datatype line would be a valid file, and each case
// built on it departs from that in one way. The escapes the writer uses are a doubled backslash
// and \x with two hex digits, so \d, \x0 and \xZZ are refused. The job number 4294967296 is 2^32,
// one more than a DWORD holds; cut to 32 bits it would be 0.
TEST(JobShadow, ATextThatIsNotAShadowFileIsRefused) {
    const std::string head = "JobId=1\nPrinter=Office\nPort=IP_192.0.2.7\n";
    const RefusedCase cases[] = {
        {"a repeated field", head + "Port=USB001\nDocument=Report\nDatatype=RAW\n"},
        {"a field after the last", head + "Document=Report\nDatatype=RAW\nPort=USB001\n"},
        {"an unknown field", head + "Owner=someone\nDatatype=RAW\n"},
        {"a missing field", head + "Datatype=RAW\n"},
        {"fields out of order", "Printer=Office\nJobId=1\nPort=IP_192.0.2.7\nDocument=Report\nDatatype=RAW\n"},
        {"a line without a name", head + "Document\nDatatype=RAW\n"},
        {"no line feed at the end", head + "Document=Report\nDatatype=RAW"},
        {"a raw carriage return", head + "Document=Report\r\nDatatype=RAW\n"},
        {"a raw C1 control", head + "Document=Re\u0085port\nDatatype=RAW\n"},
        {"an unknown escape", head + "Document=C:\\docs\nDatatype=RAW\n"},
        {"a cut escape", head + "Document=Report\\x0\nDatatype=RAW\n"},
        {"an escape that is no number", head + "Document=Report\\xZZ\nDatatype=RAW\n"},
        {"a job number 0", "JobId=0\nPrinter=Office\nPort=P\nDocument=Report\nDatatype=RAW\n"},
        {"a job number that is no number", "JobId=1a\nPrinter=Office\nPort=P\nDocument=Report\nDatatype=RAW\n"},
        {"a job number beyond 32 bits", "JobId=4294967296\nPrinter=Office\nPort=P\nDocument=Report\nDatatype=RAW\n"},
        {"nothing", ""},
    };
    for (const RefusedCase& c : cases) EXPECT_FALSE(ReadJobShadowText(c.text).has_value()) << c.what;
}

}  // namespace
