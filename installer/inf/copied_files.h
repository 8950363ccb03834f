// What an installation's file queues put on the machine: the files and
// folders that were not there before, so that an installation that fails
// can take them away again.
#pragma once

#include <string>
#include <vector>

#include "winapi/setupapi.h"

namespace installer {

class CopiedFiles {
public:
    // Before a copy: notes its target and the folders above it that do not
    // exist yet.
    void BeforeCopy(const std::u16string& target);
    // Deletes the noted files, then the noted folders that are empty, the
    // deepest first; forgets them.
    void Remove();

private:
    std::vector<std::u16string> files_;
    std::vector<std::u16string> folders_;
};

// The context of RecordingQueueCallback: the default callback's context
// and where the copies are noted.
struct RecordingQueueContext {
    PVOID defaultContext = nullptr;
    CopiedFiles* copied = nullptr;
};

// Notes each copy it is told of in the context's CopiedFiles, then answers
// as InstallQueueCallback does with the default context.
UINT RecordingQueueCallback(PVOID context, UINT notification, UINT_PTR param1, UINT_PTR param2);

}  // namespace installer
