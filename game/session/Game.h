#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/board/Block.h"
#include "game/board/BlockArea.h"
#include "game/board/BlockBuilder.h"
#include "game/board/Board.h"
#include "game/board/BoardStrategy.h"
#include "game/board/Lines.h"
#include "game/session/GameDataController.h"
#include "game/session/GameMode.h"
#include "game/session/TutorialPos.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace UIScripts::Game {

// Which pointer handlers act: the normal game's, the clear tool's while it is dragged, or the
// tutorial's.
enum class State { Game = 0, Tool1 = 1, Tutorial = 2 };

// Runs the clears and the game-over colouring on an object of its own, so that stopping the
// session's routines (a tutorial restart) leaves them running and a new game can stop exactly
// them.
class BoardRoutines : public engine::MonoBehaviour {
    ENGINE_TYPE(BoardRoutines, engine::MonoBehaviour)
};

// One game at a time on the game page: classic and bomb play, the tools and the relive, and
// the tutorial. It turns tray drags into previews and drops into placements, refills and greys
// the tray, ends the game and saves the running game of its mode.
class Game : public engine::MonoBehaviour {
    ENGINE_TYPE(Game, engine::MonoBehaviour)

public:
    void SetConfig(const BlockWeights& weights);
    void SetBlockBuilderScore(int score);

    // A new game; nothing for Tutorial (StartTutorial starts that).
    void Init(GameMode mode);
    bool CanRecover(GameMode mode) const;
    // Throws std::runtime_error "不能恢复{0}模式的数据" when the mode's record cannot be restored.
    void Recover(GameMode mode);
    void Save();
    void StartTutorial();

    // The game-over colouring: Gray for Classic, Magma for any other mode; then onComplete.
    void OverAni(GameMode mode, std::function<void()> onComplete);
    // Clears the centre and lets play go on; throws std::logic_error "不在死亡状态，不能复活"
    // when the game is not over.
    void Relive();

    // The tray's drag and drop; public so that the tray's events reach them.
    void OnPointerDragBlock(Block* block, engine::Vector2 point);
    void OnPointerUpBlock(Block* block, engine::Vector2 point);
    void OnTutorialPointerUpBlock(Block* block, engine::Vector2 point);
    // The clear tool's icon and the new-tray button.
    void OnTool1Down(engine::Vector2 point);
    void OnTool1Drag(engine::Vector2 point);
    void OnTool1Up(engine::Vector2 point);
    void OnTool2Click();

    int EmptyGridCount() const;
    // "AD" below 1, else the decimal value.
    static std::string CountFormat(int n);

    State state() const { return _state; }
    GameMode Mode() const { return _mode; }
    int PutCountCache() const { return _putCountCache; }
    int ReliveCount() const { return _reliveCount; }
    int Tool1Count() const { return _tool1Count; }
    int Tool2Count() const { return _tool2Count; }
    bool IsOver() const { return _isOver; }
    int Steps() const { return _steps; }
    const BoardStrategy* rules() const { return _bs.get(); }
    GameDataController& records() { return _gdc; }

    engine::Event<GameMode> OnBeforeBegin;
    engine::Event<GameMode> OnAfterBegin;
    engine::Event<GameMode> OnRecover;
    engine::Event<GameMode, GameMode> OnModeChange;
    engine::Event<const std::vector<BoardPos>&, GameMode> OnPut;
    engine::Event<const std::vector<BoardPos>&, const Lines&, GameMode> OnMerge;
    engine::Event<OverReason> Over;
    engine::Event<> OnRelive;
    engine::Event<int> OnUseTool1;
    engine::Event<int> OnUseTool2;
    engine::Event<> FirstEntryBombMode;
    engine::Event<> FinishTutorial;
    engine::Event<> AfterStartTutorial;

