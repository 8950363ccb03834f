/*
 * Builds the job's set-up text by appending one dictionary entry after another to a single string.
 * The entries share one local header flag, passed by reference to PsFeaturePut and
 * BuildPageFeatures, so the header is written once, in front of the first entry. Lengths of the
 * record are rescaled, enumerations go through the name functions, and the page array and tray
 * media come from their own builders. Entries that do not apply are left out instead of being
 * written empty.
 */
#include "plugin-render/postscript/ps_setup_features.h"

#include <algorithm>

#include "plugin-render/postscript/pps_array.h"
#include "plugin-render/postscript/ps_feature_text.h"
#include "plugin-render/postscript/ps_page_features.h"
#include "plugin-render/postscript/ps_tray_configuration.h"
#include "plugin-render/postscript/ps_value_names.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/enum_values.h"
#include "settings/schema/schema_signature.h"
#include "settings/util/arithmetic.h"
#include "settings/util/number_text.h"

namespace ostrak {

namespace field = settings::field;
namespace values = settings::values;
using settings::Get;

namespace {

// One past the last listed size, so it cannot clash with a listed paper.
constexpr std::uint8_t kCustomTargetPaperSize = values::TargetPaperSize::kCount;

// A length of the record (1/10000 mm) in 1/1000 mm.
std::string Micrometres(std::int32_t length) {
    // 30000 in the record is 3 mm and gives "3000".
    return settings::Int32ToString(settings::RescaleSigned(length, 10000, 1000));
}

// The smaller, then the larger side in tenths of a millimetre.
std::string CustomTargetSize(const settings::CoreData& record) {
    // Sides of 2970000 and 2100000 become 2970 and 2100 and are written as "[2100 2970]",
    // whichever of them was the width.
    const std::uint32_t width = settings::RescaleUnsigned(Get<field::CustomTargetPaperSizeWidth>(record), 10000, 10);
    const std::uint32_t height = settings::RescaleUnsigned(Get<field::CustomTargetPaperSizeHeight>(record), 10000, 10);
    return "[" + settings::UInt32ToString(std::min(width, height)) + " " +
           settings::UInt32ToString(std::max(width, height)) + "]";
}

}  // namespace

std::string BuildSetupFeatures(const settings::CoreData& record) {
    bool header = false;
    std::string text = PsFeaturePut(header, "PDVersion", "(" + settings::CoreDataVersionText() + ")");
    text += PsFeaturePut(header, "DWERNPDOS", "(WinNT5)");
    text += PsFeaturePut(header, "DWTNPBMode", PerfectBindModePsName(Get<field::PerfectBindMode>(record)));
    // The entries above have already used up the header, so the page entries add none in the
    // middle of the text.
    text += BuildPageFeatures(header, record);
    text += PsFeaturePut(header, "Gutter", Micrometres(Get<field::Gutter>(record)));
    // The sign is turned after the rescaling: a creep of 5000 (0.5 mm) is written as -500.
    text += PsFeaturePut(header, "Creep",
                         settings::Int32ToString(-settings::RescaleSigned(Get<field::Creep>(record), 10000, 1000)));
    text += PsFeaturePut(header, "Zoom", settings::UInt16ToString(Get<field::Zoom>(record)));
    text += PsFeaturePut(header, "Screening", ScreeningPsName(Get<field::Screening>(record)));
    if (const std::string pages = BuildPpsArray(record); !pages.empty())
        text += PsFeaturePut(header, "PPSArray", pages);
    text += PsFeaturePut(header, "DWTNPIFrontPages", settings::UInt16ToString(Get<field::PIFrontSheets>(record)));
    text += PsFeaturePut(header, "DWTNPIBackPages", settings::UInt16ToString(Get<field::PIBackSheets>(record)));
    if (Get<field::ImageShiftType>(record) == values::ImageShiftType::kDriverSettings) {
        text += PsFeaturePut(header, "DWTNImageShiftUPS", "/ByPlugin");
    }
    text += PsFeaturePut(header, "Orient", OrientationPsString(record));
    if (Get<field::TargetPaperSize>(record) == kCustomTargetPaperSize) {
        text += PsFeaturePut(header, "TPCS", CustomTargetSize(record));
    }
    text += PsFeaturePut(header, "TrayConfiguration", BuildTrayConfiguration(record));
    return text;
}

}  // namespace ostrak
