// The count of the installer's users of Windows Sockets: the first starts
// the library (version 2.0), the last one cleans it up. The application
// holds one reference for the whole run, each socket object one for its
// life.
#pragma once

namespace installer {

void AcquireSocketLibrary();
void ReleaseSocketLibrary();

// Holds one reference for its life.
class SocketLibraryReference {
public:
    SocketLibraryReference() { AcquireSocketLibrary(); }
    ~SocketLibraryReference() { ReleaseSocketLibrary(); }
    SocketLibraryReference(const SocketLibraryReference&) = delete;
    SocketLibraryReference& operator=(const SocketLibraryReference&) = delete;
};

}  // namespace installer