    // What the advert and tip services do for the tools. Until they are wired, a tip is only
    // logged, no video is ready and none is shown (a paid use then changes nothing).
    std::function<void(const std::string& key)> ShowTip;
    std::function<bool()> IsVideoReady;
    // Shows a rewarded video for the placement: `onStart` when it opens, `onFinish(true)` when
    // it closed rewarded.
    std::function<void(const std::string& placement, std::function<void()> onStart,
                       std::function<void(bool)> onFinish)>
        ShowRewardedVideo;

    static constexpr float kOverDelaySeconds = 2.0f;
    static constexpr float kEntryOffset = 1920.0f;
    static constexpr float kEntrySeconds = 0.3f;
    static constexpr int kBombAfterPuts = 6;
    static constexpr const char* kFirstEntryBombModeKey = "FirstEntryBombMode";

    // Template fields.
    engine::Handle<engine::RectTransform> topArea;
    engine::Handle<BlockArea> blockArea;
    engine::Handle<Board> board;
    engine::Handle<engine::Text> tool2CountText;
    engine::Handle<engine::GameObject> mask;
    engine::Handle<engine::GameObject> bombs;
    engine::GameObject* FXGood = nullptr;
    engine::GameObject* FXGreat = nullptr;
    engine::GameObject* FXAmazing = nullptr;
    engine::GameObject* FXNoMove = nullptr;
    engine::GameObject* FXBomb = nullptr;
    engine::GameObject* FXWord = nullptr;
    std::vector<engine::GameObject*> smokes;
    std::shared_ptr<engine::AudioClip> goodAudio, greatAudio, amazingAudio, bombAudio, bombTool,
        mergeAudio, putAudio, startAudio, tool2Audio;
    engine::Handle<engine::RectTransform> tool1;
    engine::Handle<engine::Text> tool1CountText;
    engine::Handle<engine::GameObject> tool1Frame;
    engine::GameObject* ringFx = nullptr;
    engine::Handle<::UIScripts::Game::TutorialPos> TutorialPos;

    static void Bind(engine::TypeBuilder<Game>& type);

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    friend class GameDataController;

    void SetMode(GameMode mode);
    // Stops what the previous game left running: clears, the reveal, the game-over wait.
    void StopPreviousGame();
    void EntryAnimation();
    void PlaySfx(const std::shared_ptr<engine::AudioClip>& clip) const;
    void ShakeCamera() const;
    void ShowTipText(const std::string& key) const;
    void RequestVideo(const std::string& placement, std::function<void()> onRewarded);
    // The board cells under the shape, or none when a cell is off the board or two share one.
    std::optional<std::vector<BoardPos>> CellsUnder(Block* block) const;
    void UndoPreviews();
    void UndoDarkening();
    void FillTray();
    void BombStep();
    void CheckAllBlock();
    void CheckOver();
    void LineSound(const Lines& lines) const;
    void RefreshTool1Text() const;
    void RefreshTool2Text() const;
    void UseTool1(BoardPos pos);
    void UseTool2();
    engine::Vector2 Tool1ScreenPoint() const;
    engine::IEnumerator OverRoutine(OverReason reason);
    engine::IEnumerator TutorialRoutine();
    void TutorialStep(int step);

    State _state = State::Game;
    GameMode _mode = GameMode::Classic;
    std::unique_ptr<BoardStrategy> _bs;
    GameDataController _gdc;
    std::optional<BlockBuilder> _blockBuilder;
    std::optional<ColorAndDarkCommand> _lastCadCommand;
    std::optional<CanMergeColorCommand> _lastCMCCommand;
    std::optional<DarkCommand> _lastDarkCommand;
    bool _isBomb = false;
    bool _started = false;

    int _putCountCache = 0;
    int _reliveCount = 0;
    int _tool1Count = 1;
    int _tool2Count = 1;
    bool _isOver = false;
    int _steps = 0;

    engine::Handle<BoardRoutines> _boardRoutines;
    engine::Coroutine _reveal;
    engine::Coroutine _overWait;
    engine::Coroutine _tutorial;
    engine::Vector2 _tool1LastPointer;
    engine::Vector3 _firstPos;

    Lines _cacheLines;
    bool _stepOver = false;
};

} // namespace UIScripts::Game
