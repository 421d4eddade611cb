/*
 * Gives two of the program's widgets their own interfaces in Qt's accessibility layer.
 * InstallAccessibility registers Factory, which Qt calls with a class name and an object when it
 * needs an interface. Factory returns an adapter for the grid or the label, and null for any other
 * class, so that Qt goes on looking elsewhere.
 */
#include "accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QTextDocumentFragment>

#include "grid_accessibility.h"
#include "static_text.h"
#include "string_grid.h"

namespace vantrel {
namespace {

// The link label: a link that the press action follows, named by its text.
class LinkAccessible : public QAccessibleWidget {
 public:
  explicit LinkAccessible(TStaticText* label) : QAccessibleWidget(label, QAccessible::Link) {
    // Qt then reports objects connected to clicked() as controlled by this link.
    addControllingSignal(QStringLiteral("clicked()"));
  }

  QString text(QAccessible::Text t) const override {
    const auto* label = static_cast<const TStaticText*>(widget());
    switch (t) {
      case QAccessible::Name:
        return label->accessibleName().isEmpty() ? label->text() : label->accessibleName();
      case QAccessible::Description:
        return label->accessibleDescription().isEmpty() ? PlainToolTip(label)
                                                        : label->accessibleDescription();
      default:
        return QAccessibleWidget::text(t);
    }
  }

  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& name) override {
    if (name == pressAction()) emit static_cast<TStaticText*>(widget())->clicked();
  }
};

QAccessibleInterface* Factory(const QString& className, QObject* object) {
  // These are meta-object names, namespace included: a renamed or moved class no longer matches
  // and loses its adapter.
  if (className == QLatin1String("vantrel::TStringGrid")) {
    return new GridAccessible(static_cast<TStringGrid*>(object));
  }
  if (className == QLatin1String("vantrel::TStaticText")) {
    return new LinkAccessible(static_cast<TStaticText*>(object));
  }
  return nullptr;
}

}  // namespace

QString PlainToolTip(const QWidget* widget) {
  const QString tip = widget->toolTip();
  return Qt::mightBeRichText(tip) ? QTextDocumentFragment::fromHtml(tip).toPlainText() : tip;
}

void InstallAccessibility() {
  // The initialiser of a static runs once, so later calls skip the registration.
  static const bool installed = [] {
    QAccessible::installFactory(Factory);
    return true;
  }();
  (void)installed;
}

}  // namespace vantrel
