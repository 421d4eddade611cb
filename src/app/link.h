#pragma once

#include <QString>
#include <QUrl>

class QWidget;

namespace vantrel {

// The page that the link label opens: the about page installed beside the
// program.
inline constexpr char kAboutPageName[] = "about.html";

QUrl LinkAddress();

// Opens LinkAddress with the desktop's handler; where none can open it, says
// so over `parent` and names the page's path, so that the user can open it.
void OpenAboutPage(QWidget* parent);

// Runs `opener` with `page` and, once it has failed to start or ended with
// an exit status other than 0, says so over `parent` as OpenAboutPage does.
// Returns at once.
void OpenPageThrough(const QString& opener, const QUrl& page, QWidget* parent);

// The link label's text: the notice and the page's name, the same wherever
// the program is installed.
QString LinkText();

}  // namespace vantrel
