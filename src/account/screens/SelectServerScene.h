#pragma once
// The server list: one button for each game server of the account, from the list stored with
// it. Choosing one makes it the current server and opens the home scene as the new root.

#include <json/json.h>

#include <functional>
#include <string>

#include "scene/bases/NavigationScene.h"

class SelectServerScene : public engine::Make<SelectServerScene, NavigationScene> {
public:
    static constexpr int kListTag = 30;
    static constexpr engine::Color3 kTitleColour{233, 208, 132};

    /// What opens the home scene of the chosen server; the application sets it at start.
    static std::function<BasicScene*()>& homeScene();

    bool init();
    ~SelectServerScene() override;

    std::string getTitel() override;
    void addService(engine::Size size, int index, engine::Node* layer);
    void selectService(engine::Object* button);
    static engine::Sprite* getLineText(const std::string& text, int width);

    const Json::Value& servers() const { return servers_; }

private:
    Json::Value servers_;
};
