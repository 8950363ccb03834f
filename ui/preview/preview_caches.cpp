// The library's preview caches: built when the library is loaded and
// destroyed, with every picture they hold, when it is unloaded.
#include "ui/preview/preview_caches.h"

namespace kestrum {

namespace {

// Holds the one instance of each preview cache and hands it out by reference, so callers asking
// for a kind share its entries. The caches are namespace-scope objects, and the order of
// construction across source files is not fixed, so no static initialiser elsewhere may rely on
// their accessors. The number store is built on its first use instead.
PrintPreviewCacheType g_printPreviewCache;
FoldPreviewCacheType g_foldPreviewCache;
CollatePreviewCacheType g_collatePreviewCache;
ShiftingPreviewCacheType g_shiftingPreviewCache;
PrintPositionPreviewCacheType g_printPositionPreviewCache;
FormsPreviewCacheType g_formsPreviewCache;
CoverPreviewCacheType g_coverPreviewCache;
PerfectBindingPreviewCacheType g_perfectBindingPreviewCache;

}  // namespace

wxImage PlaceholderPicture() {
    wxImage pixel(1, 1);
    // Adds the alpha channel that makes the pixel invisible; its 1 by 1 size keeps IsOk true.
    MakeTransparentCanvas(pixel);
    return pixel;
}

PrintPreviewCacheType& PrintPreviewCache() { return g_printPreviewCache; }
FoldPreviewCacheType& FoldPreviewCache() { return g_foldPreviewCache; }
CollatePreviewCacheType& CollatePreviewCache() { return g_collatePreviewCache; }
ShiftingPreviewCacheType& ShiftingPreviewCache() { return g_shiftingPreviewCache; }
PrintPositionPreviewCacheType& PrintPositionPreviewCache() { return g_printPositionPreviewCache; }
FormsPreviewCacheType& FormsPreviewCache() { return g_formsPreviewCache; }
CoverPreviewCacheType& CoverPreviewCache() { return g_coverPreviewCache; }
PerfectBindingPreviewCacheType& PerfectBindingPreviewCache() { return g_perfectBindingPreviewCache; }

NumberImageStore& NumberImageCache() {
    static NumberImageStore store;
    return store;
}

}  // namespace kestrum
