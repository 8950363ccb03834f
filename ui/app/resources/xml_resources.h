// The three loaders of the embedded user-interface resources: each
// publishes its pictures and its XRC document in the toolkit's memory file
// system and loads the document, parsed once per process, into the
// toolkit's XRC resources, where the main dialog, the pages and the
// controls find their layouts and pictures by object name. Run once each,
// in this order, by the application's OnInit after the image and XRC
// handlers are registered.
#pragma once

namespace kestrum {

inline constexpr char kMainDialogObject[] = "MainDialogAsPanel";

// The main document: the main panel, the settings pages, the two dialogs
// and the page-button pictures.
void InitMainXmlResources();
// The image document: the preview, status and button pictures.
void InitImageXmlResources();
// The about document: the logo of the about page.
void InitAboutXmlResources();

}  // namespace kestrum
