<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>Assist</name>
    <message>
        <source>%1行%2列</source>
        <translation>row %1, column %2</translation>
    </message>
    <message>
        <source>%1個</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>ヒント：規則だけで決まるマスは見つかりません．</source>
        <translation>Hint: no cell follows from the rules alone.</translation>
    </message>
    <message>
        <source>答え合わせ：間違いはありません．</source>
        <translation>Check: no mistakes.</translation>
    </message>
    <message>
        <source>答え合わせ：間違っている数が%1あります．</source>
        <translation>Check: %1 numbers are wrong.</translation>
    </message>
    <message>
        <source>答え合わせ：この問題には解がありません．</source>
        <translation>Check: this puzzle has no solution. </translation>
    </message>
    <message>
        <source>答え合わせ：この問題は解が一つに決まりません．</source>
        <translation>Check: this puzzle has more than one solution. </translation>
    </message>
    <message>
        <source>規則に反する数はありません．</source>
        <translation>No number breaks the rules.</translation>
    </message>
    <message>
        <source>規則に反する数が%1あります．</source>
        <translation>%1 numbers break the rules.</translation>
    </message>
    <message>
        <source>答え合わせ：時間内に答えが出ませんでした．</source>
        <translation>Check: no answer in time.</translation>
    </message>
    <message>
        <source>最初から入っている数は変更できません．</source>
        <translation>A given number cannot be changed.</translation>
    </message>
    <message>
        <source>この部屋にはもう%1があります．</source>
        <translation>This room already has a %1.</translation>
    </message>
    <message>
        <source>この部屋は%1マスなので%2は入りません．</source>
        <translation>This room has %1 cells, so %2 does not fit.</translation>
    </message>
    <message>
        <source>同じ列の%1が近すぎます．間に%1マス以上必要です．</source>
        <translation>The %1 in the same column is too close: %1 cells must lie between.</translation>
    </message>
    <message>
        <source>同じ行の%1が近すぎます．間に%1マス以上必要です．</source>
        <translation>The %1 in the same row is too close: %1 cells must lie between.</translation>
    </message>
    <message>
        <source>同じ行と列の%1が近すぎます．間に%1マス以上必要です．</source>
        <translation>The %1s in the same row and column are too close: %1 cells must lie between.</translation>
    </message>
    <message>
        <source>%1%2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>これ以上は記録できません．</source>
        <translation>No more moves can be recorded.</translation>
    </message>
    <message>
        <source>ヒント：%1</source>
        <translation>Hint: %1</translation>
    </message>
    <message>
        <source>ヒント：%1の%2は間違っています．</source>
        <translation>Hint: the %2 in %1 is wrong.</translation>
    </message>
    <message>
        <source>ヒント：%1ので，入れた数に間違いがあります．</source>
        <translation>Hint: %1, so a number entered is wrong.</translation>
    </message>
    <message>
        <source>ヒント：規則から決まるマスはありません．答えでは%1は%2です．</source>
        <translation>Hint: no cell follows from the deductions; in the solution, %1 is %2.</translation>
    </message>
    <message>
        <source>ヒント：この問題には解がありません．</source>
        <translation>Hint: this puzzle has no solution.</translation>
    </message>
    <message>
        <source>ヒント：時間内に答えが出ませんでした．</source>
        <translation>Hint: no answer within the time limit.</translation>
    </message>
</context>
<context>
    <name>Composing</name>
    <message>
        <source>初級</source>
        <translation>Easy</translation>
    </message>
    <message>
        <source>中級</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>上級</source>
        <translation>Hard</translation>
    </message>
    <message>
        <source>最上級</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>%1の部屋が%2マスで14を超えています</source>
        <translation>The room at %1 has %2 cells, more than 14</translation>
    </message>
    <message>
        <source>同じ部屋に%1が二つ：%2と%3</source>
        <translation>Two %1s in one room: %2 and %3</translation>
    </message>
    <message>
        <source>%1の%2が部屋より大きい</source>
        <translation>The %2 at %1 is larger than its room</translation>
    </message>
    <message>
        <source>%1の%2と%3の%2が近すぎる</source>
        <translation>The %2 at %1 and the %2 at %3 are too close</translation>
    </message>
    <message>
        <source>解なし</source>
        <translation>No solution</translation>
    </message>
    <message>
        <source>唯一解</source>
        <translation>One solution</translation>
    </message>
    <message>
        <source>複数解</source>
        <translation>Several solutions</translation>
    </message>
    <message>
        <source>判定できません</source>
        <translation>Could not decide</translation>
    </message>
    <message>
        <source>最大の部屋</source>
        <translation>Max room</translation>
    </message>
    <message>
        <source>（%1）</source>
        <translation>(%1)</translation>
    </message>
