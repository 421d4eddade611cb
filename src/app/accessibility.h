#pragma once

class QWidget;
class QString;

namespace vantrel {

// Makes the window's own controls readable to accessibility clients such as
// screen readers: the string grid becomes a table of named cells, whose
// current cell is reported as the focus moves, and the link label a link.
// Tooltips reach the clients as plain text. Safe to call more than once.
void InstallAccessibility();

}  // namespace vantrel

namespace vantrel {

// `widget`'s tooltip as a screen reader should read it: rich text without
// its markup.
QString PlainToolTip(const QWidget* widget);

}  // namespace vantrel
