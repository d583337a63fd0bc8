<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ja_JP">
<context>
    <name>NewGameSheet</name>
    <message>
        <source>新規対局</source>
        <translation>New Game</translation>
    </message>
</context>
<context>
    <name>PlayerNamesPage</name>
    <message>
        <source>対局者名</source>
        <translation>Players</translation>
    </message>
    <message>
        <source>手合：</source>
        <translation>Handicap:</translation>
    </message>
    <message>
        <source>先手：</source>
        <translation>Black:</translation>
    </message>
    <message>
        <source>後手：</source>
        <translation>White:</translation>
    </message>
    <message>
        <source>設定...</source>
        <translation>Options...</translation>
    </message>
</context>
<context>
    <name>TimeControlPage</name>
    <message>
        <source>持ち時間</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>方式：</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>対局者ごとに決める</source>
        <translation>Set for each player</translation>
    </message>
    <message>
        <source>秒読み</source>
        <translation>Byoyomi</translation>
    </message>
    <message>
        <source>加算</source>
        <translation>Increment</translation>
    </message>
    <message>
        <source>先手：</source>
        <translation>Black:</translation>
    </message>
    <message>
        <source>分</source>
        <translation> min</translation>
    </message>
    <message>
        <source>秒</source>
        <translation> s</translation>
    </message>
    <message>
        <source>後手：</source>
        <translation>White:</translation>
    </message>
</context>
<context>
    <name>TovuInfoPage</name>
    <message>
        <source>棋譜情報</source>
        <translation>Record Info</translation>
    </message>
    <message>
        <source>表題：</source>
        <translation>Title:</translation>
    </message>
    <message>
        <source>棋戦：</source>
        <translation>Event:</translation>
    </message>
    <message>
        <source>戦型：</source>
        <translation>Opening:</translation>
    </message>
    <message>
        <source>（未定義）</source>
        <translation>(Not defined)</translation>
    </message>
</context>
<context>
    <name>tovu::AnalysisCommands</name>
    <message>
        <source>エンジンの設定</source>
        <translation>Engine Settings</translation>
    </message>
    <message>
        <source>エンジンの一覧を読めません。
</source>
        <translation>Cannot read the list of engines.
</translation>
    </message>
    <message>
        <source>エンジンの一覧を保存できません。</source>
        <translation>Cannot save the list of engines.</translation>
    </message>
    <message>
        <source>エンジンがありません。「エンジンの設定」で追加してください。</source>
        <translation>There is no engine. Add one in &quot;Engine Settings&quot;.</translation>
    </message>
</context>
<context>
    <name>tovu::AnalysisWindow</name>
    <message>
        <source>検討 - %1</source>
        <translation>Analysis - %1</translation>
    </message>
    <message>
        <source>候補</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>評価値</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>深さ</source>
        <translation>Depth</translation>
    </message>
    <message>
        <source>ノード数</source>
        <translation>Nodes</translation>
    </message>
    <message>
        <source>読み筋</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>候補手の数(&amp;M):</source>
        <translation>Candidate &amp;moves:</translation>
    </message>
    <message>
        <source>変化として追加(&amp;V)</source>
        <translation>Add as &amp;Variation</translation>
    </message>
    <message>
        <source>停止(&amp;S)</source>
        <translation>&amp;Stop</translation>
    </message>
    <message>
        <source>エンジン「%1」を起動しています...</source>
        <translation>Starting the engine &quot;%1&quot;...</translation>
    </message>
    <message>
        <source>閉じる(&amp;C)</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>tovu::BoardInput</name>
    <message>
        <source>中断し、メールを出力(&amp;W)</source>
        <translation>Suspend and &amp;Write Mail</translation>
    </message>
    <message>
        <source>盤面編集の終了(&amp;E)</source>
        <translation>&amp;End Board Editing</translation>
    </message>
</context>
<context>
    <name>tovu::BoardPainter</name>
    <message>
        <source>下手</source>
        <translation>Lower</translation>
    </message>
    <message>
        <source>先手</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>上手</source>
        <translation>Upper</translation>
    </message>
    <message>
        <source>後手</source>
        <translation>White</translation>
    </message>
    <message>
        <source>駒箱</source>
        <translation>Box</translation>
    </message>
</context>
<context>
    <name>tovu::CTovuInfoPage</name>
    <message>
        <source>棋譜情報</source>
        <translation>Record Info</translation>
    </message>
    <message>
        <source>%1：</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>（未定義）</source>
        <translation>(Not defined)</translation>
    </message>
