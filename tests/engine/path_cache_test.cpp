// Kept paths answer as the world's lookup does while pages are shown, hidden, destroyed and made
// again.
#include "engine/core/path_cache.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"

namespace engine::test {
namespace {

// The changes of state come after the paths have already been asked for, so an answer kept from an
// earlier step would differ from the world's own lookup.
TEST(PathCache, AnswersAsFindThroughShowingHidingAndRemaking) {
    World world;
    PathCache paths(world);
    GameObject& canvas = world.create("Canvas");
    GameObject* page = &world.create("page", &canvas);
    GameObject& button = world.create("button", page);
    auto same = [&](const char* step) {
        SCOPED_TRACE(step);
        // The list holds two nested paths, a bare name and a path with no object behind it yet, so
        // misses are asked for again at later steps as well as hits.
        for (const char* path : {"Canvas/page/button", "Canvas/page", "button", "Canvas/gone"})
            EXPECT_EQ(paths.find(path), world.find(path)) << path;
    };
    same("shown");
    EXPECT_EQ(paths.find("Canvas/page/button"), &button);
    page->setActive(false);
    same("page hidden");
    EXPECT_EQ(paths.find("Canvas/page/button"), nullptr);
    page->setActive(true);
    same("shown again");
    world.destroy(*page);
    world.tick();
    same("page destroyed");
    page = &world.create("page", &canvas);
    GameObject& again = world.create("button", page);
    same("page made again");
    // The new button has the same path as the destroyed one but is another object, so a pointer
    // kept from before would fail here.
    EXPECT_EQ(paths.find("Canvas/page/button"), &again);
    // Canvas/gone has missed in all the steps so far, so a remembered miss would show now.
    world.create("gone", &canvas);
    same("a path that was missing is made");
}

TEST(PathCache, APathSharedByTwoRootsIsLookedUpEachTime) {
    World world;
    PathCache paths(world);
    GameObject& first = world.create("Canvas");
    GameObject& second = world.create("Canvas");
    GameObject& a = world.create("page", &first);
    GameObject& b = world.create("page", &second);
    EXPECT_EQ(paths.find("Canvas/page"), &a);
    // Hiding a root changes the answer although no object is made or destroyed.
    first.setActive(false);
    EXPECT_EQ(paths.find("Canvas/page"), &b);  // the other root's page, as find answers
    first.setActive(true);
    EXPECT_EQ(paths.find("Canvas/page"), &a);
}

TEST(PathCache, TheSamePathFromAnyStringFindsTheSameObject) {
    World world;
    PathCache paths(world);
    GameObject& page = world.create("page", &world.create("Canvas"));
    const std::string kept = "Canvas/page";
    EXPECT_EQ(paths.find(kept), &page);
    // Each pass builds a new temporary string, so the match has to rest on the characters.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(paths.find(std::string("Canvas/") + "page"), &page);
    std::string reused = kept;
    EXPECT_EQ(paths.find(reused), &page);
    reused = "Canvas/other";  // the same characters' address, another path
    EXPECT_EQ(paths.find(reused), nullptr);
}

}  // namespace
}  // namespace engine::test
