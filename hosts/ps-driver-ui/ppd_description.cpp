/*
 * Parses a PPD into features, options, constraints and paper sizes, and keeps recent parses for
 * the whole process. Parse walks the text once and sets aside defaults, order entries and
 * constraints, because they name features that may not be complete yet; it resolves them after the
 * last line. Read always loads the file, then compares its text with the kept one to decide
 * whether to parse. The helpers work on views into the text, and whatever outlives the parse is
 * copied into strings.
 */
#include "hosts/ps-driver-ui/ppd_description.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <sstream>

namespace psdriverui {

namespace {

// The carriage return counts as blank, so files with CR LF line ends parse like those with LF
// alone. Text of blanks only gives an empty view.
std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// "*Keyword option/text: value" split into its parts.
struct PpdLine {
    // All four are views into the line that was split and are valid only as long as the text being
    // parsed.
    std::string_view keyword;
    std::string_view option;
    std::string_view text;
    std::string_view value;
};

std::optional<PpdLine> SplitLine(std::string_view line) {
    // Comment lines starting with "*%" and lines without a leading star, such as the later lines
    // of a long value, are skipped.
    if (line.size() < 2 || line[0] != '*' || line[1] == '%') return std::nullopt;
    // The first colon separates, so a value may contain more of them. "*PageSize A4/A4 paper: x"
    // gives the keyword PageSize, the option A4, the text "A4 paper" and the value x.
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const std::string_view head = Trim(line.substr(1, colon - 1));
    PpdLine parts{head, {}, {}, Trim(line.substr(colon + 1))};
    const std::size_t space = head.find_first_of(" \t");
    if (space != std::string_view::npos) {
        parts.keyword = head.substr(0, space);
        const std::string_view selector = Trim(head.substr(space + 1));
        const std::size_t slash = selector.find('/');
        // Without a slash the count is npos, which takes the whole selector as the option and
        // leaves the text empty.
        parts.option = Trim(selector.substr(0, slash));
        if (slash != std::string_view::npos) parts.text = Trim(selector.substr(slash + 1));
    }
    return parts;
}

std::string Unquote(std::string_view value) {
    // Quotes are removed only as a pair; a value with just one of them is kept unchanged.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    return std::string(value);
}

// "width length" in points.
std::optional<std::pair<double, double>> Points(const std::string& value) {
    std::istringstream numbers(value);
    double width = 0;
    double length = 0;
    // Both numbers must be there and be positive: "595 842" gives 595 by 842, while "595" alone
    // gives nothing. Anything after the second number is ignored.
    if (!(numbers >> width >> length) || width <= 0 || length <= 0) return std::nullopt;
    return std::pair(width, length);
}

bool MeansNotUsed(std::string_view option) { return option == "None" || option == "False" || option == "Off"; }

// "*Feature option" or "*Feature", the words of one side of a constraint.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while ((at = text.find_first_not_of(" \t\r", at)) != std::string_view::npos) {
        // The last word has no blank after it, so the search gives npos, and the smaller of the
        // two is the end of the text.
        const std::size_t end = std::min(text.find_first_of(" \t\r", at), text.size());
        words.push_back(text.substr(at, end - at));
        at = end;
    }
    return words;
}

// An order entry waiting for its feature, which is looked up by name once all features have been
// read.
struct OrderDependency {
    std::string feature;
    double order;
    PpdOrderSection section;
};

constexpr std::pair<std::string_view, PpdOrderSection> kSections[] = {
    {"ExitServer", PpdOrderSection::ExitServer},       {"Prolog", PpdOrderSection::Prolog},
    {"DocumentSetup", PpdOrderSection::DocumentSetup}, {"PageSetup", PpdOrderSection::PageSetup},
    {"JCLSetup", PpdOrderSection::JclSetup},           {"AnySetup", PpdOrderSection::AnySetup},
};

// "10 AnySetup *PageSize"; nothing for another form.
std::optional<OrderDependency> ParseOrderDependency(std::string_view value) {
    const std::vector<std::string_view> words = Words(value);
    // At least three words are needed and the third must name a feature: "10 AnySetup *PageSize"
    // gives order 10, section AnySetup and feature PageSize. Further words are ignored.
    if (words.size() < 3 || !words[2].starts_with('*')) return std::nullopt;
    double order = 0;
    if (!(std::istringstream(std::string(words[0])) >> order)) return std::nullopt;
    for (const auto& [name, section] : kSections) {
        if (words[1] == name) return OrderDependency{std::string(words[2].substr(1)), order, section};
    }
    // A section name that is not in the table drops the entry, and the feature keeps its default
    // place.
    return std::nullopt;
}

}  // namespace

