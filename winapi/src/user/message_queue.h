// The message queue of one thread: the messages posted to it and to its
// windows, and the messages other threads sent to its windows and wait on.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>

#include "winapi/user.h"

namespace winapi {

struct SentMessage {
    HWND window;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    LRESULT result = 0;
    bool done = false;
};

class MessageQueue {
public:
    // The calling thread's queue, made on first use; it ends with the
    // thread, and messages still waiting in it are answered with 0.
    static std::shared_ptr<MessageQueue> OfThisThread();

    bool Post(const MSG& message);
    // Queues a message another thread sent; false when the thread ended.
    bool Deliver(std::shared_ptr<SentMessage> message, std::shared_ptr<MessageQueue> replyTo);
    // Runs every message other threads sent to this thread.
    void RunSentMessages();
    // Runs sent messages until `message` is answered (or its thread ended).
    void WaitForReply(const SentMessage& message);

    // The first posted message that passes the filter.
    bool TakePosted(MSG& message, HWND window, UINT first, UINT last, bool remove);
    // Counts the messages posted so far.
    std::uint64_t Generation();
    // Blocks until a message is sent to this thread, or one is posted after
    // `generation`.
    void WaitForMessage(std::uint64_t generation);
    // Forgets the posted messages of a window that is being destroyed.
    void DropPostedFor(HWND window);

    void Close();

private:
    struct Incoming {
        std::shared_ptr<SentMessage> message;
        std::shared_ptr<MessageQueue> replyTo;  // null: nobody waits
    };

    void Answer(Incoming& incoming, LRESULT result);

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<MSG> posted_;
    std::deque<Incoming> sent_;
    std::uint64_t generation_ = 0;
    bool closed_ = false;
};

// Runs the window procedure of `window` on the calling thread; 0 when the
// window is gone.
LRESULT CallWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace winapi
