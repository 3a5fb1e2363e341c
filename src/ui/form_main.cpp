/*
 * Joins Qt's events to the game session and the board's view. The constructor builds the controls,
 * timers and workers and connects them to handlers run through Guard, so an exception ends in an
 * error box. The drawing surface, renderer and view come later, at the board's first resize, so
 * code that may run earlier tests for null. Keys arrive through a filter on the whole application,
 * and the pointer through callbacks on the board's image. A puzzle that was read goes through
 * ShowRead to the session and then to the screen, while the view moves the slider and scroll bars
 * through the small accessors at the end.
 */
#include "ui/form_main.h"

#include "files/kept_games.h"
#include "ui/board_image_widget.h"
#include "ui/error_text.h"
#include "ui/qt_clock.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QScreen>
#include <QStandardPaths>

#include <exception>

namespace qv {

namespace {

// How long the cells that forbade a move stay outlined.
constexpr int RefusalMilliseconds = 1000;

// Minutes right-aligned in a field that widens for more, seconds in 2.
QString MinutesSeconds(std::int32_t seconds, int minutesWidth)
{
    // With a width of 4, 605 seconds give 605 / 60 = 10 minutes and 605 % 60 = 5 seconds, written
    // as "  10分 5秒"; both numbers are padded with spaces.
    return QStringLiteral("%1").arg(seconds / 60, minutesWidth) + TFormMain::tr("分") +
           QStringLiteral("%1").arg(seconds % 60, 2) + TFormMain::tr("秒");
}

}  // namespace

// A null argument selects the window's own Qt version. In the body the order matters:
// ConnectHandlers uses the controls and timers through their pointers, so the Build calls and the
// timers must come before it.
TFormMain::TFormMain(std::unique_ptr<Boxes> boxes, std::unique_ptr<Clock> clock)
    : boxes_(boxes ? std::move(boxes) : std::make_unique<QtBoxes>(this)),
      clock_(clock ? std::move(clock) : std::make_unique<QtClock>()),
      session_(std::make_unique<GameSession>(*this, *clock_))
{
    setWindowTitle(tr("ソラネパズル　カルネド"));
    QFont font(QStringLiteral("IPAPGothic"));
    font.setPixelSize(12);
    setFont(font);

    BuildImagePanel();
    BuildMainPanel();
    BuildVerdictPanel();
    BuildTips();
    BuildShareMenu();
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // The stretch gives all extra width to the board; PanelMain keeps its fixed width.
    row->addWidget(PanelImage, 1);
    row->addWidget(PanelMain);

    Timer = new QTimer(this);
    Timer->setInterval(1000);
    // The timers belong to the window and are made stopped; whoever needs the delay starts them.
    const auto singleShot = [this](int milliseconds) {
        auto* timer = new QTimer(this);
        timer->setSingleShot(true);
        timer->setInterval(milliseconds);
        return timer;
    };
    keyWaitTimer_ = singleShot(NumberKeys::WaitMilliseconds);
    refusalTimer_ = singleShot(RefusalMilliseconds);
    // Writes wait until the move is drawn, and a burst of moves makes one.
    autosaveTimer_ = singleShot(0);
    saver_ = std::make_unique<GameSaver>(
        *this,
        NewKeptGamePath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString()),
        [this](std::exception_ptr error) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                SetStatus(tr("途中経過を保存できません：%1").arg(ErrorText(e)));
            }
        });

    AssistWork = std::make_unique<AssistWorker>(*this, WorkOutAssist, [this](std::uint64_t ticket, const AssistAnswer& answer) {
        Guard([&] { ShowAssist(ticket, answer); });
    });

    ConnectHandlers();
    FormCreate();
    setAcceptDrops(true);
    // Key preview: the window sees every key before its controls.
    qApp->installEventFilter(this);
    // A key acts on the cell the pointer was over when the key was pressed,
    // so the pointer's moves must come in order with the keys; X11 would
    // otherwise drop the moves that a busy window has not handled yet.
    QCoreApplication::setAttribute(Qt::AA_CompressHighFrequencyEvents, false);
}

TFormMain::~TFormMain()
{
    // Taken out first, so that no key reaches the filter while the members it uses are being
    // destroyed.
    qApp->removeEventFilter(this);
    // An active timer means a save was asked for but has not run yet. It would be lost with the
    // timer, so it is made now, while the session and saver still exist.
    if (autosaveTimer_->isActive())
        AutosaveNow();
}

