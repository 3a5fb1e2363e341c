#include "platform/boxes.h"
#include "platform/qt_vector.h"

#include <QPrintPreviewDialog>
#include <QPrinter>

#include <exception>

namespace qv {

bool QtBoxes::Print(const QString& title, const VectorDrawing& draw)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(title);
    QPrintPreviewDialog preview(&printer, parent_);
    // The preview draws from Qt's event loop, which no exception may cross;
    // the first failure is thrown once the dialog is closed.
    std::exception_ptr failure;
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, [&](QPrinter* target) {
        try {
            DrawOnDevice(*target, draw);
        } catch (...) {
            if (!failure)
                failure = std::current_exception();
        }
    });
    const bool printed = preview.exec() == QDialog::Accepted;
    if (failure)
        std::rethrow_exception(failure);
    return printed;
}

}  // namespace qv
