#include "app/shown_messages.h"

#include <algorithm>

#include "model/text.h"

namespace tovu {
namespace {

// The templates whose parts are the program's own words.
std::vector<std::string> BuildWordTemplates() {
  std::vector<std::string> t;
  for (const char* utf8 : {"手合割：%1", "%1の時間切れです。", "まで%1手で%2",
                           "読み込めない変化が%1個ありました（%2行目：%3）。",
                           "%1の名前は%2バイトまでなので、後ろを読み込みませんでした。",
                           "%1は%2バイトまでなので、後ろを読み込みませんでした。",
                           "%1には書き込めません。", "%1は読み込めません。"})
    t.push_back(Utf8ToCp932(utf8));
  return t;
}

std::vector<std::string> BuildTemplates() {
  std::vector<std::string> t;
  auto add = [&t](std::initializer_list<const char*> utf8) {
    for (const char* text : utf8) t.push_back(Utf8ToCp932(text));
  };
  // The window's title (Tovu for Windows95 is the product's name; the
  // record's name is the file's, or the program's own for a record not yet
  // saved).
  add({"%1 - Tovu for Windows95", "%1 - Tovu for Windows95（対局中）",
       "Tovu for Windows95（盤面編集中）", "%1 - Tovu for Windows95（再現中）",
       "Tovu for Windows95（プレビュー）", "%1 - Tovu for Windows95（プレビュー）",
       " - Tovu for Windows95（対局中）", " - Tovu for Windows95（再現中）", "(新規棋譜)",
       "(新規棋譜) - Tovu for Windows95", "(新規棋譜) - Tovu for Windows95（対局中）",
       "(新規棋譜) - Tovu for Windows95（再現中）",
       "(新規棋譜) - Tovu for Windows95（プレビュー）"});
  // The information panel, the stands and the record window.
  add({"手合割：%1", "手　数：%1", "%1まで　", "　　　　　　まで　", "先手番", "後手番", "下手番",
       "上手番", "残り%1", "盤面を%1の大きさで表示する", "秒読み%1秒", "先手", "後手", "下手",
       "上手", "駒箱", "棋譜 %1手", " ==%1開始局面 ==    消費時間(1手/累積)"});
  // The record's header fields a read may cut.
  add({"開始日時", "終了日時", "棋戦", "戦型", "表題"});
  add({"平手　　", "香落ち　", "角落ち　", "飛車落ち", "飛香落ち", "二枚落ち", "四枚落ち",
       "六枚落ち", "その他　"});
  // The printed record's header and closing line.
  add({"開始日時：%1", "終了日時：%1", "表題：%1", "棋戦：%1", "戦型：%1", "先手：%1", "後手：%1",
       "下手：%1", "上手：%1", "まで%1手で", "まで%1手で%2", "まで%1手で先手の勝ち",
       "まで%1手で後手の勝ち", "まで%1手で下手の勝ち", "まで%1手で上手の勝ち", "詰み", "千日手",
       "持将棋"});
  // Replay, moves on the board and the game.
  add({"再現速度： %1 秒／手", "タイマーが使用できません。", "新しい棋譜を読み込みますか？", "再現",
       "再開", "指し手がありません。", "成／不成選択", "%1：成りますか？", " 打歩詰です。",
       "二歩です。", "動きが正しくありません。", "千日手です。", "%1の時間切れです。",
       "棋譜の大きさが限界(%1手)に達しましたので、対局を中止します。"});
  // Opening, dropping and saving files.
  add({"対局中は、ドロップできません。",
       "棋譜を入れ換えますか？",
       "棋譜のドロップ",
       "%1 がドロップされました。",
       "棋譜読込みエラー(%1)",
       "盤面編集中なので、棋譜は消しました。",
       "警告",
       "エラー",
       "この形式には変化を書き込めないので、表示中の手順だけを保存します。%1個の変化は保存されませ"
       "ん。",
       "棋譜保存",
       "棋譜保存エラー(%1)",
       "棋譜ファイル(%1)を出力しました。",
       "棋譜(%1)を保存しますか？",
       "棋譜を保存しますか？",
       "棋譜の保存",
       "同名の盤面(%1)があります。書き換えますか？",
       "盤面保存",
       "同名の棋譜(%1)があります。書き換えますか？",
       "盤面保存エラー(%1)",
       "盤面ファイル(%1)を出力しました。",
       "棋譜ファイル(%1)を保存しました。",
       "中断された保存の内容が一時ファイル(%1)に残っています。"});
  // What reading a record reports.
  add({"警告：ルールエラー：%1手目 %2",
       "棋譜は%1手までなので、%2手目からは読み込みませんでした。",
       "コメントは%1個、1つ%2バイトまでなので、%3行を読み込みませんでした。",
       "読み込めない変化が%1個ありました（%2行目：%3）。",
       "%1の名前は%2バイトまでなので、後ろを読み込みませんでした。",
       "%1は%2バイトまでなので、後ろを読み込みませんでした。",
       "消費時間は1手%1秒までなので、%2手の時間を%3秒にしました。",
       "棋譜は1ファイル1局までなので、2局目からの%1局は読み込みませんでした。",
       "読めない文字が%1文字あったので、〓にしました。",
       "%1手目:%2",
       "%1手目:JKFの指し手が局面に合いません。",
       "打つ駒が持駒にありません。",
       "成駒は打てません。",
       "その位置に動かせる駒がありません。",
       "局面の行が正しくありません。",
       "棋譜として読める行がありません。",
       "指し手が読めません。",
       "JKFの初期局面が読めません。",
       "指し手が局面に合いません。",
       "JKFの棋譜として読めません。",
       "同の前に指し手がありません。",
       "行き先が読めません。",
       "駒の名前が読めません。",
       "盤面の行が正しくありません。",
       "変化の手数が読めません。",
       "変化の手数に届く指し手がありません。"});
  // Comments.
  add({"コメント数がオーバーしました。", "コメントを削除しますか？",
       "棋譜のコメントを全て削除しますか？", "コメントの一括削除", "開始局面のコメント",
       "第%1手、%2のコメント"});
  // The clipboard, the templates of the board text and the mail, the mail.
  add({"クリップボードへ棋譜(TOV形式)を出力しました。",
       "クリップボードへ棋譜(TO2形式)を出力しました。",
       "クリップボードへ棋譜(zendok/Win用)を出力しました。",
       "クリップボードへ英語表記棋譜を出力しました。",
       "クリップボードへ盤面を出力しました。",
       "クリップボードへ英語表記盤面を出力しました。",
       "クリップボードへメール(1)を出力しました。",
       "クリップボードへメール(2)を出力しました。",
       "クリップボードへ盤面(SFEN形式)を出力しました。",
       "クリップボードへ棋譜(USI形式)を出力しました。",
       "クリップボードへビットマップを出力しました。",
       "クリップボードが使用できません。",
       "メモリ不足です。",
       "棋譜・盤面読込みエラー",
       "クリップボードから棋譜、盤面を読み込みました。",
       "%1 は、使用できません。",
       "盤面書式エラー",
       "メール書式エラー",
       "メール保存エラー(%1)",
       "メールファイルを(%1)に追加しました。",
       "メールファイル(%1)を出力しました。"});
  // The settings file, the text lists, printing, the manual, the engines.
  add({"環境ファイル(%1)が読み込めませんので、標準設定で起動します。終了時にも書き換えません。",
       "環境ファイル(%1.ENV)が存在しませんので、標準設定で起動します。",
       "テキストファイル(%1)は%2項目までなので、残りは読み込みませんでした。",
       "テキストファイル(%1)の編集に失敗しました。", "印刷エラー(StartDoc)", "印刷エラー(EndPage)",
       "説明書の表示に失敗しました。", "エンジンの一覧を読めません。",
       "エンジンの一覧を保存できません。",
       "エンジンがありません。「エンジンの設定」で追加してください。"});
  // The file dialogs' titles and filters (a filter keeps its patterns).
  add({"棋譜・盤面ファイルの読み込み",
       "棋譜・盤面ファイルの保存",
       "メールファイルの保存",
       "棋譜・盤面ファイル (*.tov *.to2 *.bod *.csa *.kif *.kifu *.ki2 *.ki2u *.jkf)",
       "棋譜(*.tov)",
       "棋譜(*.to2)",
       "盤面(*.bod)",
       "CSA棋譜(*.csa)",
       "KIF棋譜(*.kif *.kifu)",
       "KI2棋譜(*.ki2 *.ki2u)",
       "JKF棋譜(*.jkf)",
       "すべてのﾌｧｲﾙ (*.*)",
       "英語表記棋譜(*.gam)",
       "英語表記盤面(*.txt)",
       "KIF棋譜(*.kif)",
       "KIF棋譜 UTF-8(*.kifu)",
       "KI2棋譜(*.ki2)",
       "KI2棋譜 UTF-8(*.ki2u)",
       "メール1(*.MAL)",
       "メール2(*.MA2)"});
  // The piece images and the sounds.
  add({"%1 が読み込めません。", "set_piece_col() 駒リソースがロードできません。",
       "駒リソースS_2がロードできません。", "Bitmap(%1) がロードできません。",
       "komaoto が読み込めません。", "WAVEファイル(%1)の再生に失敗しました。", "エンジンの設定"});
  // The About box's title.
  add({"バージョン情報"});
  // Why a file cannot be read or written.
  add({"パイプにデータがないので読み込めません。", "%1には書き込めません。", "%1は読み込めません。",
       "パイプ", "ソケット", "デバイス", "%1MBを超えるファイルは読み込めません。"});
  // What an engine reports when it fails.
  add({"エンジン「%1」を起動できませんでした(%2)。",
       "エンジン「%1」が異常終了しました(シグナル %2)。",
       "エンジン「%1」が終了しました(終了コード %2)。", "エンジン「%1」が出力を閉じました。",
       "エンジン「%1」がusiokを返しませんでした。", "エンジン「%1」がreadyokを返しませんでした。",
       "エンジン「%1」がstopの後にbestmoveを返しませんでした。",
       "エンジン「%1」がUSIでない行を返し続けました(%2)。",
       "エンジン「%1」が指せない手を返しました(bestmove %2)。",
       "エンジン「%1」が指せない詰み手順を返しました(checkmate %2)。",
       "エンジン「%1」にMultiPVのオプションがありません。",
       "エンジン「%1」にオプション「%2」がありません。",
       "オプション「%1」の値「%2」は使えません。"});
  // The mate search.
  add({"開始局面　先手番", "開始局面　後手番", "開始局面　下手番", "開始局面　上手番",
       "第%1手 %2まで　先手番", "第%1手 %2まで　後手番", "第%1手 %2まで　下手番",
       "第%1手 %2まで　上手番", "エンジン「%1」で詰みを探しています...(%2/%3秒)",
       "エンジン「%1」の詰み手順は詰んでいません(%2)。", "%1手詰", "%1手詰(手順は%2手目まで)",
       "不詰", "制限時間内に詰みは見つかりませんでした。",
       "エンジン「%1」は詰み探索に対応していません。",
       "エンジン「%1」から詰み探索の答えがありませんでした。", "探索を中止しました。",
       "この手順はすでに棋譜にあります。", "第%1手からの手順として棋譜に加えました。"});
  // Games against an engine.
  add({"対局を中断します。", "エンジンの手番です。",
       "エンジン「%1」が入玉宣言をしましたが、条件を満たしていません。\n反則負けです。",
       "エンジン「%1」が指せない手を返しました(bestmove %2)。\n反則負けです。"});
  // The analysis of a whole record.
  add({"%1手目までの解析はコメントに残っています。", "棋譜解析を中止しました（%1手目まで解析）",
       "棋譜解析が終わりました（悪手 %1）",
       "%1局面の解析はコメント数の上限のため書けませんでした。"});
  // The display language.
  add({"表示言語は、次に起動したときから変わります。", "表示言語"});
  return t;
}

// The byte length of the character at `i` (CP932).
std::size_t CharLength(std::string_view text, std::size_t i) {
  return IsLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size() ? 2 : 1;
}

bool IsPlaceholder(std::string_view pattern, std::size_t i) {
  return pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
         pattern[i + 1] <= '9';
}

// Matches text[ti..] against pattern[pi..]; the parts found go to `parts`.
bool MatchFrom(std::string_view text, std::size_t ti, std::string_view pattern, std::size_t pi,
               std::vector<std::string>& parts) {
  while (pi < pattern.size() && !IsPlaceholder(pattern, pi)) {
    // Fixed text is compared character by character, so that a part never
    // starts on the second byte of a two-byte character.
    const std::size_t n = CharLength(pattern, pi);
    if (text.substr(ti, n) != pattern.substr(pi, n)) return false;
    ti += n;
    pi += n;
  }
  if (pi == pattern.size()) return ti == text.size();
  const std::size_t index = static_cast<std::size_t>(pattern[pi + 1] - '1');
  for (std::size_t end = ti; end < text.size() && text[end] != '\n';) {
    end += CharLength(text, end);
    if (MatchFrom(text, end, pattern, pi + 2, parts)) {
      if (parts.size() <= index) parts.resize(index + 1);
      parts[index] = std::string(text.substr(ti, end - ti));
      return true;
    }
  }
  return false;
}

std::size_t FixedBytes(std::string_view pattern) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (IsPlaceholder(pattern, i))
      ++i;
    else
      ++n;
  }
  return n;
}

