// The default queue callback: with no one to ask, it lets every operation
// run and gives up at the first failure.
#include "handles/handle_table.h"
#include "last_error_result.h"
#include "winapi/setupapi.h"

using namespace winapi;

namespace {

class QueueCallbackContext : public KernelObject {
public:
    bool ClosesWithCloseHandle() const override { return false; }
};

}  // namespace

PVOID SetupInitDefaultQueueCallbackEx(HWND, HWND, UINT, DWORD, PVOID) {
    PVOID context = InsertHandle(std::make_shared<QueueCallbackContext>());
    return context != nullptr ? context : FailWith(ERROR_NOT_ENOUGH_MEMORY, nullptr);
}

void SetupTermDefaultQueueCallback(PVOID context) { RemoveHandleOf<QueueCallbackContext>(context); }

UINT SetupDefaultQueueCallbackW(PVOID context, UINT notification, UINT_PTR, UINT_PTR) {
    if (!FindHandleOf<QueueCallbackContext>(context)) return FailWith<UINT>(ERROR_INVALID_PARAMETER, FILEOP_ABORT);
    switch (notification) {
    case SPFILENOTIFY_STARTQUEUE:
    case SPFILENOTIFY_ENDQUEUE:
    case SPFILENOTIFY_ENDCOPY:
    case SPFILENOTIFY_ENDDELETE: return TRUE;
    case SPFILENOTIFY_STARTCOPY:
    case SPFILENOTIFY_STARTDELETE: return FILEOP_DOIT;
    default: return FILEOP_ABORT;
    }
}
