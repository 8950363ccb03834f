// The drawing objects of the simulated graphics engine: what the engine
// hands the driver (and a hooking plug-in) to stroke, fill and show. The
// plug-in only passes them on; the driver reads them.
#pragma once

#include <string>
#include <vector>

#include "winapi/gdi_driver.h"

struct PATHOBJ {
    std::vector<POINTL> points;  // device pixels
    bool closed = false;
};

struct STROBJ {
    std::string text;  // ASCII
    POINTL origin;     // device pixels
};
