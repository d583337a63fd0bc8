#include "engine_commands.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <memory>
#include <type_traits>

#include "cli_ui.h"
#include "commands.h"
#include "engine/engine_run.h"
#include "engine/evaluation.h"
#include "formats/jkf.h"
#include "formats/kif_writer.h"
#include "formats/record_open.h"
#include "model/text.h"
#include "platform/file_reader.h"
#include "platform/file_writer.h"
#include "platform/posix_process.h"
#include "terminal.h"

namespace tovu::cli {
namespace {

// Set by SIGINT and SIGTERM: the engine is quit before tovu-cli ends, as
// it runs in a process group of its own that the terminal's signal misses.
// A signal handler can reach nothing but such a flag.
volatile sig_atomic_t interrupted = 0;

void OnInterrupt(int) {
  interrupted = 1;
}

void CatchInterrupts() {
  struct sigaction action {};
  action.sa_handler = OnInterrupt;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

bool Interrupted() {
  return interrupted != 0;
}

template <typename T>
bool ToNumber(const char* text, T& value) {
  const char* end = text + std::strlen(text);
  auto [p, ec] = std::from_chars(text, end, value);
  return ec == std::errc() && p == end && p != text;
}

std::string Extension(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::size_t dot = path.rfind('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
  std::string ext = path.substr(dot + 1);
  for (char& c : ext)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return ext;
}

int UsageError(const std::string& problem) {
  std::fprintf(stderr, "tovu-cli: %s\nTry 'tovu-cli --help'.\n", problem.c_str());
  return ExitUsage;
}

// The record, read into a game of its own, with the messages the reading showed.
struct OpenedRecord {
  CliUi ui;
  Game game{ui};
};

std::unique_ptr<OpenedRecord> OpenOrReport(const std::string& path, const Settings& settings) {
  auto r = std::make_unique<OpenedRecord>();
  r->game.settings = settings;
  std::string errorText;
  ReadNotes notes;
  const OpenResult result = OpenRecordFile(r->game, path, errorText, &notes);
  const std::string failure = ReadFailureLine(path, result, errorText, notes, r->game.record);
  for (const std::string& m : r->ui.messages)
    std::fprintf(stderr, "%s: warning: %s\n", path.c_str(), MessageLine(m).c_str());
  if (failure.empty()) return r;
  std::fprintf(stderr, "%s\n", failure.c_str());
  return nullptr;
}

// A progress bar on stderr when it is a terminal; nothing otherwise.
class ProgressBar {
 public:
  ProgressBar() : shown_(::isatty(2) != 0) {}
  ~ProgressBar() { Clear(); }
  void Show(int done, int total) {
    if (!shown_ || total <= 0) return;
    constexpr int width = 30;
    const int filled = done * width / total;
    std::fprintf(stderr, "\r\033[K[%s%s] %d/%d",
                 std::string(static_cast<std::size_t>(filled), '#').c_str(),
                 std::string(static_cast<std::size_t>(width - filled), ' ').c_str(), done, total);
    std::fflush(stderr);
  }
  void Clear() {
    if (!shown_) return;
    std::fprintf(stderr, "\r\033[K");
    std::fflush(stderr);
  }

 private:
  bool shown_;
};

// `text` (CP932) padded to `width` columns: a CP932 byte is one column.
std::string Padded(const std::string& text, std::size_t width, bool right = false) {
  if (text.size() >= width) return text;
  const std::string pad(width - text.size(), ' ');
  return right ? pad + text : text + pad;
}

// The table of the analysis, CP932.
std::string AnalysisTable(const RecordAnalysis& analysis, int threshold) {
  std::string out = "move  played          eval    best          lost\n";
  for (int n = 0; n <= analysis.LastMove(); ++n) {
    const PositionAnalysis& a = analysis.At(n);
    char number[16];
    std::snprintf(number, sizeof number, "%4d  ", n);
    std::string row = number;
    row += Padded(n == 0 ? std::string("(start)") : analysis.PlayedText(n), 12);
    row += Padded(EvaluationText(a.eval), 8, true);
    if (n > 0) {
      const PositionAnalysis& before = analysis.At(n - 1);
      row += "    " + Padded(MoveText(analysis.Root(n - 1), before.bestMove), 12);
      const MoveAssessment m = analysis.Assess(n, threshold);
      // A move that did better than the search before it foresaw lost nothing.
      if (m.known)
        row += Padded(std::to_string(m.drop > 0 ? m.drop : 0), 6, true) + (m.mistake ? " ?" : "");
    }
    while (!row.empty() && row.back() == ' ') row.pop_back();
    out += row + "\n";
    // The other MultiPV lines of the position the move was played in.
    if (n == 0) continue;
    const PositionAnalysis& before = analysis.At(n - 1);
    std::string others;
    for (std::size_t k = 1; k < before.lines.size(); ++k) {
      const PvLine& line = before.lines[k];
      if (line.moves.empty()) continue;
      others += "  " + MoveText(analysis.Root(n - 1), line.moves.front()) + " " +
                EvaluationText(line.eval);
    }
    if (!others.empty()) out += std::string(30, ' ') + "also" + others + "\n";
  }
  return out;
}

// The engine's session over its process, with the failures told on stderr.
struct EngineRun {
  PosixProcess process;
  UsiSession session{process};

  bool Start(const EngineOptions& engine, int multiPv) {
    if (!session.Start(engine.path)) return Report();
    EngineSetup setup;
    setup.options = engine.options;
    setup.multiPv = multiPv;
    std::vector<std::string> notes;
    const bool ready = PrepareEngine(session, setup, notes, Interrupted);
    for (const std::string& note : notes)
      std::fprintf(stderr, "warning: %s\n", MessageLine(note).c_str());
    return ready || Report();
  }
  // Why the session ended; always false.
  bool Report() {
    if (session.Failed())
      std::fprintf(stderr, "%s\n", Message(session.FailureText()).c_str());
    else if (Interrupted())
      std::fprintf(stderr, "interrupted\n");
    return false;
  }
};

int WriteAnalysedRecord(Game& game, const std::string& out) {
  const std::string ext = Extension(out);
  errno = 0;
  WriteResult result = WriteOk;
  if (ext == "kif" || ext == "kifu")
    result = WriteKifFile(game, out, ext == "kifu" ? KifEncoding::Utf8 : KifEncoding::ShiftJis);
  else
    result = WriteFileAtomically(out, JkfText(game));
  if (result == WriteOk) return ExitOk;
  const int error = errno;
  std::fprintf(
      stderr, "%s: %s%s\n", out.c_str(),
      result == WriteCannotCreate ? "cannot create" : "write failed (the old file is kept)",
      error != 0 ? (": " + Message(SystemErrorText(error))).c_str() : "");
  return ExitFailed;
}

}  // namespace

bool TakeEngineOption(int argc, char** argv, int& i, EngineOptions& engine, std::string& problem) {
  const std::string arg = argv[i];
  std::string name = arg, value;
  bool inlineValue = false;
  const std::size_t eq = arg.find('=');
  if (arg.rfind("--", 0) == 0 && eq != std::string::npos) {
    name = arg.substr(0, eq);
    value = arg.substr(eq + 1);
    inlineValue = true;
  }
  static const char* const kNames[] = {"--engine",    "--movetime", "--depth",  "--nodes",
                                       "--multipv",   "-o",         "--output", "--time",
                                       "--threshold", "--option"};
  bool known = false;
  for (const char* n : kNames) known = known || name == n;
  if (!known) return false;
  if (!inlineValue) {
    if (i + 1 == argc) {
      problem = name + " needs a value";
      return true;
    }
    value = argv[++i];
  }
  auto number = [&](auto& field, long long low) {
    long long v = 0;
    if (!ToNumber(value.c_str(), v) || v < low) {
      problem = name + ": not a number of " + std::to_string(low) + " or more: " + value;
      return;
    }
    field = static_cast<std::remove_reference_t<decltype(field)>>(v);
  };
  if (name == "--engine") {
    engine.path = value;
  } else if (name == "--movetime") {
    number(engine.movetimeMs, 1);
  } else if (name == "--depth") {
    number(engine.depth, 1);
  } else if (name == "--nodes") {
    number(engine.nodes, 1);
  } else if (name == "--multipv") {
    number(engine.multiPv, 1);
  } else if (name == "-o" || name == "--output") {
    engine.output = value;
  } else if (name == "--time") {
    number(engine.timeMs, 1);
  } else if (name == "--threshold") {
    number(engine.threshold, 0);
  } else {
    const std::size_t sep = value.find('=');
    if (sep == std::string::npos || sep == 0) {
      problem = "--option needs NAME=VALUE: " + value;
    } else {
      engine.options.emplace_back(value.substr(0, sep), value.substr(sep + 1));
    }
  }
  return true;
}

int Analyse(const Options& options) {
  const EngineOptions& engine = options.engine;
  if (options.files.size() != 1) return UsageError("analyse needs one file");
  if (engine.path.empty()) return UsageError("analyse needs --engine PATH");
  const int limits = (engine.movetimeMs > 0) + (engine.depth > 0) + (engine.nodes > 0);
  if (limits > 1) return UsageError("give one of --movetime, --depth and --nodes");
  if (engine.multiPv > 500) return UsageError("--multipv: at most 500");
  const std::string ext = Extension(engine.output);
  if (!engine.output.empty() && ext != "kif" && ext != "kifu" && ext != "jkf" && ext != "json")
    return UsageError(engine.output + ": the output is .kif, .kifu, .jkf or .json");

  const std::string& path = options.files[0];
  auto record = OpenOrReport(path, options.settings);
  if (!record) return ExitFailed;
  Game& game = record->game;
  CatchInterrupts();
  EngineRun run;
  if (!run.Start(engine, engine.multiPv)) return ExitFailed;

  AnalysisLimits analysisLimits;
  if (engine.movetimeMs > 0) analysisLimits.movetimeMs = engine.movetimeMs;
  analysisLimits.depth = engine.depth;
  analysisLimits.nodes = engine.nodes;
  analysisLimits.multiPv = engine.multiPv;
  RecordAnalysis analysis(game);
  {
    ProgressBar bar;
    bar.Show(0, analysis.LastMove() + 1);
    const bool done = AnalyseRecord(
        run.session, analysis, analysisLimits, [&](int n, int total) { bar.Show(n, total); },
        Interrupted);
    bar.Clear();
    if (!done) return run.Report(), ExitFailed;
  }
  run.session.Quit();

  const int threshold = engine.threshold >= 0 ? engine.threshold : DefaultMistakeThreshold;
  if (engine.output.empty()) {
    std::fputs(ForTerminal(AnalysisTable(analysis, threshold), LocaleIsUtf8()).c_str(), stdout);
    return ExitOk;
  }
  const int refused = WriteAnalysisComments(game, analysis, run.session.DisplayName(), threshold);
  if (refused > 0)
    std::fprintf(stderr, "%s: warning: the evaluations of %d positions did not fit the comments\n",
                 path.c_str(), refused);
  return WriteAnalysedRecord(game, engine.output);
}

int Mate(const Options& options) {
  const EngineOptions& engine = options.engine;
  if (options.files.size() != 1) return UsageError("mate needs one file");
  if (engine.path.empty()) return UsageError("mate needs --engine PATH");
  const std::string& path = options.files[0];
  auto record = OpenOrReport(path, options.settings);
  if (!record) return ExitFailed;
  const Game& game = record->game;
  const int move = options.move < 0 ? game.record.recordLength : options.move;
  const SearchRoot root = RootAt(game, move);
  CatchInterrupts();
  EngineRun run;
  if (!run.Start(engine, 1)) return ExitFailed;
  const std::int64_t ms = engine.timeMs > 0 ? engine.timeMs : 10000;
  const MateAnswer answer =
      SearchMate(run.session, root, static_cast<int>(ms < (1 << 30) ? ms : 1 << 30), Interrupted);
  switch (answer.outcome) {
    case MateOutcome::Mate: {
      const std::string line = ForTerminal(LineText(root, answer.moves), LocaleIsUtf8());
      const std::size_t shown = answer.moves.size();
      if (answer.plies == 0)
        std::printf("mate: %s ... (the engine gave no length)\n", line.c_str());
      else if (static_cast<std::size_t>(answer.plies) > shown)
        std::printf("mate in %d: %s ... (the engine gave the first %zu)\n", answer.plies,
                    line.c_str(), shown);
      else
        std::printf("mate in %zu: %s\n", shown, line.c_str());
      return ExitOk;
    }
    case MateOutcome::NoMate:
      std::printf("no mate\n");
      return ExitOk;
    case MateOutcome::Timeout:
      std::printf("no mate found in %lld ms (timeout)\n", static_cast<long long>(ms));
      return ExitFailed;
    case MateOutcome::NotImplemented:
      std::fprintf(stderr, "%s: the engine does not search for mates (notimplemented)\n",
                   Message(run.session.DisplayName()).c_str());
      return ExitFailed;
    default:
      run.Report();
      return ExitFailed;
  }
}

}  // namespace tovu::cli
