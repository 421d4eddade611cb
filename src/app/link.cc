#include "link.h"

#include <QCoreApplication>
#include <QDir>

namespace vantrel {

QUrl LinkAddress() {
  return QUrl::fromLocalFile(QDir(QCoreApplication::applicationDirPath()).filePath(kAboutPageName));
}

QString LinkText() { return QStringLiteral("\u00A9 2026 The Vantrel authors   About Vantrel"); }

}  // namespace vantrel
