#include "puzzle_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

#include "message_boxes.h"
#include "puzzle_text.h"

namespace vantrel {
namespace {

constexpr int kRowLength = 5;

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

}  // namespace

PuzzleDialog::PuzzleDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Enter a puzzle"));
  auto* form = new QFormLayout(this);
  for (int i = 0; i < kRowLength; ++i) {
    rows_[i] = new QLineEdit(this);
    rows_[i]->setFont(QFont(QStringLiteral("Courier New")));
    form->addRow(QStringLiteral("Row &%1:").arg(i + 1), rows_[i]);
    connect(rows_[i], &QLineEdit::textEdited, this,
            [this, i](const QString& text) { rowEdited(i, shown_[i], text); });
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  ok_ = buttons->button(QDialogButtonBox::Ok);
  ok_->setEnabled(false);
  form->addRow(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

tgrid PuzzleDialog::Rows() const {
  tgrid rows;
  for (int i = 0; i < kRowLength; ++i) rows[i] = rows_[i]->text().toStdString();
  return rows;
}

void PuzzleDialog::rowEdited(int index, const QString& before, const QString& after) {
  if (filling_) return;
  QLineEdit* row = rows_[index];
  const PuzzleText pasted =
      ReadPuzzleText(Inserted(before, after, row->cursorPosition()), kRowLength);
  if (pasted.kind != PuzzleText::kNone) {
    // The row takes back the paste; each row then takes its new text as an
    // edit of its own, which Undo takes back.
    row->setText(before);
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
                                 .arg(kRowLength));
    }
  } else {
    // Text already as kept stays untouched, so that Undo still takes the
    // edit back.
    const QString kept = Letters(after).left(kRowLength);
    if (kept != after) {
      const qsizetype cursor = Letters(after.left(row->cursorPosition())).size();
      row->setText(kept);
      row->setCursorPosition(static_cast<int>(std::min<qsizetype>(cursor, kRowLength)));
    }
  }
  bool complete = true;
  for (int i = 0; i < kRowLength; ++i) {
    shown_[i] = rows_[i]->text();
    complete = complete && shown_[i].size() == kRowLength;
  }
  ok_->setEnabled(complete);
}

std::optional<tgrid> PuzzleDialog::Ask(QWidget* parent) {
  PuzzleDialog dialog(parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Rows();
}

}  // namespace vantrel
