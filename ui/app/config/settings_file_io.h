// Saved-settings files on disk: the whole file written or read at once,
// and the extension a chosen name without one gets from the wildcard.
#pragma once

#include <wx/string.h>

#include <string>

namespace kestrum {

// Creates or truncates the file (owner read and write) and writes the text;
// false when it could not be created or not every byte was written. A file
// that cannot be created is logged by the file library.
bool WriteSettingsFileText(const wxString& path, const std::string& text);

// The file's whole content; false when it cannot be opened, is empty, or
// could not be read to its end.
bool ReadSettingsFileText(const wxString& path, std::string& text);

// The path with the extension after the wildcard's last "." when the
// path's file name has none.
wxString WithWildcardExtension(const wxString& path, const wxString& wildcard);

}  // namespace kestrum
