// A Qt Test program run on an offscreen screen of a given size and
// device-pixel ratio: the offscreen platform reads the screen from a JSON
// file, written for the run and removed after it.
#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTest>

namespace tovu::testing {

template <typename Test>
int RunOnScreen(int argc, char** argv, const char* name, int width, int height, int dpr) {
  const QString file =
      QDir::tempPath() +
      QString("/tovu-%1-%2.json").arg(name).arg(QCoreApplication::applicationPid());
  QFile config(file);
  if (!config.open(QIODevice::WriteOnly)) return 1;
  config.write(QString(R"({"screens": [{"name": "%1", "x": 0, "y": 0, "width": %2, "height": %3,
      "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": %4}]})")
                   .arg(name)
                   .arg(width)
                   .arg(height)
                   .arg(dpr)
                   .toUtf8());
  config.close();
  qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + file).toLocal8Bit());
  QApplication app(argc, argv);
  Test test;
  const int result = QTest::qExec(&test, argc, argv);
  QFile::remove(file);
  return result;
}

}  // namespace tovu::testing
