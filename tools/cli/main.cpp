// tovu-cli: reads, checks and converts game records exactly as the program
// does, on the core alone. Also the regression harness of the readers.
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "commands.h"
#include "model/text.h"
#include "platform/settings_file.h"
#include "terminal.h"

namespace {

using tovu::cli::ExitOk;
using tovu::cli::ExitUsage;

const char kUsage[] =
    "usage: tovu-cli [-E BASE] COMMAND ...\n"
    "\n"
    "  check FILE...         read each record; print OK with its number of moves,\n"
    "                        cut when the record holds more than can be read, or\n"
    "                        the reader's error and the move it stopped at, and\n"
    "                        every warning; exit status 1 when any failed or was cut\n"
    "  show FILE [+N]        the board text of move N (default: the last move)\n"
    "  sfen FILE [+N]        the SFEN of move N (default: the last move)\n"
    "  convert IN OUT [+N]   write IN in the type of OUT's extension: .tov .to2\n"
    "                        .kif .kifu .ki2 .ki2u .csa .bod .gam .txt .mal .ma2\n"
    "                        .sfen .usi (board texts and the SFEN show move N,\n"
    "                        the USI position line runs to move N); a record\n"
    "                        text that would not read back to the same moves,\n"
    "                        or an IN with lines not understood, is refused,\n"
    "                        and nothing is written\n"
    "  analyse FILE --engine PATH [--movetime MS | --depth N | --nodes N]\n"
    "          [--multipv N] [--threshold CP] [-o OUT]\n"
    "                        search every position of the main line with the USI\n"
    "                        engine PATH (default: 1000 ms a position); with -o\n"
    "                        the record is written to OUT (.kif .kifu .jkf .json)\n"
    "                        with each evaluation and line in its move's comment\n"
    "                        as other KIF readers show them, and a line marking\n"
    "                        each mistake; without it, a table of each move, the\n"
    "                        evaluation after it (Black's side), the engine's\n"
    "                        best move instead and how much the move lost, \"?\"\n"
    "                        marking a mistake: a loss of CP (300) or more, the\n"
    "                        evaluations held within +-2000 (a decided game has\n"
    "                        none), and the other MultiPV lines' moves\n"
    "  mate FILE [+N] --engine PATH [--time MS]\n"
    "                        a mate search of move N's position (default: the last\n"
    "                        move; 10000 ms): the mating line, or \"no mate\"; exit\n"
    "                        status 1 when none was found in the time\n"
    "\n"
    "options:\n"
    "  -E BASE               read the settings file BASE.ENV as the program does\n"
    "                        (without it the built-in defaults are used)\n"
    "  --type TYPE           convert: the output type, whatever OUT's extension\n"
    "  -q, --quiet           check: print only failures, warnings and the summary\n"
    "  --option NAME=VALUE   analyse, mate: set the engine's option NAME\n"
    "  -h, --help            this text\n"
    "  --version             the version\n"
    "\n"
    "Records are chosen by extension: .csa is read as CSA, anything else\n"
    "(.tov .to2 .bod .kif .kifu .ki2) by the record text reader.\n";

// The folder of this executable, ending in "/".
std::string ExecutableFolder() {
  char path[PATH_MAX];
  ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
  char cwd[PATH_MAX];
  std::string current = ::getcwd(cwd, sizeof cwd) ? cwd : ".";
  if (n <= 0) return tovu::NormaliseFolder(current);
  return tovu::ProgramFolder(std::string(path, static_cast<std::size_t>(n)), current);
}

// Reads the settings file of `base` as start-up does; a missing file, or one
// that cannot be read, leaves the defaults, with the program's warning.
void LoadNamedSettings(const std::string& base, tovu::Settings& settings) {
  tovu::SettingsLocation at = tovu::LocateSettingsFile(
      ExecutableFolder(), base, std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
  std::string reason;
  const int result = tovu::LoadSettings(at.path, settings, &reason);
  if (result == tovu::SettingsMissing) {
    std::string text = Sj("環境ファイル(") + at.folder + tovu::SettingsBase(base) +
                       Sj(".ENV)が存在しませんので、標準設定で起動します。");
    std::fprintf(stderr, "%s\n", tovu::cli::Message(text).c_str());
  } else if (result == tovu::SettingsUnreadable) {
    std::string text = Sj("環境ファイル(") + at.path +
                       Sj(")が読み込めませんので、標準設定で起動します。\n") + reason;
    std::fprintf(stderr, "%s\n", tovu::cli::Message(text).c_str());
  }
}

bool ParseMoveNumber(const char* arg, int& move) {
  if (arg[0] != '+' || arg[1] == '\0') return false;
  long value = 0;
  for (const char* p = arg + 1; *p; ++p) {
    if (*p < '0' || *p > '9') return false;
    if (value < 100000) value = value * 10 + (*p - '0');
  }
  move = static_cast<int>(value);
  return true;
}

int Usage(const char* problem) {
  std::fprintf(stderr, "tovu-cli: %s\nTry 'tovu-cli --help'.\n", problem);
  return ExitUsage;
}

}  // namespace

int main(int argc, char** argv) {
  tovu::cli::Options options;
  std::string command;
  std::string base;
  bool namedSettings = false;
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    if (std::strcmp(arg, "-h") == 0 || std::strcmp(arg, "--help") == 0) {
      std::fputs(kUsage, stdout);
      return ExitOk;
    }
    if (std::strcmp(arg, "--version") == 0) {
      std::printf("tovu-cli %s\n", TOVU_VERSION);
      return ExitOk;
    }
    if (std::strcmp(arg, "-E") == 0 || std::strcmp(arg, "-e") == 0) {
      if (++i == argc) return Usage("-E needs a base name");
      base = argv[i];
      namedSettings = true;
    } else if (std::strncmp(arg, "-E", 2) == 0 && arg[2] != '\0') {
      base = arg + 2;
      namedSettings = true;
    } else if (std::strcmp(arg, "--type") == 0) {
      if (++i == argc) return Usage("--type needs a type");
      options.type = argv[i];
    } else if (std::strncmp(arg, "--type=", 7) == 0) {
      options.type = arg + 7;
    } else if (std::strcmp(arg, "-q") == 0 || std::strcmp(arg, "--quiet") == 0) {
      options.quiet = true;
    } else if (std::string problem;
               tovu::cli::TakeEngineOption(argc, argv, i, options.engine, problem)) {
      if (!problem.empty()) return Usage(problem.c_str());
    } else if (arg[0] == '+' && ParseMoveNumber(arg, options.move)) {
      // the move to show
    } else if (std::strcmp(arg, "--") == 0) {
      for (++i; i < argc; ++i) options.files.push_back(argv[i]);
    } else if (arg[0] == '-' && arg[1] != '\0') {
      return Usage((std::string("unknown option ") + arg).c_str());
    } else if (command.empty()) {
      command = arg;
    } else {
      options.files.push_back(arg);
    }
  }
  if (command.empty()) return Usage("no command");
  if (!options.type.empty() && tovu::cli::OutputTypeOf("x." + options.type).empty()) {
    return Usage(("unknown type " + options.type).c_str());
  }
  if (namedSettings) LoadNamedSettings(base, options.settings);

  if (command == "check") {
    if (options.files.empty()) return Usage("check needs at least one file");
    return tovu::cli::Check(options);
  }
  if (command == "show" || command == "sfen") {
    if (options.files.size() != 1) return Usage((command + " needs one file").c_str());
    return command == "show" ? tovu::cli::Show(options) : tovu::cli::Sfen(options);
  }
  if (command == "analyse" || command == "analyze") return tovu::cli::Analyse(options);
  if (command == "mate") return tovu::cli::Mate(options);
  if (command == "convert") {
    if (options.files.size() != 2) return Usage("convert needs IN and OUT");
    return tovu::cli::Convert(options);
  }
  return Usage(("unknown command " + command).c_str());
}