</context>
<context>
    <name>ErrorText</name>
    <message>
        <source>ファイル「%1」を開けません。</source>
        <translation>Cannot open the file &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>ファイル「%1」を読み込めません。</source>
        <translation>Cannot read the file &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>ファイル「%1」に保存できません。</source>
        <translation>Cannot save to the file &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>記録ファイルの %1 行目が読めません。</source>
        <translation>Line %1 of the records file cannot be read.</translation>
    </message>
    <message>
        <source>パズルの %1 行目が読めません。</source>
        <translation>Line %1 of the puzzle cannot be read.</translation>
    </message>
    <message>
        <source>その名前のファイルがあります。</source>
        <translation>something that is no folder has that name.</translation>
    </message>
    <message>
        <source>その名前のリンクの先がありません。</source>
        <translation>the link of that name leads nowhere.</translation>
    </message>
    <message>
        <source>権限がありません。</source>
        <translation>permission denied.</translation>
    </message>
    <message>
        <source>書き込めない場所です。</source>
        <translation>the place cannot be written to.</translation>
    </message>
    <message>
        <source>空きがありません。</source>
        <translation>the disk is full.</translation>
    </message>
    <message>
        <source>名前が長すぎます。</source>
        <translation>the name is too long.</translation>
    </message>
    <message>
        <source>システムのエラー %1 です。</source>
        <translation>system error %1.</translation>
    </message>
    <message>
        <source>フォルダ「%1」を作れません：%2</source>
        <translation>Cannot create the folder &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>途中のゲームの %1 行目が読めません。</source>
        <translation>Line %1 of the unfinished game cannot be read.</translation>
    </message>
    <message>
        <source>メモのファイルの %1 行目が読めません。</source>
        <translation>Line %1 of the pencil marks file cannot be read.</translation>
    </message>
    <message>
        <source>数として読めない値があり，続けられません。</source>
        <translation>A value that should be a number is not one; the command stopped.</translation>
    </message>
    <message>
        <source>値が範囲を外れたので，続けられません。</source>
        <translation>A value is out of range; the command stopped.</translation>
    </message>
    <message>
        <source>数が大きすぎて，続けられません。</source>
        <translation>A number is too large; the command stopped.</translation>
    </message>
    <message>
        <source>続けられない誤りが起きました。</source>
        <translation>An error stopped the command.</translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <source>  ソラネパズル&#x3000;カルネド</source>
        <translation>  Quorvantile</translation>
    </message>
    <message>
        <source>    (1) 下の条件を満たすようにすべてのマスに数を入れる．</source>
        <translation>    (1) Put a number in every cell so that the conditions below hold.</translation>
    </message>
    <message>
        <source>    (2) 太線で区切られた部分を部屋という．</source>
        <translation>    (2) A part enclosed by thick lines is called a room.</translation>
    </message>
    <message>
        <source>    (3) 各部屋には１からその部屋に含まれるマスの個数までの数が１つずつ入る．</source>
        <translation>    (3) A room holds each number from 1 to the count of its cells once.</translation>
    </message>
    <message>
        <source>    (4) 縦列または横列に同じ数が入るときは，間にその数以上のマスがないといけない．</source>
        <translation>    (4) Where a number stands twice in a column or a row, at least that many cells lie between.</translation>
    </message>
    <message>
        <source>    (5) 最初から入っている数（既定値）は変更できない．</source>
        <translation>    (5) The numbers given at the start cannot be changed.</translation>
    </message>
    <message>
        <source>  問題作成時の操作</source>
        <translation>  Composing a puzzle</translation>
    </message>
    <message>
        <source>    (1) 左クリック（部屋の境界線を作る）．</source>
        <translation>    (1) Left click (draws the borders of rooms).</translation>
    </message>
    <message>
        <source>      (1.1) 線を左クリックすると，細線は太線，太線は細線に変わる．</source>
        <translation>      (1.1) A left click on a line turns a thin line thick and a thick line thin.</translation>
    </message>
    <message>
        <source>      (1.2) ボタンを押した箇所から放した箇所まで連続して変更する．</source>
        <translation>      (1.2) Dragging changes the line from where the button goes down to where it is let go.</translation>
    </message>
    <message>
        <source>    (2) 右クリック（既定値を入れる）．</source>
        <translation>    (2) Right click (gives a number).</translation>
    </message>
    <message>
        <source>      (2.1) マスを右クリックすると，数のリストが現れるので，そこから選ぶ．</source>
        <translation>      (2.1) A right click on a cell shows a list of numbers to choose from.</translation>
    </message>
    <message>
        <source>  パズル実行時の操作</source>
        <translation>  Solving a puzzle</translation>
    </message>
    <message>
        <source>    (1) 右クリック（入れる数を指定する）．</source>
        <translation>    (1) Right click (chooses the number to enter).</translation>
    </message>
    <message>
        <source>      (1.1) すでに数が入っているマスを右クリックすると，その数に定める．</source>
        <translation>      (1.1) A right click on a cell with a number chooses that number.</translation>
    </message>
    <message>
        <source>      (1.2) 空のマスを右クリックすると，数のリストが現れるので，そこから選ぶ．</source>
        <translation>      (1.2) A right click on an empty cell shows a list of numbers to choose from.</translation>
    </message>
    <message>
        <source>    (2) 左クリック（数を入れる）</source>
        <translation>    (2) Left click (enters the number)</translation>
    </message>
    <message>
        <source>      (2.1) 変更したいマスを左クリックすると(1)で指定した数に変わる．</source>
        <translation>      (2.1) A left click on a cell puts the number chosen in (1) there.</translation>
    </message>
    <message>
        <source>      (2.1) ただし，同じ数が入っているマスをクリックすると空マスに戻る．</source>
        <translation>      (2.1) A click on a cell that holds that number empties it.</translation>
    </message>
    <message>
        <source>  画面の操作</source>
        <translation>  Moving the view</translation>
    </message>
    <message>
        <source>    (1) 左端にあるトラックバーの爪を移動すると，拡大縮小する。</source>
        <translation>    (1) The track bar on the left, or the mouse wheel over the board, zooms in and out.</translation>
    </message>
    <message>
        <source>    (2) 右端にあるスクロールバーの爪を移動すると，盤が上下に移動する。</source>
        <translation>    (2) The scroll bar on the right moves the board up and down.</translation>
    </message>
    <message>
        <source>    (3) 下端にあるスクロールバーの爪を移動すると，盤が左右に移動する。</source>
        <translation>    (3) The scroll bar at the bottom moves the board left and right.</translation>
    </message>
    <message>
        <source>    (4) 爪を端まで移動すると，盤の端が中央にくる。</source>
        <translation>    (4) A thumb at its end brings the board&apos;s edge to the middle. Home shows the whole board.</translation>
    </message>
