#pragma once
// The column of labelled edit boxes that the registration and the password change share, and
// what the player typed into it.

#include <initializer_list>
#include <string>

namespace engine {
class Node;
}

namespace account {

/// One row of the form: its height, the text keys of its label and its placeholder, the tag
/// of its edit box, and whether the box hides what is typed.
struct FormRow {
    int y;
    const char* label;
    const char* placeholder;
    int tag;
    bool secret;
};

/// Adds each row's label, frame and edit box to `screen`, the boxes at x 170 and closed by Done.
void addFormRows(engine::Node* screen, std::initializer_list<FormRow> rows);
/// What is typed into the edit box of `tag` on `screen`; empty when there is no such box.
std::string formText(const engine::Node* screen, int tag);

}  // namespace account
