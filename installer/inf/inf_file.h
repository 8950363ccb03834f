// An INF file opened the installer's way (no class, INF_STYLE_WIN4) that
// closes itself on every way out, and the text of a field of its lines.
#pragma once

#include <string>

#include "installer/system/auto_closer.h"
#include "winapi/setupapi.h"

namespace installer {

class InfFile final {
public:
    explicit InfFile(const std::u16string& path);

    // False, with the last error of the open, when the file did not open.
    bool IsOpen() const { return closer_.Value() != INVALID_HANDLE_VALUE; }
    HINF Handle() const { return closer_.Value(); }

private:
    AutoCloserFn<void*, void (*)(HINF)> closer_;
};

// The field read by asking for its size first; empty when it cannot be read.
std::u16string InfFieldText(const INFCONTEXT& line, DWORD field);

}  // namespace installer
