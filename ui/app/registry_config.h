// The toolkit's configuration interface over the registry of the current
// user: the root path "/" is the key
// HKEY_CURRENT_USER\Software\<vendor>\<application>, a group is a
// sub-key, numbers are REG_DWORD values, texts REG_SZ and binary entries
// REG_BINARY. Every write goes to the registry at once; nothing is cached.
#pragma once

#include <wx/confbase.h>

#include <string>

namespace kestrum {

class RegistryConfig : public wxConfigBase {
public:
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

    std::u16string rootKey_;
    wxString path_ = "/";
};

}  // namespace kestrum
