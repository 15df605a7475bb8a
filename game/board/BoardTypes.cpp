/*
 * Registers the component types that board templates refer to, so that they can be found by name.
 * The engine's layout and drawing components come first, then the board's own, then the audio
 * player types. The list is kept by hand: a new component needs both its include and a line here.
 */
#include "game/board/BoardTypes.h"

#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/board/Block.h"
#include "game/board/BlockArea.h"
#include "game/board/BlockItem.h"
#include "game/board/Board.h"
#include "game/board/BuilderArea.h"
#include "game/board/ColorController.h"
#include "game/board/Config.h"
#include "game/board/FxWord.h"
#include "game/board/Grid.h"
#include "game/screens/AudioTypes.h"

namespace UIScripts::Game {

void RegisterBoardTypes() {
    using engine::TypeRegistry;
    TypeRegistry::Register<engine::RectTransform>();
    TypeRegistry::Register<engine::Image>();
    TypeRegistry::Register<engine::RawImage>();
    TypeRegistry::Register<engine::Text>();
    TypeRegistry::Register<engine::Outline>();
    TypeRegistry::Register<engine::GridLayoutGroup>();
    TypeRegistry::Register<engine::HorizontalLayoutGroup>();
    TypeRegistry::Register<engine::LayoutElement>();
    TypeRegistry::Register<ColorController>();
    TypeRegistry::Register<Grid>();
    TypeRegistry::Register<Board>();
    TypeRegistry::Register<Block>();
    // BlockItem has no fields or behaviour of its own, but templates carry it as a marker, so it
    // still has to be known by name.
    TypeRegistry::Register<BlockItem>();
    TypeRegistry::Register<BuilderArea>();
    TypeRegistry::Register<BlockArea>();
    TypeRegistry::Register<FxWord>();
    TypeRegistry::Register<Config>();
    // This list is kept with the audio types; add new audio components there.
    RegisterAudioPlayerTypes();
}

} // namespace UIScripts::Game