</context>
<context>
    <name>tovu::ChangePlayersDialog</name>
    <message>
        <source>対局者変更</source>
        <translation>Change Players</translation>
    </message>
    <message>
        <source>ｷｬﾝｾﾙ</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>tovu::ClipboardCommands</name>
    <message>
        <source>クリップボードへビットマップを出力しました。</source>
        <translation>The board picture was copied to the clipboard.</translation>
    </message>
    <message>
        <source>エラー</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>tovu::CommentEditor</name>
    <message>
        <source>棋譜のコメント</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>ｷｬﾝｾﾙ</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>削除</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>tovu::EditingCommands</name>
    <message>
        <source>テキストファイル(%1)の編集に失敗しました。</source>
        <translation>Could not open the text file (%1) for editing.</translation>
    </message>
</context>
<context>
    <name>tovu::EngineOptionsDialog</name>
    <message>
        <source>オプション - %1</source>
        <translation>Options - %1</translation>
    </message>
    <message>
        <source>エンジンの実行中にだけ使えます</source>
        <translation>Only available while the engine runs</translation>
    </message>
    <message>
        <source>参照...</source>
        <translation>Browse...</translation>
    </message>
    <message>
        <source>ｷｬﾝｾﾙ</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>tovu::EngineSettingsDialog</name>
    <message>
        <source>エンジンの設定</source>
        <translation>Engine Settings</translation>
    </message>
    <message>
        <source>追加(&amp;A)...</source>
        <translation>&amp;Add...</translation>
    </message>
    <message>
        <source>削除(&amp;D)</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>複製(&amp;C)</source>
        <translation>Dupli&amp;cate</translation>
    </message>
    <message>
        <source>既定にする(&amp;S)</source>
        <translation>&amp;Set as Default</translation>
    </message>
    <message>
        <source>オプション(&amp;O)...</source>
        <translation>&amp;Options...</translation>
    </message>
    <message>
        <source>エンジン(&amp;E):</source>
        <translation>&amp;Engines:</translation>
    </message>
    <message>
        <source>ｷｬﾝｾﾙ</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>エンジンの追加</source>
        <translation>Add Engine</translation>
    </message>
    <message>
        <source>%1（既定）</source>
        <translation>%1 (default)</translation>
    </message>
    <message>
        <source>エンジンを追加できません。
</source>
        <translation>Cannot add the engine.
</translation>
    </message>
</context>
<context>
    <name>tovu::EvaluationGraph</name>
    <message>
        <source>評価値グラフ</source>
        <translation>Evaluation Graph</translation>
    </message>
    <message>
        <source>先手の評価値</source>
        <translation>Evaluation for Black</translation>
    </message>
</context>
<context>
    <name>tovu::JumpDialog</name>
    <message>
        <source>指定手数へ</source>
        <translation>Go to Move</translation>
    </message>
    <message>
        <source>手数：</source>
        <translation>Move:</translation>
    </message>
</context>
<context>
    <name>tovu::MainWindow</name>
    <message>
        <source>メイン</source>
        <translation>Main</translation>
    </message>
    <message>
        <source>再現</source>
        <translation>Replay</translation>
    </message>
    <message>
        <source>バージョン情報</source>
        <translation>About Tovu</translation>
    </message>
    <message>
        <source>説明書の表示に失敗しました。</source>
        <translation>Could not show the manual.</translation>
    </message>
</context>
<context>
    <name>tovu::MateCommands</name>
    <message>
        <source>詰み探索</source>
        <translation>Mate Search</translation>
    </message>
    <message>
        <source>エンジンの一覧を読めません。
</source>
        <translation>Cannot read the list of engines.
</translation>
    </message>
    <message>
        <source>エンジンがありません。「エンジンの設定」で追加してください。</source>
        <translation>There is no engine. Add one in &quot;Engine Settings&quot;.</translation>
    </message>
