// The program's entry point: the command line, then the application.
#include <QApplication>
#include <cstdio>
#include <string>
#include <vector>

#include "display/board_image.h"
#include "shell/command_line.h"
#include "shell/gui/application.h"
#include "shell/gui/print_job.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  tovu::CommandLine commandLine;
  std::string error;
  if (!tovu::ParseCommandLine(args, commandLine, error)) {
    std::fprintf(stderr, "tovu: %s\nTry 'tovu --help' for more information.\n", error.c_str());
    return 2;
  }
  if (commandLine.help) {
    std::fputs(tovu::CommandLineHelp().c_str(), stdout);
    return 0;
  }
  if (commandLine.version) {
    std::printf("tovu %s\n", TOVU_VERSION);
    return 0;
  }
  // A picture needs no display.
  if ((commandLine.image || commandLine.pdf) && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setOrganizationName("MORIGANE");
  QApplication::setApplicationName("tovu");
  QApplication::setApplicationVersion(TOVU_VERSION);
  tovu::InstallFontSubstitutes();
  if (commandLine.image) {
    const int move = commandLine.moveRequested ? commandLine.move : 0;
    if (!tovu::WriteBoardImage(commandLine.file, move, commandLine.rotate, commandLine.imageOut,
                               error)) {
      std::fprintf(stderr, "tovu: %s\n", error.c_str());
      return 1;
    }
    return 0;
  }
  if (commandLine.pdf) {
    const int move = commandLine.moveRequested ? commandLine.move : 0;
    if (!tovu::WritePagePdf(commandLine.file, move, commandLine.pdfRecord, commandLine.pdfOut,
                            error)) {
      std::fprintf(stderr, "tovu: %s\n", error.c_str());
      return 1;
    }
    return 0;
  }
  tovu::Application application(commandLine, QApplication::applicationFilePath().toStdString());
  application.StartUp();
  const int result = QApplication::exec();
  application.ShutDown();
  return result;
}
