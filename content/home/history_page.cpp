// The cards of the runs played, their detail, and where 回放 and 导出 lead.
#include "content/home/history_page.h"

#include <algorithm>
#include <vector>

#include "content/home/hub_menu.h"
#include "content/home/hub_page.h"
#include "content/home/hub_scene.h"
#include "content/home/run_replay.h"
#include "engine/core/world.h"
#include "engine/platform/platform.h"
#include "engine/ui/elements.h"
#include "game/data/data_assets.h"
#include "game/data/replay_file.h"
#include "game/data/run_history.h"
#include "game/data/run_talents.h"

namespace content {

namespace {

// Shows the stored runs as pages of cards, with one detail panel laid over them. The menu button
// calls refill, which reads the runs into runs_, and then opens the page; turning pages, opening a
// card, replaying and exporting all index that copy. Until refill has run the list is empty, and
// the range checks turn each of these actions into nothing. A run's save is not part of the copy:
// it is fetched from the store by the run's id when a replay or an export asks for it.
constexpr float kCardLeft = 14, kCardTop = 20, kCardWidth = 496, kCardHeight = 88, kCardGap = 8,
                kCardText = 22;
// The text keeps off the card's frame: the slot's border and a little more on every side.
constexpr float kCardMarginX = 18, kCardMarginY = 12;
// The page buttons and the page number, under the last card.
constexpr float kPagerTop = 786, kPagerButtonWidth = 150, kPagerHeight = 56, kPagerText = 24;
constexpr const char* kPagerOn = "button_green";
constexpr const char* kPagerOff = "button_grey";
constexpr engine::Color kPagerOffLabel{0.85f, 0.85f, 0.85f, 1};
const char* endingText(leaf::RunEnding e) {
    switch (e) {
        case leaf::RunEnding::Died:
            return "阵亡";
        case leaf::RunEnding::EndButton:
            return "结束冒险";
        case leaf::RunEnding::Closed:
            return "中途离开";
    }
    // An enum can hold a value outside the listed ones; the detail then leaves the ending blank.
    return "";
}

// Lives on the page object. buildHistoryPage fills the handles after adding it, and cards and
// cardTexts run in parallel: index i in both is the same card. Each handle is looked up again at
// every use, and an object that is gone is skipped.
class HistoryPage : public engine::Behaviour {
public:
    std::vector<engine::ObjectHandle> cards, cardTexts;
    engine::ObjectHandle detail, detailText, note, prev, next, pageLabel;

    // Reads the kept runs again and shows the first page.
    void refill() {
        runs_ = leaf::storedRuns(world().store());
        // The front id marks the best run, on its card and in the detail; an empty list leaves 0.
        const std::vector<int64_t> best = leaf::bestRuns(runs_);
        best_ = best.empty() ? 0 : best.front();
        page_ = 0;
        showPage();
        // A detail left open on the last visit must close, since shown_ still indexes the list
        // just replaced.
        if (engine::GameObject* d = world().get(detail)) d->setActive(false);
    }

    // Moves `by` pages; past either end it stays.
    void turn(int by) {
        // Signed, so that going back from page 0 gives -1 and is refused instead of wrapping round
        // to a huge size_t.
        const int to = static_cast<int>(page_) + by;
        if (to < 0 || static_cast<size_t>(to) >= pages()) return;
        page_ = static_cast<size_t>(to);
        showPage();
    }

    // Card `i` of the page shown.
    void openCard(size_t i) { open(page_ * cards.size() + i); }

private:
    // Rounds up, and gives at least one page so that an empty history reads 1 / 1. If a page held
    // 8 cards, 17 runs would give (17 + 7) / 8 = 3 pages. The card count is the divisor, so the
    // cards must be in place before this is called.
    size_t pages() const {
        return std::max<size_t>(1, (runs_.size() + cards.size() - 1) / cards.size());
    }

    // Redraws the pager and the cards from runs_, page_ and best_; a change to any of them shows
    // after the next call.
    void showPage() {
        setPager(prev, page_ > 0);
        setPager(next, page_ + 1 < pages());
        if (engine::GameObject* l = world().get(pageLabel))
            textOf(*l) =
                "第 " + std::to_string(page_ + 1) + " / " + std::to_string(pages()) + " 页";
        for (size_t i = 0; i < cards.size(); ++i) {
            engine::GameObject* card = world().get(cards[i]);
            if (!card) continue;
            const size_t at = page_ * cards.size() + i;
            // The last page may be part full: cards beyond the last run are hidden, and the index
            // is not used on runs_.
            card->setActive(at < runs_.size());
            if (at >= runs_.size()) continue;
            const leaf::RunHistoryRecord& r = runs_[at];
            engine::GameObject* text = world().get(cardTexts[i]);
            if (!text) continue;
            text->get<engine::UiText>()->color = r.id == best_ ? kGold : kPaper;
            textOf(*text) = r.started + "  难度" + std::to_string(r.difficulty) + "  " +
                            talentName(r) + (r.id == best_ ? "  ★最佳" : "") + "\n第" +
                            std::to_string(r.level) + "关  击杀" + std::to_string(r.kills) +
                            "  金叶子" + std::to_string(r.leaves);
        }
    }