void TFormMain::FormCreate()
{
    Model().SetSize(10, 10);
    // Without a window manager (a bare X server) nobody maximises the
    // window, so it starts at the size of the screen.
    if (const QScreen* s = screen())
        setGeometry(s->availableGeometry());
    // The flag is added to the present state, so other window states are kept.
    setWindowState(windowState() | Qt::WindowMaximized);
    // The position in this table is the bit number in ButtonMask, from bit 0 for ButtonNew to bit
    // 8 for ButtonOpenAll. A change of order here must be matched in the ButtonBit values.
    ButtonTable = {ButtonNew, ButtonOpen, ButtonSave, ButtonStart, ButtonUndo,
                   ButtonPause, ButtonContinue, ButtonSaveAll, ButtonOpenAll};
}

void TFormMain::ConnectHandlers()
{
    // The handler is copied into the connection, since the local one is gone when a click comes.
    // Guard catches exceptions here because Qt does not support them passing through its event
    // loop.
    const auto on = [this](QAbstractButton* button, auto handler) {
        connect(button, &QAbstractButton::clicked, this, [this, handler] { Guard(handler); });
    };
    RadioGroupMenu->OnClick = [this] { Guard([this] { RadioGroupMenuClick(); }); };
    RadioGroupSize->OnClick = [this] { Guard([this] { RadioGroupSizeClick(); }); };
    RadioGroupKazu->OnClick = [this] { Guard([this] { RadioGroupKazuClick(); }); };
    on(ButtonNew, [this] { ButtonNewClick(); });
    on(ButtonOpen, [this] { ButtonOpenClick(ButtonOpen->Tag); });
    on(ButtonOpenAll, [this] { ButtonOpenClick(ButtonOpenAll->Tag); });
    on(ButtonSave, [this] { ButtonSaveClick(ButtonSave->Tag); });
    on(ButtonSaveAll, [this] { ButtonSaveClick(ButtonSaveAll->Tag); });
    on(ButtonClose, [this] { ButtonCloseClick(); });
    on(ButtonStart, [this] { ButtonStartClick(); });
    on(ButtonPause, [this] { ButtonPauseClick(); });
    on(ButtonContinue, [this] { ButtonContinueClick(); });
    on(ButtonUndo, [this] { ButtonUndoClick(); });
    on(ButtonFit, [this] { ButtonFitClick(); });
    PanelSetsumei->OnMouseDown = [this](Qt::MouseButton b) { Guard([&] { PanelSetsumeiMouseDown(b); }); };
    PanelSetsumei->OnMouseUp = [this](Qt::MouseButton b) { Guard([&] { PanelSetsumeiMouseUp(b); }); };
    // The signal also comes when SetTrackBarPosition changes the value from code, so the view's
    // handler runs for both. Before the first resize there is no view to tell.
    connect(TrackBarUnit, &QSlider::valueChanged, this, [this] {
        Guard([this] {
            if (view_)
                view_->TrackBarUnitChange();
        });
    });
    // Both bars share one handler and pass just the kind of scroll; the positions can be read back
    // through ScrollTatePosition and ScrollYokoPosition.
    for (TScrollBar* bar : {ScrollBarTate, ScrollBarYoko})
        bar->OnScroll = [this](ScrollCode code) {
            Guard([&] {
                if (view_)
                    view_->ScrollBarTateScroll(code);
            });
        };
    connect(Timer, &QTimer::timeout, this, [this] { Guard([this] { TimerTimer(); }); });
    on(ButtonRedo, [this] { ButtonRedoClick(); });
    on(ButtonCheck, [this] { ButtonCheckClick(); });
    on(ButtonHint, [this] { ButtonHintClick(); });
    connect(CheckBoxMemo, &QCheckBox::toggled, this, [this] { Guard([this] { CheckBoxMemoClick(); }); });
    connect(keyWaitTimer_, &QTimer::timeout, this, [this] { Guard([this] { FlushWaitingKey(); }); });
    connect(refusalTimer_, &QTimer::timeout, this, [this] { Guard([this] { ClearHighlights(); }); });
    connect(autosaveTimer_, &QTimer::timeout, this, [this] { Guard([this] { AutosaveNow(); }); });
    BoardImageHost->OnEnter = [this](int x, int y) { pointer_ = TPoint{x, y}; };
    // An empty pointer_ means the pointer is off the board, so there is no cell under it.
    BoardImageHost->OnLeave = [this] { pointer_.reset(); };
    BoardImageHost->OnResize = [this] { Guard([this] { FormResize(); }); };
    // The wheel's notches are added to the slider's value: at 20, two notches up ask for 22,
    // zoomed around the pointer's position.
    BoardImageHost->OnWheel = [this](int notches, int x, int y) {
        Guard([&] {
            if (view_)
                view_->ZoomAround({x, y}, TrackBarUnit->value() + notches);
        });
    };
}

