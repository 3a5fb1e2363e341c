#pragma once

// Every box and file dialog the program shows goes through this interface,
// so that tests answer them by script instead of blocking.

#include "platform/vector_canvas.h"

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace qv {

struct FileDialogSetup {
    QString DefaultExt;          // without the dot
    QString FileName;            // proposed name
    QString InitialDir;
    QStringList Filter;          // label, pattern, label, pattern, ...
    int FilterIndex = 1;         // 1-based, like the filter entries
};

// The answers of a question that lets the user put a thing off.
enum class Answer { Yes, Later, Discard };

class Boxes {
public:
    virtual ~Boxes() = default;
    // Warning with Yes and Cancel; true for Yes.
    virtual bool Confirm(const QString& text) = 0;
    // A question with three answers, labelled as given; Esc and closing the
    // box answer Later, which loses nothing.
    virtual Answer Ask(const QString& text, const QString& yes, const QString& later, const QString& discard) = 0;
    virtual void Inform(const QString& text) = 0;
    virtual void ShowError(const QString& text) = 0;
    virtual std::optional<QString> OpenFile(const FileDialogSetup& setup) = 0;
    // Asks before an existing file is replaced.
    virtual std::optional<QString> SaveFile(const FileDialogSetup& setup) = 0;
    // The print dialog with a preview of the drawing; true once printed.
    virtual bool Print(const QString& title, const VectorDrawing& draw) = 0;
};

class QtBoxes final : public Boxes {
public:
    explicit QtBoxes(QWidget* parent) : parent_(parent) {}
    bool Confirm(const QString& text) override;
    Answer Ask(const QString& text, const QString& yes, const QString& later, const QString& discard) override;
    void Inform(const QString& text) override;
    void ShowError(const QString& text) override;
    std::optional<QString> OpenFile(const FileDialogSetup& setup) override;
    std::optional<QString> SaveFile(const FileDialogSetup& setup) override;
    bool Print(const QString& title, const VectorDrawing& draw) override;

private:
    QWidget* parent_;
};

}  // namespace qv
