/*
 * Sets the C runtime's locale from short language names by translating them through a fixed table
 * of POSIX locale names. _wsetlocale records a requested name, looks it up and passes the match to
 * std::setlocale, then returns the answer as wide text in a per-thread buffer. The recorded name
 * is shared by all threads under one mutex, and it is kept even when the lookup or the change
 * fails.
 */
#include "winapi/crt_locale.h"

#include <clocale>
#include <mutex>
#include <optional>
#include <string_view>

#include "text/wide_text.h"

namespace {

struct CrtLanguage {
    std::u16string_view name;
    const char* posixLocale;
};

constexpr CrtLanguage kCrtLanguages[] = {
    {u"", ""},
    {u"c", "C"},
    {u"us", "en_US.UTF-8"},
    {u"deu", "de_DE.UTF-8"},
    {u"fra", "fr_FR.UTF-8"},
    {u"ita", "it_IT.UTF-8"},
    {u"esp", "es_ES.UTF-8"},
    {u"cht", "zh_TW.UTF-8"},
    {u"chs", "zh_CN.UTF-8"},
    {u"kor", "ko_KR.UTF-8"},
    {u"csy", "cs_CZ.UTF-8"},
    {u"dan", "da_DK.UTF-8"},
    {u"nlb", "nl_BE.UTF-8"},
    {u"nld", "nl_NL.UTF-8"},
    {u"fin", "fi_FI.UTF-8"},
    {u"grc", "el_GR.UTF-8"},
    {u"hun", "hu_HU.UTF-8"},
    {u"isl", "is_IS.UTF-8"},
    {u"irl", "ga_IE.UTF-8"},
    {u"nor", "nb_NO.UTF-8"},
    {u"non", "nn_NO.UTF-8"},
    {u"plk", "pl_PL.UTF-8"},
    {u"ptg", "pt_PT.UTF-8"},
    {u"rus", "ru_RU.UTF-8"},
    {u"sve", "sv_SE.UTF-8"},
    {u"trk", "tr_TR.UTF-8"},
};

char16_t LowerAscii(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c; }

// Folds only A to Z, so the comparison does not depend on the locale being changed: "DEU" finds
// "deu".
bool SameNameIgnoringCase(std::u16string_view a, std::u16string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    }
    return true;
}

const char* PosixLocaleNamed(std::u16string_view name) {
    for (const CrtLanguage& language : kCrtLanguages) {
        if (SameNameIgnoringCase(language.name, name)) return language.posixLocale;
    }
    return nullptr;
}

std::mutex& RequestLock() {
    static std::mutex lock;
    return lock;
}

std::u16string& LastRequest() {
    static std::u16string request;
    return request;
}

void RecordRequest(std::u16string_view name) {
    std::lock_guard lock(RequestLock());
    LastRequest() = name;
}

LPWSTR Reported(const char* localeName) {
    // The returned pointer stays good until the same thread's next successful report; other
    // threads have their own buffer.
    thread_local std::u16string buffer;
    if (localeName == nullptr) return nullptr;
    const std::optional<std::u16string> wide = winapi::WideFromUtf8(localeName);
    // A locale name that is not UTF-8 is reported as empty text, not null, since null tells the
    // caller that the call failed.
    buffer = wide.value_or(std::u16string());
    return buffer.data();
}

}  // namespace

LPWSTR _wsetlocale(int category, LPCWSTR locale) {
    // A null name only asks for the current locale; it changes nothing and is not recorded.
    if (locale == nullptr) return Reported(std::setlocale(category, nullptr));
    const std::u16string_view name = winapi::WideView(locale);
    RecordRequest(name);
    const char* posixLocale = PosixLocaleNamed(name);
    // An unknown name leaves the current locale as it was.
    if (posixLocale == nullptr) return nullptr;
    return Reported(std::setlocale(category, posixLocale));
}

std::u16string GetLastRequestedCrtLocale() {
    std::lock_guard lock(RequestLock());
    return LastRequest();
}
