#include "link.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>

#include "message_boxes.h"

namespace vantrel {

QUrl LinkAddress() {
  return QUrl::fromLocalFile(QDir(QCoreApplication::applicationDirPath()).filePath(kAboutPageName));
}

void OpenAboutPage(QWidget* parent) {
  const QUrl page = LinkAddress();
  if (QDesktopServices::openUrl(page)) return;
  ShowPlainMessage(parent, QStringLiteral("No program could be found to open the about page. "
                                          "It is the file %1.")
                               .arg(QDir::toNativeSeparators(page.toLocalFile())));
}

QString LinkText() { return QStringLiteral("\u00A9 2026 The Vantrel authors   About Vantrel"); }

}  // namespace vantrel
