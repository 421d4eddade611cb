/*
 * Lets the user pick a collection file, keeps the puzzles that the window can show, and wraps them
 * in an object that steps through them. Problems are gathered into one report, shown before the
 * result is returned, so a file that is only partly usable still opens.
 */
#include "open_puzzles.h"

#include <utility>

#include "collection_dialog.h"
#include "collection_file.h"
#include "file_dialog.h"
#include "prompts.h"

namespace vantrel {
namespace {

constexpr size_t kProblemsShown = 10;

}  // namespace

OpenedCollection::OpenedCollection(std::string name, std::vector<PuzzleRecord> puzzles)
    : name_(std::move(name)), puzzles_(std::move(puzzles)) {}

bool OpenedCollection::Next() {
  // Relies on the list not being empty: with no puzzles, 0 + 1 would differ from 0 and the index
  // would run past the end.
  if (index_ + 1 == puzzles_.size()) return false;
  ++index_;
  return true;
}

bool OpenedCollection::Previous() {
  if (index_ == 0) return false;
  --index_;
  return true;
}

std::string OpenedCollection::Place() const {
  return "Puzzle " + std::to_string(index_ + 1) + " of " + std::to_string(puzzles_.size()) +
         " in " + name_ + ".";
}

std::optional<OpenedCollection> OpenPuzzles(QWidget* parent,
                                            const std::function<bool(size_t size)>& shows) {
  TOpenDialog& dialog = CollectionDialog("Open puzzles");
  if (!RunFileDialog(parent, dialog)) return std::nullopt;
  Collection collection = ReadCollection(dialog.FileName);

  std::vector<PuzzleRecord> shown;
  size_t otherSizes = 0;
  for (PuzzleRecord& record : collection.puzzles) {
    if (shows(record.Size())) {
      // The record is moved out, so the collection's own list must not be read for puzzles after
      // this loop.
      shown.push_back(std::move(record));
    } else {
      ++otherSizes;
    }
  }
  std::string report;
  if (collection.badLines > 0) {
    report += std::to_string(collection.badLines) + " line" +
              (collection.badLines == 1 ? "" : "s") + " could not be read:";
    for (size_t i = 0; i < collection.problems.size() && i < kProblemsShown; ++i) {
      report += "\n" + collection.problems[i];
    }
    // With 12 bad lines and a problem noted for each, the first ten are listed and an ellipsis
    // follows, while the heading still says 12.
    if (collection.badLines > static_cast<int64_t>(kProblemsShown)) report += "\n\u2026";
  }
  if (otherSizes > 0) {
    report += std::string(report.empty() ? "" : "\n\n") + std::to_string(otherSizes) + " puzzle" +
              (otherSizes == 1 ? " is" : "s are") + " of a size this window cannot show.";
  }
  if (collection.cut) {
    report += std::string(report.empty() ? "" : "\n\n") + "Only the first " +
              std::to_string(Collection::kMaxCollectionPuzzles) + " puzzles were read.";
  }
  if (shown.empty()) {
    report +=
        std::string(report.empty() ? "" : "\n\n") + dialog.FileName + " holds no puzzle to show.";
  }
  if (!report.empty()) CurrentPrompts().ShowMessage(report);
  // The report has already said why, since an empty list always adds a sentence to it. Returning
  // here also keeps the promise that an opened collection has a puzzle.
  if (shown.empty()) return std::nullopt;
  return OpenedCollection(dialog.FileName, std::move(shown));
}

}  // namespace vantrel