    // A page button that leads nowhere is grey and does nothing.
    void setPager(engine::ObjectHandle h, bool on) {
        engine::GameObject* b = world().get(h);
        if (!b) return;
        // The button is switched off here, and turn checks the range by itself as well.
        if (auto* button = b->get<engine::UiButton>()) button->interactable = on;
        if (auto* image = b->get<engine::UiImage>()) image->sprite = on ? kPagerOn : kPagerOff;
        if (auto* label = b->get<engine::UiText>()) label->color = on ? kPaper : kPagerOffLabel;
    }

public:
    // Fills the detail from run `i` of the whole list, not of the page, and shows it. An index
    // past the end leaves the panel as it was.
    void open(size_t i) {
        if (i >= runs_.size()) return;
        // Remembered so that replay and exportShown act on the run whose text is on screen.
        shown_ = i;
        const leaf::RunHistoryRecord& r = runs_[i];
        if (engine::GameObject* t = world().get(detailText))
            textOf(*t) = std::string(r.id == best_ ? "★最佳\n" : "") + r.started + "\n难度" +
                         std::to_string(r.difficulty) + "  天赋 " + talentName(r) + "\n第" +
                         std::to_string(r.level) + "关  击杀" + std::to_string(r.kills) + "\n金币" +
                         std::to_string(r.coins) + "  金叶子" + std::to_string(r.leaves) + "\n" +
                         endingText(r.ending) + (r.continued ? "（继续的冒险）" : "") +
                         "\n游戏时间" + std::to_string(static_cast<int>(r.gameSeconds)) + "秒";
        // Drops the message of an earlier export, which would otherwise seem to belong to this
        // run.
        if (engine::GameObject* n = world().get(note)) textOf(*n).clear();
        if (engine::GameObject* d = world().get(detail)) d->setActive(true);
    }

    void replay() {
        if (shown_ >= runs_.size()) return;
        // A copy, so that the record handed on does not depend on runs_ staying unchanged during
        // the call.
        const leaf::RunHistoryRecord r = runs_[shown_];
        playReplayFromHub(world(), r, leaf::storedRunSave(world().store(), r.id));
    }

    // Packs the record and its stored save into one ReplayFile and hands the text to the
    // platform's keepFile, whose answer becomes the note under the buttons.
    void exportShown() {
        if (shown_ >= runs_.size()) return;
        const leaf::RunHistoryRecord& r = runs_[shown_];
        leaf::ReplayFile file;
        file.run = r;
        file.runSave = leaf::storedRunSave(world().store(), r.id);
        // This message stands when the world has no platform or the platform offers no keepFile.
        std::string said = "此版本无法导出";
        // The id keeps the files of different runs apart: run 12 is offered as
        // leafroad-run-12.replay.
        if (engine::Platform* p = world().platform(); p && p->keepFile)
            said = p->keepFile("leafroad-run-" + std::to_string(r.id) + ".replay",
                               leaf::replayFileText(file));
        if (engine::GameObject* n = world().get(note)) textOf(*n) = said;
    }

private:
    // The object must carry a UiText; the callers pass objects that buildHistoryPage gave one.
    static std::string& textOf(engine::GameObject& obj) { return obj.get<engine::UiText>()->text; }

    // Finds the stored talent among kRunTalentNames and returns the itemName at the same position
    // in the loaded table, so the two must keep the same order. An unknown talent, a table too
    // short or no table gives a dash.
    std::string talentName(const leaf::RunHistoryRecord& r) {
        // Loaded at first use and then kept. A load that throws leaves names_ null, so the dash is
        // shown and the next call tries again.
        if (!names_) try {
                names_ = leaf::loadTalents(world().resources());
            } catch (...) {
            }
        for (size_t n = 0; n < std::size(leaf::kRunTalentNames); ++n)
            if (r.talent == leaf::kRunTalentNames[n] && names_ && n < names_->dataArray.size())
                return names_->dataArray[n].itemName;
        return "—";
    }

