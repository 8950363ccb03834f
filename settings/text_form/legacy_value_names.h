// Enumeration value names that older drivers wrote and their current names.
#pragma once

#include <string>
#include <string_view>

namespace settings {

// The value name that replaces `valueName` for the field `fieldName` (both
// compared without regard to ASCII letter case). For a field with a renamed
// value the value counts up to its first zero byte and comes back so cut
// when it is not the old name; for any other field it comes back unchanged. The result is a view of
// `valueName` or of a constant name.
std::string_view CurrentValueName(std::string_view fieldName, std::string_view valueName);

// CurrentValueName as a new text, passed through NormalizeName when
// `normalize` is set (for comparison with normalised value names).
std::string RenameLegacyValue(std::string_view fieldName, std::string_view valueName, bool normalize);

}  // namespace settings
