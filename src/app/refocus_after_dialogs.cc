#include "refocus_after_dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QTimer>

namespace vantrel {
namespace {

class Refocus : public QObject {
 public:
  explicit Refocus(QWidget* window) : QObject(window), window_(window) {
    qApp->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Hide) return false;
    auto* dialog = qobject_cast<QDialog*>(watched);
    if (dialog != nullptr && dialog->isModal() && dialog->parentWidget() != nullptr &&
        dialog->parentWidget()->window() == window_) {
      // After the dialog's own close has run: another modal box opened
      // meanwhile keeps the focus, and so does any other window shown.
      QTimer::singleShot(0, this, [this] {
        const QWidget* active = QApplication::activeWindow();
        if (window_->isVisible() && QApplication::activeModalWidget() == nullptr &&
            (active == nullptr || !active->isVisible())) {
          window_->activateWindow();
        }
      });
    }
    return false;
  }

 private:
  QWidget* window_;
};

}  // namespace

void RefocusAfterDialogs(QWidget* window) { new Refocus(window); }

}  // namespace vantrel
