#pragma once
// The picture lists: one line per picture, read by the skin generator at build time.
//
//   # comment
//   name.png   WxH   kind   [key=value ...]   ["text"]
//
// A name may hold one range, "font_{0..9}.png", which makes one picture per number; "{}" in the
// text or in a value stands for that number. Values with spaces are quoted: tw="領取".

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace skin {

struct PictureRecipe {
    std::string name;  // file name, maybe under a folder: "bg1280/bg_1.jpg"
    int width = 0;
    int height = 0;
    std::string kind;
    std::map<std::string, std::string> options;
    std::string text;
    std::string source;  // "list:line", for messages

    std::string option(const std::string& key, const std::string& fallback = {}) const;
    double number(const std::string& key, double fallback) const;
    bool flag(const std::string& key) const { return options.count(key) != 0; }
};

struct ParseResult {
    std::vector<PictureRecipe> pictures;
    std::vector<std::string> errors;
};

/// Parses one list's text; `origin` names it in messages.
ParseResult parseList(const std::string& text, const std::string& origin);

}  // namespace skin
