/*
 * Expands the entries of ui_images.def into a table built on the first call and then reused, in
 * file order, which rows sharing the preceding picture depend on.
 */
#include "resources/tools/ui_image_table.h"

namespace ui_resources {

const std::vector<ImageRow>& UiImageRows() {
    static const std::vector<ImageRow> rows = {
#define UI_IMAGE(set, name, width, height, picture, variant, alpha, caption) \
    {ImageSet::set, name, width, height, Picture::picture, variant, ImageAlpha::alpha, caption, false},
#define UI_IMAGE_SHARED(set, name) {ImageSet::set, name, 0, 0, Picture::Canvas, 0, ImageAlpha::Alpha, "", true},
#include "resources/images/ui_images.def"
    };
    return rows;
}

}  // namespace ui_resources