</context>
<context>
    <name>QtBoxes</name>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>はい(&amp;Y)</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>情報</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>エラー</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>確認</source>
        <translation>Question</translation>
    </message>
</context>
<context>
    <name>SolvingPath</name>
    <message>
        <source>%1手で解けます．</source>
        <translation>Solved in %1 steps.</translation>
    </message>
    <message>
        <source>この先は規則だけでは決まらず，探索が要ります．</source>
        <translation>Beyond this step no deduction decides a cell: the rest needs search.</translation>
    </message>
    <message>
        <source>時間内に解き方が求まりませんでした．</source>
        <translation>The solving path was not worked out in time.</translation>
    </message>
    <message>
        <source>解き方</source>
        <translation>Solving path</translation>
    </message>
    <message>
        <source>唯一解の問題を規則で一手ずつ解く道筋を一覧にし，選んだ手を盤に囲んで示す．問題は変わらない．</source>
        <translation>Lists how a puzzle with one solution is solved, one deduction at a time, and outlines the chosen step on the board. The puzzle is not changed.</translation>
    </message>
    <message>
        <source>手</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>技法</source>
        <translation>Technique</translation>
    </message>
    <message>
        <source>決まること</source>
        <translation>Deduction</translation>
    </message>
    <message>
        <source>一行が一手．行をクリックするか上下の矢印キーで選ぶと，盤にその手が囲まれる．</source>
        <translation>One line per step. Click a line or choose it with the Up and Down keys to have the step outlined on the board.</translation>
    </message>
    <message>
        <source>前へ</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>一つ前の手を示す（↑）．</source>
        <translation>Shows the step before (Up).</translation>
    </message>
    <message>
        <source>次へ</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>次の手を示す（↓）．</source>
        <translation>Shows the next step (Down).</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>一覧を閉じ，盤を元の表示に戻す（Esc）．</source>
        <translation>Closes the list; the board shows as it was (Esc).</translation>
    </message>
    <message>
        <source>解き方を検討中…</source>
        <translation>Working out the solving path…</translation>
    </message>
