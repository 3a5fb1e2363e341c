#include "ui/error_text.h"

#include "disk/escaped_text.h"
#include "files/file_errors.h"

#include <QCoreApplication>

namespace qv {

QString ErrorText(const std::exception& error)
{
    if (const auto* file = dynamic_cast<const FileError*>(&error)) {
        const QString name = QString::fromStdString(PrintablePath(file->Path));
        switch (file->Action) {
        case FileAction::Open: return QCoreApplication::translate("ErrorText", "ファイル「%1」を開けません。").arg(name);
        case FileAction::Read: return QCoreApplication::translate("ErrorText", "ファイル「%1」を読み込めません。").arg(name);
        case FileAction::Save: return QCoreApplication::translate("ErrorText", "ファイル「%1」に保存できません。").arg(name);
        }
    }
    if (const auto* place = dynamic_cast<const TextLine*>(&error)) {
        const QString line = QString::number(place->Line);
        if (place->Text == TextOf::Records)
            return QCoreApplication::translate("ErrorText", "記録ファイルの %1 行目が読めません。").arg(line);
        return QCoreApplication::translate("ErrorText", "パズルの %1 行目が読めません。").arg(line);
    }
    // Errors no file causes, such as a view moved beyond what a pixel can hold.
    return QCoreApplication::translate("ErrorText", "続けられない誤りが起きました：%1").arg(QString::fromUtf8(error.what()));
}

}  // namespace qv
