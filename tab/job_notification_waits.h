// Steering a job through the spooler by its change notifications: the
// predicates a wait is fed with (a job is paused, is no longer paused, has
// reached a queue position, is finished) and the wait itself.
#pragma once

#include <array>
#include <cstdint>

#include "winapi/files.h"
#include "winapi/spooler.h"
#include "winapi/spooler_jobs.h"

namespace tab {

class JobWaitPredicate {
public:
    virtual ~JobWaitPredicate() = default;
    virtual bool IsDone() const = 0;
    // Takes one job notification.
    virtual void Feed(const PRINTER_NOTIFY_INFO_DATA& entry) = 0;
    // Tests one notified value.
    virtual bool Test(DWORD value) const = 0;
};

// Up to four jobs, each done once a status notification of it passes the
// test; a job id of 0 or below (no job) is done from the start.
class JobStatusPredicate : public JobWaitPredicate {
public:
    static constexpr std::size_t kSlots = 4;
    explicit JobStatusPredicate(std::array<std::int32_t, kSlots> jobIds);

    bool IsDone() const override;
    void Feed(const PRINTER_NOTIFY_INFO_DATA& entry) override;

private:
    struct Slot {
        std::int32_t jobId;
        bool done;
    };
    std::array<Slot, kSlots> slots_;
};

class JobPausedPredicate : public JobStatusPredicate {
public:
    using JobStatusPredicate::JobStatusPredicate;
    bool Test(DWORD status) const override;
};

class JobNotPausedPredicate : public JobStatusPredicate {
public:
    using JobStatusPredicate::JobStatusPredicate;
    bool Test(DWORD status) const override;
};

// Printed, completed, deleted, being deleted, blocked or in error.
class JobFinishedPredicate : public JobStatusPredicate {
public:
    using JobStatusPredicate::JobStatusPredicate;
    bool Test(DWORD status) const override;
};

// Done once a position notification of the job gives the expected place;
// job id 0 is done from the start.
class JobPositionPredicate : public JobWaitPredicate {
public:
    JobPositionPredicate(DWORD jobId, DWORD expectedPosition);

    bool IsDone() const override { return done_; }
    void Feed(const PRINTER_NOTIFY_INFO_DATA& entry) override;
    bool Test(DWORD position) const override { return position == expected_; }

private:
    DWORD jobId_;
    DWORD expected_;
    bool done_;
};

// What a wait takes its time from; tests give their own.
struct JobWaitSystem {
    DWORD (*tickCount)();
    DWORD (*waitForObject)(HANDLE object, DWORD milliseconds);
    // A pseudo-random number from 0 to RAND_MAX.
    int (*random)();
};
const JobWaitSystem& SystemJobWait();

inline constexpr DWORD kJobWaitLimit = 20000;

// A change notification of the printer for the status, position and
// priority of its jobs, refreshed; closed when it goes. It may be invalid
// (INVALID_HANDLE_VALUE): then nothing is waited for.
class JobNotifications {
public:
    explicit JobNotifications(HANDLE printer);
    ~JobNotifications();
    JobNotifications(const JobNotifications&) = delete;
    JobNotifications& operator=(const JobNotifications&) = delete;

    bool Valid() const { return handle_ != nullptr && handle_ != INVALID_HANDLE_VALUE; }
    HANDLE Handle() const { return handle_; }
    // A wait only where notifications come.
    void Wait(JobWaitPredicate&& predicate) const;

private:
    HANDLE handle_;
};

// Feeds the job entries of each notification batch to the predicate until
// it is satisfied, for at most about 20 s (each wait on the handle 1,000 to
// 1,199 ms); the elapsed time is unsigned, so a wrap of the tick counter
// does not end the wait. True when the predicate is satisfied at the end.
bool WaitForJobNotification(HANDLE change, JobWaitPredicate* predicate);
bool WaitForJobNotification(HANDLE change, JobWaitPredicate* predicate, const JobWaitSystem& system);

}  // namespace tab
