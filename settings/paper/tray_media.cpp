#include "settings/paper/tray_media.h"

#include <array>

#include "settings/record/core_data_fields.h"

namespace settings {

namespace {

// How to read the four media fields of one tray.
struct TrayMediaReaders {
    std::uint8_t (*type)(const CoreData&);
    std::uint8_t (*weight)(const CoreData&);
    std::uint8_t (*color)(const CoreData&);
    std::uint8_t (*prepunched)(const CoreData&);
};

template <class Type, class Weight, class Color, class Prepunched>
constexpr TrayMediaReaders MediaReadersOf() {
    return {&Get<Type>, &Get<Weight>, &Get<Color>, &Get<Prepunched>};
}

#define SETTINGS_TRAY_MEDIA_FIELDS(tray) \
    MediaReadersOf<field::MediaType##tray, field::MediaWeight##tray, field::MediaColor##tray, field::MediaPrepunched##tray>()

// Index 0 the Auto tray, 1 to 11 Tray1 to Tray11, 12 the roll feeder.
constexpr std::array<TrayMediaReaders, 13> kTrayMediaReaders{
    SETTINGS_TRAY_MEDIA_FIELDS(Auto),   SETTINGS_TRAY_MEDIA_FIELDS(Tray1),  SETTINGS_TRAY_MEDIA_FIELDS(Tray2),
    SETTINGS_TRAY_MEDIA_FIELDS(Tray3),  SETTINGS_TRAY_MEDIA_FIELDS(Tray4),  SETTINGS_TRAY_MEDIA_FIELDS(Tray5),
    SETTINGS_TRAY_MEDIA_FIELDS(Tray6),  SETTINGS_TRAY_MEDIA_FIELDS(Tray7),  SETTINGS_TRAY_MEDIA_FIELDS(Tray8),
    SETTINGS_TRAY_MEDIA_FIELDS(Tray9),  SETTINGS_TRAY_MEDIA_FIELDS(Tray10), SETTINGS_TRAY_MEDIA_FIELDS(Tray11),
    SETTINGS_TRAY_MEDIA_FIELDS(RollFeeder),
};

#undef SETTINGS_TRAY_MEDIA_FIELDS

}  // namespace

TrayMedia GetTrayMedia(std::int32_t tray, const CoreData& record) {
    const bool ownFields = tray >= 1 && tray < static_cast<std::int32_t>(kTrayMediaReaders.size());
    const TrayMediaReaders& readers = kTrayMediaReaders[ownFields ? static_cast<std::size_t>(tray) : 0];
    TrayMedia media;
    media.mediaType = readers.type(record);
    media.mediaWeight = readers.weight(record);
    media.mediaColor = readers.color(record);
    media.mediaPrepunched = readers.prepunched(record);
    return media;
}

}  // namespace settings
