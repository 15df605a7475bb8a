/*
 * Runs a game from start to end and ties the board, the tray, the tools and the saves together.
 * Init, Recover and StartTutorial each clear away the last game through StopPreviousGame, then set
 * the mode and state. After that, tray events drive play: a drag shows previews, and a drop
 * places, clears, refills the tray and calls CheckOver, which also saves. _state decides which
 * handlers respond, so tutorial drops, tool drags and normal drops do not mix. Previews are
 * commands kept in the _last fields, to be undone before the cells are written or saved.
 */
#include "game/session/Game.h"

#include "engine/core/Debug.h"
#include "engine/device/CultureInfo.h"
#include "engine/device/IOException.h"
#include "engine/device/Random.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/board/Config.h"
#include "game/board/FxWord.h"
#include "game/screens/AudioManager.h"

#include <algorithm>
#include <stdexcept>

namespace UIScripts::Game {

namespace {

constexpr int kReliveFirst = 3;
constexpr int kReliveLast = 8;
constexpr int kTool1Radius = 2;
constexpr float kShakeSeconds = 0.5f;
constexpr float kShakeStrength = 3.0f;
constexpr int kShakeVibrato = 10;
constexpr float kShakeRandomness = 90.0f;
constexpr float kTutorialFirstWait = 0.5f;
constexpr float kTutorialStepWait = 2.0f;

std::string Replace(std::string text, std::string_view what, std::string_view with) {
    const auto at = text.find(what);
    if (at != std::string::npos) text.replace(at, what.size(), with);
    return text;
}

} // namespace

void Game::Awake() {
    if (!board || !blockArea)
        throw std::logic_error("Game: the board and the tray (blockArea) must be set");
    // Board routines run on an object of their own, so they are stopped and destroyed separately
    // from this component's coroutines.
    engine::GameObject* host = engine::GameObject::Create("BoardRoutines");
    _boardRoutines = host->AddComponent<BoardRoutines>();
    _bs = std::make_unique<BoardStrategy>(board.Get(), _boardRoutines.Get());

    blockArea->OnUpBLock.Subscribe(this, &Game::OnPointerUpBlock);
    blockArea->OnDragBlock.Subscribe(this, &Game::OnPointerDragBlock);
    OnAfterBegin.Subscribe([this](GameMode) { RefreshTool2Text(); });
    OnRecover.Subscribe([this](GameMode) { RefreshTool2Text(); });
    OnMerge.Subscribe(
        [this](const std::vector<BoardPos>&, const Lines& lines, GameMode) { LineSound(lines); });

    // Remembered before any drag moves the tool; OnTool1Up puts it back here.
    if (tool1) _firstPos = tool1->localPosition();
    OnAfterBegin.Subscribe([this](GameMode) { RefreshTool1Text(); });
    OnRecover.Subscribe([this](GameMode) { RefreshTool1Text(); });

    blockArea->OnDownBlock.Subscribe([this](Block*, engine::Vector2) {
        if (!TutorialPos || !TutorialPos->finger) return;
        if (auto* image = TutorialPos->finger->GetComponent<engine::Image>())
            image->SetEnabled(false);
    });
    // Second handler on the release event: OnPointerUpBlock acts in State::Game and this one in
    // State::Tutorial, so one release is handled at most once.
    blockArea->OnUpBLock.Subscribe(this, &Game::OnTutorialPointerUpBlock);
}

void Game::OnDestroy() {
    Save();
    // The routine object was made in Awake and is not parented to this one, so it has to be
    // removed by hand.
    if (_boardRoutines) Destroy(_boardRoutines->gameObject());
}

void Game::OnApplicationPause(bool paused) {
    if (paused) Save();
}

void Game::SetConfig(const BlockWeights& weights) {
    _blockBuilder.emplace(weights);
}

void Game::SetBlockBuilderScore(int score) {
    if (_blockBuilder) _blockBuilder->SetScore(score);
}

void Game::SetMode(GameMode mode) {
    const GameMode old = _mode;
    _mode = mode;
    OnModeChange.Raise(old, mode);
}

void Game::StopPreviousGame() {
    // The old game's clears would otherwise go on emptying cells of the new board, and its
    // pending game over would end the new game.
    if (_boardRoutines) _boardRoutines->StopAllCoroutines();
    StopAllCoroutines();
    // EntryAnimation takes the current positions of the tray and topArea as their homes, so no
    // earlier move may still be under way when it runs.
    engine::Tweens::Kill(blockArea->transform(), true);
    if (topArea) engine::Tweens::Kill(topArea.Get(), true);
    if (mask) mask->SetActive(false);
    // Dropped without Undo, so an old preview cannot later be taken back on the new board.
    _lastCadCommand.reset();
    _lastCMCCommand.reset();
    _lastDarkCommand.reset();
    _isBomb = false;
    _stepOver = false;
    _started = true;
}

void Game::Init(GameMode mode) {
    if (mode == GameMode::Tutorial) return;
    StopPreviousGame();
    OnBeforeBegin.Raise(mode);
    _state = State::Game;
    blockArea->DestroyAllBlock();
    SetMode(mode);
    _gdc.Init(*this);
    if (bombs) bombs->SetActive(mode == GameMode::Bomb);
    if (mode == GameMode::Bomb) {
        try {
            // The flag is cleared before the event, so the guide is raised once. If storing fails,
            // the event is not raised and the game starts all the same.
            if (_gdc.store().Load(kFirstEntryBombModeKey, true)) {
                _gdc.store().Save(kFirstEntryBombModeKey, false);
                FirstEntryBombMode.Raise();
            }
        } catch (const engine::IOException& e) {
            engine::Debug::LogError(std::string("Game: cannot store the bomb guide flag: ") +
                                    e.what());
        }
    }
    EntryAnimation();
    PlaySfx(startAudio);
    OnAfterBegin.Raise(mode);
}

// Shifts the tray down and topArea up by kEntryOffset, then moves both home while the board is
// revealed.
void Game::EntryAnimation() {
    engine::Transform* tray = blockArea->transform();
    const engine::Vector3 trayHome = tray->localPosition();
    tray->SetLocalPosition(trayHome - engine::Vector3(0, kEntryOffset, 0));
    engine::DoLocalMove(tray, trayHome, kEntrySeconds);
    if (topArea) {
        const engine::Vector3 topHome = topArea->localPosition();
        topArea->SetLocalPosition(topHome + engine::Vector3(0, kEntryOffset, 0));
        engine::DoLocalMove(topArea.Get(), topHome, kEntrySeconds);
    }
    _reveal = StartCoroutine(_bs->BoardAni());
}

bool Game::CanRecover(GameMode mode) const {
    return _gdc.CanRecover(mode, blockArea->templateCount());
}

void Game::Recover(GameMode mode) {
    // Checked before anything changes, so a refused restore leaves the running game alone.
    if (!CanRecover(mode))
        throw std::runtime_error(Replace("不能恢复{0}模式的数据", "{0}", ToString(mode)));
    StopPreviousGame();
    SetMode(mode);
    _state = State::Game;
    if (bombs) bombs->SetActive(mode == GameMode::Bomb);
    _gdc.Recover(*this);
    // A reveal cut short by leaving the page would leave the backgrounds hidden.
    for (const auto& g : board->grids())
        if (g && g->image()) g->image()->SetEnabled(true);
    // Listeners get OnRecover here instead of OnAfterBegin, so what has to happen for both kinds
    // of start is subscribed to both in Awake.
    OnRecover.Raise(mode);
}

void Game::Save() {
    // Before the first game there is nothing of ours on the board: saving would replace the
    // stored game of the default mode with an empty one.
    if (!_started || !_bs || !board || !blockArea) return;
    // A held shape's cells were never placed; the next drag rebuilds the previews.
    UndoPreviews();
    UndoDarkening();
    try {
        _gdc.Save(*this);
    } catch (const engine::IOException& e) {
        engine::Debug::LogError(std::string("Game: the running game was not saved: ") + e.what());
    }
}

void Game::OverAni(GameMode mode, std::function<void()> onComplete) {
    _bs->OverAni(mode == GameMode::Classic ? GridColor::Gray : GridColor::Magma,
                 std::move(onComplete));
}

int Game::EmptyGridCount() const {
    return _bs ? _bs->EmptyGrids() : 0;
}

std::string Game::CountFormat(int n) {
    // Count 0 reads AD, the case in which the tools ask for a video; 3 reads 3.
    return n < 1 ? std::string("AD") : engine::NumberText::FormatInt(n);
}

void Game::PlaySfx(const std::shared_ptr<engine::AudioClip>& clip) const {
    if (!clip) return;
    AudioManager* audio = AudioManager::Ins();
    if (audio && audio->SfxPlayer) audio->SfxPlayer->Play(clip);
}

void Game::ShakeCamera() const {
    if (engine::Camera* camera = engine::Camera::main())
        engine::DoShakePosition(camera->transform(), kShakeSeconds, kShakeStrength, kShakeVibrato,
                                kShakeRandomness, true);
}

std::optional<std::vector<BoardPos>> Game::CellsUnder(Block* block) const {
    if (!block) return std::nullopt;
    std::vector<BoardPos> cells = _bs->GetBoardPosByScreenPos(block->ScreenPoses());
    // A shape of four cells needs four positions; if three come back, the result is nullopt and
    // callers treat it as no placement.
    if (cells.empty() || cells.size() != block->Shape().size()) return std::nullopt;
    return cells;
}

void Game::UndoPreviews() {
    if (_lastCadCommand) _lastCadCommand->Undo();
    _lastCadCommand.reset();
    if (_lastCMCCommand) _lastCMCCommand->Undo();
    _lastCMCCommand.reset();
}

void Game::UndoDarkening() {
    if (_lastDarkCommand) _lastDarkCommand->Undo();
    _lastDarkCommand.reset();
}

void Game::OnPointerDragBlock(Block* block, engine::Vector2) {
    if (_state != State::Game || _isOver) return;
    // The previews of the last drag event are taken back first, so the new ones start from the
    // board's own look.
    UndoPreviews();
    const auto cells = CellsUnder(block);
    if (!cells) return;
    ColorAndDarkCommand preview = _bs->ColorAndDark(*cells, block->Color());
    // A preview that changed nothing returns false and is not kept, so there is nothing to undo
    // later.
    if (preview.Execute()) _lastCadCommand = std::move(preview);
    const Lines lines = _bs->GetCanMergeLines(*cells);
    if (lines.IsEmpty()) return;
    std::vector<BoardPos> others = _bs->GetCanMergePos(lines);
    // The held shape's own cells belong to the first preview. Leaving them out keeps the two
    // commands on separate cells, so the order of their undo does not matter.
    std::erase_if(others, [&](const BoardPos& p) {
        return std::find(cells->begin(), cells->end(), p) != cells->end();
    });
    CanMergeColorCommand linePreview = _bs->SetMergeColor(others, block->Color());
    linePreview.Execute();
    _lastCMCCommand = std::move(linePreview);
}

void Game::OnPointerUpBlock(Block* block, engine::Vector2) {
    // Once over, nothing more is placed or scored while the game-over colouring runs.
    if (_state != State::Game || _isOver) return;
    // Taken back before Put writes the same cells; undone later it would act on the placed shape.
    if (_lastCadCommand) _lastCadCommand->Undo();
    _lastCadCommand.reset();
    const auto cells = CellsUnder(block);
    if (!cells) return;
    const GridColor color = block->Color();
    if (!_bs->Put(*cells, color).Execute()) return;

    PlaySfx(putAudio);
    OnPut.Raise(*cells, _mode);
    ++_steps;

    const Lines lines = _bs->GetCanMergeLines(*cells);
    if (lines.IsEmpty()) {
        if (_lastCMCCommand) _lastCMCCommand->Undo();
        _lastCMCCommand.reset();
        // The bomb step runs on placements that complete no line; a clearing drop skips it.
        if (_mode == GameMode::Bomb) BombStep();
    } else {
        const std::vector<BoardPos> clearSet = _bs->GetCanMergePos(lines);
        _bs->Clear(clearSet, true).Execute();
        ShakeCamera();
        // The previewed colours stay on the cells being cleared.
        _lastCMCCommand.reset();
        PlaySfx(mergeAudio);
        if (FXWord) {
            engine::GameObject* word = Instantiate(FXWord, transform());
            word->transform()->SetPosition(block->transform()->position());
            // Four placed cells that clear 28 cells over three lines show 4 + 28 * 2 = 60.
            if (auto* fx = word->GetComponent<FxWord>())
                fx->SetScore(Config::PutScore(*cells) + Config::MergeScore(clearSet, lines), color);
        }
        OnMerge.Raise(clearSet, lines, _mode);
    }

    // Comes after the score word has read the block's position; block must not be used once its
    // slot is destroyed.
    for (int slot = 1; slot <= BlockArea::kSlots; ++slot)
        if (blockArea->GetBlock(slot) == block) blockArea->DestroySlot(slot);
    CheckAllBlock();
    // A new set is dealt when the last shape is gone, and CheckAllBlock has to run again for it.
    if (!blockArea->Block1() && !blockArea->Block2() && !blockArea->Block3()) {
        FillTray();
        blockArea->BlockAni();
        CheckAllBlock();
    }
    CheckOver();
}

void Game::FillTray() {
    if (!_blockBuilder) throw std::logic_error("Game: no shape generator (SetConfig not called)");
    // Three statements rather than three arguments: C++ leaves the order in which arguments are
    // evaluated open, and this fixes which draw goes to which place.
    const int first = _blockBuilder->GetNextBlockIndex();
    const int second = _blockBuilder->GetNextBlockIndex();
    const int third = _blockBuilder->GetNextBlockIndex();
    blockArea->Init(first, second, third);
}

void Game::BombStep() {
    // Existing bombs are updated before a new one is set, so a bomb set in this step is first
    // updated on the next.
    if (_bs->UpdateBomb()) {
        _isBomb = true;
        PlaySfx(bombAudio);
    }
    ++_putCountCache;
    // The counter returns to 0 only when a bomb was really set; otherwise it stays at or above the
    // limit and each later step tries again.
    if (_putCountCache >= kBombAfterPuts && _bs->SetRandomBombInUse()) _putCountCache = 0;
}

// Darkens the shapes that fit nowhere and shows a tip when a single shape fits in a single place.
// Two shapes with one place each give fitting = 2 and no tip.
void Game::CheckAllBlock() {
    int fitting = 0;
    std::vector<BoardStrategy::Placement> onlyPlaces;
    for (int slot = 1; slot <= BlockArea::kSlots; ++slot) {
        Block* block = blockArea->GetBlock(slot);
        if (!block) continue;
        auto places = _bs->FindAllCanPutPos(block->Shape());
        block->SetDark(places.empty());
        if (places.empty()) continue;
        ++fitting;
        onlyPlaces = std::move(places);
    }
    _bs->ClearAllTips();
    if (fitting == 1 && onlyPlaces.size() == 1) _bs->SetTips(onlyPlaces.front());
}

// An empty tray leaves anyFits false and ends the game, so callers fill the tray first.
void Game::CheckOver() {
    bool anyFits = false;
    for (int slot = 1; slot <= BlockArea::kSlots && !anyFits; ++slot)
        if (Block* block = blockArea->GetBlock(slot))
            anyFits = !_bs->FindAllCanPutPos(block->Shape()).empty();
    if (!anyFits || _isBomb) {
        // A bomb outranks a lack of moves as the reason when both apply.
        const OverReason reason = _isBomb ? OverReason::Bomb : OverReason::NoMove;
        _isOver = true;
        if (mask) mask->SetActive(true);
        _overWait = StartCoroutine(OverRoutine(reason));
        _isBomb = false;
    }
    Save();
}

// The mask goes before the event is raised, so listeners of Over find it hidden.
engine::IEnumerator Game::OverRoutine(OverReason reason) {
    co_await engine::WaitForSeconds(kOverDelaySeconds);
    if (mask) mask->SetActive(false);
    Over.Raise(reason);
}

void Game::LineSound(const Lines& lines) const {
    const int n = lines.Nums();
    if (n == 2)
        PlaySfx(goodAudio);
    else if (n == 3)
        PlaySfx(greatAudio);
    else if (n >= 4)
        PlaySfx(amazingAudio);
}

void Game::RefreshTool1Text() const {
    if (tool1CountText) tool1CountText->SetText(CountFormat(_tool1Count));
}

void Game::RefreshTool2Text() const {
    if (tool2CountText) tool2CountText->SetText(CountFormat(_tool2Count));
}

// --- tools and relive ---

void Game::ShowTipText(const std::string& key) const {
    if (ShowTip)
        ShowTip(key);
    else
        engine::Debug::Log("Game: tip " + key);
}

void Game::RequestVideo(const std::string& placement, std::function<void()> onRewarded) {
    if (!IsVideoReady || !IsVideoReady()) ShowTipText("video_not_ready");
    if (!ShowRewardedVideo) {
        engine::Debug::Log("Game: no rewarded video service for " + placement);
        return;
    }
    // The video ends later, when this object may be gone. Callers pass lambdas that hold a bare
    // this, so onRewarded may run only while self is still set.
    engine::Handle<Game> self(this);
    ShowRewardedVideo(
        placement,
        [] {
            if (AudioManager* audio = AudioManager::Ins()) audio->VideoPlayStart();
        },
        [self, onRewarded = std::move(onRewarded)](bool rewarded) {
            // Music is brought back whether or not the video was rewarded.
            if (AudioManager* audio = AudioManager::Ins()) audio->VideoPlayCancel();
            if (rewarded && self) onRewarded();
        });
}

engine::Vector2 Game::Tool1ScreenPoint() const {
    const engine::Vector3 p = tool1->position();
    return {p.x, p.y};
}

void Game::OnTool1Down(engine::Vector2 point) {
    if (_state != State::Game || _isOver || !tool1) return;
    _tool1LastPointer = point;
    // State::Tool1 makes the block handlers return at once until the tool is released.
    _state = State::Tool1;
    if (tool1Frame) tool1Frame->SetActive(false);
}

void Game::OnTool1Drag(engine::Vector2 point) {
    if (_state != State::Tool1) return;
    UndoDarkening();
    engine::Transform* space = tool1->parent() ? tool1->parent() : transform();
    // Both points are converted into the parent's space and their difference is added, which keeps
    // the grip on the tool. Under a parent scaled by 2, a pointer move of 20 pixels shifts the
    // local position by 10.
    const engine::Vector3 from =
        space->InverseTransformPoint({_tool1LastPointer.x, _tool1LastPointer.y, 0});
    const engine::Vector3 to = space->InverseTransformPoint({point.x, point.y, 0});
    tool1->SetLocalPosition(tool1->localPosition() + (to - from));
    if (auto dark = _bs->Dark(Tool1ScreenPoint())) {
        dark->Execute();
        _lastDarkCommand = std::move(dark);
    }
    _tool1LastPointer = point;
}

void Game::OnTool1Up(engine::Vector2) {
    if (_state != State::Tool1) return;
    _state = State::Game;
    UndoDarkening();
    // Read before the tool returns to _firstPos below; afterwards it would give the tool's resting
    // place.
    const BoardPos pos = board->GetPos(Tool1ScreenPoint());
    if (pos == BoardPos::Invalid) {
        ShowTipText("tool1_tip_text");
    } else if (_tool1Count != 0) {
        // Counted down before UseTool1, which shows and reports the remaining count.
        --_tool1Count;
        UseTool1(pos);
    } else {
        // A video use leaves the count as it is. The cell is captured by value because the tool
        // has gone home by the time the video ends.
        RequestVideo("tool1", [this, pos] {
            UseTool1(pos);
            engine::Debug::Log("ad_tool1");
        });
    }
    tool1->SetLocalPosition(_firstPos);
    if (tool1Frame) tool1Frame->SetActive(true);
}

void Game::UseTool1(BoardPos pos) {
    PlaySfx(bombTool);
    for (Grid* g : _bs->GetGridByBoardPos(pos, kTool1Radius)) {
        // Rings are placed before Clear, while IsUse still tells which cells were occupied.
        if (!g->IsUse() || !ringFx) continue;
        engine::GameObject* ring = Instantiate(ringFx, transform());
        ring->transform()->SetPosition(g->transform()->position());
    }
    _bs->Clear(pos, kTool1Radius, true).Execute();
    RefreshTool1Text();
    OnUseTool1.Raise(_tool1Count);
    CheckAllBlock();
}

void Game::OnTool2Click() {
    if (_state == State::Tutorial || _isOver) return;
    PlaySfx(tool2Audio);
    if (_tool2Count != 0) {
        --_tool2Count;
        UseTool2();
    } else {
        RequestVideo("tool2", [this] { UseTool2(); });
    }
}

// Deals three new shapes, which may not fit either; CheckOver then ends the game.
void Game::UseTool2() {
    if (!smokes.empty()) {
        engine::GameObject* smoke = smokes[static_cast<std::size_t>(
            engine::Random::Range(0, static_cast<int>(smokes.size())))];
        if (smoke) {
            engine::GameObject* fx = Instantiate(smoke, transform());
            fx->transform()->SetPosition(blockArea->transform()->position());
        }
    }
    FillTray();
    blockArea->BlockAni();
    RefreshTool2Text();
    CheckAllBlock();
    CheckOver();
    OnUseTool2.Raise(_tool2Count);
}

void Game::Relive() {
    if (!_isOver) throw std::logic_error("不在死亡状态，不能复活");
    _isOver = false;
    ++_reliveCount;
    PlaySfx(mergeAudio);
    // Rows and columns 3 to 8 make 6 * 6 = 36 cells; OnMerge is not raised for them.
    std::vector<BoardPos> centre;
    for (int row = kReliveFirst; row <= kReliveLast; ++row)
        for (int col = kReliveFirst; col <= kReliveLast; ++col)
            centre.push_back({row, col});
    _bs->Clear(centre, true).Execute();
    ShakeCamera();
    CheckAllBlock();
    OnRelive.Raise();
}

// --- tutorial ---

void Game::StartTutorial() {
    // Follows much of Init's order but raises AfterStartTutorial in place of OnBeforeBegin and
    // OnAfterBegin, so subscribers of those two are not called.
    StopPreviousGame();
    if (TutorialPos) {
        TutorialPos->gameObject()->SetActive(true);
        TutorialPos->HideFinger();
    }
    blockArea->DestroyAllBlock();
    SetMode(GameMode::Tutorial);
    _state = State::Tutorial;
    if (bombs) bombs->SetActive(false);
    _gdc.Init(*this);
    EntryAnimation();
    PlaySfx(startAudio);
    _tutorial = StartCoroutine(TutorialRoutine());
    AfterStartTutorial.Raise();
}

engine::IEnumerator Game::TutorialRoutine() {
    blockArea->DestroyAllBlock();
    co_await engine::WaitForSeconds(kTutorialFirstWait);
    for (int step = 1; step <= 3; ++step) {
        TutorialStep(step);
        co_await engine::WaitUntil([this] { return _stepOver; });
        // Reset at once, or the next step's wait would pass without a drop.
        _stepOver = false;
        if (TutorialPos) TutorialPos->HideFinger();
        // The pause gives the clear time to play before the next step colours the same cells.
        co_await engine::WaitForSeconds(kTutorialStepWait);
    }
    FinishTutorial.Raise();
}

// Prepares the board, the lines to clear and the shape for one step. occupy marks cells as used
// and frees none, so a later step's gap relies on the step before: step 1 clears columns 4 to 7,
// which frees step 2's gap in column 6, and step 2 clears rows 4 to 7, which frees the four middle
// cells of step 3.
void Game::TutorialStep(int step) {
    const auto occupy = [this](int row, int col, bool colour) {
        Grid* g = board->GetGrid(BoardPos{row, col});
        if (colour) g->SetColor(GridColor::Orange);
        g->SetIsUse(true);
    };
    if (TutorialPos) {
        TutorialPos->ShowFinger();
        if (step == 1)
            TutorialPos->Mov1();
        else if (step == 2)
            TutorialPos->Mov2();
        else
            TutorialPos->Mov3();
    }
    _cacheLines = Lines{};
    int shape = 0;
    for (int row = 1; row <= Board::kRows; ++row) {
        for (int col = 1; col <= Board::kCols; ++col) {
            if (step == 1) {
                // Columns 4 to 7 are orange but for row 5, which leaves a gap of four cells. The
                // columns outside are used without colour, so no shape can go there.
                if (col >= 4 && col <= 7) {
                    if (row != 5) occupy(row, col, true);
                } else {
                    occupy(row, col, false);
                }
            } else if (step == 2) {
                // The same turned by a quarter: the gap is column 6, rows 4 to 7.
                if (row >= 4 && row <= 7) {
                    if (col != 6) occupy(row, col, true);
                } else {
                    occupy(row, col, false);
                }
            } else {
                // Exactly one of the two true is an arm of an orange cross, both true is the 2 by
                // 2 gap at its centre, and neither is a blocked corner without colour. Cell (5, 2)
                // is orange, (5, 6) free and (1, 1) blocked.
                const bool midRow = row == 5 || row == 6;
                const bool midCol = col == 5 || col == 6;
                if (midRow != midCol)
                    occupy(row, col, true);
                else if (!midRow)
                    occupy(row, col, false);
            }
        }
    }
    // With the outside blocked, filling the gap of step 1 makes all ten rows and all ten columns
    // full, so the lines to clear are listed here by hand.
    if (step == 1) {
        shape = 5;
        for (int col = 4; col <= 7; ++col)
            _cacheLines.AddCol(col);
    } else if (step == 2) {
        shape = 6;
        for (int row = 4; row <= 7; ++row)
            _cacheLines.AddRow(row);
    } else {
        shape = 13;
        _cacheLines.AddRow(5);
        _cacheLines.AddRow(6);
        _cacheLines.AddCol(5);
        _cacheLines.AddCol(6);
    }
    blockArea->Create2(shape, GridColor::Orange, false);
    blockArea->BlockAni();
    // When the gap is the shape's single place, this also shows the tip there.
    CheckAllBlock();
}

void Game::OnTutorialPointerUpBlock(Block* block, engine::Vector2) {
    if (_state != State::Tutorial) return;
    // Brings back the finger that OnDownBlock hid, also after a failed drop, so the hint is there
    // for the next try.
    if (TutorialPos && TutorialPos->finger)
        if (auto* image = TutorialPos->finger->GetComponent<engine::Image>())
            image->SetEnabled(true);
    if (_lastCadCommand) _lastCadCommand->Undo();
    _lastCadCommand.reset();
    const auto cells = CellsUnder(block);
    if (!cells) return;
    if (!_bs->Put(*cells, block->Color()).Execute()) return;
    _bs->ClearAllTips();
    PlaySfx(putAudio);
    ++_steps;
    // The step's own lines, not every line the board may show as full.
    _bs->Clear(_bs->GetCanMergePos(_cacheLines), true).Execute();
    ShakeCamera();
    PlaySfx(mergeAudio);
    LineSound(_cacheLines);
    // Reached only when the shape was placed; a refused drop returns above and TutorialRoutine
    // goes on waiting.
    _stepOver = true;
    for (int slot = 1; slot <= BlockArea::kSlots; ++slot)
        if (blockArea->GetBlock(slot) == block) blockArea->DestroySlot(slot);
}

void Game::Bind(engine::TypeBuilder<Game>& type) {
    type.Field("topArea", &Game::topArea)
        .Field("blockArea", &Game::blockArea)
        .Field("board", &Game::board)
        .Field("tool2CountText", &Game::tool2CountText)
        .Field("mask", &Game::mask)
        .Field("bombs", &Game::bombs)
        .Field("FXGood", &Game::FXGood)
        .Field("FXGreat", &Game::FXGreat)
        .Field("FXAmazing", &Game::FXAmazing)
        .Field("FXNoMove", &Game::FXNoMove)
        .Field("FXBomb", &Game::FXBomb)
        .Field("FXWord", &Game::FXWord)
        .Field("smokes", &Game::smokes)
        .Field("goodAudio", &Game::goodAudio)
        .Field("greatAudio", &Game::greatAudio)
        .Field("amazingAudio", &Game::amazingAudio)
        .Field("bombAudio", &Game::bombAudio)
        .Field("bombTool", &Game::bombTool)
        .Field("mergeAudio", &Game::mergeAudio)
        .Field("putAudio", &Game::putAudio)
        .Field("startAudio", &Game::startAudio)
        .Field("tool2Audio", &Game::tool2Audio)
        .Field("tool1", &Game::tool1)
        .Field("tool1CountText", &Game::tool1CountText)
        .Field("tool1Frame", &Game::tool1Frame)
        .Field("ringFx", &Game::ringFx)
        .Field("TutorialPos", &Game::TutorialPos)
        .Method("Save", &Game::Save)
        .Method("StartTutorial", &Game::StartTutorial)
        .Method("Relive", &Game::Relive)
        .Method("OnTool2Click", &Game::OnTool2Click);
}

} // namespace UIScripts::Game