</context>
<context>
    <name>tovu::MateSearchDialog</name>
    <message>
        <source>詰み探索</source>
        <translation>Mate Search</translation>
    </message>
    <message>
        <source> 秒</source>
        <translation> s</translation>
    </message>
    <message>
        <source>エンジン(&amp;E):</source>
        <translation>&amp;Engine:</translation>
    </message>
    <message>
        <source>制限時間(&amp;T):</source>
        <translation>&amp;Time limit:</translation>
    </message>
    <message>
        <source>探索開始(&amp;S)</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>停止(&amp;S)</source>
        <translation>&amp;Stop</translation>
    </message>
    <message>
        <source>変化として追加(&amp;V)</source>
        <translation>Add as &amp;Variation</translation>
    </message>
    <message>
        <source>閉じる(&amp;C)</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>探索を止めています...</source>
        <translation>Stopping the search...</translation>
    </message>
    <message>
        <source>エンジン「%1」</source>
        <translation>Engine &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>tovu::NewGameSheet</name>
    <message>
        <source>ｷｬﾝｾﾙ</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>tovu::PieceImages</name>
    <message>
        <source>%1 が読み込めません。</source>
        <translation>Cannot read %1.</translation>
    </message>
    <message>
        <source>set_piece_col() 駒リソースがロードできません。</source>
        <translation>set_piece_col() cannot load the piece resource.</translation>
    </message>
    <message>
        <source>駒リソースS_2がロードできません。</source>
        <translation>Cannot load the piece resource S_2.</translation>
    </message>
    <message>
        <source>エラー</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Bitmap(%1) がロードできません。</source>
        <translation>Cannot load the bitmap (%1).</translation>
    </message>
</context>
<context>
    <name>tovu::PieceSettingsDialog</name>
    <message>
        <source>駒の設定</source>
        <translation>Piece Settings</translation>
    </message>
    <message>
        <source>駒</source>
        <translation>Pieces</translation>
    </message>
    <message>
        <source>&amp;16色用</source>
        <translation>&amp;16 colours</translation>
    </message>
    <message>
        <source>標準(&amp;S)</source>
        <translation>&amp;Standard</translation>
    </message>
    <message>
        <source>一文字駒(ベクター)(&amp;1)</source>
        <translation>&amp;One-kanji pieces (vector)</translation>
    </message>
    <message>
        <source>二文字駒(ベクター)(&amp;2)</source>
        <translation>&amp;Two-kanji pieces (vector)</translation>
    </message>
    <message>
        <source>外部駒</source>
        <translation>External pieces</translation>
    </message>
    <message>
        <source>外部駒使用(&amp;G)</source>
        <translation>&amp;Use external pieces</translation>
    </message>
    <message>
        <source>参照(&amp;R)...</source>
        <translation>&amp;Browse...</translation>
    </message>
    <message>
        <source>ｷｬﾝｾﾙ</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>外部駒ファイルの設定</source>
        <translation>External Piece File</translation>
    </message>
</context>
<context>
    <name>tovu::PlayerNamesPage</name>
    <message>
        <source>平手</source>
        <translation>Even</translation>
    </message>
    <message>
        <source>香落ち</source>
        <translation>Lance</translation>
    </message>
    <message>
        <source>角落ち</source>
        <translation>Bishop</translation>
    </message>
    <message>
        <source>飛車落ち</source>
        <translation>Rook</translation>
    </message>
    <message>
        <source>飛香落ち</source>
        <translation>Rook and Lance</translation>
    </message>
    <message>
        <source>二枚落ち</source>
        <translation>Two pieces</translation>
    </message>
    <message>
        <source>四枚落ち</source>
        <translation>Four pieces</translation>
    </message>
    <message>
        <source>六枚落ち</source>
        <translation>Six pieces</translation>
    </message>
    <message>
        <source>先手：</source>
        <translation>Black:</translation>
    </message>
    <message>
        <source>下手：</source>
        <translation>Lower (Black):</translation>
    </message>
    <message>
        <source>後手：</source>
        <translation>White:</translation>
    </message>
    <message>
        <source>上手：</source>
        <translation>Upper (White):</translation>
    </message>
    <message>
        <source>人間</source>
        <translation>Human</translation>
    </message>
</context>
<context>
    <name>tovu::PrintJob</name>
    <message>
        <source>印刷の中止</source>
        <translation>Stop printing</translation>
    </message>
    <message>
        <source>中止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>印刷エラー(StartDoc)</source>
        <translation>Printing error (StartDoc)</translation>
    </message>
    <message>
        <source>印刷エラー(EndPage)</source>
        <translation>Printing error (EndPage)</translation>
    </message>
</context>
<context>
    <name>tovu::PrintPreview</name>
    <message>
        <source>印刷(&amp;P)...</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <source>ﾌｫﾝﾄ(&amp;F)...</source>
        <translation>&amp;Font...</translation>
    </message>
    <message>
        <source>閉じる(&amp;C)</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>tovu::RecordAnalysisCommands</name>
    <message>
        <source>棋譜解析</source>
        <translation>Analyse Record</translation>
    </message>
    <message>
        <source>エンジンの一覧を読めません。
