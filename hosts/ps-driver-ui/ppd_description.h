// The printer's PPD file as the simulated driver reads it: its features
// (*OpenUI ... *CloseUI) in file order, each with its options in file
// order, their invocation code, its default (*Default<keyword>) and its
// place in a job (*OrderDependency), the constraints
// between options (*UIConstraints) and the papers' sizes (*PaperDimension).
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace psdriverui {

struct PpdOption {
    std::string keyword;
    std::string text;        // the translation string, or the keyword
    std::string invocation;  // the PostScript that selects it (one line)
};

// Where a feature's code goes in a job (*OrderDependency).
enum class PpdOrderSection { ExitServer, Prolog, DocumentSetup, PageSetup, JclSetup, AnySetup };

struct PpdFeature {
    std::string keyword;  // without the leading "*"
    std::string text;
    std::vector<PpdOption> options;
    std::size_t defaultOption = 0;
    // Without an *OrderDependency the feature goes anywhere in the set-up,
    // after the ordered ones.
    double order = 1e9;
    PpdOrderSection section = PpdOrderSection::AnySetup;

    // The index of an option keyword.
    std::optional<std::size_t> FindOption(std::string_view option) const;
};

// One side of a constraint: a feature with one option, or with any option
// but the ones that mean "not used" ("None", "False", "Off") when the PPD
// names none.
struct PpdConstraintSide {
    std::size_t feature;
    std::optional<std::size_t> option;

    bool Matches(const PpdFeature& described, std::size_t selected) const;
};

// The two sides may not be selected together.
struct PpdConstraint {
    PpdConstraintSide first;
    PpdConstraintSide second;
};

class PpdDescription {
public:
    // Nothing when the text holds an unclosed or nested feature, or a
    // feature without options. Lines of other keywords, and constraints
    // that name a feature or option the text does not have, are skipped.
    static std::optional<PpdDescription> Parse(std::string_view text);
    // The file read whole and parsed; a path whose text is the one parsed
    // last from it gives a copy of that parse.
    static std::optional<PpdDescription> Read(const std::filesystem::path& file);

    const std::vector<PpdFeature>& Features() const { return features_; }
    const std::vector<PpdConstraint>& Constraints() const { return constraints_; }
    // The width and length in points of a paper keyword; nothing when the
    // PPD gives none.
    std::optional<std::pair<double, double>> PaperDimension(std::string_view paper) const;
    std::optional<std::size_t> FindFeature(std::string_view keyword) const;
    const std::string& NickName() const { return nickName_; }

private:
    void AddConstraint(std::string_view value);

    std::vector<PpdFeature> features_;
    std::vector<PpdConstraint> constraints_;
    std::vector<std::pair<std::string, std::pair<double, double>>> paperDimensions_;
    std::string nickName_;
};

}  // namespace psdriverui
