// Writes the plug-in's pieces of text into the job through the driver's
// helper, one DrvWriteSpoolBuf per piece; an empty piece is not written.
#pragma once

#include <string_view>

#include "winapi/printer_driver_ps.h"

namespace ostrak {

class SpoolPieceWriter {
public:
    SpoolPieceWriter(IPrintOemDriverPS& helper, DEVOBJ& device) : helper_(helper), device_(device) {}

    // The helper's answer is not looked at: nothing can be done about it.
    void Write(std::string_view piece) const;

private:
    IPrintOemDriverPS& helper_;
    DEVOBJ& device_;
};

}  // namespace ostrak