// A null BoardImage marks the first resize. From the second on, renderer_ and view_ exist too, as
// CreateBoardImage makes all three, so they are used here without a test.
void TFormMain::FormResize()
{
    if (!BoardImage) {
        CreateBoardImage();
        return;
    }
    FollowPixelRatio();
    BoardImage->SetSize(BoardImageHost->width(), BoardImageHost->height());
    view_->FormResize();
}

// Called again at each resize, since the ratio can differ between screens. The host gets a pointer
// to the renderer's raster, not a picture of its own, so renderer_ must exist before this call.
void TFormMain::FollowPixelRatio()
{
    renderer_->SetPixelRatio(BoardImageHost->devicePixelRatioF());
    BoardImageHost->SetRaster(&renderer_->Shown(), renderer_->PixelRatio());
}

// The order follows what each part needs: the renderer and view take the image, and the sample
// comes last because ShowRead fits and draws the board through them.
void TFormMain::CreateBoardImage()
{
    BoardImage = std::make_unique<TMyImage>(BoardImageHost->width(), BoardImageHost->height());
    renderer_ = std::make_unique<ScreenBoard>(Model(), *BoardImage);
    renderer_->SetPlayLayers(&session_->Marks(), &highlights_);
    FollowPixelRatio();
    view_ = std::make_unique<Viewport>(Model(), *BoardImage, *this);
    BoardImageHost->SetImage(BoardImage.get());
    BoardImage->ClearCanvas();
    // The same unit as the slider's first value in BuildImagePanel.
    BoardImage->SetUnit(20);
    BoardImage->ScaleAxes(1, -1);
    BoardImage->OnMouseDown = [this](TMouseButton b, TShiftState s, int x, int y) {
        Guard([&] { BoardImageMouseDown(b, s, x, y); });
    };
    BoardImage->OnMouseMove = [this](TShiftState s, int x, int y) { Guard([&] { BoardImageMouseMove(s, x, y); }); };
    BoardImage->OnMouseUp = [this](TMouseButton b, TShiftState s, int x, int y) {
        Guard([&] { BoardImageMouseUp(b, s, x, y); });
    };
    view_->CentrePixel();
    ShowButtons();
    OpenedText sample = SampleText();
    ShowRead(sample.Read);
    // The lines are moved out of the sample, so this is done once ShowRead has finished with it.
    session_->Adopt(std::move(sample.Lines));
    // Once the window shows the sample.
    QTimer::singleShot(0, this, [this] { Guard([this] { OfferResume(); }); });
}

bool TFormMain::eventFilter(QObject* watched, QEvent* event)
{
    // The filter sees all events of the application, so the ones that are not keys are let through
    // first.
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    const auto* widget = qobject_cast<QWidget*>(watched);
    // Keys of other windows, such as a file dialog, are theirs.
    if (widget == nullptr || widget->window() != this || !view_)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (event->type() == QEvent::KeyPress) {
        bool taken = false;
        // The clipboard keys are tried when playing does not take the key. If a handler throws,
        // taken stays false and the key goes on below after the error box.
        Guard([&] { taken = PlayKeyDown(*key) || ClipboardKeyDown(*key); });
        if (taken)
            return true;
    }
    if (event->type() == QEvent::KeyRelease) {
        // A held key can send repeated releases; the view hears of the real one alone, but all of
        // them are swallowed.
        if (!key->isAutoRepeat())
            Guard([this] { view_->FormKeyUp(); });
        return true;
    }
    // A key that is no arrow goes to the view as None, with the state of Shift.
    ArrowKey arrow = ArrowKey::None;
    switch (key->key()) {
    case Qt::Key_Left: arrow = ArrowKey::Left; break;
    case Qt::Key_Right: arrow = ArrowKey::Right; break;
    case Qt::Key_Up: arrow = ArrowKey::Up; break;
    case Qt::Key_Down: arrow = ArrowKey::Down; break;
    default: break;
    }
    if (key->key() == FitKey) {
        Guard([this] { ButtonFitClick(); });
        return true;
    }
    const TShiftState shift = (key->modifiers() & Qt::ShiftModifier) ? TShiftState{ssShift} : TShiftState{};
    Guard([&] { view_->FormKeyDown(arrow, shift); });
    return true;   // every key is handled here, none reaches a control
}

void TFormMain::OpenFromOutside(const QString& path)
{
    // The caller is outside the window's own handlers, so the errors are caught here.
    Guard([&] { OpenGameFromOutside(path); });
}

