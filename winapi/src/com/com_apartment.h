// Whether the calling thread lives in a COM apartment.
#pragma once

namespace winapi {

bool ThreadHasApartment();

}  // namespace winapi
