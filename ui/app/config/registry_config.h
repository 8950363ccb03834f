// The toolkit's configuration interface over the registry of the current
// user: the root path "/" is the key
// HKEY_CURRENT_USER\Software\<vendor>\<application>, a group is a
// sub-key, numbers are REG_DWORD values, texts REG_SZ and binary entries
// REG_BINARY. Every write goes to the registry at once, or, while a Batch
// is open, at its commit; nothing is cached.
#pragma once

#include <wx/confbase.h>

#include <string>

#include "winapi/types.h"

namespace kestrum {

class RegistryConfig : public wxConfigBase {
public:
    // Collects the configuration's writes and deletions from its making to
    // Commit in one registry transaction: reads through the configuration
    // see them, everyone else sees all of them at once after Commit, which
    // writes them in one store update. Deleting or renaming a group is
    // refused while a batch is open. A batch made while another is open
    // adds to that one, which writes.
    class Batch {
    public:
        explicit Batch(RegistryConfig& config);
        // Drops what Commit has not written.
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

        // True when everything was written. False, with the registry as it
        // was, when a write of the batch failed, when one of its changes no
        // longer applies (another process deleted its group meanwhile) or
        // when the store cannot be written; also when no transaction could
        // be begun, the writes then having gone to the registry one by one.
        bool Commit();

    private:
        RegistryConfig& config_;
        bool joined_;
    };

    RegistryConfig(const wxString& application, const wxString& vendor);

    void SetPath(const wxString& path) override;
    const wxString& GetPath() const override { return path_; }

    bool GetFirstGroup(wxString& name, long& index) const override;
    bool GetNextGroup(wxString& name, long& index) const override;
    bool GetFirstEntry(wxString& name, long& index) const override;
    bool GetNextEntry(wxString& name, long& index) const override;
    size_t GetNumberOfEntries(bool recursive = false) const override;
    size_t GetNumberOfGroups(bool recursive = false) const override;

    bool HasGroup(const wxString& name) const override;
    bool HasEntry(const wxString& name) const override;

    bool Flush(bool currentOnly = false) override;
    bool RenameEntry(const wxString& oldName, const wxString& newName) override;
    bool RenameGroup(const wxString& oldName, const wxString& newName) override;
    bool DeleteEntry(const wxString& key, bool deleteGroupIfEmpty = true) override;
    bool DeleteGroup(const wxString& key) override;
    bool DeleteAll() override;

    // The registry key of the current path, below HKEY_CURRENT_USER.
    std::u16string CurrentKeyPath() const;

protected:
    bool DoReadString(const wxString& key, wxString* value) const override;
    bool DoReadLong(const wxString& key, long* value) const override;
    bool DoReadBinary(const wxString& key, wxMemoryBuffer* value) const override;
    bool DoWriteString(const wxString& key, const wxString& value) override;
    bool DoWriteLong(const wxString& key, long value) override;
    bool DoWriteBinary(const wxString& key, const wxMemoryBuffer& value) override;

private:
    // The key of a path relative to the current one, "/" meaning the root.
    std::u16string KeyPathOf(const wxString& relativePath) const;
    // A write's result; a failed write makes the open batch fail.
    bool Noted(bool written);
    void BeginBatch();
    // Commits (or drops) the open batch's transaction; true when committed.
    bool EndBatch(bool commit);

    std::u16string rootKey_;
    wxString path_ = "/";
    HANDLE transaction_ = nullptr;  // the open batch's
    bool batchFailed_ = false;
};

}  // namespace kestrum
