#pragma once
// The back and menu keys (Escape on the desktop). The key goes to the delegate registered
// last, which is the scene on top while a slide runs.

#include <memory>
#include <vector>

namespace engine {

class KeypadDelegate {
public:
    virtual ~KeypadDelegate() = default;
    virtual void keyBackClicked() {}
    virtual void keyMenuClicked() {}
};

class KeypadDispatcher {
public:
    static KeypadDispatcher& shared();
    /// `delegate` must also be an engine `Object`; its end ends the registration.
    void add(KeypadDelegate* delegate);
    void remove(KeypadDelegate* delegate);
    bool isRegistered(const KeypadDelegate* delegate) const;
    void clear();

    void backPressed();
    void menuPressed();

private:
    KeypadDelegate* top();
    struct Entry {
        KeypadDelegate* delegate;
        std::weak_ptr<void> alive;
    };
    std::vector<Entry> entries_;
};

}  // namespace engine
