#pragma once

namespace vantrel {

// The text of the instructions memo: three paragraphs, broken by hand into
// lines that fit the memo. Its figures hold for the bundled dictionary.
extern const char* const kInstructions;

}  // namespace vantrel
