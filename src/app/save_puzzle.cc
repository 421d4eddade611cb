/*
 * Appends only after the dialog is accepted, so a cancel touches no file; an error from the append
 * passes to the caller.
 */
#include "save_puzzle.h"

#include "collection_dialog.h"
#include "collection_file.h"
#include "file_dialog.h"

namespace vantrel {

bool SavePuzzle(QWidget* parent, const PuzzleRecord& record) {
  TOpenDialog& dialog = CollectionDialog("Save puzzle");
  if (!RunFileDialog(parent, dialog)) return false;
  AppendToCollection(dialog.FileName, record);
  return true;
}

}  // namespace vantrel
