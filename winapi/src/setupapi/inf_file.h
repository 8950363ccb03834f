// What an INF handle stands for: the file's sections, its folder and the
// directory ids given to it.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "handles/handle_table.h"
#include "setupapi/inf_document.h"
#include "winapi/setupapi.h"

namespace winapi {

class InfFileObject : public KernelObject {
public:
    InfFileObject(inf::Document document, std::filesystem::path folder)
        : document(std::move(document)), folder(std::move(folder)) {}
    bool ClosesWithCloseHandle() const override { return false; }

    void SetDirectory(DWORD id, std::optional<std::u16string> directory);
    std::optional<std::u16string> Directory(DWORD id) const;

    const inf::Document document;
    const std::filesystem::path folder;  // native, where the file is

private:
    mutable std::mutex mutex_;
    std::map<DWORD, std::u16string> directories_;
};

// Null with ERROR_INVALID_HANDLE for a handle that is no INF.
std::shared_ptr<InfFileObject> FindInf(HINF inf);

// The line a context names, with its INF kept alive in `holder`; null with
// ERROR_INVALID_PARAMETER for a bad context.
const inf::Line* ContextLine(const INFCONTEXT* context, std::shared_ptr<InfFileObject>& holder);

}  // namespace winapi
