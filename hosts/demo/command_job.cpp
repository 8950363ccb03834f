/*
 * Runs the print program as a child process, finds the spool file's path in its captured output
 * and loads that file. Success needs an exit code of 0 and a path in the output; otherwise the
 * error text starts with the command line that was tried.
 */
#include "hosts/demo/command_job.h"

#include <chrono>
#include <fstream>
#include <sstream>
#include <vector>

#include "hosts/process/child_process.h"

namespace demo {

namespace {

// A tab sheet that cannot be made waits about 6 s; a few of them fit.
constexpr auto kCommandTime = std::chrono::minutes(2);
constexpr char kSpoolFileMark[] = "pieces, ";

// A file that cannot be opened gives an empty string, not an error.
std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The path after "pieces, " on the line "job N: P pieces, PATH".
std::filesystem::path SpoolFileOf(const std::string& output) {
    // With several marks in the output, the last one counts.
    const std::size_t at = output.rfind(kSpoolFileMark);
    if (at == std::string::npos) return {};
    // sizeof includes the closing zero byte of the mark, hence the 1 taken off.
    const std::size_t from = at + sizeof kSpoolFileMark - 1;
    return output.substr(from, output.find('\n', from) - from);
}

}  // namespace

std::optional<CommandJob> PrintWithCommand(const std::filesystem::path& program, const std::string& printer,
                                           const std::filesystem::path& devmodeFile, const std::string& document,
                                           int pages, std::string& error) {
    const std::vector<std::string> arguments = {printer,  "--devmode", devmodeFile.string(), "--document",
                                                document, "--pages",   std::to_string(pages)};
    CommandJob job;
    job.command = program.filename().string();
    // The quotes are for display only; the child gets the arguments as separate strings.
    for (const std::string& argument : arguments)
        job.command += argument.find(' ') == std::string::npos ? " " + argument : " \"" + argument + "\"";
    hostprocess::ChildProcess child;
    if (!child.Start({.program = program.string(),
                      .arguments = arguments,
                      .streams = hostprocess::ChildStreams::CapturedOutput})) {
        error = job.command + " cannot be started";
        return std::nullopt;
    }
    // Read before the wait, because a child whose output pipe is full blocks until someone reads
    // it.
    job.output = child.ReadOutput();
    const std::optional<int> exit = child.WaitFor(kCommandTime);
    // No exit code means the child did not end in time; it is stopped and the job counts as failed
    // below.
    if (!exit) child.Stop(std::chrono::seconds(1));
    job.spoolFile = SpoolFileOf(job.output);
    if (!exit || *exit != 0 || job.spoolFile.empty()) {
        error = job.command + " did not print the job:\n" + job.output;
        return std::nullopt;
    }
    job.text = ReadBytes(job.spoolFile);
    return job;
}

}  // namespace demo
