/*
 * Recognises printer port names by their shape and cuts host and queue out of them, with
 * hand-written matchers in place of a regular expression engine. The URL and LPR matchers run on a
 * lower-case copy, the UNC matcher on the name itself, and they all return positions, not text.
 * AddressOf then applies those positions to the original name, which keeps its letter case. This
 * holds only as long as the lower-case copy has the same length as the name. NetworkPortAddress
 * tries the forms in a fixed order, and the first that matches decides.
 */
#include "ui/app/engine/models/port_forms.h"

#include <array>
#include <span>
#include <utility>

namespace kestrum {

namespace {

using Text = std::u16string_view;
constexpr std::size_t kNone = Text::npos;

constexpr Text kDigits = u"0123456789";
constexpr Text kSpaceOrTab = u" \t";

bool IsOneOf(char16_t unit, Text set) { return set.find(unit) != kNone; }

// True for an empty text, so callers that need at least one unit must check the length themselves;
// MatchLprQueue relies on it when nothing follows the queue.
bool AllOf(Text text, Text set) {
    for (const char16_t unit : text) {
        if (!IsOneOf(unit, set)) return false;
    }
    return true;
}

// `prefix` followed by `min` to `max` units of `set`, and nothing else.
bool PrefixAndRun(Text name, Text prefix, Text set, std::size_t min, std::size_t max) {
    if (!name.starts_with(prefix)) return false;
    const Text run = name.substr(prefix.size());
    // The length is tested on the whole remainder, so extra text fails the match: "COM12" leaves
    // "12", two units where one is allowed.
    return run.size() >= min && run.size() <= max && AllOf(run, set);
}

// Changes only A to Z, one unit for one unit. Folding that altered the length would shift the
// positions that AddressOf uses on the original name.
std::u16string LowerAscii(Text text) {
    std::u16string lower(text);
    for (char16_t& unit : lower) {
        if (unit >= u'A' && unit <= u'Z') unit = static_cast<char16_t>(unit - u'A' + u'a');
    }
    return lower;
}

// The end of the run of units from `at` that are not in `stops`.
std::size_t RunEnd(Text text, std::size_t at, Text stops) {
    // A run that reaches the end of the text gives its size and not npos, so the result can be
    // used directly as the end of a span.
    const std::size_t end = text.find_first_of(stops, at);
    return end == kNone ? text.size() : end;
}

// Half-open: `end` is one past the last unit, and begin equal to end is an empty text.
struct Span {
    std::size_t begin = 0;
    std::size_t end = 0;
};

// What a form found, as positions in the name; the queue may be fixed.
struct FormMatch {
    Span host;
    // Unset means that the caller's fixed queue applies; a set but empty span gives an empty queue
    // instead.
    std::optional<Span> queue;
};

PortAddress AddressOf(Text name, const FormMatch& match, Text fixedQueue, PortKind kind) {
    PortAddress address;
    address.host = name.substr(match.host.begin, match.host.end - match.host.begin);
    address.queue = match.queue ? std::u16string(name.substr(match.queue->begin, match.queue->end - match.queue->begin))
                                : std::u16string(fixedQueue);
    address.kind = kind;
    return address;
}

// After the host of a URL: one of the optional ports, then the path, then
// for a printer path its queue (up to a blank). Gives the end of the match
// and the queue.
struct UrlTail {
    std::size_t end = 0;
    std::optional<Span> queue;
    std::size_t portLength = 0;
};

enum class UrlPath { Printers, Ipp };

std::optional<UrlTail> MatchUrlTail(Text lower, std::size_t at, std::span<const Text> ports, UrlPath path) {
    std::optional<UrlTail> best;
    // The path needs to match only as a prefix: "/ipp/print" ends its match after "/ipp", and no
    // queue is set for this path.
    const Text pathText = path == UrlPath::Printers ? Text(u"/printers/") : Text(u"/ipp");
    for (const Text port : ports) {
        if (!lower.substr(at).starts_with(port)) continue;
        const std::size_t pathAt = at + port.size();
        if (!lower.substr(pathAt).starts_with(pathText)) continue;
        UrlTail tail;
        tail.portLength = port.size();
        tail.end = pathAt + pathText.size();
        if (path == UrlPath::Printers) {
            const std::size_t queueEnd = RunEnd(lower, tail.end, kSpaceOrTab);
            tail.queue = Span{tail.end, queueEnd};
            tail.end = queueEnd;
        }
        if (!best || tail.end > best->end || (tail.end == best->end && tail.portLength > best->portLength)) {
            best = tail;
        }
    }
    return best;
}

// The start of the host after "http://" or "ipp://".
std::optional<std::size_t> HostStart(Text lower) {
    for (const Text scheme : {Text(u"http://"), Text(u"ipp://")}) {
        if (lower.starts_with(scheme)) return scheme.size();
    }
    return std::nullopt;
}

// "^(http|ipp)://([^:]+)(ports)?path": the longest match, and in it the
// longest host.
std::optional<FormMatch> MatchUrl(Text lower, std::span<const Text> ports, UrlPath path) {
    const std::optional<std::size_t> start = HostStart(lower);
    if (!start) return std::nullopt;
    // The host may hold anything but a colon, even slashes, so the first colon or the end of the
    // name is the furthest it can reach.
    const std::size_t hostLimit = RunEnd(lower, *start, u":");
    std::optional<FormMatch> best;
    std::size_t bestEnd = 0;
    for (std::size_t hostEnd = hostLimit; hostEnd > *start; --hostEnd) {
        const std::optional<UrlTail> tail = MatchUrlTail(lower, hostEnd, ports, path);
        if (!tail || (best && tail->end <= bestEnd)) continue;
        best = FormMatch{{*start, hostEnd}, tail->queue};
        bestEnd = tail->end;
    }
    return best;
}

// "^(http|ipp)://\[([^]]+)\](ports)?path".
std::optional<FormMatch> MatchBracketedUrl(Text lower, std::span<const Text> ports, UrlPath path) {
    const std::optional<std::size_t> start = HostStart(lower);
    if (!start || lower.substr(*start, 1) != u"[") return std::nullopt;
    const std::size_t close = lower.find(u']', *start + 1);
    if (close == kNone || close == *start + 1) return std::nullopt;
    const std::optional<UrlTail> tail = MatchUrlTail(lower, close + 1, ports, path);
    if (!tail) return std::nullopt;
    // The span leaves out the brackets, so the address holds the bare host.
    return FormMatch{{*start + 1, close}, tail->queue};
}

// ":" and a queue without "]", ":", "[" or blanks, then only blanks to
// the end.
std::optional<Span> MatchLprQueue(Text lower, std::size_t colon) {
    if (lower.substr(colon, 1) != u":") return std::nullopt;
    // The queue may be empty: "host:" matches with an empty one. "host:q" followed by blanks gives
    // "q", while "host:q x" is refused.
    const std::size_t queueEnd = RunEnd(lower, colon + 1, u"]:[ \t");
    if (!AllOf(lower.substr(queueEnd), kSpaceOrTab)) return std::nullopt;
    return Span{colon + 1, queueEnd};
}

// "^(lpr:)?([^]:[]+):queue" and, bracketed, "^(lpr:)?\[([^]]+)\]:queue";
// "lpr:" is taken as the prefix whenever the rest then matches.
std::optional<FormMatch> MatchLpr(Text lower, bool bracketed) {
    // The start behind "lpr:" is tried first, then the start of the name. "lpr:host:q" gives host
    // "host"; "lpr:queue" has no second colon, so it fails at 4 and then matches from 0 with host
    // "lpr" and queue "queue".
    const std::array<std::size_t, 2> starts = {lower.starts_with(u"lpr:") ? std::size_t{4} : kNone, 0};
    for (const std::size_t start : starts) {
        if (start == kNone) continue;
        Span host;
        std::size_t colon = 0;
        if (bracketed) {
            if (lower.substr(start, 1) != u"[") continue;
            const std::size_t close = lower.find(u']', start + 1);
            if (close == kNone || close == start + 1) continue;
            host = {start + 1, close};
            colon = close + 1;
        } else {
            // The host can stop at a bracket as well as at a colon; MatchLprQueue then refuses it,
            // as it insists on the colon.
            colon = RunEnd(lower, start, u"]:[");
            if (colon == start) continue;
            host = {start, colon};
        }
        if (const std::optional<Span> queue = MatchLprQueue(lower, colon)) return FormMatch{host, queue};
    }
    return std::nullopt;
}

// "^\\\\([^\\]+)\\([^\\]*)" on the name as it stands.
std::optional<FormMatch> MatchUnc(Text name) {
    if (!name.starts_with(u"\\\\")) return std::nullopt;
    const std::size_t hostEnd = name.find(u'\\', 2);
    if (hostEnd == kNone || hostEnd == 2) return std::nullopt;
    // The queue ends at the next backslash and the rest is ignored: "\\srv\hp\x" gives "hp".
    return FormMatch{{2, hostEnd}, Span{hostEnd + 1, RunEnd(name, hostEnd + 1, u"\\")}};
}

constexpr Text kPrinterPorts[] = {u":631", u""};
constexpr Text kIppPorts[] = {u":631", u":80", u""};

}  // namespace

std::optional<PortKind> LocalPortKind(std::u16string_view portName) {
    Text name = portName;
    // Just one colon is dropped: "COM1:" is serial, "COM1::" is nothing.
    if (name.ends_with(u':')) name.remove_suffix(1);
    if (name == u"FILE" || PrefixAndRun(name, u"DWERNFILEPORT", kDigits, 1, 3)) return kPortFile;
    if (PrefixAndRun(name, u"COM", u"12345678", 1, 1)) return kPortSerial;
    if (PrefixAndRun(name, u"LPT", u"12345", 1, 1)) return kPortParallel;
    if (PrefixAndRun(name, u"USB", kDigits, 1, 3)) return kPortUsb;
    if (PrefixAndRun(name, u"NU", u"L", 1, 2)) return kPortNull;
    return std::nullopt;
}

// Local names are not excluded here: "LPT1:" has the LPR shape and would give host "LPT1" with an
// empty queue. A caller that tells the two apart has to ask LocalPortKind first.
std::optional<PortAddress> NetworkPortAddress(std::u16string_view portName) {
    if (const auto unc = MatchUnc(portName)) return AddressOf(portName, *unc, {}, kPortUnc);
    const std::u16string lower = LowerAscii(portName);
    const auto url = [&](const std::optional<FormMatch>& match, Text queue) -> std::optional<PortAddress> {
        if (!match) return std::nullopt;
        return AddressOf(portName, *match, queue, kPortUrl);
    };
    if (auto found = url(MatchUrl(lower, kPrinterPorts, UrlPath::Printers), {})) return found;
    if (auto found = url(MatchUrl(lower, kIppPorts, UrlPath::Ipp), u"ipp")) return found;
    if (auto found = url(MatchBracketedUrl(lower, kPrinterPorts, UrlPath::Printers), {})) return found;
    if (auto found = url(MatchBracketedUrl(lower, kIppPorts, UrlPath::Ipp), u"ipp")) return found;
    for (const bool bracketed : {false, true}) {
        if (const auto lpr = MatchLpr(lower, bracketed)) return AddressOf(portName, *lpr, {}, kPortLpr);
    }
    return std::nullopt;
}

bool IsWsdPortName(std::u16string_view portName) {
    constexpr Text kHex = u"0123456789abcdef";
    const std::u16string lower = LowerAscii(portName);
    Text rest = lower;
    if (!rest.starts_with(u"wsd-")) return false;
    rest.remove_prefix(4);
    // Digits and the separator after them; separator 0 marks the last group, after which the name
    // must end. With "wsd-" a matching name is exactly 45 units long.
    constexpr std::pair<std::size_t, char16_t> kGroups[] = {{8, u'-'}, {4, u'-'},  {4, u'-'},
                                                            {4, u'-'}, {12, u'.'}, {4, 0}};
    for (const auto& [digits, separator] : kGroups) {
        // The length comes first, since substr shortens silently and a short group of hexadecimal
        // digits would otherwise pass.
        if (rest.size() < digits || !AllOf(rest.substr(0, digits), kHex)) return false;
        rest.remove_prefix(digits);
        if (separator == 0) return rest.empty();
        if (rest.empty() || rest.front() != separator) return false;
        rest.remove_prefix(1);
    }
    return false;
}

// The second backslash is required and the server must not be empty, so "\\srv" alone gives
// nothing; what follows that backslash is not examined.
std::optional<std::u16string> PrinterServerName(std::u16string_view printerName) {
    if (!printerName.starts_with(u"\\\\")) return std::nullopt;
    const std::size_t end = printerName.find(u'\\', 2);
    if (end == kNone || end == 2) return std::nullopt;
    return std::u16string(printerName.substr(2, end - 2));
}

}  // namespace kestrum
