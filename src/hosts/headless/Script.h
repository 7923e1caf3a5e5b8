#pragma once
// Scripted journeys, one step a line:
//
//   tap TEXT            a button title or any visible text; the first match in touch order.
//                       A text of exactly these words is waited for, as `expect` waits; only
//                       when none comes is a text containing them taken (the log and a failed
//                       line name it). A picture's file name (icon_JXGZ.png) taps that
//                       picture. A text under a full-screen layer (a guide, a pop-up) is not
//                       visible, and a tap whose touch such a layer takes fails naming it.
//   tap TEXT in ROW     the button TEXT in the row (a table's cell, else the same line) that
//                       shows ROW: for lists whose every row has the same button
//   type FIELD TEXT     FIELD: an input box's placeholder or the label beside it ("…" quotes
//                       a FIELD with spaces); the rest of the line is typed
//   swipe left|right|up|down
//   back                the back key
//   expect TEXT         waits up to 10 s of the app's clock for TEXT (or a picture) to be visible
//   wait 2s             lets time pass (also 500ms, or a bare number of seconds)
//   shot NAME           writes NAME.png into the pictures folder
//   reach hub           from a fresh install to the home hub (`kRoadToTheHub`)
//   open NAME           opens a screen by its factory entry's name (SealTheMagicScene), as
//                       its hub would: for a screen whose hub is not built yet
//   player level=60 vip=5 coins=1000 ingots=300 lock=200 function.12=open
//                       the sandbox game server's player from now on (before `reach hub`:
//                       the login reads it); any of the words, in any order
//
// Blank lines and lines starting with '#' are skipped.

#include <optional>
#include <string>
#include <vector>

namespace hosts {

class HeadlessApp;
class Sandbox;

/// From a fresh install to the home hub, as a player gets there: past the first-run guide's
/// four pages, the sandbox's player logs in and chooses 三区 紫霞洞 (the server whose version
/// the sandbox game host speaks), then waits for the player's name on the hub. In two halves:
/// to the account page, and from there through the server list to the hub.
extern const char* const kRoadToTheAccountPage;
extern const char* const kRoadFromTheAccountPage;

struct Step {
    enum class Kind { Tap, Type, Swipe, Back, Expect, Wait, Shot, Player, Open };
    Kind kind;
    std::string a, b;  // tap/expect/shot: a (tap in a row: its words b); type: field a, text b;
        // swipe: direction a; player: a
    double seconds = 0;  // wait
    int line = 0;  // in the script, from 1
    std::string source;  // the line as written
};

/// The steps of `text`; a line that is no step gives an error naming it.
std::vector<Step> parseScript(const std::string& text, std::string* error);

struct StepOutcome {
    bool ok = true;
    std::string why;
};

/// Runs one step; `shots` is the folder for `shot`, `sandbox` the servers `player` changes
/// (null against real servers: a `player` step fails).
StepOutcome runStep(HeadlessApp& app, const Step& step, const std::string& shots, Sandbox* sandbox = nullptr);

/// Seconds an `expect` waits, and a `tap` or `type` for its target.
constexpr double kExpectSeconds = 10;

}  // namespace hosts
