// The user-interface layout, an XRC document built into the library and
// served from the toolkit's memory file system as "memory:XRC/main.xrc".
#pragma once

namespace kestrum {

inline constexpr char kMainDocumentPath[] = "memory:XRC/main.xrc";
inline constexpr char kMainDialogObject[] = "MainDialogAsPanel";

// Puts the document into the memory file system and loads it into the
// toolkit's XRC resources; false when it does not load.
bool InitMainXmlResources();
// Takes the document out of the memory file system again.
void ReleaseMainXmlResources();

}  // namespace kestrum
