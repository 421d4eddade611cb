#include "link.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QWidget>

#include "message_boxes.h"

namespace vantrel {

QUrl LinkAddress() {
  return QUrl::fromLocalFile(QDir(QCoreApplication::applicationDirPath()).filePath(kAboutPageName));
}

namespace {

void SayWhereThePageIs(QWidget* parent, const QUrl& page) {
  ShowPlainMessage(parent, QStringLiteral("No program could be found to open the about page. "
                                          "It is the file %1.")
                               .arg(QDir::toNativeSeparators(page.toLocalFile())));
}

}  // namespace

void OpenPageThrough(const QString& opener, const QUrl& page, QWidget* parent) {
  auto* process = new QProcess(parent);
  QObject::connect(process, &QProcess::finished, parent,
                   [process, page, parent](int exitCode, QProcess::ExitStatus status) {
                     process->deleteLater();
                     if (status != QProcess::NormalExit || exitCode != 0) {
                       SayWhereThePageIs(parent, page);
                     }
                   });
  QObject::connect(process, &QProcess::errorOccurred, parent,
                   [process, page, parent](QProcess::ProcessError error) {
                     if (error != QProcess::FailedToStart) return;
                     process->deleteLater();
                     SayWhereThePageIs(parent, page);
                   });
  process->start(opener, {page.toString()});
}

// On X11 and Wayland Qt hands the page to xdg-open and does not wait for it,
// so that a desktop with no web browser opens nothing and says nothing; the
// window runs xdg-open itself to learn whether it could open the page.
void OpenAboutPage(QWidget* parent) {
  const QUrl page = LinkAddress();
  const QString platform = QGuiApplication::platformName();
  const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
  if ((platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"))) &&
      !xdgOpen.isEmpty()) {
    OpenPageThrough(xdgOpen, page, parent);
  } else if (!QDesktopServices::openUrl(page)) {
    SayWhereThePageIs(parent, page);
  }
}

QString LinkText() { return QStringLiteral("\u00A9 2026 The Vantrel authors   About Vantrel"); }

}  // namespace vantrel
