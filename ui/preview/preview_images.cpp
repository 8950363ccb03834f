// The library-wide store of the previews' fixed pictures.
#include "ui/preview/preview_images.h"

#include <map>
#include <string>

#include "ui/controls/leaf/resource_images.h"

namespace kestrum {

const wxImage& PreviewImage(const char* name) {
    static std::map<std::string, wxImage> images;
    const auto [entry, inserted] = images.try_emplace(name);
    if (inserted) entry->second = LoadResourceImage(wxString(name).wc_str());
    return entry->second;
}

}  // namespace kestrum
