// The printer's PPD file as the simulated driver's user interface reads it:
// its features (*OpenUI ... *CloseUI) in file order, each with its options
// in file order and its default (*Default<keyword>).
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace psdriverui {

struct PpdOption {
    std::string keyword;
    std::string text;  // the translation string, or the keyword
};

struct PpdFeature {
    std::string keyword;  // without the leading "*"
    std::string text;
    std::vector<PpdOption> options;
    std::size_t defaultOption = 0;

    // The index of an option keyword.
    std::optional<std::size_t> FindOption(std::string_view option) const;
};

class PpdDescription {
public:
    // Nothing when the text holds an unclosed or nested feature, or a
    // feature without options. Lines of other keywords are skipped.
    static std::optional<PpdDescription> Parse(std::string_view text);
    static std::optional<PpdDescription> Read(const std::filesystem::path& file);

    const std::vector<PpdFeature>& Features() const { return features_; }
    std::optional<std::size_t> FindFeature(std::string_view keyword) const;
    const std::string& NickName() const { return nickName_; }

private:
    std::vector<PpdFeature> features_;
    std::string nickName_;
};

}  // namespace psdriverui
