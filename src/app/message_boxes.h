#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

namespace vantrel {

// The program's modal boxes. Each returns when the user has answered, with
// the application-wide cursor at crDefault while it is up (ModalBoxCursor).

// A plain message with an OK button, no icon, titled "Vantrel".
void ShowPlainMessage(QWidget* parent, const QString& text);

// An error report with the critical icon, titled "Vantrel".
void ShowErrorMessage(QWidget* parent, const QString& text);

// A confirmation with the question icon, captioned "Confirm", and the buttons
// Yes and No, plus Cancel when `withCancel`. Enter answers Yes. Escape answers
// Cancel, or No when there is no Cancel button. Closing the box answers
// Cancel. Returns mrYes, mrNo or mrCancel.
int AskConfirmation(QWidget* parent, const QString& text, bool withCancel);

}  // namespace vantrel