</source>
        <translation>Cannot read the list of engines.
</translation>
    </message>
    <message>
        <source>エンジンがありません。「エンジンの設定」で追加してください。</source>
        <translation>There is no engine. Add one in &quot;Engine Settings&quot;.</translation>
    </message>
</context>
<context>
    <name>tovu::RecordAnalysisDialog</name>
    <message>
        <source>棋譜解析</source>
        <translation>Analyse Record</translation>
    </message>
    <message>
        <source>1手の時間(&amp;T)</source>
        <translation>&amp;Time per move</translation>
    </message>
    <message>
        <source>1手の深さ(&amp;D)</source>
        <translation>&amp;Depth per move</translation>
    </message>
    <message>
        <source>1手の探索</source>
        <translation>Search per move</translation>
    </message>
    <message>
        <source>エンジン(&amp;E):</source>
        <translation>&amp;Engine:</translation>
    </message>
    <message>
        <source>悪手とする評価値の下落(&amp;M):</source>
        <translation>Evaluation drop for a &amp;mistake:</translation>
    </message>
</context>
<context>
    <name>tovu::RecordAnalysisJob</name>
    <message>
        <source>棋譜を解析しています... %1 / %2手</source>
        <translation>Analysing the record... %1 / %2 moves</translation>
    </message>
    <message>
        <source>棋譜解析 - %1</source>
        <translation>Analyse Record - %1</translation>
    </message>
    <message>
        <source>ｷｬﾝｾﾙ</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>
%1手目までの解析はコメントに残っています。</source>
        <translation>
The analysis up to move %1 is kept in the comments.</translation>
    </message>
    <message>
        <source>棋譜解析を中止しました（%1手目まで解析）</source>
        <translation>Record analysis stopped (analysed up to move %1)</translation>
    </message>
    <message>
        <source>棋譜解析が終わりました（悪手 %1）</source>
        <translation>Record analysis finished (mistakes: %1)</translation>
    </message>
    <message>
        <source>%1局面の解析はコメント数の上限のため書けませんでした。</source>
        <translation>Positions whose analysis could not be written, the record having as many comments as it can hold: %1.</translation>
    </message>
</context>
<context>
    <name>tovu::RecordInfoDialog</name>
    <message>
        <source>棋譜情報</source>
        <translation>Record Info</translation>
    </message>
    <message>
        <source>開始日時：</source>
        <translation>Start:</translation>
    </message>
    <message>
        <source>終了日時：</source>
        <translation>End:</translation>
    </message>
    <message>
        <source>ｷｬﾝｾﾙ</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>tovu::RecordWindow</name>
    <message>
        <source>指定手数へ(&amp;J)...</source>
        <translation>&amp;Go to Move...</translation>
    </message>
</context>
<context>
    <name>tovu::ReplayWindow</name>
    <message>
        <source>棋譜の再現</source>
        <translation>Replay</translation>
    </message>
    <message>
        <source>速度</source>
        <translation>Speed</translation>
    </message>
