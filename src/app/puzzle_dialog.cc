#include "puzzle_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "message_boxes.h"
#include "puzzle_text.h"

namespace vantrel {
namespace {

bool IsAsciiLetter(QChar c) {
  return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
         (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

// The letters of `text`, as capitals.
QString Letters(const QString& text) {
  QString letters;
  for (QChar c : text) {
    if (IsAsciiLetter(c)) letters += c.toUpper();
  }
  return letters;
}

// The text of `after` that an edit of `before` put in, up to the cursor
// where the edit left it: the text after the cursor was there before.
QString Inserted(const QString& before, const QString& after, qsizetype cursor) {
  const qsizetype kept = after.size() - cursor;
  qsizetype start = 0;
  while (start < cursor && start < before.size() - kept && before[start] == after[start]) ++start;
  return after.mid(start, cursor - start);
}

// What a pasted text says, read at the dialog's `size` first and then at
// every other size, with the size it was read at: a paste of N groups of N
// letters sets the size to N.
std::pair<int, PuzzleText> ReadPastedPuzzle(const QString& text, int size) {
  PuzzleText read = ReadPuzzleText(text, size);
  for (int other = kMinPuzzleSize; read.kind == PuzzleText::kNone && other <= kMaxPuzzleSize;
       ++other) {
    if (other == size) continue;
    read = ReadPuzzleText(text, other);
    if (read.kind != PuzzleText::kNone) size = other;
  }
  return {size, read};
}

}  // namespace

PuzzleDialog::PuzzleDialog(QWidget* parent, int size) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Enter a puzzle"));
  form_ = new QFormLayout(this);
  size_ = new QSpinBox(this);
  size_->setRange(kMinPuzzleSize, kMaxPuzzleSize);
  size_->setValue(size);
  size_->setSuffix(QStringLiteral(" x %1").arg(size));
  form_->addRow(QStringLiteral("&Size:"), size_);
  for (int i = 0; i < kMaxPuzzleSize; ++i) {
    rows_[i] = new QLineEdit(this);
    rows_[i]->setFont(QFont(QStringLiteral("Courier New")));
    form_->addRow(QStringLiteral("Row &%1:").arg(i + 1), rows_[i]);
    connect(rows_[i], &QLineEdit::textEdited, this,
            [this, i](const QString& text) { rowEdited(i, shown_[i], text); });
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  ok_ = buttons->button(QDialogButtonBox::Ok);
  ok_->setEnabled(false);
  form_->addRow(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(size_, &QSpinBox::valueChanged, this, &PuzzleDialog::sizeChanged);
  sizeChanged(size);
  rows_[0]->setFocus();
}

int PuzzleDialog::Size() const { return size_->value(); }

tgrid PuzzleDialog::Rows() const {
  tgrid rows(Size());
  for (int i = 0; i < Size(); ++i) rows[i] = rows_[i]->text().toStdString();
  return rows;
}

void PuzzleDialog::sizeChanged(int size) {
  size_->setSuffix(QStringLiteral(" x %1").arg(size));
  for (int i = 0; i < kMaxPuzzleSize; ++i) {
    form_->setRowVisible(rows_[i], i < size);
    if (rows_[i]->text().size() > size) rows_[i]->setText(rows_[i]->text().left(size));
    shown_[i] = rows_[i]->text();
  }
  updateOk();
}

void PuzzleDialog::rowEdited(int index, const QString& before, const QString& after) {
  if (filling_) return;
  QLineEdit* row = rows_[index];
  const QString inserted = Inserted(before, after, row->cursorPosition());
  const auto [size, pasted] = ReadPastedPuzzle(inserted, Size());
  if (pasted.kind != PuzzleText::kNone) {
    // The row takes back the paste; each row then takes its new text as an
    // edit of its own, which Undo takes back.
    row->setText(before);
    if (pasted.kind == PuzzleText::kPuzzle) size_->setValue(size);
    filling_ = true;
    for (size_t i = 0; i < pasted.rows.size(); ++i) {
      rows_[i]->selectAll();
      rows_[i]->insert(QString::fromStdString(pasted.rows[i]));
    }
    filling_ = false;
    if (pasted.kind == PuzzleText::kUnreadable) {
      ShowPlainMessage(this, QStringLiteral("The pasted text cannot be read as a puzzle: it needs "
                                            "%1 rows of %1 letters A to Z, such as "
                                            "ABGTW UARLP APTLA SIILC PESHN.")
                                 .arg(size));
    }
  } else {
    // Text already as kept stays untouched, so that Undo still takes the
    // edit back.
    const QString kept = Letters(after).left(Size());
    if (kept != after) {
      const qsizetype cursor = Letters(after.left(row->cursorPosition())).size();
      row->setText(kept);
      row->setCursorPosition(static_cast<int>(std::min<qsizetype>(cursor, Size())));
    }
  }
  for (int i = 0; i < kMaxPuzzleSize; ++i) shown_[i] = rows_[i]->text();
  updateOk();
}

void PuzzleDialog::updateOk() {
  bool complete = true;
  for (int i = 0; i < Size(); ++i) complete = complete && rows_[i]->text().size() == Size();
  ok_->setEnabled(complete);
}

std::optional<tgrid> PuzzleDialog::Ask(QWidget* parent, int size) {
  PuzzleDialog dialog(parent, size);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Rows();
}

}  // namespace vantrel
