// The size the printing preferences' pages need, remembered per user in
// the group "SheetSizes" of the configuration, one REG_SZ "<width>x<height>"
// per key. The key is the caller's text naming everything the size depends
// on; its hash names the value. A size is kept only grown: it holds every
// size remembered under its key, so that the sheet opens at one size for
// the same language, units, screen and build.
#pragma once

#include <wx/confbase.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

#include <optional>

namespace kestrum {

// The value name the key's size is kept under: 16 hexadecimal digits.
wxString SheetSizeValueName(const wxString& key);

// The size remembered under the key; nothing when none is, or the value
// does not read as two positive numbers.
std::optional<wxSize> ReadRememberedSheetSize(wxConfigBase& config, const wxString& key);

// Remembers the size under the key, grown to hold the one remembered
// before; the size now remembered. A group that has grown past its bound
// (sizes of keys no longer met: languages, builds) is emptied first.
wxSize RememberSheetSize(wxConfigBase& config, const wxString& key, const wxSize& size);

}  // namespace kestrum
