// The error boxes without a page: the system's text only for a code it
// describes, nothing for code 0.
#include "installer/pages/error_boxes.h"

#include <gtest/gtest.h>

#include "tests/installer/wizard/wizard_fixture.h"

namespace wizard_test {
namespace {

TEST(ErrorBoxes, ShowTheSystemsTextOnlyForACodeItDescribes) {
    const tolvanedriver::MessageBoxRecorder boxes;
    EXPECT_FALSE(installer::ShowSystemError(nullptr, 0));
    EXPECT_FALSE(installer::ShowSystemError(nullptr, 0x2A3B));
    EXPECT_TRUE(boxes.Boxes().empty());

    EXPECT_TRUE(installer::ShowSystemError(nullptr, 0xE0000101));
    installer::ShowLngError(nullptr, u"Could not open specified file.");
    installer::ShowLngError(nullptr, u"");
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(boxes.Boxes()[0].owner, nullptr);
    EXPECT_EQ(boxes.Boxes()[0].text, u"The required section was not found in the INF.\r\n");
    EXPECT_EQ(boxes.Boxes()[1].text, u"Could not open specified file.");
    EXPECT_EQ(boxes.Boxes()[1].caption, u"Tolvane");
}

}  // namespace
}  // namespace wizard_test
