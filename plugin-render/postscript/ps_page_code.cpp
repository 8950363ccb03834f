/*
 * Assembles the PostScript for fixed points of the document from dictionary entries and guarded
 * calls. Each function starts a fresh header flag and shares it among its fragments, so its text
 * holds the dictionary header once, at the first fragment.
 */
#include "plugin-render/postscript/ps_page_code.h"

#include "plugin-render/postscript/ps_feature_text.h"
#include "plugin-render/postscript/ps_page_features.h"
#include "settings/util/hex.h"

namespace ostrak {

// The view refers to a static string and so stays valid after the return.
std::string_view PageTrailerHexString() {
    static const std::string hex =
        "<" + settings::BytesToHex(kPageTrailerComment.data(), kPageTrailerComment.size()) + ">";
    return hex;
}

std::string BuildEndSetupCode() {
    bool header = false;
    // The put is a statement of its own so that it takes the header before the call is built.
    std::string text = PsFeaturePut(header, "Dwern_V11", PageTrailerHexString());
    return text + PsCallIfKnown(header, "Dwern_NupP0", "");
}

std::string BuildPageSetupCode(const settings::CoreData& record) {
    bool header = false;
    std::string text = PsCallIfKnown(header, "Dwern_P4", "");
    text += PsCallIfKnown(header, "Dwern_P8_pagesave", "");
    // Passing the flag on keeps BuildPageFeatures from writing a second header.
    return text + BuildPageFeatures(header, record);
}

std::string_view BuildPageTrailerCode() {
    static const std::string code = [] {
        bool header = false;
        // The call's text ends in CR LF, which places the marker at the start of a line.
        std::string text = "\r\n" + PsCallIfKnown(header, "Dwern_NupP3", "");
        text += kPageTrailerComment;
        return text + "\r\n";
    }();
    return code;
}

std::string BuildTrailerCode() {
    bool header = false;
    return PsCallIfKnown(header, "Dwern_P6", "");
}

}  // namespace ostrak
