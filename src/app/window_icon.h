#pragma once

#include <QIcon>

namespace vantrel {

// The window's icon, from the program's resources.
QIcon WindowIcon();

}  // namespace vantrel
