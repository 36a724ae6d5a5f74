// Building the character page and the hub button that opens it.
#include "content/home/character_page.h"

#include "content/home/hub_menu.h"
#include "content/home/hub_page.h"
#include "content/widgets/result_widgets.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/home/chooseplayer.h"
#include "game/home/startNewGame.h"

namespace content {

namespace {

// Builds a hub page on which a chooser component browses a picture and a name, plus the menu
// button that shows the page. The arrows call ChangePlayer with 1 or 2, and the chooser reaches
// its picture and label through references set here. The menu button opens the page first and then
// calls StartNewGame on an opener that holds handles to the page and the arrows' toolbox.
constexpr float kPictureTop = 120, kPictureSize = 260;
constexpr float kNameTop = 420, kNameSize = 48;
constexpr float kToolsTop = 520, kToolsWidth = 420, kArrowWidth = 150, kArrowHeight = 80;
constexpr float kNoteTop = 640, kNoteSize = 22;

}  // namespace

void buildCharacterPage(engine::World& world, engine::GameObject& canvas) {
    HubPage parts = hubPage(world, canvas, "chooseplayer", "角色");
    engine::GameObject& window = *parts.window;
    auto& chooser = window.add<leaf::chooseplayer>();
    // A warrior's sword, a mage's staff, an archer's bow, a warrior's axe.
    chooser.weaps = {"icon_sword_1", "icon_staff_1", "icon_bow_1", "Axe_1"};
    engine::GameObject& picture =
        uiObject(world, window, "weap", {0, kPictureTop, kPictureSize, kPictureSize});
    // The picture starts on the first entry of weaps, so it agrees with the label's first text
    // before an arrow is pressed.
    picture.add<engine::UiImage>().sprite = chooser.weaps.front();
    chooser.weap = picture.handle();
    engine::UiText& name =
        inkLabel(world, window, "name", {0, kNameTop, kHubPageWindowWidth, kNameSize * 1.3f},
                 "战士", kNameSize);
    name.bold = true;
    name.color = kFrameHeading;
    chooser.name = name.gameObject().ref<engine::UiText>();

    engine::GameObject& tools =
        uiObject(world, window, "toolbox", {0, kToolsTop, kToolsWidth, kArrowHeight});
    textButton(world, tools, "left", fromTopLeft(0, 0, kArrowWidth, kArrowHeight), "button",
               "上一个", [&chooser] { chooser.ChangePlayer(1); });
    // Flush with the toolbox's right edge: 420 - 150 = 270 from its left, which leaves 120 between
    // the arrows.
    textButton(world, tools, "right",
               fromTopLeft(kToolsWidth - kArrowWidth, 0, kArrowWidth, kArrowHeight), "button",
               "下一个", [&chooser] { chooser.ChangePlayer(2); });
    tools.setActive(false);
    inkLabel(world, window, "note", {0, kNoteTop, kHubPageWindowWidth, kNoteSize * 1.4f},
             "看看冒险者们的不同职业", kNoteSize);

    // The opener sits on the canvas, so hiding the page does not deactivate it.
    auto& opener = canvas.add<leaf::startNewGame>();
    opener.player = parts.page->handle();
    opener.toolbox = tools.handle();
    hubMenuButton(world, canvas, HubSlot::Character, "characterButton", "角色",
                  [&opener, page = parts.page] {
                      openHubPage(*page);
                      opener.StartNewGame();
                  });
}

}  // namespace content
