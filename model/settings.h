// Every option of the program, as one typed record. The settings file reads
// and writes it; the rest of the program reads the fields. Texts are CP932;
// "byte" options are std::uint8_t because the file stores them with their low
// eight bits. The Japanese key of each field is its key in the settings file.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/text.h"

namespace tovu {

// A window's position and size in screen pixels.
struct WindowRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const WindowRect&) const = default;
};

// A colour as three bytes.
struct Rgb {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  bool operator==(const Rgb&) const = default;
};

// A font choice: face name (CP932), logical height (negative: pixels),
// weight (0 default, 400 normal, 700 bold) and italic flag.
struct FontSetting {
  std::string face;
  int size = 0;
  int weight = 0;
  std::uint8_t italic = 0;
  bool operator==(const FontSetting&) const = default;
};

struct Settings {
  // Paths (kept in NormaliseFolder form). Like every text here they are CP932;
  // file-system calls take them through Cp932ToUtf8.
  std::string recordFolder;  // 棋譜パス (empty = the current folder)
  std::string mailFolder;    // 通信パス

  // Display.
  WindowRect mainWindow{5, 20, 630, 446};      // ウィンドウ
  std::uint8_t recordWindowShown = 1;          // 棋譜ウィンドウ (first value)
  WindowRect recordWindow{10, 250, 115, 180};  // 棋譜ウィンドウ (X Y W H)
  int replayWindowX = 10;                      // 再現ウィンドウ
  int replayWindowY = 10;                      // 再現ウィンドウ
  std::uint8_t pieceSet = 3;                   // 駒の種類 (2 16-colour, 3 standard)
  int externalPieces = 0;                      // 外部駒
  std::string pieceBitmap;                     // 駒BMP
  std::uint8_t colours256 = 1;                 // 256色
  Rgb boardColour{228, 132, 0};                // 盤面色
  Rgb standColour{178, 100, 0};                // 駒箱色
  Rgb backgroundColour{128, 128, 128};         // 背景色
  Rgb lastPieceColour{255, 255, 255};          // 最終駒の色
  Rgb lastMoveColour{255, 255, 0};             // 最終手の色
  std::uint8_t lastMoveMark = 2;               // 最終駒表示 (0 off, 1 overlay, 2 painted)
  std::uint8_t moveStyle = 3;                  // 指し手表記 (0..3)
  FontSetting coordinateFont{Sj("ＭＳ 明朝"), -12, 0, 0};  // 段筋フォント
  FontSetting infoFont{Sj("ＭＳ ゴシック"), -15, 0, 0};    // 情報フォント
  FontSetting statusFont{Sj("ＭＳ ゴシック"), -13, 0, 0};  // ステータスフォント
  FontSetting recordFont{Sj("ＭＳ ゴシック"), -13, 0, 0};  // 棋譜フォント
  int toolbarShown = 1;                                    // ツールバー (first value)
  int toolbarLeft = 0;                                     // ツールバー
  int toolbarTop = 0;                                      // ツールバー
  int toolbarStyle = 0;                                    // ツールバー
  int statusBarShown = 1;                                  // メッセージ表示
  std::uint8_t emphasiseTurn = 1;                          // 手番強調表示
  std::uint8_t showComment = 1;                            // コメント表示

  // Sound.
  std::uint8_t warningSound = 1;  // 警告音
  std::uint8_t pieceSound = 2;    // 駒音種類 (0 none, 1 beep, 2 WAVE, 3 user WAVE)
  std::string userWave;           // ユーザWAVE

  // Behaviour.
  std::uint8_t askRecordOnReplay = 0;  // 棋譜読込選択
  std::uint8_t ruleCheck = 1;          // ルール確認
  std::uint8_t replaySpeed = 5;        // 再現速度 (tenths of a second)
  int animationSpeed = 1;              // アニメ速度 (0 slow, 1 normal, 2 fast)
  std::uint8_t confirmSave = 1;        // 棋譜保存確認
  std::uint8_t autoSave = 1;           // 棋譜自動保存
  int oldReplay = 0;                   // 旧再現

  // Printing.
  std::string printBoardTemplate =
      Sj("印刷：%y %t%c%c%f%c%d    【手数＝%n  %A  まで】%c%*");            // 印刷盤面書式
  std::string printRecordTemplate = Sj("印刷：%y %t%c%cファイル：%F%c%k");  // 印刷棋譜書式
  FontSetting printFont{Sj("ＭＳ 明朝"), -16, 0, 0};                        // 印刷フォント
  int printColumns = 6;                                                     // 印刷棋譜カラム
  int printLeftMargin = 10;  // 印刷左端余白 (mm)
  int printTopMargin = 10;   // 印刷上端余白 (mm)
  int printLineSpacing = 0;  // 印刷行間隔 (0.1 mm)
  int printComments = 1;     // 棋譜コメント印刷

  // Records.
  std::uint8_t to2Columns = 6;      // TO2カラム
  std::uint8_t to2Style = 2;        // TO2形式
  std::uint8_t standardFormat = 0;  // 標準棋譜 (0 TOV, 1 TO2)
  std::uint8_t backup = 0;          // バックアップ
  std::array<std::string, 5> userFieldNames{Sj("対戦相手ＩＤ"), "", "", "",
                                            Sj("コメント")};   // ユーザ定義情報１..５
  std::string boardTemplate = Sj("%d手数＝%n  %A  まで%c%*");  // 盤面書式
  std::string englishBoardTemplate = "%dup to %n.%l.%c";       // 英語盤面書式
  int englishNumbering = 0;  // 英語棋譜形式 (0 chess style, 1 shogi style)

  // Private-use characters in move texts.
  int privateCharDisplay = 0;         // 外字使用 (first value; read and written only)
  int privateCharFile = 0;            // 外字使用
  int privateCharClipboard = 0;       // 外字使用
  int privateCharPrint = 0;           // 外字使用
  int privateCharFirst = 0xF0BE;      // 外字先頭 (CP932 code)
  std::uint8_t blackPrivateChar = 1;  // 先手外字

  // Mail.
  std::string mailTemplate1 = Sj("題名：第%n手、%Pに%Lです。%c%D");      // メール書式１
  std::string mailTemplate2 = Sj("題名：第%n手、%Pに%Lです。%c%D%c%k");  // メール書式２
  std::uint8_t mailSave = 0;  // メール保存 (0 overwrite, 1 append, 2 append to メール追加名)
  std::string mailAppendName = "PAD";  // メール追加名

  // Read from the file but never written back.
  std::uint8_t boardKind = 0;  // 盤の種類
  std::uint8_t standKind = 0;  // 駒台の種類

  bool operator==(const Settings&) const = default;
};

}  // namespace tovu
