/*
 * Gives Qt one id as desktop file name and as the themed window icon's name.
 */
#include "ui/desktop_identity.h"

#include <QApplication>
#include <QIcon>

namespace qv {

void ApplyDesktopIdentity()
{
    const QString appId = QStringLiteral("org.quorvantile.Quorvantile");
    QApplication::setDesktopFileName(appId);
    QApplication::setWindowIcon(QIcon::fromTheme(appId));
}

}  // namespace qv
