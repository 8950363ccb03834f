/*
 * Keeps two lists for each thread: posted messages, which wait until the thread takes them, and
 * sent messages, whose senders block for an answer. A sender delivers to the target's queue
 * together with its own queue, and the answer is written and signalled under the sender's mutex.
 * While it waits, a thread goes on running messages sent to it. One condition variable serves
 * posts, sends, answers and closing, so waiters recheck their condition on waking. Window
 * procedures run with no queue mutex held.
 */
#include "user/message_queue.h"

#include <algorithm>

#include "user/window_object.h"

namespace winapi {

namespace {

// Closes the queue when its thread ends, so that no sender waits forever.
struct ThreadQueueHolder {
    std::shared_ptr<MessageQueue> queue = std::make_shared<MessageQueue>();
    // Other threads may still hold the queue through its shared pointer after this thread is gone;
    // closing makes their later posts and deliveries fail.
    ~ThreadQueueHolder() { queue->Close(); }
};

// A null window accepts every message, the handle value -1 only those without a window, and
// another handle only its own. The range first to last is inclusive, and 0 with 0 turns it off.
bool PassesFilter(const MSG& message, HWND window, UINT first, UINT last) {
    const HWND threadOnly = reinterpret_cast<HWND>(static_cast<LONG_PTR>(-1));
    if (window == threadOnly && message.hwnd != nullptr) return false;
    if (window != nullptr && window != threadOnly && message.hwnd != window) return false;
    if (first == 0 && last == 0) return true;
    return message.message >= first && message.message <= last;
}

}  // namespace

std::shared_ptr<MessageQueue> MessageQueue::OfThisThread() {
    thread_local ThreadQueueHolder holder;
    return holder.queue;
}

bool MessageQueue::Post(const MSG& message) {
    std::lock_guard lock(mutex_);
    if (closed_) return false;
    posted_.push_back(message);
    // Counted under the same lock as the insertion, so a reader of the count cannot miss a post.
    ++generation_;
    changed_.notify_all();
    return true;
}

bool MessageQueue::Deliver(std::shared_ptr<SentMessage> message, std::shared_ptr<MessageQueue> replyTo) {
    std::lock_guard lock(mutex_);
    if (closed_) return false;
    sent_.push_back(Incoming{std::move(message), std::move(replyTo)});
    changed_.notify_all();
    return true;
}

// `done` and `result` are guarded by the waiting thread's mutex, not by this queue's. Callers hold
// no queue mutex here, so two queues are never locked at once.
void MessageQueue::Answer(Incoming& incoming, LRESULT result) {
    if (incoming.replyTo == nullptr) return;
    std::lock_guard lock(incoming.replyTo->mutex_);
    incoming.message->result = result;
    incoming.message->done = true;
    incoming.replyTo->changed_.notify_all();
}

void MessageQueue::RunSentMessages() {
    for (;;) {
        Incoming incoming;
        {
            std::lock_guard lock(mutex_);
            if (sent_.empty()) return;
            incoming = std::move(sent_.front());
            // Taken off the list before it runs, because the procedure may itself come back here
            // through a nested send.
            sent_.pop_front();
        }
        const SentMessage& sent = *incoming.message;
        Answer(incoming, CallWindowProcedure(sent.window, sent.message, sent.wParam, sent.lParam));
    }
}

// Must be called on the queue that was given as replyTo, since its mutex guards `done`. Running
// incoming messages meanwhile keeps two threads that send to each other from blocking forever.
void MessageQueue::WaitForReply(const SentMessage& message) {
    std::unique_lock lock(mutex_);
    while (!message.done) {
        if (!sent_.empty()) {
            lock.unlock();
            RunSentMessages();
            lock.lock();
            continue;
        }
        changed_.wait(lock);
    }
}

bool MessageQueue::TakePosted(MSG& message, HWND window, UINT first, UINT last, bool remove) {
    std::lock_guard lock(mutex_);
    const auto found = std::find_if(posted_.begin(), posted_.end(),
                                    [&](const MSG& candidate) { return PassesFilter(candidate, window, first, last); });
    if (found == posted_.end()) return false;
    // Copied before the possible erase, which would invalidate `found`. Without removal the same
    // message is found again next time.
    message = *found;
    if (remove) posted_.erase(found);
    return true;
}

std::uint64_t MessageQueue::Generation() {
    std::lock_guard lock(mutex_);
    return generation_;
}

void MessageQueue::WaitForMessage(std::uint64_t generation) {
    std::unique_lock lock(mutex_);
    // Sent messages do not raise the count, so they are tested separately.
    changed_.wait(lock, [&] { return generation_ != generation || !sent_.empty() || closed_; });
}

void MessageQueue::DropPostedFor(HWND window) {
    std::lock_guard lock(mutex_);
    std::erase_if(posted_, [&](const MSG& message) { return message.hwnd == window; });
}

void MessageQueue::Close() {
    std::deque<Incoming> unanswered;
    {
        std::lock_guard lock(mutex_);
        closed_ = true;
        posted_.clear();
        // Moved out so that the answers below are given without this mutex; each waiting sender
        // then gets 0.
        unanswered.swap(sent_);
    }
    for (Incoming& incoming : unanswered) Answer(incoming, 0);
}

LRESULT CallWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    WNDPROC procedure = nullptr;
    {
        const std::shared_ptr<WindowObject> object = FindWindowObject(window);
        if (object == nullptr) return 0;
        std::lock_guard lock(WindowLock());
        // Only the pointer is fetched under the lock; the procedure is called after it is
        // released.
        procedure = object->procedure;
    }
    return procedure != nullptr ? procedure(window, message, wParam, lParam) : 0;
}

}  // namespace winapi
