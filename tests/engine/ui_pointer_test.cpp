// Pointer dispatch: which object a press, release or drag reaches, and what it does there.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/pointer.h"

namespace {

using engine::CanvasPoint;
using engine::GameObject;

// Records the pointer hooks it hears, as "enter", "exit" and "click".
class HookRecorder : public engine::Behaviour {
public:
    // The list belongs to the test and is held by reference, so recorders on several objects can
    // write to one list and show the order between them. It has to stay alive for as long as a
    // hook may still be called.
    explicit HookRecorder(std::vector<std::string>& heard) : heard_(heard) {}
    // Answering true makes the object one the pointer stops at; a plain Behaviour lets it pass to
    // what lies below.
    bool wantsPointer() const override { return true; }
    void onPointerEnter() override { heard_.push_back(gameObject().name() + " enter"); }
    void onPointerExit() override { heard_.push_back(gameObject().name() + " exit"); }
    void onPointerClick() override { heard_.push_back(gameObject().name() + " click"); }

private:
    std::vector<std::string>& heard_;
};

class UiPointerTest : public ::testing::Test {
protected:
    // With anchor and pivot at the top left, x and y are canvas coordinates for a root and an
    // offset from the parent's corner for a child, so tests can press at figures read straight
    // from the call.
    GameObject& box(const char* name, float x, float y, float w, float h,
                    GameObject* parent = nullptr) {
        GameObject& o = world.create(name, parent);
        auto& r = o.add<engine::UiRect>();
        r.x = x, r.y = y, r.width = w, r.height = h;
        r.anchorX = r.anchorY = r.pivotX = r.pivotY = 0;
        return o;
    }
    GameObject& button(const char* name, float x, float y, float w, float h,
                       GameObject* parent = nullptr) {
        GameObject& o = box(name, x, y, w, h, parent);
        // The lambda keeps the pointer and not a copy of the text, so name must outlive the
        // button; the tests pass string literals.
        o.add<engine::UiButton>().onClick.push_back([this, name] { clicks.push_back(name); });
        return o;
    }

