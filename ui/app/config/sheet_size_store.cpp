/*
 * Turns a caller's key into a fixed-length value name by hashing it, and keeps one growing size as
 * text under that name. Remembering first reads the old size, merges both and writes when
 * something changed. A key without a readable size first has the group's entry count checked,
 * which needs the configuration's current path moved and put back.
 */
#include "ui/app/config/sheet_size_store.h"

#include <cstdint>

namespace kestrum {

namespace {

constexpr char kSheetSizesGroup[] = "/SheetSizes";
// More keys than one user meets in languages, printers and screens.
constexpr std::size_t kMostRemembered = 64;

std::uint64_t Fnv1a(const wxString& text) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    const wxScopedCharBuffer bytes = text.utf8_str();
    for (std::size_t i = 0; i < bytes.length(); ++i) {
        hash ^= static_cast<unsigned char>(bytes.data()[i]);
        hash *= 0x100000001b3ull;
    }
    return hash;
}

wxString ValuePath(const wxString& key) { return wxString(kSheetSizesGroup) + "/" + SheetSizeValueName(key); }

}  // namespace

wxString SheetSizeValueName(const wxString& key) {
    return wxString::Format("%016llx", static_cast<unsigned long long>(Fnv1a(key)));
}

std::optional<wxSize> ReadRememberedSheetSize(wxConfigBase& config, const wxString& key) {
    wxString text;
    if (!config.Read(ValuePath(key), &text)) return std::nullopt;
    long width = 0;
    long height = 0;
    const wxString heightText = text.AfterFirst('x');
    // "640x480" splits into 640 and 480; without an "x" the height text is empty and fails to
    // convert.
    if (!text.BeforeFirst('x').ToLong(&width) || !heightText.ToLong(&height) || width <= 0 || height <= 0)
        return std::nullopt;
    return wxSize(static_cast<int>(width), static_cast<int>(height));
}

wxSize RememberSheetSize(wxConfigBase& config, const wxString& key, const wxSize& size) {
    wxSize kept = size;
    if (const std::optional<wxSize> before = ReadRememberedSheetSize(config, key)) {
        // Width and height grow separately: 600x400 remembered and 500x450 given make 600x450.
        kept.IncTo(*before);
        if (kept == *before) return kept;
    } else {
        const wxString path = config.GetPath();
        config.SetPath(kSheetSizesGroup);
        const bool full = config.GetNumberOfEntries() >= kMostRemembered;
        config.SetPath(path);
        // The count includes 64 itself; the write below creates the group again.
        if (full) config.DeleteGroup(kSheetSizesGroup);
    }
    config.Write(ValuePath(key), wxString::Format("%dx%d", kept.GetWidth(), kept.GetHeight()));
    return kept;
}

}  // namespace kestrum
