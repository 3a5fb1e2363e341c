#pragma once

#include "platform/boxes.h"

#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace qv::test {

// Answers the window's boxes from a script and keeps what they showed.
class ScriptedBoxes : public Boxes {
public:
    struct Log {
        std::vector<QString> confirmations, questions, informations, errors;
        std::vector<FileDialogSetup> openDialogs, saveDialogs;
        // What went to the printer, as an SVG of an A4 page, by title.
        std::vector<std::pair<QString, std::string>> prints;
    };

    explicit ScriptedBoxes(Log& log) : log_(log) {}

    std::deque<bool> confirmAnswers;
    std::deque<Answer> askAnswers;
    std::deque<std::optional<QString>> fileAnswers;
    // Runs while an open dialog is up, as a user acting meanwhile.
    std::function<void()> whileOpenDialog;
    // Runs while an information box is up, to see the window behind it.
    std::function<void()> whileInform;

    bool Confirm(const QString& text) override
    {
        log_.confirmations.push_back(text);
        return Next(confirmAnswers, "confirmation");
    }
    Answer Ask(const QString& text, const QString&, const QString&, const QString&) override
    {
        log_.questions.push_back(text);
        return Next(askAnswers, "question");
    }
    void Inform(const QString& text) override
    {
        log_.informations.push_back(text);
        if (whileInform)
            whileInform();
    }
    void ShowError(const QString& text) override { log_.errors.push_back(text); }
    std::optional<QString> OpenFile(const FileDialogSetup& setup) override
    {
        log_.openDialogs.push_back(setup);
        if (whileOpenDialog)
            whileOpenDialog();
        return Next(fileAnswers, "open dialog");
    }
    std::optional<QString> SaveFile(const FileDialogSetup& setup) override
    {
        log_.saveDialogs.push_back(setup);
        return Next(fileAnswers, "save dialog");
    }

    bool Print(const QString& title, const VectorDrawing& draw) override
    {
        log_.prints.emplace_back(title, VectorFileContent(VectorFormat::Svg, {595, 842}, title.toStdString(), draw));
        return true;
    }

private:
    template <typename T>
    static T Next(std::deque<T>& answers, const char* what)
    {
        if (answers.empty())
            throw std::logic_error(std::string("unscripted ") + what);
        T answer = answers.front();
        answers.pop_front();
        return answer;
    }

    Log& log_;
};

}  // namespace qv::test
