#pragma once

#include <functional>

class QWidget;

namespace vantrel {

// Runs `handler`; whatever escapes it is reported in an error box over
// `parent` (critical icon, title "Vantrel", the error's message), and the
// caller goes on. Returns false when the handler ended in an error.
bool RunGuarded(QWidget* parent, const std::function<void()>& handler);

}  // namespace vantrel