// Needs the view and renderer in place. Events are processed after drawing so that the bare board
// is painted before a recorded game is replayed onto it; without a log the clock starts at 0.
void TFormMain::ShowRead(const PuzzleRead& read)
{
    session_->Lay(read);
    FitBoard();
    DrawBoard();
    ProcessMessages();
    if (read.Log) {
        session_->Replay(*read.Log);
        ProcessMessages();
        CheckCompletion();
    }
    ShowButtons();
    ShowClock(read.Log ? State().ElapsedBase : 0);
}

// Bit i enables entry i of ButtonTable, and a clear bit disables it. For example, 40 = 8 + 32 sets
// bits 3 and 5 and leaves just ButtonStart and ButtonPause enabled in the table. Nine buttons are
// more than 8 bits can hold.
void TFormMain::ButtonMask(std::uint16_t mask)
{
    for (std::size_t i = 0; i < ButtonTable.size(); ++i)
        ButtonTable[i]->setEnabled((mask >> i) & 1u);
    // Redo goes off with undo, which no mask enables; check and hint work
    // while the clock runs, as pause does.
    ButtonRedo->setEnabled(false);
    ButtonCheck->setEnabled(mask & ButtonBit::Pause);
    ButtonHint->setEnabled(mask & ButtonBit::Pause);
}

// Draws into the raster, then asks for a repaint. Qt does not paint at once but joins such
// requests, so several draws in a row cost one repaint. Before the first resize there is nothing
// to draw on.
void TFormMain::DrawFrame()
{
    if (!renderer_)
        return;
    renderer_->DrawFrame();
    BoardImageHost->update();
}

void TFormMain::DrawEdge(std::uint8_t i, std::uint8_t j)
{
    renderer_->DrawEdge(i, j);
    BoardImageHost->update();
}

void TFormMain::DrawCell(std::uint8_t i, std::uint8_t j)
{
    if (!renderer_)
        return;
    renderer_->DrawCell(i, j);
    BoardImageHost->update();
}

void TFormMain::DrawBoard()
{
    if (!renderer_)
        return;
    renderer_->DrawBoard();
    BoardImageHost->update();
}

// Goes straight to the view and not through FitBoard: the board is the same one, so an open number
// list need not be closed.
void TFormMain::ButtonFitClick()
{
    if (view_)
        view_->FitBoard();
}

// Holds until the next ButtonMask, which sets ButtonUndo again from its own bit.
void TFormMain::SetUndoEnabled(bool enabled)
{
    ButtonUndo->setEnabled(enabled);
}

void TFormMain::FitBoard()
{
    // Every new board is fitted; a number list still open was for a cell of the old one.
    RadioGroupKazu->hide();
    view_->FitBoard();
}

void TFormMain::ProcessMessages()
{
    // The board may repaint, but no click or key may start another command
    // in the middle of a read; they wait until it is done.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TFormMain::ShowClock(std::int32_t seconds)
{
    PanelTime->SetCaption(MinutesSeconds(seconds, 4));
}

// The name is joined with + and not put in with arg, so a name that holds "%1" stays as written.
QString TFormMain::TitleText(const std::string& puzzleName, std::int32_t bestTime)
{
    // The puzzle's name is shown as it is, even where it holds words of the window's.
    return tr("ソラネパズル　カルネド　　　") + QString::fromStdString(puzzleName) + MinutesSeconds(bestTime, 10);
}

void TFormMain::ShowTitle()
{
    setWindowTitle(TitleText(State().PuzzleName, State().BestTime));
}

int TFormMain::TrackBarPosition() const
{
    return TrackBarUnit->value();
}

// The slider limits the position to its range, so the value read back may differ from the one
// given. A changed value signals TrackBarUnitChange during this call; an equal one signals
// nothing.
void TFormMain::SetTrackBarPosition(int position)
{
    TrackBarUnit->setValue(position);
}

// The ranges lie evenly around 0, so 17 rows give -17 to 17. A position outside the new range is
// pulled to its nearest end.
void TFormMain::SetScrollRanges(int rows, int cols)
{
    ScrollBarTate->setRange(-rows, rows);
    ScrollBarYoko->setRange(-cols, cols);
}

int TFormMain::ScrollTatePosition() const
{
    return ScrollBarTate->value();
}

int TFormMain::ScrollYokoPosition() const
{
    return ScrollBarYoko->value();
}

// Positions are limited to the present ranges, so for a new board SetScrollRanges comes first:
// with 10 rows, a position of 12 would become 10.
void TFormMain::SetScrollPositions(int tate, int yoko)
{
    ScrollBarTate->setValue(tate);
    ScrollBarYoko->setValue(yoko);
}

}  // namespace qv
