// Sending, posting and taking messages.
#include "last_error_result.h"
#include "user/message_queue.h"
#include "user/window_object.h"
#include "winapi/kernel.h"

using namespace winapi;

namespace {

// Copies the handles first, so that a broadcast does not depend on the live list while procedures
// create or destroy windows.
std::vector<HWND> TopLevelWindows() {
    std::vector<HWND> windows;
    for (const auto& window : ChildrenOf(nullptr)) windows.push_back(window->handle);
    return windows;
}

// The owner thread's queue of a window of another thread; null for a
// window of the calling thread.
std::shared_ptr<MessageQueue> ForeignQueue(const WindowObject& window) {
    std::lock_guard lock(WindowLock());
    return window.thread == std::this_thread::get_id() ? nullptr : window.queue;
}

// Null and the handle value -1 are filters in their own right, not windows, so they pass without a
// lookup.
bool ValidFilter(HWND window) {
    const HWND threadOnly = reinterpret_cast<HWND>(static_cast<LONG_PTR>(-1));
    return window == nullptr || window == threadOnly || IsWindow(window);
}

}  // namespace

// Calls the procedure directly for a window of this thread. For any other it queues the message
// with the owner and blocks until that thread answers.
LRESULT SendMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (window == HWND_BROADCAST) {
        // Each window is sent to in turn, so one slow window delays the rest. The single results
        // are dropped.
        for (HWND each : TopLevelWindows()) SendMessageW(each, message, wParam, lParam);
        return TRUE;
    }
    const std::shared_ptr<WindowObject> object = FindWindowObject(window);
    if (object == nullptr) return FailWith<LRESULT>(ERROR_INVALID_WINDOW_HANDLE, 0);
    const std::shared_ptr<MessageQueue> target = ForeignQueue(*object);
    if (target == nullptr) return CallWindowProcedure(window, message, wParam, lParam);
    // Shared between this call and the receiving queue, so the record lives as long as either side
    // uses it.
    auto sent = std::make_shared<SentMessage>(SentMessage{window, message, wParam, lParam});
    const std::shared_ptr<MessageQueue> self = MessageQueue::OfThisThread();
    // Delivery fails once the owner thread has closed its queue, and waiting then would never end.
    // If it closes later, Close answers with 0.
    if (!target->Deliver(sent, self)) return FailWith<LRESULT>(ERROR_INVALID_WINDOW_HANDLE, 0);
    self->WaitForReply(*sent);
    return sent->result;
}

BOOL PostMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const MSG posted{window, message, wParam, lParam, GetTickCount(), POINT{}};
    // Without a window the message goes to the calling thread's own queue, and DispatchMessageW
    // will not pass it to a procedure.
    if (window == nullptr) return MessageQueue::OfThisThread()->Post(posted) ? TRUE : FALSE;
    if (window == HWND_BROADCAST) {
        for (HWND each : TopLevelWindows()) PostMessageW(each, message, wParam, lParam);
        return TRUE;
    }
    const std::shared_ptr<WindowObject> object = FindWindowObject(window);
    if (object == nullptr) return FailWith(ERROR_INVALID_WINDOW_HANDLE, FALSE);
    std::shared_ptr<MessageQueue> queue;
    {
        std::lock_guard lock(WindowLock());
        queue = object->queue;
    }
    // The window may still be found although its thread has ended; the closed queue then refuses
    // the message.
    return queue->Post(posted) ? TRUE : FailWith(ERROR_INVALID_WINDOW_HANDLE, FALSE);
}

BOOL PeekMessageW(LPMSG message, HWND window, UINT first, UINT last, UINT remove) {
    if (message == nullptr) return FailWith(ERROR_INVALID_PARAMETER, FALSE);
    const std::shared_ptr<MessageQueue> self = MessageQueue::OfThisThread();
    // Runs before the filter is checked, because a sent message may destroy the very window that
    // is being filtered on.
    self->RunSentMessages();
    if (!ValidFilter(window)) return FailWith(ERROR_INVALID_WINDOW_HANDLE, FALSE);
    return self->TakePosted(*message, window, first, last, (remove & PM_REMOVE) != 0) ? TRUE : FALSE;
}

// Has three outcomes: -1 for bad arguments, FALSE for WM_QUIT and TRUE for other messages. A loop
// that tests only for nonzero would take -1 for a message. WM_QUIT has to pass the filter like the
// rest.
BOOL GetMessageW(LPMSG message, HWND window, UINT first, UINT last) {
    if (message == nullptr) return FailWith(ERROR_INVALID_PARAMETER, -1);
    if (!ValidFilter(window)) return FailWith(ERROR_INVALID_WINDOW_HANDLE, -1);
    const std::shared_ptr<MessageQueue> self = MessageQueue::OfThisThread();
    for (;;) {
        self->RunSentMessages();
        // Must be read before looking for a message. A post that arrives between the failed look
        // and the wait then changes the count, and the wait returns at once instead of sleeping
        // through it.
        const std::uint64_t generation = self->Generation();
        if (self->TakePosted(*message, window, first, last, true)) return message->message == WM_QUIT ? FALSE : TRUE;
        self->WaitForMessage(generation);
    }
}

LRESULT DispatchMessageW(const MSG* message) {
    if (message == nullptr || message->hwnd == nullptr) return 0;
    return CallWindowProcedure(message->hwnd, message->message, message->wParam, message->lParam);
}

LRESULT DefWindowProcW(HWND window, UINT message, WPARAM, LPARAM) {
    switch (message) {
    // TRUE lets the creation of the window go on; 0 would refuse it.
    case WM_NCCREATE: return TRUE;
    // Closing destroys the window unless its own procedure handles WM_CLOSE first.
    case WM_CLOSE: DestroyWindow(window); return 0;
    default: return 0;
    }
}
