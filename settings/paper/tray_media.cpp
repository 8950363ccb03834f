/*
 * Reads the media settings of one tray out of a record by way of a constant table of getter
 * functions. The table is generated from the tray list, one entry per tray, and a look-up picks an
 * entry by tray number and calls its four getters.
 */
#include "settings/paper/tray_media.h"

#include <iterator>

#include "settings/record/core_data_fields.h"
#include "settings/record/enum_values.h"

namespace settings {

namespace {

// How to read the four media fields of one tray.
struct TrayMediaReaders {
    std::uint8_t (*type)(const CoreData&);
    std::uint8_t (*weight)(const CoreData&);
    std::uint8_t (*color)(const CoreData&);
    std::uint8_t (*prepunched)(const CoreData&);
};

// Binds the four field types of one tray to their getters, so the choice of tray can be made at
// run time although each field is a compile-time type.
template <class Type, class Weight, class Color, class Prepunched>
constexpr TrayMediaReaders MediaReadersOf() {
    return {&Get<Type>, &Get<Weight>, &Get<Color>, &Get<Prepunched>};
}

// By the tray's number.
constexpr TrayMediaReaders kTrayMediaReaders[] = {
#define TRAY(name)                                                                            \
    MediaReadersOf<field::MediaType##name, field::MediaWeight##name, field::MediaColor##name, \
                   field::MediaPrepunched##name>(),
#include "settings/paper/trays.def"
};
// This checks the number of entries, not their order; the list must name the trays in tray-number
// order.
static_assert(std::size(kTrayMediaReaders) == values::InputSlot::kCount);

}  // namespace

TrayMedia GetTrayMedia(std::int32_t tray, const CoreData& record) {
    // The lower bound is tested before the cast to an unsigned index, so -1 falls back to entry 0
    // just as 13 does.
    const bool ownFields = tray >= 1 && tray < static_cast<std::int32_t>(std::size(kTrayMediaReaders));
    const TrayMediaReaders& readers = kTrayMediaReaders[ownFields ? static_cast<std::size_t>(tray) : 0];
    TrayMedia media;
    media.mediaType = readers.type(record);
    media.mediaWeight = readers.weight(record);
    media.mediaColor = readers.color(record);
    media.mediaPrepunched = readers.prepunched(record);
    return media;
}

}  // namespace settings
