/*
 * Produces PostScript fragments that store values in a shared dictionary or call procedures found
 * there. A caller passes the same flag to successive builders and joins their results in call
 * order, so that the dictionary exists before the first fragment uses it.
 */
#include "plugin-render/postscript/ps_feature_text.h"

namespace ostrak {

namespace {

// An empty text is not rejected here, because an empty value has a meaning of its own in
// PsFeaturePut.
bool BeginsWithNul(std::string_view text) { return !text.empty() && text.front() == '\0'; }

std::string DictionaryEntry(std::string_view key) {
    std::string entry(kFeatureDictionaryName);
    entry += " /";
    entry += key;
    return entry;
}

}  // namespace

std::string PsUserDictPrefix() { return "\r\nuserdict /" + std::string(kFeatureDictionaryName); }

std::string PsFeaturesHeader(bool& headerWritten) {
    if (headerWritten) return {};
    headerWritten = true;
    return PsUserDictPrefix() + " known not { userdict /" + std::string(kFeatureDictionaryName) +
           " 100 dict put } if\r\n";
}

std::string PsFeaturePut(bool& headerWritten, std::string_view key, std::string_view value) {
    // This check comes before the header is built, so a rejected entry leaves the flag alone and
    // the next writer still supplies the header.
    if (key.empty() || BeginsWithNul(key) || BeginsWithNul(value)) return {};
    std::string text = PsFeaturesHeader(headerWritten) + DictionaryEntry(key);
    if (value.empty()) {
        text += " undef\r\n";
    } else {
        text += ' ';
        text += value;
        text += " put\r\n";
    }
    return text;
}

// The arguments are written ahead of "get exec", so the procedure finds them on the operand stack.
std::string PsCallIfKnown(bool& headerWritten, std::string_view procedure, std::string_view arguments) {
    if (procedure.empty()) return {};
    std::string text = PsFeaturesHeader(headerWritten) + DictionaryEntry(procedure) + " known { ";
    if (!arguments.empty()) {
        text += arguments;
        text += ' ';
    }
    text += DictionaryEntry(procedure) + " get exec } if\r\n";
    return text;
}

}  // namespace ostrak
