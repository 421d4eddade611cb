#pragma once

#include <QString>
#include <QStringList>
#include <string>

#include "prompts.h"

class QWidget;

namespace vantrel {

// Qt name filters for a filter of "label|patterns|label|patterns..." pairs,
// patterns separated by ';'. Each shows its label as it stands and matches
// its patterns, "*.*" matching every file name.
QStringList QtNameFilters(const std::string& filter);

// The default suffix for a default extension such as "*.dic" or ".dic": "dic".
QString QtDefaultSuffix(const std::string& defaultExt);

// Runs Qt's own (not the desktop's) file-open dialog with the settings of
// `dialog`: its title, initial folder, filters (the first preselected),
// default suffix, and its last confirmed name. Names that do not exist are
// accepted unless dialog.FileMustExist. On a confirmed choice stores its full path in
// dialog.FileName and returns true; a cancel returns false and leaves FileName as it was.
bool RunFileDialog(QWidget* parent, TOpenDialog& dialog);

}  // namespace vantrel
