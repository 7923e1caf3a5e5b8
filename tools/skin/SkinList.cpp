/*
 * Turns the text of a picture list into recipes and error messages, and answers lookups on a
 * recipe's options. Each line is split into tokens, its first three become name, size and kind,
 * and the rest fill the options and the text. A name with a number range then becomes one recipe
 * per number. A rejected line adds a message and no recipe, and parsing goes on, so one run can
 * report several bad lines.
 */
#include "SkinList.h"

#include <cctype>
#include <charconv>
#include <regex>
#include <sstream>

namespace skin {

// A key given with an empty value, as in "key=", returns that empty value, not the fallback.
std::string PictureRecipe::option(const std::string& key, const std::string& fallback) const {
    auto it = options.find(key);
    return it == options.end() ? fallback : it->second;
}

// std::stod reads a leading number and ignores what follows, so "12px" gives 12. A value with no
// number at its start, or one out of range, throws and yields the fallback.
double PictureRecipe::number(const std::string& key, double fallback) const {
    auto it = options.find(key);
    if (it == options.end()) return fallback;
    try {
        return std::stod(it->second);
    } catch (...) {
        return fallback;
    }
}

namespace {

// Splits a line into tokens; a double-quoted run is one token (quotes kept off), also after "key=".
bool tokenize(const std::string& line, std::vector<std::string>& out, std::string& error) {
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        // '#' opens a comment only where a token would start; inside a token, as in "a#b", it is
        // kept.
        if (i >= line.size() || line[i] == '#') break;
        std::string token;
        bool quoted = false;
        while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) {
            if (line[i] == '"') {
                auto end = line.find('"', i + 1);
                if (end == std::string::npos) {
                    error = "unclosed quote";
                    return false;
                }
                // The quoted run is appended to the token in progress, so tw="a b" becomes the
                // single token tw=a b.
                token += line.substr(i + 1, end - i - 1);
                quoted = true;
                i = end + 1;
            } else {
                token += line[i++];
            }
        }
        // A bare quoted token is marked so that it reads as the text, not an option.
        out.push_back(quoted && token.find('=') == std::string::npos ? "\x01" + token : token);
    }
    return true;
}

// `from` must not be empty, or the search would never end. It resumes after the inserted text, so
// a replacement is not itself searched.
std::string replaceAll(std::string s, const std::string& from, const std::string& to) {
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
    return s;
}

}  // namespace

ParseResult parseList(const std::string& text, const std::string& origin) {
    ParseResult result;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    static const std::regex sizeRe(R"(^(\d+)x(\d+)$)");
    static const std::regex rangeRe(R"(\{(\d+)\.\.(\d+)\})");
    while (std::getline(in, line)) {
        // Counted before any `continue`, so blank and comment lines keep the reported numbers
        // right.
        ++number;
        const std::string where = origin + ":" + std::to_string(number);
        std::vector<std::string> tokens;
        std::string error;
        if (!tokenize(line, tokens, error)) {
            result.errors.push_back(where + ": " + error);
            continue;
        }
        if (tokens.empty()) continue;
        if (tokens.size() < 3) {
            result.errors.push_back(where + ": expected: name WxH kind [key=value ...] [\"text\"]");
            continue;
        }
        PictureRecipe recipe;
        recipe.source = where;
        recipe.name = tokens[0];
        std::smatch m;
        if (!std::regex_match(tokens[1], m, sizeRe)) {
            result.errors.push_back(where + ": size must read WxH, not '" + tokens[1] + "'");
            continue;
        }
        recipe.width = std::stoi(m[1]);
        recipe.height = std::stoi(m[2]);
        if (recipe.width <= 0 || recipe.height <= 0 || recipe.width > 4096 || recipe.height > 4096) {
            result.errors.push_back(where + ": size out of range");
            continue;
        }
        recipe.kind = tokens[2];
        bool ok = true;
        for (std::size_t t = 3; t < tokens.size(); ++t) {
            const std::string& token = tokens[t];
            if (token[0] == '\x01') {
                // If a line has several quoted texts, the last one wins.
                recipe.text = token.substr(1);
                continue;
            }
            auto eq = token.find('=');
            if (eq == std::string::npos) {
                recipe.options[token] = "1";  // a bare word is a flag
            } else if (eq == 0) {
                result.errors.push_back(where + ": option without a key");
                ok = false;
            } else {
                // Splits at the first '=', so a value may contain more of them. A repeated key
                // overwrites the earlier value.
                recipe.options[token.substr(0, eq)] = token.substr(eq + 1);
            }
        }
        if (!ok) continue;
        const bool picture = recipe.name.ends_with(".png") || recipe.name.ends_with(".jpg");
        const std::string plain = std::regex_replace(recipe.name, rangeRe, "0");
        if (!picture || plain.find("..") != std::string::npos || plain.starts_with("/") ||
            plain.find('\\') != std::string::npos) {
            result.errors.push_back(where + ": '" + recipe.name + "' is not a .png or .jpg name inside the tree");
            continue;
        }
        if (std::regex_search(recipe.name, m, rangeRe)) {
            const int from = std::stoi(m[1]), to = std::stoi(m[2]);
            // Both ends are included, so {0..9} makes 10 pictures and a difference of 1000 still
            // passes, making 1001.
            if (from > to || to - from > 1000) {
                result.errors.push_back(where + ": bad range");
                continue;
            }
            const std::string token = m[0];
            for (int n = from; n <= to; ++n) {
                PictureRecipe one = recipe;
                // Numbers are written without padding: {01..03} gives 1, 2 and 3.
                const std::string value = std::to_string(n);
                one.name = replaceAll(one.name, token, value);
                one.text = replaceAll(one.text, "{}", value);
                for (auto& [key, v] : one.options) v = replaceAll(v, "{}", value);
                result.pictures.push_back(std::move(one));
            }
        } else {
            result.pictures.push_back(std::move(recipe));
        }
    }
    return result;
}

}  // namespace skin
