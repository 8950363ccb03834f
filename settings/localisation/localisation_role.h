// Which deliverable hosts the localisation code of this process. The code
// is one static library linked into the user-interface library and into
// both driver plug-ins, which differ in two ways:
// - UserInterface (the default): the language file is the one named after
//   this library's own file (LanguageFilePath), and the file's languages
//   supply their texts.
// - Plugin: the language file is the plug-in's sibling language file
//   (SiblingFilePath, kSiblingLanguageFile), which names the same file, and
//   every text lookup of a language index from 8 on gives US English, so the
//   file only decides LanguageCount.
// The hosting library sets its role once when it is loaded, before any text
// is looked up.
#pragma once

namespace settings {

enum class LocalizationRole { UserInterface, Plugin };

void SetLocalizationRole(LocalizationRole role);
LocalizationRole CurrentLocalizationRole();

}  // namespace settings
