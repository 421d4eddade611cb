/*
 * Hands out a reference to one static record, so each call's title replaces the last.
 */
#include "collection_dialog.h"

namespace vantrel {

TOpenDialog& CollectionDialog(const char* title) {
  static TOpenDialog dialog{"",      "", "Puzzle collections (*.txt)|*.txt|Any file (*.*)|*.*",
                            "*.txt", "", false};
  dialog.Title = title;
  return dialog;
}

}  // namespace vantrel
