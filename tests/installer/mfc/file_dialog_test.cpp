// The file dialog behind its seam: the handler answers in the toolkit's
// place with what the dialog was asked.
#include "installer/mfc/file_dialog.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/installer/wizard/wizard_fixture.h"

namespace wizard_test {
namespace {

TEST(FileDialog, TheHandlerAnswersWithThePathOrACancel) {
    std::optional<mfc::FileDialogRequest> asked;
    std::optional<std::u16string> answer = u"/media/disk/printer.inf";
    // The handler captures both locals by reference: resetting answer later changes what the next
    // DoModal gets, without installing it again.
    const mfc::FileDialogHandler previous = mfc::SetFileDialogHandler([&](const mfc::FileDialogRequest& request) {
        asked = request;
        return answer;
    });
    mfc::CFileDialog dialog(TRUE, u"inf", nullptr, OFN_FILEMUSTEXIST, u"Setup Information (*.inf)|*.inf||", nullptr);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetPathName().Text(), u"/media/disk/printer.inf");
    ASSERT_TRUE(asked);
    EXPECT_TRUE(asked->open);
    EXPECT_EQ(asked->defaultExtension, u"inf");
    EXPECT_EQ(asked->flags, OFN_FILEMUSTEXIST);
    // The two bars that close the filter are dropped, while the one between description and
    // pattern stays.
    EXPECT_EQ(mfc::WildcardOfFilter(asked->filter), u"Setup Information (*.inf)|*.inf");

    // An empty answer stands for a cancelled dialog.
    answer.reset();
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // The handler refers to locals of this test, so it must be replaced before they go out of
    // scope.
    mfc::SetFileDialogHandler(previous);
}

}  // namespace
}  // namespace wizard_test
