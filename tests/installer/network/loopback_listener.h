// Test support: TCP listeners on 127.0.0.1 for connection tests, one that
// accepts and one whose accept queue is full, so that a further connect
// gets no answer at all.
#pragma once

#include <cstdint>
#include <vector>

namespace installer_test {

class LoopbackListener {
public:
    // Listens on a free port; with `fillQueue` the queue is filled with
    // connections nobody accepts.
    explicit LoopbackListener(bool fillQueue = false);
    ~LoopbackListener();
    LoopbackListener(const LoopbackListener&) = delete;
    LoopbackListener& operator=(const LoopbackListener&) = delete;

    std::uint16_t Port() const { return port_; }
    // Whether a further connect now stays unanswered.
    bool QueueFull() const { return queueFull_; }

private:
    int listener_ = -1;
    std::uint16_t port_ = 0;
    bool queueFull_ = false;
    std::vector<int> fillers_;
};

}  // namespace installer_test
