// CWaitCursor: the wait cursor for the life of the object.
#pragma once

#include <wx/utils.h>

namespace mfc {

class CWaitCursor {
public:
    CWaitCursor() = default;
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;

private:
    wxBusyCursor busy_;
};

}  // namespace mfc
