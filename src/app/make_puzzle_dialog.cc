/*
 * Lets the user type the words and clue of a puzzle and judges them at each change. The
 * constructor makes one field per word and connects the fields to updateVerdict, which has setter_
 * check a complete set, explains the outcome, fills puzzle_ and enables OK. Ask runs the dialog
 * and returns puzzle_ once it is accepted, so OK must be enabled only while puzzle_ matches the
 * fields.
 */
#include "make_puzzle_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <random>

#include "puzzle_grade.h"
#include "utf8_text.h"

namespace vantrel {
namespace {

// The separator goes in once the text holds something: "ONE" and "TWO" with ", " give "ONE, TWO",
// and an empty list gives an empty string.
std::string Joined(const std::vector<std::string>& words, const char* separator) {
  std::string text;
  for (const std::string& word : words) text += (text.empty() ? "" : separator) + word;
  return text;
}

// Changes a to z alone, whatever the locale; the word fields admit no letters beyond ASCII.
std::string Upper(std::string word) {
  for (char& c : word) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return word;
}

}  // namespace

MakePuzzleDialog::MakePuzzleDialog(QWidget* parent, TDic& dic, const WordCounts& counts,
                                   const std::vector<std::string>& answers, size_t size,
                                   uint64_t seed)
    : QDialog(parent), setter_(dic, counts), counts_(counts), answers_(answers), seed_(seed) {
  setWindowTitle(QStringLiteral("Make from my words"));
  auto* form = new QFormLayout(this);
  // Limits the length from above only: for a size of 5 the pattern is [A-Za-z]{0,5}, so a shorter
  // word can be typed and is left to the check. All word fields share this validator.
  auto* letters = new QRegularExpressionValidator(
      QRegularExpression(QStringLiteral("[A-Za-z]{0,%1}").arg(size)), this);
  for (size_t i = 0; i < size; ++i) {
    auto* word = new QLineEdit(this);
    word->setFont(QFont(QStringLiteral("Courier New")));
    word->setValidator(letters);
    // The ampersand makes the number a shortcut to its field, such as Alt+1 for the first word.
    form->addRow(QStringLiteral("Word &%1:").arg(i + 1), word);
    connect(word, &QLineEdit::textChanged, this, &MakePuzzleDialog::updateVerdict);
    words_.push_back(word);
  }
  clue_ = new QLineEdit(this);
  form->addRow(QStringLiteral("&Clue:"), clue_);
  connect(clue_, &QLineEdit::textChanged, this, &MakePuzzleDialog::updateVerdict);
  verdict_ = new QLabel(this);
  verdict_->setWordWrap(true);
  verdict_->setMinimumWidth(420);
  verdict_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  form->addRow(verdict_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  ok_ = buttons->button(QDialogButtonBox::Ok);
  form->addRow(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // No field has changed yet, so this first call is what shows the opening hint and disables OK.
  updateVerdict();
}

void MakePuzzleDialog::updateVerdict() {
  std::vector<std::string> words;
  for (const QLineEdit* field : words_) {
    // Empty fields are left out, so fewer words than fields means that the user is still typing. A
    // word begun but not finished counts, and is reported for its length once no field is empty.
    if (!field->text().isEmpty()) words.push_back(Upper(field->text().toStdString()));
  }
  const std::string size = std::to_string(words_.size());
  std::string text;
  bool ready = false;
  if (words.size() < words_.size()) {
    text = "Type " + size + " words of " + size + " letters, each with an initial of its own.";
  } else {
    using Kind = SetterVerdict::Kind;
    // The seed stays the same as long as the dialog lives, so typing a set of words again repeats
    // the check with the same input.
    SetterVerdict verdict = setter_.Check(words, seed_);
    switch (verdict.kind) {
      case Kind::kWrongCount:
      case Kind::kWrongLength:
        text = verdict.word + " is not " + size + " letters long.";
        break;
      case Kind::kUnknownWord:
        text = verdict.word + " is not in the dictionary.";
        break;
      case Kind::kRepeatedInitial:
        text = verdict.word + " starts with the same letter as another word: the initials repeat.";
        break;
      case Kind::kOneSolution:
        text = "One solution: your words alone. The rows spell " +
               std::to_string(*verdict.record.candidates) + " words.";
        break;
      case Kind::kSeveralSolutions: {
        text = std::to_string(*verdict.record.solutions) + " solutions. Besides yours:";
        for (const std::vector<std::string>& rival : verdict.rivals)
          text += "\n  " + Joined(rival, " ");
        // The user's own words are one of the solutions, hence the 1. With 12 solutions and 5
        // rivals listed, 12 - 1 - 5 = 6 more are announced.
        const int32_t unshown =
            *verdict.record.solutions - 1 - static_cast<int32_t>(verdict.rivals.size());
        if (unshown > 0) text += "\n  and " + std::to_string(unshown) + " more";
        const std::vector<SetterSwap> swaps = setter_.Suggest(verdict, answers_);
        text += swaps.empty() ? "\nNo swap of one word leaves one solution."
                              : "\nSwaps that leave one solution:";
        for (const SetterSwap& swap : swaps) {
          text += "\n  " + swap.word + " \u2192 " + Joined(swap.replacements, ", ");
        }
        break;
      }
    }
    // IsPuzzle decides here, not the kind of verdict. The record is copied first because level and
    // clue are then filled in on the copy. A failed check leaves the former puzzle_ in place,
    // which does no harm as long as OK stays disabled.
    if (verdict.IsPuzzle()) {
      puzzle_ = verdict.record;
      puzzle_.level =
          LevelOf(puzzle_.Size(), Hardness(*puzzle_.candidates, puzzle_.words, counts_));
      puzzle_.clue = clue_->text().trimmed().toStdString();
      // A clue that fails this test blocks OK even when the words pass, and its message is added
      // below the verdict on them.
      ready = IsOneLineText(puzzle_.clue);
      if (!ready) text += "\nThe clue must be one line, without tabs.";
    }
  }
  verdict_->setText(QString::fromStdString(text));
  // Reached on each path, so an edit that spoils a good set disables OK again.
  ok_->setEnabled(ready);
}

std::optional<PuzzleRecord> MakePuzzleDialog::Ask(QWidget* parent, TDic& dic,
                                                  const WordCounts& counts,
                                                  const std::vector<std::string>& answers,
                                                  size_t size) {
  std::random_device random;
  // Two 32-bit draws fill the upper and lower half of the seed, which is new for each dialog.
  MakePuzzleDialog dialog(parent, dic, counts, answers, size,
                          (uint64_t{random()} << 32) | random());
  // Cancelling or closing the dialog gives no record, whatever puzzle_ holds by then.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Puzzle();
}

}  // namespace vantrel
