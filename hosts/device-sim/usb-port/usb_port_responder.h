// The simulated device behind a printer's USB port: it takes up every
// completed job the spooler leaves for the port (the shadow file of a job
// whose Port is the printer's), and answers a PJL option-status request
// ("@PJL INFO TNOPTSTATUS") by writing its status text into the file that
// the job's "@PJL COMMENT" names, as the device's port does. Jobs it took
// up are removed from the spool folder; a shadow file that does not read
// as the spooler writes one (winapi/job_shadow.h) is left alone. Runs on a
// thread of its own from Start until Stop or the destructor.
#pragma once

#include <atomic>
#include <cstddef>
#include <string>
#include <thread>

namespace device_sim {

class UsbPortResponder {
public:
    // The printer (of the current machine root) whose port it serves, and
    // the status text it answers with.
    UsbPortResponder(std::u16string printerName, std::string statusText);
    ~UsbPortResponder();
    UsbPortResponder(const UsbPortResponder&) = delete;
    UsbPortResponder& operator=(const UsbPortResponder&) = delete;

    // False when the printer or its spool folder cannot be found.
    bool Start();
    void Stop();

    // Status requests answered so far.
    std::size_t Answered() const { return answered_.load(); }

private:
    void Serve();
    void TakeUpJobs();

    std::u16string printerName_;
    std::string statusText_;
    std::string spoolFolder_;
    std::string portName_;
    std::thread thread_;
    std::atomic<bool> running_{false};
    std::atomic<std::size_t> answered_{0};
};

}  // namespace device_sim
