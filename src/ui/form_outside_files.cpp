// Files that come from outside the window: the command line and drops.

#include "ui/form_main.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

namespace qv {

namespace {

// The file a drag carries, when it carries exactly one local file.
std::optional<QString> DraggedFile(const QMimeData* data)
{
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.front().isLocalFile())
        return std::nullopt;
    return urls.front().toLocalFile();
}

}  // namespace

void TFormMain::OpenGameFromOutside(const QString& path)
{
    if (!ConfirmOpen())
        return;
    if (RadioGroupMenu->ItemIndex() != 1) {
        RadioGroupMenu->SetItemIndex(1);
        RadioGroupMenuClick();
    }
    OpenPuzzleFile(path, ButtonOpenAll->Tag);
}

void TFormMain::dragEnterEvent(QDragEnterEvent* event)
{
    // While the clock runs the game-open button is off, and so are drops.
    if (!session_->ClockRuns() && DraggedFile(event->mimeData()))
        event->acceptProposedAction();
}

void TFormMain::dropEvent(QDropEvent* event)
{
    const std::optional<QString> path = DraggedFile(event->mimeData());
    if (!path)
        return;
    event->acceptProposedAction();
    // Questions and errors wait until the drag has ended, so that the
    // program the file came from is not held up by them.
    QMetaObject::invokeMethod(this, [this, file = *path] { OpenFromOutside(file); }, Qt::QueuedConnection);
}

}  // namespace qv