bool HasPlaceholder(std::string_view pattern) {
  for (std::size_t i = 0; i < pattern.size(); ++i)
    if (IsPlaceholder(pattern, i)) return true;
  return false;
}

}  // namespace

const std::vector<std::string>& ShownMessageTemplates() {
  static const std::vector<std::string> templates = BuildTemplates();
  return templates;
}

std::optional<std::vector<std::string>> MatchTemplate(std::string_view text,
                                                      std::string_view pattern) {
  std::vector<std::string> parts;
  if (!MatchFrom(text, 0, pattern, 0, parts)) return std::nullopt;
  return parts;
}

std::optional<TemplateMatch> MatchShownMessage(std::string_view text) {
  std::optional<TemplateMatch> best;
  std::size_t bestFixed = 0;
  for (const std::string& pattern : ShownMessageTemplates()) {
    if (!HasPlaceholder(pattern)) continue;
    const std::size_t fixed = FixedBytes(pattern);
    if (best && fixed <= bestFixed) continue;
    if (auto parts = MatchTemplate(text, pattern)) {
      best = TemplateMatch{&pattern, std::move(*parts)};
      bestFixed = fixed;
    }
  }
  if (best) {
    static const std::vector<std::string> words = BuildWordTemplates();
    best->partsAreWords = std::find(words.begin(), words.end(), *best->pattern) != words.end();
  }
  return best;
}

}  // namespace tovu
