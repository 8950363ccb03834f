// Writing and reading saved-settings files.
#include "ui/app/config/settings_file_io.h"

#include <wx/file.h>
#include <wx/filename.h>

#include <cstdint>

namespace kestrum {

bool WriteSettingsFileText(const wxString& path, const std::string& text) {
    wxFile file;
    if (!file.Open(path, wxFile::write, wxS_IRUSR | wxS_IWUSR)) return false;
    const bool written = file.Write(text.data(), text.size()) == text.size();
    if (written && !file.Flush()) return false;
    // Close comes first so that it also runs after a short write; a failed close turns a complete
    // write into false.
    return file.Close() && written;
}

bool ReadSettingsFileText(const wxString& path, std::string& text) {
    wxFile file;
    if (!wxFile::Exists(path) || !file.Open(path, wxFile::read)) return false;
    const wxFileOffset length = file.Length();
    // A failed length query is negative and is refused like an empty file; the SIZE_MAX test
    // matters where size_t is narrower than a file offset.
    if (length <= 0 || static_cast<std::uint64_t>(length) > SIZE_MAX) return false;
    std::string content(static_cast<std::size_t>(length), '\0');
    if (file.Read(content.data(), content.size()) != static_cast<ssize_t>(content.size())) return false;
    // Replaced after a complete read, so a failed call leaves the caller's string as it was.
    text = std::move(content);
    return true;
}

wxString WithWildcardExtension(const wxString& path, const wxString& wildcard) {
    wxFileName name(path);
    if (name.HasExt()) return path;
    // Searches from the end: "*.xml" finds the dot at 1 and yields "xml".
    const int dot = wildcard.Find('.', true);
    if (dot == wxNOT_FOUND) return path;
    name.SetExt(wildcard.Mid(static_cast<size_t>(dot) + 1));
    return name.GetFullPath();
}

}  // namespace kestrum
