/*
 * Reads the screen as a player would see it and acts on it with simulated touches, typing and the
 * back key. Queries walk the scene on screen, cut each node's box down to its visible part and use
 * a `Layering` built for that walk to tell what later full-screen drawing hides. Touch and typing
 * actions wait for a running transition, look up their target afresh and feed events to the shared
 * dispatchers. Between events they call `step_` so that the application can respond.
 */
#include "engine/runtime/Probe.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <typeinfo>
#include <unordered_map>

#include "engine/controls/EditBox.h"
#include "engine/controls/Keypad.h"
#include "engine/controls/ScrollView.h"
#include "engine/controls/TableView.h"
#include "engine/controls/TextField.h"
#include "engine/controls/Touch.h"
#include "engine/graphics/ClippingNode.h"
#include "engine/graphics/Director.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Transition.h"

namespace engine {

namespace {
// One touch is followed by this id from began through moved to ended or cancelled, and `claimants`
// is asked about the same id.
constexpr int kProbeFinger = 7;

/// The scene the player looks at: the incoming one while a slide runs.
Node* sceneOnScreen() {
    Scene* s = Director::shared().runningScene();
    if (auto* t = dynamic_cast<TransitionScene*>(s)) return t->incoming();
    return s;
}

/// The part of `box` left after every clipping ancestor (scroll views, clipping nodes) and
/// the screen.
std::optional<Rect> visiblePart(Node* n, Rect box) {
    Size win = Director::shared().winSize();
    box = box.intersection(Rect(Vec2(), win));
    for (Node* p = n->parent(); p; p = p->parent()) {
        if (auto* sv = dynamic_cast<ScrollView*>(p)) box = box.intersection(sv->viewRect());
        // An inverted clip shows what lies outside its stencil, which is not a single rectangle,
        // so it does not narrow the box.
        if (auto* clip = dynamic_cast<ClippingNode*>(p); clip && clip->stencil() && !clip->isInverted()) {
            Node* stencil = clip->stencil();
            // The stencil's own transform is applied inside the clipping node's, which brings its
            // box into the same world coordinates as `box`.
            const Affine toWorld = clip->nodeToWorld() * stencil->nodeToParent();
            box = box.intersection(toWorld.apply(Rect(Vec2(), stencil->contentSize())));
        }
    }
    // A sliver under one unit wide or high counts as not visible. This also catches boxes that do
    // not overlap at all.
    if (box.size.width < 1 || box.size.height < 1) return std::nullopt;
    return box;
}

bool isUnder(Node* n, Node* ancestor) {
    for (Node* p = n; p; p = p->parent())
        if (p == ancestor) return true;
    return false;
}

/// True when the visible part of `n` spans the whole screen.
bool spansScreen(Node* n) {
    Size win = Director::shared().winSize();
    auto part = visiblePart(n, n->worldBoundingBox());
    // One unit of slack per axis absorbs rounding: on a 720 x 1280 screen, 719 x 1279 still spans
    // it. The clipped part is measured, so a huge picture inside a small scroll view does not
    // count.
    return part && part->size.width >= win.width - 1 && part->size.height >= win.height - 1;
}

/// The file a picture node was made from, or empty.
const std::string* pictureFile(Node& n) {
    if (auto* s = dynamic_cast<Sprite*>(&n); s && s->texture()) return &s->file();
    if (auto* s = dynamic_cast<NineSliceSprite*>(&n); s && s->texture()) return &s->file();
    return nullptr;
}

/// What is drawn over what on the scene on screen: the drawing order of its nodes, and the
/// full-screen pictures and colours (drawn at half opacity or more) that hide what was drawn
/// before them, as a guide's pages or a pop-up's shade do.
class Layering {
public:
    explicit Layering(Node* root) {
        if (root) visit(*root, 1.0f);
    }
    /// The layer over `n` that hides it, or null: the part of the scene, beside the branch
    /// holding `n`, that draws a full-screen picture or colour after it.
    Node* coverOf(Node* n) const {
        auto it = order_.find(n);
        // Nodes in invisible branches were never numbered, so they have no cover.
        if (it == order_.end()) return nullptr;
        // Backdrops are in drawing order, so the first one with a higher index is the nearest
        // drawn after `n`, even if others lie over it.
        for (const auto& [index, backdrop] : backdrops_)
            if (index > it->second) return branchOver(n, backdrop);
        return nullptr;
    }

private:
    void visit(Node& n, float parentOpacity) {
        if (!n.isVisible()) return;
        // Opacities multiply down the tree. A shade at 128 under an opaque parent gets about 0.50
        // and counts as a backdrop; under a cascading parent that is itself at 128 it gets about
        // 0.25 and does not.
        const float own = parentOpacity * (n.opacity() / 255.0f);
        // A node that does not cascade hands on the opacity it received, without its own share.
        const float forChildren = n.cascadesOpacity() ? own : parentOpacity;
        auto kids = n.children();
        std::size_t i = 0;
        // Children with a negative z order are drawn before their parent and so take lower
        // indexes. Stopping at the first other child relies on `kids` being sorted by z order; the
        // second loop continues from there.
        for (; i < kids.size() && kids[i]->zOrder() < 0; ++i) visit(*kids[i], forChildren);
        const std::size_t index = next_++;
        order_[&n] = index;
        const bool draws = pictureFile(n) != nullptr || dynamic_cast<ColorLayer*>(&n) != nullptr;
        if (draws && own >= 0.5f && spansScreen(&n)) backdrops_.emplace_back(index, &n);
        for (; i < kids.size(); ++i) visit(*kids[i], forChildren);
    }
    /// The outermost node holding `over` that does not hold `under`.
    static Node* branchOver(Node* under, Node* over) {
        // Climbs from the backdrop until the next parent would also hold `under`. For scene >
        // pop-up > shade, with the hidden label elsewhere in the scene, the result is the pop-up,
        // which is more useful to report than its shade.
        Node* x = over;
        while (x->parent() && !isUnder(under, x->parent())) x = x->parent();
        return x;
    }
    std::unordered_map<const Node*, std::size_t> order_;
    std::vector<std::pair<std::size_t, Node*>> backdrops_;  // in drawing order
    std::size_t next_ = 0;
};
}  // namespace

std::string Probe::layerName(const Node* layer) {
    if (!layer) return {};
    int status = 0;
    const char* mangled = typeid(*layer).name();
    char* plain = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && plain ? plain : mangled;
    // The demangled text is allocated with `malloc` and has been copied into `name`. On failure
    // the pointer is null, which `free` accepts, and the mangled name is used.
    std::free(plain);
    if (name.rfind("engine::", 0) == 0) name = name.substr(8);
    if (!layer->name().empty()) name += " \"" + layer->name() + "\"";
    return name;
}

Probe::Probe(std::function<void(int)> step) : step_(std::move(step)) {}

std::vector<VisibleText> Probe::allTexts() const {
    std::vector<VisibleText> out;
    Node* root = sceneOnScreen();
    if (!root) return out;
    Layering layers(root);
    root->walk([&](Node& n) {
        // Returning false keeps the walk out of this node's children.
        if (!n.isVisible() || n.opacity() == 0) return false;
        if (auto* f = dynamic_cast<TextField*>(&n)) {
            std::string t = f->string().empty() ? f->placeholder() : f->string();
            // Typed text of a secure field is left out of the results; while the field is empty,
            // its placeholder is still reported.
            if (f->isSecure() && !f->string().empty()) t = "";
            if (!t.empty())
                if (auto part = visiblePart(f, f->worldBoundingBox())) out.push_back({t, *part, f, layers.coverOf(f)});
            return false;  // its own labels are covered by the field
        }
        if (auto* l = dynamic_cast<Label*>(&n)) {
            if (!l->string().empty())
                if (auto part = visiblePart(l, l->worldBoundingBox()))
                    out.push_back({l->string(), *part, l, layers.coverOf(l)});
        }
        return true;
    });
    return out;
}

std::vector<VisibleText> Probe::visibleTexts() const {
    auto all = allTexts();
    std::erase_if(all, [](const VisibleText& t) { return t.coveredBy != nullptr; });
    return all;
}

std::string Probe::describeScreen() const {
    std::string s;
    // A vector keeps the layers in the order they first turn up, which a map keyed by pointer
    // would not.
    std::vector<std::pair<const Node*, std::string>> covered;  // by layer, in drawing order
    for (auto& t : allTexts()) {
        if (!t.coveredBy) {
            s += "  " + t.text + "\n";
            continue;
        }
        auto it = std::find_if(covered.begin(), covered.end(), [&](const auto& c) { return c.first == t.coveredBy; });
        if (it == covered.end()) it = covered.insert(covered.end(), {t.coveredBy, {}});
        it->second += (it->second.empty() ? "" : " | ") + t.text;
    }
    if (s.empty()) s = "  (no text on screen)\n";
    for (const auto& [layer, texts] : covered) s += "  not visible, under " + layerName(layer) + ": " + texts + "\n";
    return s;
}

bool Probe::isVisible(const std::string& text) const {
    if (isPictureName(text)) {
        for (auto& p : pictures(text))
            if (!p.coveredBy) return true;
        return false;
    }
    for (auto& t : visibleTexts())
        if (t.text.find(text) != std::string::npos) return true;
    return false;
}

bool Probe::isPictureName(const std::string& text) {
    auto ends = [&](std::string_view tail) {
        // The strict comparison means a bare `.png` is not a picture name.
        return text.size() > tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
    };
    return text.find(' ') == std::string::npos && (ends(".png") || ends(".jpg"));
}

std::vector<VisibleText> Probe::pictures(const std::string& file) const {
    std::vector<VisibleText> out;
    Node* root = sceneOnScreen();
    if (!root) return out;
    Layering layers(root);
    root->walk([&](Node& n) {
        if (!n.isVisible() || n.opacity() == 0) return false;
        const std::string* own = pictureFile(n);
        // A partial path must match from a slash on: `ok.png` finds `ui/ok.png` but not
        // `ui/book.png`.
        if (own && (*own == file || (own->size() > file.size() && own->ends_with("/" + file))))
            if (auto part = visiblePart(&n, n.worldBoundingBox())) out.push_back({file, *part, &n, layers.coverOf(&n)});
        return true;
    });
    return out;
}

std::optional<VisibleText> Probe::findTarget(const std::string& text, Match match) const {
    auto texts = isPictureName(text) ? pictures(text) : visibleTexts();
    // `pictures` also returns covered entries; `visibleTexts` has already dropped them.
    std::erase_if(texts, [](const VisibleText& t) { return t.coveredBy != nullptr; });
    auto order = TouchDispatcher::shared().orderedTargets();
    // The rank is the position, in the dispatcher's target order, of the first touch target that
    // is the node or one of its ancestors. Text that no target holds ranks last, so among equal
    // texts one on a button beats a plain label.
    auto rank = [&](const VisibleText& t) {
        for (std::size_t i = 0; i < order.size(); ++i)
            if (auto* n = dynamic_cast<Node*>(order[i]); n && isUnder(t.node, n)) return i;
        return order.size();
    };
    // The exact pass comes first, so a search for `OK` takes a text `OK` even if `BOOK` ranks
    // better. Equal ranks keep the one met first in the walk.
    for (bool exact : {true, false}) {
        if (!exact && match == Match::Exact) break;
        std::optional<VisibleText> best;
        std::size_t bestRank = 0;
        for (auto& t : texts) {
            bool match = exact ? t.text == text : t.text.find(text) != std::string::npos;
            if (!match) continue;
            std::size_t r = rank(t);
            if (!best || r < bestRank) best = t, bestRank = r;
        }
        if (best) return best;
    }
    return std::nullopt;
}

std::optional<VisibleText> Probe::findInRow(const std::string& rowText, const std::string& title) const {
    auto row = findTarget(rowText);
    if (!row) return std::nullopt;
    Node* cell = nullptr;
    // The nearest table cell around the row's text bounds the search. Without one, only height on
    // the screen tells what belongs to the row.
    for (Node* p = row->node; p; p = p->parent())
        if (dynamic_cast<TableViewCell*>(p)) {
            cell = p;
            break;
        }
    std::optional<VisibleText> best;
    float bestDy = 1e9f;
    for (auto& t : visibleTexts()) {
        if (t.text != title || t.node == row->node) continue;
        // Inside a cell the title may be at any height; the nearest one still wins.
        if (cell && !isUnder(t.node, cell)) continue;
        float dy = std::abs(t.world.midY() - row->world.midY());
        if (dy < bestDy) best = t, bestDy = dy;
    }
    // With the row text centred at y 500, a title centred at 590 is accepted and one at 620 is
    // refused.
    if (!cell && best && bestDy > 100) return std::nullopt;  // not on the same line
    return best;
}

TextField* Probe::findField(const std::string& field) const {
    Node* root = sceneOnScreen();
    if (!root) return nullptr;
    std::vector<TextField*> fields;
    Layering layers(root);
    root->walk([&](Node& n) {
        if (!n.isVisible()) return false;
        if (auto* f = dynamic_cast<TextField*>(&n); f && !layers.coverOf(f)) fields.push_back(f);
        return true;
    });
    // A placeholder match is preferred and works even when the field already holds text, because
    // `placeholder()` is compared, not what is shown.
    for (auto* f : fields)
        if (f->placeholder() == field) return f;
    // The field beside a label: the nearest one on the same line.
    auto label = findTarget(field);
    if (!label) return nullptr;
    TextField* best = nullptr;
    float bestD = 1e9f;
    for (auto* f : fields) {
        Rect r = f->worldBoundingBox();
        float dy = std::abs(r.midY() - label->world.midY());
        // Only a gap to the right of the label counts. If the label ends at x 200, fields starting
        // at 220 and 400 on its line score 20 and 200, so the first is chosen. A field that
        // overlaps the label or lies left of it gets a `dx` of 0.
        float dx = std::max(0.0f, r.minX() - label->world.maxX());
        if (dy > 60) continue;
        if (dx + dy < bestD) best = f, bestD = dx + dy;
    }
    return best;
}

void Probe::settle() {
    // The limit of 240 steps keeps a transition that never ends from hanging the caller.
    for (int i = 0; i < 240 && Director::shared().isInTransition(); ++i) step_(1);
}

void Probe::tapAt(Vec2 world) {
    settle();
    auto& d = TouchDispatcher::shared();
    d.touchBegan(kProbeFinger, world);
    // Stepping between began and ended lets the application process the press before the release.
    step_(1);
    d.touchEnded(kProbeFinger, world);
    step_(1);
}

bool Probe::press(const VisibleText& target, std::string* why) {
    const Vec2 at = target.world.center();
    auto& d = TouchDispatcher::shared();
    // The touch has to begin before `claimants` can tell who took it, so a covered target is
    // discovered with the finger already down.
    d.touchBegan(kProbeFinger, at);
    // A full-screen layer that takes the touch and hides it from the target's own handlers
    // covers the target.
    Node* cover = nullptr;
    bool reached = false;
    for (TouchTarget* t : d.claimants(kProbeFinger)) {
        auto* n = dynamic_cast<Node*>(t);
        if (!n) continue;
        // A claimant that is the target or one of its ancestors shows that the touch got through,
        // so a full-screen claimant found as well is not treated as a cover.
        if (isUnder(target.node, n)) reached = true;
        else if (!cover && d.swallows(t) && spansScreen(n)) cover = n;
    }
    if (reached) cover = nullptr;
    step_(1);
    if (cover) {
        const std::string name = layerName(cover);
        // Cancelling instead of ending releases the finger without completing a tap on the
        // covering layer.
        d.touchCancelled(kProbeFinger);
        step_(1);
        if (why) *why = "\"" + target.text + "\" is covered by " + name + ", which takes the touch";
        return false;
    }
    d.touchEnded(kProbeFinger, at);
    step_(1);
    return true;
}

std::string Probe::whyNotFound(const std::string& text) const {
    auto all = isPictureName(text) ? pictures(text) : allTexts();
    // Exact matches are tried first here too, so the layer named is the one over the text asked
    // for, not over a longer text containing it.
    for (bool exact : {true, false})
        for (const auto& t : all)
            if (t.coveredBy && (exact ? t.text == text : t.text.find(text) != std::string::npos))
                return "\"" + text + "\" is covered by " + layerName(t.coveredBy);
    return isPictureName(text) ? "no visible picture " + text : "no visible text \"" + text + "\"";
}

bool Probe::tap(const std::string& text, std::string* why, std::string* tapped) {
    settle();
    auto target = findTarget(text);
    if (!target) {
        if (why) *why = whyNotFound(text);
        return false;
    }
    // Set before the press, so it names the full text found by a partial match even when the press
    // then fails.
    if (tapped) *tapped = target->text;
    return press(*target, why);
}

bool Probe::tapInRow(const std::string& rowText, const std::string& title, std::string* why) {
    settle();
    auto target = findInRow(rowText, title);
    if (!target) {
        if (why)
            *why =
                findTarget(rowText) ? "no \"" + title + "\" in the row of \"" + rowText + "\"" : whyNotFound(rowText);
        return false;
    }
    return press(*target, why);
}

bool Probe::type(const std::string& field, const std::string& text, std::string* why) {
    settle();
    TextField* f = findField(field);
    if (!f) {
        if (why) *why = "no input field \"" + field + "\"";
        return false;
    }
    // The reference keeps the field alive through the steps below, during which the application
    // may change the scene.
    Ref<TextField> keep(f);
    // A field with no visible part gets no touch and goes straight to the keyboard request below.
    if (auto part = visiblePart(f, f->worldBoundingBox())) {
        std::string covered;
        if (!press({field, *part, f, nullptr}, &covered)) {
            if (why) *why = covered;
            return false;
        }
    }
    // The press may already have attached the field; only if it did not is the field asked
    // directly.
    if (TextInput::shared().attached() != f && !f->attachWithIME()) {
        if (why) *why = "the field \"" + field + "\" does not take the keyboard";
        return false;
    }
    auto& input = TextInput::shared();
    for (std::size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length of a UTF-8 character, so each commit carries one whole
        // character, as typing would. For `云`, the lead byte 0xE4 shifted right by four is 14,
        // which gives 3 bytes.
        std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : 4;
        input.commit(text.substr(i, n));
        i += n;
    }
    step_(1);
    input.enter();
    step_(1);
    return true;
}

void Probe::swipe(Direction dir, std::optional<Vec2> from) {
    settle();
    Size win = Director::shared().winSize();
    Vec2 start = from.value_or(Vec2(win.width / 2, win.height / 2));
    // The direction is the way the finger moves, with y growing upwards. From the centre of a
    // 720-wide screen, `Left` goes from x 360 to 0.
    Vec2 delta = dir == Direction::Left    ? Vec2(-360, 0)
                 : dir == Direction::Right ? Vec2(360, 0)
                 : dir == Direction::Up    ? Vec2(0, 360)
                                           : Vec2(0, -360);
    auto& d = TouchDispatcher::shared();
    d.touchBegan(kProbeFinger, start);
    step_(1);
    constexpr int steps = 12;
    for (int i = 1; i <= steps; ++i) {
        // Twelve moves of 30 units make up the 360, with a step after each so that handlers see a
        // drag rather than a jump. The last move already reaches the point of release.
        d.touchMoved(kProbeFinger, start + delta * (static_cast<float>(i) / steps));
        step_(1);
    }
    d.touchEnded(kProbeFinger, start + delta);
    step_(2);
}

void Probe::back() {
    // Sent without `settle()`, so the key can arrive while a transition is running.
    KeypadDispatcher::shared().backPressed();
    step_(1);
}

}  // namespace engine
