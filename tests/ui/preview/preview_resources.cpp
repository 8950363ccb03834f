// The toolkit started without a display for the preview tests, with the
// image resources loaded as the library loads them, once per test program.
#include <gtest/gtest.h>
#include <wx/init.h>
#include <wx/xrc/xmlres.h>

#include <optional>

#include "ui/app/resources/xml_resources.h"
#include "ui/controls/leaf/resource_images.h"

namespace {

class PreviewResources : public testing::Environment {
public:
    void SetUp() override {
        toolkit_.emplace();
        ASSERT_TRUE(toolkit_->IsOk());
        wxImage::AddHandler(new wxPNGHandler);
        wxXmlResource::Get()->AddHandler(new kestrum::wxImageXmlHandler);
        kestrum::InitImageXmlResources();
    }
    void TearDown() override { toolkit_.reset(); }

private:
    std::optional<wxInitializer> toolkit_;
};

testing::Environment* const g_resources = testing::AddGlobalTestEnvironment(new PreviewResources);

}  // namespace
