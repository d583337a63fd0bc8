// The document: the open record as a file, with its name and folder, the
// modified mark, the open and save dialogs, the save question, and the save
// offered when a game ends. Dialogs and boxes go through the Game's UiPort.
#pragma once

#include <string>

#include "model/game.h"

namespace tovu {

class Document {
 public:
  explicit Document(Game& game);

  // File–Open "開く(&O)...": the save question, the dialog, then OpenRecordPath.
  int OpenRecordDialog();
  // Reads `path` with the reader its extension selects and completes the
  // open; returns the reader's result (0, 1 error in the text, -1 cannot open).
  int OpenRecordPath(const std::string& path);
  // File–Save "保存(&S)...".
  int SaveRecordDialog();
  // The save question: IdCancel, IdNo or IdYes.
  int AskToSave();
  // Asked before the record is replaced, when 棋譜保存確認 is on and the
  // record is modified: false when the user cancelled.
  bool SaveModified();
  // At exit: asked whenever the record is modified; false to stay open.
  bool CanClose();
  // The save offered when a game ends.
  void SaveAtGameEnd();

  bool IsModified() const;

 private:
  Game& game_;
  int openFilter_ = 0;  // last filter chosen in each dialog (0 = none yet)
  int saveFilter_ = 0;
};

}  // namespace tovu