    engine::World world;
    // Members are built in the order they are declared, so the world exists before the pointer
    // that is given it, and outlives it.
    engine::UiPointer pointer{world};
    std::vector<std::string> clicks;
};

TEST_F(UiPointerTest, WhatLiesOnTopOfAButtonDecidesWhetherItIsClicked) {
    struct Case {
        const char* name;
        const char* cover;  // what is made over the button "under"
        std::vector<std::string> clicked;
    };
    const Case cases[] = {
        {"nothing over it", "", {"under"}},
        {"the later of two buttons is on top", "button", {"over"}},
        {"a blocking page swallows the click", "page", {}},
        {"a plain image lets it through", "image", {"under"}},
        {"an inactive button is not there", "inactive", {"under"}},
        {"a greyed button is still in the way", "greyed", {}},
    };
    for (const auto& c : cases) {
        // A new world for each case keeps one case's cover from lying over the next case's button.
        engine::World w;
        engine::UiPointer p(w);
        std::vector<std::string> heard;
        // Sets a size and leaves anchor and pivot at their defaults, which put the square round
        // the middle of the canvas, where the click at 270, 480 lands.
        auto add = [&](const char* name) -> GameObject& {
            GameObject& o = w.create(name);
            auto& r = o.add<engine::UiRect>();
            r.width = r.height = 100;
            return o;
        };
        auto clickable = [&](const char* name) -> engine::UiButton& {
            auto& b = add(name).add<engine::UiButton>();
            b.onClick.push_back([&heard, name] { heard.push_back(name); });
            return b;
        };
        clickable("under");
        // Held as a std::string so that == below compares the text and not two addresses.
        std::string cover = c.cover;
        if (cover == "button") clickable("over");
        if (cover == "page") add("page").get<engine::UiRect>()->blocksPointer = true;
        if (cover == "image") add("image").add<engine::UiImage>();
        if (cover == "inactive") clickable("over").gameObject().setActive(false);
        // A button that is not interactable still takes the press and runs no handler, so neither
        // button is heard.
        if (cover == "greyed") clickable("over").interactable = false;
        p.clickAt({270, 480});
        EXPECT_EQ(heard, c.clicked) << c.name;
    }
}

TEST_F(UiPointerTest, ButtonsChildTextAndImageClickTheButton) {
    GameObject& card = button("card", 100, 100, 200, 100);
    box("Image", 10, 10, 50, 50, &card).add<engine::UiImage>();
    box("Text (Legacy)", 70, 10, 120, 30, &card).add<engine::UiText>().text = "购买";
    // The point falls on the image, which spans 110 to 160 both ways, so the press has to climb
    // from the child to the button that owns the handler.
    EXPECT_TRUE(pointer.clickAt({130, 130}));
    EXPECT_EQ(clicks, std::vector<std::string>{"card"});
}

TEST_F(UiPointerTest, ClickNeedsPressAndReleaseOnTheSameObject) {
    button("a", 0, 0, 100, 100);
    button("b", 200, 0, 100, 100);
    pointer.down({50, 50});
    pointer.up({250, 50});
    pointer.down({50, 50});
    pointer.up({50, 150});  // released off every button
    EXPECT_TRUE(clicks.empty());
}

TEST_F(UiPointerTest, ClickByObjectGoesThroughTheSameWalk) {
    GameObject& target = button("target", 0, 0, 100, 100);
    EXPECT_TRUE(pointer.click(target));
    EXPECT_TRUE(pointer.click("target"));
    EXPECT_FALSE(pointer.click("no such object"));
    box("cover", 0, 0, 100, 100).get<engine::UiRect>()->blocksPointer = true;
    // Naming the object does not go round the walk: the page now lies over the target, so the
    // click is refused and the count stays at two.
    EXPECT_FALSE(pointer.click(target));
    EXPECT_EQ(clicks, (std::vector<std::string>{"target", "target"}));
}

TEST_F(UiPointerTest, SliderFollowsTheDragFromPressToRelease) {
    GameObject& obj = box("slider", 100, 0, 200, 40);
    auto& s = obj.add<engine::UiSlider>();
    s.minValue = 1;
    s.maxValue = 5;
    std::vector<float> heard;
    s.onValueChanged.push_back([&](float v) { heard.push_back(v); });
    // (150 - 100) / 200 = 0.25, and 1 + 0.25 * (5 - 1) = 2. Points past either end are held to the
    // range, so 500 gives 5 and 0 gives 1.
    pointer.down({150, 20});  // a quarter of the way along
    EXPECT_FLOAT_EQ(s.value, 2);
    pointer.move({500, 300});  // past the end, and off the slider
    EXPECT_FLOAT_EQ(s.value, 5);
    // The release sets the value once more before the drag ends, which is why the listener hears
    // three values and the last move adds none.
    pointer.up({0, 20});
    EXPECT_FLOAT_EQ(s.value, 1);
    pointer.move({200, 20});  // no longer dragging
    EXPECT_FLOAT_EQ(s.value, 1);
    EXPECT_EQ(heard, (std::vector<float>{2, 5, 1}));
}

TEST_F(UiPointerTest, WholeNumberSliderRounds) {
    auto& s = box("speed", 0, 0, 100, 40).add<engine::UiSlider>();
    s.minValue = 1;
    s.maxValue = 3;
    s.wholeNumbers = true;
    pointer.clickAt({70, 20});  // 2.4
    EXPECT_FLOAT_EQ(s.value, 2);
}

TEST_F(UiPointerTest, ToggleFlipsOnEachClick) {
    auto& t = box("music", 0, 0, 50, 50).add<engine::UiToggle>();
    std::vector<bool> heard;
    t.onValueChanged.push_back([&](bool on) { heard.push_back(on); });
    pointer.clickAt({25, 25});
    pointer.clickAt({25, 25});
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

TEST_F(UiPointerTest, FieldTakesFocusAndTypingUntilSomethingElseIsPressed) {
    auto& f = box("code", 0, 0, 200, 50).add<engine::UiInputField>();
    button("ok", 0, 100, 100, 50);
    pointer.typeText("x");  // nothing has focus yet
    pointer.clickAt({100, 25});
    ASSERT_EQ(pointer.focusedField(), &f);
    EXPECT_TRUE(f.focused);
    pointer.setComposition("ni");
    EXPECT_EQ(f.composition, "ni");
    // Text being composed is kept apart from the field's text; typing the finished characters
    // empties it.
    pointer.typeText("兑换");
    EXPECT_TRUE(f.composition.empty());
    pointer.typeText("A");
    // The text runs from 兑换A to 兑换 to 兑: the first step removes one byte, the second three.
    pointer.backspace();
    pointer.backspace();  // a whole three-byte character
    EXPECT_EQ(f.text, "兑");
    // One press both takes the focus away and clicks the button, so leaving a field costs no extra
    // click.
    pointer.clickAt({50, 125});
    EXPECT_EQ(pointer.focusedField(), nullptr);
    EXPECT_FALSE(f.focused);
    EXPECT_EQ(clicks, std::vector<std::string>{"ok"});
}

TEST_F(UiPointerTest, TypingKeepsToTheFieldsLimitAndDropsControlCharacters) {
    struct Case {
        const char* name;
        int maxChars;
        std::string before, typed, after;
    };
    // A limit of 0 means none. With a limit of 3 and "A" in the field there is room for two more
    // characters, so 兑换码 is cut to 兑换, although those are six bytes.
    const Case cases[] = {
        {"no limit", 0, "", "LEAF1000", "LEAF1000"},
        {"cut at the limit", 4, "", "LEAF1000", "LEAF"},
        {"a full field takes nothing", 3, "兑换码", "X", "兑换码"},
        {"whole characters count, not bytes", 3, "A", "兑换码", "A兑换"},
        {"a pasted line keeps its text only", 0, "", "GIFT\r\n200\t", "GIFT200"},
    };
    for (const Case& c : cases) {
        auto& f = box(c.name, 0, 0, 200, 50).add<engine::UiInputField>();
        f.maxChars = c.maxChars;
        f.text = c.before;
        pointer.clickAt({100, 25});
        ASSERT_EQ(pointer.focusedField(), &f) << c.name;
        pointer.typeText(c.typed);
        EXPECT_EQ(f.text, c.after) << c.name;
        // All cases share the fixture's world and the same spot, so the finished field is hidden
        // and its focus ended before the next one is made.
        f.gameObject().setActive(false);
        pointer.endEditing();
    }
}

TEST_F(UiPointerTest, BehaviourHooksHearHoverAndClick) {
    std::vector<std::string> heard;
    box("card", 0, 0, 100, 100).add<HookRecorder>(heard);
    box("other", 200, 0, 100, 100).add<HookRecorder>(heard);
    pointer.move({50, 50});
    pointer.move({60, 50});  // still over the card: no new enter
    pointer.move({250, 50});
    // The pointer is already over this object, so the press adds a click and no second enter.
    pointer.clickAt({250, 50});
    pointer.leave();
    EXPECT_EQ(heard, (std::vector<std::string>{"card enter", "card exit", "other enter",
                                               "other click", "other exit"}));
}

// A page's own rules (a behaviour without pointer hooks) must not swallow clicks meant for
// what lies below it.
TEST_F(UiPointerTest, BehaviourWithoutPointerHooksLetsClicksThrough) {
    button("below", 0, 0, 100, 100);
    box("rules", 0, 0, 100, 100).add<engine::Behaviour>();
    EXPECT_TRUE(pointer.clickAt({50, 50}));
    EXPECT_EQ(clicks, std::vector<std::string>{"below"});
}

TEST_F(UiPointerTest, PageMayCloseItselfFromItsOwnClick) {
    button("below", 0, 0, 540, 960);
    GameObject& page = box("page", 0, 0, 540, 960);
    page.get<engine::UiRect>()->blocksPointer = true;
    GameObject& close = button("close", 0, 0, 100, 100, &page);
    std::vector<std::string> heard;
    close.add<HookRecorder>(heard);  // comes after the button on the same object
    // Destroying the page takes the close button with it in the middle of handling the click; the
    // walk over the object's behaviours must notice and stop.
    close.get<engine::UiButton>()->onClick.push_back([&] { world.destroy(page); });
    pointer.move({50, 50});
    EXPECT_TRUE(pointer.clickAt({50, 50}));
    // The page was gone before the behaviour's turn, so it heard only the hover.
    EXPECT_EQ(heard, std::vector<std::string>{"close enter"});
    world.tick();
    pointer.move({60, 60});
    pointer.clickAt({50, 50});
    EXPECT_EQ(clicks, (std::vector<std::string>{"close", "below"}));
}

TEST_F(UiPointerTest, PageHiddenByItsButtonStopsTakingClicks) {
    GameObject& page = box("page", 0, 0, 540, 960);
    GameObject& close = button("close", 0, 0, 100, 100, &page);
    close.get<engine::UiButton>()->onClick.push_back([&] { page.setActive(false); });
    pointer.clickAt({50, 50});
    // The page went with its button, so this press at the same point meets nothing.
    pointer.clickAt({50, 50});
    EXPECT_EQ(clicks, std::vector<std::string>{"close"});
}

// Runs a change of the UI when the pointer comes over its object.
class OnEnter : public engine::Behaviour {
public:
    explicit OnEnter(std::function<void()> change) : change_(std::move(change)) {}
    bool wantsPointer() const override { return true; }
    void onPointerEnter() override { change_(); }

private:
    std::function<void()> change_;
};

// A press and a release look at what lies under the pointer each for itself: a hover hook run by
// the press may change what the release meets, by a click at a point or on an object alike.
TEST(UiPointer, WhatAPressChangesDecidesWhatItsReleaseMeets) {
    struct Case {
        const char* name;
        std::function<void(engine::World&, GameObject& button)> change;
        bool clicked;
    };
    const Case cases[] = {
        {"the hook changes nothing", [](engine::World&, GameObject&) {}, true},
        {"the hook hides the button", [](engine::World&, GameObject& b) { b.setActive(false); },
         false},
        {"the hook puts a page over the button",
         [](engine::World& w, GameObject&) {
             // Made after the button and as large as the canvas, so the page lies on top at every
             // point.
             auto& page = w.create("page").add<engine::UiRect>();
             page.width = 540, page.height = 960, page.blocksPointer = true;
         },
         false},
    };
    for (const Case& c : cases)
        for (bool atPoint : {false, true}) {
            engine::World world;
            GameObject& b = world.create("button");
            auto& r = b.add<engine::UiRect>();
            r.width = r.height = 100;
            r.anchorX = r.anchorY = r.pivotX = r.pivotY = 0;
            int clicks = 0;
            b.add<engine::UiButton>().onClick.push_back([&] { ++clicks; });
            b.add<OnEnter>([&] { c.change(world, b); });
            // A new pointer has not been over anything yet, so the press itself brings the enter
            // that runs the change, ahead of the release.
            engine::UiPointer pointer{world};
            const bool took = atPoint ? pointer.clickAt({50, 50}) : pointer.click(b);
            const std::string name = std::string(c.name) + (atPoint ? ", at a point" : "");
            EXPECT_TRUE(took) << name;  // the press went to the button
            EXPECT_EQ(clicks, c.clicked ? 1 : 0) << name;
        }
}

}  // namespace
