#include "engine/controls/Keypad.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace engine {

KeypadDispatcher& KeypadDispatcher::shared() {
    // Never destroyed: objects that end while the process exits still reach it.
    static auto* d = new KeypadDispatcher();
    return *d;
}

void KeypadDispatcher::add(KeypadDelegate* delegate) {
    auto* object = dynamic_cast<Object*>(delegate);
    if (!object) {
        logLine("key pad: a delegate must be an engine object");
        return;
    }
    // Delegates that ended without removing themselves go here too.
    std::erase_if(entries_, [&](const Entry& e) { return e.delegate == delegate || e.alive.expired(); });
    entries_.push_back({delegate, object->lifeline()});
}

void KeypadDispatcher::remove(KeypadDelegate* delegate) {
    std::erase_if(entries_, [&](const Entry& e) { return e.delegate == delegate; });
}

bool KeypadDispatcher::isRegistered(const KeypadDelegate* delegate) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.delegate == delegate && !e.alive.expired(); });
}

void KeypadDispatcher::clear() { entries_.clear(); }

KeypadDelegate* KeypadDispatcher::top() {
    std::erase_if(entries_, [](const Entry& e) { return e.alive.expired(); });
    return entries_.empty() ? nullptr : entries_.back().delegate;
}

void KeypadDispatcher::backPressed() {
    if (KeypadDelegate* d = top()) {
        Ref<Object> keep(dynamic_cast<Object*>(d));
        d->keyBackClicked();
    }
}

void KeypadDispatcher::menuPressed() {
    if (KeypadDelegate* d = top()) {
        Ref<Object> keep(dynamic_cast<Object*>(d));
        d->keyMenuClicked();
    }
}

}  // namespace engine