bool PpdConstraintSide::Matches(const PpdFeature& described, std::size_t selected) const {
    // With a named option only that index matches. Without one, a selected "None" does not match
    // but "Tray2" does, and an index past the options matches nothing.
    if (option) return *option == selected;
    return selected < described.options.size() && !MeansNotUsed(described.options[selected].keyword);
}

// Keywords are compared exactly, including case, and the first of two equal ones wins.
std::optional<std::size_t> PpdFeature::FindOption(std::string_view option) const {
    for (std::size_t i = 0; i < options.size(); ++i) {
        if (options[i].keyword == option) return i;
    }
    return std::nullopt;
}

std::optional<PpdDescription> PpdDescription::Parse(std::string_view text) {
    PpdDescription description;
    // The feature between OpenUI and CloseUI. It joins the description only when it is closed, so
    // FindFeature cannot see it before that.
    std::optional<PpdFeature> open;
    std::vector<std::pair<std::string, std::string>> defaults;
    std::vector<std::string> constraints;
    std::vector<OrderDependency> orders;
    std::size_t start = 0;
    while (start < text.size()) {
        // A last line without a line feed ends at the end of the text.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::optional<PpdLine> line = SplitLine(text.substr(start, end - start));
        start = end + 1;
        if (!line) continue;
        if (line->keyword == "OpenUI") {
            if (open || line->option.empty()) return std::nullopt;
            // The feature is written with its star, as in "*OpenUI *PageSize/Page Size: PickOne",
            // and is stored without it, which is how the later lookups name it.
            std::string keyword(line->option.substr(line->option.front() == '*' ? 1 : 0));
            // The label falls back on the keyword and is made before the keyword is moved into the
            // feature on the next line.
            std::string label(line->text.empty() ? std::string_view(keyword) : line->text);
            open = PpdFeature{std::move(keyword), std::move(label), {}, 0};
        } else if (line->keyword == "CloseUI") {
            // A closed feature has at least one option, which makes option index 0 valid for every
            // feature in the description.
            if (!open || open->options.empty()) return std::nullopt;
            description.features_.push_back(std::move(*open));
            open.reset();
        } else if (line->keyword.starts_with("Default") && line->option.empty()) {
            // The 7 characters of "Default" are cut off, so "*DefaultPageSize: A4" is kept as
            // PageSize and A4. The pair has to wait, as the line may stand before the feature's
            // options.
            defaults.emplace_back(std::string(line->keyword.substr(7)), std::string(line->value));
        } else if (line->keyword == "PaperDimension" && !line->option.empty()) {
            if (const auto size = Points(Unquote(line->value))) {
                description.paperDimensions_.emplace_back(std::string(line->option), *size);
            }
        } else if (line->keyword == "OrderDependency") {
            if (auto order = ParseOrderDependency(line->value)) orders.push_back(std::move(*order));
        } else if (line->keyword == "UIConstraints") {
            constraints.emplace_back(line->value);
        } else if (line->keyword == "NickName") {
            // Options count only inside their own feature and under its keyword; other lines
            // within the block are skipped.
            description.nickName_ = Unquote(line->value);
        } else if (open && line->keyword == open->keyword && !line->option.empty()) {
            open->options.push_back(PpdOption{std::string(line->option),
                                              std::string(line->text.empty() ? line->option : line->text),
                                              Unquote(line->value)});
        }
    }
    if (open) return std::nullopt;
    for (const auto& [keyword, option] : defaults) {
        const std::optional<std::size_t> feature = description.FindFeature(keyword);
        if (!feature) continue;
        PpdFeature& target = description.features_[*feature];
        // A default that names an unknown option falls back on the first one. If a feature has
        // several default lines, the last decides.
        target.defaultOption = target.FindOption(option).value_or(0);
    }
    for (const OrderDependency& order : orders) {
        const std::optional<std::size_t> feature = description.FindFeature(order.feature);
        if (!feature) continue;
        description.features_[*feature].order = order.order;
        description.features_[*feature].section = order.section;
    }
    // Constraints come last because both their features and their options are looked up by name.
    for (const std::string& constraint : constraints) description.AddConstraint(constraint);
    return description;
}

