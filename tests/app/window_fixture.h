#pragma once

// The window over a TDic whose program folder is a temporary one, with the
// message boxes and dialogs of QtPrompts.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "app_cursor.h"
#include "qt_prompts.h"
#include "u_vantrel1.h"

namespace vantrel {

inline QStringList Lines(const TMemo* memo) { return memo->toPlainText().split('\n'); }

class WindowFixture : public testing::Test {
 protected:
  void TearDown() override {
    form.reset();
    InstallPrompts(previous_);
    SetAppCursor(crDefault);
  }

  QString Path(const QString& name) const { return QDir(dir.path()).filePath(name); }
  void Write(const QString& name, const QByteArray& content) {
    QFile file(Path(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
  }

  // Makes the window with the program folder as it stands now.
  void Create() {
    dic = std::make_unique<TDic>(false, (dir.path() + "/").toStdString());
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

  QTemporaryDir dir;
  std::unique_ptr<TDic> dic;
  std::unique_ptr<TForm1> form;
  std::unique_ptr<QtPrompts> prompts;

 private:
  Prompts* previous_ = nullptr;
};

}  // namespace vantrel
