// The object as the class, when it is of it; null otherwise. The test goes
// through the class registry before the pointer is cast, so that no
// pointer is ever taken as a class it is not (the toolkit's own cast
// macro casts first).
#pragma once

#include <wx/object.h>

namespace kestrum {

template <class T>
T* ObjectAs(wxObject* object) {
    return object != nullptr && object->IsKindOf(wxCLASSINFO(T)) ? static_cast<T*>(object) : nullptr;
}

template <class T>
const T* ObjectAs(const wxObject* object) {
    return object != nullptr && object->IsKindOf(wxCLASSINFO(T)) ? static_cast<const T*>(object) : nullptr;
}

}  // namespace kestrum
