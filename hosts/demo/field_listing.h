// The layout of the settings record, for "--fields": every field with its
// offset, size, kind and scale or value list.
#pragma once

namespace demo {

void PrintFields();

}  // namespace demo
