#pragma once

#include <QString>
#include <QUrl>

namespace vantrel {

// The page that the link label opens: the about page installed beside the
// program.
inline constexpr char kAboutPageName[] = "about.html";

QUrl LinkAddress();

// The link label's text: the notice and the page's name, the same wherever
// the program is installed.
QString LinkText();

}  // namespace vantrel
