#include "ui/controls/model/label_wrap.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace kestrum {

namespace {

constexpr char32_t kZeroWidthSpace = 0x200B;

struct Word {
    std::u32string text;
    bool endsLine;
};

// The scripts written without blanks between words, where a line may end
// beside any character: CJK ideographs and punctuation, kana and the
// full-width forms. Korean sets blanks between its words, so a word of
// Hangul syllables stays whole like a word of letters.
bool IsUnspacedScript(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x3FFFF);
}

// A place before `position` where a line may end inside a word; after a
// zero width space the cut is marked with a hyphen.
struct BreakPoint {
    std::size_t position;
    bool hyphenated;
};

// Words are never cut between two letters of a spaced script: only after
// a zero width space and beside a character of an unspaced script.
std::vector<BreakPoint> BreakPoints(std::u32string_view word) {
    std::vector<BreakPoint> points;
    for (std::size_t i = 1; i < word.size(); ++i) {
        if (word[i - 1] == kZeroWidthSpace) points.push_back({i, true});
        else if (IsUnspacedScript(word[i - 1]) || IsUnspacedScript(word[i])) points.push_back({i, false});
    }
    return points;
}

std::u32string UnifyLineBreaks(std::u32string_view text) {
    std::u32string unified;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == U'\r') {
            unified += U'\n';
            if (i + 1 < text.size() && text[i + 1] == U'\n') ++i;
        } else {
            unified += text[i];
        }
    }
    return unified;
}

std::vector<Word> SplitWords(std::u32string_view text) {
    std::vector<Word> words;
    std::u32string current;
    for (char32_t c : text) {
        if (c != U' ' && c != U'\t' && c != U'\n') {
            current += c;
            continue;
        }
        if (!current.empty()) words.push_back({std::move(current), c == U'\n'});
        current.clear();
    }
    if (!current.empty()) words.push_back({std::move(current), false});
    return words;
}

// The result R and the line L being filled.
class LineBuilder {
public:
    LineBuilder(const TextWidthMeasure& measure, unsigned maxWidth)
        : measure_(measure), maxWidth_(static_cast<long long>(maxWidth)) {}

    void AddWord(const Word& word) {
        const int width = measure_(word.text);
        if (width <= 0) return;
        if (width > maxWidth_) {
            AddLongWord(word.text);
        } else if (line_.empty()) {
            line_ = word.text;
        } else {
            const std::u32string candidate = line_ + U' ' + word.text;
            const int candidateWidth = measure_(candidate);
            if (candidateWidth <= 0) return;
            if (candidateWidth > maxWidth_) {
                Flush();
                line_ = word.text;
            } else {
                line_ = candidate;
            }
        }
        if (word.endsLine) Flush();
    }

    std::u32string Finish() {
        Flush();
        return std::move(result_);
    }

private:
    void Flush() {
        if (line_.empty()) return;
        if (!result_.empty()) result_ += U'\n';
        result_ += line_;
        line_.clear();
    }

    // Lays a word wider than the width into lines, cut only where a line
    // may end inside it (BreakPoints); between two such places it stays
    // whole, wider than the width if need be. The last piece stays open for
    // the words after it.
    void AddLongWord(std::u32string_view word) {
        Flush();
        std::size_t start = 0;
        std::optional<BreakPoint> fitting;
        std::vector<BreakPoint> points = BreakPoints(word);
        points.push_back({word.size(), false});
        for (std::size_t next = 0; next < points.size();) {
            const BreakPoint point = points[next];
            if (measure_(word.substr(start, point.position - start)) <= maxWidth_) {
                fitting = point;
                ++next;
                continue;
            }
            // Without a fitting place before it, the piece up to this one
            // is the narrowest there is.
            const bool cutHere = !fitting;
            const BreakPoint end = fitting.value_or(point);
            if (end.position == word.size()) break;
            EndLineAt(word.substr(start, end.position - start), end.hyphenated);
            start = end.position;
            fitting.reset();
            if (cutHere) ++next;
        }
        line_ = std::u32string(word.substr(start));
    }

    void EndLineAt(std::u32string_view piece, bool hyphenated) {
        line_ = std::u32string(piece);
        if (hyphenated) {
            if (!line_.empty() && line_.back() == kZeroWidthSpace) line_.pop_back();
            if (line_.empty() || line_.back() != U'-') line_ += U'-';
        }
        Flush();
    }

    const TextWidthMeasure& measure_;
    const long long maxWidth_;
    std::u32string result_;
    std::u32string line_;
};

}  // namespace

std::u32string WrapTextToWidth(const TextWidthMeasure& measure, std::u32string_view text, unsigned maxWidth) {
    if (!measure || text.empty()) return std::u32string(text);
    LineBuilder lines(measure, maxWidth);
    for (const Word& word : SplitWords(UnifyLineBreaks(text))) lines.AddWord(word);
    return lines.Finish();
}

}  // namespace kestrum