// Reads sides one after the other: "*Duplex *InputSlot Tray2" gives Duplex with any used option
// and InputSlot with Tray2. Nothing is stored unless the whole value can be resolved.
void PpdDescription::AddConstraint(std::string_view value) {
    std::vector<PpdConstraintSide> sides;
    const std::vector<std::string_view> words = Words(value);
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (!words[i].starts_with('*')) return;
        const std::optional<std::size_t> feature = FindFeature(words[i].substr(1));
        if (!feature) return;
        PpdConstraintSide side{*feature, std::nullopt};
        if (i + 1 < words.size() && !words[i + 1].starts_with('*')) {
            // The option word is consumed here, so the loop goes on with the next feature name.
            side.option = features_[*feature].FindOption(words[++i]);
            // An unknown option drops the whole constraint. Kept without its option, the side
            // would stand for any used option and forbid far more than the PPD does.
            if (!side.option) return;
        }
        sides.push_back(side);
    }
    // Only a value with exactly two sides becomes a constraint.
    if (sides.size() == 2) constraints_.push_back({sides[0], sides[1]});
}

namespace {

struct ParsedFile {
    std::string text;
    std::optional<PpdDescription> description;
};

// The files parsed in this process, by path, with the text each was parsed
// from: the driver reads its PPD at every capability asked and every sheet
// opened, and reading it is cheap beside parsing it.
class ParsedFiles {
public:
    std::optional<PpdDescription> Find(const std::filesystem::path& file, const std::string& text) {
        const std::lock_guard<std::mutex> lock(mutex_);
        const auto found = files_.find(file);
        // The text itself is compared, not a file time, so any change in the content leads to a
        // new parse.
        if (found == files_.end() || found->second.text != text) return std::nullopt;
        // The caller gets a copy made under the lock, so a later Keep cannot change what it holds.
        // A kept failure looks like a miss, and Read then parses the text again.
        return found->second.description;
    }
    void Keep(const std::filesystem::path& file, ParsedFile parsed) {
        const std::lock_guard<std::mutex> lock(mutex_);
        // A ninth path empties the whole store before it is added, which bounds the memory without
        // tracking use. A new text for a known path just replaces the old entry.
        if (files_.size() >= kMostFiles && files_.count(file) == 0) files_.clear();
        files_[file] = std::move(parsed);
    }

private:
    static constexpr std::size_t kMostFiles = 8;
    std::mutex mutex_;
    std::map<std::filesystem::path, ParsedFile> files_;
};

ParsedFiles& ParsedFilesOfThisProcess() {
    // A local static is created at the first call, and the language makes that initialisation safe
    // across threads.
    static ParsedFiles files;
    return files;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
    // Binary mode keeps the bytes as they are in the file; Trim deals with the carriage returns.
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

}  // namespace

// A file whose text is the one parsed last from that path is not parsed
// again.
std::optional<PpdDescription> PpdDescription::Read(const std::filesystem::path& file) {
    std::optional<std::string> text = ReadWholeFile(file);
    if (!text) return std::nullopt;
    if (std::optional<PpdDescription> parsed = ParsedFilesOfThisProcess().Find(file, *text)) return parsed;
    std::optional<PpdDescription> description = Parse(*text);
    // The text is moved only after it was parsed, and the description is copied because it is also
    // returned. The lock is not held while parsing, so two threads may parse the same file, and
    // the later Keep stays.
    ParsedFilesOfThisProcess().Keep(file, {std::move(*text), description});
    return description;
}

std::optional<std::pair<double, double>> PpdDescription::PaperDimension(std::string_view paper) const {
    for (const auto& [keyword, size] : paperDimensions_) {
        if (keyword == paper) return size;
    }
    return std::nullopt;
}

// The index is the feature's place in file order, the same number by which the core part's
// selections are addressed.
std::optional<std::size_t> PpdDescription::FindFeature(std::string_view keyword) const {
    for (std::size_t i = 0; i < features_.size(); ++i) {
        if (features_[i].keyword == keyword) return i;
    }
    return std::nullopt;
}

}  // namespace psdriverui
