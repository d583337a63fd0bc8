// The window's mate search without the window: when the command can run,
// the position searched, the answer as the dialog shows it (the line in
// both move forms with its length, no mate, no mate in the time, a line
// that does not mate), and the mating line kept in the record: a new line
// after the move shown, the record's continuation at its end, nothing
// twice, the board left where it was.
#include "app/mate_report.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/navigation.h"
#include "app/variation_navigation.h"
#include "app/view_commands.h"
#include "engine/usi_move.h"
#include "formats/usi_text.h"
#include "model/sfen.h"
#include "model/text.h"
#include "support/command_id_print.h"
#include "support/recording_ui.h"

namespace tovu {
namespace {

using Lines = std::vector<std::string>;

// Black to mate in three: ▲１二飛打 △２一玉 ▲３二銀 (White has the rest).
constexpr char kThreeMove[] = "8k/9/9/9/7GR/9/9/9/9 b RS2b3g3s4n4l18p 1";
const Lines kMateLine = {"R*1b", "1a2a", "S*3b"};
// A mate in one: ５二金打.
constexpr char kMateInOne[] = "4k4/9/4G4/9/9/9/9/9/9 b G2r2b2g4s4n4l18p 1";

// The record of `sfen` with `moves` (USI) played, shown at its end.
std::unique_ptr<Game> Record(UiPort& ui, const char* sfen, const Lines& moves) {
  auto game = std::make_unique<Game>(ui);
  EXPECT_TRUE(FromSfen(*game, sfen, nullptr));
  for (const std::string& text : moves) {
    Position& pos = game->board.slot[0];
    Move m{};
    EXPECT_TRUE(IsLegalUsiMove(pos, game->board.sideToMove, text, &m)) << text;
    game->AppendRecordedMove(game->board.plyCount + 1, m.from, m.to, KindOf(pos.cells[m.from]), 0,
                             nullptr);
  }
  game->record.changeCount = 0;
  return game;
}

Lines LineMoves(const Game& game, int from) {
  Lines moves;
  for (int n = from; n <= game.record.recordLength; ++n)
    moves.push_back(UsiMoveText(game.record.entries[n]));
  return moves;
}

TEST(MateSearchCommand, RunsOnARecordPositionAtRestWithAnEngine) {
  CommandState s;
  s.mode = ViewMode::Viewing;
  s.engineListed = true;
  s.mateTargetShown = true;
  EXPECT_TRUE(CommandRule(CommandId::MateSearch, s).enabled);
  for (ViewMode m : {ViewMode::Playing, ViewMode::PlayingLifted, ViewMode::Editing,
                     ViewMode::EditingLifted, ViewMode::Replaying, ViewMode::Preview}) {
    CommandState other = s;
    other.mode = m;
    EXPECT_FALSE(CommandRule(CommandId::MateSearch, other).enabled) << static_cast<int>(m);
  }
  for (bool CommandState::*field : {&CommandState::engineListed, &CommandState::mateTargetShown,
                                    &CommandState::replayRunning}) {
    CommandState other = s;
    other.*field = !(other.*field);
    EXPECT_FALSE(CommandRule(CommandId::MateSearch, other).enabled);
  }
}

TEST(MateSearchCommand, NeedsTheKingOfTheSideToBeMated) {
  testing::RecordingUi ui;
  struct Row {
    const char* sfen;
    bool target;
  };
  const Row rows[] = {
      {kThreeMove, true},
      {"8k/9/9/9/7GR/9/9/9/9 w RS2b3g3s4n4l18p 1", false},  // Black, to be mated, has no king
      {"lnsgkgsnl/1r5b1/ppppppppp/9/9/9/PPPPPPPPP/1B5R1/LNSGKGSNL b - 1", true},
      {"4k4/9/9/9/9/9/9/9/9 b 2r2b4g4s4n4l18p 1", true},
  };
  for (const Row& r : rows) {
    auto game = Record(ui, r.sfen, {});
    EXPECT_EQ(MateTargetOnBoard(game->board), r.target) << r.sfen;
  }
}

TEST(MateSearchCommand, SearchesThePositionShown) {
  testing::RecordingUi ui;
  auto game = Record(ui, kThreeMove, {"R*1c", "1a2a"});
  JumpToMove(*game, 1);
  const SearchRoot root = MateSearchRoot(*game);
  EXPECT_EQ(root.positionLine, "position sfen " + std::string(kThreeMove) + " moves R*1c");
  EXPECT_EQ(root.moves, 1);
  EXPECT_EQ(root.side, White);
  EXPECT_EQ(Cp932ToUtf8(MatePositionText(*game)), "第1手 ▲１三飛打まで　後手番");
  JumpToStart(*game);
  EXPECT_EQ(Cp932ToUtf8(MatePositionText(*game)), "開始局面　先手番");
  EXPECT_EQ(MateSearchMs(10), 10000);
  EXPECT_EQ(MateSearchMs(0), kMateSecondsMin * 1000);
  EXPECT_EQ(MateSearchMs(100000), kMateSecondsMax * 1000);
}

struct ReportCase {
  const char* what;
  const char* sfen;
  MateAnswer answer;
  bool stopped;
  int moveStyle;
  MateReportKind kind;
  const char* headline;  // UTF-8
  const char* line;
};

void PrintTo(const ReportCase& c, std::ostream* out) {
  *out << c.what;
}

class MateReports : public ::testing::TestWithParam<ReportCase> {};

TEST_P(MateReports, ShowTheAnswer) {
  const ReportCase& c = GetParam();
  SearchRoot root;
  ASSERT_TRUE(RootFromSfen(c.sfen, root, nullptr));
  Settings settings;
  settings.moveStyle = static_cast<std::uint8_t>(c.moveStyle);
  const MateReport report = ReportMateAnswer(c.answer, root, settings, "Mater", c.stopped);
  EXPECT_EQ(report.kind, c.kind);
  EXPECT_EQ(Cp932ToUtf8(report.headline), c.headline);
  EXPECT_EQ(Cp932ToUtf8(report.line), c.line);
  EXPECT_EQ(report.moves, c.kind == MateReportKind::Mate ? c.answer.moves : Lines{});
  EXPECT_EQ(report.moveTexts.size(), report.moves.size());  // one text a move
}

MateAnswer Answer(MateOutcome outcome, Lines moves = {}, int plies = -1) {
  MateAnswer a;
  a.outcome = outcome;
  a.plies = plies >= 0 ? plies : static_cast<int>(moves.size());
  a.moves = std::move(moves);
  return a;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MateReports,
    ::testing::Values(
        ReportCase{"DenForm", kThreeMove, Answer(MateOutcome::Mate, kMateLine), false, DenWhiteUp,
                   MateReportKind::Mate, "3手詰", "▲１二飛打△２一玉▲３二銀"},
        ReportCase{"MoriFormDown", kThreeMove, Answer(MateOutcome::Mate, kMateLine), false,
                   MoriWhiteDown, MateReportKind::Mate, "3手詰", "▲１二飛打▽２一玉(11)▲３二銀打"},
        ReportCase{"OneMove", kMateInOne, Answer(MateOutcome::Mate, {"G*5b"}), false, MoriWhiteUp,
                   MateReportKind::Mate, "1手詰", "▲５二金打"},
        // The answer that came after the user's stop is still a mate.
        ReportCase{"MateAfterStop", kMateInOne, Answer(MateOutcome::Mate, {"G*5b"}), true,
                   DenWhiteDown, MateReportKind::Mate, "1手詰", "▲５二金打"},
        // A mate score with only the start of its line: not checked.
        ReportCase{"ScoreWithShortLine", kThreeMove, Answer(MateOutcome::Mate, {"R*1b"}, 3), false,
                   DenWhiteUp, MateReportKind::Mate, "3手詰(手順は1手目まで)", "▲１二飛打"},
        ReportCase{"NotMate", kMateInOne, Answer(MateOutcome::Mate, {"G*4b"}), false, DenWhiteUp,
                   MateReportKind::Failed, "エンジン「Mater」の詰み手順は詰んでいません(G*4b)。",
                   ""},
        ReportCase{"NoMate", kMateInOne, Answer(MateOutcome::NoMate), false, DenWhiteUp,
                   MateReportKind::NoMate, "不詰", ""},
        ReportCase{"Timeout", kMateInOne, Answer(MateOutcome::Timeout), false, DenWhiteUp,
                   MateReportKind::Timeout, "制限時間内に詰みは見つかりませんでした。", ""},
        ReportCase{"NotImplemented", kMateInOne, Answer(MateOutcome::NotImplemented), false,
                   DenWhiteUp, MateReportKind::NotImplemented,
                   "エンジン「Mater」は詰み探索に対応していません。", ""},
        ReportCase{"Stopped", kMateInOne, Answer(MateOutcome::Timeout), true, DenWhiteUp,
                   MateReportKind::Stopped, "探索を中止しました。", ""},
        ReportCase{"NoAnswer", kMateInOne, Answer(MateOutcome::Failed), false, DenWhiteUp,
                   MateReportKind::Failed,
                   "エンジン「Mater」から詰み探索の答えがありませんでした。", ""}),
    [](const ::testing::TestParamInfo<ReportCase>& p) { return p.param.what; });

TEST(MateLine, RecaptureReadsSame) {
  SearchRoot root;
  ASSERT_TRUE(RootFromSfen("lnsgkgsnl/1r5b1/ppppppppp/9/9/9/PPPPPPPPP/1B5R1/LNSGKGSNL b - 1", root,
                           nullptr));
  const Lines line = {"7g7f", "3c3d", "8h2b+", "3a2b"};
  Settings settings;
  settings.moveStyle = DenWhiteUp;
  EXPECT_EQ(Cp932ToUtf8(MateLineText(root, line, settings)), "▲７六歩△３四歩▲２二角成△同　銀");
  settings.moveStyle = MoriWhiteUp;
  EXPECT_EQ(Cp932ToUtf8(MateLineText(root, line, settings)),
            "▲７六歩(77)△３四歩(33)▲２二角成(88)△同　銀(31)");
}

// An English window spells the line in English notation, with the marks of
// the record's move form; the line kept is the same.
TEST(MateLine, EnglishNotation) {
  SearchRoot root;
  ASSERT_TRUE(RootFromSfen(kThreeMove, root, nullptr));
  Settings settings;
  for (auto [style, moves] : {std::pair{DenWhiteUp, Lines{"▲R*1b", "△K-2a", "▲S*3b"}},
                              std::pair{MoriWhiteDown, Lines{"▲R*1b", "▽K-2a", "▲S*3b"}}}) {
    settings.moveStyle = style;
    const MateReport report = ReportMateAnswer(Answer(MateOutcome::Mate, kMateLine), root, settings,
                                               "Mater", false, MoveNotation::English);
    Lines shown;
    for (const std::string& m : report.moveTexts) shown.push_back(Cp932ToUtf8(m));
    EXPECT_EQ(shown, moves);
    EXPECT_EQ(report.moves, kMateLine);
  }
}

// The mating line kept in the record from the position shown.
class AddMate : public ::testing::Test {
 protected:
  testing::RecordingUi ui;
};

TEST_F(AddMate, BecomesANewLineAfterTheMoveShown) {
  auto game = Record(ui, kThreeMove, {"R*1c", "1a2a"});
  JumpToStart(*game);
  const SearchRoot root = MateSearchRoot(*game);
  EXPECT_EQ(AddMateLine(*game, root, kMateLine), 1);
  GameRecord& record = game->record;
  EXPECT_TRUE(record.IsModified());
  EXPECT_EQ(record.variations.ChoiceCount(1), 2);
  EXPECT_EQ(LineMoves(*game, 1), (Lines{"R*1c", "1a2a"}));  // the line shown stays
  EXPECT_EQ(game->board.plyCount, 0);
  EXPECT_EQ(ToSfen(game->board), std::string(kThreeMove));
  // Asked again: the record has it now.
  const int changes = record.changeCount;
  EXPECT_EQ(AddMateLine(*game, root, kMateLine), 0);
  EXPECT_EQ(record.variations.ChoiceCount(1), 2);
  EXPECT_EQ(record.changeCount, changes);
  // On the new line its own positions are searched.
  JumpToMove(*game, 1);
  ASSERT_TRUE(SwitchToVariation(*game, 1));
  JumpToMove(*game, 2);
  EXPECT_EQ(MateSearchRoot(*game).positionLine,
            "position sfen " + std::string(kThreeMove) + " moves R*1b 1a2a");
  EXPECT_EQ(Cp932ToUtf8(MateLineAddedText(1)), "第1手からの手順として棋譜に加えました。");
  EXPECT_EQ(Cp932ToUtf8(MateLineAddedText(0)), "この手順はすでに棋譜にあります。");
}

TEST_F(AddMate, TheStoredContinuationIsNotAddedAgain) {
  auto game = Record(ui, kThreeMove, kMateLine);
  JumpToStart(*game);
  EXPECT_EQ(AddMateLine(*game, MateSearchRoot(*game), kMateLine), 0);
  EXPECT_FALSE(game->record.IsModified());
  EXPECT_EQ(game->record.variations.ChoiceCount(1), 1);
}

TEST_F(AddMate, ContinuesTheRecordAtItsEnd) {
  struct Row {
    const char* what;
    Lines stored;  // the record
    int shown;     // the move shown
    int firstPly;  // what AddMateLine gives
  };
  const Row rows[] = {
      {"EmptyRecord", {}, 0, 1},
      {"PartOfTheLineStored", {"R*1b"}, 0, 2},
      {"AtTheEnd", {"R*1c", "1a2a"}, 2, 3},
  };
  for (const Row& r : rows) {
    auto game = Record(ui, kThreeMove, r.stored);
    JumpToMove(*game, r.shown);
    const std::string shown = ToSfen(game->board);
    const SearchRoot root = MateSearchRoot(*game);
    // From the end of the stored two moves the mate is ▲１二飛成 △３一玉 ▲４二銀.
    const Lines line = r.shown == 2 ? Lines{"1c1b+", "2a3a", "S*4b"} : kMateLine;
    EXPECT_EQ(AddMateLine(*game, root, line), r.firstPly) << r.what;
    Lines expected(r.stored.begin(), r.stored.begin() + r.shown);
    expected.insert(expected.end(), line.begin(), line.end());
    EXPECT_EQ(LineMoves(*game, 1), expected) << r.what;
    EXPECT_TRUE(game->record.IsModified()) << r.what;
    EXPECT_EQ(game->board.plyCount, r.shown) << r.what;
    EXPECT_EQ(ToSfen(game->board), shown) << r.what;
    // The record replays to the mate.
    JumpToEnd(*game);
    EXPECT_EQ(game->board.plyCount, static_cast<int>(expected.size())) << r.what;
  }
}

TEST_F(AddMate, AResignationIsKeptBesideTheMate) {
  auto game = Record(ui, kThreeMove, {"R*1c", "1a2a"});
  game->AppendRecordedMove(3, 0, Resign, 0, 0, nullptr);
  JumpToEnd(*game);
  const SearchRoot root = MateSearchRoot(*game);
  EXPECT_EQ(root.moves, 2);
  EXPECT_EQ(AddMateLine(*game, root, {"1c1b+", "2a3a", "S*4b"}), 3);
  EXPECT_EQ(game->record.variations.ChoiceCount(3), 2);
  EXPECT_TRUE(IsEndMarker(game->record.entries[3].to));
}

TEST_F(AddMate, NothingWhenTheRecordNoLongerLeadsThere) {
  auto game = Record(ui, kThreeMove, {"R*1c", "1a2a"});
  JumpToMove(*game, 2);
  const SearchRoot root = MateSearchRoot(*game);
  auto other = Record(ui, kMateInOne, {"G*5b"});
  EXPECT_EQ(AddMateLine(*other, root, {"1c1b+", "2a3a", "S*4b"}), 0);
  EXPECT_EQ(other->record.recordLength, 1);
  EXPECT_FALSE(other->record.IsModified());
}

}  // namespace
}  // namespace tovu