</context>
<context>
    <name>Tips</name>
    <message>
        <source>判定：盤を変えるたびに，「問題」の欄の下で解を調べ直す．「解なし」には理由が，「唯一解」には難易度（初級から最上級）が付く．</source>
        <translation>Verdict: after every change the board is weighed again, below the Puzzle panel: &quot;No solution&quot; comes with the reason, &quot;One solution&quot; with the grade (Easy to Expert).</translation>
    </message>
    <message>
        <source>違いを表示：「複数解」のとき，二つの解で数が違うマスに色を付け，その一つに置く既定値を提案する．提案のボタンでその既定値が置かれる．</source>
        <translation>Differences: with several solutions, colours the cells where two of them differ and proposes a given for one of those cells; the proposal&apos;s button places it.</translation>
    </message>
    <message>
        <source>自動作成：難易度と最大の部屋を選んで押し，サイズを選ぶと，唯一解の問題ができて編集できる．作成中も操作でき，盤を変えると作成は止まる．</source>
        <translation>Generate: choose the level and the max room, press it, then choose a size: a puzzle with exactly one solution opens for editing. The window stays usable meanwhile; changing the board stops it.</translation>
    </message>
    <message>
        <source>最大の部屋：自動作成する問題の部屋のマス数の上限（3から14）．10以上にすると，10以上の既定値も現れる．</source>
        <translation>Max room: the most cells a room of a generated puzzle may have (3 to 14); from 10 up, givens of 10 and more can appear.</translation>
    </message>
    <message>
        <source>既定値のリストには，右クリックしたマスの部屋のマス数（14まで）までの数が並ぶ．</source>
        <translation>The list of givens offers the numbers up to the size of the right-clicked cell&apos;s room (at most 14).</translation>
    </message>
    <message>
        <source>キー：マウスの下のマスに数字キーで数を入れる．0，Delete，Backspaceで消す．10マス以上の部屋の10から14は，1に続けてすぐ0から4．</source>
        <translation>Keys: a digit key enters that number in the cell under the pointer; 0, Delete or Backspace empties it. In a room of ten or more cells, 10 to 14 are a 1 followed quickly by 0 to 4.</translation>
    </message>
    <message>
        <source>メモ自動消去：入れた数を，同じ部屋と，同じ行・列でその数の距離以内のマスのメモからも消す．</source>
        <translation>Clear marks: a number entered also leaves the marks of its room, and of the cells within its distance in its row and column.</translation>
    </message>
    <message>
        <source>入れられない手：邪魔をしているマスを1秒囲み，理由を「補助」の欄に書く．</source>
        <translation>A refused move: the cells that forbid it are outlined for a second, and the Help panel says why.</translation>
    </message>
    <message>
        <source>途中のゲームは手のたびに保存され，次に起動したときに再開できる．</source>
        <translation>The game in progress is kept after every move and can be resumed at the next start.</translation>
    </message>
    <message>
        <source>作っている問題の判定．盤を変えるたびに調べ直す：解なし（理由），唯一解（難易度），複数解．</source>
        <translation>The verdict on the puzzle being composed, weighed again after every change: no solution (and why), one solution (and its grade), or several.</translation>
    </message>
    <message>
        <source>二つの解で数が違うマスに色を付け，一方の解だけを残す既定値を提案する．</source>
        <translation>Colours the cells where two solutions differ and proposes a given that rules one of them out.</translation>
    </message>
    <message>
        <source>提案された既定値を置く．</source>
        <translation>Places the proposed given.</translation>
    </message>
    <message>
        <source>自動作成する問題の難易度．</source>
        <translation>The grade of the puzzle to generate.</translation>
    </message>
    <message>
        <source>自動作成する問題の部屋のマス数の上限．10以上にすると10以上の既定値も現れる．</source>
        <translation>The most cells a room of the generated puzzle may have; from 10 up, givens of 10 and more can appear.</translation>
    </message>
    <message>
        <source>唯一解の問題を作る：押してからサイズを選ぶ．盤を変えると作成は止まる．</source>
        <translation>Makes a puzzle with exactly one solution: press, then choose the size. Changing the board stops it.</translation>
    </message>
    <message>
        <source>入れた数のうち間違っているものを囲む．使うと時間は記録に残らない．</source>
        <translation>Outlines the numbers entered that are wrong. A game helped so sets no record.</translation>
    </message>
    <message>
        <source>規則で次に決まるマスを囲み，数と理由を示す．使うと時間は記録に残らない．</source>
        <translation>Outlines the next cell the rules decide and tells its number and why. A game helped so sets no record.</translation>
    </message>
    <message>
        <source>数を入れると，同じ部屋と，同じ行・列でその数の距離以内のマスのメモからもその数を消す．</source>
        <translation>A number entered also leaves the pencil marks of its room, and of the cells within its distance in its row and column.</translation>
    </message>
    <message>
        <source>入れられない手の理由，答え合わせとヒントの答え．</source>
        <translation>Why a move was refused, and the answers of Check and Hint.</translation>
    </message>
    <message>
        <source>盤全体を表示する（Home）．</source>
        <translation>Shows the whole board (Home).</translation>
    </message>
    <message>
        <source>この欄の補助の使い方．もう一度押すか，説明をクリックすると閉じる．</source>
        <translation>How this panel&apos;s aids work. Press again, or click the text, to close it.</translation>
    </message>
    <message>
        <source>問題編集の補助</source>
        <translation>Aids for composing</translation>
    </message>
    <message>
        <source>パズルを解くときの補助</source>
        <translation>Aids for solving</translation>
    </message>
    <message>
        <source>盤の移動：矢印キー（Shiftで10マスずつ）かCtrl+ドラッグ．ホイールで拡大・縮小，Homeか「全体表示」で盤全体を表示．</source>
        <translation>Moving the view: the arrow keys (with Shift, ten cells at a time) or Ctrl+drag; the wheel zooms; Home or &quot;Show all&quot; shows the whole board.</translation>
    </message>
    <message>
        <source>メモ：Shift+数字で空のマスに小さくメモを書き，もう一度で消す．数を入れたマスのメモは消える．</source>
        <translation>Pencil marks: Shift with a digit notes a small mark in an empty cell, and takes it away again. A number entered clears its cell&apos;s marks.</translation>
    </message>
    <message>
        <source>「一手戻る」はCtrl+Z，「やり直し」はCtrl+Y．新しい手を入れると，やり直せる手はなくなる．</source>
        <translation>Undo is Ctrl+Z, Redo is Ctrl+Y; a new move ends what can be redone.</translation>
    </message>
    <message>
        <source>「答え合わせ」は間違っている数を，「ヒント」は規則で次に決まるマスとその理由を示す．使ったゲームの時間は記録に残らない．</source>
        <translation>Check outlines the wrong numbers; Hint outlines the next cell the rules decide and says why. A game helped by either sets no record.</translation>
    </message>
    <message>
        <source>「一手戻る」で戻した手をもう一度入れる（Ctrl+Y）．</source>
        <translation>Makes a move taken back by Undo again (Ctrl+Y).</translation>
    </message>
    <message>
        <source>解き方：「唯一解」のとき，規則で一手ずつ解く道筋を一覧にする．行を選ぶ（クリック，↑↓，前へ・次へ）と，その手で決まるマスを緑，手が使うマスを青で囲み，そこまでに決まった数を茶色で示す．Escか閉じるで盤は元どおり．</source>
        <translation>Solving path: with &quot;One solution&quot;, lists how the puzzle is solved one deduction at a time. Choosing a line (click, Up and Down, Previous and Next) outlines in green the cells the step decides, in blue the cells it uses, and shows in brown the numbers decided so far. Esc or Close leaves the board as it was.</translation>
    </message>
