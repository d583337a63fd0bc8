// The program's entry point: the application object and its start-up.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setOrganizationName("MORIGANE");
  QApplication::setApplicationName("tovu");
  QApplication::setApplicationVersion(TOVU_VERSION);
  QMainWindow window;
  window.show();
  return QApplication::exec();
}
