#pragma once

#include <QtGlobal>

#include <array>

namespace qv {

// UTF-8, as the sources are; marked for the translation tools.
inline constexpr std::array<const char*, 33> HelpLines{
    "",
    QT_TRANSLATE_NOOP("HelpText", "  ソラネパズル　カルネド"),
    QT_TRANSLATE_NOOP("HelpText", "    (1) 下の条件を満たすようにすべてのマスに数を入れる．"),
    QT_TRANSLATE_NOOP("HelpText", "    (2) 太線で区切られた部分を部屋という．"),
    QT_TRANSLATE_NOOP("HelpText", "    (3) 各部屋には１からその部屋に含まれるマスの個数までの数が１つずつ入る．"),
    QT_TRANSLATE_NOOP("HelpText", "    (4) 縦列または横列に同じ数が入るときは，間にその数以上のマスがないといけない．"),
    QT_TRANSLATE_NOOP("HelpText", "    (5) 最初から入っている数（既定値）は変更できない．"),
    "",
    QT_TRANSLATE_NOOP("HelpText", "  問題作成時の操作"),
    QT_TRANSLATE_NOOP("HelpText", "    (1) 左クリック（部屋の境界線を作る）．"),
    QT_TRANSLATE_NOOP("HelpText", "      (1.1) 線を左クリックすると，細線は太線，太線は細線に変わる．"),
    QT_TRANSLATE_NOOP("HelpText", "      (1.2) ボタンを押した箇所から放した箇所まで連続して変更する．"),
    QT_TRANSLATE_NOOP("HelpText", "    (2) 右クリック（既定値を入れる）．"),
    QT_TRANSLATE_NOOP("HelpText", "      (2.1) マスを右クリックすると，数のリストが現れるので，そこから選ぶ．"),
    "",
    QT_TRANSLATE_NOOP("HelpText", "  パズル実行時の操作"),
    QT_TRANSLATE_NOOP("HelpText", "    (1) 右クリック（入れる数を指定する）．"),
    QT_TRANSLATE_NOOP("HelpText", "      (1.1) すでに数が入っているマスを右クリックすると，その数に定める．"),
    QT_TRANSLATE_NOOP("HelpText", "      (1.2) 空のマスを右クリックすると，数のリストが現れるので，そこから選ぶ．"),
    QT_TRANSLATE_NOOP("HelpText", "    (2) 左クリック（数を入れる）"),
    QT_TRANSLATE_NOOP("HelpText", "      (2.1) 変更したいマスを左クリックすると(1)で指定した数に変わる．"),
    QT_TRANSLATE_NOOP("HelpText", "      (2.1) ただし，同じ数が入っているマスをクリックすると空マスに戻る．"),
    "",
    QT_TRANSLATE_NOOP("HelpText", "  画面の操作"),
    QT_TRANSLATE_NOOP("HelpText", "    (1) 左端にあるトラックバーの爪を移動すると，拡大縮小する。"),
    QT_TRANSLATE_NOOP("HelpText", "    (2) 右端にあるスクロールバーの爪を移動すると，盤が上下に移動する。"),
    QT_TRANSLATE_NOOP("HelpText", "    (3) 下端にあるスクロールバーの爪を移動すると，盤が左右に移動する。"),
    QT_TRANSLATE_NOOP("HelpText", "    (4) 爪を端まで移動すると，盤の端が中央にくる。"),
    "",
    "",
    "",
    "",
    " ",
};

}  // namespace qv
