#include "plugin-render/postscript/ps_tray_configuration.h"

#include <array>
#include <string_view>

#include "plugin-render/postscript/enum_option_keyword.h"
#include "settings/record/core_data_fields.h"

namespace ostrak {

namespace field = settings::field;

namespace {

// The dictionary keys of a tray's media, in the order of its fields.
constexpr std::array<std::string_view, 4> kMediaKeys = {"DWTNMediaType", "DWTNMediaWeight", "DWTNMediaColor",
                                                        "DWTNMediaPrepunched"};

// The line of one tray: its label and its media fields.
struct TrayDictionaryEntry {
    std::string_view label;
    std::array<std::uint32_t, 4> fieldIndices;  // type, weight, colour, prepunched
};

// From Tray1 to the roll feeder: the Auto tray has no line.
constexpr TrayDictionaryEntry kTrays[] = {
#define AUTO_TRAY(name)
#define TRAY(name)                                                                                       \
    {"/" #name,                                                                                          \
     {field::MediaType##name::kIndex, field::MediaWeight##name::kIndex, field::MediaColor##name::kIndex, \
      field::MediaPrepunched##name::kIndex}},
#include "settings/paper/trays.def"
};

}  // namespace

std::string BuildTrayConfiguration(const settings::CoreData& record) {
    std::string text = "\r\n<<\r\n";
    for (const TrayDictionaryEntry& tray : kTrays) {
        text += tray.label;
        text += " <<";
        for (std::size_t i = 0; i < kMediaKeys.size(); ++i) {
            const settings::FieldInfo& info = settings::kCoreDataFields[tray.fieldIndices[i]];
            text += " /";
            text += kMediaKeys[i];
            text += " /";
            text += EnumOptionKeyword(*info.values, settings::ReadFieldBits(record, info)).keyword;
        }
        text += " >>\r\n";
    }
    text += ">>";
    return text;
}

}  // namespace ostrak
