#pragma once

// The window over a TDic whose program folder is a temporary one, with the
// message boxes and dialogs of QtPrompts.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "app_cursor.h"
#include "qt_prompts.h"
#include "u_vantrel1.h"

namespace vantrel {

inline QStringList Lines(const TMemo* memo) { return memo->toPlainText().split('\n'); }

// A test whose program folder is a temporary one, and the files in it.
class ProgramFolderTest : public testing::Test {
 protected:
  QString Path(const QString& name) const { return QDir(dir.path()).filePath(name); }
  void Write(const QString& name, const QByteArray& content) {
    QFile file(Path(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
  }
  // The folder as a TDic takes it, with its last slash.
  std::string ProgramDir() const { return (dir.path() + "/").toStdString(); }

  QTemporaryDir dir;
};

class WindowFixture : public ProgramFolderTest {
 protected:
  void TearDown() override {
    form.reset();
    InstallPrompts(previous_);
    SetAppCursor(crDefault);
  }

  // Makes the window with the program folder as it stands now.
  void Create() {
    dic = std::make_unique<TDic>(false, ProgramDir());
    form = std::make_unique<TForm1>(*dic);
    prompts = std::make_unique<QtPrompts>(form.get());
    previous_ = InstallPrompts(prompts.get());
  }

  // Shows the window and lets its first activation run, which loads the
  // dictionary and sets up the puzzle.
  void Show() {
    form->show();
    form->activateWindow();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
  }

  std::unique_ptr<TDic> dic;
  std::unique_ptr<TForm1> form;
  std::unique_ptr<QtPrompts> prompts;

 private:
  Prompts* previous_ = nullptr;
};

}  // namespace vantrel
