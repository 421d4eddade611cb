/*
 * Turns an exception that escapes a handler into an error box and a false result; a thrown object
 * that is no std::exception carries no message to read, so it shows as "Unknown error".
 */
#include "error_guard.h"

#include <QString>
#include <exception>

#include "message_boxes.h"

namespace vantrel {

bool RunGuarded(QWidget* parent, const std::function<void()>& handler) {
  try {
    handler();
    return true;
  } catch (const std::exception& e) {
    ShowErrorMessage(parent, QString::fromLocal8Bit(e.what()));
  } catch (...) {
    ShowErrorMessage(parent, QStringLiteral("Unknown error"));
  }
  return false;
}

}  // namespace vantrel