</context>
<context>
    <name>qv::TFormMain</name>
    <message>
        <source>最初からやり直しますか ? </source>
        <translation>Start again from the beginning?</translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;お&#x3000;め&#x3000;で&#x3000;と&#x3000;う&#x3000;&#x3000;</source>
        <translation>Congratulations!</translation>
    </message>
    <message>
        <source>(中)</source>
        <translation> (medium)</translation>
    </message>
    <message>
        <source>(大)</source>
        <translation> (large)</translation>
    </message>
    <message>
        <source>(特大)</source>
        <translation> (extra large)</translation>
    </message>
    <message>
        <source>すべて</source>
        <translation>All files</translation>
    </message>
    <message>
        <source>カルネド問題</source>
        <translation>Quorvantile puzzles</translation>
    </message>
    <message>
        <source>カルネド</source>
        <translation>Quorvantile puzzles</translation>
    </message>
    <message>
        <source>保存してませんが，新しい問題を作りますか ? </source>
        <translation>This is not saved. Make a new puzzle anyway?</translation>
    </message>
    <message>
        <source>保存してませんが，新しい問題を開きますか ? </source>
        <translation>This is not saved. Open another puzzle anyway?</translation>
    </message>
    <message>
        <source>保存してませんが，終了しますか</source>
        <translation>This is not saved. Quit anyway?</translation>
    </message>
    <message>
        <source>爪を移動すると拡大・縮小します</source>
        <translation>Move the thumb to zoom in and out</translation>
    </message>
    <message>
        <source>選んでください</source>
        <translation>Choose</translation>
    </message>
    <message>
        <source>問題編集</source>
        <translation>Compose</translation>
    </message>
    <message>
        <source>パズルを解く</source>
        <translation>Solve</translation>
    </message>
    <message>
        <source>問題</source>
        <translation>Puzzle</translation>
    </message>
    <message>
        <source>パズル</source>
        <translation>Game</translation>
    </message>
    <message>
        <source>開く</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>新規作成</source>
        <translation>New</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>開始</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>続行</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>一手戻る</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>中断</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>  00分00秒</source>
        <translation>  00m00s</translation>
    </message>
    <message>
        <source>サイズ</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>小&#x3000;&#x3000;10×10</source>
        <translation>Small   10×10</translation>
    </message>
    <message>
        <source>中&#x3000;&#x3000;17×17</source>
        <translation>Medium  17×17</translation>
    </message>
    <message>
        <source>大    31×45</source>
        <translation>Large   31×45</translation>
    </message>
    <message>
        <source>特大&#x3000;50×64</source>
        <translation>Huge    50×64</translation>
    </message>
    <message>
        <source>説明を見る</source>
        <translation>Hold for help</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>全体表示</source>
        <translation>Show all</translation>
    </message>
    <message>
        <source>ソラネパズル&#x3000;カルネド&#x3000;&#x3000;&#x3000;</source>
        <translation>Quorvantile   </translation>
    </message>
    <message>
        <source>分</source>
        <translation>m</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>s</translation>
    </message>
    <message>
        <source>ソラネパズル&#x3000;カルネド</source>
        <translation>Quorvantile</translation>
    </message>
    <message>
        <source>違いを表示</source>
        <translation>Differences</translation>
    </message>
    <message>
        <source>自動作成</source>
        <translation>Generate</translation>
    </message>
    <message>
        <source>検討中…</source>
        <translation>Thinking…</translation>
    </message>
    <message>
        <source>%1に%2を置く</source>
        <translation>Give %2 at %1</translation>
    </message>
    <message>
        <source>作成中…</source>
        <translation>Generating…</translation>
    </message>
    <message>
        <source>作成できませんでした</source>
        <translation>Could not generate</translation>
    </message>
    <message>
        <source>途中経過を保存できません：%1</source>
        <translation>Cannot keep the game in progress: %1</translation>
    </message>
    <message>
        <source>補助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>やり直し</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>答え合わせ</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>ヒント</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>メモ自動消去</source>
        <translation>Clear marks</translation>
    </message>
    <message>
        <source>メモを読めませんでした：%1</source>
        <translation>Could not read the pencil marks: %1</translation>
    </message>
    <message>
        <source>答え合わせかヒントを使ったので，記録には残しません．</source>
        <translation>A check or a hint was used, so the time is not recorded.</translation>
    </message>
    <message>
        <source>中断したので，答えを出すのをやめました．</source>
        <translation>The game is paused, so no answer is worked out.</translation>
    </message>
    <message>
        <source>盤が変わったので，答えを出すのをやめました．もう一度押してください．</source>
        <translation>The board has changed, so no answer is worked out. Press again.</translation>
    </message>
    <message>
        <source>解いている途中ではないので，答えを出すのをやめました．</source>
        <translation>No game is being played, so no answer is worked out.</translation>
    </message>
    <message>
        <source>キー：数字で入れる，0かDeleteで消す．10から14は1に続けてすぐ0から4．Shift+数字でメモ．Ctrl+Zで戻る，Ctrl+Yでやり直す．</source>
        <translation>Keys: a digit enters it, 0 or Delete empties. For 10 to 14, 1 then quickly 0 to 4. Shift+digit: pencil mark. Ctrl+Z undo, Ctrl+Y redo.</translation>
    </message>
    <message>
        <source>答え合わせをしています…</source>
        <translation>Checking…</translation>
    </message>
    <message>
        <source>ヒントを探しています…</source>
        <translation>Looking for a hint…</translation>
    </message>
    <message>
        <source>見本の問題</source>
        <translation>the sample puzzle</translation>
    </message>
    <message>
        <source>「%1」</source>
        <translation>&quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1の途中のゲームがあります．再開しますか ? </source>
        <translation>A game of %1 was left unfinished. Resume it?</translation>
    </message>
    <message>
        <source>再開する</source>
        <translation>Resume</translation>
    </message>
    <message>
        <source>後で</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>破棄する</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>途中のゲームを読めませんでした：%1
「%2」として残してあります．</source>
        <translation>Could not read the unfinished game: %1
It is kept as &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>%1 ゲームは続けられます．記録は解き終えたときに使います．</source>
        <translation>%1 The game goes on; the records are needed only once it is solved.</translation>
    </message>
    <message>
        <source>印刷・共有</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>印刷</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>PDFに保存</source>
        <translation>Save as PDF</translation>
    </message>
    <message>
        <source>問題をコピー</source>
        <translation>Copy the puzzle</translation>
    </message>
    <message>
        <source>問題を貼り付け</source>
        <translation>Paste a puzzle</translation>
    </message>
    <message>
        <source>貼り付けた文字は %1 バイトを超えているので，パズルとして読みません。</source>
        <translation>The pasted text is larger than %1 bytes, so it is not read as a puzzle.</translation>
    </message>
</context>
</TS>
