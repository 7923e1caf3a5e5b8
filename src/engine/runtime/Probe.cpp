#include "engine/runtime/Probe.h"

#include <algorithm>
#include <cmath>

#include "engine/controls/EditBox.h"
#include "engine/controls/Keypad.h"
#include "engine/controls/ScrollView.h"
#include "engine/controls/TableView.h"
#include "engine/controls/TextField.h"
#include "engine/controls/Touch.h"
#include "engine/graphics/Director.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Transition.h"

namespace engine {

namespace {
constexpr int kProbeFinger = 7;

/// The scene the player looks at: the incoming one while a slide runs.
Node* sceneOnScreen() {
    Scene* s = Director::shared().runningScene();
    if (auto* t = dynamic_cast<TransitionScene*>(s)) return t->incoming();
    return s;
}

/// The part of `box` left after every clipping ancestor (scroll views) and the screen.
std::optional<Rect> visiblePart(Node* n, Rect box) {
    Size win = Director::shared().winSize();
    box = box.intersection(Rect(Vec2(), win));
    for (Node* p = n->parent(); p; p = p->parent())
        if (auto* sv = dynamic_cast<ScrollView*>(p)) box = box.intersection(sv->viewRect());
    if (box.size.width < 1 || box.size.height < 1) return std::nullopt;
    return box;
}

bool isUnder(Node* n, Node* ancestor) {
    for (Node* p = n; p; p = p->parent())
        if (p == ancestor) return true;
    return false;
}
}  // namespace

Probe::Probe(std::function<void(int)> step) : step_(std::move(step)) {}

std::vector<VisibleText> Probe::visibleTexts() const {
    std::vector<VisibleText> out;
    Node* root = sceneOnScreen();
    if (!root) return out;
    root->walk([&](Node& n) {
        if (!n.isVisible() || n.opacity() == 0) return false;
        if (auto* f = dynamic_cast<TextField*>(&n)) {
            std::string t = f->string().empty() ? f->placeholder() : f->string();
            if (f->isSecure() && !f->string().empty()) t = "";
            if (!t.empty())
                if (auto part = visiblePart(f, f->worldBoundingBox())) out.push_back({t, *part, f});
            return false;  // its own labels are covered by the field
        }
        if (auto* l = dynamic_cast<Label*>(&n)) {
            if (!l->string().empty())
                if (auto part = visiblePart(l, l->worldBoundingBox())) out.push_back({l->string(), *part, l});
        }
        return true;
    });
    return out;
}

std::string Probe::describeScreen() const {
    std::string s;
    for (auto& t : visibleTexts()) s += "  " + t.text + "\n";
    return s.empty() ? "  (no text on screen)\n" : s;
}

bool Probe::isVisible(const std::string& text) const {
    for (auto& t : visibleTexts())
        if (t.text.find(text) != std::string::npos) return true;
    return false;
}

std::optional<VisibleText> Probe::findTarget(const std::string& text) const {
    auto texts = visibleTexts();
    auto order = TouchDispatcher::shared().orderedTargets();
    auto rank = [&](const VisibleText& t) {
        for (std::size_t i = 0; i < order.size(); ++i)
            if (auto* n = dynamic_cast<Node*>(order[i]); n && isUnder(t.node, n)) return i;
        return order.size();
    };
    for (bool exact : {true, false}) {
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
    for (Node* p = row->node; p; p = p->parent())
        if (dynamic_cast<TableViewCell*>(p)) {
            cell = p;
            break;
        }
    std::optional<VisibleText> best;
    float bestDy = 1e9f;
    for (auto& t : visibleTexts()) {
        if (t.text != title || t.node == row->node) continue;
        if (cell && !isUnder(t.node, cell)) continue;
        float dy = std::abs(t.world.midY() - row->world.midY());
        if (dy < bestDy) best = t, bestDy = dy;
    }
    if (!cell && best && bestDy > 100) return std::nullopt;  // not on the same line
    return best;
}

TextField* Probe::findField(const std::string& field) const {
    Node* root = sceneOnScreen();
    if (!root) return nullptr;
    std::vector<TextField*> fields;
    root->walk([&](Node& n) {
        if (!n.isVisible()) return false;
        if (auto* f = dynamic_cast<TextField*>(&n)) fields.push_back(f);
        return true;
    });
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
        float dx = std::max(0.0f, r.minX() - label->world.maxX());
        if (dy > 60) continue;
        if (dx + dy < bestD) best = f, bestD = dx + dy;
    }
    return best;
}

void Probe::settle() {
    for (int i = 0; i < 240 && Director::shared().isInTransition(); ++i) step_(1);
}

void Probe::tapAt(Vec2 world) {
    settle();
    auto& d = TouchDispatcher::shared();
    d.touchBegan(kProbeFinger, world);
    step_(1);
    d.touchEnded(kProbeFinger, world);
    step_(1);
}

bool Probe::tap(const std::string& text, std::string* why) {
    settle();
    auto target = findTarget(text);
    if (!target) {
        if (why) *why = "no visible text \"" + text + "\"";
        return false;
    }
    tapAt(target->world.center());
    return true;
}

bool Probe::tapInRow(const std::string& rowText, const std::string& title, std::string* why) {
    settle();
    auto target = findInRow(rowText, title);
    if (!target) {
        if (why) *why = "no \"" + title + "\" in the row of \"" + rowText + "\"";
        return false;
    }
    tapAt(target->world.center());
    return true;
}

bool Probe::type(const std::string& field, const std::string& text, std::string* why) {
    settle();
    TextField* f = findField(field);
    if (!f) {
        if (why) *why = "no input field \"" + field + "\"";
        return false;
    }
    Ref<TextField> keep(f);
    if (auto part = visiblePart(f, f->worldBoundingBox())) tapAt(part->center());
    if (TextInput::shared().attached() != f && !f->attachWithIME()) {
        if (why) *why = "the field \"" + field + "\" does not take the keyboard";
        return false;
    }
    auto& input = TextInput::shared();
    for (std::size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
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
    Vec2 delta = dir == Direction::Left ? Vec2(-360, 0) : dir == Direction::Right ? Vec2(360, 0)
               : dir == Direction::Up   ? Vec2(0, 360) : Vec2(0, -360);
    auto& d = TouchDispatcher::shared();
    d.touchBegan(kProbeFinger, start);
    step_(1);
    constexpr int steps = 12;
    for (int i = 1; i <= steps; ++i) {
        d.touchMoved(kProbeFinger, start + delta * (static_cast<float>(i) / steps));
        step_(1);
    }
    d.touchEnded(kProbeFinger, start + delta);
    step_(2);
}

void Probe::back() {
    KeypadDispatcher::shared().backPressed();
    step_(1);
}

}  // namespace engine
