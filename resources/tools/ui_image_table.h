// The rows of resources/images/ui_images.def, with the memory file each
// picture becomes.
#pragma once

#include <string>
#include <vector>

#include "resources/tools/ui_pictures.h"

namespace ui_resources {

enum class ImageSet { Main, Pictures, About };

enum class ImageAlpha { Alpha, Opaque };

struct ImageRow {
    ImageSet set;
    std::string name;
    int width;
    int height;
    Picture picture;
    int variant;
    ImageAlpha alpha;
    std::string caption;
    // An object that takes the picture of the row before it.
    bool sharesPicture;
};

const std::vector<ImageRow>& UiImageRows();

}  // namespace ui_resources
