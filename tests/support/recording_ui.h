// A UiPort for tests: records every call and answers message boxes from a
// script (Yes 6, No 7, Cancel 2, ...), so a whole flow runs without a window.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "model/ui_port.h"

namespace tovu::testing {

struct RecordedBox {
  std::string text, caption;  // CP932
  int flags;
};

class RecordingUi : public UiPort {
 public:
  std::vector<std::string> events;  // one short name per call, in order
  std::vector<RecordedBox> boxes;
  std::vector<std::string> statusTexts;
  std::deque<int> answers;  // taken in order; IdOk when empty
  int pieceSounds = 0, warningSounds = 0;
  bool modified = false;

  void RedrawCell(int cell) override { events.push_back("cell " + std::to_string(cell)); }
  void RedrawStands() override { events.push_back("stands"); }
  void RedrawStandLabels() override { events.push_back("labels"); }
  void RedrawLastMoveMark() override { events.push_back("mark"); }
  void RemoveLastMoveMark() override { events.push_back("unmark"); }
  void AnimateMove(int from, int to) override {
    events.push_back("animate " + std::to_string(from) + " " + std::to_string(to));
  }
  void RedrawRecordRow(int row) override { events.push_back("row " + std::to_string(row)); }
  void RefreshRecordWindow() override { events.push_back("record"); }
  void UpdateCommentPane() override { events.push_back("comment"); }
  void UpdateInfoPanel() override { events.push_back("panel"); }
  void SetModified(bool m) override { modified = m; }
  void StopPlayClock() override { events.push_back("clock stop"); }
  void StartPlayClock() override { events.push_back("clock start"); }
  void PieceSound() override { ++pieceSounds; }
  void WarningSound() override { ++warningSounds; }
  int MessageBox(const std::string& text, const std::string& caption, int flags) override {
    boxes.push_back({text, caption, flags});
    if (answers.empty()) return IdOk;
    int a = answers.front();
    answers.pop_front();
    return a;
  }
  void ShowStatusText(const std::string& text) override { statusTexts.push_back(text); }
};

// A clock that says what the test tells it.
class FixedClock : public Clock {
 public:
  explicit FixedClock(std::int64_t t = 1'000'000'000) : now(t) {}
  std::int64_t now;
  std::int64_t Now() const override { return now; }
};

}  // namespace tovu::testing
