#pragma once

#include <string_view>

namespace vantrel {

// True when `text` is well-formed UTF-8 (no overlong forms, no surrogates,
// nothing past U+10FFFF) holding no control character: none of U+0000 to
// U+001F, U+007F or U+0080 to U+009F. Such a text fits on one line of a file
// and in one field of a tab-separated one.
bool IsOneLineText(std::string_view text);

}  // namespace vantrel
