#pragma once
// The pages the application opens by itself: the first scene at start, and the account
// pages the model scene returns to.

class BasicScene;
#include <string>

BasicScene* createFirstScene();
/// The account navigation page with its back button hidden, to become a root.
BasicScene* createAccountNavigationScene();
/// The login page with the user name filled in.
BasicScene* createLoginScene(const std::string& userName);
