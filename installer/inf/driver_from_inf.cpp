#include "installer/inf/driver_from_inf.h"

#include <optional>

#include "installer/inf/copied_files.h"
#include "installer/inf/inf_file.h"
#include "installer/system/auto_closer.h"
#include "installer/wizard/trimmed_text.h"
#include "settings/util/wide_text.h"
#include "winapi/kernel.h"

namespace installer {

namespace {

constexpr char16_t kDestinationDirs[] = u"DestinationDirs";
constexpr char16_t kDefaultDestDir[] = u"DefaultDestDir";

using QueueCloser = AutoCloserFn<void*, BOOL (*)(HSPFILEQ)>;
using ContextCloser = AutoCloserFn<void*, void (*)(PVOID)>;

// A file queue with its default callback context, committed through
// InstallQueueCallback; the copies it makes are noted in `copied`.
class InstallQueue final {
public:
    explicit InstallQueue(CopiedFiles* copied) : copied_(copied) {}

    // False with the last error when the queue or the context cannot be made.
    bool Open(HWND owner) {
        queue_.emplace(SetupOpenFileQueue(), INVALID_HANDLE_VALUE, SetupCloseFileQueue);
        if (queue_->Value() == INVALID_HANDLE_VALUE) return false;
        context_.emplace(SetupInitDefaultQueueCallbackEx(owner, nullptr, 0, 0, nullptr), nullptr,
                         SetupTermDefaultQueueCallback);
        return context_->Value() != nullptr;
    }
    bool Add(HINF inf, const std::u16string& section, const char16_t* sourceRoot) {
        return SetupInstallFilesFromInfSectionW(inf, nullptr, queue_->Value(), section.c_str(), sourceRoot,
                                                SP_COPY_NEWER) != FALSE;
    }
    bool Commit(HWND owner) {
        RecordingQueueContext recording{context_->Value(), copied_};
        return SetupCommitFileQueueW(owner, queue_->Value(), RecordingQueueCallback, &recording) != FALSE;
    }

private:
    CopiedFiles* copied_;
    std::optional<QueueCloser> queue_;
    std::optional<ContextCloser> context_;
};

// All fields of the first line keyed `key`; nothing, with the last error,
// when the line is missing.
std::optional<std::vector<std::u16string>> AllFields(HINF inf, const std::u16string& section, const char16_t* key) {
    INFCONTEXT line{};
    if (!SetupFindFirstLineW(inf, section.c_str(), key, &line)) return std::nullopt;
    std::vector<std::u16string> fields;
    const DWORD count = SetupGetFieldCount(&line);
    for (DWORD i = 1; i <= count; ++i) fields.push_back(InfFieldText(line, i));
    return fields;
}

// The whole text of each line of the section, in line order.
std::vector<std::u16string> LineTexts(HINF inf, const std::u16string& section) {
    std::vector<std::u16string> texts;
    const LONG count = SetupGetLineCountW(inf, section.c_str());
    for (LONG i = 0; i < count; ++i) {
        INFCONTEXT line{};
        DWORD size = 0;
        if (!SetupGetLineByIndexW(inf, section.c_str(), static_cast<DWORD>(i), &line) ||
            !SetupGetLineTextW(&line, nullptr, nullptr, nullptr, nullptr, 0, &size)) {
            continue;
        }
        std::u16string text(size, u'\0');
        if (SetupGetLineTextW(&line, nullptr, nullptr, nullptr, text.data(), size, nullptr)) {
            texts.push_back(settings::BoundedWideText(text.data(), text.size()));
        }
    }
    return texts;
}

void Append(std::vector<std::u16string>& list, const std::vector<std::u16string>& texts) {
    list.insert(list.end(), texts.begin(), texts.end());
}

// The destination id of a section ("DestinationDirs" keyed by its name,
// else "DefaultDestDir"), whose folder the INF is given; without either
// the driver folder stands for 66000 and the id is 0.
DWORD DestinationId(HINF inf, const std::u16string& section, const DriverDirectories& directories) {
    INFCONTEXT line{};
    if (SetupFindFirstLineW(inf, kDestinationDirs, section.c_str(), &line) ||
        SetupFindFirstLineW(inf, kDestinationDirs, kDefaultDestDir, &line)) {
        INT id = 0;
        if (!SetupGetIntField(&line, 1, &id)) id = 0;
        const auto dirId = static_cast<DWORD>(id);
        SetupSetDirectoryIdW(inf, dirId, DirectoryForDirId(dirId, directories).c_str());
        return dirId;
    }
    SetupSetDirectoryIdW(inf, kDriverDirectoryId, directories.driver.c_str());
    return 0;
}

// Where the entries of a copy line are collected.
struct CopyLists {
    std::vector<std::u16string>& dependentFiles;
    ProfileList* profiles;  // null where profiles are not collected
};

// One entry of a "CopyFiles" line bound for the directory `id`: the files
// bound for the driver folder (any folder on OS class 0) are dependent
// files, those bound for the colour folder colour profiles.
void CollectCopyEntry(HINF inf, const std::u16string& entry, DWORD id, std::int32_t osClass, CopyLists lists) {
    const bool dependent = osClass == 0 || id == kDriverDirectoryId;
    if (!entry.empty() && entry.find(u'@') != std::u16string::npos) {
        if (dependent) lists.dependentFiles.push_back(entry.substr(1));
    } else if (dependent) {
        Append(lists.dependentFiles, LineTexts(inf, entry));
    } else if (lists.profiles != nullptr && osClass >= 1 && id == kColorDirectoryId) {
        Append(*lists.profiles, LineTexts(inf, entry));
    }
}

// The values of the data section that name the driver's files.
struct DataValues {
    std::u16string driverFile;
    std::u16string configFile;
    std::u16string helpFile;
    std::u16string monitor;
};

DataValues ReadDataValues(HINF inf, const std::u16string& dataSection) {
    return {ReadInfField(inf, dataSection, u"DriverFile", 1), ReadInfField(inf, dataSection, u"ConfigFile", 1),
            ReadInfField(inf, dataSection, u"HelpFile", 1), ReadInfField(inf, dataSection, u"LanguageMonitor", 1)};
}

// Copies the files of each "Needs" section of an included INF and collects
// the ones bound for the driver folder; a section whose files cannot be
// copied is passed over.
void InstallNeedsSection(HWND owner, HINF included, const std::u16string& needs, std::int32_t osClass,
                         const DriverDirectories& directories, std::vector<std::u16string>& dependentFiles,
                         CopiedFiles* copied) {
    INFCONTEXT first{};
    if (!SetupFindFirstLineW(included, needs.c_str(), nullptr, &first)) return;
    const DWORD id = DestinationId(included, needs, directories);
    InstallQueue queue(copied);
    if (!queue.Open(owner) || !queue.Add(included, needs, nullptr) || !queue.Commit(owner)) return;
    const std::optional<std::vector<std::u16string>> copies = AllFields(included, needs, u"CopyFiles");
    if (!copies) return;
    for (const std::u16string& entry : *copies) {
        CollectCopyEntry(included, entry, id, osClass, {dependentFiles, nullptr});
    }
}

// The included INFs in order: their core files, then the driver values of
// those that have the data section. Returns the last error of an INF that
// does not open.
DWORD InstallIncludedInfs(HWND owner, const std::vector<std::u16string>& includes,
                          const std::vector<std::u16string>& needs, const std::u16string& dataSection,
                          std::int32_t osClass, const DriverDirectories& directories,
                          std::vector<std::u16string>& dependentFiles, DataValues& values, CopiedFiles* copied) {
    for (const std::u16string& name : includes) {
        const InfFile included(name);
        if (!included.IsOpen()) return GetLastError();
        for (const std::u16string& section : needs) {
            InstallNeedsSection(owner, included.Handle(), section, osClass, directories, dependentFiles, copied);
        }
        if (SetupGetLineCountW(included.Handle(), dataSection.c_str()) >= 0) {
            values = ReadDataValues(included.Handle(), dataSection);
        }
    }
    return ERROR_SUCCESS;
}

std::u16string InDriverFolder(const DriverDirectories& directories, const std::u16string& name) {
    return directories.driver + u"\\" + name;
}

std::u16string InDriverFolderUnlessEmpty(const DriverDirectories& directories, const std::u16string& name) {
    return name.empty() ? std::u16string() : InDriverFolder(directories, name);
}

// Each entry up to its first comma, in the driver folder from OS class 1
// on, terminated; one more terminator ends the list.
std::u16string DependentFileList(const std::vector<std::u16string>& entries, std::int32_t osClass,
                                 const DriverDirectories& directories) {
    std::u16string list;
    for (const std::u16string& entry : entries) {
        const std::u16string name = entry.substr(0, entry.find(u','));
        list += osClass >= 1 ? InDriverFolder(directories, name) : name;
        list += u'\0';
    }
    list += u'\0';
    if (entries.empty()) list += u'\0';
    return list;
}

DWORD DriverVersion(std::int32_t osClass) {
    if (osClass <= 0) return 0;
    return osClass == 1 ? 2 : 3;
}

// The model's own copy sections: their destinations and what they add to
// the dependent files and colour profiles.
DWORD CollectModelFiles(HINF inf, const std::u16string& installSection, std::int32_t osClass,
                        const DriverDirectories& directories, std::vector<std::u16string>& dependentFiles,
                        ProfileList& profiles) {
    const std::optional<std::vector<std::u16string>> copies = AllFields(inf, installSection, u"CopyFiles");
    if (!copies) return GetLastError();
    for (const std::u16string& entry : *copies) {
        const DWORD id = DestinationId(inf, entry, directories);
        CollectCopyEntry(inf, entry, id, osClass, {dependentFiles, &profiles});
    }
    return ERROR_SUCCESS;
}

// Queues the model's files, writes the install section's registry entries
// and commits the queue.
DWORD InstallModelFiles(HWND owner, HINF inf, const std::u16string& installSection, const std::u16string& infPath,
                        CopiedFiles* copied) {
    InstallQueue queue(copied);
    if (!queue.Open(owner)) return GetLastError();
    const std::size_t folderEnd = infPath.rfind(u'\\');
    const std::u16string sourceRoot = folderEnd == std::u16string::npos ? u"" : infPath.substr(0, folderEnd);
    if (!queue.Add(inf, installSection, sourceRoot.c_str())) return GetLastError();
    INFCONTEXT addReg{};
    if (SetupFindFirstLineW(inf, installSection.c_str(), u"AddReg", &addReg) &&
        !SetupInstallFromInfSectionW(owner, inf, installSection.c_str(), SPINST_REGISTRY, HKEY_LOCAL_MACHINE, nullptr,
                                     0, nullptr, nullptr, nullptr, nullptr)) {
        return GetLastError();
    }
    if (!queue.Commit(owner)) return GetLastError();
    return ERROR_SUCCESS;
}

}  // namespace

DRIVER_INFO_3W InfDriver::Record() {
    return DRIVER_INFO_3W{cVersion,
                          name.data(),
                          environment.data(),
                          driverPath.data(),
                          dataFile.data(),
                          configFile.data(),
                          helpFile.data(),
                          dependentFiles.data(),
                          HasMonitor() ? monitorName.data() : nullptr,
                          nullptr};
}

std::u16string ReadInfField(HINF inf, const std::u16string& section, const std::u16string& key, DWORD field) {
    INFCONTEXT line{};
    if (!SetupFindFirstLineW(inf, section.c_str(), key.c_str(), &line)) return {};
    return InfFieldText(line, field);
}

UINT InstallQueueCallback(PVOID context, UINT notification, UINT_PTR param1, UINT_PTR param2) {
    if (notification == SPFILENOTIFY_DELETEERROR) return FILEOP_SKIP;
    return SetupDefaultQueueCallbackW(context, notification, param1, param2);
}

DWORD PrepareDriverFromInf(HWND owner, const DriverGroup& group, std::int32_t osClass,
                           const DriverDirectories& directories, ProfileList& profiles, InfDriver& driver,
                           CopiedFiles* copied) {
    driver = InfDriver{};
    driver.cVersion = DriverVersion(osClass);
    driver.environment = DriverEnvironmentName(osClass);
    driver.name = group.Model;

    const InfFile inf(group.InfPath);
    if (!inf.IsOpen()) return GetLastError();
    const std::u16string installSection = ReadInfField(inf.Handle(), group.ModelsSection, group.Model, 1);
    const std::u16string dataSection = ReadInfField(inf.Handle(), installSection, u"DataSection", 1);
    driver.dataFile = InDriverFolder(directories, ReadInfField(inf.Handle(), installSection, u"DataFile", 1));

    std::vector<std::u16string> dependentFiles;
    DataValues values;
    if (const auto includes = AllFields(inf.Handle(), installSection, u"Include")) {
        const std::optional<std::vector<std::u16string>> needs = AllFields(inf.Handle(), installSection, u"Needs");
        if (!needs) return GetLastError();
        if (const DWORD error = InstallIncludedInfs(owner, *includes, *needs, dataSection, osClass, directories,
                                                    dependentFiles, values, copied)) {
            return error;
        }
    } else {
        values = ReadDataValues(inf.Handle(), dataSection);
    }
    if (values.monitor.empty()) values.monitor = ReadInfField(inf.Handle(), installSection, u"LanguageMonitor", 1);

    driver.driverPath = InDriverFolderUnlessEmpty(directories, values.driverFile);
    driver.configFile = InDriverFolderUnlessEmpty(directories, values.configFile);
    driver.helpFile = InDriverFolderUnlessEmpty(directories, values.helpFile);
    const std::size_t comma = values.monitor.find(u',');
    if (comma != std::u16string::npos) {
        driver.monitorName = TrimmedText(std::u16string_view(values.monitor).substr(0, comma));
        driver.monitorDll = TrimmedText(std::u16string_view(values.monitor).substr(comma + 1));
    }

    if (const DWORD error =
            CollectModelFiles(inf.Handle(), installSection, osClass, directories, dependentFiles, profiles)) {
        return error;
    }
    driver.dependentFiles = DependentFileList(dependentFiles, osClass, directories);
    return InstallModelFiles(owner, inf.Handle(), installSection, group.InfPath, copied);
}

}  // namespace installer
