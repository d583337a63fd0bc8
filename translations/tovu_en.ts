<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ja_JP">
<context>
    <name>tovu</name>
    <message>
        <source>ﾌｧｲﾙ(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>開く(&amp;O)...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>既存の棋譜、盤面を読み込む</source>
        <translation>Open an existing record or board</translation>
    </message>
    <message>
        <source>読み込み</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>保存(&amp;S)...</source>
        <translation>&amp;Save...</translation>
    </message>
    <message>
        <source>棋譜、盤面をファイルに保存する</source>
        <translation>Save the record or board to a file</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>メール(MAL)作成(&amp;A)</source>
        <translation>Write m&amp;ail (MAL)</translation>
    </message>
    <message>
        <source>メールファイル(MAL)を作成</source>
        <translation>Write a mail file (MAL)</translation>
    </message>
    <message>
        <source>メール(MA2)作成(&amp;B)</source>
        <translation>Write mail (MA&amp;2)</translation>
    </message>
    <message>
        <source>メールファイル(MA2)を作成</source>
        <translation>Write a mail file (MA2)</translation>
    </message>
    <message>
        <source>メール作成(&amp;M)...</source>
        <translation>Write mail &amp;as...</translation>
    </message>
    <message>
        <source>ファイル名を指定してメールを作成</source>
        <translation>Write mail to a file you name</translation>
    </message>
    <message>
        <source>印刷(&amp;P)</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>盤面の印刷(&amp;P)...</source>
        <translation>Print &amp;board...</translation>
    </message>
    <message>
        <source>盤面を印刷する</source>
        <translation>Print the board</translation>
    </message>
    <message>
        <source>盤面の印刷</source>
        <translation>Print board</translation>
    </message>
    <message>
        <source>棋譜の印刷(&amp;K)...</source>
        <translation>Print &amp;record...</translation>
    </message>
    <message>
        <source>棋譜の印刷</source>
        <translation>Print the record</translation>
    </message>
    <message>
        <source>印刷プレビュー(&amp;V)</source>
        <translation>Print pre&amp;view</translation>
    </message>
    <message>
        <source>盤面(&amp;B)</source>
        <translation>&amp;Board</translation>
    </message>
    <message>
        <source>盤面の印刷プレビュー</source>
        <translation>Preview the printed board</translation>
    </message>
    <message>
        <source>棋譜(&amp;K)</source>
        <translation>&amp;Record</translation>
    </message>
    <message>
        <source>棋譜の印刷プレビュー</source>
        <translation>Preview the printed record</translation>
    </message>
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
    <message>
        <source>最近使ったファイル</source>
        <translation>Recent files</translation>
    </message>
    <message>
        <source>指定のファイルを開く</source>
        <translation>Open this file</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>プログラムを終了する</source>
        <translation>Quit the program</translation>
    </message>
    <message>
        <source>編集(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>棋譜のコピー(&amp;K)</source>
        <translation>Copy &amp;record</translation>
    </message>
    <message>
        <source>TO&amp;V形式</source>
        <translation>TO&amp;V format</translation>
    </message>
    <message>
        <source>時間付きの形式で、棋譜をｸﾘｯﾌﾟﾎﾞｰﾄﾞへコピーする</source>
        <translation>Copy the record with times to the clipboard</translation>
    </message>
    <message>
        <source>TO&amp;2形式</source>
        <translation>TO&amp;2 format</translation>
    </message>
    <message>
        <source>時間無しの形式で、棋譜をｸﾘｯﾌﾟﾎﾞｰﾄﾞへコピーする</source>
        <translation>Copy the record without times to the clipboard</translation>
    </message>
    <message>
        <source>&amp;zendok/Win用</source>
        <translation>For &amp;zendok/Win</translation>
    </message>
    <message>
        <source>zendok/Win用棋譜をｸﾘｯﾌﾟﾎﾞｰﾄﾞへコピーする</source>
        <translation>Copy the record for zendok/Win to the clipboard</translation>
    </message>
    <message>
        <source>英語表記(&amp;E)</source>
        <translation>&amp;English notation</translation>
    </message>
    <message>
        <source>英語表記の棋譜をｸﾘｯﾌﾟﾎﾞｰﾄﾞへコピーする</source>
        <translation>Copy the record in English notation to the clipboard</translation>
    </message>
    <message>
        <source>&amp;USI形式</source>
        <translation>&amp;USI format</translation>
    </message>
    <message>
        <source>USIのposition形式で、棋譜をｸﾘｯﾌﾟﾎﾞｰﾄﾞへコピーする</source>
        <translation>Copy the record as a USI position command to the clipboard</translation>
    </message>
    <message>
        <source>盤面のコピー(&amp;D)</source>
        <translation>Copy boar&amp;d</translation>
    </message>
    <message>
        <source>通常(&amp;U)</source>
        <translation>&amp;Usual</translation>
    </message>
    <message>
        <source>盤面をクリップボードへ出力する</source>
        <translation>Copy the board to the clipboard</translation>
    </message>
    <message>
        <source>盤面コピー</source>
        <translation>Copy board</translation>
    </message>
    <message>
        <source>英語表記盤面をクリップボードへ出力する</source>
        <translation>Copy the board in English notation to the clipboard</translation>
    </message>
    <message>
        <source>英語盤面コピー</source>
        <translation>Copy English board</translation>
    </message>
    <message>
        <source>&amp;SFEN形式</source>
        <translation>&amp;SFEN format</translation>
    </message>
    <message>
        <source>SFEN形式で、盤面をｸﾘｯﾌﾟﾎﾞｰﾄﾞへコピーする</source>
        <translation>Copy the board as SFEN to the clipboard</translation>
    </message>
    <message>
        <source>メールのコピー(&amp;1)</source>
        <translation>Copy mail &amp;1</translation>
    </message>
    <message>
        <source>メール形式１をｸﾘｯﾌﾟﾎﾞｰﾄﾞへｺﾋﾟｰする</source>
        <translation>Copy mail form 1 to the clipboard</translation>
    </message>
    <message>
        <source>メールのコピー(&amp;2)</source>
        <translation>Copy mail &amp;2</translation>
    </message>
    <message>
        <source>メール形式２をｸﾘｯﾌﾟﾎﾞｰﾄﾞへｺﾋﾟｰする</source>
        <translation>Copy mail form 2 to the clipboard</translation>
    </message>
    <message>
        <source>ﾋﾞｯﾄﾏｯﾌﾟのコピー(&amp;B)</source>
        <translation>Copy &amp;bitmap</translation>
    </message>
    <message>
        <source>ﾋﾞｯﾄﾏｯﾌﾟをｸﾘｯﾌﾟﾎﾞｰﾄﾞへコピーする</source>
        <translation>Copy the board picture to the clipboard</translation>
    </message>
    <message>
        <source>棋譜、盤面の貼り付け(&amp;P)</source>
        <translation>&amp;Paste record or board</translation>
    </message>
    <message>
        <source>ｸﾘｯﾌﾟﾎﾞｰﾄﾞから棋譜、盤面を読み込む</source>
        <translation>Read a record or board from the clipboard</translation>
    </message>
    <message>
        <source>貼り付け</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>各種設定(&amp;S)...</source>
        <translation>&amp;Settings...</translation>
    </message>
    <message>
        <source>各種設定</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>エンジンの設定(&amp;U)...</source>
        <translation>Engine sett&amp;ings...</translation>
    </message>
    <message>
        <source>検討に使うエンジンの設定</source>
        <translation>Set up the engines used for analysis</translation>
    </message>
    <message>
        <source>棋譜情報(&amp;I)...</source>
        <translation>Record &amp;information...</translation>
    </message>
    <message>
        <source>棋譜情報の編集</source>
        <translation>Edit the record's information</translation>
    </message>
    <message>
        <source>コメントの編集(&amp;*)...</source>
        <translation>Edit co&amp;mment...</translation>
    </message>
    <message>
        <source>棋譜のコメントの編集</source>
        <translation>Edit the comment of the move</translation>
    </message>
    <message>
        <source>コメントの一括削除(&amp;C)</source>
        <translation>Delete all &amp;comments</translation>
    </message>
    <message>
        <source>棋譜の全てのコメントを削除する。</source>
        <translation>Delete every comment of the record.</translation>
    </message>
    <message>
        <source>変化(&amp;V)</source>
        <translation>&amp;Variations</translation>
    </message>
    <message>
        <source>変化を本譜にする(&amp;P)</source>
        <translation>&amp;Promote to main line</translation>
    </message>
    <message>
        <source>表示中の変化を本譜にする</source>
        <translation>Make the variation shown the main line</translation>
    </message>
    <message>
        <source>変化を削除(&amp;D)</source>
        <translation>&amp;Delete variation</translation>
    </message>
    <message>
        <source>表示中の変化を削除する</source>
        <translation>Delete the variation shown</translation>
    </message>
    <message>
        <source>分岐点へ戻る(&amp;B)</source>
        <translation>Back to &amp;branch point</translation>
    </message>
    <message>
        <source>変化の分岐点の局面へ戻る</source>
        <translation>Go back to the position where the variation branches off</translation>
    </message>
    <message>
        <source>ﾃｷｽﾄﾌｧｲﾙの編集</source>
        <translation>Edit text files</translation>
    </message>
    <message>
        <source>対局者(&amp;P)</source>
        <translation>&amp;Players</translation>
    </message>
    <message>
        <source>対局者ﾌｧｲﾙを編集する</source>
        <translation>Edit the list of players</translation>
    </message>
    <message>
        <source>棋戦(&amp;K)</source>
        <translation>&amp;Events</translation>
    </message>
    <message>
        <source>棋戦ﾌｧｲﾙを編集する</source>
        <translation>Edit the list of events</translation>
    </message>
    <message>
        <source>戦型(&amp;S)</source>
        <translation>&amp;Openings</translation>
    </message>
    <message>
        <source>戦型ﾌｧｲﾙを編集する</source>
        <translation>Edit the list of openings</translation>
    </message>
    <message>
        <source>表題(&amp;H)</source>
        <translation>&amp;Titles</translation>
    </message>
    <message>
        <source>表題ﾌｧｲﾙを編集する</source>
        <translation>Edit the list of titles</translation>
    </message>
    <message>
        <source>ﾕｰｻﾞ定義(&amp;1)</source>
        <translation>User field &amp;1</translation>
    </message>
    <message>
        <source>ﾕｰｻﾞ定義(1)ﾌｧｲﾙを編集する</source>
        <translation>Edit the list of user field 1</translation>
    </message>
    <message>
        <source>ﾕｰｻﾞ定義(&amp;2)</source>
        <translation>User field &amp;2</translation>
    </message>
    <message>
        <source>ﾕｰｻﾞ定義(2)ﾌｧｲﾙを編集する</source>
        <translation>Edit the list of user field 2</translation>
    </message>
    <message>
        <source>ﾕｰｻﾞ定義(&amp;3)</source>
        <translation>User field &amp;3</translation>
    </message>
    <message>
        <source>ﾕｰｻﾞ定義(3)ﾌｧｲﾙを編集する</source>
        <translation>Edit the list of user field 3</translation>
    </message>
    <message>
        <source>ﾕｰｻﾞ定義(&amp;4)</source>
        <translation>User field &amp;4</translation>
    </message>
    <message>
        <source>ﾕｰｻﾞ定義(4)ﾌｧｲﾙを編集する</source>
        <translation>Edit the list of user field 4</translation>
    </message>
    <message>
        <source>ﾕｰｻﾞ定義(&amp;5)</source>
        <translation>User field &amp;5</translation>
    </message>
    <message>
        <source>ﾕｰｻﾞ定義(5)ﾌｧｲﾙを編集する</source>
        <translation>Edit the list of user field 5</translation>
    </message>
    <message>
        <source>対局(&amp;P)</source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>新規対局(&amp;N)...</source>
        <translation>&amp;New game...</translation>
    </message>
    <message>
        <source>初手から新たに対局を始める</source>
        <translation>Start a new game from the first move</translation>
    </message>
    <message>
        <source>新規対局</source>
        <translation>New game</translation>
    </message>
    <message>
        <source>継続対局(&amp;C)</source>
        <translation>&amp;Continue game</translation>
    </message>
    <message>
        <source>現在の局面から対局を開始する</source>
        <translation>Start a game from the position shown</translation>
    </message>
    <message>
        <source>継続対局</source>
        <translation>Continue game</translation>
    </message>
    <message>
        <source>中断局面から再開(&amp;S)</source>
        <translation>Re&amp;sume suspended game</translation>
    </message>
    <message>
        <source>中断局面まで進めて、対局を再開する</source>
        <translation>Go to the suspended position and resume the game</translation>
    </message>
    <message>
        <source>再開</source>
        <translation>Resume</translation>
    </message>
    <message>
        <source>対局者変更(&amp;P)...</source>
        <translation>Change &amp;players...</translation>
    </message>
    <message>
        <source>対局者名を変更する</source>
        <translation>Change the players' names</translation>
    </message>
    <message>
        <source>棋譜の再現(&amp;K)</source>
        <translation>&amp;Replay record</translation>
    </message>
    <message>
        <source>棋譜を再現する</source>
        <translation>Replay the record</translation>
    </message>
    <message>
        <source>棋譜の再現</source>
        <translation>Replay record</translation>
    </message>
    <message>
        <source>検討の開始/停止(&amp;A)</source>
        <translation>Start/stop &amp;analysis</translation>
    </message>
    <message>
        <source>エンジンで局面を検討する/検討をやめる</source>
        <translation>Analyse the position with an engine, or stop analysing</translation>
    </message>
    <message>
        <source>投了(&amp;G)</source>
        <translation>Resi&amp;gn</translation>
    </message>
    <message>
        <source>投了する</source>
        <translation>Resign the game</translation>
    </message>
    <message>
        <source>投了</source>
        <translation>Resign</translation>
    </message>
    <message>
        <source>中断(&amp;Q)</source>
        <translation>Sus&amp;pend</translation>
    </message>
    <message>
        <source>対局を中断する</source>
        <translation>Suspend the game</translation>
    </message>
    <message>
        <source>持将棋(&amp;J)</source>
        <translation>&amp;Jishogi (impasse)</translation>
    </message>
    <message>
        <source>持将棋として対局を終了する</source>
        <translation>End the game as jishogi (impasse)</translation>
    </message>
    <message>
        <source>詰み(&amp;T)</source>
        <translation>Ma&amp;te</translation>
    </message>
    <message>
        <source>詰みとして棋譜の入力を終了する（詰将棋用）</source>
        <translation>End the record as mate (for mating problems)</translation>
    </message>
    <message>
        <source>待った(&amp;R)</source>
        <translation>Take &amp;back</translation>
    </message>
    <message>
        <source>待ったをする（２手戻す）</source>
        <translation>Take back (two moves back)</translation>
    </message>
    <message>
        <source>待った</source>
        <translation>Take back</translation>
    </message>
    <message>
        <source>１手戻す(&amp;B)</source>
        <translation>B&amp;ack one move</translation>
    </message>
    <message>
        <source>１手戻す</source>
        <translation>Back one move</translation>
    </message>
    <message>
        <source>１手進める(&amp;F)</source>
        <translation>&amp;Forward one move</translation>
    </message>
    <message>
        <source>１手進める</source>
        <translation>Forward one move</translation>
    </message>
    <message>
        <source>中断し、ﾒｰﾙを出力(&amp;W)</source>
        <translation>Suspend and &amp;write mail</translation>
    </message>
    <message>
        <source>中断し、メールを出力(&amp;W)</source>
        <translation>Suspend and &amp;write mail</translation>
    </message>
    <message>
        <source>中断し、メール(形式１)をファイルとクッリプボードへ出力</source>
        <translation>Suspend, and write mail (form 1) to a file and the clipboard</translation>
    </message>
    <message>
        <source>盤面編集(&amp;B)</source>
        <translation>&amp;Board</translation>
    </message>
    <message>
        <source>盤面編集の開始(&amp;E)</source>
        <translation>Start board &amp;editing</translation>
    </message>
    <message>
        <source>盤面編集の終了(&amp;E)</source>
        <translation>End board &amp;editing</translation>
    </message>
    <message>
        <source>盤面編集の開始/終了</source>
        <translation>Start or end editing the board</translation>
    </message>
    <message>
        <source>平手初期配置(&amp;H)</source>
        <translation>&amp;Even setup</translation>
    </message>
    <message>
        <source>盤面を平手の初期配置にする</source>
        <translation>Set the board up for an even game</translation>
    </message>
    <message>
        <source>詰将棋用配置(&amp;M)</source>
        <translation>&amp;Mating problem setup</translation>
    </message>
    <message>
        <source>詰将棋用の配置とする</source>
        <translation>Set the board up for a mating problem</translation>
    </message>
    <message>
        <source>全ての駒を駒箱へ(&amp;K)</source>
        <translation>All pieces to the bo&amp;x</translation>
    </message>
    <message>
        <source>全ての駒を駒箱へ移動する</source>
        <translation>Put every piece into the piece box</translation>
    </message>
    <message>
        <source>駒箱の駒を後手の持駒に(&amp;G)</source>
        <translation>Box pieces to &amp;White's hand</translation>
    </message>
    <message>
        <source>駒箱の玉以外のすべての駒を後手の持駒にする</source>
        <translation>Give White every piece of the box except the king</translation>
    </message>
    <message>
        <source>先後反転(&amp;I)</source>
        <translation>Swap s&amp;ides</translation>
    </message>
    <message>
        <source>先手と後手の配置を入れ替える</source>
        <translation>Swap Black's and White's pieces</translation>
    </message>
    <message>
        <source>手番変更(&amp;T)</source>
        <translation>Change side &amp;to move</translation>
    </message>
    <message>
        <source>手番を変更する</source>
        <translation>Change the side to move</translation>
    </message>
    <message>
        <source>表示(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>盤面の回転(&amp;T)</source>
        <translation>Ro&amp;tate board</translation>
    </message>
    <message>
        <source>盤面の回転(&amp;T)	Crtl+T</source>
        <translation>Ro&amp;tate board	Ctrl+T</translation>
    </message>
    <message>
        <source>盤面表示の上下を回転する</source>
        <translation>Turn the board upside down</translation>
    </message>
    <message>
        <source>棋譜コメント(&amp;*)</source>
        <translation>&amp;Comment pane</translation>
    </message>
    <message>
        <source>棋譜コメントの表示/非表示</source>
        <translation>Show or hide the comments</translation>
    </message>
    <message>
        <source>手番強調(&amp;E)</source>
        <translation>Turn &amp;emphasis</translation>
    </message>
    <message>
        <source>手番強調表示のオン/オフ</source>
        <translation>Emphasise the side to move, or not</translation>
    </message>
    <message>
        <source>最終駒(&amp;L)</source>
        <translation>&amp;Last-moved piece</translation>
    </message>
    <message>
        <source>強調表示しない(&amp;N)</source>
        <translation>&amp;No mark</translation>
    </message>
    <message>
        <source>最後に移動した駒の強調表示をしない</source>
        <translation>Do not emphasise the piece moved last</translation>
    </message>
    <message>
        <source>重ね塗り(&amp;A)</source>
        <translation>Over&amp;lay</translation>
    </message>
    <message>
        <source>最後に移動した駒を重ね塗りで強調表示</source>
        <translation>Emphasise the piece moved last with an overlay</translation>
    </message>
    <message>
        <source>指定の色に(&amp;D)</source>
        <translation>In the chosen &amp;colour</translation>
    </message>
    <message>
        <source>最後に移動した駒を指定の色で強調表示</source>
        <translation>Emphasise the piece moved last in the chosen colour</translation>
    </message>
    <message>
        <source>表示倍率(&amp;Z)</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>拡大(&amp;I)</source>
        <translation>Zoom &amp;in</translation>
    </message>
    <message>
        <source>盤面を拡大する</source>
        <translation>Show the board larger</translation>
    </message>
    <message>
        <source>縮小(&amp;O)</source>
        <translation>Zoom &amp;out</translation>
    </message>
    <message>
        <source>盤面を縮小する</source>
        <translation>Show the board smaller</translation>
    </message>
    <message>
        <source>標準の大きさ(&amp;N)</source>
        <translation>&amp;Normal size</translation>
    </message>
    <message>
        <source>盤面を標準の大きさで表示する</source>
        <translation>Show the board at its normal size</translation>
    </message>
    <message>
        <source>盤面を%1の大きさで表示する</source>
        <translation>Show the board at %1</translation>
    </message>
    <message>
        <source>ウィンドウに合わせる(&amp;W)</source>
        <translation>Fit to &amp;window</translation>
    </message>
    <message>
        <source>盤面をウィンドウの大きさに合わせる</source>
        <translation>Fit the board to the window</translation>
    </message>
    <message>
        <source>表示言語(&amp;G)</source>
        <translation>Lan&amp;guage</translation>
    </message>
    <message>
        <source>日本語(&amp;J)</source>
        <translation>&amp;Japanese</translation>
    </message>
    <message>
        <source>日本語で表示する</source>
        <translation>Show the program in Japanese</translation>
    </message>
    <message>
        <source>英語で表示する</source>
        <translation>Show the program in English</translation>
    </message>
    <message>
        <source>デスクトップの言語(&amp;D)</source>
        <translation>&amp;Desktop's language</translation>
    </message>
    <message>
        <source>デスクトップの言語で表示する</source>
        <translation>Show the program in the desktop's language</translation>
    </message>
    <message>
        <source>メインツールバー(&amp;M)</source>
        <translation>&amp;Main toolbar</translation>
    </message>
    <message>
        <source>メインツールバーの表示/非表示</source>
        <translation>Show or hide the main toolbar</translation>
    </message>
    <message>
        <source>再現ツールバー(&amp;R)</source>
        <translation>&amp;Replay toolbar</translation>
    </message>
    <message>
        <source>再現ﾂｰﾙﾊﾞｰの表示/非表示</source>
        <translation>Show or hide the replay toolbar</translation>
    </message>
    <message>
        <source>ステータスバー(&amp;S)</source>
        <translation>&amp;Status bar</translation>
    </message>
    <message>
        <source>ステータスバーの表示/非表示</source>
        <translation>Show or hide the status bar</translation>
    </message>
    <message>
        <source>色の設定(&amp;C)</source>
        <translation>&amp;Colours</translation>
    </message>
    <message>
        <source>盤面色(&amp;B)...</source>
        <translation>&amp;Board colour...</translation>
    </message>
    <message>
        <source>盤面の色の設定</source>
        <translation>Set the board's colour</translation>
    </message>
    <message>
        <source>駒台色(&amp;P)...</source>
        <translation>&amp;Stand colour...</translation>
    </message>
    <message>
        <source>駒台色の設定</source>
        <translation>Set the piece stands' colour</translation>
    </message>
    <message>
        <source>最終駒の色(&amp;L)...</source>
        <translation>&amp;Last piece colour...</translation>
    </message>
    <message>
        <source>最後に移動した駒の色の設定</source>
        <translation>Set the colour of the piece moved last</translation>
    </message>
    <message>
        <source>棋譜最終手の色(&amp;K)...</source>
        <translation>Last move in &amp;record colour...</translation>
    </message>
    <message>
        <source>棋譜ウィンドウの最終手の色の設定</source>
        <translation>Set the colour of the last move in the record window</translation>
    </message>
    <message>
        <source>背景色(&amp;H)...</source>
        <translation>Bac&amp;kground colour...</translation>
    </message>
    <message>
        <source>背景色の設定</source>
        <translation>Set the background colour</translation>
    </message>
    <message>
        <source>フォントの設定(&amp;F)</source>
        <translation>&amp;Fonts</translation>
    </message>
    <message>
        <source>情報フォント(&amp;I)...</source>
        <translation>&amp;Information font...</translation>
    </message>
    <message>
        <source>右上の情報表示用フォントを設定する</source>
        <translation>Set the font of the information panel at the top right</translation>
    </message>
    <message>
        <source>メッセージフォント(&amp;M)...</source>
        <translation>&amp;Message font...</translation>
    </message>
    <message>
        <source>メッセージフォントの設定</source>
        <translation>Set the font of the status bar</translation>
    </message>
    <message>
        <source>棋譜フォント(&amp;K)...</source>
        <translation>&amp;Record font...</translation>
    </message>
    <message>
        <source>棋譜フォントの設定</source>
        <translation>Set the font of the record window</translation>
    </message>
    <message>
        <source>座標フォント(&amp;Z)...</source>
        <translation>&amp;Coordinate font...</translation>
    </message>
    <message>
        <source>座標フォントの設定</source>
        <translation>Set the font of the board's coordinates</translation>
    </message>
    <message>
        <source>駒の設定(&amp;P)...</source>
        <translation>&amp;Piece settings...</translation>
    </message>
    <message>
        <source>駒Bitmapの設定</source>
        <translation>Choose the piece images</translation>
    </message>
    <message>
        <source>棋譜ウィンドウ(&amp;K)</source>
        <translation>&amp;Record window</translation>
    </message>
    <message>
        <source>棋譜ウィンドウの表示/非表示</source>
        <translation>Show or hide the record window</translation>
    </message>
    <message>
        <source>ﾍﾙﾌﾟ(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>ヘルプを表示する</source>
        <translation>Show the help</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>森金のホームページ(&amp;K)</source>
        <translation>Author's &amp;web page</translation>
    </message>
    <message>
        <source>森金のホームページをアクセスする</source>
        <translation>Visit the author's web page</translation>
    </message>
    <message>
        <source>バージョン情報(&amp;A)...</source>
        <translation>&amp;About...</translation>
    </message>
    <message>
        <source>ﾌﾟﾛｸﾞﾗﾑのﾊﾞｰｼﾞｮﾝと著作権を表示</source>
        <translation>Show the program's version and copyright</translation>
    </message>
    <message>
        <source>ﾊﾞｰｼﾞｮﾝ情報</source>
        <translation>About</translation>
    </message>
    <message>
        <source>開始局面へ</source>
        <translation>To the start position</translation>
    </message>
    <message>
        <source>連続して戻す</source>
        <translation>Run backward</translation>
    </message>
    <message>
        <source>再現停止</source>
        <translation>Stop replay</translation>
    </message>
    <message>
        <source>連続して進める</source>
        <translation>Run forward</translation>
    </message>
    <message>
        <source>最終局面へ</source>
        <translation>To the last position</translation>
    </message>
    <message>
        <source>メイン</source>
        <translation>Main</translation>
    </message>
    <message>
        <source>再現</source>
        <translation>Replay</translation>
    </message>
    <message>
        <source>%1 - Tovu for Windows95</source>
        <translation>%1 - Tovu for Windows95</translation>
    </message>
    <message>
        <source>%1 - Tovu for Windows95（対局中）</source>
        <translation>%1 - Tovu for Windows95 (Playing)</translation>
    </message>
    <message>
        <source>Tovu for Windows95（盤面編集中）</source>
        <translation>Tovu for Windows95 (Editing the board)</translation>
    </message>
    <message>
        <source>%1 - Tovu for Windows95（再現中）</source>
        <translation>%1 - Tovu for Windows95 (Replaying)</translation>
    </message>
    <message>
        <source>Tovu for Windows95（プレビュー）</source>
        <translation>Tovu for Windows95 (Preview)</translation>
    </message>
    <message>
        <source>%1 - Tovu for Windows95（プレビュー）</source>
        <translation>%1 - Tovu for Windows95 (Preview)</translation>
    </message>
    <message>
        <source> - Tovu for Windows95（対局中）</source>
        <translation> - Tovu for Windows95 (Playing)</translation>
    </message>
    <message>
        <source> - Tovu for Windows95（再現中）</source>
        <translation> - Tovu for Windows95 (Replaying)</translation>
    </message>
    <message>
        <source>(新規棋譜)</source>
        <translation>(New record)</translation>
    </message>
    <message>
        <source>(新規棋譜) - Tovu for Windows95</source>
        <translation>(New record) - Tovu for Windows95</translation>
    </message>
    <message>
        <source>(新規棋譜) - Tovu for Windows95（対局中）</source>
        <translation>(New record) - Tovu for Windows95 (Playing)</translation>
    </message>
    <message>
        <source>(新規棋譜) - Tovu for Windows95（再現中）</source>
        <translation>(New record) - Tovu for Windows95 (Replaying)</translation>
    </message>
    <message>
        <source>(新規棋譜) - Tovu for Windows95（プレビュー）</source>
        <translation>(New record) - Tovu for Windows95 (Preview)</translation>
    </message>
    <message>
        <source>手合割：%1</source>
        <translation>Handicap: %1</translation>
    </message>
    <message>
        <source>手　数：%1</source>
        <translation>Move: %1</translation>
    </message>
    <message>
        <source>%1まで　</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>　　　　　　まで　</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>先手番</source>
        <translation>Black to move</translation>
    </message>
    <message>
        <source>後手番</source>
        <translation>White to move</translation>
    </message>
    <message>
        <source>下手番</source>
        <translation>Black to move</translation>
    </message>
    <message>
        <source>上手番</source>
        <translation>White to move</translation>
    </message>
    <message>
        <source>残り%1</source>
        <translation>Left%1</translation>
    </message>
    <message>
        <source>秒読み%1秒</source>
        <translation>Byoyomi%1 s</translation>
    </message>
    <message>
        <source>先手</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>後手</source>
        <translation>White</translation>
    </message>
    <message>
        <source>下手</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>上手</source>
        <translation>White</translation>
    </message>
    <message>
        <source>駒箱</source>
        <translation>Box</translation>
    </message>
    <message>
        <source>棋譜 %1手</source>
        <translation>Record: %1 moves</translation>
    </message>
    <message>
        <source> ==%1開始局面 ==    消費時間(1手/累積)</source>
        <translation> ==%1Start ==         Time (move/total)</translation>
    </message>
    <message>
        <source>開始日時</source>
        <translation>Start date</translation>
    </message>
    <message>
        <source>終了日時</source>
        <translation>End date</translation>
    </message>
    <message>
        <source>棋戦</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>戦型</source>
        <translation>Opening</translation>
    </message>
    <message>
        <source>表題</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>平手　　</source>
        <translation>Even</translation>
    </message>
    <message>
        <source>香落ち　</source>
        <translation>Lance</translation>
    </message>
    <message>
        <source>角落ち　</source>
        <translation>Bishop</translation>
    </message>
    <message>
        <source>飛車落ち</source>
        <translation>Rook</translation>
    </message>
    <message>
        <source>飛香落ち</source>
        <translation>Rook and lance</translation>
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
        <source>その他　</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>印刷：%y %t%c%c%f%c%d    【手数＝%n  %A  まで】%c%*</source>
        <translation>Printed: %y %t%c%c%f%c%d    [Move %n %A]%c%*</translation>
    </message>
    <message>
        <source>印刷：%y %t%c%cファイル：%F%c%k</source>
        <translation>Printed: %y %t%c%cFile: %F%c%k</translation>
    </message>
    <message>
        <source>開始日時：%1</source>
        <translation>Started: %1</translation>
    </message>
    <message>
        <source>終了日時：%1</source>
        <translation>Ended: %1</translation>
    </message>
    <message>
        <source>表題：%1</source>
        <translation>Title: %1</translation>
    </message>
    <message>
        <source>棋戦：%1</source>
        <translation>Event: %1</translation>
    </message>
    <message>
        <source>戦型：%1</source>
        <translation>Opening: %1</translation>
    </message>
    <message>
        <source>先手：%1</source>
        <translation>Black: %1</translation>
    </message>
    <message>
        <source>後手：%1</source>
        <translation>White: %1</translation>
    </message>
    <message>
        <source>下手：%1</source>
        <translation>Black: %1</translation>
    </message>
    <message>
        <source>上手：%1</source>
        <translation>White: %1</translation>
    </message>
    <message>
        <source>まで%1手で</source>
        <translation>%1 moves</translation>
    </message>
    <message>
        <source>まで%1手で%2</source>
        <translation>%1 moves: %2</translation>
    </message>
    <message>
        <source>まで%1手で先手の勝ち</source>
        <translation>Black wins in %1 moves</translation>
    </message>
    <message>
        <source>まで%1手で後手の勝ち</source>
        <translation>White wins in %1 moves</translation>
    </message>
    <message>
        <source>まで%1手で下手の勝ち</source>
        <translation>Black wins in %1 moves</translation>
    </message>
    <message>
        <source>まで%1手で上手の勝ち</source>
        <translation>White wins in %1 moves</translation>
    </message>
    <message>
        <source>詰み</source>
        <translation>mate</translation>
    </message>
    <message>
        <source>千日手</source>
        <translation>repetition (sennichite)</translation>
    </message>
    <message>
        <source>持将棋</source>
        <translation>jishogi (impasse)</translation>
    </message>
    <message>
        <source>再現速度： %1 秒／手</source>
        <translation>Replay speed: %1 s/move</translation>
    </message>
    <message>
        <source>タイマーが使用できません。</source>
        <translation>No timer is available.</translation>
    </message>
    <message>
        <source>新しい棋譜を読み込みますか？</source>
        <translation>Open a new record?</translation>
    </message>
    <message>
        <source>指し手がありません。</source>
        <translation>There are no moves.</translation>
    </message>
    <message>
        <source>成／不成選択</source>
        <translation>Promotion</translation>
    </message>
    <message>
        <source>%1：成りますか？</source>
        <translation>%1: promote?</translation>
    </message>
    <message>
        <source> 打歩詰です。</source>
        <translation> Mate by a pawn drop is not allowed.</translation>
    </message>
    <message>
        <source>二歩です。</source>
        <translation>Two pawns on one file (nifu).</translation>
    </message>
    <message>
        <source>動きが正しくありません。</source>
        <translation>The piece cannot move there.</translation>
    </message>
    <message>
        <source>千日手です。</source>
        <translation>Fourfold repetition (sennichite).</translation>
    </message>
    <message>
        <source>%1の時間切れです。</source>
        <translation>%1 ran out of time.</translation>
    </message>
    <message>
        <source>棋譜の大きさが限界(%1手)に達しましたので、対局を中止します。</source>
        <translation>The record has reached its limit (%1 moves); the game stops.</translation>
    </message>
    <message>
        <source>対局中は、ドロップできません。</source>
        <translation>Files cannot be dropped during a game.</translation>
    </message>
    <message>
        <source>棋譜を入れ換えますか？</source>
        <translation>Replace the record?</translation>
    </message>
    <message>
        <source>棋譜のドロップ</source>
        <translation>Drop a record</translation>
    </message>
    <message>
        <source>%1 がドロップされました。</source>
        <translation>%1 was dropped.</translation>
    </message>
    <message>
        <source>棋譜読込みエラー(%1)</source>
        <translation>Error reading the record (%1)</translation>
    </message>
    <message>
        <source>盤面編集中なので、棋譜は消しました。</source>
        <translation>The board is being edited, so the record was cleared.</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>エラー</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>この形式には変化を書き込めないので、表示中の手順だけを保存します。%1個の変化は保存されません。</source>
        <translation>This format cannot hold variations, so only the line shown is saved. %1 variations will not be saved.</translation>
    </message>
    <message>
        <source>棋譜保存</source>
        <translation>Save record</translation>
    </message>
    <message>
        <source>棋譜保存エラー(%1)</source>
        <translation>Error saving the record (%1)</translation>
    </message>
    <message>
        <source>棋譜ファイル(%1)を出力しました。</source>
        <translation>Wrote the record file (%1).</translation>
    </message>
    <message>
        <source>棋譜(%1)を保存しますか？</source>
        <translation>Save the record (%1)?</translation>
    </message>
    <message>
        <source>棋譜を保存しますか？</source>
        <translation>Save the record?</translation>
    </message>
    <message>
        <source>棋譜の保存</source>
        <translation>Save record</translation>
    </message>
    <message>
        <source>同名の盤面(%1)があります。書き換えますか？</source>
        <translation>A board file (%1) already exists. Replace it?</translation>
    </message>
    <message>
        <source>盤面保存</source>
        <translation>Save board</translation>
    </message>
    <message>
        <source>同名の棋譜(%1)があります。書き換えますか？</source>
        <translation>A record file (%1) already exists. Replace it?</translation>
    </message>
    <message>
        <source>盤面保存エラー(%1)</source>
        <translation>Error saving the board (%1)</translation>
    </message>
    <message>
        <source>盤面ファイル(%1)を出力しました。</source>
        <translation>Wrote the board file (%1).</translation>
    </message>
    <message>
        <source>棋譜ファイル(%1)を保存しました。</source>
        <translation>Saved the record file (%1).</translation>
    </message>
    <message>
        <source>中断された保存の内容が一時ファイル(%1)に残っています。</source>
        <translation>An interrupted save left its content in a temporary file (%1).</translation>
    </message>
    <message>
        <source>警告：ルールエラー：%1手目 %2</source>
        <translation>Warning: rule error: move %1 %2</translation>
    </message>
    <message>
        <source>棋譜は%1手までなので、%2手目からは読み込みませんでした。</source>
        <translation>A record holds up to %1 moves; moves from %2 on were not read.</translation>
    </message>
    <message>
        <source>コメントは%1個、1つ%2バイトまでなので、%3行を読み込みませんでした。</source>
        <translation>Comments are limited to %1, of %2 bytes each; %3 lines could not be kept.</translation>
    </message>
    <message>
        <source>読み込めない変化が%1個ありました（%2行目：%3）。</source>
        <translation>%1 variations could not be read (line %2: %3).</translation>
    </message>
    <message>
        <source>%1の名前は%2バイトまでなので、後ろを読み込みませんでした。</source>
        <translation>The name of %1 is limited to %2 bytes; the rest was not read.</translation>
    </message>
    <message>
        <source>%1は%2バイトまでなので、後ろを読み込みませんでした。</source>
        <translation>%1 is limited to %2 bytes; the rest was not read.</translation>
    </message>
    <message>
        <source>消費時間は1手%1秒までなので、%2手の時間を%3秒にしました。</source>
        <translation>A move's time is limited to %1 seconds; the time of %2 moves was set to %3 seconds.</translation>
    </message>
    <message>
        <source>棋譜は1ファイル1局までなので、2局目からの%1局は読み込みませんでした。</source>
        <translation>A file holds one game; %1 games after the first could not be read.</translation>
    </message>
    <message>
        <source>読めない文字が%1文字あったので、〓にしました。</source>
        <translation>Characters that could not be read, shown as 〓: %1.</translation>
    </message>
    <message>
        <source>%1手目:%2</source>
        <translation>Move %1: %2</translation>
    </message>
    <message>
        <source>%1手目:JKFの指し手が局面に合いません。</source>
        <translation>Move %1: the JKF move does not fit the position.</translation>
    </message>
    <message>
        <source>打つ駒が持駒にありません。</source>
        <translation>The piece to drop is not in hand.</translation>
    </message>
    <message>
        <source>成駒は打てません。</source>
        <translation>A promoted piece cannot be dropped.</translation>
    </message>
    <message>
        <source>その位置に動かせる駒がありません。</source>
        <translation>No piece can move to that square.</translation>
    </message>
    <message>
        <source>局面の行が正しくありません。</source>
        <translation>A line of the position is wrong.</translation>
    </message>
    <message>
        <source>棋譜として読める行がありません。</source>
        <translation>No line reads as a record.</translation>
    </message>
    <message>
        <source>指し手が読めません。</source>
        <translation>The move cannot be read.</translation>
    </message>
    <message>
        <source>JKFの初期局面が読めません。</source>
        <translation>The JKF start position cannot be read.</translation>
    </message>
    <message>
        <source>指し手が局面に合いません。</source>
        <translation>The move does not fit the position.</translation>
    </message>
    <message>
        <source>JKFの棋譜として読めません。</source>
        <translation>The text does not read as a JKF record.</translation>
    </message>
    <message>
        <source>同の前に指し手がありません。</source>
        <translation>There is no move before the recapture.</translation>
    </message>
    <message>
        <source>行き先が読めません。</source>
        <translation>The destination cannot be read.</translation>
    </message>
    <message>
        <source>駒の名前が読めません。</source>
        <translation>The piece's name cannot be read.</translation>
    </message>
    <message>
        <source>盤面の行が正しくありません。</source>
        <translation>A line of the board is wrong.</translation>
    </message>
    <message>
        <source>変化の手数が読めません。</source>
        <translation>The move number of the variation cannot be read.</translation>
    </message>
    <message>
        <source>変化の手数に届く指し手がありません。</source>
        <translation>The record does not reach the move number of the variation.</translation>
    </message>
    <message>
        <source>コメント数がオーバーしました。</source>
        <translation>Too many comments.</translation>
    </message>
    <message>
        <source>コメントを削除しますか？</source>
        <translation>Delete the comment?</translation>
    </message>
    <message>
        <source>棋譜のコメントを全て削除しますか？</source>
        <translation>Delete every comment of the record?</translation>
    </message>
    <message>
        <source>コメントの一括削除</source>
        <translation>Delete all comments</translation>
    </message>
    <message>
        <source>開始局面のコメント</source>
        <translation>Comment on the start position</translation>
    </message>
    <message>
        <source>第%1手、%2のコメント</source>
        <translation>Comment on move %1, %2</translation>
    </message>
    <message>
        <source>クリップボードへ棋譜(TOV形式)を出力しました。</source>
        <translation>Copied the record (TOV format) to the clipboard.</translation>
    </message>
    <message>
        <source>クリップボードへ棋譜(TO2形式)を出力しました。</source>
        <translation>Copied the record (TO2 format) to the clipboard.</translation>
    </message>
    <message>
        <source>クリップボードへ棋譜(zendok/Win用)を出力しました。</source>
        <translation>Copied the record (for zendok/Win) to the clipboard.</translation>
    </message>
    <message>
        <source>クリップボードへ英語表記棋譜を出力しました。</source>
        <translation>Copied the record in English notation to the clipboard.</translation>
    </message>
    <message>
        <source>クリップボードへ盤面を出力しました。</source>
        <translation>Copied the board to the clipboard.</translation>
    </message>
    <message>
        <source>クリップボードへ英語表記盤面を出力しました。</source>
        <translation>Copied the board in English notation to the clipboard.</translation>
    </message>
    <message>
        <source>クリップボードへメール(1)を出力しました。</source>
        <translation>Copied mail (1) to the clipboard.</translation>
    </message>
    <message>
        <source>クリップボードへメール(2)を出力しました。</source>
        <translation>Copied mail (2) to the clipboard.</translation>
    </message>
    <message>
        <source>クリップボードへ盤面(SFEN形式)を出力しました。</source>
        <translation>Copied the board (SFEN) to the clipboard.</translation>
    </message>
    <message>
        <source>クリップボードへ棋譜(USI形式)を出力しました。</source>
        <translation>Copied the record (USI format) to the clipboard.</translation>
    </message>
    <message>
        <source>クリップボードへビットマップを出力しました。</source>
        <translation>Copied the board picture to the clipboard.</translation>
    </message>
    <message>
        <source>クリップボードが使用できません。</source>
        <translation>The clipboard cannot be used.</translation>
    </message>
    <message>
        <source>メモリ不足です。</source>
        <translation>Out of memory.</translation>
    </message>
    <message>
        <source>棋譜・盤面読込みエラー</source>
        <translation>Error reading the record or board</translation>
    </message>
    <message>
        <source>クリップボードから棋譜、盤面を読み込みました。</source>
        <translation>Read the record or board from the clipboard.</translation>
    </message>
    <message>
        <source>%1 は、使用できません。</source>
        <translation>%1 cannot be used.</translation>
    </message>
    <message>
        <source>盤面書式エラー</source>
        <translation>Board template error</translation>
    </message>
    <message>
        <source>メール書式エラー</source>
        <translation>Mail template error</translation>
    </message>
    <message>
        <source>メール保存エラー(%1)</source>
        <translation>Error saving the mail (%1)</translation>
    </message>
    <message>
        <source>メールファイルを(%1)に追加しました。</source>
        <translation>Added the mail to the file (%1).</translation>
    </message>
    <message>
        <source>メールファイル(%1)を出力しました。</source>
        <translation>Wrote the mail file (%1).</translation>
    </message>
    <message>
        <source>環境ファイル(%1)が読み込めませんので、標準設定で起動します。終了時にも書き換えません。</source>
        <translation>The settings file (%1) cannot be read, so the program starts with the standard settings and will not write the file at exit.</translation>
    </message>
    <message>
        <source>環境ファイル(%1.ENV)が存在しませんので、標準設定で起動します。</source>
        <translation>There is no settings file (%1.ENV), so the program starts with the standard settings.</translation>
    </message>
    <message>
        <source>テキストファイル(%1)は%2項目までなので、残りは読み込みませんでした。</source>
        <translation>A text list (%1) holds up to %2 entries; the rest was not read.</translation>
    </message>
    <message>
        <source>テキストファイル(%1)の編集に失敗しました。</source>
        <translation>The text list (%1) could not be edited.</translation>
    </message>
    <message>
        <source>印刷エラー(StartDoc)</source>
        <translation>Printing error (StartDoc)</translation>
    </message>
    <message>
        <source>印刷エラー(EndPage)</source>
        <translation>Printing error (EndPage)</translation>
    </message>
    <message>
        <source>説明書の表示に失敗しました。</source>
        <translation>The manual could not be shown.</translation>
    </message>
    <message>
        <source>エンジンの一覧を読めません。</source>
        <translation>The list of engines cannot be read.</translation>
    </message>
    <message>
        <source>エンジンの一覧を保存できません。</source>
        <translation>The list of engines cannot be saved.</translation>
    </message>
    <message>
        <source>エンジンがありません。「エンジンの設定」で追加してください。</source>
        <translation>There is no engine. Add one under "Engine settings".</translation>
    </message>
    <message>
        <source>棋譜・盤面ファイルの読み込み</source>
        <translation>Open a record or board file</translation>
    </message>
    <message>
        <source>棋譜・盤面ファイルの保存</source>
        <translation>Save a record or board file</translation>
    </message>
    <message>
        <source>メールファイルの保存</source>
        <translation>Save a mail file</translation>
    </message>
    <message>
        <source>棋譜・盤面ファイル (*.tov *.to2 *.bod *.csa *.kif *.kifu *.ki2 *.ki2u *.jkf)</source>
        <translation>Records and boards (*.tov *.to2 *.bod *.csa *.kif *.kifu *.ki2 *.ki2u *.jkf)</translation>
    </message>
    <message>
        <source>棋譜(*.tov)</source>
        <translation>Record (*.tov)</translation>
    </message>
    <message>
        <source>棋譜(*.to2)</source>
        <translation>Record (*.to2)</translation>
    </message>
    <message>
        <source>盤面(*.bod)</source>
        <translation>Board (*.bod)</translation>
    </message>
    <message>
        <source>CSA棋譜(*.csa)</source>
        <translation>CSA record (*.csa)</translation>
    </message>
    <message>
        <source>KIF棋譜(*.kif *.kifu)</source>
        <translation>KIF record (*.kif *.kifu)</translation>
    </message>
    <message>
        <source>KI2棋譜(*.ki2 *.ki2u)</source>
        <translation>KI2 record (*.ki2 *.ki2u)</translation>
    </message>
    <message>
        <source>JKF棋譜(*.jkf)</source>
        <translation>JKF record (*.jkf)</translation>
    </message>
    <message>
        <source>すべてのﾌｧｲﾙ (*.*)</source>
        <translation>All files (*.*)</translation>
    </message>
    <message>
        <source>英語表記棋譜(*.gam)</source>
        <translation>English record (*.gam)</translation>
    </message>
    <message>
        <source>英語表記盤面(*.txt)</source>
        <translation>English board (*.txt)</translation>
    </message>
    <message>
        <source>KIF棋譜(*.kif)</source>
        <translation>KIF record (*.kif)</translation>
    </message>
    <message>
        <source>KIF棋譜 UTF-8(*.kifu)</source>
        <translation>KIF record, UTF-8 (*.kifu)</translation>
    </message>
    <message>
        <source>KI2棋譜(*.ki2)</source>
        <translation>KI2 record (*.ki2)</translation>
    </message>
    <message>
        <source>KI2棋譜 UTF-8(*.ki2u)</source>
        <translation>KI2 record, UTF-8 (*.ki2u)</translation>
    </message>
    <message>
        <source>メール1(*.MAL)</source>
        <translation>Mail 1 (*.MAL)</translation>
    </message>
    <message>
        <source>メール2(*.MA2)</source>
        <translation>Mail 2 (*.MA2)</translation>
    </message>
    <message>
        <source>%1 が読み込めません。</source>
        <translation>%1 cannot be read.</translation>
    </message>
    <message>
        <source>set_piece_col() 駒リソースがロードできません。</source>
        <translation>set_piece_col(): the piece images cannot be loaded.</translation>
    </message>
    <message>
        <source>駒リソースS_2がロードできません。</source>
        <translation>The piece images S_2 cannot be loaded.</translation>
    </message>
    <message>
        <source>Bitmap(%1) がロードできません。</source>
        <translation>The bitmap (%1) cannot be loaded.</translation>
    </message>
    <message>
        <source>komaoto が読み込めません。</source>
        <translation>The piece sound (komaoto) cannot be read.</translation>
    </message>
    <message>
        <source>WAVEファイル(%1)の再生に失敗しました。</source>
        <translation>The WAVE file (%1) could not be played.</translation>
    </message>
    <message>
        <source>エンジンの設定</source>
        <translation>Engine settings</translation>
    </message>
    <message>
        <source>バージョン情報</source>
        <translation>About</translation>
    </message>
    <message>
        <source>パイプにデータがないので読み込めません。</source>
        <translation>The pipe has no data, so nothing can be read.</translation>
    </message>
    <message>
        <source>%1には書き込めません。</source>
        <translation>A %1 cannot be written to.</translation>
    </message>
    <message>
        <source>%1は読み込めません。</source>
        <translation>A %1 cannot be read.</translation>
    </message>
    <message>
        <source>パイプ</source>
        <translation>pipe</translation>
    </message>
    <message>
        <source>ソケット</source>
        <translation>socket</translation>
    </message>
    <message>
        <source>デバイス</source>
        <translation>device</translation>
    </message>
    <message>
        <source>%1MBを超えるファイルは読み込めません。</source>
        <translation>Files larger than %1 MB cannot be read.</translation>
    </message>
    <message>
        <source>エンジン「%1」を起動できませんでした(%2)。</source>
        <translation>The engine "%1" could not be started (%2).</translation>
    </message>
    <message>
        <source>エンジン「%1」が異常終了しました(シグナル %2)。</source>
        <translation>The engine "%1" crashed (signal %2).</translation>
    </message>
    <message>
        <source>エンジン「%1」が終了しました(終了コード %2)。</source>
        <translation>The engine "%1" exited (exit code %2).</translation>
    </message>
    <message>
        <source>エンジン「%1」が出力を閉じました。</source>
        <translation>The engine "%1" closed its output.</translation>
    </message>
    <message>
        <source>エンジン「%1」がusiokを返しませんでした。</source>
        <translation>The engine "%1" did not answer usiok.</translation>
    </message>
    <message>
        <source>エンジン「%1」がreadyokを返しませんでした。</source>
        <translation>The engine "%1" did not answer readyok.</translation>
    </message>
    <message>
        <source>エンジン「%1」がstopの後にbestmoveを返しませんでした。</source>
        <translation>The engine "%1" did not answer bestmove after stop.</translation>
    </message>
    <message>
        <source>エンジン「%1」がUSIでない行を返し続けました(%2)。</source>
        <translation>The engine "%1" kept sending lines that are not USI (%2).</translation>
    </message>
    <message>
        <source>エンジン「%1」が指せない手を返しました(bestmove %2)。</source>
        <translation>The engine "%1" sent a move that cannot be played (bestmove %2).</translation>
    </message>
    <message>
        <source>エンジン「%1」が指せない詰み手順を返しました(checkmate %2)。</source>
        <translation>The engine "%1" sent a mate that cannot be played (checkmate %2).</translation>
    </message>
    <message>
        <source>エンジン「%1」にMultiPVのオプションがありません。</source>
        <translation>The engine "%1" has no MultiPV option.</translation>
    </message>
    <message>
        <source>エンジン「%1」にオプション「%2」がありません。</source>
        <translation>The engine "%1" has no option "%2".</translation>
    </message>
    <message>
        <source>オプション「%1」の値「%2」は使えません。</source>
        <translation>The value "%2" cannot be used for the option "%1".</translation>
    </message>
    <message>
        <source>表示言語は、次に起動したときから変わります。</source>
        <translation>The language changes the next time the program starts.</translation>
    </message>
    <message>
        <source>表示言語</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>詰み探索(&amp;M)...</source>
        <translation>&amp;Mate search...</translation>
    </message>
    <message>
        <source>エンジンで表示中の局面の詰みを探す</source>
        <translation>Search the position shown for a mate with an engine</translation>
    </message>
    <message>
        <source>棋譜解析(&amp;Z)...</source>
        <translation>Anal&amp;yse record...</translation>
    </message>
    <message>
        <source>エンジンで棋譜の全ての局面を解析し、評価値と読み筋をコメントに書く</source>
        <translation>Analyse every position of the record with an engine and write the evaluations and lines into the comments</translation>
    </message>
    <message>
        <source>評価値グラフ(&amp;G)</source>
        <translation>E&amp;valuation graph</translation>
    </message>
    <message>
        <source>コメントの評価値のグラフの表示/非表示</source>
        <translation>Show or hide the graph of the evaluations in the comments</translation>
    </message>
    <message>
        <source>%1手目までの解析はコメントに残っています。</source>
        <translation>The analysis up to move %1 is kept in the comments.</translation>
    </message>
    <message>
        <source>棋譜解析を中止しました（%1手目まで解析）</source>
        <translation>Record analysis cancelled (analysed up to move %1)</translation>
    </message>
    <message>
        <source>棋譜解析が終わりました（悪手 %1）</source>
        <translation>Record analysis finished (mistakes: %1)</translation>
    </message>
    <message>
        <source>%1局面の解析はコメント数の上限のため書けませんでした。</source>
        <translation>The analysis of %1 positions could not be written: the comments are full.</translation>
    </message>
    <message>
        <source>対局を中断します。</source>
        <translation>The game is suspended.</translation>
    </message>
    <message>
        <source>エンジンの手番です。</source>
        <translation>It is the engine's turn.</translation>
    </message>
    <message>
        <source>エンジン「%1」が入玉宣言をしましたが、条件を満たしていません。
反則負けです。</source>
        <translation>The engine "%1" declared a win, but the position does not meet the conditions.
It loses by a foul.</translation>
    </message>
    <message>
        <source>エンジン「%1」が指せない手を返しました(bestmove %2)。
反則負けです。</source>
        <translation>The engine "%1" sent a move that cannot be played (bestmove %2).
It loses by a foul.</translation>
    </message>
    <message>
        <source>1ウィンドウ表示(&amp;1)</source>
        <translation>Si&amp;ngle window</translation>
    </message>
    <message>
        <source>棋譜ウィンドウを盤面の横に並べ、1つのウィンドウで表示する</source>
        <translation>Dock the record window beside the board, in one window</translation>
    </message>
    <message>
        <source>開始局面　先手番</source>
        <translation>Start position, Black to move</translation>
    </message>
    <message>
        <source>開始局面　後手番</source>
        <translation>Start position, White to move</translation>
    </message>
    <message>
        <source>開始局面　下手番</source>
        <translation>Start position, Black to move</translation>
    </message>
    <message>
        <source>開始局面　上手番</source>
        <translation>Start position, White to move</translation>
    </message>
    <message>
        <source>第%1手 %2まで　先手番</source>
        <translation>After move %1 %2, Black to move</translation>
    </message>
    <message>
        <source>第%1手 %2まで　後手番</source>
        <translation>After move %1 %2, White to move</translation>
    </message>
    <message>
        <source>第%1手 %2まで　下手番</source>
        <translation>After move %1 %2, Black to move</translation>
    </message>
    <message>
        <source>第%1手 %2まで　上手番</source>
        <translation>After move %1 %2, White to move</translation>
    </message>
    <message>
        <source>エンジン「%1」で詰みを探しています...(%2/%3秒)</source>
        <translation>The engine "%1" is searching for a mate... (%2/%3 s)</translation>
    </message>
    <message>
        <source>エンジン「%1」の詰み手順は詰んでいません(%2)。</source>
        <translation>The mating line of the engine "%1" does not mate (%2).</translation>
    </message>
    <message>
        <source>%1手詰</source>
        <translation>Mate in %1</translation>
    </message>
    <message>
        <source>%1手詰(手順は%2手目まで)</source>
        <translation>Mate in %1 (line given to move %2)</translation>
    </message>
    <message>
        <source>不詰</source>
        <translation>No mate</translation>
    </message>
    <message>
        <source>制限時間内に詰みは見つかりませんでした。</source>
        <translation>No mate was found within the time limit.</translation>
    </message>
    <message>
        <source>エンジン「%1」は詰み探索に対応していません。</source>
        <translation>The engine "%1" does not support mate search.</translation>
    </message>
    <message>
        <source>エンジン「%1」から詰み探索の答えがありませんでした。</source>
        <translation>The engine "%1" gave no answer to the mate search.</translation>
    </message>
    <message>
        <source>探索を中止しました。</source>
        <translation>The search was stopped.</translation>
    </message>
    <message>
        <source>この手順はすでに棋譜にあります。</source>
        <translation>This line is already in the record.</translation>
    </message>
    <message>
        <source>第%1手からの手順として棋譜に加えました。</source>
        <translation>Added to the record as a line from move %1.</translation>
    </message>
</context>
</TS>
