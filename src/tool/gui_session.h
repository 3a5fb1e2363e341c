#pragma once

#include <memory>

class QGuiApplication;

namespace qv {

// The toolkit, started only by the command that draws: the others start
// without its cost. Where a toolkit application runs already (in tests),
// it is used as it is.
class GuiSession {
public:
    GuiSession();
    ~GuiSession();
    GuiSession(const GuiSession&) = delete;
    GuiSession& operator=(const GuiSession&) = delete;

private:
    int argc_ = 1;
    char name_[17] = "quorvantile-tool";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QGuiApplication> app_;
};

}  // namespace qv
