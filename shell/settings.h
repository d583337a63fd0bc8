// Every option of the program, as one typed record. The settings file reads
// and writes it; the rest of the program reads the fields.
#pragma once

namespace tovu {

struct Settings {
  bool ruleCheck = true;        // ルール確認
  int lastMoveMark = 1;         // 最終駒表示 (0 = off)
  bool emphasiseTurn = true;    // 手番強調表示
};

}  // namespace tovu
