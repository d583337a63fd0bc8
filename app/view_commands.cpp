#include "app/view_commands.h"

#include <algorithm>

#include "app/variation_navigation.h"
#include "app/zoom.h"
#include "model/text.h"

namespace tovu {
namespace {

static_assert(static_cast<int>(CommandId::ZoomStepLast) -
                      static_cast<int>(CommandId::ZoomStepFirst) + 1 ==
                  kZoomSteps.size(),
              "one command per zoom step");

ViewCommand Cmd(CommandId id, const std::string& label, const std::string& prompt,
                const std::string& tip = "", const char* key = "", bool checkable = false) {
  ViewCommand c;
  c.id = id;
  c.label = label;
  c.key = key;
  c.shortcutText = key;
  c.prompt = prompt;
  c.tip = tip;
  c.checkable = checkable;
  return c;
}

std::vector<ViewCommand> BuildCommands() {
  std::vector<ViewCommand> v;
  // ファイル
  v.push_back(Cmd(CommandId::Open, Sj("開く(&O)..."), Sj("既存の棋譜、盤面を読み込む"),
                  Sj("読み込み"), "Ctrl+O"));
  v.push_back(Cmd(CommandId::Save, Sj("保存(&S)..."), Sj("棋譜、盤面をファイルに保存する"),
                  Sj("保存"), "Ctrl+S"));
  v.push_back(
      Cmd(CommandId::SaveMail1, Sj("メール(MAL)作成(&A)"), Sj("メールファイル(MAL)を作成")));
  v.push_back(
      Cmd(CommandId::SaveMail2, Sj("メール(MA2)作成(&B)"), Sj("メールファイル(MA2)を作成")));
  v.push_back(
      Cmd(CommandId::SaveMailAs, Sj("メール作成(&M)..."), Sj("ファイル名を指定してメールを作成")));
  v.push_back(Cmd(CommandId::PrintBoard, Sj("盤面の印刷(&P)..."), Sj("盤面を印刷する"),
                  Sj("盤面の印刷"), "Ctrl+P"));
  v.push_back(Cmd(CommandId::PrintRecord, Sj("棋譜の印刷(&K)..."), Sj("棋譜の印刷")));
  v.push_back(Cmd(CommandId::PreviewBoard, Sj("盤面(&B)"), Sj("盤面の印刷プレビュー")));
  v.push_back(Cmd(CommandId::PreviewRecord, Sj("棋譜(&K)"), Sj("棋譜の印刷プレビュー")));
  for (int k = 0; IsRecentFileCommand(RecentFileCommand(k)); ++k)
    v.push_back(Cmd(RecentFileCommand(k), k == 0 ? Sj("最近使ったファイル") : "",
                    Sj("指定のファイルを開く")));
  v.push_back(Cmd(CommandId::Exit, Sj("終了(&X)"), Sj("プログラムを終了する")));
  // 編集
  v.push_back(Cmd(CommandId::CopyTov, Sj("TO&V形式"),
                  Sj("時間付きの形式で、棋譜をｸﾘｯﾌﾟﾎﾞｰﾄﾞへコピーする")));
  v.push_back(Cmd(CommandId::CopyTo2, Sj("TO&2形式"),
                  Sj("時間無しの形式で、棋譜をｸﾘｯﾌﾟﾎﾞｰﾄﾞへコピーする")));
  v.push_back(Cmd(CommandId::CopyZendok, Sj("&zendok/Win用"),
                  Sj("zendok/Win用棋譜をｸﾘｯﾌﾟﾎﾞｰﾄﾞへコピーする")));
  v.push_back(Cmd(CommandId::CopyEnglishRecord, Sj("英語表記(&E)"),
                  Sj("英語表記の棋譜をｸﾘｯﾌﾟﾎﾞｰﾄﾞへコピーする")));
  v.push_back(Cmd(CommandId::CopyUsi, Sj("&USI形式"),
                  Sj("USIのposition形式で、棋譜をｸﾘｯﾌﾟﾎﾞｰﾄﾞへコピーする")));
  v.push_back(Cmd(CommandId::CopyBoard, Sj("通常(&U)"), Sj("盤面をクリップボードへ出力する"),
                  Sj("盤面コピー")));
  v.push_back(Cmd(CommandId::CopyEnglishBoard, Sj("英語表記(&E)"),
                  Sj("英語表記盤面をクリップボードへ出力する"), Sj("英語盤面コピー")));
  v.push_back(
      Cmd(CommandId::CopySfen, Sj("&SFEN形式"), Sj("SFEN形式で、盤面をｸﾘｯﾌﾟﾎﾞｰﾄﾞへコピーする")));
  v.push_back(Cmd(CommandId::CopyMail1, Sj("メールのコピー(&1)"),
                  Sj("メール形式１をｸﾘｯﾌﾟﾎﾞｰﾄﾞへｺﾋﾟｰする")));
  v.push_back(Cmd(CommandId::CopyMail2, Sj("メールのコピー(&2)"),
                  Sj("メール形式２をｸﾘｯﾌﾟﾎﾞｰﾄﾞへｺﾋﾟｰする")));
  v.push_back(Cmd(CommandId::CopyBitmap, Sj("ﾋﾞｯﾄﾏｯﾌﾟのコピー(&B)"),
                  Sj("ﾋﾞｯﾄﾏｯﾌﾟをｸﾘｯﾌﾟﾎﾞｰﾄﾞへコピーする")));
  v.push_back(Cmd(CommandId::Paste, Sj("棋譜、盤面の貼り付け(&P)"),
                  Sj("ｸﾘｯﾌﾟﾎﾞｰﾄﾞから棋譜、盤面を読み込む"), Sj("貼り付け"), "Ctrl+V"));
  v.push_back(Cmd(CommandId::Settings, Sj("各種設定(&S)..."), Sj("各種設定"), Sj("設定"), "F2"));
  v.push_back(
      Cmd(CommandId::EngineSettings, Sj("エンジンの設定(&U)..."), Sj("検討に使うエンジンの設定")));
  v.push_back(
      Cmd(CommandId::RecordInfo, Sj("棋譜情報(&I)..."), Sj("棋譜情報の編集"), "", "Ctrl+I"));
  v.push_back(Cmd(CommandId::EditComment, Sj("コメントの編集(&*)..."), Sj("棋譜のコメントの編集"),
                  "", "Ctrl+D"));
  v.push_back(Cmd(CommandId::DeleteComments, Sj("コメントの一括削除(&C)"),
                  Sj("棋譜の全てのコメントを削除する。")));
  v.push_back(
      Cmd(CommandId::PromoteVariation, Sj("変化を本譜にする(&P)"), Sj("表示中の変化を本譜にする")));
  v.push_back(Cmd(CommandId::DeleteVariation, Sj("変化を削除(&D)"), Sj("表示中の変化を削除する")));
  v.push_back(
      Cmd(CommandId::GoToBranchPoint, Sj("分岐点へ戻る(&B)"), Sj("変化の分岐点の局面へ戻る")));
  v.push_back(Cmd(CommandId::ListPlayers, Sj("対局者(&P)"), Sj("対局者ﾌｧｲﾙを編集する")));
  v.push_back(Cmd(CommandId::ListEvent, Sj("棋戦(&K)"), Sj("棋戦ﾌｧｲﾙを編集する")));
  v.push_back(Cmd(CommandId::ListOpening, Sj("戦型(&S)"), Sj("戦型ﾌｧｲﾙを編集する")));
  v.push_back(Cmd(CommandId::ListTitle, Sj("表題(&H)"), Sj("表題ﾌｧｲﾙを編集する")));
  v.push_back(Cmd(CommandId::ListUser1, Sj("ﾕｰｻﾞ定義(&1)"), Sj("ﾕｰｻﾞ定義(1)ﾌｧｲﾙを編集する")));
  v.push_back(Cmd(CommandId::ListUser2, Sj("ﾕｰｻﾞ定義(&2)"), Sj("ﾕｰｻﾞ定義(2)ﾌｧｲﾙを編集する")));
  v.push_back(Cmd(CommandId::ListUser3, Sj("ﾕｰｻﾞ定義(&3)"), Sj("ﾕｰｻﾞ定義(3)ﾌｧｲﾙを編集する")));
  v.push_back(Cmd(CommandId::ListUser4, Sj("ﾕｰｻﾞ定義(&4)"), Sj("ﾕｰｻﾞ定義(4)ﾌｧｲﾙを編集する")));
  v.push_back(Cmd(CommandId::ListUser5, Sj("ﾕｰｻﾞ定義(&5)"), Sj("ﾕｰｻﾞ定義(5)ﾌｧｲﾙを編集する")));
  // 対局
  v.push_back(Cmd(CommandId::NewGame, Sj("新規対局(&N)..."), Sj("初手から新たに対局を始める"),
                  Sj("新規対局"), "Ctrl+N"));
  v.push_back(Cmd(CommandId::ContinueGame, Sj("継続対局(&C)"), Sj("現在の局面から対局を開始する"),
                  Sj("継続対局"), "Ctrl+Y"));
  v.push_back(Cmd(CommandId::ResumeGame, Sj("中断局面から再開(&S)"),
                  Sj("中断局面まで進めて、対局を再開する"), Sj("再開"), "Ctrl+A"));
  v.push_back(Cmd(CommandId::ChangePlayers, Sj("対局者変更(&P)..."), Sj("対局者名を変更する")));
  v.push_back(Cmd(CommandId::OpenReplayWindow, Sj("棋譜の再現(&K)"), Sj("棋譜を再現する"),
                  Sj("棋譜の再現"), "Ctrl+K"));
  v.push_back(Cmd(CommandId::Analysis, Sj("検討の開始/停止(&A)"),
                  Sj("エンジンで局面を検討する/検討をやめる"), "", "Ctrl+Shift+A"));
  v.push_back(
      Cmd(CommandId::MateSearch, Sj("詰み探索(&M)..."), Sj("エンジンで表示中の局面の詰みを探す")));
  v.push_back(Cmd(CommandId::AnalyseRecord, Sj("棋譜解析(&Z)..."),
                  Sj("エンジンで棋譜の全ての局面を解析し、評価値と読み筋をコメントに書く")));
  v.push_back(Cmd(CommandId::Resign, Sj("投了(&G)"), Sj("投了する"), Sj("投了"), "Ctrl+G"));
  v.push_back(Cmd(CommandId::Suspend, Sj("中断(&Q)"), Sj("対局を中断する"), "", "Ctrl+Q"));
  v.push_back(Cmd(CommandId::Impasse, Sj("持将棋(&J)"), Sj("持将棋として対局を終了する")));
  v.push_back(
      Cmd(CommandId::Mated, Sj("詰み(&T)"), Sj("詰みとして棋譜の入力を終了する（詰将棋用）")));
  v.push_back(Cmd(CommandId::TakeBackTwo, Sj("待った(&R)"), Sj("待ったをする（２手戻す）"),
                  Sj("待った"), "Ctrl+R"));
  v.push_back(Cmd(CommandId::TakeBackOne, Sj("１手戻す(&B)"), Sj("１手戻す"), "", "Ctrl+B"));
  v.push_back(
      Cmd(CommandId::StepForwardInGame, Sj("１手進める(&F)"), Sj("１手進める"), "", "Ctrl+F"));
  v.push_back(Cmd(CommandId::SuspendAndMail, Sj("中断し、ﾒｰﾙを出力(&W)"),
                  Sj("中断し、メール(形式１)をファイルとクッリプボードへ出力"), "", "Ctrl+W"));
  // 盤面編集
  v.push_back(Cmd(CommandId::BoardEditing, Sj("盤面編集の開始(&E)"), Sj("盤面編集の開始/終了"), "",
                  "Ctrl+E"));
  v.push_back(Cmd(CommandId::EvenSetup, Sj("平手初期配置(&H)"), Sj("盤面を平手の初期配置にする")));
  v.push_back(Cmd(CommandId::TsumeSetup, Sj("詰将棋用配置(&M)"), Sj("詰将棋用の配置とする")));
  v.push_back(Cmd(CommandId::AllToBox, Sj("全ての駒を駒箱へ(&K)"), Sj("全ての駒を駒箱へ移動する")));
  v.push_back(Cmd(CommandId::BoxToWhiteHand, Sj("駒箱の駒を後手の持駒に(&G)"),
                  Sj("駒箱の玉以外のすべての駒を後手の持駒にする")));
  v.push_back(Cmd(CommandId::SwapSides, Sj("先後反転(&I)"), Sj("先手と後手の配置を入れ替える")));
  v.push_back(Cmd(CommandId::ToggleSideToMove, Sj("手番変更(&T)"), Sj("手番を変更する")));
  // 表示
  ViewCommand rotate = Cmd(CommandId::RotateBoard, Sj("盤面の回転(&T)"),
                           Sj("盤面表示の上下を回転する"), "", "Ctrl+T", true);
  rotate.shortcutText = "Crtl+T";  // the label the menu has always shown
  v.push_back(rotate);
  v.push_back(Cmd(CommandId::CommentPane, Sj("棋譜コメント(&*)"), Sj("棋譜コメントの表示/非表示"),
                  "", "", true));
  v.push_back(Cmd(CommandId::TurnEmphasis, Sj("手番強調(&E)"), Sj("手番強調表示のオン/オフ"), "",
                  "", true));
  v.push_back(Cmd(CommandId::LastMarkNone, Sj("強調表示しない(&N)"),
                  Sj("最後に移動した駒の強調表示をしない"), "", "", true));
  v.push_back(Cmd(CommandId::LastMarkOverlay, Sj("重ね塗り(&A)"),
                  Sj("最後に移動した駒を重ね塗りで強調表示"), "", "", true));
  v.push_back(Cmd(CommandId::LastMarkColour, Sj("指定の色に(&D)"),
                  Sj("最後に移動した駒を指定の色で強調表示"), "", "", true));
  v.push_back(Cmd(CommandId::MainToolbar, Sj("メインツールバー(&M)"),
                  Sj("メインツールバーの表示/非表示"), "", "", true));
  v.push_back(Cmd(CommandId::ReplayToolbar, Sj("再現ツールバー(&R)"), Sj("再現ﾂｰﾙﾊﾞｰの表示/非表示"),
                  "", "", true));
  v.push_back(Cmd(CommandId::StatusBar, Sj("ステータスバー(&S)"), Sj("ステータスバーの表示/非表示"),
                  "", "", true));
  ViewCommand zoomIn = Cmd(CommandId::ZoomIn, Sj("拡大(&I)"), Sj("盤面を拡大する"), "", "Ctrl++");
  zoomIn.altKey = "Ctrl+=";  // the same key without Shift
  v.push_back(zoomIn);
  v.push_back(Cmd(CommandId::ZoomOut, Sj("縮小(&O)"), Sj("盤面を縮小する"), "", "Ctrl+-"));
  v.push_back(Cmd(CommandId::ZoomNormal, Sj("標準の大きさ(&N)"), Sj("盤面を標準の大きさで表示する"),
                  "", "Ctrl+0"));
  for (std::size_t i = 0; i < kZoomSteps.size(); ++i) {
    const std::string percent = std::to_string(kZoomSteps[i]) + "%";
    v.push_back(Cmd(ZoomStepCommand(static_cast<int>(i)), percent,
                    Sj("盤面を") + percent + Sj("の大きさで表示する"), "", "", true));
  }
  v.push_back(Cmd(CommandId::FitToWindow, Sj("ウィンドウに合わせる(&W)"),
                  Sj("盤面をウィンドウの大きさに合わせる"), "", "", true));
  v.push_back(
      Cmd(CommandId::LanguageJapanese, Sj("日本語(&J)"), Sj("日本語で表示する"), "", "", true));
  v.push_back(Cmd(CommandId::LanguageEnglish, "&English", Sj("英語で表示する"), "", "", true));
  v.push_back(Cmd(CommandId::LanguageOfDesktop, Sj("デスクトップの言語(&D)"),
                  Sj("デスクトップの言語で表示する"), "", "", true));
  v.push_back(Cmd(CommandId::BoardColour, Sj("盤面色(&B)..."), Sj("盤面の色の設定")));
  v.push_back(Cmd(CommandId::StandColour, Sj("駒台色(&P)..."), Sj("駒台色の設定")));
  v.push_back(
      Cmd(CommandId::LastPieceColour, Sj("最終駒の色(&L)..."), Sj("最後に移動した駒の色の設定")));
  v.push_back(Cmd(CommandId::LastMoveColour, Sj("棋譜最終手の色(&K)..."),
                  Sj("棋譜ウィンドウの最終手の色の設定")));
  v.push_back(Cmd(CommandId::BackgroundColour, Sj("背景色(&H)..."), Sj("背景色の設定")));
  v.push_back(Cmd(CommandId::InfoFont, Sj("情報フォント(&I)..."),
                  Sj("右上の情報表示用フォントを設定する")));
  v.push_back(
      Cmd(CommandId::StatusFont, Sj("メッセージフォント(&M)..."), Sj("メッセージフォントの設定")));
  v.push_back(Cmd(CommandId::RecordFont, Sj("棋譜フォント(&K)..."), Sj("棋譜フォントの設定")));
  v.push_back(Cmd(CommandId::CoordinateFont, Sj("座標フォント(&Z)..."), Sj("座標フォントの設定")));
  v.push_back(Cmd(CommandId::PieceSettings, Sj("駒の設定(&P)..."), Sj("駒Bitmapの設定")));
  v.push_back(Cmd(CommandId::RecordWindow, Sj("棋譜ウィンドウ(&K)"),
                  Sj("棋譜ウィンドウの表示/非表示"), "", "Ctrl+L", true));
  v.push_back(Cmd(CommandId::EvaluationGraph, Sj("評価値グラフ(&G)"),
                  Sj("コメントの評価値のグラフの表示/非表示"), "", "", true));
  v.push_back(Cmd(CommandId::SingleWindow, Sj("1ウィンドウ表示(&1)"),
                  Sj("棋譜ウィンドウを盤面の横に並べ、1つのウィンドウで表示する"), "", "", true));
  // ヘルプ
  v.push_back(Cmd(CommandId::Help, Sj("ヘルプ(&H)"), Sj("ヘルプを表示する"), Sj("ヘルプ"), "F1"));
  v.push_back(Cmd(CommandId::WebPage, Sj("森金のホームページ(&K)"),
                  Sj("森金のホームページをアクセスする")));
  v.push_back(Cmd(CommandId::About, Sj("バージョン情報(&A)..."),
                  Sj("ﾌﾟﾛｸﾞﾗﾑのﾊﾞｰｼﾞｮﾝと著作権を表示"), Sj("ﾊﾞｰｼﾞｮﾝ情報")));
  // The replay toolbar: prompt and tip are the same text.
  for (auto [id, text] :
       {std::pair{CommandId::JumpToStart, "開始局面へ"},
        std::pair{CommandId::RunBack, "連続して戻す"}, std::pair{CommandId::ReplayBack, "１手戻す"},
        std::pair{CommandId::StopReplay, "再現停止"},
        std::pair{CommandId::ReplayForward, "１手進める"},
        std::pair{CommandId::RunForward, "連続して進める"},
        std::pair{CommandId::JumpToEnd, "最終局面へ"}}) {
    const std::string sj = Utf8ToCp932(text);
    v.push_back(Cmd(id, sj, sj, sj));
  }
  return v;
}

MenuEntry C(CommandId id) {
  MenuEntry e;
  e.kind = MenuEntry::Command;
  e.id = id;
  return e;
}
MenuEntry Sep() {
  return MenuEntry{};
}
MenuEntry Sub(const std::string& label, std::vector<MenuEntry> items) {
  MenuEntry e;
  e.kind = MenuEntry::Submenu;
  e.label = label;
  e.items = std::move(items);
  return e;
}

MenuEntry ZoomMenu() {
  std::vector<MenuEntry> items = {C(CommandId::ZoomIn), C(CommandId::ZoomOut),
                                  C(CommandId::ZoomNormal), Sep()};
  for (int k = 0; IsZoomStepCommand(ZoomStepCommand(k)); ++k)
    items.push_back(C(ZoomStepCommand(k)));
  items.push_back(Sep());
  items.push_back(C(CommandId::FitToWindow));
  return Sub(Sj("表示倍率(&Z)"), std::move(items));
}

std::vector<MenuEntry> BuildMenuBar() {
  return {
      Sub(Sj("ﾌｧｲﾙ(&F)"),
          {C(CommandId::Open), C(CommandId::Save), Sep(), C(CommandId::SaveMail1),
           C(CommandId::SaveMail2), C(CommandId::SaveMailAs), Sep(),
           Sub(Sj("印刷(&P)"), {C(CommandId::PrintBoard), C(CommandId::PrintRecord)}),
           Sub(Sj("印刷プレビュー(&V)"), {C(CommandId::PreviewBoard), C(CommandId::PreviewRecord)}),
           Sep(), C(CommandId::RecentFirst), Sep(), C(CommandId::Exit)}),
      Sub(Sj("編集(&E)"),
          {Sub(Sj("棋譜のコピー(&K)"),
               {C(CommandId::CopyTov), C(CommandId::CopyTo2), C(CommandId::CopyZendok),
                C(CommandId::CopyEnglishRecord), C(CommandId::CopyUsi)}),
           Sub(Sj("盤面のコピー(&D)"),
               {C(CommandId::CopyBoard), C(CommandId::CopyEnglishBoard), C(CommandId::CopySfen)}),
           C(CommandId::CopyMail1), C(CommandId::CopyMail2), C(CommandId::CopyBitmap),
           C(CommandId::Paste), Sep(), C(CommandId::Settings), C(CommandId::EngineSettings), Sep(),
           C(CommandId::RecordInfo), C(CommandId::EditComment), C(CommandId::DeleteComments), Sep(),
           Sub(Sj("変化(&V)"), {C(CommandId::PromoteVariation), C(CommandId::DeleteVariation),
                                C(CommandId::GoToBranchPoint)}),
           Sep(),
           Sub(Sj("ﾃｷｽﾄﾌｧｲﾙの編集"),
               {C(CommandId::ListPlayers), C(CommandId::ListEvent), C(CommandId::ListOpening),
                C(CommandId::ListTitle), C(CommandId::ListUser1), C(CommandId::ListUser2),
                C(CommandId::ListUser3), C(CommandId::ListUser4), C(CommandId::ListUser5)})}),
      Sub(Sj("対局(&P)"),
          {C(CommandId::NewGame), C(CommandId::ContinueGame), C(CommandId::ResumeGame),
           C(CommandId::ChangePlayers), Sep(), C(CommandId::OpenReplayWindow),
           C(CommandId::Analysis), C(CommandId::AnalyseRecord), C(CommandId::MateSearch), Sep(),
           C(CommandId::Resign), C(CommandId::Suspend), C(CommandId::Impasse), C(CommandId::Mated),
           C(CommandId::TakeBackTwo), C(CommandId::TakeBackOne), C(CommandId::StepForwardInGame),
           C(CommandId::SuspendAndMail)}),
      Sub(Sj("盤面編集(&B)"),
          {C(CommandId::BoardEditing), Sep(), C(CommandId::EvenSetup), C(CommandId::TsumeSetup),
           C(CommandId::AllToBox), C(CommandId::BoxToWhiteHand), C(CommandId::SwapSides),
           C(CommandId::ToggleSideToMove)}),
      Sub(Sj("表示(&V)"),
          {C(CommandId::RotateBoard), C(CommandId::CommentPane), C(CommandId::TurnEmphasis),
           Sub(Sj("最終駒(&L)"), {C(CommandId::LastMarkNone), C(CommandId::LastMarkOverlay),
                                  C(CommandId::LastMarkColour)}),
           ZoomMenu(),
           Sub(Sj("表示言語(&G)"), {C(CommandId::LanguageJapanese), C(CommandId::LanguageEnglish),
                                    C(CommandId::LanguageOfDesktop)}),
           C(CommandId::MainToolbar), C(CommandId::ReplayToolbar), C(CommandId::StatusBar), Sep(),
           Sub(Sj("色の設定(&C)"),
               {C(CommandId::BoardColour), C(CommandId::StandColour), C(CommandId::LastPieceColour),
                C(CommandId::LastMoveColour), C(CommandId::BackgroundColour)}),
           Sub(Sj("フォントの設定(&F)"), {C(CommandId::InfoFont), C(CommandId::StatusFont),
                                          C(CommandId::RecordFont), C(CommandId::CoordinateFont)}),
           C(CommandId::PieceSettings), Sep(), C(CommandId::RecordWindow),
           C(CommandId::SingleWindow), C(CommandId::EvaluationGraph)}),
      Sub(Sj("ﾍﾙﾌﾟ(&H)"),
          {C(CommandId::Help), Sep(), C(CommandId::WebPage), Sep(), C(CommandId::About)}),
  };
}

bool Busy(const CommandState& s) {
  return s.replayRunning;
}
bool InGameOrPreview(ViewMode m) {
  return InGame(m) || m == ViewMode::Preview;
}

// While a piece is lifted in viewing, nothing may change the board or the
// record under it: what would waits until the piece is put down.
bool WaitsForTheLift(CommandId id) {
  if (IsRecentFileCommand(id)) return true;
  switch (id) {
    case CommandId::NewGame:
    case CommandId::ContinueGame:
    case CommandId::Open:
    case CommandId::BoardEditing:
    case CommandId::Paste:
    case CommandId::ReplayForward:
    case CommandId::ReplayBack:
    case CommandId::RunForward:
    case CommandId::RunBack:
    case CommandId::JumpToEnd:
    case CommandId::JumpToStart:
      return true;
    default:
      return false;
  }
}

// The line commands: outside a game and editing, while nothing steps.
bool ViewingAtRest(const CommandState& s) {
  return s.mode == ViewMode::Viewing && !Busy(s);
}

bool Enabled(CommandId id, const CommandState& s) {
  const ViewMode m = s.mode;
  const bool preview = m == ViewMode::Preview;
  if (m == ViewMode::ViewingLifted && WaitsForTheLift(id)) return false;
  if (IsRecentFileCommand(id))
    return !InGameOrPreview(m) && !Busy(s) && (id != CommandId::RecentFirst || s.recentCount > 0);
  // Not under a lifted piece, whose grab point is in the old scale; the
  // preview's own keys zoom the page.
  const bool zoomable = !preview && !IsLifted(m);
  if (IsZoomStepCommand(id)) return zoomable;
  switch (id) {
    case CommandId::ZoomIn:
      return zoomable && ZoomInStep(s.zoom) > s.zoom;
    case CommandId::ZoomOut:
      return zoomable && ZoomOutStep(s.zoom) < s.zoom;
    case CommandId::ZoomNormal:
    case CommandId::FitToWindow:
      return zoomable;
    // Not where the record window is hidden for the mode (editing, the
    // preview), nor under a lifted piece.
    case CommandId::SingleWindow:
      return zoomable && !InEditing(m);
    default:
      break;
  }
  switch (id) {
    case CommandId::NewGame:
    case CommandId::ContinueGame:
    case CommandId::Open:
      return !InGameOrPreview(m) && !Busy(s);
    case CommandId::ResumeGame:  // only outside modes 0..3 and the preview
      return (m == ViewMode::Viewing || m == ViewMode::Replaying) && !Busy(s);
    case CommandId::ChangePlayers:
    case CommandId::CommentPane:
    case CommandId::TurnEmphasis:
    case CommandId::PieceSettings:
    case CommandId::MainToolbar:
    case CommandId::ReplayToolbar:
      return !preview;
    case CommandId::OpenReplayWindow:
      return m == ViewMode::Viewing;
    case CommandId::Analysis:  // follows the board while viewing, replaying and playing
      return !InEditing(m) && !preview;
    case CommandId::EngineSettings:
      return !InGameOrPreview(m) && !Busy(s);
    case CommandId::MateSearch:  // a position of the record at rest, and an engine to ask
      return m == ViewMode::Viewing && !Busy(s) && s.engineListed && s.mateTargetShown;
    case CommandId::AnalyseRecord:  // writes into the comments of the line shown
      return m == ViewMode::Viewing && !Busy(s);
    case CommandId::Resign:
    case CommandId::Suspend:
    case CommandId::Impasse:
    case CommandId::Mated:
    case CommandId::SuspendAndMail:
      return InGame(m);
    case CommandId::TakeBackTwo:
      return m == ViewMode::Playing && s.plyCount >= 2 && !Busy(s);
    case CommandId::TakeBackOne:
      return m == ViewMode::Playing && s.plyCount > 0;
    case CommandId::StepForwardInGame:
      return m == ViewMode::Playing && HasStoredContinuation(s);
    case CommandId::BoardEditing:
      return !InGameOrPreview(m);
    case CommandId::EvenSetup:
    case CommandId::TsumeSetup:
    case CommandId::AllToBox:
    case CommandId::BoxToWhiteHand:
    case CommandId::SwapSides:
    case CommandId::ToggleSideToMove:
      return InEditing(m);
    case CommandId::DeleteComments:
      return s.anyComment;
    case CommandId::Save:
      return !preview && !Busy(s);
    case CommandId::Paste:
      return !InGameOrPreview(m) && !Busy(s) && s.clipboardHasText;
    case CommandId::CopyBoard:
    case CommandId::CopySfen:
    case CommandId::PrintBoard:
    case CommandId::Settings:
    case CommandId::Exit:
      return !Busy(s);
    case CommandId::PreviewBoard:
    case CommandId::PreviewRecord:
      return !IsLifted(m) && !preview;
    case CommandId::StandColour:
    case CommandId::StatusFont:
    case CommandId::RecordFont:
    case CommandId::CoordinateFont:
      return !preview && !IsLifted(m);
    case CommandId::PromoteVariation:
      return ViewingAtRest(s) && s.lineCanBePromoted;
    case CommandId::DeleteVariation:
      return ViewingAtRest(s) && s.variationShown;
    case CommandId::GoToBranchPoint:
      return ViewingAtRest(s) && s.branchPointBehind;
    case CommandId::StopReplay:
      return Busy(s);
    case CommandId::JumpToStart:
    case CommandId::RunBack:
    case CommandId::ReplayBack:
      return !Busy(s) && s.plyCount > 0;
    case CommandId::ReplayForward:
    case CommandId::RunForward:
    case CommandId::JumpToEnd:
      return !Busy(s) && HasStoredContinuation(s);
    default:
      return FindViewCommand(id) != nullptr;
  }
}

bool Checked(CommandId id, const CommandState& s) {
  if (IsZoomStepCommand(id))
    return !s.fitToWindow && s.zoom == kZoomSteps[static_cast<std::size_t>(ZoomStepIndex(id))];
  switch (id) {
    case CommandId::FitToWindow:
      return s.fitToWindow;
    case CommandId::RotateBoard:
      return s.rotated;
    case CommandId::CommentPane:
      return s.commentPaneShown;
    case CommandId::TurnEmphasis:
      return s.turnEmphasis;
    case CommandId::LastMarkNone:
      return s.lastMoveMark == LastMoveUnmarked;
    case CommandId::LastMarkOverlay:
      return s.lastMoveMark == LastMoveOverlaid;
    case CommandId::LastMarkColour:
      return s.lastMoveMark == LastMovePainted;
    case CommandId::RecordWindow:
      return s.recordWindowShown;
    case CommandId::EvaluationGraph:
      return s.evaluationGraphShown;
    case CommandId::LanguageJapanese:
      return s.languageChoice == DisplayLanguage::Japanese;
    case CommandId::LanguageEnglish:
      return s.languageChoice == DisplayLanguage::English;
    case CommandId::LanguageOfDesktop:
      return !s.languageChoice;
    case CommandId::SingleWindow:
      return s.singleWindow;
    case CommandId::MainToolbar:
      return s.mainToolbarShown;
    case CommandId::ReplayToolbar:
      return s.replayToolbarShown;
    case CommandId::StatusBar:
      return s.statusBarShown;
    default:
      return false;
  }
}

}  // namespace

const std::vector<ViewCommand>& ViewCommands() {
  static const std::vector<ViewCommand> commands = BuildCommands();
  return commands;
}

const ViewCommand* FindViewCommand(CommandId id) {
  const auto& all = ViewCommands();
  auto it = std::find_if(all.begin(), all.end(), [id](const ViewCommand& c) { return c.id == id; });
  return it == all.end() ? nullptr : &*it;
}

const std::vector<MenuEntry>& MenuBar() {
  static const std::vector<MenuEntry> menus = BuildMenuBar();
  return menus;
}

const std::vector<CommandId>& MainToolbarCommands() {
  using enum CommandId;
  static const std::vector<CommandId> ids = {
      Open,     Save,        PrintBoard, None,         CopyBoard,  Paste,
      Settings, None,        NewGame,    ContinueGame, ResumeGame, OpenReplayWindow,
      Resign,   TakeBackTwo, None,       Help,         About};
  return ids;
}

const std::vector<CommandId>& ReplayToolbarCommands() {
  using enum CommandId;
  static const std::vector<CommandId> ids = {JumpToStart,   RunBack,    ReplayBack, StopReplay,
                                             ReplayForward, RunForward, JumpToEnd};
  return ids;
}

std::string MenuText(CommandId id, ViewMode mode) {
  const ViewCommand* c = FindViewCommand(id);
  if (!c) return "";
  std::string label = c->label;
  if (id == CommandId::BoardEditing && InEditing(mode)) label = Sj("盤面編集の終了(&E)");
  return c->shortcutText.empty() ? label : label + "\t" + c->shortcutText;
}

std::string WindowTitle(ViewMode mode, const std::string& recordName) {
  const std::string product = kProductName;
  switch (mode) {
    case ViewMode::Playing:
    case ViewMode::PlayingLifted:
      return recordName + " - " + product + Sj("（対局中）");
    case ViewMode::Editing:
    case ViewMode::EditingLifted:
      return product + Sj("（盤面編集中）");
    case ViewMode::Replaying:
      return recordName + " - " + product + Sj("（再現中）");
    case ViewMode::Preview:
      return recordName.empty() ? product + Sj("（プレビュー）")
                                : recordName + " - " + product + Sj("（プレビュー）");
    case ViewMode::Viewing:
    default:
      return recordName.empty() ? product : recordName + " - " + product;
  }
}

bool HasStoredContinuation(const CommandState& s) {
  return s.plyCount < s.recordLength - 1 || (s.recordLength == s.plyCount + 1 && s.lastEntryIsMove);
}

void TakeRecordState(const GameRecord& record, int plyCount, CommandState& state) {
  state.plyCount = plyCount;
  state.recordLength = record.recordLength;
  state.lastEntryIsMove =
      record.recordLength > 0 && !IsEndMarker(record.entries[record.recordLength].to);
  state.anyComment = record.AnyComment();
  state.lineCanBePromoted = LineCanBePromoted(record);
  state.variationShown = VariationShown(record, plyCount) != 0;
  state.branchPointBehind = BranchPointBehind(record, plyCount) != 0;
}

CommandStatus CommandRule(CommandId id, const CommandState& state) {
  return {Enabled(id, state), Checked(id, state)};
}

bool TopMenuEnabled(int position, const CommandState& state) {
  if (position < 4 && state.toolbarReplayRunning) return false;
  if (state.mode == ViewMode::Preview && (position == 2 || position == 3)) return false;
  return true;
}

}  // namespace tovu