</context>
<context>
    <name>tovu::SettingsSheet</name>
    <message>
        <source>設定</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>ｷｬﾝｾﾙ</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>棋譜形式</source>
        <translation>Record marks</translation>
    </message>
    <message>
        <source>手／行：</source>
        <translation>Moves/line:</translation>
    </message>
    <message>
        <source>盤面書式：</source>
        <translation>Board template:</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙ</source>
        <translation>File</translation>
    </message>
    <message>
        <source>ユーザー定義キー%1：</source>
        <translation>User field %1:</translation>
    </message>
    <message>
        <source>棋譜情報</source>
        <translation>Record Info</translation>
    </message>
    <message>
        <source>ﾒｰﾙ書式(1)：</source>
        <translation>Mail template (1):</translation>
    </message>
    <message>
        <source>ﾒｰﾙ書式(2)：</source>
        <translation>Mail template (2):</translation>
    </message>
    <message>
        <source>ﾒｰﾙ出力</source>
        <translation>Mail output</translation>
    </message>
    <message>
        <source>書き換え</source>
        <translation>Overwrite</translation>
    </message>
    <message>
        <source>追加</source>
        <translation>Append</translation>
    </message>
    <message>
        <source>指定ﾌｧｲﾙへ追加</source>
        <translation>Append to file</translation>
    </message>
    <message>
        <source>パス：</source>
        <translation>Path:</translation>
    </message>
    <message>
        <source>メール</source>
        <translation>Mail</translation>
    </message>
    <message>
        <source>駒音</source>
        <translation>Piece sound</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>None</translation>
    </message>
    <message>
        <source>ﾋﾞｰﾌﾟ</source>
        <translation>Beep</translation>
    </message>
    <message>
        <source>標準WAVE</source>
        <translation>Built-in WAVE</translation>
    </message>
    <message>
        <source>外部WAVE</source>
        <translation>External WAVE</translation>
    </message>
    <message>
        <source>WAVEﾌｧｲﾙ：</source>
        <translation>WAVE file:</translation>
    </message>
    <message>
        <source>参照(&amp;R)...</source>
        <translation>&amp;Browse...</translation>
    </message>
    <message>
        <source>駒音ﾃｽﾄ(&amp;T)</source>
        <translation>&amp;Test Sound</translation>
    </message>
    <message>
        <source>警告音(&amp;S)</source>
        <translation>Warning &amp;sound</translation>
    </message>
    <message>
        <source>ｻｳﾝﾄﾞ</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>WAVEファイルの設定</source>
        <translation>WAVE File</translation>
    </message>
    <message>
        <source>盤面印刷書式：</source>
        <translation>Board print template:</translation>
    </message>
    <message>
        <source>棋譜印刷書式：</source>
        <translation>Record print template:</translation>
    </message>
    <message>
        <source>手数／行：</source>
        <translation>Moves/line:</translation>
    </message>
    <message>
        <source>行間隔：</source>
        <translation>Line spacing:</translation>
    </message>
    <message>
        <source>左端余白：</source>
        <translation>Left margin:</translation>
    </message>
    <message>
        <source>上端余白：</source>
        <translation>Top margin:</translation>
    </message>
    <message>
        <source>棋譜のコメントを印刷</source>
        <translation>Print comments</translation>
    </message>
    <message>
        <source>印刷</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>棋譜を消す際に確認する(&amp;S)</source>
        <translation>Ask to &amp;save before a record is discarded</translation>
    </message>
    <message>
        <source>指し手表記</source>
        <translation>Move notation</translation>
    </message>
    <message>
        <source>▲△森金</source>
        <translation>▲△ Morigane</translation>
    </message>
    <message>
        <source>▲▽森金</source>
        <translation>▲▽ Morigane</translation>
    </message>
    <message>
        <source>▲△伝統</source>
        <translation>▲△ Traditional</translation>
    </message>
    <message>
        <source>▲▽伝統</source>
        <translation>▲▽ Traditional</translation>
    </message>
    <message>
        <source>再現速度</source>
        <translation>Replay speed</translation>
    </message>
    <message>
        <source>×0.1秒</source>
        <translation>× 0.1 s</translation>
    </message>
    <message>
        <source>ルールチェック(&amp;R)</source>
        <translation>&amp;Rule check</translation>
    </message>
    <message>
        <source>再開、再現時の棋譜読み込み選択(&amp;K)</source>
        <translation>As&amp;k whether to replay or resume an opened record</translation>
    </message>
    <message>
        <source>標準棋譜形式</source>
        <translation>Default record format</translation>
    </message>
    <message>
        <source>遅い</source>
        <translation>Slow</translation>
    </message>
    <message>
        <source>普通</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>速い</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>ｱﾆﾒｰｼｮﾝ：</source>
        <translation>Animation:</translation>
    </message>
    <message>
        <source>動作</source>
        <translation>Behaviour</translation>
    </message>
</context>
<context>
    <name>tovu::Sound</name>
    <message>
        <source>komaoto が読み込めません。</source>
        <translation>Cannot read komaoto.</translation>
    </message>
    <message>
        <source>WAVEファイル(%1)の再生に失敗しました。</source>
        <translation>Could not play the WAVE file (%1).</translation>
    </message>
</context>
<context>
    <name>tovu::TimeControlPage</name>
    <message>
        <source>なし</source>
        <translation>None</translation>
    </message>
    <message>
        <source>切れ負け</source>
        <translation>Loss on time</translation>
    </message>
    <message>
        <source>秒読み</source>
        <translation>Byoyomi</translation>
    </message>
    <message>
        <source>フィッシャー</source>
        <translation>Fischer</translation>
    </message>
    <message>
        <source>先手：</source>
        <translation>Black:</translation>
    </message>
    <message>
        <source>下手：</source>
        <translation>Lower (Black):</translation>
    </message>
    <message>
        <source>後手：</source>
        <translation>White:</translation>
    </message>
    <message>
        <source>上手：</source>
        <translation>Upper (White):</translation>
    </message>
</context>
</TS>
