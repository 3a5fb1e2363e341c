#include "ui/form_main.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QScreen>

#include <exception>

namespace qv {

TFormMain::TFormMain(std::unique_ptr<Boxes> boxes)
    : boxes_(boxes ? std::move(boxes) : std::make_unique<QtBoxes>(this))
{
    setWindowTitle(QStringLiteral("ソラネパズル　カルネド"));
    QFont font(QStringLiteral("IPAPGothic"));
    font.setPixelSize(12);
    setFont(font);
    resize(1030, 494);

    BuildImagePanel();
    BuildMainPanel();
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(PanelImage, 1);
    row->addWidget(PanelMain);

    ConnectHandlers();
    FormCreate();
}

TFormMain::~TFormMain() = default;

void TFormMain::FormCreate()
{
    // Without a window manager (a bare X server) nobody maximises the
    // window, so it starts at the size of the screen.
    if (const QScreen* s = screen())
        setGeometry(s->availableGeometry());
    setWindowState(windowState() | Qt::WindowMaximized);
    ButtonTable = {ButtonNew, ButtonOpen, ButtonSave, ButtonStart, ButtonUndo,
                   ButtonPause, ButtonContinue, ButtonSaveAll, ButtonOpenAll};
}

template <typename F>
void TFormMain::Guard(F&& handler)
{
    try {
        handler();
    } catch (const std::exception& e) {
        boxes_->ShowError(QString::fromUtf8(e.what()));
    }
}

void TFormMain::ConnectHandlers()
{
    RadioGroupMenu->OnClick = [this] { Guard([this] { RadioGroupMenuClick(); }); };
    connect(ButtonClose, &QPushButton::clicked, this, [this] { Guard([this] { ButtonCloseClick(); }); });
    PanelSetsumei->OnMouseDown = [this](Qt::MouseButton b) { Guard([&] { PanelSetsumeiMouseDown(b); }); };
    PanelSetsumei->OnMouseUp = [this](Qt::MouseButton b) { Guard([&] { PanelSetsumeiMouseUp(b); }); };
}

void TFormMain::ButtonMask(std::uint16_t mask)
{
    for (std::size_t i = 0; i < ButtonTable.size(); ++i)
        ButtonTable[i]->setEnabled((mask >> i) & 1u);
}

void TFormMain::RadioGroupMenuClick()
{
    const int i = RadioGroupMenu->ItemIndex();
    PanelMondai->setVisible(i == 0);
    PanelPuzzle->setVisible(i == 1);
    if (i == 0) {
        ButtonMask(7);
    } else if (i == 1) {
        ButtonMask(392);
    }
}

void TFormMain::ButtonCloseClick()
{
    close();
}

void TFormMain::PanelSetsumeiMouseDown(Qt::MouseButton)
{
    MemoSetsumei->move(std::max(0, (PanelImage->width() - MemoSetsumei->width()) / 2), 0);
    MemoSetsumei->raise();
    MemoSetsumei->show();
}

void TFormMain::PanelSetsumeiMouseUp(Qt::MouseButton)
{
    MemoSetsumei->hide();
}

}  // namespace qv
