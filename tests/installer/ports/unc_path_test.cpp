/*
 * Checks how a UNC text is split into a server and a rest, and which texts are turned down. Each
 * row is split twice, with and without places for the parts, and both calls must agree.
 */
#include "installer/ports/unc_path.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(SplitUncPath, AcceptsTwoBackslashesAServerASeparatorAndARest) {
    // Blanks around both parts are trimmed but kept inside them. Without a separator after the
    // server the text is still accepted, with no server and the whole text as rest.
    const struct {
        std::u16string text;
        bool accepted;
        std::u16string server;
        std::u16string rest;
    } cases[] = {
        {uR"(\\printserver\queue)", true, u"printserver", u"queue"},
        {uR"(\\ printserver \ queue one )", true, u"printserver", u"queue one"},
        {uR"(\\server\share\deeper)", true, u"server", uR"(share\deeper)"},
        {uR"(\\server)", true, u"", uR"(\\server)"},
        {uR"(\\)", true, u"", uR"(\\)"},
        {uR"(\\server\)", false, u"", u""},
        {uR"(\\\)", false, u"", u""},
        {uR"(\server\queue)", false, u"", u""},
        {u"192.168.0.10", false, u"", u""},
        {u"", false, u"", u""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << &c - cases);
        std::u16string server;
        std::u16string rest;
        EXPECT_EQ(installer::SplitUncPath(c.text, &server, &rest), c.accepted);
        EXPECT_EQ(server, c.server);
        EXPECT_EQ(rest, c.rest);
        // The output pointers are optional.
        EXPECT_EQ(installer::SplitUncPath(c.text), c.accepted);
    }
}

}  // namespace
