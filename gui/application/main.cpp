// The program's entry point: the command line, then the application.
#include <QApplication>
#include <QDir>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "gui/application/application.h"
#include "gui/graphics/dark_palette.h"
#include "gui/graphics/print_job.h"
#include "gui/graphics/qt_text.h"
#include "gui/services/font_substitutes.h"
#include "gui/services/translations.h"
#include "gui/services/vector_piece_choice.h"
#include "gui/widgets/board_image.h"
#include "platform/command_line.h"
#include "platform/settings_file.h"

int main(int argc, char** argv) {
  // Qt reads its own options (-platform, -style …) from argv itself.
  const std::vector<std::string> args =
      tovu::WithoutToolkitOptions(std::vector<std::string>(argv + 1, argv + argc));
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
  tovu::ApplyPaletteFromEnvironment();
  // Pictures and pages spell moves and coordinates as the window would.
  const tovu::MoveNotation notation = tovu::NotationOf(tovu::CurrentDisplayLanguage());
  if (commandLine.image) {
    const int move = commandLine.moveRequested ? commandLine.move : 0;
    // The pieces the window would show: the vector set chosen in the profile.
    if (!tovu::WriteBoardImage(commandLine.file, move, commandLine.rotate, commandLine.imageOut,
                               error, 1.0, commandLine.imageScale, notation,
                               tovu::LoadVectorPieceChoice())) {
      std::fprintf(stderr, "tovu: %s\n", error.c_str());
      return 1;
    }
    return 0;
  }
  if (commandLine.pdf) {
    const int move = commandLine.moveRequested ? commandLine.move : 0;
    // The page as the user's printer would get it: with the user's settings.
    tovu::Settings settings;
    const std::string folder =
        tovu::ProgramFolder(QApplication::applicationFilePath().toStdString(),
                            tovu::ToFileName(QDir::currentPath()) + "/");
    const std::string base =
        commandLine.baseGiven ? tovu::SettingsBase(commandLine.base) : tovu::kDefaultSettingsBase;
    tovu::LoadSettings(
        tovu::LocateSettingsFile(folder, base, std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"))
            .path,
        settings);
    if (!tovu::WritePagePdf(commandLine.file, move, commandLine.pdfRecord, commandLine.pdfOut,
                            error, &settings, notation)) {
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
