// The fixed pictures the previews are composed from, fetched once by name
// from the image resources and held while the library stays loaded. A name
// that yields no picture gives an empty image, held too and not asked for
// again.
#pragma once

#include <wx/image.h>

namespace kestrum {

const wxImage& PreviewImage(const char* name);

}  // namespace kestrum
