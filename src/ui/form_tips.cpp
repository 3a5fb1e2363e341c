// What the added controls do, told where a newcomer looks:
// a tooltip on each, and a short help of each mode's aids behind a "?" in
// the panel that holds them.

#include "ui/form_main.h"

#include "ui/tips_overlay.h"

#include <QCoreApplication>

#include <initializer_list>
#include <tuple>
#include <utility>

namespace qv {

namespace {

// The context must be the one named in each QT_TRANSLATE_NOOP, or the lookup finds nothing and
// gives back the Japanese source text.
QString Text(const char* japanese) { return QCoreApplication::translate("Tips", japanese); }

// The literals were only marked for translation; they are looked up here, at the time of the call,
// so a translator has to be installed before BuildTips runs.
QStringList Texts(std::initializer_list<const char*> japanese)
{
    QStringList texts;
    for (const char* text : japanese)
        texts << Text(text);
    return texts;
}

// Both modes move the view the same way.
constexpr const char* ViewTip =
    QT_TRANSLATE_NOOP("Tips", "盤の移動：矢印キー（Shiftで10マスずつ）かCtrl+ドラッグ．ホイールで拡大・縮小，Homeか「全体表示」で盤全体を表示．");

// One paragraph of the help for each entry. The Japanese text is itself the key of its
// translation, so rewording it here loses the translation until the catalogue is brought in step.
// The room limits in the wording are plain text and do not follow MaxNumber.
QStringList ComposingTips()
{
    return Texts({
        QT_TRANSLATE_NOOP("Tips", "判定：盤を変えるたびに，「問題」の欄の下で解を調べ直す．「解なし」には理由が，「唯一解」には難易度（初級から最上級）が付く．"),
        QT_TRANSLATE_NOOP("Tips", "違いを表示：「複数解」のとき，二つの解で数が違うマスに色を付け，その一つに置く既定値を提案する．提案のボタンでその既定値が置かれる．"),
        QT_TRANSLATE_NOOP("Tips", "解き方：「唯一解」のとき，規則で一手ずつ解く道筋を一覧にする．行を選ぶ（クリック，↑↓，前へ・次へ）と，その手で決まるマスを緑，手が使うマスを青で囲み，そこまでに決まった数を茶色で示す．Escか閉じるで盤は元どおり．"),
        QT_TRANSLATE_NOOP("Tips", "自動作成：難易度と最大の部屋を選んで押し，サイズを選ぶと，唯一解の問題ができて編集できる．作成中も操作でき，盤を変えると作成は止まる．"),
        QT_TRANSLATE_NOOP("Tips", "最大の部屋：自動作成する問題の部屋のマス数の上限（3から14）．10以上にすると，10以上の既定値も現れる．"),
        QT_TRANSLATE_NOOP("Tips", "既定値のリストには，右クリックしたマスの部屋のマス数（14まで）までの数が並ぶ．"),
        ViewTip,
    });
}

// The keys, the marks and the saving told here are carried out by PlayKeyDown, EnterKeyEntry and
// AutosaveNow, so a change there may need new wording here and in KeyHelp.
QStringList PlayingTips()
{
    return Texts({
        QT_TRANSLATE_NOOP("Tips", "キー：マウスの下のマスに数字キーで数を入れる．0，Delete，Backspaceで消す．10マス以上の部屋の10から14は，1に続けてすぐ0から4．"),
        QT_TRANSLATE_NOOP("Tips", "メモ：Shift+数字で空のマスに小さくメモを書き，もう一度で消す．数を入れたマスのメモは消える．"),
        QT_TRANSLATE_NOOP("Tips", "メモ自動消去：入れた数を，同じ部屋と，同じ行・列でその数の距離以内のマスのメモからも消す．"),
        QT_TRANSLATE_NOOP("Tips", "「一手戻る」はCtrl+Z，「やり直し」はCtrl+Y．新しい手を入れると，やり直せる手はなくなる．"),
        QT_TRANSLATE_NOOP("Tips", "入れられない手：邪魔をしているマスを1秒囲み，理由を「補助」の欄に書く．"),
        QT_TRANSLATE_NOOP("Tips", "「答え合わせ」は間違っている数を，「ヒント」は規則で次に決まるマスとその理由を示す．使ったゲームの時間は記録に残らない．"),
        QT_TRANSLATE_NOOP("Tips", "途中のゲームは手のたびに保存され，次に起動したときに再開できる．"),
        ViewTip,
    });
}

}  // namespace

// The controls named here are dereferenced, so they and the two panels must be built before this
// is called.
void TFormMain::BuildTips()
{
    const std::pair<QWidget*, const char*> tips[] = {
        {LabelVerdict, QT_TRANSLATE_NOOP("Tips", "作っている問題の判定．盤を変えるたびに調べ直す：解なし（理由），唯一解（難易度），複数解．")},
        {ButtonDiffer, QT_TRANSLATE_NOOP("Tips", "二つの解で数が違うマスに色を付け，一方の解だけを残す既定値を提案する．")},
        {ButtonProposal, QT_TRANSLATE_NOOP("Tips", "提案された既定値を置く．")},
        {ComboLevel, QT_TRANSLATE_NOOP("Tips", "自動作成する問題の難易度．")},
        {LabelMaxRoom, QT_TRANSLATE_NOOP("Tips", "自動作成する問題の部屋のマス数の上限．10以上にすると10以上の既定値も現れる．")},
        {ButtonGenerate, QT_TRANSLATE_NOOP("Tips", "唯一解の問題を作る：押してからサイズを選ぶ．盤を変えると作成は止まる．")},
        {ButtonRedo, QT_TRANSLATE_NOOP("Tips", "「一手戻る」で戻した手をもう一度入れる（Ctrl+Y）．")},
        {ButtonCheck, QT_TRANSLATE_NOOP("Tips", "入れた数のうち間違っているものを囲む．使うと時間は記録に残らない．")},
        {ButtonHint, QT_TRANSLATE_NOOP("Tips", "規則で次に決まるマスを囲み，数と理由を示す．使うと時間は記録に残らない．")},
        {CheckBoxMemo, QT_TRANSLATE_NOOP("Tips", "数を入れると，同じ部屋と，同じ行・列でその数の距離以内のマスのメモからもその数を消す．")},
        {LabelStatus, QT_TRANSLATE_NOOP("Tips", "入れられない手の理由，答え合わせとヒントの答え．")},
        {ButtonFit, QT_TRANSLATE_NOOP("Tips", "盤全体を表示する（Home）．")},
    };
    for (const auto& [control, tip] : tips)
        control->setToolTip(Text(tip));
    // Copied from the label after the loop has set it, so that both say the same.
    ComboMaxRoom->setToolTip(LabelMaxRoom->toolTip());

    // In the title row of the panel whose aids it tells.
    const auto tipsButton = [this](TPanel* panel, const QString& title, const QStringList& paragraphs) {
        auto* button = new TButton(QStringLiteral("?"), panel);
        button->setGeometry(106, 3, 22, 22);
        button->setToolTip(Text(QT_TRANSLATE_NOOP("Tips", "この欄の補助の使い方．もう一度押すか，説明をクリックすると閉じる．")));
        auto* overlay = new TipsOverlay(PanelImage, panel, title, paragraphs);
        // With the overlay as receiver, the connection ends when the overlay is destroyed.
        connect(button, &QAbstractButton::clicked, overlay, &TipsOverlay::Toggle);
        return std::pair{button, overlay};
    };
    // The pair carries button and overlay out of the lambda, and std::tie stores both in their
    // members.
    std::tie(ButtonTipsMondai, TipsMondai) =
        tipsButton(PanelMondai, Text(QT_TRANSLATE_NOOP("Tips", "問題編集の補助")), ComposingTips());
    std::tie(ButtonTipsHojo, TipsHojo) =
        tipsButton(PanelHojo, Text(QT_TRANSLATE_NOOP("Tips", "パズルを解くときの補助")), PlayingTips());
}

}  // namespace qv
