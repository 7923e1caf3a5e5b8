/*
 * Builds labelled edit boxes from a list of rows and reads them back by tag, so a row's tag must
 * be the one later given to formText.
 */
#include "account/screens/AccountForm.h"

#include "engine/controls/EditBox.h"
#include "text/LanguageManage.h"
#include "widget/util/UIUtils.h"

namespace account {

void addFormRows(engine::Node* screen, std::initializer_list<FormRow> rows) {
    const LanguageManage* texts = LanguageManage::getInstance();
    for (const FormRow& row : rows) {
        createInputLable(screen, 170, row.y, texts->getString(row.label), row.tag, texts->getString(row.placeholder),
                         row.secret, nullptr, engine::KeyboardReturnType::Done);
    }
}

std::string formText(const engine::Node* screen, int tag) {
    // A null screen reads as empty text, just like an unknown tag.
    const engine::EditBox* box = screen ? screen->childByTag<engine::EditBox>(tag) : nullptr;
    return box ? box->text() : std::string();
}

}  // namespace account
