// The device's PJL words for settings values: media, trays, tab papers,
// switches and relay-server value types.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "settings/paper/tray_media.h"
#include "settings/record/core_data.h"

namespace ostrak {

// By PageSize index of a tab paper: TNA4Tab2 "A4TAB15MM", TNLetterTab
// "LETTERTAB", any other "A4TAB".
std::string_view TabPaperPjlName(std::int32_t pageSize);

// By index into the shared media value lists; NoSet and any index outside
// the list give "NOSET".
std::string_view MediaTypePjlName(std::int32_t index);
std::string_view MediaWeightPjlName(std::int32_t index);
std::string_view MediaColorPjlName(std::int32_t index);

// "ON" for 1, else "OFF".
std::string_view OnOffPjlName(std::int32_t value);

// The media words of a tray: of the given media when there is one, else of
// the record's media fields of the tray (none for tray ids 13 and above,
// which read as 0).
std::string_view TrayMediaTypePjlName(std::int32_t trayId, const settings::CoreData& record,
                                      const std::optional<settings::TrayMedia>& media);
std::string_view TrayMediaWeightPjlName(std::int32_t trayId, const settings::CoreData& record,
                                        const std::optional<settings::TrayMedia>& media);
std::string_view TrayMediaColorPjlName(std::int32_t trayId, const settings::CoreData& record,
                                       const std::optional<settings::TrayMedia>& media);
std::string_view TrayPrepunchedPjlName(std::int32_t trayId, const settings::CoreData& record,
                                       const std::optional<settings::TrayMedia>& media);

// By tray id; Auto, the not-found id 19 and any other id give "AUTO".
std::string_view TrayPjlName(std::int32_t trayId);

// By RelayServerSetting type; text and every unlisted type give "STRING".
std::string_view RelayTypePjlName(std::int32_t type);

}  // namespace ostrak
