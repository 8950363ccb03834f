// CString: the class library's text, UTF-16 like the Windows side's.
#pragma once

#include <compare>
#include <string>
#include <string_view>

#include "winapi/loader.h"
#include "winapi/types.h"

namespace mfc {

class CString {
public:
    CString() = default;
    // A null text is empty.
    CString(const char16_t* text) : text_(text != nullptr ? text : u"") {}
    CString(std::u16string text) : text_(std::move(text)) {}
    CString(std::u16string_view text) : text_(text) {}

    // String resource `id` of the resource module; FALSE (and empty) when
    // there is none.
    BOOL LoadString(UINT id);

    int GetLength() const { return static_cast<int>(text_.size()); }
    bool IsEmpty() const { return text_.empty(); }
    void Empty() { text_.clear(); }
    const char16_t* GetString() const { return text_.c_str(); }
    operator const char16_t*() const { return text_.c_str(); }
    const std::u16string& Text() const { return text_; }

    CString& operator+=(const CString& other) {
        text_ += other.text_;
        return *this;
    }
    friend CString operator+(CString left, const CString& right) { return left += right; }
    friend bool operator==(const CString& left, const CString& right) = default;

private:
    std::u16string text_;
};

}  // namespace mfc
