/*
 * Computes the editor rectangle in a fixed order: the cell is clipped first, then widened, then
 * pushed back, since widening can carry the right edge out again.
 */
#include "ui/controls/model/list_editor_rect.h"

#include <algorithm>

namespace kestrum {

ListRect EditorRectForCell(const ListRect& cell, int clientWidth, int clientHeight) {
    ListRect rect = cell;
    if (rect.x < 0) {
        // x is negative here, so the width shrinks: x -30 and width 80 leave 50.
        rect.width += rect.x;
        rect.x = 0;
    }
    rect.y = std::max(rect.y, 0);
    rect.width = std::max(std::min(rect.width, clientWidth - rect.x), kMinimumEditorWidth);
    if (rect.Right() > clientWidth) rect.x = clientWidth - rect.width;
    if (rect.Bottom() > clientHeight) rect.y = clientHeight - rect.height;
    rect.x -= 2;
    rect.y += 1;
    return rect;
}

}  // namespace kestrum
