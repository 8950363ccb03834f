/*
 * Measures an XML text in one forward pass without building a tree: nesting depth, attributes per
 * tag and an estimate of the work its text causes. Text, comments, CDATA sections and processing
 * instructions between two element tags form one stretch; the next start or end tag closes it and
 * adds its cost. A markup declaration ends the scan at once, so the other figures then cover just
 * the part before it.
 */
#include "device/soap/xml_shape.h"

#include <algorithm>
#include <limits>

namespace device {
namespace {

// a + b * c, held at the largest value.
std::uint64_t AddProduct(std::uint64_t a, std::uint64_t b, std::uint64_t c) {
    // The division tests for overflow before multiplying, as an unsigned product would wrap round
    // to a small number. A zero b is excluded because it would divide by zero.
    constexpr std::uint64_t kLargest = std::numeric_limits<std::uint64_t>::max();
    if (b != 0 && c > (kLargest - a) / b) return kLargest;
    return a + b * c;
}

std::uint64_t CountBreaks(std::string_view bytes) {
    return static_cast<std::uint64_t>(
        std::count_if(bytes.begin(), bytes.end(), [](char c) { return c == '\n' || c == '\r' || c == '&'; }));
}

class ShapeScan {
public:
    explicit ShapeScan(std::string_view xml) : xml_(xml) {}

    XmlShape Run() {
        // The flag has to stop the loop, since a declaration does not move the position forward.
        while (at_ < xml_.size() && !shape_.declaration) {
            const std::size_t markup = std::min(xml_.find('<', at_), xml_.size());
            AddToStretch(xml_.substr(at_, markup - at_), 0);
            at_ = markup;
            if (at_ < xml_.size()) ReadMarkup();
        }
        // Text after the last tag has no tag to close its stretch, so it is added here.
        EndStretch();
        return shape_;
    }

private:
    bool At(std::string_view opening) const { return xml_.substr(at_, opening.size()) == opening; }

    // Moves past `closing`, searched for after `opening`; returns what was
    // passed over.
    std::string_view PassThrough(std::string_view opening, std::string_view closing) {
        // Searching behind the opening keeps its own characters from counting as the closing. If
        // the closing is missing, the rest of the text is passed over and the scan ends.
        const std::size_t found = xml_.find(closing, at_ + opening.size());
        const std::size_t end = found == std::string_view::npos ? xml_.size() : found + closing.size();
        const std::string_view passed = xml_.substr(at_, end - at_);
        at_ = end;
        return passed;
    }

    void ReadMarkup() {
        // The longer openings must be tested before the bare declaration opening, which is a
        // prefix of both comment and CDATA.
        if (At("<!--")) {
            AddToStretch(PassThrough("<!--", "-->"), 1);
        } else if (At("<![CDATA[")) {
            AddToStretch(PassThrough("<![CDATA[", "]]>"), 1);
        } else if (At("<?")) {
            AddToStretch(PassThrough("<?", "?>"), 1);
        } else if (At("<!")) {
            shape_.declaration = true;
        } else if (At("</")) {
            EndStretch();
            PassThrough("</", ">");
            // A surplus end tag is ignored, because the unsigned depth would wrap below zero.
            if (depth_ > 0) --depth_;
        } else {
            EndStretch();
            ReadStartTag();
        }
    }

    void ReadStartTag() {
        std::uint64_t attributes = 0;
        char quote = 0;
        std::size_t at = at_ + 1;
        // A closing angle bracket inside quotes does not end the tag. Attributes are counted by
        // their opening quotes, so two quoted values give 2.
        for (; at < xml_.size() && (quote != 0 || xml_[at] != '>'); ++at) {
            if (quote != 0) {
                if (xml_[at] == quote) quote = 0;
            } else if (xml_[at] == '"' || xml_[at] == '\'') {
                quote = xml_[at];
                ++attributes;
            }
        }
        const bool empty = at < xml_.size() && xml_[at - 1] == '/';
        shape_.mostAttributes = std::max(shape_.mostAttributes, attributes);
        // An empty element counts as a level but leaves the depth alone: an element a holding an
        // empty b gives nesting 2, and the depth is still 1 after b.
        shape_.deepestNesting = std::max(shape_.deepestNesting, depth_ + 1);
        if (!empty) ++depth_;
        at_ = std::min(at + 1, xml_.size());
    }

    void AddToStretch(std::string_view bytes, std::uint64_t markupBreaks) {
        stretchBytes_ += bytes.size();
        stretchBreaks_ += CountBreaks(bytes) + markupBreaks;
    }

    void EndStretch() {
        // Cost is bytes times pieces, where each break starts a new piece. Ten bytes of text with
        // two line feeds and a 12-byte comment without any make 22 bytes and 3 breaks, as the
        // comment itself counts as one, so 22 * 4 = 88 is added.
        shape_.textWork = AddProduct(shape_.textWork, stretchBytes_, stretchBreaks_ + 1);
        stretchBytes_ = 0;
        stretchBreaks_ = 0;
    }

    std::string_view xml_;
    std::size_t at_ = 0;
    std::uint64_t depth_ = 0;
    std::uint64_t stretchBytes_ = 0;
    std::uint64_t stretchBreaks_ = 0;
    XmlShape shape_;
};

}  // namespace

XmlShape ScanXmlShape(std::string_view xml) { return ShapeScan(xml).Run(); }

}  // namespace device
