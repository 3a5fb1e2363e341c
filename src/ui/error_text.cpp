/*
 * Turns an exception into one translated message for the window. ErrorText tests the dynamic type:
 * file errors and unreadable lines go to helpers that name the file or the line, the numeric
 * errors get fixed sentences, and anything else a general one. The first match wins, so a type
 * derived from another tested here has to be tested before it. The error's own what() text is not
 * shown.
 */
#include "ui/error_text.h"

#include "disk/escaped_text.h"
#include "files/file_errors.h"
#include "model/errors.h"

#include <QCoreApplication>

#include <cerrno>

namespace qv {

namespace {

// The system's reason, for those a person can act on; the number otherwise.
QString SystemReason(int code)
{
    // Codes with one meaning for the user share a sentence, such as EACCES and EPERM; unlisted
    // ones show their raw number.
    switch (code) {
    case ENOTDIR:
    case EEXIST: return QCoreApplication::translate("ErrorText", "その名前のファイルがあります。");
    case ENOENT: return QCoreApplication::translate("ErrorText", "その名前のリンクの先がありません。");
    case EACCES:
    case EPERM: return QCoreApplication::translate("ErrorText", "権限がありません。");
    case EROFS: return QCoreApplication::translate("ErrorText", "書き込めない場所です。");
    case ENOSPC:
    case EDQUOT: return QCoreApplication::translate("ErrorText", "空きがありません。");
    case ENAMETOOLONG: return QCoreApplication::translate("ErrorText", "名前が長すぎます。");
    default: return QCoreApplication::translate("ErrorText", "システムのエラー %1 です。").arg(code);
    }
}

QString FileErrorText(const FileError& file)
{
    const QString name = QString::fromStdString(PrintablePath(file.Path));
    switch (file.Action) {
    case FileAction::Open: return QCoreApplication::translate("ErrorText", "ファイル「%1」を開けません。").arg(name);
    case FileAction::Read: return QCoreApplication::translate("ErrorText", "ファイル「%1」を読み込めません。").arg(name);
    case FileAction::Save: return QCoreApplication::translate("ErrorText", "ファイル「%1」に保存できません。").arg(name);
    // Only this action reads file.Code. Both arguments go into one arg call, which fills the
    // markers in a single pass: a folder named "a%2" keeps its %2, where chained calls would put
    // the reason inside the name.
    case FileAction::MakeFolder: return QCoreApplication::translate("ErrorText", "フォルダ「%1」を作れません：%2").arg(name, SystemReason(file.Code));
    }
    return {};
}

QString TextLineText(const TextLine& place)
{
    const QString line = QString::number(place.Line);
    switch (place.Text) {
    case TextOf::Puzzle: return QCoreApplication::translate("ErrorText", "パズルの %1 行目が読めません。").arg(line);
    case TextOf::Records: return QCoreApplication::translate("ErrorText", "記録ファイルの %1 行目が読めません。").arg(line);
    case TextOf::GameInProgress: return QCoreApplication::translate("ErrorText", "途中のゲームの %1 行目が読めません。").arg(line);
    case TextOf::PencilMarks: return QCoreApplication::translate("ErrorText", "メモのファイルの %1 行目が読めません。").arg(line);
    }
    // Reached only by a value outside the cases above; the message is then empty.
    return {};
}

}  // namespace

QString ErrorText(const std::exception& error)
{
    // The pointer form of dynamic_cast gives null on a mismatch instead of throwing.
    if (const auto* file = dynamic_cast<const FileError*>(&error))
        return FileErrorText(*file);
    if (const auto* place = dynamic_cast<const TextLine*>(&error))
        return TextLineText(*place);
    // Errors no file causes, such as a view moved beyond what a pixel can
    // hold; their English details are for the tool, not for the window.
    if (dynamic_cast<const ConversionError*>(&error))
        return QCoreApplication::translate("ErrorText", "数として読めない値があり，続けられません。");
    if (dynamic_cast<const RangeError*>(&error))
        return QCoreApplication::translate("ErrorText", "値が範囲を外れたので，続けられません。");
    if (dynamic_cast<const OverflowError*>(&error))
        return QCoreApplication::translate("ErrorText", "数が大きすぎて，続けられません。");
    return QCoreApplication::translate("ErrorText", "続けられない誤りが起きました。");
}

}  // namespace qv
