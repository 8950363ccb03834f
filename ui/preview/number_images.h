// The pictures of page numbers in the print preview: single digits are
// resource pictures; longer numbers are joined from their digits once and
// kept for the life of the library.
#pragma once

#include <wx/image.h>

#include <cstdint>

namespace kestrum {

wxImage NumberImage(std::uint64_t number);

}  // namespace kestrum
