#include "ui/controls/model/label_wrap.h"

#include <cstddef>
#include <vector>

namespace kestrum {

namespace {

constexpr char32_t kZeroWidthSpace = 0x200B;

struct Word {
    std::u32string text;
    bool endsLine;
};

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

    // Cuts the word into pieces that fit, each on a line of its own but the
    // last, which stays open for the words after it.
    void AddLongWord(std::u32string_view word) {
        Flush();
        std::size_t start = 0;
        std::size_t fitEnd = 0;
        int fitWidth = 0;
        std::size_t breakPoint = 0;
        for (std::size_t i = 0; i < word.size(); ++i) {
            if (word[i] == kZeroWidthSpace) breakPoint = i + 1;
            const int width = measure_(word.substr(start, i - start + 1));
            if (width < 0) continue;
            if (width > maxWidth_) {
                if (fitEnd == 0) continue;
                const std::size_t end = breakPoint != 0 ? breakPoint - 1 : fitEnd;
                line_ = std::u32string(word.substr(start, end - start));
                if (breakPoint != 0 && (line_.empty() || line_.back() != U'-')) line_ += U'-';
                Flush();
                start = breakPoint != 0 ? breakPoint : i;
                breakPoint = 0;
                fitEnd = 0;
                fitWidth = 0;
                const int single = measure_(word.substr(i, 1));
                if (single >= 1) {
                    fitEnd = i + 1;
                    fitWidth = single;
                }
            } else if (width > fitWidth) {
                fitEnd = i + 1;
                fitWidth = width;
            }
        }
        if (fitEnd != 0 && fitWidth != 0) line_ = std::u32string(word.substr(start, fitEnd - start));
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