    std::vector<leaf::RunHistoryRecord> runs_;
    int64_t best_ = 0;
    size_t page_ = 0;   // from 0
    size_t shown_ = 0;  // the run of the detail, in runs_
    std::shared_ptr<const leaf::ItemManager> names_;
};

}  // namespace

// `i` is the card's place on the page, from 0, and not the index of a run. The name must match the
// one buildHistoryPage gives the card.
std::string historyCardPath(int i) {
    return std::string(kHistoryPagePath) + "/window/card" + std::to_string(i);
}

void buildHistoryPage(engine::World& world, engine::GameObject& canvas) {
    HubPage parts = hubPage(world, canvas, "historypage", "记录");
    auto& page = parts.page->add<HistoryPage>();
    engine::World* w = &world;
    const engine::ObjectHandle self = parts.page->handle();
    // The callbacks hold a handle and look the page up at each press, so a press after the page is
    // gone finds null and does nothing.
    auto pageOf = [w, self]() -> HistoryPage* {
        engine::GameObject* o = w->get(self);
        return o ? o->get<HistoryPage>() : nullptr;
    };
    for (int i = 0; i < kHistoryCards; ++i) {
        // Each card starts 88 + 8 = 96 below the one before, so card 3 has its top at 20 + 3 * 96
        // = 308.
        engine::GameObject& card =
            uiObject(world, *parts.window, "card" + std::to_string(i),
                     fromTopLeft(kCardLeft, kCardTop + i * (kCardHeight + kCardGap), kCardWidth,
                                 kCardHeight));
        auto& back = card.add<engine::UiImage>();
        back.sprite = "slot";
        back.sliced = true;
        card.add<engine::UiButton>().onClick.push_back([pageOf, i] {
            if (HistoryPage* p = pageOf()) p->openCard(static_cast<size_t>(i));
        });
        // Inset on all sides, which leaves 496 - 36 = 460 by 88 - 24 = 64 for the two lines
        // showPage writes.
        engine::GameObject& text =
            uiObject(world, card, "text",
                     fromTopLeft(kCardMarginX, kCardMarginY, kCardWidth - 2 * kCardMarginX,
                                 kCardHeight - 2 * kCardMarginY));
        addText(text, "", kCardText, engine::UiText::Align::Left).color = kPaper;
        page.cards.push_back(card.handle());
        page.cardTexts.push_back(text.handle());
    }
    // Both pager buttons are built grey; showPage sets their true state when refill first runs.
    page.prev = textButton(world, *parts.window, "prev",
                           fromTopLeft(kCardLeft, kPagerTop, kPagerButtonWidth, kPagerHeight),
                           kPagerOff, "上一页",
                           [pageOf] {
                               if (HistoryPage* p = pageOf()) p->turn(-1);
                           })
                    .handle();
    page.next = textButton(world, *parts.window, "next",
                           fromTopLeft(kCardLeft + kCardWidth - kPagerButtonWidth, kPagerTop,
                                       kPagerButtonWidth, kPagerHeight),
                           kPagerOff, "下一页",
                           [pageOf] {
                               if (HistoryPage* p = pageOf()) p->turn(1);
                           })
                    .handle();
    // Fills the gap between the pager buttons: from 14 + 150 = 164, and 496 - 300 = 196 wide, it
    // ends at 360, where the next button begins.
    engine::GameObject& pageLabel =
        uiObject(world, *parts.window, "pageno",
                 fromTopLeft(kCardLeft + kPagerButtonWidth, kPagerTop,
                             kCardWidth - 2 * kPagerButtonWidth, kPagerHeight));
    addText(pageLabel, "", kPagerText).color = kFrameText;
    page.pageLabel = pageLabel.handle();
    engine::GameObject& detail =
        uiObject(world, *parts.window, "detail",
                 fromTopLeft(0, 0, kHubPageWindowWidth, kHubPageWindowHeight));
    // The panel covers the whole window, so it has to stop the pointer or presses would reach the
    // cards beneath it.
    detail.get<engine::UiRect>()->blocksPointer = true;
    auto& frame = detail.add<engine::UiImage>();
    frame.sprite = "frame";
    frame.sliced = true;
    engine::GameObject& text = uiObject(world, detail, "text", fromTopLeft(40, 40, 444, 420));
    addText(text, "", 28).color = kFrameText;
    page.detailText = text.handle();
    textButton(world, detail, "replay", fromTopLeft(60, 500, 180, 64), "button_green", "回放",
               [pageOf] {
                   if (HistoryPage* p = pageOf()) p->replay();
               });
    textButton(world, detail, "export", fromTopLeft(284, 500, 180, 64), "button_green", "导出",
               [pageOf] {
                   if (HistoryPage* p = pageOf()) p->exportShown();
               });
    engine::GameObject& note = uiObject(world, detail, "note", fromTopLeft(30, 590, 464, 120));
    addText(note, "", 22).color = kFrameText;
    page.note = note.handle();
    textButton(world, detail, "close", fromTopLeft(172, 740, 180, 60), "button_grey", "返回",
               [w, h = detail.handle()] {
                   if (engine::GameObject* d = w->get(h)) d->setActive(false);
               });
    detail.setActive(false);
    page.detail = detail.handle();
    engine::GameObject* shown = parts.page;
    // Refilling at every press brings in runs stored since the last visit, and the page comes up
    // at its first page with the detail closed.
    hubMenuButton(world, canvas, HubSlot::RightFourth, "historyButton", "记录", [shown, pageOf] {
        if (HistoryPage* p = pageOf()) p->refill();
        openHubPage(*shown);
    });
}

}  // namespace content
