/*
 * Runs modal message boxes and file dialogs on Qt and reduces each outcome to a plain value: a
 * bool, an Answer, or a path that is absent when nothing was chosen. Opening and saving share one
 * helper, which sets up a QFileDialog from the given setup, runs it and reads the selection.
 * Confirm and Ask add their own buttons, so they learn the answer by comparing the clicked button
 * with the ones they added. Every dialog gets parent_ as its parent.
 */
#include "platform/boxes.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace qv {

namespace {

// Joins pairs into the form Qt takes patterns from: "Text", "*.txt" becomes "Text (*.txt)". A last
// label without a pattern is dropped.
QStringList NameFilters(const QStringList& filter)
{
    QStringList names;
    for (qsizetype i = 0; i + 1 < filter.size(); i += 2)
        names << filter[i] + " (" + filter[i + 1] + ")";
    return names;
}

std::optional<QString> RunFileDialog(QWidget* parent, const FileDialogSetup& setup, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(parent);
    dialog.setAcceptMode(mode);
    // Opening accepts only a file that exists; saving must also accept a new name.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    dialog.setDirectory(setup.InitialDir);
    dialog.setDefaultSuffix(setup.DefaultExt);
    const QStringList names = NameFilters(setup.Filter);
    dialog.setNameFilters(names);
    // The index counts pairs from 1, so 2 selects names[1]. One outside the list leaves the
    // dialog's own choice.
    if (setup.FilterIndex >= 1 && setup.FilterIndex <= names.size())
        dialog.selectNameFilter(names[setup.FilterIndex - 1]);
    dialog.selectFile(setup.FileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

}  // namespace

bool QtBoxes::Confirm(const QString& text)
{
    QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("QtBoxes", "警告"), text, QMessageBox::NoButton, parent_);
    QPushButton* yes = box.addButton(QCoreApplication::translate("QtBoxes", "はい(&Y)"), QMessageBox::YesRole);
    QPushButton* cancel = box.addButton(QCoreApplication::translate("QtBoxes", "キャンセル"), QMessageBox::RejectRole);
    // Esc and closing the box then count as the cancel button, so both give false.
    box.setEscapeButton(cancel);
    box.exec();
    return box.clickedButton() == yes;
}

Answer QtBoxes::Ask(const QString& text, const QString& yes, const QString& later, const QString& discard)
{
    QMessageBox box(QMessageBox::Question, QCoreApplication::translate("QtBoxes", "確認"), text, QMessageBox::NoButton, parent_);
    QPushButton* yesButton = box.addButton(yes, QMessageBox::AcceptRole);
    QPushButton* laterButton = box.addButton(later, QMessageBox::RejectRole);
    QPushButton* discardButton = box.addButton(discard, QMessageBox::DestructiveRole);
    box.setDefaultButton(yesButton);
    box.setEscapeButton(laterButton);
    box.exec();
    if (box.clickedButton() == yesButton)
        return Answer::Yes;
    // Anything that is neither yes nor discard falls to Later, the answer that changes nothing.
    return box.clickedButton() == discardButton ? Answer::Discard : Answer::Later;
}

void QtBoxes::Inform(const QString& text)
{
    QMessageBox::information(parent_, QCoreApplication::translate("QtBoxes", "情報"), text);
}

void QtBoxes::ShowError(const QString& text)
{
    QMessageBox::critical(parent_, QCoreApplication::translate("QtBoxes", "エラー"), text);
}

std::optional<QString> QtBoxes::OpenFile(const FileDialogSetup& setup)
{
    return RunFileDialog(parent_, setup, QFileDialog::AcceptOpen);
}

std::optional<QString> QtBoxes::SaveFile(const FileDialogSetup& setup)
{
    return RunFileDialog(parent_, setup, QFileDialog::AcceptSave);
}

}  // namespace qv
