// The mate search command 詰み探索: the engine list read, the dialog shown
// on the position shown, and the window renewed when the mating line went
// into the record. The command's enabling reads whether the list holds an
// engine (the file read again only when it changes) and whether the
// position has a king to mate.
#pragma once

#include <QObject>
#include <ctime>
#include <string>

#include "app/mate_report.h"

namespace tovu {

class CommandContext;
struct CommandState;

class MateCommands : public QObject {
  Q_OBJECT
 public:
  MateCommands(CommandContext& app, QObject* parent);

  void SearchMate();
  // The time offered next, in seconds (the last one chosen).
  int Seconds() const { return seconds_; }

 private:
  bool EngineListed();

  CommandContext& app_;
  int seconds_ = kMateSecondsDefault;
  // What the list's file was when it was last read.
  bool listed_ = false;
  bool known_ = false;
  std::timespec mtime_{};
  long long size_ = -1;
};

void InstallMateCommands(CommandContext& app);

}  // namespace tovu
