#include "dictionary_choice.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

#include "dic.h"
#include "file_dialog.h"
#include "prompts.h"
#include "word_list_sniff.h"

namespace vantrel {
namespace {

// What LooksLikeWordList reads of a file.
constexpr qint64 kSniffBytes = 64 * 1024;

// The chosen file's full path, or empty on a cancel.
QString AskForFile(QWidget* parent, const TDic& dic) {
  QFileDialog dialog(parent, QStringLiteral("Select Large dictionary"),
                     QFile::decodeName(dic.ProgramDir.c_str()));
  dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  const QStringList filters = QtNameFilters(kDictionaryFilter);
  dialog.setNameFilters(filters);
  dialog.selectNameFilter(filters.first());
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
  return QFileInfo(dialog.selectedFiles().first()).absoluteFilePath();
}

bool ReadsAsWordList(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return true;  // the load reports why it cannot read it
  return LooksLikeWordList(file.read(kSniffBytes).toStdString());
}

}  // namespace

bool ChooseDictionaryFile(QWidget* parent, TDic& dic) {
  const QString path = AskForFile(parent, dic);
  if (path.isEmpty()) return false;
  // The load holds the event loop: what the dialog covered is drawn first.
  parent->window()->repaint();
  Prompts& prompts = CurrentPrompts();
  const std::string name = QFile::encodeName(path).toStdString();
  if (!ReadsAsWordList(path) &&
      prompts.ConfirmYesNo(name + " does not look like a word list. Load it all the same?") !=
          mrYes) {
    return false;
  }
  if (dic.Loaded && dic.Modified && dic.AskToSave() == mrCancel) return false;

  TDic loaded(dic.AllowAnyForm, dic.ProgramDir);
  loaded.OpenDictionary(name);
  if (!loaded.Loaded) return false;  // gone since the dialog, as the load reported
  dic.StoreLargeDictionary(name);
  dic.LargeDicPath = name;
  dic.Entries = std::move(loaded.Entries);
  dic.RebuildLetterIndex();
  dic.FileName = loaded.FileName;
  dic.Loaded = true;
  dic.Modified = false;
  return true;
}

}  // namespace vantrel
