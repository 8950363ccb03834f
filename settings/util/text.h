// Narrow-text helpers: a UTF-8 well-formedness check, bounded copies into
// the fixed-size text fields of the settings record, the comparison of two
// short text fields, name normalisation and white-space trimming.
#pragma once

#include <cstddef>
#include <string>

namespace settings {

// True when the terminated text is well-formed UTF-8 by its lead and
// continuation bytes (overlong three- and four-byte forms, encoded surrogates
// and values above U+10FFFF that the lead bytes allow still pass). Null is
// false.
bool IsValidUtf8(const char* text);

// Fills the `size`-byte array from a terminated text, keeping at least one
// zero byte and zero-filling the rest. Well-formed UTF-8 is cut only between
// characters; any other text is cut at byte size - 1 with every byte of 0x80
// and above replaced by "?". A null source clears the array. Returns `array`.
char* CopyUtf8Bounded(char* array, const char* source, std::size_t size);

// Fills the `size`-byte array from a terminated text, cut at byte size - 1
// and zero-filled, as CopyByteBlock copies blocks: the array's own address
// leaves it as it is; a null source, or one that starts within `size` bytes
// of the array on either side (right after it included), clears the array
// instead. A null array is left alone.
void CopyBoundedString(char* array, const char* source, std::size_t size);

// Copies the first min(size, length + 1) bytes of the text, its terminator
// included, so a text of `size` or more characters arrives without one.
// False when `size` is 0.
bool CopyStringToBuffer(const std::string& text, char* buffer, std::size_t size);

// Whether two 9-byte text fields differ: true when either is missing or
// both are the same field, and when nine bytes agree without a NUL.
bool ShortTextDiffers(const char* a, const char* b);

// The bytes 0-9, A-Z, a-z and "_" of the terminated text, in order and
// lower-cased; every other byte dropped. Null gives the empty text.
std::string NormalizeName(const char* name);

// Removes trailing, then leading space, tab, line feed, vertical tab, form
// feed and carriage return. Returns `text`.
std::string& TrimWhitespace(std::string& text);

}  // namespace settings
