/*
 * Translates numeric settings values into the words of the ticket. Media and tray values are
 * positions in word lists, read through a bounds-checked lookup; relay types are searched for in a
 * small table, and tab papers go through a switch. For the media of a tray, MediaOf first decides
 * where the values come from, and the plain index functions then name them. Every function has a
 * fallback word, so unexpected numbers still give a word, and the views returned point to string
 * literals and stay valid.
 */
#include "plugin-render/pjl/pjl_value_names.h"

#include <array>
#include <span>

#include "settings/lists/relay/relay_server_setting.h"
#include "settings/paper/tray_index_map.h"

namespace ostrak {

namespace {

constexpr std::string_view kNoSet = "NOSET";

// Index 0 of each media list is NoSet.
constexpr std::array<std::string_view, 10> kMediaTypeWords = {kNoSet, "PAPER", "COATED",      "COATED2",  "BOND",
                                                              "BOOK", "ROUGH", "INTERLEAVED", "ENVELOPE", "EMBOSSED"};
// The order is the stored index, so 3 is "NORMAL"; a word inserted in the middle would rename
// every weight after it.
constexpr std::array<std::string_view, 11> kMediaWeightWords = {
    kNoSet, "THIN2", "THIN", "NORMAL", "THICK", "THICK2", "THICK3", "THICK4", "THICK5", "THICK6", "THICK7"};
constexpr std::array<std::string_view, 7> kMediaColorWords = {kNoSet, "WHITE", "CLEAR", "YELLOW",
                                                              "PINK", "BLUE",  "GREEN"};

// By tray id 0 to 18.
constexpr std::array<std::string_view, 19> kTrayWords = {
    "AUTO",   "TRAY1",  "TRAY2",  "TRAY3",   "TRAY4",   "TRAY5",   "TRAY6",   "TRAY7",   "TRAY8", "TRAY9",
    "TRAY10", "TRAY11", "FEEDER", "PITRAY1", "PITRAY2", "PITRAY3", "PITRAY4", "PITRAY5", "PBTRAY"};

// One relay value type and the word that announces it.
struct RelayTypeWord {
    std::int32_t type;
    std::string_view word;
};

constexpr RelayTypeWord kRelayTypeWords[] = {
    {settings::kRelayNumberValue, "NUMERIC"},
    {settings::kRelayToggleValue, "TOGGLE"},
    {settings::kRelayDateTimeValue, "DATEANDTIME1"},
    {settings::kRelaySelectionValue, "STATICSELECT"},
};

// The sign is tested before the cast to an unsigned size. In the colour list, with seven words, 6
// gives "GREEN" while 7 and -1 give the fallback.
std::string_view WordAt(std::span<const std::string_view> words, std::int32_t index, std::string_view otherwise) {
    return index >= 0 && static_cast<std::size_t>(index) < words.size() ? words[index] : otherwise;
}

// Tray ids 13 and above have no media fields.
constexpr std::int32_t kFirstTrayWithoutMedia = 13;

settings::TrayMedia MediaOf(std::int32_t trayId, const settings::CoreData& record,
                            const std::optional<settings::TrayMedia>& media) {
    // Media handed in wins before the tray is looked at, so it also counts for trays that have no
    // media fields.
    if (media) return *media;
    // Four zeros are index 0 of each list, so such a tray reads "NOSET" for type, weight and
    // colour, and "OFF" for prepunched. GetTrayMedia is thus asked for ids 0 to 12 only.
    if (trayId < 0 || trayId >= kFirstTrayWithoutMedia) return {0, 0, 0, 0};
    return settings::GetTrayMedia(trayId, record);
}

}  // namespace

std::string_view TabPaperPjlName(std::int32_t pageSize) {
    // The numbers are PageSize indexes: 32 is TNA4Tab2 and 33 is TNLetterTab. The custom tab
    // paper, 36, falls to the default.
    switch (pageSize) {
    case 32: return "A4TAB15MM";
    case 33: return "LETTERTAB";
    default: return "A4TAB";
    }
}

std::string_view MediaTypePjlName(std::int32_t index) { return WordAt(kMediaTypeWords, index, kNoSet); }
std::string_view MediaWeightPjlName(std::int32_t index) { return WordAt(kMediaWeightWords, index, kNoSet); }
std::string_view MediaColorPjlName(std::int32_t index) { return WordAt(kMediaColorWords, index, kNoSet); }

std::string_view OnOffPjlName(std::int32_t value) { return value == 1 ? "ON" : "OFF"; }

std::string_view TrayMediaTypePjlName(std::int32_t trayId, const settings::CoreData& record,
                                      const std::optional<settings::TrayMedia>& media) {
    return MediaTypePjlName(MediaOf(trayId, record, media).mediaType);
}

std::string_view TrayMediaWeightPjlName(std::int32_t trayId, const settings::CoreData& record,
                                        const std::optional<settings::TrayMedia>& media) {
    return MediaWeightPjlName(MediaOf(trayId, record, media).mediaWeight);
}

std::string_view TrayMediaColorPjlName(std::int32_t trayId, const settings::CoreData& record,
                                       const std::optional<settings::TrayMedia>& media) {
    return MediaColorPjlName(MediaOf(trayId, record, media).mediaColor);
}

std::string_view TrayPrepunchedPjlName(std::int32_t trayId, const settings::CoreData& record,
                                       const std::optional<settings::TrayMedia>& media) {
    return OnOffPjlName(MediaOf(trayId, record, media).mediaPrepunched);
}

// Id 12 is "FEEDER", 13 the first inserter word "PITRAY1" and 18 "PBTRAY"; the fallback is the
// word of id 0.
std::string_view TrayPjlName(std::int32_t trayId) { return WordAt(kTrayWords, trayId, kTrayWords[0]); }

std::string_view RelayTypePjlName(std::int32_t type) {
    for (const RelayTypeWord& entry : kRelayTypeWords) {
        if (entry.type == type) return entry.word;
    }
    return "STRING";
}

}  // namespace ostrak
