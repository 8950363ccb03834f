/*
 * Turns the raw fields of one tab set in a settings record into values the drawing code can use.
 * ReadTabSetValues picks the field list for the set, and one template does the reading and unit
 * conversion for both, so the two sets cannot drift apart in their rules. Nothing is kept between
 * calls.
 */
#include "tab/tab_set_values.h"

#include "settings/paper/paper_variants.h"
#include "settings/record/core_data_fields.h"
#include "settings/util/arithmetic.h"

namespace tab {

namespace {

namespace field = settings::field;

constexpr std::uint32_t kRecordUnitsPerTenth = 1000;

// Rounds to the nearest tenth with halves up: 403499 gives 403 and 403500 gives 404. The sum is
// formed in 64 bits, so values near the 32-bit limit do not wrap.
std::uint32_t RecordToTenths(std::uint32_t value) {
    return static_cast<std::uint32_t>((std::uint64_t{value} + kRecordUnitsPerTenth / 2) / kRecordUnitsPerTenth);
}

// The result is filled by position, so the initialisers must stay in the order of the TabSetValues
// members.
template <class PageSize, class Count, class Above, class Below, class Height, class TextPosition, class Spacing,
          class FontSize, class Bold, class Italic, class Orientation, class Position, class FontName>
TabSetValues ReadSet(const settings::CoreData& record) {
    return {settings::TabPaperPageSize(settings::Get<PageSize>(record)),
            static_cast<std::uint16_t>(settings::Get<Count>(record)),
            RecordToTenths(settings::Get<Above>(record)),
            RecordToTenths(settings::Get<Below>(record)),
            RecordToTenths(settings::Get<Height>(record)),
            settings::RescaleSigned(settings::Get<TextPosition>(record), 10000, 10),
            settings::Get<Spacing>(record) / 10.0,
            settings::Get<FontSize>(record) / 10.0,
            static_cast<std::uint8_t>(settings::Get<Bold>(record)),
            static_cast<std::uint8_t>(settings::Get<Italic>(record)),
            static_cast<std::uint8_t>(settings::Get<Orientation>(record)),
            static_cast<std::uint8_t>(settings::Get<Position>(record)),
            std::string(settings::GetText<FontName>(record))};
}

}  // namespace

// The field lists must follow the template's parameter order. Two fields of the same type, such as
// the spaces above and below, could be swapped without a compile error.
TabSetValues ReadTabSetValues(const settings::CoreData& record, std::uint8_t tabSet) {
    if (tabSet == 0) {
        return ReadSet<field::Tab1PageSize, field::Tab1NumOfTabs, field::Tab1SpaceAbove, field::Tab1SpaceBelow,
                       field::Tab1Height, field::Tab1TextPosition, field::Tab1LineSpacing, field::Tab1FontSize,
                       field::Tab1FontBold, field::Tab1FontItalic, field::Tab1Orientation, field::Tab1Position,
                       field::Tab1FontName>(record);
    }
    return ReadSet<field::Tab2PageSize, field::Tab2NumOfTabs, field::Tab2SpaceAbove, field::Tab2SpaceBelow,
                   field::Tab2Height, field::Tab2TextPosition, field::Tab2LineSpacing, field::Tab2FontSize,
                   field::Tab2FontBold, field::Tab2FontItalic, field::Tab2Orientation, field::Tab2Position,
                   field::Tab2FontName>(record);
}

}  // namespace tab
