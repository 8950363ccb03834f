// What the graphics tests' driver module records of each driver call.
#pragma once

#include <string>
#include <vector>

#include "winapi/gdi_driver.h"

namespace gdi_probe {

struct ProbeCall {
    std::string name;
    std::vector<POINTL> points;
    std::u16string text;
    FONTOBJ font;
    CLIPOBJ clip;
    ULONG colour = 0;
    double lineWidth = 0;
    ULONG flags = 0;
};

using ProbeCallsFunction = std::vector<ProbeCall>* (*)();

}  // namespace gdi_probe
