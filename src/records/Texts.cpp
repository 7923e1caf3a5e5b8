/*
 * Forwards text lookups and the edition number to the LanguageManage singleton, and resets the
 * player values kept there to zero or empty.
 */
#include "records/Texts.h"

#include "text/LanguageManage.h"

namespace texts {

std::string get(std::string_view key) { return LanguageManage::getInstance()->getString(key); }

int edition() { return static_cast<int>(LanguageManage::getInstance()->getlanguage()); }

void clearPlayerGlobals() {
    LanguageManage* lookup = LanguageManage::getInstance();
    lookup->set_G_UserInfo(0, std::string(), 0);
    lookup->G_UnionLevel = 0;
    lookup->G_Ingot = 0;
}

}  // namespace texts
