/*
 * Keeps one constant row for each solving technique, with its id, names and explanation texts in
 * English and Japanese, and its grade. A technique's enum value doubles as its row index, so a
 * lookup is a plain array access, and a compile-time check holds the two orders together. The same
 * order serves as a ranking when a grade is turned into the last technique it admits.
 */
#include "solver/technique.h"

#include <algorithm>

namespace qv {

namespace {

constexpr std::array<TechniqueInfo, TechniqueCount> Table{{
    {Technique::Reach, "reach", "a number's reach", "数の届く範囲",
     "The {k} in {cell} keeps {k} out of the rest of its room and of the cells within {k} of it along its row and "
     "column.",
     "{cell}に{k}があるので，同じ部屋のほかのマスと，同じ行・列で{k}マス以内のマスには{k}が入りません．",
     Grade::Easy},
    {Technique::OnlyPlace, "only-place", "only place in the room", "部屋で唯一の場所",
     "{cell} is {k}: it is the only place left for {k} in its room.",
     "{cell}は{k}です．この部屋で{k}が入るのはここだけです．", Grade::Easy},
    {Technique::OnlyNumber, "only-number", "only number for the cell", "マスに唯一の数",
     "{cell} is {k}: no other number is left for it.", "{cell}は{k}です．このマスに入る数はほかにありません．",
     Grade::Easy},
    {Technique::LineReach, "line-reach", "places in one line", "一列に並ぶ場所",
     "The {k} of this room goes in one of {cells}, all in one line, and each of them reaches {targets}: no {k} "
     "fits there.",
     "この部屋の{k}は一列に並ぶ{cells}のどれかに入るので，そのどれからも{k}マス以内にある{targets}には{k}が入りません．",
     Grade::Medium},
    {Technique::CommonReach, "common-reach", "common reach", "共通の届く範囲",
     "The {k} of this room goes in one of {cells}, and each of them reaches {targets}: no {k} fits there.",
     "この部屋の{k}は{cells}のどれかに入り，{targets}はそのどこからも届く範囲にあるので{k}が入りません．",
     Grade::Medium},
    {Technique::CellSubset, "cell-subset", "cells holding a set of numbers", "マスの組",
     "{cells} hold only {numbers} between them, so the rest of the room cannot hold {numbers}.",
     "{cells}には{numbers}しか入らないので，この部屋のほかのマスには{numbers}が入りません．", Grade::Hard},
    {Technique::NumberSubset, "number-subset", "numbers holding a set of cells", "数の組",
     "{numbers} have no place in this room but {cells}, so those cells cannot hold any other number.",
     "この部屋の{numbers}は{cells}にしか入らないので，それらのマスにはほかの数が入りません．", Grade::Hard},
    {Technique::Counting, "counting", "counting", "個数の数え上げ",
     "{count} rooms need a {k}, and the {lines} hold no more than {count}: a {k} in {targets} would leave room for "
     "fewer.",
     "{k}が必要な部屋は{count}個あり，{lines}に入る{k}を合わせても{count}個までなので，{targets}に{k}を入れると足りなくなり"
     "ます．",
     Grade::Hard},
    {Technique::Trial, "trial", "trial", "仮置き", "A {k} in {cell} fails: {conflict}.",
     "{cell}に{k}を入れると，{conflict}ので矛盾します．", Grade::Hard},
}};

// A row left out at the end would be value-initialized to id 0 and fail here too, since only row 0
// may carry that id.
static_assert(std::ranges::all_of(Table, [](const TechniqueInfo& info) {
    // The row has to come in by reference: its address minus the start of Table is its index,
    // which a copy would not give.
    return &info - Table.data() == std::ptrdiff_t(info.Id);
}));

}  // namespace

const std::array<TechniqueInfo, TechniqueCount>& Techniques() { return Table; }

// No range check: the argument must be one of the enumerators that has a row.
const TechniqueInfo& InfoOf(Technique technique) { return Table[std::size_t(technique)]; }

// The last row whose grade is not above the level wins, so Grade::Medium gives CommonReach and
// Grade::Hard gives Trial. A row moved or regraded shifts this limit, and techniques are compared
// by enum value elsewhere, as in the std::min of TrialFails.
Technique HardestOf(Grade level)
{
    Technique hardest = Technique::OnlyNumber;
    for (const TechniqueInfo& info : Table)
        if (info.Level <= level)
            hardest = info.Id;
    return hardest;
}

}  // namespace qv
